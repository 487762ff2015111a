#include "Utils/SystemError.h"

#include <array>
#include <cstring>

namespace quorvel {
namespace {

// strerror_r comes in two forms. glibc's (under _GNU_SOURCE, which g++ defines) gives the text,
// which need not be in the buffer; the POSIX one fills the buffer and gives a status.
[[maybe_unused]] std::string strerrorText(const char* text, const char* /*buffer*/,
                                          int /*errorNumber*/) {
    return text;
}

[[maybe_unused]] std::string strerrorText(int status, const char* buffer, int errorNumber) {
    return status == 0 ? std::string(buffer) : "Unknown error " + std::to_string(errorNumber);
}

}  // namespace

std::string systemErrorText(int errorNumber) {
    std::array<char, 256> buffer{};
    return strerrorText(::strerror_r(errorNumber, buffer.data(), buffer.size()), buffer.data(),
                        errorNumber);
}

}  // namespace quorvel
