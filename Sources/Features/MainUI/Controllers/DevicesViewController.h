#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "Common/Base/BaseViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Models/DeviceListViewModel.h"
#include "Features/MainUI/Services/HeadsetDevices.h"

class QLabel;
class QHBoxLayout;

namespace quorvel {

class TapShieldView;

// The list of connected devices, one card each, side by side. It turns a card's choice or
// creation of a profile into the profile managers' calls, shields the list while a card has its
// profile list open or a name being typed, and gives a headset that connects its card's current
// profile.
class DevicesViewController final : public BaseViewController, public DeviceCardViewDelegate {
    Q_OBJECT
  public:
    explicit DevicesViewController(QWidget* parent = nullptr);
    ~DevicesViewController() override;

    // Has the pictures of the headsets the list shows drawn on a worker thread while the window
    // is built, so that the first frame with cards need not draw them.
    static void prepareCardPictures(qreal devicePixelRatio);

    // Shows a card for each of `devices`, in order. A device listed already keeps its card as the
    // user has it (an open list, a name being typed, the focus); a device that came gets a new
    // card, and the card of one that went goes. The focus on a card that goes stays where the
    // user had it: on the control made anew for the same device, else on the next control the
    // user would reach in the list (the place is kept until the device is back, see
    // keepFocusPlace), else, when no card is left, on `focusWhenNone`. A place kept while its card
    // was away takes the focus back.
    void reloadDevices(const std::vector<DeviceMetadataPtr>& devices,
                       QWidget* focusWhenNone = nullptr);
    void refreshCards() const;
    // Dismisses every screen presented over the list, topmost first, as a headset of `line` went;
    // whether there was any. What a card of another line presented stays, as that card does.
    bool dismissPresented(HeadsetSubtype line);

    std::vector<DeviceCardView*> cardViews() const;
    const DeviceListViewModel& viewModel() const { return viewModel_; }
    TapShieldView* shieldView() const { return shieldView_; }
    QLabel* tipsLabel() const { return tipsLabel_; }
    QWidget* stackView() const { return stackView_; }

    // DeviceCardViewDelegate
    void cardViewShowProfiles(DeviceCardView* card, bool show) override;
    void cardViewIsEditing(DeviceCardView* card, bool editing) override;
    void cardViewWillChange(DeviceCardView* card, const DeviceProfileEntry& entry,
                            bool isCreateNew) override;
    void cardViewDidPresent(DeviceCardView* card, BaseViewController* screen) override;

    // A headset manager's connection changed (on the main run loop).
    void deviceConnectStatusChanged(HeadsetSubtype line, DeviceConnectStatus status);

  protected:
    // An open profile list or a name being typed closes, as a tap outside the card would.
    bool closeOverlay() override;
    // While a card's list is open, Tab stays in that card, as taps do.
    bool focusNextPrevChild(bool next) override;

  signals:
    // The list shows the devices listed now.
    void devicesReloaded();

  private:
    // A screen a card presented, and the device of that card.
    struct CardScreen {
        QPointer<BaseViewController> screen;
        DeviceType device;
    };

    // A new card for `cardModel`, in the stack but not yet laid out.
    DeviceCardView* makeCard(const std::shared_ptr<DeviceCardViewModel>& cardModel);
    // Gives the focus, when it is on one of `oldCards` (still shown) that is not among `cards`
    // (shown now), to its place among `cards`, as reloadDevices says.
    void keepTheFocus(const std::vector<DeviceCardView*>& oldCards,
                      const std::vector<DeviceCardView*>& cards, QWidget* focusWhenNone) const;
    // The first control of the card among `cards` of the device of `left`, one of `oldCards`, else
    // of the next one in the list, else of the list's first; none when `cards` show none.
    static QWidget* controlAfter(const DeviceCardView* left,
                                 const std::vector<DeviceCardView*>& oldCards,
                                 const std::vector<DeviceCardView*>& cards);
    void handleShieldedTap() const;

    DeviceListViewModel viewModel_;
    std::string callbackTag_;
    std::shared_ptr<HeadsetConnectListener> connectListener_;
    QWidget* stackView_ = nullptr;
    QHBoxLayout* stackLayout_ = nullptr;
    TapShieldView* shieldView_ = nullptr;
    QLabel* tipsLabel_ = nullptr;
    std::vector<CardScreen> cardScreens_;
};

}  // namespace quorvel
