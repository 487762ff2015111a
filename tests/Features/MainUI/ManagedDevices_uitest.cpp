// The window on the real headset device managers, with simulated headsets behind simulated
// dongles instead of USB devices.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/TapShieldView.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/HamburgerMenuButton.h"
#include "Features/MainUI/ManagedDevicesFixture.h"
#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Support/BootloaderOnEntry.h"
#include "Support/EventDeadline.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/UpgradeRecorder.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

TEST_F(ManagedDevicesTest, PluggedHeadsetsBecomeCardsWithoutWaitingForATimer) {
    const RunLoop::TimePoint start = loop.now();
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane)));
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3)));
    settle();
    EXPECT_EQ(cardNames(),
              (QStringList{QStringLiteral("Corvane Wireless"), QStringLiteral("Rondel 3")}));
    EXPECT_EQ(loop.now(), start);  // no virtual time went by
}

// What the main window showed in each frame it drew.
class FramesDrawn final : public QObject {
  public:
    struct Frame {
        bool emptyPage = false;
        bool deviceList = false;
        QStringList cards;
    };

    FramesDrawn() { QCoreApplication::instance()->installEventFilter(this); }
    std::vector<Frame> frames;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* root = qobject_cast<MainViewController*>(watched);
        if (root != nullptr && event->type() == QEvent::Paint) {
            Frame frame{root->blankContainerView()->isVisible(),
                        root->devicesContainerView()->isVisible(),
                        {}};
            for (DeviceCardView* card : root->devicesVC()->cardViews()) {
                frame.cards << card->deviceNameLabel()->text();
            }
            frames.push_back(frame);
        }
        return false;
    }
};

TEST_F(ManagedDevicesTest, TheFirstFrameShowsTheHeadsetsPluggedInAtStartAndNeverTheEmptyPage) {
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane)));
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3)));
    FramesDrawn drawn;
    const RunLoop::TimePoint start = loop.now();
    startAnew();
    const QSignalSpy builds(list(), &DevicesViewController::devicesReloaded);
    settle();

    ASSERT_FALSE(drawn.frames.empty());
    const FramesDrawn::Frame first = drawn.frames.front();
    EXPECT_TRUE(first.deviceList);
    EXPECT_EQ(first.cards,
              (QStringList{QStringLiteral("Corvane Wireless"), QStringLiteral("Rondel 3")}));
    for (const FramesDrawn::Frame& frame : drawn.frames) {
        EXPECT_FALSE(frame.emptyPage);
    }
    // Built once, with both headsets: not again for each connection the first look told.
    EXPECT_EQ(builds.count(), 1);
    EXPECT_EQ(loop.now(), start);  // without waiting for a timer
    snapshot(window, QStringLiteral("first_frame_with_headsets_light"));
    setDark(true);
    snapshot(window, QStringLiteral("first_frame_with_headsets_dark"));
}

TEST_F(ManagedDevicesTest, WithoutAHeadsetTheEmptyPageShowsOnceTheManagersHaveLooked) {
    struct Case {
        const char* what;
        bool hidRefuses;
    };
    for (const Case& example :
         {Case{"nothing plugged in", false}, Case{"the HID service cannot be opened", true}}) {
        SCOPED_TRACE(example.what);
        hid.setFailToOpen(example.hidRefuses);
        FramesDrawn drawn;
        startAnew();
        // Nothing is known before the managers have looked: no page says anything yet.
        EXPECT_FALSE(window->rootViewController()->blankContainerView()->isVisibleTo(window));
        settle();
        ASSERT_FALSE(drawn.frames.empty());
        EXPECT_TRUE(drawn.frames.front().emptyPage);
        EXPECT_FALSE(drawn.frames.front().deviceList);
        EXPECT_TRUE(window->rootViewController()->blankContainerView()->isVisible());
    }
    hid.setFailToOpen(false);
}

