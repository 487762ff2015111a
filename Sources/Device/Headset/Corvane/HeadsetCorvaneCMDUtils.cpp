#include "Device/Headset/Corvane/HeadsetCorvaneCMDUtils.h"

#include <array>

#include "Device/Headset/Common/HeadsetFrameCodec.h"

namespace quorvel {

// Sends the keys in the order in which touchControl reads them back, but from payload offset 0,
// since a command has no status byte. The result is dereferenced unchecked, which relies on three
// bytes always fitting a frame.
Bytes HeadsetCorvaneCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
    std::uint8_t clickKey, std::uint8_t doubleClickKey, std::uint8_t tripleClickKey) {
    const std::array<std::uint8_t, 3> keys{clickKey, doubleClickKey, tripleClickKey};
    return *HeadsetFrameCodec::buildCMD(
        enumRawValue(HCV_CMDTypeEnum::touchControlButtonMultiFunctionSetCMDSend), keys);
}

}  // namespace quorvel
