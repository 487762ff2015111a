// The window on the real headset device managers, with simulated headsets behind simulated
// dongles instead of USB devices.

#include <gtest/gtest.h>

#include <QLabel>

#include "Common/UIKit/AlertController.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/MainUI/Services/ManagedHeadsetDevices.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {
namespace {

class ManagedDevicesTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        corvane = HeadsetCorvaneDeviceManager::create({&hid, &loop, test::immediatePacing()});
        rondel3 = HeadsetRondel3DeviceManager::create({&hid, &loop, test::immediatePacing()});
        managed = std::make_unique<ManagedHeadsetDevices>(*corvane, *rondel3, nullptr);
        MainUIServices services;
        services.devices = managed.get();
        services.profiles = &profiles;
        services.environment = &environment;
        installMainUIServices(services);
        scene = std::make_unique<SceneDelegate>();
        window = scene->connectScene(appDelegate);
        settle();
    }
    void TearDown() override {
        delete window.data();
        scene.reset();
        settle();
        installMainUIServices({});
        managed.reset();
        corvane.reset();
        rondel3.reset();
        UiFixture::TearDown();
    }

    // The managers' check timer: the second tick with a matched device connects it, the third
    // tells the listeners.
    void tick(int count) {
        for (int index = 0; index < count; ++index) {
            loop.advance(HeadsetDeviceManagerBase::CHECK_DEVICE_INTERVAL);
            settle();
        }
    }
    // Ticks until `done` holds, giving the managers' worker threads time to answer between ticks.
    bool tickUntil(const std::function<bool()>& done, int maxTicks = 12) {
        for (int index = 0; index < maxTicks && !done(); ++index) {
            tick(1);
            loop.runUntil(
                [&] {
                    return corvane->pendingCommandCount() == 0 &&
                           rondel3->pendingCommandCount() == 0;
                },
                std::chrono::milliseconds(500));
            settle();
        }
        return done();
    }
    DevicesViewController* list() const { return window->rootViewController()->devicesVC(); }
    QStringList cardNames() const {
        QStringList names;
        for (DeviceCardView* card : list()->cardViews()) {
            names << card->deviceNameLabel()->text();
        }
        return names;
    }

    SimulatedHidManager hid;
    std::shared_ptr<HeadsetCorvaneDeviceManager> corvane;
    std::shared_ptr<HeadsetRondel3DeviceManager> rondel3;
    std::unique_ptr<ManagedHeadsetDevices> managed;
    AppDelegate appDelegate;
    std::unique_ptr<SceneDelegate> scene;
    QPointer<MainWindow> window;
};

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

}  // namespace
}  // namespace quorvel::testing
