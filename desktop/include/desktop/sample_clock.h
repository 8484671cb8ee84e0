#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/lead.h"
#include "desktop/sound_device.h"
#include "runtime/movie.h"
#include "services/trace.h"

namespace desktop {

/// Decides how much time passes, counted in samples: as many as the device has taken. Without a
/// device, or while it takes none, the wall clock decides and the samples are dropped.
class SampleClock {
public:
    /// `device` may be null.
    SampleClock(std::unique_ptr<SoundDevice> device, services::Trace& trace);

    /// Has `render` fill the samples that are due, `elapsed` on the wall after the last tick, and
    /// enough more to outlast a `delay` that the caller sees coming.
    void tick(runtime::Seconds elapsed, const std::function<void(std::span<Sample>)>& render,
              runtime::Seconds delay = 0);

    /// Whether it wants ticks even in silence. At first and after each rest it watches the device for
    /// a moment, so as to know its bursts before there is music for them to break up.
    bool isWatchingDevice() const;
    /// No ticks will come for a while.
    void rest() { resting_ = true; }

private:
    /// Nothing if the device is not keeping time.
    std::optional<int> roomInDevice(runtime::Seconds elapsed, runtime::Seconds delay);
    int dueByWallClock(runtime::Seconds elapsed);
    bool hasStopped() const;

    std::unique_ptr<SoundDevice> device_;
    services::Trace& trace_;
    std::vector<Sample> samples_;
    Lead lead_;
    int queued_ = 0;   // As the last tick left it.
    int watched_ = 0;  // Samples taken since the last rest, as far as they matter.
    bool resting_ = true;
    runtime::Seconds stalledFor_ = 0;
    bool stopReported_ = false;
    double samplesOwed_ = 0;
};

}  // namespace desktop
