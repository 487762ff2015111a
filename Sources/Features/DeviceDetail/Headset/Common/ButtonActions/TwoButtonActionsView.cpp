/*
 * Builds the card body from a picture and two blocks of captioned drop targets, and keeps it in
 * step with the view model. setupUI creates the widgets and must run before refreshUI, which
 * connects the targets for drops and calls reload to fill in their titles. During a drag the
 * entered or left widget is translated into a place, the view model decides what that means, and
 * its appearance and target states are copied back to the widgets. A drop ends in assignControl,
 * which records the function and then tells the page. The step from widget to action relies on the
 * targets' order within their stack.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActionsView.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/OutlinePaths.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"
#include "Utils/AppLanguage.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr int kActionsWidth = 330;
constexpr int kRowSpacing = 8;
constexpr int kCaptionWidth = 96;
// The captions' font where the language keeps the layout's.
constexpr int kLayoutCaptionPixels = 14;
// The picture and the action area animate under separate keys because both can be in motion at
// once, for example when a refresh resets the picture while the area fades in.
QString pictureAnimationKey() {
    return QStringLiteral("picture");
}
QString actionsAnimationKey() {
    return QStringLiteral("actions");
}

// The targets fill the width of their column.
ButtonActionTargetLook targetLook(const TwoButtonLineTraits& traits) {
    // An empty role leaves just the prefix, "c_hpx_" for the line "hpx", to which a target can
    // append its own roles.
    return {.colorPrefix = traits.colorName(""),
            .backgroundColor = "c_card_background",
            .fixedSize = std::nullopt,
            .glowMargins = QMargins(6, 3, 6, 3)};
}

// Reads the targets back from the stack on each call, so the result follows the stack's order and
// there is no second list to keep in step. A null stack, as before setupUI, gives an empty list.
std::vector<TwoButtonDropTargetView*> targetsOf(const StackView* stack) {
    std::vector<TwoButtonDropTargetView*> targets;
    if (stack == nullptr) {
        return targets;
    }
    for (QWidget* view : stack->arrangedSubviews()) {
        if (auto* target = qobject_cast<TwoButtonDropTargetView*>(view)) {
            targets.push_back(target);
        }
    }
    return targets;
}

// The caption font size of the languages whose captions take a smaller font on up to two lines.
std::optional<int> captionPointSize(AppLanguage language) {
    // None means the layout's size on a single line. A value does two things in
    // fitCaptionsToLanguage: it sets the pixel size and switches word wrap on. A new language
    // therefore needs a decision on both.
    switch (language) {
        case AppLanguage::German:
            return 11;
        case AppLanguage::Polish:
        case AppLanguage::French:
            return 10;
        case AppLanguage::Czech:
            return 13;
        case AppLanguage::English:
        case AppLanguage::Dutch:
            return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> outlineIds(const std::vector<TwoButtonPos>& buttons) {
    std::vector<std::string> ids;
    ids.reserve(buttons.size());
    for (const TwoButtonPos button : buttons) {
        ids.push_back(outlineId(button));
    }
    return ids;
}

}  // namespace

// The traits are kept by reference, not copied, so they must outlive the view.
TwoButtonActionsView::TwoButtonActionsView(const TwoButtonLineTraits& traits) : traits_(traits) {}

TwoButtonActionsView::~TwoButtonActionsView() = default;

// Null while the card has no view model or has one of another type; callers test the result before
// using it.
std::shared_ptr<TwoButtonActionsViewModel> TwoButtonActionsView::actionsViewModel() const {
    return std::dynamic_pointer_cast<TwoButtonActionsViewModel>(cardViewModel());
}

void TwoButtonActionsView::setupUI() {
    FeatureCardContentView::setupUI();
    setObjectName(QStringLiteral("touchActionsView"));

    normalImageView_ = new DevicePictureView(this);
    normalImageView_->setObjectName(QStringLiteral("normalImageView"));
    // The length is passed along because a string_view need not end in a null character.
    normalImageView_->setPictureNamed(
        QString::fromUtf8(traits_.pictureName.data(), qsizetype(traits_.pictureName.size())));
    // The outlines of both buttons are loaded here under the ids from outlineId.
    // setDeviceImageAppearance later lights them by the same ids, so the two places must agree.
    normalImageView_->setOutlines(outlineSetNamed(
        traits_.outlineFile,
        outlineIds({kAllTwoButtonPositions.begin(), kAllTwoButtonPositions.end()})));
    normalImageView_->setGlowColorName(traits_.colorName("physical_button_border_shadow"));

    actionsView_ = new QWidget(this);
    actionsView_->setObjectName(QStringLiteral("actionsView"));
    actionsView_->setFixedWidth(kActionsWidth);
    // The area keeps its place in the layout while hidden; otherwise the picture, which takes the
    // spare width, would grow and shrink whenever showActions hides or shows the area.
    QSizePolicy keepsItsPlace = actionsView_->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    actionsView_->setSizePolicy(keepsItsPlace);
    // One effect on the parent fades captions and targets together. The widget takes ownership of
    // it, so it must not be deleted separately.
    actionsOpacity_ = new QGraphicsOpacityEffect(actionsView_);
    actionsOpacity_->setOpacity(1);
    actionsView_->setGraphicsEffect(actionsOpacity_);
    auto* actionsLayout = new QVBoxLayout(actionsView_);
    actionsLayout->setContentsMargins(0, 0, 0, 0);
    actionsLayout->setSpacing(28);
    // Equal stretches above and below keep the two button blocks vertically centred.
    actionsLayout->addStretch(1);
    actionsLayout->addWidget(makeButtonColumn(TwoButtonPos::vol, volumeButtonTargetStackView_));
    actionsLayout->addWidget(
        makeButtonColumn(TwoButtonPos::multifunction, mainButtonTargetStackView_));
    actionsLayout->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(24, 24, 40, 24);
    layout->setSpacing(24);
    layout->addWidget(normalImageView_, 1);
    layout->addWidget(actionsView_);

    // Subscribing comes last because the handlers use the picture, the opacity effect and the
    // stacks created above.
    observePalette();
}

// Builds one button's block: its caption above two parallel stacks, action captions on the left
// and targets on the right. The new target stack is handed back through the reference, which lets
// setupUI fill the matching member. The stack must receive its targets in actionsOf order, since
// actionOf and reload pair them with actions by position.
QWidget* TwoButtonActionsView::makeButtonColumn(TwoButtonPos button, StackView*& targetStack) {
    auto* column = new QWidget(actionsView_);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* caption = new QLabel(buttonCaption(traits_, button), column);
    caption->setObjectName(button == TwoButtonPos::vol ? QStringLiteral("volumeButtonCaption")
                                                       : QStringLiteral("mainButtonCaption"));
    setTextLook(caption, {.pixelSize = 16, .weight = QFont::Bold, .color = "c_text_primary"});
    buttonCaptions_.push_back(caption);
    layout->addWidget(caption);

    auto* rows = new QHBoxLayout;
    rows->setSpacing(12);
    auto* labels = new StackView(StackView::Axis::vertical, column);
    labels->setSpacing(kRowSpacing);
    labels->setFixedWidth(kCaptionWidth);
    captionColumns_.push_back(labels);
    targetStack = new StackView(StackView::Axis::vertical, column);
    targetStack->setObjectName(button == TwoButtonPos::vol
                                   ? QStringLiteral("volumeButtonTargetStackView")
                                   : QStringLiteral("mainButtonTargetStackView"));
    targetStack->setSpacing(kRowSpacing);
    int index = 0;
    for (const TwoButtonAction action : actionsOf(button)) {
        auto* label = new QLabel(actionTitle(traits_, action));
        // Labels are numbered across both buttons, targets within their own button: the
        // multifunction button's single tap has "actionLabel4" but "mainTarget0".
        label->setObjectName(QStringLiteral("actionLabel%1").arg(unitIndex(action)));
        label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        auto* target = new TwoButtonDropTargetView(targetLook(traits_));
        target->setObjectName(QStringLiteral("%1Target%2")
                                  .arg(button == TwoButtonPos::vol ? QStringLiteral("volume")
                                                                   : QStringLiteral("main"))
                                  .arg(index++));
        // Captions and targets sit in separate stacks, so equal heights and the shared kRowSpacing
        // are what keep each caption level with its target.
        label->setFixedHeight(target->sizeHint().height());
        labels->addArrangedSubview(label);
        targetStack->addArrangedSubview(target);
        actionLabels_.push_back(label);
    }
    rows->addWidget(labels);
    rows->addWidget(targetStack, 1);
    layout->addLayout(rows);
    return column;
}

// Follows the drags of this line's palette. The notification names carry the line's prefix, so a
// drag in another line's palette does not reach this view. The handlers hold a QPointer, which
// turns null when the view is destroyed, instead of a bare pointer.
void TwoButtonActionsView::observePalette() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    QPointer<TwoButtonActionsView> self(this);
    dragWillBeginToken_ =
        center.addObserver(traits_.notificationName("DragWillBegin"), [self](const Notification&) {
            if (self == nullptr) {
                return;
            }
            // Brings the titles up to date before the drag starts and, when there is a scene,
            // shows the action area again if the reset dialog had faded it out.
            self->reload();
            if (const auto model = self->actionsViewModel()) {
                model->dragWillBegin();
                self->setDeviceImageAppearance(model->appearance(), true);
            }
        });
    dragDidEndToken_ =
        center.addObserver(traits_.notificationName("DragDidEnd"), [self](const Notification&) {
            if (self == nullptr) {
                return;
            }
            if (const auto model = self->actionsViewModel()) {
                // Only the picture returns to normal here; the targets' states are reset in
                // dropSessionEnded.
                model->paletteDragEnded();
                self->setDeviceImageAppearance(model->appearance(), true);
            }
        });
    resetDialogToken_ = center.addObserver(traits_.notificationName("ShowResetDialog"),
                                           [self](const Notification&) {
                                               if (self != nullptr) {
                                                   // The area stays hidden until a later reload finds a
                                                   // scene and fades it back in.
                                                   self->showActions(false, actionsFadeSeconds);
                                               }
                                           });
}

void TwoButtonActionsView::refreshUI() {
    // Start from a hidden area and an undimmed picture, without a fade; the reload at the end then
    // fades the actions in.
    showActions(false, 0);
    setDeviceImageAppearance(TwoButtonActionsViewModel::DeviceImageAppearance::normal, false);
    // refreshUI can run repeatedly, but the targets are attached just once. This needs the stacks
    // from setupUI to exist already.
    if (dropTarget_ == nullptr) {
        dropTarget_ = new FunctionDropTarget(FunctionDragChannel::forLine(traits_.line),
                                             isTwoButtonFunction, *this, this);
        for (TwoButtonDropTargetView* target : targetViews()) {
            dropTarget_->attach(target);
        }
        // The stacks catch a drag over the gaps between their targets.
        dropTarget_->attach(mainButtonTargetStackView_);
        dropTarget_->attach(volumeButtonTargetStackView_);
    }
    reload();
}

// Copies the functions from the view model into the target titles and shows the area, or fades it
// out when there is no scene, leaving the old titles in place during the fade.
void TwoButtonActionsView::reload() {
    const auto model = actionsViewModel();
    if (!model) {
        return;
    }
    if (!model->hasScene()) {
        showActions(false, actionsFadeSeconds);
    } else {
        for (const TwoButtonPos button : kAllTwoButtonPositions) {
            const auto targets =
                button == TwoButtonPos::vol ? volumeButtonTargetViews() : mainButtonTargetViews();
            const auto units = model->units(button);
            const auto actions = actionsOf(button);
            // Targets and actions are paired by position, and the loop stops at the shorter list.
            // Units are looked up by action instead, so their order in the view model does not
            // matter.
            for (std::size_t i = 0; i < targets.size() && i < actions.size(); ++i) {
                const auto unit = std::find_if(units.begin(), units.end(),
                                               [&](const auto& u) { return u.act == actions[i]; });
                // The text stays empty for an action without a unit or with the function `non`,
                // which clears a title left from an earlier profile.
                QString text;
                if (unit != units.end() && unit->ctrl != TwoButtonFunction::non) {
                    text = twoButtonFunctionTitle(unit->ctrl);
                }
                targets[i]->titleLabel()->setText(text);
            }
        }
        showActions(true, actionsFadeSeconds);
    }
    fitCaptionsToLanguage();
}

void TwoButtonActionsView::fitCaptionsToLanguage() {
    // The captions are fitted again on each reload, so a changed language takes effect there.
    const std::optional<int> size = captionPointSize(currentLanguage());
    int columnWidth = kCaptionWidth;
    for (QLabel* label : actionLabels_) {
        setTextLook(
            label, {.pixelSize = size.value_or(kLayoutCaptionPixels), .color = "c_text_secondary"});
        // The smaller fonts may take a second line. English and Dutch keep the layout's one line,
        // and the column widens to their longest caption ("Ingedrukt houden").
        label->setWordWrap(size.has_value());
        if (!size) {
            // The font metrics are reliable only once the style has been applied, and a label that
            // was never shown may not have been polished yet.
            label->ensurePolished();
            // The extra pixel leaves room for rounding. A caption 110 pixels wide gives max(96,
            // 111) = 111, while one of 80 leaves the column at 96.
            columnWidth =
                std::max(columnWidth, label->fontMetrics().horizontalAdvance(label->text()) + 1);
        }
    }
    // Both columns get the width of the widest caption of either button, so the targets of the two
    // blocks start at the same x position.
    for (StackView* column : captionColumns_) {
        column->setFixedWidth(columnWidth);
    }
}

void TwoButtonActionsView::showActions(bool shown, double seconds) {
    // The fade starts from the current opacity, so a call in the middle of another fade does not
    // jump. Hiding from 0.6, for instance, passes 0.6 + (0 - 0.6) * 0.5 = 0.3 halfway.
    const qreal from = actionsOpacity_->opacity();
    const qreal to = shown ? 1.0 : 0.0;
    if (shown) {
        // The area must be visible before fading in, as a hidden widget paints nothing. When
        // fading out it is hidden only in the completion step, for the same reason.
        actionsView_->setVisible(true);
    }
    QPointer<TwoButtonActionsView> self(this);
    ViewAnimation::start(
        this, actionsAnimationKey(), seconds,
        [self, from, to](double progress) {
            if (self != nullptr) {
                self->actionsOpacity_->setOpacity(from + (to - from) * progress);
            }
        },
        [self, shown] {
            // A hidden area takes no drops, as nothing hidden does.
            if (self != nullptr && !shown) {
                self->actionsView_->setVisible(false);
            }
        });
}

qreal TwoButtonActionsView::actionsOpacity() const {
    // isHidden looks at the area's own flag, not at its parents, so the value is still right while
    // the whole card is off screen.
    return actionsView_->isHidden() ? 0 : actionsOpacity_->opacity();
}

// Stores the look in the view model as well as drawing it, so the two stay equal whether the
// change began here or there. The outlines switch at once; only the picture's opacity is animated,
// between 1.0 and 0.4.
void TwoButtonActionsView::setDeviceImageAppearance(
    const TwoButtonActionsViewModel::DeviceImageAppearance& look, bool animated) {
    if (const auto model = actionsViewModel()) {
        model->setAppearance(look);
    }
    normalImageView_->setLitOutlines(look.highlighting ? outlineIds(look.btns)
                                                       : std::vector<std::string>{});
    const qreal from = normalImageView_->pictureOpacity();
    const qreal to = look.highlighting ? dimmedPictureOpacity : 1.0;
    QPointer<DevicePictureView> picture(normalImageView_);
    ViewAnimation::start(this, pictureAnimationKey(), animated ? pictureSeconds : 0,
                         [picture, from, to](double progress) {
                             if (picture != nullptr) {
                                 picture->setPictureOpacity(from + (to - from) * progress);
                             }
                         });
}

std::vector<TwoButtonDropTargetView*> TwoButtonActionsView::volumeButtonTargetViews() const {
    return targetsOf(volumeButtonTargetStackView_);
}

std::vector<TwoButtonDropTargetView*> TwoButtonActionsView::mainButtonTargetViews() const {
    return targetsOf(mainButtonTargetStackView_);
}

std::vector<TwoButtonDropTargetView*> TwoButtonActionsView::targetViews() const {
    auto targets = volumeButtonTargetViews();
    const auto main = mainButtonTargetViews();
    targets.insert(targets.end(), main.begin(), main.end());
    return targets;
}

std::optional<TwoButtonPos> TwoButtonActionsView::touchButtonPos(const QWidget* target) const {
    if (target == nullptr) {
        return std::nullopt;
    }
    // The parent decides, so only a direct child of a stack counts; a widget nested inside a
    // target gives none.
    if (target->parentWidget() == volumeButtonTargetStackView_) {
        return TwoButtonPos::vol;
    }
    if (target->parentWidget() == mainButtonTargetStackView_) {
        return TwoButtonPos::multifunction;
    }
    return std::nullopt;
}

// Finds the action through the target's position in its button's stack: the third target of the
// multifunction stack has index 2, which is mainBtnTap3x. None for a widget outside both stacks.
std::optional<TwoButtonAction> TwoButtonActionsView::actionOf(const QWidget* target) const {
    const std::optional<TwoButtonPos> button = touchButtonPos(target);
    if (!button) {
        return std::nullopt;
    }
    const auto targets =
        *button == TwoButtonPos::vol ? volumeButtonTargetViews() : mainButtonTargetViews();
    const auto found = std::find(targets.begin(), targets.end(), target);
    const auto actions = actionsOf(*button);
    const auto index = static_cast<std::size_t>(std::distance(targets.begin(), found));
    // A failed search leaves the index equal to the number of targets, so this check has to come
    // before the lookup.
    if (found == targets.end() || index >= actions.size()) {
        return std::nullopt;
    }
    return actions[index];
}

// Translates an attached widget into the view model's terms. A stack itself stands for the gaps
// between its targets, a target for its action; other widgets have no place, and the drag methods
// then do nothing or refuse.
std::optional<TwoButtonActionsView::DropPlace> TwoButtonActionsView::placeOf(
    const QWidget* view) const {
    if (view == volumeButtonTargetStackView_) {
        return DropPlace::gap(TwoButtonPos::vol);
    }
    if (view == mainButtonTargetStackView_) {
        return DropPlace::gap(TwoButtonPos::multifunction);
    }
    if (const std::optional<TwoButtonAction> action = actionOf(view)) {
        return DropPlace::target(*action);
    }
    return std::nullopt;
}

void TwoButtonActionsView::showTargetStates() {
    const auto model = actionsViewModel();
    if (!model) {
        return;
    }
    for (TwoButtonDropTargetView* target : targetViews()) {
        if (const std::optional<TwoButtonAction> action = actionOf(target)) {
            target->setState(model->targetState(*action));
            target->updateUI();
        }
    }
}

DropLog TwoButtonActionsView::dropLog() const {
    return DropLog::stepsAndViews(std::string(traits_.logTag));
}

void TwoButtonActionsView::dropEntered(QWidget* view) {
    const auto model = actionsViewModel();
    const std::optional<DropPlace> place = placeOf(view);
    if (!model || !place) {
        return;
    }
    // The view model is told of gaps too, because dropExited compares against the last place
    // entered. Picture and targets are redrawn only for a real target, since a gap changes
    // neither.
    model->dropEntered(*place);
    if (place->kind == DropPlace::Kind::target) {
        setDeviceImageAppearance(model->appearance(), true);
        showTargetStates();
    }
}

// The place follows from the widget alone, so the pointer position is not needed. Targets accept a
// copy and gaps refuse.
DropProposal TwoButtonActionsView::dropUpdated(QWidget* view, const QPointF& /*position*/) {
    const auto model = actionsViewModel();
    const std::optional<DropPlace> place = placeOf(view);
    if (!model || !place) {
        return DropProposal::cancel;
    }
    return model->dropProposal(*place) == TwoButtonActionsViewModel::Proposal::copy
               ? DropProposal::copy
               : DropProposal::cancel;
}

