#pragma once

#include <memory>
#include <span>

#include "desktop/samples.h"

namespace desktop {

/// A queue of samples that something plays.
class SoundDevice {
public:
    /// How many samples the device takes at a time: 16 ms. It does so even when all is silent, which
    /// is all that the app costs at rest.
    static constexpr int helping = 768;

    /// The system's default output, or null if there is none.
    static std::unique_ptr<SoundDevice> open();

    /// If the device is stuck, this ends the program with a status of success.
    virtual ~SoundDevice() = default;

    virtual void enqueue(std::span<const Sample> samples) = 0;
    virtual int queued() const = 0;
    virtual bool isLost() const = 0;
};

}  // namespace desktop
