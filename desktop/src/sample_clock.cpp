#include "desktop/sample_clock.h"

#include <algorithm>
#include <utility>

namespace desktop {
namespace {

using runtime::Seconds;

/// Any longer between ticks, and the process was suspended: that time is not made up for.
constexpr Seconds longestTick = 0.1;
/// How long a device may take no samples before the wall clock steps in.
constexpr Seconds patience = 0.25;

}  // namespace

SampleClock::SampleClock(std::unique_ptr<SoundDevice> device, services::Trace& trace)
    : device_(std::move(device)), trace_(trace) {}

void SampleClock::tick(Seconds elapsed, const std::function<void(std::span<Sample>)>& render) {
    elapsed = std::min(elapsed, longestTick);
    const std::optional<int> room = roomInDevice(elapsed);
    if (device_ && !room && !std::exchange(lossReported_, true)) {
        trace_.write("The sound device has stopped; carrying on without sound");
    }

    samples_.resize(room ? *room : dueByWallClock(elapsed));
    render(samples_);
    if (room && *room > 0) device_->enqueue(samples_);
}

std::optional<int> SampleClock::roomInDevice(Seconds elapsed) {
    if (!device_ || device_->isLost()) return std::nullopt;
    const int room = std::max(0, lead - device_->queued());
    stalledFor_ = room > 0 ? 0 : stalledFor_ + elapsed;
    return stalledFor_ < patience ? std::optional(room) : std::nullopt;
}

int SampleClock::dueByWallClock(Seconds elapsed) {
    samplesOwed_ += elapsed * sampleRate;
    const auto due = static_cast<int>(samplesOwed_);
    samplesOwed_ -= due;
    return due;
}

}  // namespace desktop
