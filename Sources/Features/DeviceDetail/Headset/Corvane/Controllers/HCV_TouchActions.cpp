/*
 * Runs the Corvane button-action card: it holds which function each tap gesture triggers, shows
 * the three gestures as drop targets and applies a dropped function. The view model's unit list is
 * the working copy; loadControls fills it from profile records, storeControls writes it back to
 * the profile, and send passes it to the device. A drop travels from performDrop to
 * setupTouchControl, which updates the list before storing and sending, as both read from it. The
 * view shows the product picture at rest and fades to a grey picture with the targets when a
 * palette drag begins or the reset dialog opens.
 */
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_TouchActions.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHideEvent>
#include <QImage>
#include <QLabel>

#include "Common/UIKit/ImageRendering.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Utils/AppLanguage.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr std::string_view productPicture = "img_device_card_headset_corvane";
// Used for both the picture labels and the requested pixmap size, so the two stay equal.
constexpr int pictureSide = 380;

// Maps a gesture to its record field; setRecordValue is the writing counterpart, and a new gesture
// needs a case in both.
std::int64_t recordValue(const HCV_ButtonControlsProfile& record, HCV_TouchAction action) {
    switch (action) {
        case HCV_TouchAction::tap:
            return record.tap1x;
        case HCV_TouchAction::doubleTap:
            return record.tap2x;
        case HCV_TouchAction::tripleTap:
            return record.tap3x;
    }
    // Reached only by a value outside the named gestures.
    return 0;
}

void setRecordValue(HCV_ButtonControlsProfile& record, HCV_TouchAction action, std::int64_t value) {
    switch (action) {
        case HCV_TouchAction::tap:
            record.tap1x = value;
            break;
        case HCV_TouchAction::doubleTap:
            record.tap2x = value;
            break;
        case HCV_TouchAction::tripleTap:
            record.tap3x = value;
            break;
    }
}

}  // namespace

QString touchActionTitle(HCV_TouchAction action) {
    switch (action) {
        case HCV_TouchAction::tap:
            return L("headset_touchs_1x_tap", "1x Tap");
        case HCV_TouchAction::doubleTap:
            return L("headset_touchs_2x_tap", "2x Tap");
        case HCV_TouchAction::tripleTap:
            return L("headset_touchs_3x_tap", "3x Tap");
    }
    return {};
}

// Button 0 is the one position this card uses; other positions have an empty title.
QString HCV_ButtonPos::title() const {
    return rawValue == 0 ? L("headset_button_default", "Button") : QString();
}

// MARK: View model

HCV_TouchActionsViewModel::HCV_TouchActionsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, HeadsetScreenDevicePtr device)
    : FeatureCardViewModel(features, std::nullopt), device_(std::move(device)) {
    // The body places its children at fixed coordinates reaching 860 across (520 + 340) and 555
    // down (95 + 460), so the card must not become smaller than that.
    size = {920, 630};
    showTitle = false;
    contentEdge = {};
}

// Keeps one unit for each pair of button and gesture. With tap on 4 and double tap on 5, a new
// unit for tap with 7 overwrites the first entry and leaves the second alone; a pair not yet held
// is appended.
void HCV_TouchActionsViewModel::updateUnit(const Unit& unit) {
    for (Unit& held : all) {
        if (held.btn == unit.btn && held.act == unit.act) {
            held = unit;
            return;
        }
    }
    all.push_back(unit);
}

std::vector<HCV_TouchActionsViewModel::Unit> HCV_TouchActionsViewModel::units(
    HCV_ButtonPos btn) const {
    std::vector<Unit> result;
    std::copy_if(all.begin(), all.end(), std::back_inserter(result),
                 [btn](const Unit& unit) { return unit.btn == btn; });
    return result;
}

