#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "Device/Managers/FirmwareDeviceManagerHooks.h"
#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/VirtualClock.h"

namespace {

using namespace quorvel;
using Steady = std::chrono::steady_clock;

// The dongle is already in its update mode: no enter command goes out.
class IdleHooks final : public FirmwareDeviceManagerHooks {
  public:
    void setDeviceManagerPause(bool) override {}
    void stopDeviceManagerReading() override {}
    void resumeDeviceManagerReading() override {}
    void deviceDisconnectedHandle() override {}
    void sendEntryDongleModeCMD(EntryResponseCallback) override {}
    void sendEntryHeadsetModeCMD(EntryResponseCallback) override {}
    std::optional<Bytes> headsetVersionBytes() const override { return std::nullopt; }
};

std::string writeImage(std::size_t size) {
    const auto path = std::filesystem::temp_directory_path() / "QW5283_Dongle_V0.1.0.0_B_M.bin";
    Bytes image(size);
    for (std::size_t i = 0; i < size; ++i) {
        image[i] = static_cast<std::uint8_t>(i * 13U);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(size));
    return path.string();
}

struct RunTimes {
    Steady::time_point start;
    Steady::time_point firstBlock;  // the first block's report
    Steady::time_point lastBlock;   // the last block's report
    Steady::time_point end;
    Clock::Duration waits{};
    bool succeeded = false;
};

// One dongle upgrade of `size` bytes in virtual time against a device that answers at once.
RunTimes upgradeOnce(const std::string& path) {
    VirtualClock clock;
    SimulatedUSBDFUProvider usb;
    IdleHooks hooks;
    const auto device = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    device->setRecordsPackets(false);
    usb.plug(device);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);

    RunTimes times;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool firstSeen = false;
    times.start = Steady::now();
    manager.upgradeDongle(
        path,
        [&](HeadsetRondel3UpgradeStatusEnum status, int percentage) {
            if (status != HeadsetRondel3UpgradeStatusEnum::dongleUpgradeWriteData) {
                return;
            }
            const auto now = Steady::now();
            if (!firstSeen) {
                times.firstBlock = now;
                firstSeen = true;
            }
            if (percentage == 60) {
                times.lastBlock = now;
            }
        },
        [&](const auto& outcome) {
            const std::lock_guard lock(mutex);
            times.end = Steady::now();
            times.succeeded = outcome.succeeded;
            finished = true;
            done.notify_all();
        });
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return finished; });
    times.waits = clock.elapsed();
    return times;
}

// The engine's own time per 4096-byte block: packet building, file reading, the USB calls and
// the answer check, with every prescribed wait taking no time.
void BM_UpgradeTimePerBlock(benchmark::State& state) {
    constexpr std::size_t blocks = 64;
    const auto path = writeImage(blocks * 4096);
    for (auto _ : state) {
        const RunTimes times = upgradeOnce(path);
        if (!times.succeeded) {
            state.SkipWithError("the upgrade failed");
            break;
        }
        // From the first block's report to the last's: blocks - 1 blocks.
        state.SetIterationTime(
            std::chrono::duration<double>(times.lastBlock - times.firstBlock).count() /
            static_cast<double>(blocks - 1));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_UpgradeTimePerBlock)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// A whole 256 KiB upgrade: the waits the procedure prescribes (virtual time) against the time the
// engine spends itself (real time, the waits taking none).
void BM_UpgradeShareOutsideWaits(benchmark::State& state) {
    const auto path = writeImage(256 * 1024);
    double own = 0;
    double waits = 0;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const RunTimes times = upgradeOnce(path);
        if (!times.succeeded) {
            state.SkipWithError("the upgrade failed");
            break;
        }
        own += std::chrono::duration<double>(times.end - times.start).count();
        waits += std::chrono::duration<double>(times.waits).count();
        ++runs;
    }
    if (runs > 0) {
        state.counters["waits_s"] = waits / static_cast<double>(runs);
        state.counters["own_ms"] = own * 1000 / static_cast<double>(runs);
        state.counters["outside_waits_pct"] = 100 * own / (own + waits);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_UpgradeShareOutsideWaits)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
