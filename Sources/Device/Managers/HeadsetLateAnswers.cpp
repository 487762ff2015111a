/*
 * Keeps a mutex-guarded list, oldest first, of answer codes still owed after a command gave up,
 * and matches answers read later against it by code and time.
 */
#include "Device/Managers/HeadsetLateAnswers.h"

#include <algorithm>
#include <optional>

#include "Device/Headset/Common/HeadsetFrameCodec.h"

namespace quorvel {

void HeadsetLateAnswers::await(std::uint8_t answerCode, TimePoint windowEnd) {
    const std::lock_guard lock{mutex_};
    if (awaited_.size() >= MAX_AWAITED) {
        awaited_.pop_front();
    }
    awaited_.push_back({answerCode, windowEnd});
}

bool HeadsetLateAnswers::arrived(std::uint8_t answerCode, TimePoint now) {
    const std::lock_guard lock{mutex_};
    // With code 5 awaited until t=100 and again until t=200, an answer at t=100 uses up the second
    // entry, because a window ending exactly now has ended.
    forgetEnded(now);
    const auto oldest = std::find_if(
        awaited_.begin(), awaited_.end(),
        [answerCode](const Awaited& awaited) { return awaited.answerCode == answerCode; });
    if (oldest == awaited_.end()) {
        return false;
    }
    awaited_.erase(oldest);
    return true;
}

void HeadsetLateAnswers::reportRead(ByteView report, TimePoint now) {
    // Nearly always nothing is awaited: the polled report is then not checked a second time.
    {
        const std::lock_guard lock{mutex_};
        if (awaited_.empty()) {
            return;
        }
    }
    // The lock must be released by here: arrived takes the same non-recursive mutex.
    const std::optional<Bytes> frame = HeadsetFrameCodec::checkFrame(report);
    if (frame && frame->size() >= HeadsetFrameCodec::FRAME_OVERHEAD) {
        arrived((*frame)[HeadsetFrameCodec::TYPE_OFFSET], now);
    }
}

void HeadsetLateAnswers::clear() {
    const std::lock_guard lock{mutex_};
    awaited_.clear();
}

// The caller must hold mutex_.
void HeadsetLateAnswers::forgetEnded(TimePoint now) {
    std::erase_if(awaited_, [now](const Awaited& awaited) { return awaited.windowEnd <= now; });
}

}  // namespace quorvel
