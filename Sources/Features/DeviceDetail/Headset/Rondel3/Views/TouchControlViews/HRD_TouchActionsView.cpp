/*
 * Lets the user assign functions to the headset's buttons by dropping them on targets beside its
 * picture. setupUI builds the widgets, the first refreshUI with a view model attaches the drop
 * helper, and reload writes the functions of the current scene into the targets. A drop runs from
 * performDrop through assign, which works out button and action from the target's place in its
 * stack, to the view model and then the page. The targets must therefore stand in the order of
 * actionsOf. Drag notifications and drop callbacks both go through setAppearance, which lights the
 * buttons and dims the picture.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchActionsView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdlib>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// The width is also that of the headings and of both columns in layoutViews, which takes it off
// the space left for the picture.
constexpr QSize kTargetSize{188, 48};
constexpr int kTargetInset = 6;  // room for the selected target's glow
constexpr double kPictureDimmed = 0.4;

std::string text(const QString& value) {
    return value.toStdString();
}

// The targets stand in fixed columns beside the picture.
ButtonActionTargetLook targetLook() {
    return {.colorPrefix = "c_hrd_",
            .backgroundColor = "c_hrd_touch_actions_target_background",
            .fixedSize = kTargetSize,
            .glowMargins = QMargins(kTargetInset, kTargetInset, kTargetInset, kTargetInset)};
}

// Ends the process. The callers tell buttons apart by stack and position, so going on with an
// unexpected layout would pair functions with the wrong buttons.
void failLayout(const char* message) {
    logError(message, "HRD");
    std::abort();
}

std::vector<std::string> outlineIds(const std::vector<HRD_ButtonPos>& buttons) {
    std::vector<std::string> ids;
    ids.reserve(buttons.size());
    for (const HRD_ButtonPos button : buttons) {
        ids.push_back(outlineId(button));
    }
    return ids;
}

std::vector<HRD_ButtonPos> allButtons() {
    const auto cases = allCasesOf(HRD_ButtonPos{});
    return {cases.begin(), cases.end()};
}

}  // namespace

// MARK: - Drop target

// MARK: - Picture card body

HRD_TouchActionsView::HRD_TouchActionsView() {
    registerHRDColors();
}

HRD_TouchActionsView::~HRD_TouchActionsView() {
    // The drop helper calls back into this view; it goes first.
    dropTarget_.reset();
}

// Null while no model is set or when the card's model is of another type, so callers check the
// result.
std::shared_ptr<HRD_TouchActionsViewModel> HRD_TouchActionsView::viewModel() const {
    return std::dynamic_pointer_cast<HRD_TouchActionsViewModel>(cardViewModel());
}

// The headings are kept in order of creation and layoutViews picks them by index: 0 is top, 1
// volume, 2 power. The left margin repeats the inset of the targets, so that the text lines up
// with them.
QLabel* HRD_TouchActionsView::makeHeading(const QString& title) {
    auto* heading = new QLabel(title, actionsView_);
    setTextLook(
        heading,
        {.pixelSize = 14, .weight = QFont::DemiBold, .color = "c_hrd_touch_actions_title_normal"});
    heading->setContentsMargins(kTargetInset, 0, 0, 0);
    headings_.push_back(heading);
    return heading;
}

// Adds a label and then a target for each action, button after button. targetsIn leaves the labels
// out again, so a target's index follows the action order, counted across the buttons: with two
// actions per volume button, volumeButtonTarget2 is the first action of volMinus.
StackView* HRD_TouchActionsView::makeTargetStack(const std::vector<HRD_ButtonPos>& buttons,
                                                 const char* name) {
    auto* stack = new StackView(StackView::Axis::vertical, actionsView_);
    stack->setObjectName(QString::fromLatin1(name));
    stack->setSpacing(0);
    // The targets are named after their stack ("topButtonTarget0"), so log lines can tell them
    // apart.
    QString targetName = QString::fromLatin1(name);
    targetName.replace(QStringLiteral("StackView"), QString());
    int index = 0;
    for (const HRD_ButtonPos button : buttons) {
        for (const HRD_TouchAction action : actionsOf(button)) {
            auto* label = new QLabel(title(action), stack);
            label->setContentsMargins(kTargetInset + 4, 4, 0, 0);
            actionLabels_.push_back(label);
            stack->addArrangedSubview(label);
            auto* target = new HRD_TouchActionDropTargetView(targetLook(), stack);
            target->setObjectName(targetName + QString::number(index++));
            stack->addArrangedSubview(target);
        }
    }
    return stack;
}

void HRD_TouchActionsView::setupUI() {
    FeatureCardContentView::setupUI();
    // Made before actionsView_, because later siblings are stacked on top and the targets have to
    // lie over the picture.
    normalImageView_ = new DevicePictureView(this);
    normalImageView_->setObjectName(QStringLiteral("normalImageView"));
    normalImageView_->setGlowColorName("c_hrd_physical_button_border_shadow");
    normalImageView_->setAttribute(Qt::WA_TransparentForMouseEvents);

    actionsView_ = new QWidget(this);
    actionsView_->setObjectName(QStringLiteral("actionsView"));
    // One effect on the container fades the headings, labels and targets together. The widget owns
    // the effect.
    actionsOpacity_ = new QGraphicsOpacityEffect(actionsView_);
    actionsView_->setGraphicsEffect(actionsOpacity_);
    makeHeading(L("hrd_touch_actions_top_button", "Top Button"));
    makeHeading(L("hrd_touch_actions_volume_rocker", "Volume Rocker"));
    makeHeading(L("hrd_touch_actions_power_button", "Power Button"));
    topStack_ = makeTargetStack({HRD_ButtonPos::topBtn}, "topButtonTargetStackView");
    // volPlus has to come first: volumePlusTargetViews takes the first two targets of this stack
    // and volumeMinusTargetViews the rest.
    volumeStack_ = makeTargetStack({HRD_ButtonPos::volPlus, HRD_ButtonPos::volMinus},
                                   "volumeButtonTargetStackView");
    powerStack_ = makeTargetStack({HRD_ButtonPos::power}, "powerButtonTargetStackView");

    const auto observe = [this](const char* name, void (HRD_TouchActionsView::*handler)()) {
        tokens_.push_back(NotificationCenter::defaultCenter().addObserver(
            name, [this, handler](const Notification&) { (this->*handler)(); }));
    };
    observe(kHRD_touchControlsDragWillBegin, &HRD_TouchActionsView::onTouchControlsDragWillBegin);
    observe(kHRD_touchControlsDragDidEnd, &HRD_TouchActionsView::onTouchControlsDragDidEnd);
    observe(kHRD_touchControlsShowResetDialog,
            &HRD_TouchActionsView::onTouchControlsShowResetDialog);
}

// If a scene is set, the reload brings the titles up to date and fades the targets back in after
// the reset dialog hid them. Then all the buttons light up as places for the drop.
void HRD_TouchActionsView::onTouchControlsDragWillBegin() {
    reload();
    setAppearance(true, allButtons(), true);
}

void HRD_TouchActionsView::onTouchControlsDragDidEnd() {
    const auto& appearance = HRD_TouchActionsViewModel::defaultAppearance();
    setAppearance(appearance.highlighting, appearance.btns, true);
}

// The targets stay hidden until a later reload with a scene fades them in again.
void HRD_TouchActionsView::onTouchControlsShowResetDialog() {
    fadeActions(0);
}

void HRD_TouchActionsView::refreshUI() {
    const auto model = viewModel();
    if (!model || refreshed_) {
        return;
    }
    // Set only once a model is there, so a call that comes too early does not use up the single
    // setup. A second pass would replace the drop helper and hide the targets again.
    refreshed_ = true;
    normalImageView_->setPictureNamed(QString::fromLatin1(HRD_TouchActionsViewModel::pictureName));
    normalImageView_->setOutlines(model->allBtnPosOutlines());
    // Hidden at once, without animation, so that the reload at the end fades the targets in from
    // 0.
    setActionsAlpha(0);
    const auto& appearance = HRD_TouchActionsViewModel::defaultAppearance();
    setAppearance(appearance.highlighting, appearance.btns, false);
    dropTarget_ = std::make_unique<FunctionDropTarget>(hrdTouchControlsChannel(),
                                                       isHRDTouchControlKey, *this);
    for (HRD_TouchActionDropTargetView* target : allTargetViews()) {
        dropTarget_->attach(target);
    }
    // The stacks are attached too, so a drag over a label between the targets also gets an answer:
    // dropUpdated returns cancel there.
    for (StackView* stack : {topStack_, volumeStack_, powerStack_}) {
        dropTarget_->attach(stack);
    }
    layoutViews();
    reload();
}

void HRD_TouchActionsView::reload() {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    // Without a scene there are no assignments to show, so the targets fade out and keep their old
    // titles.
    if (!model->scene) {
        fadeActions(0);
    } else {
        for (const HRD_ButtonPos button : allCasesOf(HRD_ButtonPos{})) {
            const auto targets = targetViews(button);
            const auto buttonActions = actionsOf(button);
            // The smaller count keeps the index in range for both lists.
            const std::size_t count = std::min(targets.size(), buttonActions.size());
            for (std::size_t i = 0; i < count; ++i) {
                const auto function = model->function(buttonActions[i], *model->scene);
                targets[i]->setTitle(!function || *function == HRD_CMDTouchControlKeyEnum::none
                                         ? QString()
                                         : title(*function));
            }
        }
        fadeActions(1);
    }
    // Has to follow the loop, which may have written a title to the hold target as well; the fixed
    // title must win.
    setupPowerHoldTarget();
    applyLabelFonts();
}

void HRD_TouchActionsView::setupPowerHoldTarget() const {
    const auto targets = powerTargetViews();
    const auto powerActions = actionsOf(HRD_ButtonPos::power);
    // If the hold is not among the actions, find gives the end and the index equals the number of
    // actions. The stack has one target per action, so that index is out of range and nothing is
    // changed.
    const auto hold =
        std::find(powerActions.begin(), powerActions.end(), HRD_TouchAction::powerBtnHold);
    const auto index = std::size_t(hold - powerActions.begin());
    if (index >= targets.size()) {
        return;
    }
    // resetEnabledTargets skips disabled targets, so this state lasts through drags.
    targets[index]->setState(HRD_TouchActionDropTargetView::State::disabled);
    targets[index]->setTitle(L("hrd_power_hold_target_title", "Power On/Off"));
}

void HRD_TouchActionsView::applyLabelFonts() {
    int pixelSize = 0;
    switch (currentLanguage()) {
        case AppLanguage::German:
            pixelSize = 11;
            break;
        case AppLanguage::Polish:
        case AppLanguage::French:
            pixelSize = 10;
            break;
        case AppLanguage::Czech:
            pixelSize = 13;
            break;
        default:
            pixelSize = 12;
            break;
    }
    for (QLabel* label : actionLabels_) {
        setTextLook(label, {.pixelSize = pixelSize, .color = "c_hrd_touch_actions_label"});
        // Wrapping depends on the size: the languages with a size of their own (German 11, Polish
        // and French 10, Czech 13) may break a label over lines, while the default 12 stays on
        // one. A new language given 12 would not wrap.
        label->setWordWrap(pixelSize != 12);
    }
}

// A hidden container counts as 0, whatever opacity its effect still holds.
double HRD_TouchActionsView::actionsAlpha() const {
    return actionsView_->isHidden() ? 0.0 : actionsOpacity_->opacity();
}

void HRD_TouchActionsView::setActionsAlpha(double alpha) {
    actionsOpacity_->setOpacity(alpha);
    // A hidden target takes no drops, as the user cannot see it.
    actionsView_->setVisible(alpha > 0);
}

// Starts from the opacity now set: going from 1 to 0, a progress of 0.25 gives 0.75. For a fade
// in, the container is shown first, or the animation would run unseen. For a fade out, it stays
// visible until the closing callback hides it.
void HRD_TouchActionsView::fadeActions(double alpha) {
    const double from = actionsOpacity_->opacity();
    if (alpha > 0) {
        actionsView_->setVisible(true);
    }
    // The callbacks may run later than this call, so they hold a pointer that turns null when the
    // view is destroyed.
    QPointer<HRD_TouchActionsView> self(this);
    ViewAnimation::start(
        this, QStringLiteral("actions"), 0.5,
        [self, from, alpha](double progress) {
            if (self) {
                self->actionsOpacity_->setOpacity(from + (alpha - from) * progress);
            }
        },
        [self, alpha] {
            if (self) {
                self->setActionsAlpha(alpha);
            }
        });
}

// Notes the look in the model, switches the lit outlines at once and fades only the picture.
// Dimming from 1.0 to 0.4 passes 1.0 + (0.4 - 1.0) * 0.5 = 0.7 halfway. Starting from the present
// opacity avoids a jump when the look changes during a fade.
void HRD_TouchActionsView::setAppearance(bool highlighting, const std::vector<HRD_ButtonPos>& btns,
                                         bool animated) {
    if (const auto model = viewModel()) {
        model->appearance = {highlighting, btns};
    }
    normalImageView_->setLitOutlines(highlighting ? outlineIds(btns) : std::vector<std::string>{});
    const double from = normalImageView_->pictureOpacity();
    const double to = highlighting ? kPictureDimmed : 1.0;
    QPointer<DevicePictureView> picture(normalImageView_);
    ViewAnimation::start(this, QStringLiteral("appearance"), animated ? 0.3 : 0.0,
                         [picture, from, to](double progress) {
                             if (picture) {
                                 picture->setPictureOpacity(from + (to - from) * progress);
                             }
                         });
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::targetsIn(
    const StackView* stack) {
    std::vector<HRD_TouchActionDropTargetView*> targets;
    for (QWidget* view : stack->arrangedSubviews()) {
        if (auto* target = qobject_cast<HRD_TouchActionDropTargetView*>(view)) {
            targets.push_back(target);
        }
    }
    return targets;
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::topTargetViews() const {
    return targetsIn(topStack_);
}

// The count is checked here because the plus and minus lists cut this one after the second target;
// with fewer than two, their iterators would run past the end.
std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::volumeTargetViews() const {
    auto targets = targetsIn(volumeStack_);
    if (targets.size() != 4) {
        failLayout("音量两个按键共4个操作放在了一起");
    }
    return targets;
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::volumePlusTargetViews() const {
    const auto targets = volumeTargetViews();
    return {targets.begin(), targets.begin() + 2};
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::volumeMinusTargetViews() const {
    const auto targets = volumeTargetViews();
    return {targets.begin() + 2, targets.end()};
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::powerTargetViews() const {
    return targetsIn(powerStack_);
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::allTargetViews() const {
    std::vector<HRD_TouchActionDropTargetView*> all = topTargetViews();
    for (const auto& part : {volumeTargetViews(), powerTargetViews()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::vector<HRD_TouchActionDropTargetView*> HRD_TouchActionsView::targetViews(
    HRD_ButtonPos button) const {
    switch (button) {
        case HRD_ButtonPos::topBtn:
            return topTargetViews();
        case HRD_ButtonPos::volPlus:
            return volumePlusTargetViews();
        case HRD_ButtonPos::volMinus:
            return volumeMinusTargetViews();
        case HRD_ButtonPos::power:
            return powerTargetViews();
    }
    return {};
}

// The parent stack tells the button, except for the volume stack, which holds both halves of the
// rocker. There a target among the first two is volPlus and the others are volMinus.
HRD_ButtonPos HRD_TouchActionsView::buttonPos(const HRD_TouchActionDropTargetView* target) const {
    const QWidget* stack = target->parentWidget();
    if (stack == topStack_) {
        return HRD_ButtonPos::topBtn;
    }
    if (stack == volumeStack_) {
        const auto plus = volumePlusTargetViews();
        return std::find(plus.begin(), plus.end(), target) != plus.end() ? HRD_ButtonPos::volPlus
                                                                         : HRD_ButtonPos::volMinus;
    }
    if (stack == powerStack_) {
        return HRD_ButtonPos::power;
    }
    failLayout("不会出现第四个");
    // Not reached, as failLayout aborts; it only gives this path a return value.
    return HRD_ButtonPos::power;
}

// Turns the target's place into an action. The fourth volume target belongs to volMinus and is
// second in that button's list, so its index is 1 and the function goes to the second action of
// volMinus. The title changes at once, without waiting for a reload.
void HRD_TouchActionsView::assign(HRD_CMDTouchControlKeyEnum function,
                                  HRD_TouchActionDropTargetView* target) {
    target->setTitle(function == HRD_CMDTouchControlKeyEnum::none ? QString() : title(function));
    const HRD_ButtonPos button = buttonPos(target);
    const auto targets = targetViews(button);
    const auto position = std::find(targets.begin(), targets.end(), target);
    const auto buttonActions = actionsOf(button);
    const auto index = std::size_t(position - targets.begin());
    if (position == targets.end() || index >= buttonActions.size()) {
        return;
    }
    const auto model = viewModel();
    // An assignment belongs to a scene, so without one there is nothing to store.
    if (!model || !model->scene) {
        return;
    }
    applyTouchControl({*model->scene, button, buttonActions[index], function});
}

void HRD_TouchActionsView::applyTouchControl(const HRD_TouchActionsViewModel::Unit& unit) {
    logInfo("设置按钮功能。场景:" + text(title(unit.scene)) +
            ", 按钮:" + std::string(description(unit.btn)) + ", 操作:" + text(title(unit.act)) +
            ", 功能:" + text(title(unit.ctrl)));
    // The unit is stored before the page is told, because the page answers by sending the controls
    // to the headset and the new function has to be among them.
    if (const auto model = viewModel()) {
        model->updateUnit(unit);
    }
    tellPageControlsDidChange();
}

// Marks at most one target as selected; null returns all but the disabled ones to normal.
void HRD_TouchActionsView::resetEnabledTargets(HRD_TouchActionDropTargetView* selected) const {
    for (HRD_TouchActionDropTargetView* target : allTargetViews()) {
        if (target->state() != HRD_TouchActionDropTargetView::State::disabled) {
            target->setState(target == selected ? HRD_TouchActionDropTargetView::State::selected
                                                : HRD_TouchActionDropTargetView::State::normal);
        }
    }
}

DropLog HRD_TouchActionsView::dropLog() const {
    return DropLog::stepsAndViews("HRD");
}

void HRD_TouchActionsView::dropEntered(QWidget* view) {
    // Noted for stacks as well as targets, since dropExited compares the view being left with it.
    lastDragEnterView_ = view;
    if (auto* target = qobject_cast<HRD_TouchActionDropTargetView*>(view)) {
        setAppearance(true, {buttonPos(target)}, true);
        resetEnabledTargets(target);
    }
}

DropProposal HRD_TouchActionsView::dropUpdated(QWidget* view, const QPointF& /*position*/) {
    return qobject_cast<HRD_TouchActionDropTargetView*>(view) != nullptr ? DropProposal::copy
                                                                         : DropProposal::cancel;
}