// Gives the function codes of button 0, indexed by the gesture's numeric value, so those values
// must stay within 0 to 2. A gesture without a unit yields 0, which cannot be told from an
// assigned 0; loadControls avoids that case by adding a unit for all three gestures.
std::array<std::uint8_t, 3> HCV_TouchActionsViewModel::touchControlKeys() const {
    std::array<std::uint8_t, 3> keys{};
    for (const HCV_TouchAction action : allTouchActions) {
        for (const Unit& unit : all) {
            if (unit.btn == HCV_ButtonPos{0} && unit.act == action) {
                keys[static_cast<std::size_t>(action)] = unit.ctrl;
                break;
            }
        }
    }
    return keys;
}

// Replaces the whole unit list with the first record, or with the defaults if there is none.
// Returns true only if a stored value was no valid code and had to be replaced, which tells the
// caller to store the list again.
bool HCV_TouchActionsViewModel::loadControls(
    const std::vector<HCV_ButtonControlsProfile>& records) {
    const HCV_ButtonControlsProfile defaults;
    const HCV_ButtonControlsProfile record = records.empty() ? defaults : records.front();
    bool mended = false;
    // Clearing first keeps a repeated load from leaving two units for one gesture.
    all.clear();
    for (const HCV_TouchAction action : allTouchActions) {
        std::int64_t value = recordValue(record, action);
        // Checked on the 64-bit value, before the cast below narrows it to eight bits and could
        // turn an out-of-range number into a plausible code. Each gesture is judged alone: a bad
        // tap2x leaves tap1x and tap3x as stored.
        if (!isTouchControlCode(value)) {
            // What is sent must be what is stored: a damaged value becomes the gesture's
            // default in both.
            value = recordValue(defaults, action);
            mended = true;
        }
        all.push_back({HCV_ButtonPos{0}, action, static_cast<std::uint8_t>(value)});
    }
    return mended;
}

// Ignores the button of the units, so the caller has to pass those of one button only, as
// storeControls does.
HCV_ButtonControlsProfile HCV_TouchActionsViewModel::makeControlsProfile(
    const std::vector<Unit>& units) {
    // Starts from the default record, so a gesture with no unit keeps its default.
    HCV_ButtonControlsProfile record;
    for (const HCV_TouchAction action : allTouchActions) {
        const auto found = std::find_if(units.begin(), units.end(),
                                        [action](const Unit& unit) { return unit.act == action; });
        if (found != units.end()) {
            setRecordValue(record, action, found->ctrl);
        }
    }
    return record;
}

// Null if the features view model is gone or its profile is not a Corvane one.
std::shared_ptr<HCV_Profile> HCV_TouchActionsViewModel::corvaneProfile() const {
    const auto features = featuresVM.lock();
    return features ? std::dynamic_pointer_cast<HCV_Profile>(features->profile()) : nullptr;
}

// Writes the current units into the profile and then saves it; the device is not told here.
void HCV_TouchActionsViewModel::storeControls() {
    const auto profile = corvaneProfile();
    const auto features = headsetFeatures(*this);
    if (!profile || !features) {
        logError("设备类型不匹配！");
        return;
    }
    // Replaces the whole vector with one record, matching loadControls, which reads only the
    // first.
    profile->controls = {makeControlsProfile(units(HCV_ButtonPos{0}))};
    features->saveProfile();
}

// Sends the three codes together, in the order single, double, triple tap, even if only one
// changed. It reads the unit list, so the list must be up to date first.
void HCV_TouchActionsViewModel::send() {
    logInfo("send touch control cmd");
    const auto keys = touchControlKeys();
    device_->SendTouchControlSetCMD(keys[0], keys[1], keys[2]);
}

// Applies one new assignment from a drop.
void HCV_TouchActionsViewModel::setupTouchControl(const Unit& unit) {
    updateUnit(unit);
    logInfo("设置按钮功能。按钮: " + unit.btn.title().toStdString() +
            " 操作:" + touchActionTitle(unit.act).toStdString() +
            ", 功能:" + touchControlTitle(unit.ctrl).toStdString());
    // With the features view model gone there is no profile to save to, so the change stays in
    // this card's list and is neither stored nor sent.
    if (!headsetFeatures(*this)) {
        return;
    }
    storeControls();
    send();
}

