/*
 * Compares the part of a request that its answer should repeat with what the answer holds, and
 * gives one of three verdicts. The command table's row for the answer's code says where that part
 * lies in both payloads and how long it is.
 */
#include "Device/Headset/Common/HeadsetAnswerEchoCheck.h"

#include <algorithm>
#include <cstddef>

#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"

namespace quorvel {
namespace {

// The frame must hold at least FRAME_OVERHEAD bytes, or the unsigned subtraction wraps; the caller
// checks this first.
ByteView payloadOfFrame(ByteView frame) {
    return frame.subspan(HeadsetFrameCodec::PAYLOAD_OFFSET,
                         frame.size() - HeadsetFrameCodec::FRAME_OVERHEAD);
}

}  // namespace

HeadsetAnswerEchoVerdict headsetAnswerEchoVerdict(ByteView requestFrame, ByteView answerFrame) {
    using Verdict = HeadsetAnswerEchoVerdict;
    if (requestFrame.size() < HeadsetFrameCodec::FRAME_OVERHEAD ||
        answerFrame.size() < HeadsetFrameCodec::FRAME_OVERHEAD) {
        return Verdict::cannotTell;
    }
    const HeadsetCommandRow* row =
        headsetCommandByAnswer(answerFrame[HeadsetFrameCodec::TYPE_OFFSET]);
    if (row == nullptr || row->echo.length == 0) {
        return Verdict::cannotTell;
    }
    const HeadsetAnswerEcho echo = row->echo;
    const ByteView request = payloadOfFrame(requestFrame);
    const ByteView answer = payloadOfFrame(answerFrame);
    // The first payload byte is the status, tested for emptiness before it is read. The offset
    // test keeps the subtraction below from wrapping.
    if (answer.empty() || answer[0] != enumRawValue(HeadsetCMDStatusEnum::success) ||
        request.size() <= echo.requestOffset) {
        return Verdict::cannotTell;
    }
    // With REST_OF_REQUEST, a 19-byte request payload and offset 1 give a length of 18.
    const std::size_t length = echo.length == HeadsetAnswerEcho::REST_OF_REQUEST
                                   ? request.size() - echo.requestOffset
                                   : echo.length;
    if (request.size() < echo.requestOffset + length || answer.size() <= echo.answerOffset) {
        return Verdict::cannotTell;
    }
    // An answer may hold less than a request of its code sends (the answer to a preset EQ type
    // holds no bands): what it holds already tells when it differs.
    const std::size_t held = std::min(length, answer.size() - echo.answerOffset);
    const ByteView sent = request.subspan(echo.requestOffset, held);
    const ByteView repeated = answer.subspan(echo.answerOffset, held);
    if (!std::equal(sent.begin(), sent.end(), repeated.begin())) {
        return Verdict::differs;
    }
    // With 18 bytes sent and only 1 held, a match on that byte proves too little.
    return held == length ? Verdict::repeats : Verdict::cannotTell;
}

}  // namespace quorvel
