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
/// How long before it is said to have stopped. An idle server may need two seconds to wake.
constexpr Seconds slowestStart = 3;
/// Enough for a few of the largest bursts.
constexpr int samplesToWatch = sampleRate / 2;

}  // namespace

SampleClock::SampleClock(std::unique_ptr<SoundDevice> device, services::Trace& trace)
    : device_(std::move(device)), trace_(trace) {}

void SampleClock::tick(Seconds elapsed, const std::function<void(std::span<Sample>)>& render, Seconds delay) {
    elapsed = std::min(elapsed, longestTick);
    const std::optional<int> room = roomInDevice(elapsed, delay);
    const bool stopped = hasStopped();
    if (stopped && !stopReported_) trace_.write("The sound device has stopped; carrying on without sound");
    stopReported_ = stopped;

    samples_.resize(room ? *room : dueByWallClock(elapsed));
    render(samples_);
    if (room && *room > 0) {
        device_->enqueue(samples_);
        queued_ += *room;
    }
}

bool SampleClock::isWatchingDevice() const {
    return device_ && !hasStopped() && watched_ < samplesToWatch;
}

bool SampleClock::hasStopped() const {
    return device_ && (device_->isLost() || stalledFor_ >= slowestStart);
}

std::optional<int> SampleClock::roomInDevice(Seconds elapsed, Seconds delay) {
    if (!device_ || device_->isLost()) return std::nullopt;
    const int left = device_->queued();
    const int taken = std::exchange(queued_, left) - left;

    if (resting_ || stalledFor_ >= patience) lead_.excuse();
    lead_.observe(elapsed, taken, left);
    watched_ = std::exchange(resting_, false) ? 0 : std::min(watched_ + taken, samplesToWatch);

    stalledFor_ = taken > 0 ? 0 : stalledFor_ + elapsed;
    if (stalledFor_ >= patience) return std::nullopt;
    return std::max(0, lead_.samples() + static_cast<int>(delay * sampleRate) - left);
}

int SampleClock::dueByWallClock(Seconds elapsed) {
    samplesOwed_ += elapsed * sampleRate;
    const auto due = static_cast<int>(samplesOwed_);
    samplesOwed_ -= due;
    return due;
}

}  // namespace desktop
