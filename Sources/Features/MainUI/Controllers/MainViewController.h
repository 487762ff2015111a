#pragma once

#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "Common/Base/BaseViewController.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/MainUI/Services/HeadsetDevices.h"

namespace quorvel {

class BlankViewController;
class DevicesViewController;
class HamburgerMenuButton;
struct SettingsNotSaved;

// The root screen of the window: the empty page while no headset is listed, the device list
// otherwise, and the shield that covers the window while a firmware upgrade runs. Until the
// managers have first looked for their headsets it shows neither page: the empty page would say
// that no device is connected before anyone knows.
class MainViewController final : public BaseViewController {
    Q_OBJECT
  public:
    explicit MainViewController(QWidget* parent = nullptr);
    ~MainViewController() override;

    void refreshContainers();
    // A headset manager's connection changed (on the main run loop).
    void deviceConnectStatusChanged(HeadsetSubtype line, DeviceConnectStatus status);
    // A firmware upgrade began or ended; `isUpgrading` is the context's state at that moment.
    void firmwareNoficationReceiver(bool isUpgrading);

    QWidget* blankContainerView() const { return blankContainerView_; }
    QWidget* devicesContainerView() const { return devicesContainerView_; }
    BlankViewController* blankVC() const { return blankVC_; }
    DevicesViewController* devicesVC() const { return devicesVC_; }
    QWidget* shieldView() const { return shieldView_.data(); }
    HamburgerMenuButton* hamburgerButton() const { return hamburgerButton_; }
    // Whether the managers' first look for headsets has answered, so that a page shows.
    bool hasFirstScanAnswered() const { return firstScanAnswered_; }

  signals:
    // The managers' first look for headsets answered: the device list or the empty page shows.
    void firstScanAnswered();

  private:
    void keepTheFocusOnThePage();
    // The alert of a stretch of failed settings writes, in words true to what is waiting.
    void showSettingsNotSaved(const SettingsNotSaved& notSaved);

    // The key under which the controller observes each headset line's manager.
    std::map<HeadsetSubtype, std::string> mObserverUUIDs;
    std::shared_ptr<HeadsetConnectListener> connectListener_;
    std::vector<NotificationToken> firmwareObservers_;
    NotificationToken settingsNotWrittenObserver_;
    QWidget* blankContainerView_ = nullptr;
    BlankViewController* blankVC_ = nullptr;
    QWidget* devicesContainerView_ = nullptr;
    DevicesViewController* devicesVC_ = nullptr;
    HamburgerMenuButton* hamburgerButton_ = nullptr;
    QPointer<QWidget> shieldView_;
    bool firstScanAnswered_ = false;
};

}  // namespace quorvel
