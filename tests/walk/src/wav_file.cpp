/*
 * Keeps the file playable by rewriting the header with the new total before adding each batch of
 * samples at the end.
 */
#include "wav_file.h"

#include <bit>
#include <stdexcept>

namespace walk {

// Numbers and samples are written straight from memory, and WAV stores the low byte first.
static_assert(std::endian::native == std::endian::little);

WavFile::WavFile(const std::string& name) : name_(name), stream_(name, std::ios::binary) {
    // An empty append writes a header for no sound, and throws at once if the file can't be
    // written.
    append({});
}

void WavFile::append(std::span<const desktop::Sample> samples) {
    constexpr std::uint32_t headerBytes = 44;
    constexpr std::uint32_t sampleBytes = sizeof(desktop::Sample);
    const auto number = [&](std::uint32_t value, int bytes) {
        stream_.write(reinterpret_cast<const char*>(&value), bytes);
    };

    soundBytes_ += static_cast<std::uint32_t>(samples.size_bytes());
    stream_.seekp(0) << "RIFF";
    // This size leaves out the first 8 bytes: 400 bytes of sound give 436.
    number(headerBytes - 8 + soundBytes_, 4);
    stream_ << "WAVEfmt ";
    number(16, 4);  // The length of the format
    number(1, 2);   // Uncompressed
    number(2, 2);   // Channels
    number(desktop::sampleRate, 4);
    number(desktop::sampleRate * sampleBytes, 4);
    number(sampleBytes, 2);
    number(16, 2);  // Bits
    stream_ << "data";
    number(soundBytes_, 4);

    stream_.seekp(0, std::ios::end);
    stream_.write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<std::streamsize>(samples.size_bytes()));
    if (!stream_.flush()) throw std::runtime_error("cannot write " + name_);
}

}  // namespace walk
