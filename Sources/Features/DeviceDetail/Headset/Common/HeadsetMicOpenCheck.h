#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Features/Common/Core/MainThreadRelay.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"
#include "Ports/RunLoop.h"

namespace quorvel {

// Asks the headset whether its microphone is open and acts on the answer to that very question:
// a microphone-status record (the query's answer, or the headset's own report) stored after the
// query went out. Without one within `answerWait` it takes the microphone as closed, so a record
// from before the query never decides. Main thread; the result comes on the main thread, once.
class HeadsetMicOpenCheck final : public std::enable_shared_from_this<HeadsetMicOpenCheck> {
  public:
    static constexpr std::chrono::milliseconds answerWait{1000};
    // Data-type codes of a stored microphone status: the query's answer and the headset's report.
    static constexpr std::uint8_t micStatusGetCode = 23;
    static constexpr std::uint8_t micStatusReportCode = 24;

    using Result = std::function<void(bool open)>;

    HeadsetMicOpenCheck(HeadsetScreenDevicePtr device, RunLoop& loop);
    ~HeadsetMicOpenCheck();
    HeadsetMicOpenCheck(const HeadsetMicOpenCheck&) = delete;
    HeadsetMicOpenCheck& operator=(const HeadsetMicOpenCheck&) = delete;

    // Sends the query; `result` runs once, unless the check is cancelled or destroyed first.
    void start(Result result);
    void cancel();
    bool isRunning() const { return static_cast<bool>(result_); }

  private:
    void onDataUpdated(std::uint8_t code);
    void finish(bool open);

    HeadsetScreenDevicePtr device_;
    RunLoop& loop_;
    Result result_;
    HeadsetRecordPtr<HeadsetMicStatusData> before_;
    std::shared_ptr<MainThreadRelay<std::uint8_t>> relay_;
    HeadsetScreenDevice::Observation observation_;
    TimerHandle timeout_;
};

}  // namespace quorvel
