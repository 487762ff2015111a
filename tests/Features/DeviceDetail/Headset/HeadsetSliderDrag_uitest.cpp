#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <vector>

#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// Keeps the virtual time of every command the cards queue.
class TimedDevice final : public HeadsetScreenDevice {
  public:
    // Must be given the loop the view model runs on, or the noted times would not match the
    // moments its timers fire.
    explicit TimedDevice(RunLoop& loop) : loop_(loop) {}
    HeadsetSubtype line() const override { return HeadsetSubtype::corvane; }
    void SendSafeHearingSetCMD(std::uint8_t) override { note(); }
    void SendMicVolumeSetCMD(std::uint8_t) override { note(); }
    void SendHearYourselfVolumeSetCMD(std::uint8_t) override { note(); }
    void SendHearYourselfStatusSetCMD(std::uint8_t, std::uint16_t) override { note(); }
    void SendMicStatusGetCMD() override { note(); }
    void SendVoiceEQSetCMD(std::int16_t, std::int16_t, std::int16_t) override { note(); }
    void SendSoundEQSetCMD(std::uint8_t, std::uint8_t, const std::optional<Bytes>&) override {
        note();
    }
    void SendEncLevelSetCMD(std::uint8_t) override { note(); }
    void SendTouchControlSetCMD(std::uint8_t, std::uint8_t, std::uint8_t) override { note(); }
    HeadsetRecordPtr<HeadsetMicStatusData> micStatusData() const override { return nullptr; }
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQData() const override { return nullptr; }
    std::shared_ptr<DataModel> dataModel() const override { return nullptr; }
    bool isDeviceVersion1022() const override { return false; }
    Observation observeData(const std::string&, DataUpdate) override { return nullptr; }

    std::vector<RunLoop::TimePoint> sends;

  private:
    // Every Send method ends here whatever its arguments, so the gap checked in the test holds
    // between commands of different kinds as well.
    void note() { sends.push_back(loop_.now()); }
    RunLoop& loop_;
};

// Counts what reaches the settings file: each synchronize writes it.
class CountingStore final : public SettingsStore {
  public:
    std::optional<nlohmann::json> value(std::string_view key) const override {
        return inner.value(key);
    }
    void setValue(std::string_view key, nlohmann::json value) override {
        inner.setValue(key, std::move(value));
    }
    void removeValue(std::string_view key) override { inner.removeValue(key); }
    bool synchronize() override {
        // Counted before the inner call, so a synchronize that fails counts too. setValue() alone
        // leaves the count unchanged.
        ++fileWrites;
        return inner.synchronize();
    }
    InMemorySettingsStore inner;
    int fileWrites = 0;
};

TEST_F(UiFixture, DraggingASliderForFiveSecondsIsThrottledCoalescedAndCheap) {
    CountingStore store;
    ProfileManagersManager managers(store, &loop, [](HeadsetSubtype) {
        return std::make_shared<test::RecordingHeadsetCommandSender>();
    });
    const ProfilePtr profile = managers.headsetManager(HeadsetSubtype::corvane).currentProfile();
    auto device = std::make_shared<TimedDevice>(loop);
    auto model = HeadsetFeaturesViewModel::create(
        corvaneScreenTraits(), profile,
        {device,
         [&managers](const ProfilePtr& changed) { managers.manager(*changed)->upsert(changed); },
         &loop, nullptr});
    loop.runPending();
    // Loading the profiles and creating the model may already have written, so the count starts
    // again once pending work has run.
    store.fileWrites = 0;

    const auto card = model->micLevel();
    FeatureCardView frame;
    frame.setCardViewModel(card);
    frame.resize(246, 560);
    frame.show();
    settle();
    auto* slider = frame.findChild<VerticalSliderView*>();
    ASSERT_NE(slider, nullptr);

    // 5 s of drag at 60 events a second, up and down the range.
    const auto start = loop.now();
    std::chrono::nanoseconds busy{0};
    for (int event = 0; event < 300; ++event) {
        // A triangle wave with a period of 60 events: event 0 gives 50, event 29 gives 238.5,
        // event 30 the peak of 245, event 59 gives 56.5. The 300 events make five such sweeps.
        const double value = 50 + (event % 60 < 30 ? event % 30 : 30 - event % 30) * 6.5;
        const auto before = std::chrono::steady_clock::now();
        emit slider->slider()->valueChanged(value);
        loop.advance(std::chrono::microseconds(16'667));
        // Real time for the signal handlers and for the timers that fire during the step; the
        // loop's own clock moves 16.667 ms whatever this costs.
        busy += std::chrono::steady_clock::now() - before;
    }
    // Lets delayed sends and saves fire before the checks. It also makes the printed duration
    // about 8 s, not 5.
    loop.advance(3s);
    loop.runPending();
    const double seconds = std::chrono::duration<double>(loop.now() - start).count();

    // With no sends at all, the loop below would compare nothing and pass.
    ASSERT_FALSE(device->sends.empty());
    for (std::size_t index = 1; index < device->sends.size(); ++index) {
        EXPECT_GE(device->sends[index] - device->sends[index - 1], 300ms);
    }
    EXPECT_LE(store.fileWrites, 3);
    // Real seconds over the 5 s of virtual drag: the limit of 0.10 allows 0.5 s in all, or about
    // 1.7 ms for each event.
    const double busyShare = std::chrono::duration<double>(busy).count() / 5.0;
    EXPECT_LT(busyShare, 0.10);
    std::cout << "slider drag: " << device->sends.size() << " frames in " << seconds
              << " s, settings file written " << store.fileWrites << " times, main thread busy "
              << busyShare * 100 << " %" << std::endl;
    RecordProperty("frames", static_cast<int>(device->sends.size()));
    RecordProperty("settingsWrites", store.fileWrites);
}

}  // namespace
}  // namespace quorvel::testing
