#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Support/RecordingHeadsetCommandSender.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {

// The Corvane screens on the real Corvane device manager, talking to a simulated headset behind a
// simulated dongle, with profiles stored in the fixture's in-memory settings.
class CorvaneScreenTest : public UiFixture {
  protected:
    using Line = test::HeadsetManagerFixture<HeadsetSubtype::corvane>;

    void SetUp() override {
        UiFixture::SetUp();
        headset.connect();
        device = std::make_shared<HeadsetScreenDeviceOf<HeadsetSubtype::corvane>>(headset.manager);
        profile = managers.headsetManager(HeadsetSubtype::corvane).currentProfile();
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

    HeadsetFeaturesViewModel::Services services() { return {device, saver(), &headset.loop}; }

    const HeadsetFeaturesViewModelPtr& makeModel() {
        model = HeadsetFeaturesViewModel::create(corvaneScreenTraits(), profile, services());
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
            const auto frame =
                HeadsetFrameCodec::checkFrame(ByteView(report.data() + 2, report.size() - 2));
            if (!frame) {
                continue;
            }
            std::string text = hex((*frame)[3]) + " [";
            for (std::size_t at = 4; at + 2 < frame->size(); ++at) {
                text += (at > 4 ? " " : "") + hex((*frame)[at]);
            }
            commands.push_back(text + "]");
        }
        markSent();
        return commands;
    }

    // The profile as the settings store holds it now, read by a fresh profile registry.
    std::shared_ptr<HCV_Profile> storedProfile() {
        ProfileManagersManager reader(settings, nullptr, senders());
        return std::dynamic_pointer_cast<HCV_Profile>(
            reader.headsetManager(HeadsetSubtype::corvane).profile(profile->id));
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

    Line headset;
    HeadsetScreenDevicePtr device;
    ProfileManagersManager managers{settings, nullptr, senders()};
    ProfilePtr profile;
    HeadsetFeaturesViewModelPtr model;
    std::size_t sentMark = 0;
    int saves = 0;
};

}  // namespace quorvel::testing