// When a drag enters the next view before this exit arrives, the noted view is already the next
// one, and the late exit must not wipe its highlight. Otherwise the drag is still running, so all
// the buttons light up instead of the default look coming back.
void HRD_TouchActionsView::dropExited(QWidget* view) {
    if (view != lastDragEnterView_) {
        return;
    }
    setAppearance(true, allButtons(), true);
    resetEnabledTargets(nullptr);
}

void HRD_TouchActionsView::performDrop(QWidget* view, const DraggedFunction& function) {
    auto* target = qobject_cast<HRD_TouchActionDropTargetView*>(view);
    // A code without a matching function gives an empty key, and the drop then changes nothing.
    const auto key = enumFromRawValue<HRD_CMDTouchControlKeyEnum>(function.code);
    // A drop that reaches a target which takes none (the power button's hold) changes nothing.
    if (target == nullptr || !key || !FunctionDropDelegate::canHandleDrop(target)) {
        return;
    }
    assign(*key, target);
}

// Puts the default look back and clears the selection that the last entered target may still have.
void HRD_TouchActionsView::dropSessionEnded() {
    const auto& appearance = HRD_TouchActionsViewModel::defaultAppearance();
    setAppearance(appearance.highlighting, appearance.btns, true);
    resetEnabledTargets(nullptr);
}

