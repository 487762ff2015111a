#include <benchmark/benchmark.h>

#include "Utils/CRC16Utils.h"
#include "Utils/StringUtils.h"

namespace {

using quorvel::Bytes;

Bytes sampleReport() {
    Bytes report(31);
    for (std::size_t i = 0; i < report.size(); ++i) {
        report[i] = static_cast<std::uint8_t>(i * 7U);
    }
    return report;
}

void BM_Crc16OverFrame(benchmark::State& state) {
    const Bytes frame = sampleReport();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::CRC16Utils::crc16Modbus(frame, 0, 29));
    }
}
BENCHMARK(BM_Crc16OverFrame);

void BM_HexTextOfReport(benchmark::State& state) {
    const Bytes report = sampleReport();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::StringUtils::hexString(report));
    }
}
BENCHMARK(BM_HexTextOfReport);

}  // namespace
