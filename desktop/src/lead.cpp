#include "desktop/lead.h"

#include <algorithm>

namespace desktop {
namespace {

using runtime::Seconds;

constexpr Seconds largestBurst = 0.2;
/// Faster than any device's clock runs against the wall's.
constexpr double steadyPace = 1.1;
/// In seconds of burst a second.
constexpr double memoryFade = 0.005;
constexpr double fearFade = 0.05;
constexpr Seconds timeToCatchUp = 0.05;

int helpingsIn(Seconds span) {
    return static_cast<int>(span * sampleRate) / SoundDevice::helping;
}

}  // namespace

// A server that bursts at all will now and then run two or three bursts together, up to a limit.
int Lead::samples() const {
    const int burst = helpingsIn(std::max(seen_, feared_));
    const int reserve = std::clamp(3 * burst - 2, burst, helpingsIn(1.5 * largestBurst));
    return shortest + (reserve - helpingsIn(ahead_)) * SoundDevice::helping;
}

void Lead::observe(Seconds elapsed, int taken, int left) {
    if (elapsed * sampleRate > 2 * SoundDevice::helping) return excuse();
    if (excused_ > 0) {
        excused_ -= elapsed;
        return;
    }
    ahead_ = std::clamp(ahead_ + 1.0 * taken / sampleRate - steadyPace * elapsed, 0.0, largestBurst);
    seen_ = std::max(ahead_, seen_ - memoryFade * elapsed);
    // An empty queue does not tell how much more was wanted. Fearing the worst makes it stumble only once.
    feared_ = left == 0 ? largestBurst : std::max(0.0, feared_ - fearFade * elapsed);
}

void Lead::excuse() {
    ahead_ = 0;
    excused_ = timeToCatchUp;
}

}  // namespace desktop