// Returns to the default assignments, in the card's list, the profile and the device.
void HCV_TouchActionsViewModel::performReset() {
    // Tested before loading, so that without a Corvane profile the current assignments stay
    // untouched.
    if (!corvaneProfile() || !headsetFeatures(*this)) {
        return;
    }
    // An empty record list selects the defaults.
    loadControls({});
    storeControls();
    send();
}

FeatureCardContentViewClass HCV_TouchActionsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HCV_TouchActionsViewCorvane>();
}

// MARK: Drop target

HCV_TouchActionDropTargetView::HCV_TouchActionDropTargetView(QWidget* parent) : QWidget(parent) {
    setFixedSize(300, 64);
    borderView_ = new QWidget(this);
    borderView_->setObjectName(QStringLiteral("borderView"));
    borderView_->setAttribute(Qt::WA_StyledBackground, true);
    borderView_->setGeometry(0, 0, 300, 64);
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setGeometry(0, 0, 300, 64);
    // No effect of its own: the targets fade with the gestures' opacity effect, and Qt draws no
    // child that has an effect inside a parent that has one. The chosen target shows by its
    // border instead of a glow.
    setTextLook(titleLabel_, {.pixelSize = 16, .color = "c_hcv_touch_actions_title_normal"});
    // Sets the first border, since the style sheet is otherwise written only by setState.
    updateUI();
}

void HCV_TouchActionDropTargetView::setState(State state) {
    state_ = state;
    updateUI();
}

// Chained arg calls fill only the percent markers and leave the braces for
// setNamedColorStyleSheet. The selected state gives "border: 2px solid
// {c_hcv_touch_actions_target_border_selected}", the other two a width of 1.
void HCV_TouchActionDropTargetView::updateUI() {
    const char* border = state_ == State::normal ? "c_hcv_touch_actions_target_border"
                         : state_ == State::highlight
                             ? "c_hcv_touch_actions_target_border_highlight"
                             : "c_hcv_touch_actions_target_border_selected";
    setNamedColorStyleSheet(borderView_,
                            QStringLiteral("QWidget#borderView { background: {c_card_background}; "
                                           "border: %1px solid {%2}; border-radius: 13px; }")
                                .arg(state_ == State::selected ? 2 : 1)
                                .arg(QLatin1String(border)));
}

// MARK: Card body

HCV_TouchActionsViewCorvane::HCV_TouchActionsViewCorvane() = default;

HCV_TouchActionsViewCorvane::~HCV_TouchActionsViewCorvane() = default;

