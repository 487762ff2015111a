#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>
#include <thread>

#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"

namespace quorvel::testing {
namespace {

class CorvaneDetailScreenTest : public CorvaneScreenTest {
  protected:
    void TearDown() override {
        delete screen.data();
        CorvaneScreenTest::TearDown();
    }

    HeadsetDetailViewController* open() {
        screen = new HeadsetDetailViewController(corvaneScreenTraits(), &HCV_makePageConfigs);
        screen->device = devices.connect(HeadsetSubtype::corvane);
        screen->profile = profile;
        screen->services = services();
        screen->resize(1440, 900);
        screen->show();
        settle();
        return screen;
    }

    void showPage(std::size_t index) {
        DeviceDetailContainerViewController* container = screen->container();
        container->selectPage(container->featureButtons().at(index));
        settle();
    }

    // Announces `code` the way the manager does: from a thread of its own.
    void announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum code) {
        std::thread([this, code] { headset.manager->deviceDataUpdated(code); }).join();
    }

    HeadsetFeatureBaseViewController* page(std::size_t index) {
        return qobject_cast<HeadsetFeatureBaseViewController*>(
            screen->pageConfigs().at(index).pageVC.data());
    }

    QPointer<HeadsetDetailViewController> screen;
};

TEST_F(CorvaneDetailScreenTest, ThePagesAreAudioMicrophoneTouchesAndEQWithTheirCards) {
    open();
    const auto pages = screen->pageConfigs();
    ASSERT_GE(pages.size(), 4U);
    const std::vector<std::vector<HeadsetCard>> cards{
        {HeadsetCard::safeHearing, HeadsetCard::volume},
        {HeadsetCard::micLevel, HeadsetCard::hearYourself, HeadsetCard::testMic},
        {HeadsetCard::touchActions, HeadsetCard::touchControls},
        {HeadsetCard::soundEQLevels, HeadsetCard::soundEQs}};
    for (std::size_t index = 0; index < cards.size(); ++index) {
        showPage(index);
        std::vector<FeatureCardViewModelPtr> expected;
        for (const HeadsetCard card : cards[index]) {
            if (auto made = screen->viewModel()->card(card)) {
                expected.push_back(made);
            }
        }
        EXPECT_EQ(page(index)->cardViewModels, expected) << "page " << index;
    }
    ASSERT_EQ(pages.size(), 5U);
    EXPECT_NE(qobject_cast<FirmwareViewController*>(pages[4].pageVC.data()), nullptr);
    EXPECT_EQ(pages[4].group.normalIcon(), "icon_firmware_update_n");
    EXPECT_EQ(pages[0].group.normalIcon(), "icon_hcv_page_audio_n");
    EXPECT_EQ(pages[3].group.selectedIcon(), "icon_hcv_page_eq_h");
}

TEST_F(CorvaneDetailScreenTest, AnEQReportFromTheManagersThreadReachesTheEQPageOnTheMainThread) {
    open();
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 1; });
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    // Not yet shown: the model follows all the same.
    ASSERT_FALSE(page(3)->isViewLoaded());
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 0) << "nothing runs on the manager's thread";
    headset.loop.runPending();
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 1);
    showPage(3);
    EXPECT_EQ(page(3)->cardViews().at(0)->titleBtn()->text(), QStringLiteral("Music"));
}

TEST_F(CorvaneDetailScreenTest, EQGetAndSetAnswersRefreshNoPage) {
    open();
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 1; });
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQGet);
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQSet);
    headset.loop.runPending();
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 0);
}

TEST_F(CorvaneDetailScreenTest, AClosedScreenHearsNothingMore) {
    open();
    ASSERT_TRUE(screen->isObservingDevice());
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    delete screen.data();
    // The update posted before the screen closed runs now and finds no screen.
    headset.loop.runPending();
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    headset.loop.runPending();
    SUCCEED();
}

TEST_F(CorvaneDetailScreenTest, Firmware1022LocksTheEQAtEveryRebuildAndTellsTheUser) {
    headset.headset->modifyState([](SimulatedHeadsetState& state) {
        state.deviceVersion = {1, 0, 2, 2};
    });
    headset.manager->sendHeadsetDeviceVersionGetCMD();
    settleDevice();
    ASSERT_TRUE(device->isDeviceVersion1022());
    open();
    markSent();
    screen->viewModel()->soundEQs()->selectType(2);
    EXPECT_EQ(sentCommands().size(), 0U) << "the mode buttons are locked";
    showPage(3);
    headset.loop.runPending();
    settle();
    for (const auto& band : screen->viewModel()->soundEQLevels()->contents) {
        EXPECT_TRUE(band->disableMode);
    }
    EXPECT_NE(topAlert(page(3)), nullptr);
    // A mode reported by the headset refreshes the cards; the lock stays.
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 2; });
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    headset.loop.runPending();
    EXPECT_EQ(screen->viewModel()->soundEQLevels()->mode(), 2);
    EXPECT_TRUE(screen->viewModel()->soundEQLevels()->contents[0]->disableMode);
    markSent();
    screen->viewModel()->soundEQLevels()->resetToDefault();
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(CorvaneDetailScreenTest, SnapshotsOfEveryPageInLightAndDark) {
    open();
    for (const bool dark : {false, true}) {
        setDark(dark);
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        const char* names[] = {"audio", "microphone", "touches", "eq"};
        for (std::size_t index = 0; index < 4; ++index) {
            showPage(index);
            EXPECT_TRUE(page(index)->isVisible());
            snapshot(screen, QStringLiteral("hcv_%1_%2").arg(QLatin1String(names[index]), look));
        }
    }
    setDark(false);
}

}  // namespace
}  // namespace quorvel::testing
