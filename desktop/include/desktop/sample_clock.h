#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/sound_device.h"
#include "runtime/movie.h"
#include "services/trace.h"

namespace desktop {

/// Decides how much time passes, counted in samples: as many as the device has taken. Without a
/// device, or while it takes none, the wall clock decides and the samples are dropped.
class SampleClock {
public:
    /// How far the sound is rendered ahead of the device, and so how late a stop is heard.
    static constexpr int lead = 2 * SoundDevice::helping;

    /// `device` may be null.
    SampleClock(std::unique_ptr<SoundDevice> device, services::Trace& trace);

    /// Has `render` fill the samples that are due, `elapsed` on the wall after the last tick.
    void tick(runtime::Seconds elapsed, const std::function<void(std::span<Sample>)>& render);

private:
    /// Nothing if the device is not keeping time.
    std::optional<int> roomInDevice(runtime::Seconds elapsed);
    int dueByWallClock(runtime::Seconds elapsed);

    std::unique_ptr<SoundDevice> device_;
    services::Trace& trace_;
    std::vector<Sample> samples_;
    runtime::Seconds stalledFor_ = 0;
    bool lossReported_ = false;
    double samplesOwed_ = 0;
};

}  // namespace desktop