void HCV_TouchActionsViewCorvane::setupUI() {
    FeatureCardContentView::setupUI();
    productPicGray_ = new QLabel(this);
    productPicGray_->setObjectName(QStringLiteral("productPicGrayImageView"));
    productPic_ = new QLabel(this);
    productPic_->setObjectName(QStringLiteral("productPicImageView"));
    // Both pictures take the same rectangle, so fading one out and the other in looks like a
    // single picture losing its colour.
    for (QLabel* picture : {productPicGray_, productPic_}) {
        picture->setGeometry(70, 125, pictureSide, pictureSide);
        picture->setAlignment(Qt::AlignCenter);
    }
    // setGraphicsEffect gives the effect to the widget, so these stored pointers are valid only
    // while their widgets exist.
    productOpacity_ = new QGraphicsOpacityEffect(productPic_);
    productPic_->setGraphicsEffect(productOpacity_);
    grayOpacity_ = new QGraphicsOpacityEffect(productPicGray_);
    productPicGray_->setGraphicsEffect(grayOpacity_);

    actionsView_ = new QWidget(this);
    actionsView_->setObjectName(QStringLiteral("actionsView"));
    actionsView_->setGeometry(520, 95, 340, 460);
    actionsOpacity_ = new QGraphicsOpacityEffect(actionsView_);
    actionsView_->setGraphicsEffect(actionsOpacity_);
    for (const HCV_TouchAction action : allTouchActions) {
        const auto index = static_cast<std::size_t>(action);
        // Rows are 150 apart, with the target 44 below the row's top: the targets start at 44, 194
        // and 344, and the last ends at 408, inside the height of 460.
        const int top = static_cast<int>(index) * 150;
        auto* caption = new QLabel(touchActionTitle(action), actionsView_);
        caption->setObjectName(QStringLiteral("tap%1x").arg(index + 1));
        caption->setGeometry(0, top, 300, 40);
        captions_[index] = caption;
        auto* target = new HCV_TouchActionDropTargetView(actionsView_);
        target->move(0, top + 44);
        targets_[index] = target;
    }
    targets_[0]->setObjectName(QStringLiteral("tapActionTargetView"));
    targets_[1]->setObjectName(QStringLiteral("doubleTapActionTargetView"));
    targets_[2]->setObjectName(QStringLiteral("tripeTapActionTargetView"));

    const HeadsetScreenTraits& traits = corvaneScreenTraits();
    const FunctionDragChannel channel = touchControlsChannel(traits);
    NotificationCenter& center = NotificationCenter::defaultCenter();
    // The observers capture this view, so their tokens are kept in a member and must not outlive
    // it. The channel is the one refreshUI gives to the drop target, so the drag that reveals the
    // targets is also the drag they accept.
    tokens_.push_back(
        center.addObserver(channel.willBeginName, [this](const Notification&) { showActions(); }));
    tokens_.push_back(center.addObserver(
        touchControlsShowResetDialogName(traits),
        [this](const Notification&) { setActionsHidden(false, actionsFadeSeconds); }));
    applyPictures();
}

std::shared_ptr<HCV_TouchActionsViewModel> HCV_TouchActionsViewCorvane::model() const {
    return std::dynamic_pointer_cast<HCV_TouchActionsViewModel>(cardViewModel());
}

// Returns the card to its resting picture without a fade, then redraws the titles.
void HCV_TouchActionsViewCorvane::refreshUI() {
    setActionsHidden(true, 0);
    // Made on the first refresh only; later refreshes would otherwise attach the same targets
    // again.
    if (dropTarget_ == nullptr) {
        dropTarget_ = new FunctionDropTarget(
            touchControlsChannel(corvaneScreenTraits()),
            [](std::int64_t code) { return isTouchControlCode(code); }, *this, this);
        for (HCV_TouchActionDropTargetView* target : targetViews()) {
            dropTarget_->attach(target);
        }
    }
    reload();
}

// Fills the target titles from the view model and sets the caption font for the language. Without
// a model the titles become empty.
void HCV_TouchActionsViewCorvane::reload() {
    const auto cardModel = model();
    for (const HCV_TouchAction action : allTouchActions) {
        QString title;
        if (cardModel) {
            for (const auto& unit : cardModel->units(HCV_ButtonPos{0})) {
                if (unit.act == action) {
                    title = touchControlTitle(unit.ctrl);
                    break;
                }
            }
        }
        targets_[static_cast<std::size_t>(action)]->titleLabel()->setText(title);
    }
    // Zero means no special size: the caption is then 16 pixels on one line. German, for example,
    // gets 11 pixels with word wrap.
    int fontSize = 0;
    switch (currentLanguage()) {
        case AppLanguage::German:
            fontSize = 11;
            break;
        case AppLanguage::Polish:
        case AppLanguage::French:
            fontSize = 10;
            break;
        case AppLanguage::Czech:
            fontSize = 13;
            break;
        default:
            break;
    }
    for (QLabel* caption : captions_) {
        caption->setWordWrap(fontSize != 0);
        setTextLook(caption,
                    {.pixelSize = fontSize != 0 ? fontSize : 16, .color = "c_text_secondary"});
    }
}

std::vector<HCV_TouchActionDropTargetView*> HCV_TouchActionsViewCorvane::targetViews() const {
    return {targets_.begin(), targets_.end()};
}