TEST_F(ManagedDevicesTest, AWindowWhoseManagersTakeLongToLookShowsWithoutAPageUntilTheyHave) {
    const int hamburgerTop =
        window->rootViewController()->hamburgerButton()->mapTo(window, QPoint(0, 0)).y();
    startAnew();
    // Paused, as during a firmware update, the managers do not look until the pause ends.
    corvane->setDeviceManagerPause(true);
    settle();
    EXPECT_FALSE(window->isVisible());

    FramesDrawn drawn;
    loop.advance(MainWindow::pageWait);
    settle();
    ASSERT_TRUE(window->isVisible());
    ASSERT_FALSE(drawn.frames.empty());
    EXPECT_FALSE(drawn.frames.back().emptyPage);
    EXPECT_FALSE(drawn.frames.back().deviceList);
    // Only the top bar, where it always is.
    EXPECT_EQ(window->rootViewController()->hamburgerButton()->mapTo(window, QPoint(0, 0)).y(),
              hamburgerTop);
    snapshotLightAndDark(window, QStringLiteral("first_frame_before_the_first_look"));

    corvane->setDeviceManagerPause(false);
    EXPECT_TRUE(
        tickUntil([&] { return window->rootViewController()->blankContainerView()->isVisible(); }));
}

TEST_F(ManagedDevicesTest, ListsTheSimulatedCorvaneThenRondelHeadsetAndDropsTheUnplugged) {
    EXPECT_TRUE(corvane->initStatus());
    EXPECT_TRUE(rondel3->initStatus());
    EXPECT_TRUE(window->rootViewController()->blankContainerView()->isVisible());

    auto corvaneDongle = std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane));
    auto rondelDongle = std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3));
    hid.plug(corvaneDongle);
    EXPECT_TRUE(tickUntil([&] { return !list()->cardViews().empty(); }));
    EXPECT_EQ(cardNames(), QStringList{QStringLiteral("Corvane Wireless")});
    hid.plug(rondelDongle);
    EXPECT_TRUE(tickUntil([&] { return list()->cardViews().size() == 2; }));
    EXPECT_EQ(cardNames(),
              (QStringList{QStringLiteral("Corvane Wireless"), QStringLiteral("Rondel 3")}));
    EXPECT_TRUE(window->rootViewController()->devicesContainerView()->isVisible());

    showOKAlert(QStringLiteral("over the list"), list());
    hid.unplug(rondelDongle);
    EXPECT_TRUE(tickUntil([&] { return list()->cardViews().size() == 1; }));
    EXPECT_TRUE(list()->presentedChain().empty());
    EXPECT_EQ(cardNames(), QStringList{QStringLiteral("Corvane Wireless")});
}

// After a headset update the headset restarts behind its dongle, which stays: its card stays while
// the manager counts it back. A dongle pulled out before that takes its card away, for good, until
// it is plugged in again.
TEST_F(ManagedDevicesTest, ADonglePulledOutAfterAHeadsetUpdateTakesItsCardAway) {
    auto rondelHeadset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3);
    rondelHeadset->modifyState([](SimulatedHeadsetState& state) {
        state.deviceVersion = {1, 0, 0, 3};
    });
    // Its bootloader comes up on the USB as the headset enters its update mode, as in the
    // application's simulated mode.
    SteadyClock clock;
    SimulatedUSBDFUProvider usb;
    const auto bootloader = std::make_shared<SimulatedUpdateModeDevice>(
        clock, HeadsetRondel3FWUpgradeManager::VID, HeadsetRondel3FWUpgradeManager::PID_DFU);
    rondelHeadset->setUpdateModeEntry([&usb, bootloader] { usb.plug(bootloader); });
    const auto rondelDongle = std::make_shared<SimulatedHeadsetHidPeer>(rondelHeadset);
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane)));
    hid.plug(rondelDongle);
    const QStringList both{QStringLiteral("Corvane Wireless"), QStringLiteral("Rondel 3")};
    ASSERT_TRUE(tickUntil([&] { return rondel3->headsetVersionBytes().has_value(); }));
    ASSERT_EQ(cardNames(), both);

    // The engine waits in real time for the device manager's threads, its waits cut short.
    HeadsetRondel3FWUpgradeManager upgrader(
        *rondel3, usb, clock, withShortWaits(HeadsetRondel3FWUpgradeManager::defaultParameters()));
    FirmwareTestFolder folder;
    const std::string image =
        folder.write("QW5283_Headphone_V1.0.0.4_C3_D8.bin", FirmwareTestFolder::pattern(5000));
    UpgradeRecorder<HeadsetRondel3UpgradeStatusEnum> recorder(clock);
    ASSERT_EQ(upgrader.upgradeHeadset(image, recorder.callback(), recorder.outcomeCallback()),
              FWUpgradeRequestResult::started);
    const auto outcome = recorder.waitForOutcome();
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->succeeded);
    settle();
    ASSERT_EQ(rondel3->deviceConnectStatus(), DeviceConnectStatusEnum::disconnected);
    EXPECT_EQ(cardNames(), both);

    hid.unplug(rondelDongle);
    settle();
    EXPECT_EQ(cardNames(), QStringList{QStringLiteral("Corvane Wireless")});
    tick(5);
    EXPECT_EQ(cardNames(), QStringList{QStringLiteral("Corvane Wireless")});

    hid.plug(rondelDongle);
    settle();
    EXPECT_EQ(cardNames(), both);
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

