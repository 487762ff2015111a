#pragma once

#include <string>
#include <vector>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"

namespace quorvel::test {

// Stands in for a headset device manager: keeps every frame it is asked to queue, in order.
class RecordingHeadsetCommandSender final : public FrameBuildingHeadsetCommandSender {
  public:
    void enqueueSendCMD(const std::optional<Bytes>& frame) override;

    std::vector<Bytes> frames;
    // Frames that could not be built (none expected).
    int missingFrames = 0;

    // The frames as spaced upper-case hex texts.
    std::vector<std::string> frameTexts() const;
};

// The frame of a command with its payload, as spaced hex text.
std::string frameText(std::uint8_t command, const std::string& payloadHex);

}  // namespace quorvel::test