// Finds the gesture by comparing pointers, so a widget that is not one of this card's targets
// gives no gesture.
std::optional<HCV_TouchAction> HCV_TouchActionsViewCorvane::touchButtonAction(
    const QWidget* target) const {
    for (const HCV_TouchAction action : allTouchActions) {
        if (targets_[static_cast<std::size_t>(action)] == target) {
            return action;
        }
    }
    return std::nullopt;
}

HCV_ButtonPos HCV_TouchActionsViewCorvane::touchButtonPos(const QWidget* /*target*/) {
    return HCV_ButtonPos{0};
}

void HCV_TouchActionsViewCorvane::showActions() {
    setActionsHidden(false, actionsFadeSeconds);
}

// Cross-fades the two states: hidden gives the product picture opacity 1 and the grey picture and
// targets 0, and shown gives the reverse. A duration of 0 is used where no fade is wanted.
void HCV_TouchActionsViewCorvane::setActionsHidden(bool hidden, double seconds) {
    actionsHidden_ = hidden;
    const double shown = hidden ? 0.0 : 1.0;
    fadeOpacity(this, QStringLiteral("product"), productOpacity_, 1.0 - shown, seconds);
    fadeOpacity(this, QStringLiteral("productGray"), grayOpacity_, shown, seconds);
    fadeOpacity(this, QStringLiteral("actions"), actionsOpacity_, shown, seconds);
}

void HCV_TouchActionsViewCorvane::hideEvent(QHideEvent* event) {
    FeatureCardContentView::hideEvent(event);
    // Leaving the screen (not the desktop minimising the window) brings the picture back.
    if (!event->spontaneous()) {
        setActionsHidden(true, actionsFadeSeconds);
    }
}

DropLog HCV_TouchActionsViewCorvane::dropLog() const {
    return DropLog::steps("HCV");
}

// Sets all three targets each time, so moving from tap to double tap marks the new one and takes
// the mark off the old one in the same step.
void HCV_TouchActionsViewCorvane::dropEntered(QWidget* view) {
    for (HCV_TouchActionDropTargetView* target : targetViews()) {
        target->setState(target == view ? HCV_TouchActionDropTargetView::State::selected
                                        : HCV_TouchActionDropTargetView::State::highlight);
    }
}

// Goes back to highlight, not normal, because the drag is still under way; dropSessionEnded
// restores normal.
void HCV_TouchActionsViewCorvane::dropExited(QWidget* view) {
    if (auto* target = qobject_cast<HCV_TouchActionDropTargetView*>(view)) {
        target->setState(HCV_TouchActionDropTargetView::State::highlight);
    }
}

// Shows the new title at once, then passes the assignment to the view model to be stored and sent.
// The code is checked before it is narrowed to eight bits.
void HCV_TouchActionsViewCorvane::performDrop(QWidget* view, const DraggedFunction& function) {
    auto* target = qobject_cast<HCV_TouchActionDropTargetView*>(view);
    const auto cardModel = model();
    if (target == nullptr || !cardModel || !isTouchControlCode(function.code)) {
        return;
    }
    const auto control = static_cast<std::uint8_t>(function.code);
    target->titleLabel()->setText(touchControlTitle(control));
    if (const auto action = touchButtonAction(target)) {
        cardModel->setupTouchControl({touchButtonPos(target), *action, control});
    }
}

void HCV_TouchActionsViewCorvane::dropSessionEnded() {
    for (HCV_TouchActionDropTargetView* target : targetViews()) {
        target->setState(HCV_TouchActionDropTargetView::State::normal);
    }
}

// The grey picture is derived from the coloured one, so their outlines match during the
// cross-fade.
void HCV_TouchActionsViewCorvane::applyPictures() {
    const QPixmap colour = pixmapNamed(productPicture, QSize(pictureSide, pictureSide), 2.0);
    productPic_->setPixmap(colour);
    productPicGray_->setPixmap(QPixmap::fromImage(greyedPicture(colour.toImage())));
}

}  // namespace quorvel