TEST_F(ManagedDevicesTest, ProfilesReachTheHeadsetOfTheirOwnCardInOrder) {
    auto corvaneHeadset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane);
    auto rondelHeadset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3);
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(corvaneHeadset));
    ASSERT_TRUE(tickUntil([&] { return list()->cardViews().size() == 1; }));
    drain(*corvane);
    // The connection gave the Corvane headset its card's profile: the five values of a Corvane
    // push, in order (hear-yourself, microphone, safe hearing, custom EQ, voice EQ).
    const std::vector<int> push{0x52, 0x32, 0x22, 0x78, 0x42};
    std::vector<int> received = commandsReceived(*corvaneHeadset);
    ASSERT_GE(received.size(), push.size());
    EXPECT_EQ(std::vector<int>(received.end() - 5, received.end()), push);

    corvaneHeadset->clearReceivedReports();
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(rondelHeadset));
    ASSERT_TRUE(tickUntil([&] { return list()->cardViews().size() == 2; }));
    drain(*rondel3);
    drain(*corvane);
    // The Rondel 3 headset that connected got the Rondel card's profile; the Corvane one nothing.
    EXPECT_TRUE(commandsReceived(*corvaneHeadset).empty());
    received = commandsReceived(*rondelHeadset);
    const std::vector<int> rondelPush{0x52, 0x32, 0x22, 0x78, 0x42, 0x6E, 0x62, 0x6A};
    ASSERT_GE(received.size(), rondelPush.size());
    EXPECT_EQ(std::vector<int>(received.end() - 8, received.end()), rondelPush);

    // Choosing Gaming on the Corvane card makes it current and sends it to that headset only.
    corvaneHeadset->clearReceivedReports();
    rondelHeadset->clearReceivedReports();
    DeviceCardView* card = list()->cardViews().front();
    card->toggleProfiles();
    DeviceCardProfileCell* gaming = nullptr;
    for (DeviceCardProfileCell* cell : card->profileCells()) {
        if (cell->title == QStringLiteral("Gaming")) {
            gaming = cell;
        }
    }
    ASSERT_NE(gaming, nullptr);
    click(gaming->profileBtn());
    settle();
    drain(*corvane);
    drain(*rondel3);
    EXPECT_EQ(commandsReceived(*corvaneHeadset), push);
    EXPECT_TRUE(commandsReceived(*rondelHeadset).empty());
    ProfileManagerBase& corvaneProfiles = registry->headsetManager(HeadsetSubtype::corvane);
    EXPECT_EQ(corvaneProfiles.currentProfile()->nameVal, "gaming");
    EXPECT_EQ(card->currentProfileNameLabel()->text(), QStringLiteral("Gaming"));

    // A new profile is a copy of the current one, added, made current and sent.
    corvaneHeadset->clearReceivedReports();
    card->toggleProfiles();
    card->createNewProfile(QStringLiteral("Night"));
    settle();
    drain(*corvane);
    EXPECT_EQ(commandsReceived(*corvaneHeadset), push);
    EXPECT_EQ(corvaneProfiles.profiles().size(), 4u);
    EXPECT_EQ(corvaneProfiles.currentProfile()->nameVal, "Night");
}

