#pragma once

#include "desktop/sound_device.h"
#include "runtime/movie.h"

namespace desktop {

/// How far to render ahead of a device, and so how late a stop is heard: as little as the bursts in
/// which it takes its samples allow.
class Lead {
public:
    /// For a device that takes a helping at a time. The odd block is left over unless it has gone short.
    static constexpr int shortest = 2 * SoundDevice::helping + blockSize;

    /// What should be queued now. After a burst it is low and climbs back, so that time passes evenly.
    int samples() const;

    /// In the last `elapsed` the device has taken some samples, and left some.
    void observe(runtime::Seconds elapsed, int taken, int left);
    /// There has been a gap. Whatever the device does to catch up says nothing of its habits.
    void excuse();

private:
    runtime::Seconds ahead_ = 0;    // Of a steady pace: the part of its last bursts not yet made good.
    runtime::Seconds seen_ = 0;     // The most that it has been ahead lately.
    runtime::Seconds feared_ = 0;   // Stands in for a burst that was too large to be seen whole.
    runtime::Seconds excused_ = 0;  // For so much longer.
};

}  // namespace desktop
