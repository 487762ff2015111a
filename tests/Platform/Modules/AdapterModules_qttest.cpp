/*
 * Checks adapters that are made late: a Bluetooth central made on start(), an audio recorder made
 * on first use, and adapters loaded from module libraries. The first two get a factory from the
 * test, which counts its calls and returns either a simulated adapter or an error. This shows when
 * the real object is made, and that subscribers and listeners registered before it still get its
 * reports. Reports are collected by running the ManualRunLoop by hand before the checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Modules/AdapterModule.h"
#include "Platform/Modules/DeferredBleCentral.h"
#include "Platform/Modules/OnDemandAudioRecorder.h"
#include "Ports/HidManager.h"
#include "QtSupport/TestInstall.h"
#include "Shared/SharedContents.h"
#include "Simulated/SimulatedAudioRecorder.h"
#include "Simulated/SimulatedBleCentral.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

// A subscriber that writes down what it hears.
struct Heard {
    // Kept in order of arrival, so a repeated or missing report shows in the comparison.
    std::vector<BleCentralState> states;
    std::vector<std::string> discovered;

    // The callbacks hold `this`, so a Heard must stay in place and outlive its subscription. The
    // tests declare it first, which makes it the last to be destroyed.
    BleCentralCallbacks callbacks() {
        BleCentralCallbacks callbacks;
        callbacks.stateChanged = [this](BleCentralState state) { states.push_back(state); };
        callbacks.discovered = [this](const BlePeripheralInfo& info) {
            discovered.push_back(info.address);
        };
        return callbacks;
    }
};

// The failure both factories return. The audio test looks for the library's name in the final
// message, to show that the cause is passed on and not replaced by a general text.
Error unopenable() {
    return Error(ErrorCode::notFound, "Cannot open /opt/x/libquorvel-bluetooth.so: no such file");
}

TEST(DeferredBleCentralTest, SubscribersWaitAsForAnUnknownCentralAndMoveToTheRealOneOnStart) {
    ManualRunLoop loop;
    SimulatedBleCentral* made = nullptr;
    int factoryCalls = 0;
    DeferredBleCentral central([&]() -> Result<std::unique_ptr<BleCentral>> {
        ++factoryCalls;
        auto simulated = std::make_unique<SimulatedBleCentral>();
        // Taken before the move below, which empties `simulated`. Ownership leaves with the
        // returned pointer, so `made` is only borrowed and is used while `central` lives.
        made = simulated.get();
        return std::unique_ptr<BleCentral>(std::move(simulated));
    });
    Heard early;
    Heard dropped;
    const auto earlySubscription = central.subscribe(early.callbacks(), loop);
    { const auto droppedSubscription = central.subscribe(dropped.callbacks(), loop); }
    // Before start nothing is made, asked or found.
    central.startScan();
    central.connect("AA:BB");
    // A write before start is answered at once with noDevice; it does not wait for the real
    // central.
    EXPECT_EQ(central.write("AA:BB", "180A", "2A29", {}), HidResult::noDevice);
    EXPECT_TRUE(central.connectedPeripherals("180A").empty());
    // Runs whatever the calls above may have posted, so a factory call put off to the run loop
    // would be counted too.
    loop.runPending();
    EXPECT_EQ(factoryCalls, 0);
    EXPECT_EQ(central.state(), BleCentralState::unknown);
    EXPECT_EQ(early.states, std::vector{BleCentralState::unknown});

    central.start();
    // The second start must change nothing: the factory count stays at 1 and the early subscriber
    // hears poweredOn once.
    central.start();
    loop.runPending();
    ASSERT_EQ(factoryCalls, 1);
    EXPECT_EQ(early.states, (std::vector{BleCentralState::unknown, BleCentralState::poweredOn}));
    EXPECT_EQ(central.state(), BleCentralState::poweredOn);

    // The early subscriber now hears the real central, and operations reach it.
    central.startScan();
    EXPECT_TRUE(made->isScanning());
    const auto peripheral = std::make_shared<SimulatedBlePeripheral>("AA:BB", "Quorvel");
    made->addPeripheral(peripheral);
    made->advertise(peripheral);
    Heard late;
    // Subscribes after the switch, so its first state is poweredOn and it never hears unknown.
    const auto lateSubscription = central.subscribe(late.callbacks(), loop);
    loop.runPending();
    EXPECT_EQ(early.discovered, std::vector<std::string>{"AA:BB"});
    EXPECT_EQ(late.states, std::vector{BleCentralState::poweredOn});
    EXPECT_TRUE(dropped.states.empty());
    EXPECT_TRUE(dropped.discovered.empty());
}

TEST(DeferredBleCentralTest, ACentralThatCannotBeMadeLeavesTheApplicationWithoutBluetooth) {
    ManualRunLoop loop;
    DeferredBleCentral central(
        []() -> Result<std::unique_ptr<BleCentral>> { return unopenable(); });
    Heard waiting;
    const auto waitingSubscription = central.subscribe(waiting.callbacks(), loop);
    // The failure is not returned from start(); it shows as the state unsupported. The subscriber
    // from before hears unknown and then unsupported, the one that comes after hears unsupported
    // alone.
    central.start();
    Heard later;
    const auto laterSubscription = central.subscribe(later.callbacks(), loop);
    loop.runPending();

    EXPECT_EQ(central.state(), BleCentralState::unsupported);
    EXPECT_EQ(waiting.states,
              (std::vector{BleCentralState::unknown, BleCentralState::unsupported}));
    EXPECT_EQ(later.states, std::vector{BleCentralState::unsupported});
    // After the failed start, operations can still be called: a write finds no device and the
    // longest write is 0 bytes.
    central.startScan();
    EXPECT_EQ(central.write("AA:BB", "180A", "2A29", {}), HidResult::noDevice);
    EXPECT_EQ(central.maximumWriteLength("AA:BB"), 0U);
}

// A listener of the audio's reports.
struct AudioListener final : AudioEventsDelegate {
    // One value for each finished recording, true on success; the other reports are ignored.
    std::vector<bool> recordings;
    void recordingDidFinish(bool success) override { recordings.push_back(success); }
    void recordingEncodeError(const std::string&) override {}
    void playbackDidFinish(bool) override {}
    void playbackDecodeError(const std::string&) override {}
    void audioInterrupted() override {}
};

TEST(OnDemandAudioRecorderTest, TheAudioIsMadeOnFirstUseAndItsReportsReachTheListener) {
    ManualRunLoop loop;
    int factoryCalls = 0;
    OnDemandAudioRecorder audio(
        [&]() -> Result<std::unique_ptr<AudioRecorderPort>> {
            ++factoryCalls;
            return std::unique_ptr<AudioRecorderPort>(
                std::make_unique<SimulatedAudioRecorder>(loop));
        },
        loop);
    AudioListener listener;
    // Set while no audio exists yet, so the recorder has to pass the listener's reports on once
    // the audio is made.
    audio.setDelegate(&listener);
    // Stopping and asking must not count as use, or the audio would be made only to learn that it
    // is idle.
    audio.stopRecording();
    audio.stopPlayback();
    EXPECT_FALSE(audio.isRecording());
    EXPECT_FALSE(audio.hasPlayer());
    EXPECT_EQ(factoryCalls, 0);

    const testing::ScratchFolder folder("on-demand-audio");
    // An empty result means success; a failure would carry its text. The recording is limited to
    // 300 ms.
    EXPECT_EQ(audio.startRecording((folder / "voice.wav").string(), 300ms), std::nullopt);
    EXPECT_TRUE(audio.isRecording());
    // This is virtual time, 200 ms past the limit, so the recording ends by itself and the
    // listener hears one success.
    loop.advance(500ms);
    EXPECT_FALSE(audio.isRecording());
    EXPECT_EQ(listener.recordings, std::vector{true});
    EXPECT_EQ(audio.startPlayback((folder / "voice.wav").string()), std::nullopt);
    EXPECT_TRUE(audio.isPlaying());
    // Recording and playback share one audio object, so the second use does not call the factory
    // again.
    EXPECT_EQ(factoryCalls, 1);
}

TEST(OnDemandAudioRecorderTest, AudioThatCannotBeMadeIsTheMicrophoneTestsClearError) {
    ManualRunLoop loop;
    int factoryCalls = 0;
    OnDemandAudioRecorder audio(
        [&]() -> Result<std::unique_ptr<AudioRecorderPort>> {
            ++factoryCalls;
            return unopenable();
        },
        loop);
    // Empty until the answer comes, which tells "never answered" apart from "denied".
    std::optional<bool> granted;
    audio.requestRecordPermission([&](bool answer) { granted = answer; });
    loop.runPending();
    // Permission is granted although the audio cannot be made, so the caller goes on to
    // startRecording, which can give the reason in words.
    EXPECT_EQ(granted, true);

    const auto recording = audio.startRecording("/tmp/never.wav", 300ms);
    ASSERT_TRUE(recording.has_value());
    EXPECT_NE(recording->find("cannot be used"), std::string::npos) << *recording;
    EXPECT_NE(recording->find("libquorvel-bluetooth.so: no such file"), std::string::npos);
    // The same text again, with a single factory call in all: the failure is kept and not tried
    // anew on each use.
    EXPECT_EQ(audio.startPlayback("/tmp/never.wav"), recording);
    EXPECT_FALSE(audio.isRecording());
    EXPECT_EQ(factoryCalls, 1);
}

TEST(AdapterModuleTest, OnlyAModuleOfThisBuildMakesAnAdapter) {
    const auto modules = testing::buildDirectory() / adapterModulesFolder;
    // The port type given to create says which adapter is wanted; the path has to lead to a module
    // that was built with the tests.
    const auto audio = AdapterModule::create<AudioRecorderPort>(modules / audioAdapterModuleName);
    ASSERT_TRUE(audio) << audio.error().text();
    EXPECT_FALSE((*audio)->isRecording());
    EXPECT_FALSE((*audio)->hasPlayer());

    // Each path fails for its own reason: the first lacks the build directory in front, the second
    // names no existing file, and the third exists but is another kind of library.
    const struct {
        std::filesystem::path path;
        ErrorCode code;
    } refused[] = {
        {std::filesystem::path(adapterModulesFolder) / audioAdapterModuleName,
         ErrorCode::invalidInput},
        {modules / "libquorvel-missing.so", ErrorCode::notFound},
        // A library of this build that is not an adapter module.
        {testing::buildDirectory() / SharedContents::pluginsFolder /
             SharedContents::bridgeLibraryName,
         ErrorCode::refused},
    };
    for (const auto& [path, code] : refused) {
        SCOPED_TRACE(path.string());
        const auto made = AdapterModule::create<BleCentral>(path);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.error().code, code);
        // The message has to name the path, so that whoever reads it knows which module failed.
        EXPECT_NE(made.error().text().find(path.string()), std::string::npos);
    }
}

}  // namespace
}  // namespace quorvel
