/*
 * Drives the voice tester, which records the microphone and plays the recording back, through its
 * states on a simulated recorder and a simulated clock. The first fixture uses the tester alone
 * and covers normal use, failed starts, interruptions and encoding errors. The second goes through
 * the card, which asks the simulated headset about its microphone before it records. Both point
 * XDG_RUNTIME_DIR at a scratch folder before anything records, and state changes show only after
 * the loop has run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"
#include "Simulated/SimulatedAudioRecorder.h"
#include "Support/ScratchFolder.h"

namespace quorvel::testing {
namespace {

using TesterState = HeadsetVoiceTesterState;

// The tester on the simulated audio, its recording in a private folder of the test.
class VoiceTesterTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        // Made after the folder is set, and it borrows `audio`, which therefore has to outlive it.
        tester = std::make_unique<HeadsetVoiceTester>(&audio);
        tester->showError = [this](const std::string& error) { errors.push_back(error); };
        tester->showPermissionDenied = [this] { ++refusals; };
    }
    void TearDown() override {
        // The tester goes first, while its folder is still set and the members its callbacks use
        // are still there.
        tester.reset();
        ::unsetenv("XDG_RUNTIME_DIR");
        UiFixture::TearDown();
    }

    void run(std::chrono::milliseconds time = std::chrono::milliseconds(0)) {
        // Queued work runs before the clock moves, so that a recording just asked for has started
        // and gets the full time. With a time of zero only the queued work is done.
        loop.runPending();
        if (time.count() > 0) {
            loop.advance(time);
            loop.runPending();
        }
    }

    // A recording of `seconds` made and kept.
    void recordFor(std::chrono::milliseconds time) {
        // A failed assertion in here leaves only this helper, not the test that called it.
        tester->record();
        run(time);
        tester->stopRecording();
        run();
        ASSERT_EQ(tester->state(), TesterState::readyToPlay);
    }

    static long fileSize() {
        struct stat info {};
        const auto path = HeadsetVoiceTester::recordingPath();
        // Gives -1 when there is no path or no file, so a missing recording cannot be mistaken for
        // an empty one, which gives 0.
        return path && ::stat(path->c_str(), &info) == 0 ? static_cast<long>(info.st_size) : -1;
    }

    ScratchFolder runtime;
    SimulatedAudioRecorder audio{loop};
    std::unique_ptr<HeadsetVoiceTester> tester;
    std::vector<std::string> errors;
    int refusals = 0;
};

TEST_F(VoiceTesterTest, RecordsStopsAndPlaysBack) {
    EXPECT_FALSE(HeadsetVoiceTester::recordingExists());
    tester->record();
    run();
    EXPECT_EQ(tester->state(), TesterState::recording);
    run(std::chrono::seconds(2));
    tester->stopRecording();
    run();
    EXPECT_EQ(tester->state(), TesterState::readyToPlay)
        << "stopped by the record button: no playback";
    EXPECT_TRUE(HeadsetVoiceTester::recordingExists());

    tester->play();
    EXPECT_EQ(tester->state(), TesterState::playing);
    tester->pause();
    EXPECT_EQ(tester->state(), TesterState::playerPaused);
    tester->play();
    EXPECT_EQ(tester->state(), TesterState::playing);
    // Three seconds outlast the two that were recorded, so the playback reaches its end and the
    // tester is ready again.
    run(std::chrono::seconds(3));
    EXPECT_EQ(tester->state(), TesterState::readyToPlay);
}

TEST_F(VoiceTesterTest, PlayDuringARecordingPlaysItOnceAndNotTheNextRecording) {
    tester->record();
    run(std::chrono::seconds(1));
    // Ends the recording and plays it. The request must be used up by that one playback, or the
    // next recording would start to play when it ends.
    tester->play();
    run();
    EXPECT_EQ(tester->state(), TesterState::playing);
    run(std::chrono::seconds(2));
    EXPECT_EQ(tester->state(), TesterState::readyToPlay);
    // The next recording runs its full 30 s and ends by itself: nothing plays it.
    tester->record();
    run();
    // One second past the limit, so the recording stops by itself without a call to
    // stopRecording().
    run(HeadsetVoiceTester::recordDuration + std::chrono::seconds(1));
    EXPECT_EQ(tester->state(), TesterState::readyToPlay);
}

TEST_F(VoiceTesterTest, AStartThatFailsKeepsTheStateAndThePreviousRecording) {
    recordFor(std::chrono::seconds(1));
    // The size is the sign that the old recording is untouched: it is taken once and compared
    // after each failed start.
    const long before = fileSize();
    ASSERT_GT(before, 44);

    audio.permissionGranted = false;
    tester->record();
    run();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(tester->state(), TesterState::readyToPlay);
    EXPECT_EQ(fileSize(), before);

    audio.permissionGranted = true;
    audio.hasInput = false;
    tester->record();
    run();
    // Still a single error after two failed starts: the refused permission was reported through
    // the other callback and counted in `refusals`.
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_EQ(tester->state(), TesterState::readyToPlay);
    EXPECT_EQ(fileSize(), before);
    tester->play();
    EXPECT_EQ(tester->state(), TesterState::playing) << "the kept recording still plays";
}

TEST_F(VoiceTesterTest, InterruptionsAndEncodeErrors) {
    tester->record();
    run(std::chrono::seconds(1));
    audio.interrupt();
    run();
    EXPECT_EQ(tester->state(), TesterState::readyToPlay);
    tester->play();
    // An interruption ends a recording but only pauses a playback, which keeps its place as
    // playerPaused.
    audio.interrupt();
    run();
    EXPECT_EQ(tester->state(), TesterState::playerPaused);

    tester->record();
    run(std::chrono::seconds(1));
    EXPECT_EQ(tester->state(), TesterState::recording);
    audio.failEncoding();
    run();
    // Unlike an interruption, a failed encoding leaves nothing to play: the file is gone, the
    // earlier one included, so the state is idle.
    EXPECT_EQ(tester->state(), TesterState::idle);
    EXPECT_FALSE(HeadsetVoiceTester::recordingExists());
}

// The card records only when the headset says its microphone is open.
class TestMicCardTest : public CorvaneScreenTest {
  protected:
    void SetUp() override {
        CorvaneScreenTest::SetUp();
        ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    }
    void TearDown() override {
        CorvaneScreenTest::TearDown();
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    std::shared_ptr<HeadsetVoiceTestMicViewModel> card() {
        auto features = services();
        // The simulated recorder has to be in the services before the model is created from them.
        // The model stays in the fixture, and the result is null if the card is of another type.
        features.audio = &audio;
        model = HeadsetFeaturesViewModel::create(corvaneScreenTraits(), profile, features);
        return std::dynamic_pointer_cast<HeadsetVoiceTestMicViewModel>(
            model->card(HeadsetCard::testMic));
    }

    ScratchFolder runtime;
    // Runs on the headset's own loop, so that settling the device moves the microphone answer and
    // the recording on one clock.
    SimulatedAudioRecorder audio{headset.loop};
};

TEST_F(TestMicCardTest, RecordsWithTheMicrophoneOpenAndShowsTheTipOtherwise) {
    const auto testMic = card();
    int tips = 0;
    testMic->onMicClosed = [&tips] { ++tips; };
    EXPECT_EQ(testMic->rowTexts().recordText, QStringLiteral("Record New"));
    EXPECT_FALSE(testMic->rowTexts().playVisible);

    testMic->onTapRecordBtn();
    // The tap only asks the headset about its microphone; the recording starts once the answer has
    // come back.
    settleDevice();
    EXPECT_EQ(testMic->tester().state(), TesterState::recording);
    EXPECT_EQ(testMic->rowTexts().recordText, QStringLiteral("Recording"));
    testMic->onTapRecordBtn();
    // Stopping needs no answer from the headset, so running the queued work is enough.
    headset.loop.runPending();
    EXPECT_EQ(testMic->tester().state(), TesterState::readyToPlay);
    EXPECT_TRUE(testMic->rowTexts().playVisible);
    EXPECT_EQ(testMic->rowTexts().recordText, QStringLiteral("Record"));

    // With the microphone closed the tap gives one tip and starts nothing, and the earlier
    // recording stays ready to play.
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.micStatus = 0; });
    testMic->onTapRecordBtn();
    settleDevice();
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(testMic->tester().state(), TesterState::readyToPlay);
}

}  // namespace
}  // namespace quorvel::testing
