/*
 * Collects frames instead of sending them and renders them as text, so that a test can compare
 * what was queued with what frameText() builds through the codec, both formatted by spacedHex().
 */
#include "Support/RecordingHeadsetCommandSender.h"

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Support/HexBytes.h"

namespace quorvel::test {
namespace {

// The high nibble comes first and the space precedes each byte but the first: 0x0A, 0xFF gives "0A
// FF".
std::string spacedHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.push_back(digits[byte >> 4U]);
        text.push_back(digits[byte & 0x0FU]);
    }
    return text;
}

}  // namespace

void RecordingHeadsetCommandSender::enqueueSendCMD(const std::optional<Bytes>& frame) {
    if (frame) {
        frames.push_back(*frame);
    } else {
        ++missingFrames;
    }
}

std::vector<std::string> RecordingHeadsetCommandSender::frameTexts() const {
    std::vector<std::string> texts;
    for (const Bytes& frame : frames) {
        texts.push_back(spacedHex(frame));
    }
    return texts;
}

std::string frameText(std::uint8_t command, const std::string& payloadHex) {
    // A frame the codec cannot build becomes an empty text.
    return spacedHex(HeadsetFrameCodec::buildCMD(command, hexBytes(payloadHex)).value_or(Bytes{}));
}

}  // namespace quorvel::test
