#include <benchmark/benchmark.h>

#include <string>

#include "Utils/BoundedJson.h"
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

// A settings file of 4 MiB that is mostly one long list of small records, as a keyboard profile
// with tens of thousands of key mappings stores it.
std::string settingsOfSmallObjects() {
    constexpr std::size_t size = std::size_t{4} << 20;
    std::string text = R"({"_app_ui_mode_key": 2, "profiles": [)";
    for (int i = 0; text.size() < size; ++i) {
        text += (i == 0 ? "" : ",") + std::string(R"({"key":)") + std::to_string(i % 104) +
                R"(,"code":)" + std::to_string(i) + "}";
    }
    text += "]}";
    return text;
}

// Compare with BM_ParsePlainJsonSettings: the bounded reader stays within a small factor of it.
void BM_ParseBoundedJsonSettings(benchmark::State& state) {
    const std::string text = settingsOfSmallObjects();
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::parseBoundedJson(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseBoundedJsonSettings)->Unit(benchmark::kMillisecond);

void BM_ParsePlainJsonSettings(benchmark::State& state) {
    const std::string text = settingsOfSmallObjects();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text, nullptr, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePlainJsonSettings)->Unit(benchmark::kMillisecond);

}  // namespace