void HRD_TouchActionsView::layoutViews() {
    // A resize can arrive before setupUI has made the views.
    if (normalImageView_ == nullptr) {
        return;
    }
    const int w = width();
    const int h = height();
    // The picture in the middle, the top and power buttons' targets on its left, the rocker's on
    // its right, each group beside the part of the headset it belongs to.
    const int pictureWidth = std::max(0, std::min(w - 2 * (kTargetSize.width() + 24), h * 3 / 2));
    // A body of 1000 by 400 gives min(1000 - 424, 600) = 576 wide and 384 high, placed at 212, 8.
    // The left column ends at 16 + 188 = 204, clear of the picture. At a width of 424 or less the
    // picture shrinks to nothing instead of getting a negative size.
    const int pictureHeight = pictureWidth * 2 / 3;
    normalImageView_->setGeometry((w - pictureWidth) / 2, (h - pictureHeight) / 2, pictureWidth,
                                  pictureHeight);
    actionsView_->setGeometry(rect());
    const auto place = [](QLabel* heading, StackView* stack, int x, int y) {
        heading->setGeometry(x, y, kTargetSize.width(), 22);
        stack->setGeometry(x, y + 22, kTargetSize.width(), stack->sizeHint().height());
    };
    const int left = 16;
    const int right = w - 16 - kTargetSize.width();
    place(headings_[0], topStack_, left, 48);
    // Measured up from the bottom edge: in a height of 400, a stack 100 high gets its heading at
    // 230 and ends at 352, which leaves the same 48 below it as there is above the top heading.
    place(headings_[2], powerStack_, left, h - 48 - 22 - powerStack_->sizeHint().height());
    place(headings_[1], volumeStack_, right, (h - 22 - volumeStack_->sizeHint().height()) / 2);
}

void HRD_TouchActionsView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    layoutViews();
}

}  // namespace quorvel
