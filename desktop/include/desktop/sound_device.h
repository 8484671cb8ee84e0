#pragma once

#include <memory>
#include <span>

#include "desktop/samples.h"

namespace desktop {

/// A queue of samples that something plays.
class SoundDevice {
public:
    /// The system's default output, or null if there is none.
    static std::unique_ptr<SoundDevice> open();

    virtual ~SoundDevice() = default;

    virtual void enqueue(std::span<const Sample> samples) = 0;
    virtual int queued() const = 0;
    virtual bool isLost() const = 0;
};

}  // namespace desktop
