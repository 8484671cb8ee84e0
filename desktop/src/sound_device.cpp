#include "desktop/sound_device.h"

#include <csignal>
#include <cstdlib>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {
namespace {

/// While they look for a device, the system's sound libraries report every dead end on standard error.
class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(original_, STDERR_FILENO);
        close(original_);
    }

private:
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

class SdlSoundDevice final : public SoundDevice {
public:
    explicit SdlSoundDevice(SDL_AudioDeviceID id) : id_(id) { SDL_PauseAudioDevice(id_, 0); }
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    // Closing waits for the device, and a stuck one never answers. That only happens on the way out
    // of a program that has succeeded, so after a second it just leaves.
    ~SdlSoundDevice() override {
        std::signal(SIGALRM, [](int) { std::_Exit(EXIT_SUCCESS); });
        alarm(1);
        SDL_CloseAudioDevice(id_);
        alarm(0);
    }

    void enqueue(std::span<const Sample> samples) override {
        SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
    }
    int queued() const override { return static_cast<int>(SDL_GetQueuedAudioSize(id_) / sizeof(Sample)); }
    bool isLost() const override { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

private:
    SDL_AudioDeviceID id_;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::open() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;

    const SDL_AudioSpec wanted{.freq = sampleRate, .format = AUDIO_S16SYS, .channels = 2, .samples = helping};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    return id == 0 ? nullptr : std::make_unique<SdlSoundDevice>(id);
}

}  // namespace desktop
