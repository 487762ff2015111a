/*
 * Times two helpers on their own: formatting one log record, and the MD5 of a 256 KiB text.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Utils/FileLoggerFormatter.h"
#include "Utils/StringUtils.h"

namespace {

void BM_FileLogLine(benchmark::State& state) {
    quorvel::LogRecord record;
    record.flag = quorvel::LogFlag::info;
    record.message = "设备已连接 5a a5 05 01 00 00 00 00 00 00 00 00";
    record.tag = "Default";
    record.file = "/src/Sources/Device/Rondel3/HeadsetRondel3DeviceManager.cpp";
    record.function = "checkDevice";
    record.line = 412;
    record.time = std::chrono::system_clock::now();
    const quorvel::FileLoggerFormatter formatter;
    std::string line;
    for (auto _ : state) {
        // Clearing keeps the capacity, so later rounds measure the formatting rather than the
        // growth of the string.
        line.clear();
        formatter.formatTo(record, line);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_FileLogLine);

void BM_Md5OfFirmwareSizedText(benchmark::State& state) {
    // Built once outside the loop, so filling it is not timed.
    const std::string image(static_cast<std::size_t>(state.range(0)), '\x5a');
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::StringUtils::md5(image));
    }
    // Total bytes hashed, 262144 per iteration, from which the library reports a throughput.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Md5OfFirmwareSizedText)->Arg(256 * 1024);

}  // namespace
