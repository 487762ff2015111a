// The framework's receive path at the 8K receiver's rate: a report posted by the HID link, taken
// by the transport's registry, cached, put in the device table and dispatched by the facade.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "Simulated/SimulatedBleCentral.h"
#include "Simulated/SimulatedHidManager.h"
#include "Simulated/SimulatedKvtHidPeer.h"
#include "Support/ManualRunLoop.h"
#include "TransportKit/KVTHIDFramework.h"

namespace quorvel {
namespace {

constexpr int kReportsPerSecond = 8000;

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

struct Rig {
    ManualRunLoop loop;
    SimulatedHidManager hid;
    SimulatedBleCentral ble{BleCentralState::poweredOff};
    KVTHIDFramework framework{hid, &ble, loop};
    std::shared_ptr<SimulatedKvtHidPeer> peer =
        std::make_shared<SimulatedKvtHidPeer>(SimulatedKvtHidPeer::product8K, 0x05);
    Bytes report = peer->report(0x02, Bytes{0x10, 0x20, 0x30});

    Rig() {
        hid.plug(peer);
        loop.runPending();
    }

    // One second of reports, each delivered to the loop and run as the adapter's posts are.
    void oneSecond() {
        for (int i = 0; i < kReportsPerSecond; ++i) {
            report[2] = static_cast<std::uint8_t>(i);
            hid.sendInputReport(peer, report);
            loop.runPending();
        }
    }
};

// Time per iteration is the CPU time one second of 8000 reports costs: its share of a core.
void BM_ReceivePathOneSecondAt8K(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) {
        rig.oneSecond();
    }
    state.SetItemsProcessed(state.iterations() * kReportsPerSecond);
    state.counters["ns_per_report"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kReportsPerSecond),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReceivePathOneSecondAt8K)->Unit(benchmark::kMillisecond);

// A minute at 8000 reports a second: the resident size stays where it was after the first second.
void BM_ReceivePathMemoryOverAMinute(benchmark::State& state) {
    Rig rig;
    rig.oneSecond();  // caches and tables at their working size
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (int second = 0; second < 60; ++second) {
            rig.oneSecond();
        }
    }
    const long after = residentKilobytes();
    state.counters["reports"] = 60.0 * kReportsPerSecond;
    state.counters["rss_before_kB"] = static_cast<double>(before);
    state.counters["rss_after_kB"] = static_cast<double>(after);
    state.counters["cache_bytes"] =
        static_cast<double>(rig.framework.cacheData(KVTHIDDeviceType::hid8K).size());
}
BENCHMARK(BM_ReceivePathMemoryOverAMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
