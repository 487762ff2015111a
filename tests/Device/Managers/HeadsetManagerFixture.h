#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "Device/Managers/HeadsetLineDeviceManagers.h"
#include "Simulated/SimulatedHeadset.h"
#include "Simulated/SimulatedHeadsetHidPeer.h"
#include "Simulated/SimulatedHidManager.h"
#include "Support/EventDeadline.h"
#include "Support/ManualRunLoop.h"
#include "Support/VirtualClock.h"

namespace quorvel::test {

using namespace std::chrono_literals;

// No pacing, and a reader that polls once when it starts and then only when a test asks for it.
inline HeadsetDeviceManagerTiming immediatePacing(
    std::chrono::microseconds readPollInterval = std::chrono::hours(1)) {
    return {std::chrono::microseconds::zero(), std::chrono::microseconds::zero(), readPollInterval};
}

// Waits for a worker thread to reach a state that it does not announce on the run loop.
inline bool waitForThreads(const std::function<bool()>& done,
                           std::chrono::milliseconds timeout = testing::eventDeadline) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// Told on the run loop's thread.
template <HeadsetSubtype Line>
struct ConnectRecorder : HeadsetDeviceConnectDelegateOf<Line> {
    std::vector<DeviceConnectStatusEnum> statuses;
    std::function<void()> onCall;

    void deviceConnectStatusChanged(DeviceConnectStatusEnum status) override {
        statuses.push_back(status);
        if (onCall) {
            onCall();
        }
    }
};

// Told on a worker thread; hands the code to the run loop, as a screen does.
template <HeadsetSubtype Line>
struct DataRecorder : HeadsetDeviceDataDelegateOf<Line>,
                      std::enable_shared_from_this<DataRecorder<Line>> {
    using Code = typename HeadsetDeviceDataType<Line>::Enum;

    explicit DataRecorder(RunLoop& loop) : loop_(loop) {}

    std::vector<Code> codes;

    void deviceDataUpdated(Code code) override {
        // A fixture torn down before the loop runs again leaves its record behind: the task must
        // not write to it then.
        loop_.post([recorder = this->weak_from_this(), code] {
            if (const auto self = recorder.lock()) {
                self->codes.push_back(code);
            }
        });
    }

    bool saw(Code code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

  private:
    RunLoop& loop_;
};

// A manager of one line on a manual run loop, with that line's simulated headset behind a
// simulated dongle.
template <HeadsetSubtype Line>
class HeadsetManagerFixture {
  public:
    using Manager = HeadsetDeviceManager<Line>;
    using Code = typename HeadsetDeviceDataType<Line>::Enum;
    using Answers = std::vector<DeviceResponseCMDItem>;

    // On `hidManager` when one is given (a real adapter), else on the fixture's simulated one;
    // the manager's waits run on `clock` when one is given. The fixture's run loop is its own, or
    // `externalLoop` (a screen test's main run loop).
    explicit HeadsetManagerFixture(HeadsetDeviceManagerTiming timing = immediatePacing(),
                                   HidManager* hidManager = nullptr, Clock* clock = nullptr,
                                   ManualRunLoop* externalLoop = nullptr)
        : ownLoop_(externalLoop != nullptr ? nullptr : std::make_unique<ManualRunLoop>()),
          loop(externalLoop != nullptr ? *externalLoop : *ownLoop_),
          headset(std::make_shared<SimulatedHeadset>(Line)),
          dongle(std::make_shared<SimulatedHeadsetHidPeer>(headset)),
          connectListener(std::make_shared<ConnectRecorder<Line>>()),
          dataListener(std::make_shared<DataRecorder<Line>>(loop)),
          manager(
              Manager::create({hidManager != nullptr ? hidManager : &hid, &loop, timing, clock})) {
        manager->addDeviceConnectStatusDelegate("connect-listener", connectListener);
        manager->addDeviceDataUpdatedDelegate("data-listener", dataListener);
    }

    HeadsetManagerFixture(const HeadsetManagerFixture&) = delete;
    HeadsetManagerFixture& operator=(const HeadsetManagerFixture&) = delete;

    ~HeadsetManagerFixture() { manager.reset(); }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            loop.advance(HeadsetDeviceManagerBase::CHECK_DEVICE_INTERVAL);
        }
    }

    // Starts the manager and lets the reader finish its first poll, so that no late poll adds a
    // clear report to what a test inspects.
    void start() {
        manager->startOnce();
        ASSERT_TRUE(waitForThreads([this] { return manager->readerCycleCount() > 0; }));
    }

