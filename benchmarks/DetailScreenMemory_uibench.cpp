// Memory a detail screen leaves behind: each iteration opens a headset's detail screen as a click
// on its card does, shows every page and closes it again. After a warm-up, the heap in use and the
// resident size are compared before and after the iterations; the counters give the growth per
// opening (goal: under 5 KB).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "UiBenchApp.h"

namespace {

using namespace quorvel;
using quorvel::bench::UiBenchApp;

constexpr int warmUpOpenings = 20;

double heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

bool openAndClose(UiBenchApp& app, HeadsetSubtype line) {
    DeviceDetailViewController* screen = app.openDetail(line);
    if (screen == nullptr) {
        return false;
    }
    app.showEveryPage(*screen);
    app.closeDetail(*screen);
    return true;
}

void BM_DetailScreenMemoryPerOpening(benchmark::State& state, HeadsetSubtype line) {
    UiBenchApp& app = UiBenchApp::shared();
    if (!app.waitForDeviceCards()) {
        state.SkipWithError("the simulated headsets' cards did not show");
        return;
    }
    for (int opening = 0; opening < warmUpOpenings; ++opening) {
        if (!openAndClose(app, line)) {
            state.SkipWithError("the detail screen did not open");
            return;
        }
    }
    const double heapBefore = heapInUse();
    const double residentBefore = residentBytes();
    for (auto _ : state) {
        if (!openAndClose(app, line)) {
            state.SkipWithError("the detail screen did not open");
            return;
        }
    }
    const auto openings = static_cast<double>(state.iterations());
    state.counters["heap_per_opening"] = (heapInUse() - heapBefore) / openings;
    state.counters["rss_per_opening"] = (residentBytes() - residentBefore) / openings;
}
BENCHMARK_CAPTURE(BM_DetailScreenMemoryPerOpening, corvane, HeadsetSubtype::corvane)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DetailScreenMemoryPerOpening, rondel3, HeadsetSubtype::rondel3)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