TEST_F(ManagedDevicesTest, APictureTapOpensTheFirmwarePageOnTheSimulatedHeadsetsVersions) {
    auto headset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane);
    headset->modifyState([](SimulatedHeadsetState& state) {
        state.deviceVersion = {1, 0, 2, 2};
        state.dongleVersion = {0, 1, 0, 5};
    });
    hid.plug(std::make_shared<SimulatedHeadsetHidPeer>(headset));
    ASSERT_TRUE(tickUntil([&] {
        const auto model = corvane->deviceDataModel();
        return list()->cardViews().size() == 1 && model->isOnline() && model->deviceVersionData() &&
               model->dongleVersionData();
    }));

    QTest::mouseClick(list()->cardViews().front()->deviceImageView(), Qt::LeftButton);
    settle();
    auto* detail = qobject_cast<FirmwareDetailViewController*>(list()->presentedViewController());
    ASSERT_NE(detail, nullptr);
    auto* page = qobject_cast<FirmwareViewController*>(detail->featurePageViewControllers()[0]);
    ASSERT_NE(page, nullptr);
    const auto cards = page->cardViews();
    ASSERT_EQ(cards.size(), 2U);
    const auto version = [&](std::size_t index) {
        return qobject_cast<FirmwareUpdateView*>(cards[index]->contentView())
            ->currentVersionLabel()
            ->text();
    };
    EXPECT_EQ(version(0), QStringLiteral("0.1.0.5"));
    EXPECT_EQ(version(1), QStringLiteral("1.0.2.2"));
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

