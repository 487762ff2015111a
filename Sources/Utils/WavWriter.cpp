/*
 * Writes PCM recordings as WAVE files and finds a folder that only the user can enter. `open` puts
 * down a header with a data size of zero; after appending samples, `write` rewrites that header
 * from `dataBytes_`, so the counter and the file position must stay in step. `close` flushes to
 * disk. The folder search tries environment variables in turn and accepts only a folder that
 * passes the owner and mode check.
 */
#include "Utils/WavWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Utils/FileDescriptor.h"

namespace quorvel {
namespace {

constexpr std::size_t headerBytes = 44;

void put16(std::array<std::uint8_t, headerBytes>& header, std::size_t at, std::uint16_t value) {
    header[at] = static_cast<std::uint8_t>(value & 0xFFU);
    header[at + 1] = static_cast<std::uint8_t>(value >> 8U);
}

// Least significant byte first whatever the host's order, as RIFF wants: 44100 (0xAC44) is stored
// as 44 AC 00 00.
void put32(std::array<std::uint8_t, headerBytes>& header, std::size_t at, std::uint32_t value) {
    for (std::size_t index = 0; index < 4; ++index) {
        header[at + index] = static_cast<std::uint8_t>((value >> (8U * index)) & 0xFFU);
    }
}

// lstat does not follow links, so a symbolic link to a folder fails the S_ISDIR test. A group or
// other bit refuses the folder as well: 0750 & 0077 leaves 050.
bool isPrivateFolder(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::getuid() && (info.st_mode & 0077) == 0;
}

std::optional<std::string> makePrivateFolder(const std::string& parent, const std::string& name) {
    if (parent.empty() || parent.front() != '/') {
        return std::nullopt;
    }
    ::mkdir(parent.c_str(), 0700);
    // The parent's mkdir may fail just because the folder exists; if the parent is really absent,
    // the next mkdir fails too.
    const std::string path = parent + "/" + name;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    // With EEXIST the folder may belong to someone else or be open to others, so it is checked
    // before use.
    return isPrivateFolder(path) ? std::optional(path) : std::nullopt;
}

}  // namespace

// An error text from this close is lost; call `close` directly to see it.
WavWriter::~WavWriter() {
    close();
}

std::optional<std::string> WavWriter::open(const std::string& path) {
    close();
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        return "Cannot create the recording file: " + std::string(std::strerror(errno));
    }
    dataBytes_ = 0;
    if (!writeHeader()) {
        close();
        return std::string("Cannot write the recording file");
    }
    return std::nullopt;
}

bool WavWriter::writeHeader() {
    std::array<std::uint8_t, headerBytes> header{};
    std::memcpy(header.data(), "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    put32(header, 4, 36 + dataBytes_);
    std::memcpy(header.data() + 8, "WAVEfmt ", 8);
    put32(header, 16, 16);
    put16(header, 20, 1);
    put16(header, 22, channels);
    put32(header, 24, sampleRate);
    // Bytes per second: 44100 * 2 * 2 = 176400.
    put32(header, 28, sampleRate * channels * (bitsPerSample / 8));
    put16(header, 32, channels * (bitsPerSample / 8));
    put16(header, 34, bitsPerSample);
    std::memcpy(header.data() + 36, "data", 4);
    put32(header, 40, dataBytes_);
    const off_t end = ::lseek(fd_, 0, SEEK_CUR);
    if (::lseek(fd_, 0, SEEK_SET) != 0 || !writeAll(fd_, header.data(), header.size())) {
        return false;
    }
    // Goes back to where the samples end, or the next append would overwrite them. On the call
    // from `open` the saved position is 0, so 44 is used.
    return ::lseek(fd_, end > static_cast<off_t>(headerBytes) ? end : headerBytes, SEEK_SET) >= 0;
}

bool WavWriter::write(std::span<const std::byte> pcm) {
    if (fd_ < 0) {
        return false;
    }
    // Whole frames only, and never past what the header's 32-bit sizes can tell.
    const std::size_t frame = channels * (bitsPerSample / 8);
    // A frame is 4 bytes, so 10 bytes are cut to 8; the 2 left over are not kept for the next
    // call.
    std::size_t size = pcm.size() - pcm.size() % frame;
    // With no samples yet this is 4294967259, which the next line rounds down to 4294967256.
    const std::size_t room = 0xFFFFFFFFU - 36U - dataBytes_;
    size = std::min(size - size % frame, room - room % frame);
    if (!writeAll(fd_, pcm.data(), size)) {
        return false;
    }
    dataBytes_ += static_cast<std::uint32_t>(size);
    return writeHeader();
}

bool WavWriter::write(std::span<const std::int16_t> samples) {
    std::vector<std::byte> bytes;
    bytes.reserve(samples.size() * 2);
    for (const std::int16_t sample : samples) {
        // Unsigned, so that the shift brings in zeros: -2 becomes 0xFFFE and is stored as FE FF.
        const auto value = static_cast<std::uint16_t>(sample);
        bytes.push_back(static_cast<std::byte>(value & 0xFFU));
        bytes.push_back(static_cast<std::byte>(value >> 8U));
    }
    return write(std::span<const std::byte>(bytes));
}

std::optional<std::string> WavWriter::close() {
    if (fd_ < 0) {
        return std::nullopt;
    }
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    // Reset even after a failure, so that a second call returns at once and the descriptor is not
    // closed twice.
    fd_ = -1;
    if (!synced || !closed) {
        return std::string("Cannot finish the recording file");
    }
    return std::nullopt;
}

std::optional<std::string> privateUserFolder(const std::string& name) {
    // An empty variable counts as unset. A folder that is refused moves the search on to the next
    // variable; HOME is the last try.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        if (auto folder = makePrivateFolder(runtime, name)) {
            return folder;
        }
    }
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache) {
        if (auto folder = makePrivateFolder(cache, name)) {
            return folder;
        }
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        return makePrivateFolder(std::string(home) + "/.cache", name);
    }
    return std::nullopt;
}

}  // namespace quorvel