void TwoButtonActionsView::dropExited(QWidget* view) {
    const auto model = actionsViewModel();
    const std::optional<DropPlace> place = placeOf(view);
    // Only leaving the place entered last counts. If the drag enters target B before the exit from
    // target A arrives, that late exit is ignored and B keeps its highlight.
    if (!model || !place || model->lastDragEnterPlace() != place) {
        return;
    }
    model->dropExited(*place);
    setDeviceImageAppearance(model->appearance(), true);
    showTargetStates();
}

void TwoButtonActionsView::performDrop(QWidget* view, const DraggedFunction& function) {
    // The stacks are attached as well, but the cast rejects them, so a drop on a gap assigns
    // nothing.
    auto* target = qobject_cast<TwoButtonDropTargetView*>(view);
    // A disabled target takes no drop, even one that never entered it.
    if (target == nullptr || !canHandleDrop(target)) {
        return;
    }
    // The dragged code goes through the same conversion as stored values: one outside the
    // catalogue becomes `non` and empties the target.
    assignControl(twoButtonFunctionFromStored(function.code), target);
}

void TwoButtonActionsView::dropSessionEnded() {
    const auto model = actionsViewModel();
    if (!model) {
        return;
    }
    model->dropSessionEnded();
    // The view model has to be reset first, as both calls below only draw what it now holds.
    setDeviceImageAppearance(model->appearance(), true);
    showTargetStates();
}

void TwoButtonActionsView::assignControl(TwoButtonFunction function,
                                         TwoButtonDropTargetView* target) {
    if (target == nullptr) {
        return;
    }
    // The title changes at once, without waiting for a reload. `non` is shown as an empty target.
    target->titleLabel()->setText(
        function == TwoButtonFunction::non ? QString() : twoButtonFunctionTitle(function));
    const std::optional<TwoButtonAction> action = actionOf(target);
    const auto model = actionsViewModel();
    if (!action || !model) {
        logError("A drop target lies outside the button rows; nothing recorded", traits_.logTag);
        return;
    }
    // The page hears of a change only if the view model took the assignment; without a scene it
    // returns none and no message is sent.
    if (model->assign(function, *action)) {
        tellPageControlsDidChange();
    }
}

}  // namespace quorvel