// Notes when a widget is first painted.
class FirstPaint final : public QObject {
  public:
    explicit FirstPaint(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

TEST_F(ManagedDevicesTest, TheSimulatedCorvanePictureOpensItsDetailScreen) {
    auto dongle = std::make_shared<SimulatedHeadsetHidPeer>(
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane));
    hid.plug(dongle);
    ASSERT_TRUE(tickUntil(
        [&] { return list()->cardViews().size() == 1 && corvane->deviceDataModel()->isOnline(); }));
    DeviceCardView* card = list()->cardViews().front();

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(card->deviceImageView(), Qt::LeftButton);
    auto* screen = qobject_cast<DeviceDetailViewController*>(list()->presentedViewController());
    ASSERT_NE(screen, nullptr);
    // Owned by the container, which it watches.
    const QPointer<FirstPaint> paint = new FirstPaint(screen->container());
    while (paint != nullptr && !paint->painted &&
           clock.elapsed() < testing::eventDeadlineMilliseconds) {
        QCoreApplication::processEvents();
    }
    const qint64 elapsed = clock.elapsed();
    ASSERT_TRUE(paint != nullptr && paint->painted);
    RecordProperty("tapToPaintedMs", static_cast<int>(elapsed));
    std::cout << "Tap to painted detail screen: " << elapsed << " ms" << std::endl;

    EXPECT_EQ(screen->data, corvane->deviceDataModel());
    EXPECT_EQ(screen->device, corvane->deviceModelList().front());
    ASSERT_NE(screen->profile, nullptr);
    EXPECT_EQ(screen->profile, registry->headsetManager(HeadsetSubtype::corvane).currentProfile());
    EXPECT_EQ(screen->container()->deviceNameLabel()->fullText(),
              QStringLiteral("Corvane Wireless"));
    snapshot(window, QStringLiteral("corvane_detail_light"));

    // Unplugged, the headset's detail screen goes with its card.
    hid.unplug(dongle);
    EXPECT_TRUE(tickUntil([&] { return list()->presentedViewController() == nullptr; }));
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

// MARK: the focus as the list is made anew

// Both simulated headsets plugged in, the window active, the user on the keyboard.
class ListFocusTest : public ManagedDevicesTest {
  protected:
    void SetUp() override {
        ManagedDevicesTest::SetUp();
        for (const HeadsetSubtype line : {HeadsetSubtype::corvane, HeadsetSubtype::rondel3}) {
            ASSERT_NO_FATAL_FAILURE(plug(line, true));
        }
        ASSERT_NO_FATAL_FAILURE(activate(window));
    }
};

// Each card's controls keep the focus, with its ring, while the other headset goes and comes
// back: never on as Tab would go from a hiding control (round to the menu button).
TEST_F(ListFocusTest, TheFocusStaysOnItsControlWhileTheOtherHeadsetComesAndGoes) {
    for (const HeadsetSubtype line : {HeadsetSubtype::corvane, HeadsetSubtype::rondel3}) {
        for (const CardControl which : {CardControl::profile, CardControl::picture}) {
            SCOPED_TRACE(placeOf(control(line, which)));
            ASSERT_NO_FATAL_FAILURE(tabTo(control(line, which)));
            for (const bool in : {false, true}) {
                SCOPED_TRACE(in ? "the other headset comes" : "the other headset goes");
                ASSERT_NO_FATAL_FAILURE(plug(other(line), in));
                expectFocusOn(control(line, which));
            }
        }
    }
    // Another window has the keyboard while the list is made anew: the focus is on the control
    // made anew as the window becomes active again.
    ASSERT_NO_FATAL_FAILURE(tabTo(control(HeadsetSubtype::corvane, CardControl::picture)));
    QWidget elsewhere;
    elsewhere.show();
    ASSERT_NO_FATAL_FAILURE(activate(&elsewhere));
    ASSERT_NO_FATAL_FAILURE(plug(HeadsetSubtype::rondel3, false));
    ASSERT_NO_FATAL_FAILURE(activate(window));
    expectFocusOn(control(HeadsetSubtype::corvane, CardControl::picture));
}

// The focus on a headset that goes waits on the next control the user would reach, with its ring,
// and goes back to the headset's control as it comes back, unless the user pressed a key
// meanwhile: that key is never undone. Its card comes back with its list closed: the focus in the
// list or the name field goes back to its current profile, where both open.
TEST_F(ListFocusTest, TheFocusOfAHeadsetThatGoesWaitsOnTheNextControlUntilItIsBack) {
    // Where on the card the focus is as the headset goes.
    enum class Inside { control, openList, nameField };
    struct Case {
        const char* what;
        HeadsetSubtype gone;
        CardControl focused;
        bool otherListed;
        bool tabWhileAway;
        // Where the focus waits.
        std::function<QWidget*()> waitsOn;
        // Another window has the keyboard as the headset goes.
        bool elsewhere = false;
        Inside inside = Inside::control;
    };
    const auto rondelProfile = [&] {
        return control(HeadsetSubtype::rondel3, CardControl::profile);
    };
    const std::vector<Case> cases{
        {"the first card's picture", HeadsetSubtype::corvane, CardControl::picture, true, false,
         rondelProfile},
        {"the first card's profile", HeadsetSubtype::corvane, CardControl::profile, true, false,
         rondelProfile},
        {"the last card's picture: round to the list's first control", HeadsetSubtype::rondel3,
         CardControl::picture, true, false,
         [&] { return control(HeadsetSubtype::corvane, CardControl::profile); }},
        {"the only headset's picture: the empty page's first control", HeadsetSubtype::corvane,
         CardControl::picture, false, false,
         [&] { return static_cast<QWidget*>(window->rootViewController()->blankVC()->tipBtn()); }},
        {"the first card's picture, and the user presses Tab meanwhile", HeadsetSubtype::corvane,
         CardControl::picture, true, true, rondelProfile},
        {"the last card's picture, while another window has the keyboard", HeadsetSubtype::rondel3,
         CardControl::picture, true, false,
         [&] { return control(HeadsetSubtype::corvane, CardControl::profile); }, true},
        {"an entry of the first card's open list", HeadsetSubtype::corvane, CardControl::profile,
         true, false, rondelProfile, false, Inside::openList},
        {"the last card's name field, a name typed", HeadsetSubtype::rondel3, CardControl::profile,
         true, false, [&] { return control(HeadsetSubtype::corvane, CardControl::profile); }, false,
         Inside::nameField},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        ASSERT_NO_FATAL_FAILURE(plug(example.gone, true));
        ASSERT_NO_FATAL_FAILURE(plug(other(example.gone), example.otherListed));
        ASSERT_NO_FATAL_FAILURE(tabTo(control(example.gone, example.focused)));
        std::string expected = placeOf(focused());
        if (example.inside != Inside::control) {
            typeKey(window, Qt::Key_Space);
            DeviceCardProfileCell* entry = entryOf(
                example.gone, example.inside == Inside::openList ? QStringLiteral("Gaming")
                                                                 : QStringLiteral("Create New"));
            ASSERT_NE(entry, nullptr);
            ASSERT_NO_FATAL_FAILURE(tabTo(entry->profileBtn()));
        }
        if (example.inside == Inside::nameField) {
            typeKey(window, Qt::Key_Space);
            ASSERT_EQ(focused(), cardOf(example.gone)->createProfileTextField());
            QTest::keyClicks(focused(), QStringLiteral("Zeta"));
        }

        QWidget elsewhere;
        if (example.elsewhere) {
            elsewhere.show();
            ASSERT_NO_FATAL_FAILURE(activate(&elsewhere));
        }
        ASSERT_NO_FATAL_FAILURE(plug(example.gone, false));
        ASSERT_NO_FATAL_FAILURE(activate(window));
        QWidget* waiting = example.waitsOn();
        expectFocusOn(waiting);
        if (example.tabWhileAway) {
            typeKey(window, Qt::Key_Tab);
            ASSERT_NE(focused(), waiting);
            expected = placeOf(focused());
        }
        ASSERT_NO_FATAL_FAILURE(plug(example.gone, true));
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(placeOf(focused()), expected);
        EXPECT_GE(ringContrast(focused()), focusRingContrast);
    }
}

// What the user is in the middle of on one card stays as they left it, the cursor and the focus
// with it, while the other headset goes and comes back; and it goes on from there as if nothing
// had happened.
TEST_F(ListFocusTest, WhatTheUserDoesOnACardStaysWhileTheOtherHeadsetGoesAndComesBack) {
    // Opens the line's list with the keyboard, and goes to the entry's button (its Rename button
    // with `rename`).
    const auto openListAt = [this](HeadsetSubtype line, const QString& title, bool rename = false) {
        ASSERT_NO_FATAL_FAILURE(tabTo(control(line, CardControl::profile)));
        typeKey(window, Qt::Key_Space);
        DeviceCardProfileCell* entry = entryOf(line, title);
        ASSERT_NE(entry, nullptr);
        ASSERT_NO_FATAL_FAILURE(tabTo(rename ? entry->editBtn() : entry->profileBtn()));
    };
    const auto renameField = [this]() -> QLineEdit* {
        AlertController* alert = topAlert(list());
        return alert != nullptr ? alert->textFields().front() : nullptr;
    };
    // The field has the focus, `text` in it and the cursor at `cursor`.
    const auto expectTyping = [this](QLineEdit* field, const QString& text, int cursor) {
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(focused(), field) << describeControl(focused());
        EXPECT_TRUE(field->isVisible());
        EXPECT_EQ(field->text(), text);
        EXPECT_EQ(field->cursorPosition(), cursor);
    };
    const auto current = [this](HeadsetSubtype line) {
        return cardOf(line)->currentProfileNameLabel()->fullText();
    };
    struct Case {
        const char* what;
        // What the user does on the line's card before the other headset goes.
        std::function<void(HeadsetSubtype)> begin;
        std::function<void(HeadsetSubtype)> expectAsLeft;
        // What the user does next, and what it comes to; it leaves the list closed.
        std::function<void(HeadsetSubtype)> goOn;
    };
    const std::vector<Case> cases{
        {"an open list, the focus on an entry",
         [&](HeadsetSubtype line) { openListAt(line, QStringLiteral("Gaming")); },
         [&](HeadsetSubtype line) {
             DeviceCardProfileCell* entry = entryOf(line, QStringLiteral("Gaming"));
             ASSERT_NE(entry, nullptr) << "The list closed";
             EXPECT_TRUE(entry->isVisible());
             expectFocusOn(entry->profileBtn());
             // A click beside the card still goes to no other card.
             EXPECT_TRUE(list()->shieldView()->enableShield());
             EXPECT_EQ(list()->shieldView()->excludedView(), cardOf(line));
         },
         [&](HeadsetSubtype line) {
             typeKey(window, Qt::Key_Space);
             EXPECT_EQ(current(line), QStringLiteral("Gaming"));
             typeKey(window, Qt::Key_Escape);
         }},
        {"a new profile's name being typed",
         [&](HeadsetSubtype line) {
             openListAt(line, QStringLiteral("Create New"));
             typeKey(window, Qt::Key_Space);
             QTest::keyClicks(focused(), QStringLiteral("Zeta"));
             typeKey(window, Qt::Key_Left);
             typeKey(window, Qt::Key_Left);
         },
         [&](HeadsetSubtype line) {
             expectTyping(cardOf(line)->createProfileTextField(), QStringLiteral("Zeta"), 2);
             EXPECT_TRUE(cardOf(line)->profilesView()->isVisible());
             EXPECT_TRUE(list()->shieldView()->enableShield());
         },
         [&](HeadsetSubtype line) {
             QTest::keyClicks(focused(), QStringLiteral("x"));
             typeKey(window, Qt::Key_Return);
             EXPECT_EQ(current(line), QStringLiteral("Zexta"));
         }},
        {"a profile's new name being typed in the rename dialog",
         [&](HeadsetSubtype line) {
             cardOf(line)->toggleProfiles();
             cardOf(line)->createNewProfile(QStringLiteral("Night"));
             settle();
             openListAt(line, QStringLiteral("Night"), true);
             typeKey(window, Qt::Key_Space);
             ASSERT_EQ(focused(), renameField());
             typeKey(window, Qt::Key_End);
             QTest::keyClicks(focused(), QStringLiteral(" owl"));
             typeKey(window, Qt::Key_Left);
         },
         [&](HeadsetSubtype /*line*/) {
             expectTyping(renameField(), QStringLiteral("Night owl"), 8);
         },
         [&](HeadsetSubtype line) {
             QTest::keyClicks(focused(), QStringLiteral("s"));
             typeKey(window, Qt::Key_Return);
             settle();
             EXPECT_EQ(renameField(), nullptr);
             EXPECT_EQ(current(line), QStringLiteral("Night owsl"));
             typeKey(window, Qt::Key_Escape);
         }},
    };
    for (const HeadsetSubtype line : {HeadsetSubtype::corvane, HeadsetSubtype::rondel3}) {
        for (const Case& example : cases) {
            SCOPED_TRACE(placeOf(control(line, CardControl::profile)) + ": " + example.what);
            ASSERT_NO_FATAL_FAILURE(example.begin(line));
            for (const bool in : {false, true}) {
                SCOPED_TRACE(in ? "the other headset came back" : "the other headset went");
                ASSERT_NO_FATAL_FAILURE(plug(other(line), in));
                ASSERT_NO_FATAL_FAILURE(example.expectAsLeft(line));
            }
            ASSERT_NO_FATAL_FAILURE(example.goOn(line));
            EXPECT_FALSE(cardOf(line)->profilesView()->isVisible());
        }
    }
    // Rondel 3's card stayed while Corvane's was made anew: Tab still goes from Corvane's card on
    // to Rondel 3's, as they show.
    ASSERT_NO_FATAL_FAILURE(tabTo(control(HeadsetSubtype::corvane, CardControl::picture)));
    typeKey(window, Qt::Key_Tab);
    expectFocusOn(control(HeadsetSubtype::rondel3, CardControl::profile));
}

// A headset that connects while the focus is on the empty page takes it to the first control of
// its card, the page that shows now, also while another window has the keyboard.
TEST_F(ListFocusTest, AHeadsetThatConnectsTakesTheFocusFromTheEmptyPageToItsCard) {
    for (const bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere ? "another window has the keyboard" : "the window has it");
        ASSERT_NO_FATAL_FAILURE(plug(HeadsetSubtype::corvane, false));
        ASSERT_NO_FATAL_FAILURE(plug(HeadsetSubtype::rondel3, false));
        ASSERT_NO_FATAL_FAILURE(tabTo(window->rootViewController()->blankVC()->moreHelpBtn()));
        QWidget other;
        if (elsewhere) {
            other.show();
            ASSERT_NO_FATAL_FAILURE(activate(&other));
        }
        ASSERT_NO_FATAL_FAILURE(plug(HeadsetSubtype::rondel3, true));
        ASSERT_NO_FATAL_FAILURE(activate(window));
        expectFocusOn(control(HeadsetSubtype::rondel3, CardControl::profile));
    }
}

}  // namespace
}  // namespace quorvel::testing
