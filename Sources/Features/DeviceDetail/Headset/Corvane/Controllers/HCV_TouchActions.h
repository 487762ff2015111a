#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"

class QGraphicsOpacityEffect;
class QLabel;

namespace quorvel {

class HeadsetFeaturesViewModel;

// The three tap gestures of the Corvane touch button.
enum class HCV_TouchAction : int { tap = 0, doubleTap = 1, tripleTap = 2 };
inline constexpr std::array allTouchActions{HCV_TouchAction::tap, HCV_TouchAction::doubleTap,
                                            HCV_TouchAction::tripleTap};
QString touchActionTitle(HCV_TouchAction action);

// A touch button of the headset; the Corvane headset has one, at position 0.
struct HCV_ButtonPos {
    int rawValue = 0;
    QString title() const;
    friend bool operator==(const HCV_ButtonPos&, const HCV_ButtonPos&) = default;
};

// The gestures' functions: one unit per gesture, converted from and to the profile's records.
class HCV_TouchActionsViewModel final : public FeatureCardViewModel {
  public:
    struct Unit {
        HCV_ButtonPos btn;
        HCV_TouchAction act = HCV_TouchAction::tap;
        // The function, a raw value of the touch-control key.
        std::uint8_t ctrl = 0;
        friend bool operator==(const Unit&, const Unit&) = default;
    };

    HCV_TouchActionsViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                              HeadsetScreenDevicePtr device);

    std::vector<Unit> all;

    // Replaces the unit of the same button and gesture, or appends it.
    void updateUnit(const Unit& unit);
    std::vector<Unit> units(HCV_ButtonPos btn) const;
    // The functions of the single, double and triple tap; 0 for a gesture without one.
    std::array<std::uint8_t, 3> touchControlKeys() const;
    // Rebuilds the units from the profile's records (the first; an empty list gives the default
    // record). A stored value that names no function counts as the gesture's default; returns
    // whether the record had to be mended so.
    bool loadControls(const std::vector<HCV_ButtonControlsProfile>& records);
    // Writes the units into the profile and saves it.
    void storeControls();
    static HCV_ButtonControlsProfile makeControlsProfile(const std::vector<Unit>& units);

    // A function was dropped on a gesture: the unit changes, the profile is saved and all three
    // gestures are sent.
    void setupTouchControl(const Unit& unit);
    // Back to the default record, stored and sent.
    void performReset();

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    std::shared_ptr<HCV_Profile> corvaneProfile() const;
    void send();

    HeadsetScreenDevicePtr device_;
};

// One drop target: the gesture's function in a framed box.
class HCV_TouchActionDropTargetView final : public QWidget {
    Q_OBJECT
  public:
    enum class State { normal, highlight, selected };

    explicit HCV_TouchActionDropTargetView(QWidget* parent = nullptr);
    State state() const { return state_; }
    void setState(State state);
    QLabel* titleLabel() const { return titleLabel_; }
    QWidget* borderView() const { return borderView_; }
    void updateUI();

  private:
    State state_ = State::normal;
    QWidget* borderView_ = nullptr;
    QLabel* titleLabel_ = nullptr;
};

// The Corvane touch card: the headset's picture, and the three gestures as drop targets, shown
// while a function is dragged or the palette asks whether to reset.
class HCV_TouchActionsViewCorvane final : public FeatureCardContentView,
                                          public FunctionDropDelegate {
    Q_OBJECT
  public:
    HCV_TouchActionsViewCorvane();
    ~HCV_TouchActionsViewCorvane() override;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;

    std::vector<HCV_TouchActionDropTargetView*> targetViews() const;
    std::optional<HCV_TouchAction> touchButtonAction(const QWidget* target) const;
    static HCV_ButtonPos touchButtonPos(const QWidget* target);
    // How long the card takes to change between its two looks.
    static constexpr double actionsFadeSeconds = 0.5;

    // Fades to the actions look.
    void showActions();
    // True: the product look; false: the actions look; faded over `seconds` (at once for 0).
    void setActionsHidden(bool hidden, double seconds);
    bool actionsHidden() const { return actionsHidden_; }

    // The helper that makes the views drop targets; none before the body is placed.
    FunctionDropTarget* dropTarget() const { return dropTarget_; }
    DropLog dropLog() const override;
    void dropEntered(QWidget* view) override;
    void dropExited(QWidget* view) override;
    void performDrop(QWidget* view, const DraggedFunction& function) override;
    void dropSessionEnded() override;

    // Outlets.
    QLabel* tap1x() const { return captions_[0]; }
    QLabel* tap2x() const { return captions_[1]; }
    QLabel* tap3x() const { return captions_[2]; }
    HCV_TouchActionDropTargetView* tapActionTargetView() const { return targets_[0]; }
    HCV_TouchActionDropTargetView* doubleTapActionTargetView() const { return targets_[1]; }
    HCV_TouchActionDropTargetView* tripeTapActionTargetView() const { return targets_[2]; }
    QLabel* productPicImageView() const { return productPic_; }
    QLabel* productPicGrayImageView() const { return productPicGray_; }
    QWidget* actionsView() const { return actionsView_; }

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    std::shared_ptr<HCV_TouchActionsViewModel> model() const;
    // The headset's picture and its greyed copy, which look the same in either appearance.
    void applyPictures();

    QLabel* productPic_ = nullptr;
    QLabel* productPicGray_ = nullptr;
    QWidget* actionsView_ = nullptr;
    QGraphicsOpacityEffect* productOpacity_ = nullptr;
    QGraphicsOpacityEffect* grayOpacity_ = nullptr;
    QGraphicsOpacityEffect* actionsOpacity_ = nullptr;
    std::array<QLabel*, 3> captions_{};
    std::array<HCV_TouchActionDropTargetView*, 3> targets_{};
    bool actionsHidden_ = true;
    QPointer<FunctionDropTarget> dropTarget_;
    std::vector<NotificationToken> tokens_;
};

using HCV_TouchActionsView = HCV_TouchActionsViewCorvane;

}  // namespace quorvel