    // Plugged in and started: connected, queried and the listeners told, without a tick.
    void connect() {
        hid.plug(dongle);
        start();
        loop.runPending();
        drain();
    }

    // Returns once every command queued so far has had its callback.
    void drain() {
        auto done = std::make_shared<bool>(false);
        DeviceSendCMDItem marker;
        marker.responseCallback = [this, done](const DeviceResponseCMDItem&) {
            loop.post([done] { *done = true; });
        };
        manager->enqueueSendCMDItem(std::move(marker));
        ASSERT_TRUE(loop.runUntil([&] { return *done; }));
    }

    // Queues `cmd`; its outcomes are collected on the run loop.
    std::shared_ptr<Answers> send(Bytes cmd) {
        auto answers = std::make_shared<Answers>();
        DeviceSendCMDItem item;
        item.cmdData = std::move(cmd);
        item.responseCallback = [this, answers](const DeviceResponseCMDItem& answer) {
            loop.post([answers, answer] { answers->push_back(answer); });
        };
        manager->enqueueSendCMDItem(std::move(item));
        return answers;
    }

    static Bytes clearReport() { return SimulatedHeadset::commandReport({}); }

    // The command codes of the command reports written, clear reports left out.
    std::vector<std::uint8_t> writtenCommandCodes() const {
        std::vector<std::uint8_t> codes;
        for (const Bytes& report : headset->receivedReports()) {
            if (report != clearReport() && report.size() > 5) {
                codes.push_back(report[5]);
            }
        }
        return codes;
    }

  private:
    std::unique_ptr<ManualRunLoop> ownLoop_;

  public:
    ManualRunLoop& loop;
    SimulatedHidManager hid;
    std::shared_ptr<SimulatedHeadset> headset;
    std::shared_ptr<SimulatedHeadsetHidPeer> dongle;
    std::shared_ptr<ConnectRecorder<Line>> connectListener;
    std::shared_ptr<DataRecorder<Line>> dataListener;
    std::shared_ptr<Manager> manager;
};

// A simulated dongle through which a test acts at the moment a command report reaches the
// headset, before the headset takes it: what the headset sends then crosses the command.
class ScriptedDongle final : public SimulatedHidPeer {
  public:
    using Hook = std::function<void(ByteView commandReport)>;

    explicit ScriptedDongle(std::shared_ptr<SimulatedHeadsetHidPeer> dongle)
        : dongle_(std::move(dongle)) {}

    // Runs on the writer thread, for every command report (not for clear reports).
    void setBeforeCommand(Hook hook) {
        const std::lock_guard lock{mutex_};
        beforeCommand_ = std::move(hook);
    }

    HidDeviceInfo info() const override { return dongle_->info(); }
    int onSetReport(HidReportType type, std::uint8_t reportId, ByteView data) override {
        Hook hook;
        {
            const std::lock_guard lock{mutex_};
            hook = beforeCommand_;
        }
        if (hook && data.size() > 2 && data[2] != 0) {
            hook(data);
        }
        return dongle_->onSetReport(type, reportId, data);
    }
    int onGetFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) override {
        return dongle_->onGetFeatureReport(reportId, buffer);
    }

  private:
    const std::shared_ptr<SimulatedHeadsetHidPeer> dongle_;
    std::mutex mutex_;
    Hook beforeCommand_;
};

using CorvaneFixture = HeadsetManagerFixture<HeadsetSubtype::corvane>;

// A manager at the application's own pacing, its waits and the simulated dongle's answer delay on
// one virtual clock, connected and done with its first queries. No reader: on a virtual clock its
// wait between polls would take no time at all.
class PacedCorvane {
  public:
    explicit PacedCorvane(
        HeadsetDeviceManagerTiming timing = {.readPollInterval = std::chrono::hours(1)})
        : f(timing, nullptr, &clock) {
        f.dongle =
            std::make_shared<SimulatedHeadsetHidPeer>(f.headset, [this] { return clock.now(); });
        dongle = std::make_shared<ScriptedDongle>(f.dongle);
        f.hid.plug(dongle);
        f.manager->startCheckDeviceTimer();
        f.manager->startWriteThread();
        f.tick();
        f.drain();
    }

    VirtualClock clock;
    CorvaneFixture f;
    std::shared_ptr<ScriptedDongle> dongle;
};

}  // namespace quorvel::test
