#pragma once

// The window on the real headset device managers, with the simulated headsets behind simulated
// dongles instead of USB devices.

#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/MainUI/Services/ManagedHeadsetDevices.h"
#include "Features/MainUI/Services/RegistryProfileDirectory.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Simulated/SimulatedDevices.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/UiFixture.h"

namespace quorvel::testing {

// The controls of a device card that Tab stops at.
enum class CardControl { profile, picture };

class ManagedDevicesTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        makeManagers();
        // The profile registry sends through these managers, not the process's shared ones.
        registry = std::make_unique<ProfileManagersManager>(
            settings, nullptr,
            [this](HeadsetSubtype line) -> std::shared_ptr<HeadsetCommandSender> {
                if (line == HeadsetSubtype::corvane) {
                    return std::make_shared<
                        DeviceManagerHeadsetCommandSender<HeadsetSubtype::corvane>>(corvane);
                }
                if (line == HeadsetSubtype::rondel3) {
                    return std::make_shared<
                        DeviceManagerHeadsetCommandSender<HeadsetSubtype::rondel3>>(rondel3);
                }
                return nullptr;
            });
        directory = std::make_unique<RegistryProfileDirectory>(*registry);
        installServices();
        scene = std::make_unique<SceneDelegate>();
        window = scene->connectScene(appDelegate);
        settle();
    }
    // New managers, which have not looked for headsets yet.
    void makeManagers() {
        managed.reset();
        corvane = HeadsetCorvaneDeviceManager::create({&hid, &loop, test::immediatePacing()});
        rondel3 = HeadsetRondel3DeviceManager::create({&hid, &loop, test::immediatePacing()});
        managed = std::make_unique<ManagedHeadsetDevices>(nullptr);
        managed->add(*corvane);
        managed->add(*rondel3);
    }
    void installServices() {
        MainUIServices services;
        services.devices = managed.get();
        services.profiles = directory.get();
        services.environment = &environment;
        installMainUIServices(services);
    }
    // The window made anew on new managers, as the application starts: what is plugged in now is
    // there before the managers first look. The window is left to the test to show (settle()).
    void startAnew() {
        delete window.data();
        settle();
        makeManagers();
        installServices();
        window = scene->connectScene(appDelegate);
    }
    void TearDown() override {
        delete window.data();
        scene.reset();
        settle();
        installMainUIServices({});
        directory.reset();
        registry.reset();
        managed.reset();
        corvane.reset();
        rondel3.reset();
        UiFixture::TearDown();
    }

    // The managers' check timer, which notices what changed while a firmware update paused
    // them; a matched or removed dongle is told without it.
    void tick(int count) {
        for (int index = 0; index < count; ++index) {
            loop.advance(HeadsetDeviceManagerBase::CHECK_DEVICE_INTERVAL);
            settle();
        }
    }
    // Ticks until `done` holds; after each tick, the commands the managers queued are answered
    // before the next, however long their worker threads take (up to the shared deadline).
    bool tickUntil(const std::function<bool()>& done, int maxTicks = 12) {
        for (int index = 0; index < maxTicks && !done(); ++index) {
            tick(1);
            if (!exchanged(*corvane) || !exchanged(*rondel3)) {
                ADD_FAILURE() << "The headsets' commands were not answered by the deadline";
                return false;
            }
            settle();
        }
        return done();
    }
    // Whether every command queued on `manager` so far has been exchanged, once it has (false
    // when the shared deadline passed first); what the answers posted has run.
    template <typename Manager>
    bool exchanged(Manager& manager) {
        auto done = std::make_shared<bool>(false);
        DeviceSendCMDItem marker;
        marker.responseCallback = [this, done](const DeviceResponseCMDItem&) {
            loop.post([done] { *done = true; });
        };
        manager.enqueueSendCMDItem(std::move(marker));
        return loop.runUntil([&] { return *done; });
    }
    template <typename Manager>
    void drain(Manager& manager) {
        ASSERT_TRUE(exchanged(manager));
    }
    // The commands of the frames a headset received, in order (clear reports left out).
    static std::vector<int> commandsReceived(const SimulatedHeadset& headset) {
        std::vector<int> commands;
        for (const Bytes& report : headset.receivedReports()) {
            // Two report bytes, then the frame: two sync bytes, its length and its command.
            if (report.size() > 5 && report[2] == 0x5A && report[3] == 0xA5) {
                commands.push_back(report[5]);
            }
        }
        return commands;
    }
    DevicesViewController* list() const { return window->rootViewController()->devicesVC(); }
    QStringList cardNames() const {
        QStringList names;
        for (DeviceCardView* card : list()->cardViews()) {
            names << card->deviceNameLabel()->text();
        }
        return names;
    }

    // Plugs the line's simulated dongle in or out, and waits until the list shows its card or not.
    void plug(HeadsetSubtype line, bool in) {
        const std::shared_ptr<SimulatedHeadsetHidPeer>& dongle =
            simulated->headsetLine(line)->dongle;
        if (hid.isPlugged(dongle) != in) {
            if (in) {
                hid.plug(dongle);
            } else {
                hid.unplug(dongle);
            }
        }
        ASSERT_TRUE(tickUntil([&] { return (cardOf(line) != nullptr) == in; }));
    }
    static HeadsetSubtype other(HeadsetSubtype line) {
        return line == HeadsetSubtype::corvane ? HeadsetSubtype::rondel3 : HeadsetSubtype::corvane;
    }
    // The card of the line's headset; none while the list shows none.
    DeviceCardView* cardOf(HeadsetSubtype line) const {
        for (DeviceCardView* card : list()->cardViews()) {
            if (card->model() && card->model()->deviceType() == DeviceType::headset(line)) {
                return card;
            }
        }
        return nullptr;
    }
    // The entry titled `title` in the list of the line's card; none when the list has none.
    DeviceCardProfileCell* entryOf(HeadsetSubtype line, const QString& title) const {
        DeviceCardView* card = cardOf(line);
        for (DeviceCardProfileCell* cell :
             card != nullptr ? card->profileCells() : std::vector<DeviceCardProfileCell*>{}) {
            if (cell->title == title) {
                return cell;
            }
        }
        return nullptr;
    }
    // That card's control that Tab stops at.
    QWidget* control(HeadsetSubtype line, CardControl which) const {
        DeviceCardView* card = cardOf(line);
        if (card == nullptr) {
            return nullptr;
        }
        return which == CardControl::picture ? static_cast<QWidget*>(card->deviceImageView())
                                             : card->currentProfileBtn();
    }
    QWidget* focused() const { return window->focusWidget(); }
    // What a control stands for, the same for the one made anew for it: the card's device and the
    // control's name, or the control itself outside the cards.
    static std::string placeOf(const QWidget* control) {
        for (const QWidget* around = control; around != nullptr; around = around->parentWidget()) {
            if (const auto* card = qobject_cast<const DeviceCardView*>(around)) {
                return card->deviceNameLabel()->text().toStdString() + " " +
                       control->objectName().toStdString();
            }
        }
        return describeControl(control);
    }
    // The focus is on `control`, with its ring.
    void expectFocusOn(QWidget* control) const {
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(focused(), control)
            << describeControl(focused()) << " has the focus, not " << placeOf(control);
        EXPECT_GE(ringContrast(control), focusRingContrast) << placeOf(control);
    }

    // Unplugged until a test plugs one in.
    static std::unique_ptr<SimulatedDevices> unpluggedSimulatedDevices() {
        std::unique_ptr<SimulatedDevices> devices = makeSimulatedDevices();
        for (const SimulatedHeadsetLine& line : devices->headsets) {
            devices->hidManager->unplug(line.dongle);
        }
        return devices;
    }

    // The simulated devices as main makes them: the headsets, their dongles and the dongles in
    // their update mode.
    std::unique_ptr<SimulatedDevices> simulated = unpluggedSimulatedDevices();
    SimulatedHidManager& hid = *simulated->hidManager;
    std::shared_ptr<HeadsetCorvaneDeviceManager> corvane;
    std::shared_ptr<HeadsetRondel3DeviceManager> rondel3;
    std::unique_ptr<ManagedHeadsetDevices> managed;
    std::unique_ptr<ProfileManagersManager> registry;
    std::unique_ptr<RegistryProfileDirectory> directory;
    AppDelegate appDelegate;
    std::unique_ptr<SceneDelegate> scene;
    QPointer<MainWindow> window;
};

}  // namespace quorvel::testing
