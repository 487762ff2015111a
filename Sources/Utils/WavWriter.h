#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvel {

// Writes 16-bit PCM into a RIFF WAVE file. The file is made new, readable by its owner only and
// never through a symbolic link; the sizes in its header are right after every write, so a
// recording cut short is still a file any reader takes.
class WavWriter {
  public:
    static constexpr std::uint32_t sampleRate = 44100;
    static constexpr std::uint16_t channels = 2;
    static constexpr std::uint16_t bitsPerSample = 16;

    WavWriter() = default;
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    ~WavWriter();

    // Creates `path` (it must not exist); an error text when it cannot.
    std::optional<std::string> open(const std::string& path);
    // Appends interleaved little-endian samples; false after a write error.
    bool write(std::span<const std::byte> pcm);
    bool write(std::span<const std::int16_t> samples);
    std::optional<std::string> close();
    bool isOpen() const { return fd_ >= 0; }
    std::uint32_t dataBytes() const { return dataBytes_; }

  private:
    bool writeHeader();

    int fd_ = -1;
    std::uint32_t dataBytes_ = 0;
};

// The folder of files that only this user may read: $XDG_RUNTIME_DIR/<name>, else the user's
// cache folder; made 0700 when missing; none when neither can be made private.
std::optional<std::string> privateUserFolder(const std::string& name);

}  // namespace quorvel
