// Commands through a headset device manager against a simulated headset that answers at once, with
// the device's pacing (0.12 s after a write, 0.06 s after a command) set to zero: what remains is
// the time the manager itself adds per command, from the queue to the data listener.

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Simulated/SimulatedHeadsetHidPeer.h"
#include "Simulated/SimulatedHidManager.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

// Counts the records the handler stored, and wakes the benchmark when a target is reached.
class StoredRecords final : public HeadsetRondel3DeviceDataDelegate {
  public:
    void deviceDataUpdated(HeadsetRondel3DeviceDataTypeEnum) override {
        {
            const std::lock_guard lock{mutex_};
            ++count_;
        }
        changed_.notify_one();
    }

    void waitFor(std::uint64_t target) {
        std::unique_lock lock{mutex_};
        changed_.wait(lock, [&] { return count_ >= target; });
    }

    std::uint64_t count() {
        const std::lock_guard lock{mutex_};
        return count_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t count_ = 0;
};

class ConnectedManager {
  public:
    ConnectedManager()
        : headset_(std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3)),
          dongle_(std::make_shared<SimulatedHeadsetHidPeer>(headset_)),
          records_(std::make_shared<StoredRecords>()) {
        hid_.plug(dongle_);
        const HeadsetDeviceManagerTiming noPacing{std::chrono::microseconds::zero(),
                                                  std::chrono::microseconds::zero(),
                                                  std::chrono::hours(1)};
        manager_ = HeadsetRondel3DeviceManager::create({&hid_, &loop_, noPacing});
        manager_->addDeviceDataUpdatedDelegate("bench", records_);
        manager_->startCheckDeviceTimer();
        manager_->startWriteThread();
        loop_.advance(HeadsetDeviceManagerBase::CHECK_DEVICE_INTERVAL);  // matched
    }

    ~ConnectedManager() { manager_.reset(); }

    HeadsetRondel3DeviceManager& manager() { return *manager_; }
    StoredRecords& records() { return *records_; }
    SimulatedHeadset& headset() { return *headset_; }

  private:
    ManualRunLoop loop_;
    SimulatedHidManager hid_;
    std::shared_ptr<SimulatedHeadset> headset_;
    std::shared_ptr<SimulatedHeadsetHidPeer> dongle_;
    std::shared_ptr<StoredRecords> records_;
    std::shared_ptr<HeadsetRondel3DeviceManager> manager_;
};

// Throughput: a batch of commands queued at once, each written, answered, read, cleared, decoded
// and stored, with the listener told.
void BM_DeviceManagerCommandsPerSecond(benchmark::State& state) {
    ConnectedManager bench;
    const auto batch = static_cast<std::uint64_t>(state.range(0));
    std::uint64_t target = bench.records().count();
    for (auto _ : state) {
        for (std::uint64_t i = 0; i < batch; ++i) {
            bench.manager().SendMicVolumeSetCMD(static_cast<std::uint8_t>(50 + i % 8));
        }
        target += batch;
        bench.records().waitFor(target);
        state.PauseTiming();
        bench.headset().clearReceivedReports();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DeviceManagerCommandsPerSecond)->Arg(100)->UseRealTime();

// Latency: one command at a time, from the send operation to the data listener.
void BM_DeviceManagerCommandLatency(benchmark::State& state) {
    ConnectedManager bench;
    std::uint64_t target = bench.records().count();
    std::uint64_t sent = 0;
    for (auto _ : state) {
        bench.manager().SendMicVolumeSetCMD(static_cast<std::uint8_t>(50 + ++sent % 8));
        bench.records().waitFor(++target);
        if (sent % 1024 == 0) {
            state.PauseTiming();
            bench.headset().clearReceivedReports();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeviceManagerCommandLatency)->UseRealTime();

}  // namespace
}  // namespace quorvel
