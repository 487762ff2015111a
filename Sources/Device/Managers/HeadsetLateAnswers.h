#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

#include "Ports/Clock.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The answers that commands gave up waiting for while the headset had not answered yet. Until
// such an answer's window ends, the next answer of its code read is taken as that late answer, so
// a newer command of the same kind that cannot tell its answer by the value it repeats does not
// complete with it. An answer that never comes is forgotten when its window ends.
class HeadsetLateAnswers {
  public:
    using TimePoint = Clock::TimePoint;

    // A headset that stays silent must not make the list grow: beyond this, the oldest goes.
    static constexpr std::size_t MAX_AWAITED = 64;

    HeadsetLateAnswers() = default;
    HeadsetLateAnswers(const HeadsetLateAnswers&) = delete;
    HeadsetLateAnswers& operator=(const HeadsetLateAnswers&) = delete;

    // An answer of `answerCode` is still on its way, until `windowEnd`.
    void await(std::uint8_t answerCode, TimePoint windowEnd);
    // An answer of `answerCode` was read at `now`: true when it is one of those still awaited,
    // which it then no longer is.
    bool arrived(std::uint8_t answerCode, TimePoint now);
    // A report was read outside a command's exchange: when it is a frame, as `arrived`.
    void reportRead(ByteView report, TimePoint now);
    // Another device owes nothing.
    void clear();

  private:
    struct Awaited {
        std::uint8_t answerCode;
        TimePoint windowEnd;
    };

    void forgetEnded(TimePoint now);

    std::mutex mutex_;
    std::deque<Awaited> awaited_;
};

}  // namespace quorvel
