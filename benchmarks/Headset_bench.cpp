/*
 * Times the work around one sound-EQ answer and one voice-EQ command, without a device. The answer
 * is built once before each timed loop. The three receive benchmarks go progressively further with
 * the same report: checking the frame, parsing it, then handing the parsed frame to a handler that
 * works on a data model.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDHandler.h"

namespace {

using namespace quorvel;

// A sound-EQ answer with nine custom bands, padded like the feature report it arrives in.
Bytes soundEQAnswerReport() {
    Bytes payload{0x01, 0x02};
    const Bytes bands = HeadsetPallixCMDDataUtil::int16ArrayToBytes(
        std::vector<std::int16_t>{-700, -600, -500, -400, -300, -200, -100, 0, 100});
    payload.insert(payload.end(), bands.begin(), bands.end());
    Bytes report = *HeadsetFrameCodec::buildCMD(0x71, payload);
    // Growing the frame adds zero bytes, but resize would cut one longer than 31, so a longer
    // payload needs a larger size here.
    report.resize(31, 0);
    return report;
}

void BM_BuildVoiceEQFrame(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HeadsetPallixCMDBuilderUtil::voiceEQSetCMDSend(-300, 0, 500));
    }
}
BENCHMARK(BM_BuildVoiceEQFrame);

void BM_CheckAnswerReport(benchmark::State& state) {
    const Bytes report = soundEQAnswerReport();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HeadsetFrameCodec::checkFrame(report));
    }
}
BENCHMARK(BM_CheckAnswerReport);

void BM_ParseSoundEQAnswer(benchmark::State& state) {
    const Bytes report = soundEQAnswerReport();
    for (auto _ : state) {
        const auto frame = HeadsetRondel3CMDParserUtil::parseResourceModel(report);
        benchmark::DoNotOptimize(HeadsetRondel3CMDParserUtil::parseSoundEQGetCMDResponse(frame));
    }
}
BENCHMARK(BM_ParseSoundEQAnswer);

void BM_HandleSoundEQAnswer(benchmark::State& state) {
    const Bytes report = soundEQAnswerReport();
    // The handler and this function share one model across iterations, so later passes handle the
    // same answer on a model that has already received it.
    auto model = std::make_shared<HRD_DataModel>();
    HeadsetRondel3CMDHandler handler(model);
    for (auto _ : state) {
        handler.handleResponse(HeadsetRondel3CMDParserUtil::parseResourceModel(report));
        benchmark::DoNotOptimize(model->soundEQData());
    }
}
BENCHMARK(BM_HandleSoundEQAnswer);

}  // namespace
