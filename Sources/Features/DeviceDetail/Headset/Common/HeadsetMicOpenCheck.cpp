/*
 * Turns an asynchronous microphone query into one yes-or-no callback. Starting notes the current
 * record, subscribes to data updates, arms a timer and only then sends the query. A fresh record
 * or the timer, whichever comes first, ends the check, and both go through the same teardown.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetMicOpenCheck.h"

#include "Utils/Uuid.h"

namespace quorvel {

HeadsetMicOpenCheck::HeadsetMicOpenCheck(HeadsetScreenDevicePtr device, RunLoop& loop)
    : device_(std::move(device)), loop_(loop) {}

HeadsetMicOpenCheck::~HeadsetMicOpenCheck() {
    cancel();
}

void HeadsetMicOpenCheck::start(Result result) {
    // A second start drops the running check, whose callback is then never called.
    cancel();
    if (!device_) {
        return;
    }
    result_ = std::move(result);
    // Listen before asking, so that an answer cannot slip in between.
    before_ = device_->micStatusData();
    relay_ = std::make_shared<MainThreadRelay<std::uint8_t>>(
        loop_, [this](std::uint8_t code) { onDataUpdated(code); });
    observation_ = device_->observeData("mic-open-check-" + makeUuidString(),
                                        [relay = std::weak_ptr(relay_)](std::uint8_t code) {
                                            // The weak pointer lets an update that arrives after
                                            // cancelling fall away.
                                            if (const auto target = relay.lock()) {
                                                target->relay(code);
                                            }
                                        });
    timeout_ = loop_.startTimer(answerWait, false, [this] { finish(false); });
    device_->SendMicStatusGetCMD();
}

void HeadsetMicOpenCheck::cancel() {
    result_ = nullptr;
    timeout_.cancel();
    if (relay_) {
        relay_->detach();
        relay_.reset();
    }
    observation_.reset();
}

void HeadsetMicOpenCheck::onDataUpdated(std::uint8_t code) {
    if (code != micStatusGetCode && code != micStatusReportCode) {
        return;
    }
    const auto record = device_->micStatusData();
    // Still the record noted at the start, so keep waiting.
    if (!record || record == before_) {
        return;
    }
    finish(record->status == std::optional<std::uint8_t>(1));
}

void HeadsetMicOpenCheck::finish(bool open) {
    // Taken out first because cancel() clears `result_`; running it last lets the callback start a
    // new check.
    Result result = std::move(result_);
    cancel();
    if (result) {
        result(open);
    }
}

}  // namespace quorvel
