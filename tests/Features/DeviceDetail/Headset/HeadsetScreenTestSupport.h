#pragma once

#include <QPointer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Support/RecordingHeadsetCommandSender.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {

// What the slider widget does: writes the value into the card's content, then tells the body.
inline void moveSlider(const FeatureCardViewModelPtr& card, SilderContent& content,
                       std::int64_t value) {
    content.value = value;
    const std::unique_ptr<FeatureCardContentView> body(card->contentViewClass()(card));
    body->syncValuesToDevice();
}

// `band` nine times (or `times`), each after a space: the bands of a custom EQ frame.
inline std::string nineBands(const std::string& band, int times = 9) {
    std::string text;
    for (int index = 0; index < times; ++index) {
        text += " " + band;
    }
    return text;
}

// A profile's custom bands as "b1,b2,...".
template <typename LineProfile>
std::string bandsText(const LineProfile& profile) {
    std::string text;
    for (const auto band : profile.eqCustomData) {
        text += (text.empty() ? "" : ",") + std::to_string(band);
    }
    return text;
}

// A line's screens on the line's real device manager, talking to a simulated headset behind a
// simulated dongle, with profiles stored in the fixture's in-memory settings. The profile
// managers send the line's pushes to that device manager too.
template <HeadsetSubtype LineType, typename LineProfile, const HeadsetScreenTraits& (*Traits)()>
class HeadsetScreenTestOf : public UiFixture {
  protected:
    using Line = test::HeadsetManagerFixture<LineType>;
    static constexpr HeadsetSubtype lineType = LineType;

    static const HeadsetScreenTraits& traits() { return Traits(); }

    // One user action on the features: the profile field it stores, and the frames the headset
    // receives, in order.
    struct CardAction {
        std::string action;
        std::function<void(HeadsetFeaturesViewModel&)> act;
        std::function<std::string(const LineProfile&)> stored;
        std::string expectedStored;
        std::vector<std::string> frames;
    };

    // Runs `actions` one after the other on a fresh features view model.
    void expectCardActions(const std::vector<CardAction>& actions) {
        makeModel();
        for (const CardAction& row : actions) {
            SCOPED_TRACE(row.action);
            markSent();
            row.act(*model);
            EXPECT_EQ(sentCommands(), row.frames);
            const auto stored = storedProfile();
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(row.stored(*stored), row.expectedStored);
        }
    }

    void SetUp() override {
        UiFixture::SetUp();
        headset.connect();
        device = std::make_shared<HeadsetScreenDeviceOf<LineType>>(headset.manager);
        profile = managers.headsetManager(LineType).currentProfile();
        markSent();
    }

    void TearDown() override {
        model.reset();
        UiFixture::TearDown();
    }

    HeadsetProfileSaver saver() {
        return [this](const ProfilePtr& changed) {
            ++saves;
            ASSERT_FALSE(managers.manager(*changed)->upsert(changed).has_value());
        };
    }

    HeadsetFeaturesViewModel::Services services() {
        return {device, saver(), &headset.loop, nullptr, &managers};
    }

    const HeadsetFeaturesViewModelPtr& makeModel() {
        model = HeadsetFeaturesViewModel::create(Traits(), profile, services());
        return model;
    }

    // Lets every queued command reach the headset, and what its answers start run, until quiet.
    void settleDevice() {
        for (int round = 0; round < 4; ++round) {
            headset.drain();
            headset.loop.runPending();
        }
    }

    void markSent() { sentMark = headset.headset->receivedReports().size(); }

    // The commands the headset received since the last mark, as "TT [PP PP ...]".
    std::vector<std::string> sentCommands() {
        settleDevice();
        std::vector<std::string> commands;
        const std::vector<Bytes> reports = headset.headset->receivedReports();
        for (std::size_t index = sentMark; index < reports.size(); ++index) {
            const Bytes& report = reports[index];
            if (report.size() < 3) {
                continue;
            }
            if (auto text = commandText(ByteView(report.data() + 2, report.size() - 2))) {
                commands.push_back(*std::move(text));
            }
        }
        markSent();
        return commands;
    }

    // The profile as the settings store holds it now, read by a fresh profile registry.
    std::shared_ptr<LineProfile> storedProfile() {
        ProfileManagersManager reader(settings, nullptr, senders());
        return std::dynamic_pointer_cast<LineProfile>(
            reader.headsetManager(LineType).profile(profile->id));
    }

    // A command frame as "TT [PP PP ...]"; none for bytes that are no frame.
    static std::optional<std::string> commandText(ByteView bytes) {
        const auto frame = HeadsetFrameCodec::checkFrame(bytes);
        if (!frame) {
            return std::nullopt;
        }
        std::string text = hex((*frame)[3]) + " [";
        for (std::size_t at = 4; at + 2 < frame->size(); ++at) {
            text += (at > 4 ? " " : "") + hex((*frame)[at]);
        }
        return text + "]";
    }

    static std::string hex(std::uint8_t byte) {
        char text[3];
        std::snprintf(text, sizeof text, "%02X", byte);
        return text;
    }

    static HeadsetCommandSenderProvider senders() {
        return
            [](HeadsetSubtype) { return std::make_shared<test::RecordingHeadsetCommandSender>(); };
    }

    // The line's pushes go to the fixture's device manager, every other line's are recorded.
    HeadsetCommandSenderProvider lineSenders() {
        return [this](HeadsetSubtype line) -> std::shared_ptr<HeadsetCommandSender> {
            if (line == LineType) {
                return std::make_shared<DeviceManagerHeadsetCommandSender<LineType>>(
                    headset.manager);
            }
            return std::make_shared<test::RecordingHeadsetCommandSender>();
        };
    }

    Line headset;
    HeadsetScreenDevicePtr device;
    ProfileManagersManager managers{settings, nullptr, lineSenders()};
    ProfilePtr profile;
    HeadsetFeaturesViewModelPtr model;
    std::size_t sentMark = 0;
    int saves = 0;
};

// A line's detail screen opened as the device card opens it, on the fixture's simulated headset.
template <typename ScreenTest>
class HeadsetDetailScreenTestOf : public ScreenTest {
  protected:
    void TearDown() override {
        delete screen.data();
        ScreenTest::TearDown();
    }

    // Gives `created` the device, the profile and `services`, and shows it at its full size.
    HeadsetDetailViewController* present(HeadsetDetailViewController* created,
                                         const HeadsetFeaturesViewModel::Services& services) {
        screen = created;
        if (screen == nullptr) {
            return nullptr;
        }
        screen->device = this->devices.connect(ScreenTest::lineType);
        screen->profile = this->profile;
        screen->services = services;
        screen->resize(1440, 900);
        screen->show();
        this->settle();
        return screen;
    }

    void showPage(std::size_t index) {
        DeviceDetailContainerViewController* container = screen->container();
        container->selectPage(container->featureButtons().at(index));
        this->settle();
    }

    // Announces `code` the way the manager does: from a thread of its own.
    template <typename DataType>
    void announceFromManagerThread(DataType code) {
        std::thread([this, code] { this->headset.manager->deviceDataUpdated(code); }).join();
    }

    HeadsetFeatureBaseViewController* page(std::size_t index) {
        return qobject_cast<HeadsetFeatureBaseViewController*>(
            screen->pageConfigs().at(index).pageVC.data());
    }

    QPointer<HeadsetDetailViewController> screen;
};

using CorvaneScreenTest =
    HeadsetScreenTestOf<HeadsetSubtype::corvane, HCV_Profile, &corvaneScreenTraits>;

}  // namespace quorvel::testing
