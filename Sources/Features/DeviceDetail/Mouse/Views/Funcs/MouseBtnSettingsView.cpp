/*
 * Shows a card for assigning functions to mouse buttons: a picture of the mouse beside a column of
 * boxes, one per button, both taking dragged functions. setupUI builds the widgets, and refreshUI
 * fills them from the view model and connects the drop handling and drag notifications once.
 * During a drag, the drop callbacks move the highlight between buttons, and lastBtnPos_ carries
 * the button found on the picture over to the drop. Drops and confirmed resets change the model
 * first; the boxes then read their titles back from it.
 */
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/FunctionDropTarget.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr double kDimmedPicture = 0.7;
constexpr double kAppearanceSeconds = 0.3;
constexpr int kFrameRadius = 13;
constexpr int kGlowMargin = 5;
constexpr int kCaptionWidth = 112;
QString appearanceAnimationKey() {
    return QStringLiteral("pictureAppearance");
}

// The frame of a drop target: a rounded border in the state's colour, glowing when selected.
class TargetFrame final : public QWidget {
  public:
    explicit TargetFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("borderView"));
    }

    void setLook(const QColor& border, const QColor& glow, double glowOpacity) {
        border_ = border;
        glow_ = glow;
        glowOpacity_ = glowOpacity;
        update();
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The inset is there in every state, so the frame keeps its size when the glow appears,
        // and the widest ring still runs along the widget's edge.
        const QRectF frame =
            QRectF(rect()).adjusted(kGlowMargin, kGlowMargin, -kGlowMargin, -kGlowMargin);
        if (glowOpacity_ > 0) {
            // A soft ring fading outwards, as a shadow of radius 6 around the frame.
            painter.setBrush(Qt::NoBrush);
            for (int ring = kGlowMargin; ring >= 1; --ring) {
                QColor shade = glow_;
                // The rings weaken outwards: at a glow opacity of 0.5, ring 1 gets 0.5 * 0.5 * 1 =
                // 0.25 and ring 5 gets 0.25 * 0.2 = 0.05.
                shade.setAlphaF(glowOpacity_ * 0.5 * (1.0 - (ring - 1.0) / kGlowMargin));
                painter.setPen(QPen(shade, 1.5));
                painter.drawRoundedRect(frame.adjusted(-ring, -ring, ring, ring),
                                        kFrameRadius + ring, kFrameRadius + ring);
            }
        }
        painter.setBrush(namedColor("c_card_background"));
        painter.setPen(QPen(border_, glowOpacity_ > 0 ? 1.5 : 1));
        painter.drawRoundedRect(frame, kFrameRadius, kFrameRadius);
    }

  private:
    QColor border_;
    QColor glow_;
    double glowOpacity_ = 0;
};

}  // namespace

MouseBtnSettingsDropTargetView::MouseBtnSettingsDropTargetView(const MouseLineTraits& line,
                                                               MouseButtonPos btnPos,
                                                               QWidget* parent)
    : QWidget(parent), line_(line), btnPos_(btnPos) {
    setObjectName(QStringLiteral("MouseBtnSettingsDropTargetView"));
    captionLabel_ = new QLabel(buttonName(btnPos), this);
    captionLabel_->setObjectName(QStringLiteral("captionLabel"));
    captionLabel_->setFixedWidth(kCaptionWidth);
    captionLabel_->setWordWrap(true);
    borderView_ = new TargetFrame(this);
    // The visible frame is 40 high; the glow margin above and below brings the widget to 50.
    borderView_->setFixedHeight(40 + 2 * kGlowMargin);
    titleLabel_ = new QLabel(borderView_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    // A long function name in a longer language takes the frame's second line.
    titleLabel_->setWordWrap(true);
    titleLabel_->setAlignment(Qt::AlignCenter);
    auto* inFrame = new QHBoxLayout(borderView_);
    inFrame->setContentsMargins(kGlowMargin + 10, kGlowMargin, kGlowMargin + 10, kGlowMargin);
    inFrame->addWidget(titleLabel_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(captionLabel_);
    row->addWidget(borderView_, 1);
    // Comes last because it styles both labels and the frame, which must exist by then.
    updateUI();
}

// Disabled is final here: once a box is in that state, later calls are ignored, so the
// highlighting of a drag cannot bring it back to normal.
void MouseBtnSettingsDropTargetView::setState(State state) {
    if (state_ == State::disabled) {
        return;
    }
    state_ = state;
    updateUI();
}

void MouseBtnSettingsDropTargetView::setBtnPos(MouseButtonPos button) {
    btnPos_ = button;
    captionLabel_->setText(buttonName(button));
}

// Applies the state to the colours of the labels and the frame. Disabled keeps the normal border
// and changes only the title's colour, and this method disables the widget but does not enable it
// again.
void MouseBtnSettingsDropTargetView::updateUI() {
    const bool disabled = state_ == State::disabled;
    setTextLook(titleLabel_, {.pixelSize = buttonFunctionTitlePixels,
                              .color = line_.colorName(disabled ? "touch_actions_title_disabled"
                                                                : "touch_actions_title_normal")});
    setTextLook(captionLabel_, {.pixelSize = 13, .color = "c_text_secondary"});
    const char* border = "touch_actions_target_border";
    if (state_ == State::highlight) {
        border = "touch_actions_target_border_highlight";
    } else if (state_ == State::selected) {
        border = "touch_actions_target_border_selected";
    }
    // The unchecked cast relies on the constructor having made borderView_ a TargetFrame. The glow
    // colour is passed in every state; an opacity of 0 is what switches it off.
    static_cast<TargetFrame*>(borderView_)
        ->setLook(line_.color(border), line_.color("touch_actions_target_border_selected"),
                  state_ == State::selected ? 0.5 : 0);
    if (disabled) {
        setEnabled(false);
    }
    // Built from the current label texts, so this method has to run after a caption or title
    // changes, as reload and setupBtnFunc do.
    setAccessibleName(captionLabel_->text() + QStringLiteral(": ") + titleLabel_->text());
}

void MouseBtnSettingsDropTargetView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The frame stores resolved colours, so a repaint alone would keep the old ones; they have to
    // be looked up again.
    if (event->type() == QEvent::PaletteChange) {
        updateUI();
    }
}

MouseBtnSettingsView::MouseBtnSettingsView() {
    setObjectName(QStringLiteral("MouseBtnSettingsView"));
}

MouseBtnSettingsView::~MouseBtnSettingsView() = default;

// Gives null when the card has no view model or one of another type, which is why callers check
// the result before using it.
std::shared_ptr<MouseBtnSettingsViewModel> MouseBtnSettingsView::btnViewModel() const {
    return std::dynamic_pointer_cast<MouseBtnSettingsViewModel>(cardViewModel());
}

void MouseBtnSettingsView::setupUI() {
    FeatureCardContentView::setupUI();
    normalImageView_ = new DevicePictureView(this);
    normalImageView_->setObjectName(QStringLiteral("normalImageView"));
    normalImageView_->setAcceptDrops(true);
    btnsStackView_ = new StackView(StackView::Axis::vertical, this);
    btnsStackView_->setObjectName(QStringLiteral("btnsStackView"));
    btnsStackView_->setSpacing(4);
    resetBtnBorderView_ = new QWidget(this);
    resetBtnBorderView_->setObjectName(QStringLiteral("resetBtnBorderView"));
    resetBtnBorderView_->setAttribute(Qt::WA_StyledBackground, true);
    resetBtn_ = new QPushButton(resetBtnBorderView_);
    resetBtn_->setObjectName(QStringLiteral("resetBtn"));
    resetBtn_->setCursor(Qt::PointingHandCursor);
    resetBtn_->setFlat(true);
    // The button fills its outline, where its focus ring runs.
    resetBtn_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    addSubview(resetBtnBorderView_, resetBtn_);
    resetBtnBorderView_->setFixedSize(132, 40);
    connect(resetBtn_, &QPushButton::clicked, this, &MouseBtnSettingsView::onTapResetBtn);

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(8);
    pictureColumn->addWidget(
        makeCardCaption(L("mouse_btn_settings_title", "Button Functions"), this));
    pictureColumn->addWidget(
        makeCardHint(L("mouse_btn_settings_hint",
                       "Drag a function from the list onto a button of the mouse or onto its box."),
                     this));
    pictureColumn->addWidget(normalImageView_, 1);

    auto* targetColumn = new QVBoxLayout;
    targetColumn->setSpacing(16);
    // The stretches above and below the boxes centre them in the space left over and push the
    // reset button to the bottom.
    targetColumn->addStretch(1);
    targetColumn->addWidget(btnsStackView_);
    targetColumn->addStretch(1);
    targetColumn->addWidget(resetBtnBorderView_, 0, Qt::AlignRight);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(40, 40, 36, 36);
    layout->setSpacing(24);
    layout->addLayout(pictureColumn, 1);
    auto* targets = new QWidget(this);
    targets->setFixedWidth(300);
    targets->setLayout(targetColumn);
    layout->addWidget(targets);
}

void MouseBtnSettingsView::refreshUI() {
    const auto model = btnViewModel();
    if (!model) {
        logError("A button settings card was shown without its view model");
        return;
    }
    const MouseLineTraits& line = model->line();
    // Boxes are created on the first refresh only; later ones reuse them and just update their
    // contents.
    if (dropTargetViews().empty()) {
        for (const MouseButtonPos button : model->buttons()) {
            btnsStackView_->addArrangedSubview(new MouseBtnSettingsDropTargetView(line, button));
        }
    }
    normalImageView_->setPictureNamed(latin1Text(line.pictureName));
    normalImageView_->setOutlines(model->outlines());
    normalImageView_->setGlowColorName(line.colorName("button_border_shadow"));
    resetBtn_->setText(line.text("reset_btn_confirm", "Reset"));
    applyResetStyle();

    // Done once, and after the boxes exist, since each box is attached individually. A box added
    // later would have to be attached separately to take drops.
    if (!dropTarget_) {
        dropTarget_ = std::make_unique<FunctionDropTarget>(line.dragChannel(),
                                                           &MouseButtonFunctions::isKnown, *this);
        dropTarget_->attach(normalImageView_);
        for (MouseBtnSettingsDropTargetView* target : dropTargetViews()) {
            target->setAcceptDrops(true);
            dropTarget_->attach(target);
        }
        const FunctionDragChannel channel = line.dragChannel();
        // The notification handlers hold a guarded pointer, which turns null when the view is
        // destroyed, so a late notification does nothing.
        const QPointer<MouseBtnSettingsView> body(this);
        willBeginToken_ = NotificationCenter::defaultCenter().addObserver(
            channel.willBeginName, [body](const Notification&) {
                if (body != nullptr) {
                    body->showDragging();
                }
            });
        didEndToken_ = NotificationCenter::defaultCenter().addObserver(
            channel.didEndName, [body](const Notification&) {
                if (body != nullptr) {
                    // Restores the picture only; the selection of the boxes is cleared by showIdle
                    // when the drop session ends.
                    body->updateAppearance(false, {}, true);
                }
            });
    }
    // A refresh starts from the idle look without a fade, as the duration passed on is 0.
    updateAppearance(false, {}, false);
    reload();
}

// Collects the boxes in the stack's order, which reload relies on to pair them with the model's
// buttons, and leaves out any other kind of widget.
std::vector<MouseBtnSettingsDropTargetView*> MouseBtnSettingsView::dropTargetViews() const {
    std::vector<MouseBtnSettingsDropTargetView*> targets;
    for (QWidget* view : btnsStackView_->arrangedSubviews()) {
        if (auto* target = qobject_cast<MouseBtnSettingsDropTargetView*>(view)) {
            targets.push_back(target);
        }
    }
    return targets;
}

void MouseBtnSettingsView::reload() {
    const auto model = btnViewModel();
    if (!model) {
        return;
    }
    const std::vector<MouseButtonPos> buttons = model->buttons();
    const std::vector<MouseBtnSettingsDropTargetView*> targets = dropTargetViews();
    // Boxes and buttons are paired by index up to the shorter list: with 6 boxes and 5 buttons,
    // the sixth box keeps its previous text.
    for (std::size_t i = 0; i < targets.size() && i < buttons.size(); ++i) {
        targets[i]->setBtnPos(buttons[i]);
        targets[i]->titleLabel()->setText(model->funcTitle(buttons[i]));
        targets[i]->updateUI();
    }
}

// Records the highlighting in the model, lights the outlines of the given buttons on the picture
// and fades the picture towards its dimmed or full opacity. When highlighting is false the button
// list does not affect the outlines, and callers pass it empty.
void MouseBtnSettingsView::updateAppearance(bool highlighting,
                                            const std::vector<MouseButtonPos>& btns,
                                            bool animated) {
    const auto model = btnViewModel();
    if (!model) {
        return;
    }
    model->appearance = {highlighting, btns};
    normalImageView_->setLitOutlines(highlighting ? model->outlineIds(btns)
                                                  : std::vector<std::string>{});
    // The fade starts from the opacity shown now rather than a fixed end, so a change in the
    // middle of a fade does not jump. From 1.0 to 0.7, a progress of 0.5 gives 0.85.
    const double from = normalImageView_->pictureOpacity();
    const double to = highlighting ? kDimmedPicture : 1.0;
    // The animation calls back later, when the picture may already be gone, hence the guarded
    // pointer.
    const QPointer<DevicePictureView> picture(normalImageView_);
    ViewAnimation::start(normalImageView_, appearanceAnimationKey(),
                         animated ? kAppearanceSeconds : 0, [picture, from, to](double progress) {
                             if (picture != nullptr) {
                                 picture->setPictureOpacity(from + (to - from) * progress);
                             }
                         });
}

// The look of a drag that is over no button in particular: every button of the model is lit. It
// serves both when a drag begins and when the pointer leaves a button, so the card does not fall
// back to idle while the drag goes on.
void MouseBtnSettingsView::showDragging() {
    const auto model = btnViewModel();
    if (model) {
        updateAppearance(true, model->buttons(), true);
    }
}

void MouseBtnSettingsView::showIdle() {
    updateAppearance(false, {}, true);
    selectTarget(std::nullopt);
}

std::string MouseBtnSettingsView::tagOf() const {
    const auto model = btnViewModel();
    return model ? model->line().logTag() : std::string("Default");
}

// Null for the picture, which is how the drop callbacks tell it from a box.
MouseBtnSettingsDropTargetView* MouseBtnSettingsView::targetOf(QWidget* view) const {
    return qobject_cast<MouseBtnSettingsDropTargetView*>(view);
}

MouseBtnSettingsDropTargetView* MouseBtnSettingsView::targetFor(MouseButtonPos button) const {
    for (MouseBtnSettingsDropTargetView* target : dropTargetViews()) {
        if (target->btnPos() == button) {
            return target;
        }
    }
    return nullptr;
}

// Selects the box of the given button and returns the others to normal; an empty value clears them
// all.
void MouseBtnSettingsView::selectTarget(std::optional<MouseButtonPos> button) const {
    for (MouseBtnSettingsDropTargetView* target : dropTargetViews()) {
        // The check that a button was given matters: two empty optionals compare equal, so a box
        // without a button would otherwise be selected when clearing.
        target->setState(button && target->btnPos() == button
                             ? MouseBtnSettingsDropTargetView::State::selected
                             : MouseBtnSettingsDropTargetView::State::normal);
    }
}

DropLog MouseBtnSettingsView::dropLog() const {
    return DropLog::stepsViewsAndDrag(tagOf());
}

void MouseBtnSettingsView::dropEntered(QWidget* view) {
    MouseBtnSettingsDropTargetView* target = targetOf(view);
    // Entering the picture ends here, because only dropUpdated receives the position needed to
    // find the button under the pointer.
    if (target == nullptr || !target->btnPos()) {
        return;
    }
    const MouseButtonPos button = *target->btnPos();
    logInfo("鼠标移动进了目标方框: Pos:" + std::string(caseName(button)), tagOf());
    updateAppearance(true, {button}, true);
    selectTarget(button);
}

// Decides whether the drag may drop at this point. A box accepts it anywhere, while the picture
// accepts it only over a button's outline, so the highlight for the picture is handled here rather
// than on entry.
DropProposal MouseBtnSettingsView::dropUpdated(QWidget* view, const QPointF& position) {
    if (view != normalImageView_) {
        return DropProposal::copy;
    }
    const auto model = btnViewModel();
    if (!model) {
        return DropProposal::cancel;
    }
    // The buttons' outlines lie on the picture's canvas, and so does the point that is logged.
    const QRectF canvas = normalImageView_->canvasRect();
    // With the canvas starting at (20, 10), a pointer at (120, 60) becomes (100, 50).
    const QPointF onCanvas = position - canvas.topLeft();
    const std::optional<MouseButtonPos> button = model->btnPos(onCanvas, canvas.size());
    if (!button) {
        // Logs and resets the look only on the step from a button to empty picture; further moves
        // over empty picture leave it alone.
        if (lastBtnPos_) {
            logInfo("鼠标移出了图片上的按键", tagOf());
            showDragging();
            selectTarget(std::nullopt);
        }
        lastBtnPos_.reset();
        return DropProposal::cancel;
    }
    // Reacts only when the button changes. Moves within the same button would otherwise log and
    // restart the fade each time. An empty lastBtnPos_ also differs, so the first button reached
    // counts as a change.
    if (lastBtnPos_ != button) {
        logInfo(pictureButtonEnteredLine(caseName(*button), onCanvas), tagOf());
        updateAppearance(true, {*button}, true);
        selectTarget(button);
    }
    lastBtnPos_ = button;
    return DropProposal::copy;
}

void MouseBtnSettingsView::dropExited(QWidget* view) {
    if (targetOf(view) == nullptr) {
        return;
    }
    // The drag is still running after it leaves a box, so all the buttons light up again instead
    // of the card going idle.
    showDragging();
    selectTarget(std::nullopt);
}

void MouseBtnSettingsView::performDrop(QWidget* view, const DraggedFunction& dragged) {
    // A code that maps to no button function is dropped silently, before any target is looked at.
    const std::optional<MouseButtonFunc> function = MouseButtonFunctions::buttonFunc(dragged.code);
    if (!function) {
        return;
    }
    if (view == normalImageView_) {
        // No position arrives with the drop, so the button is the one dropUpdated recorded last.
        // Without one, or without a box for it, nothing is assigned.
        MouseBtnSettingsDropTargetView* target = lastBtnPos_ ? targetFor(*lastBtnPos_) : nullptr;
        if (target != nullptr) {
            logInfo("在图片上的按键上执行了拖放, Pos: " + std::string(caseName(*lastBtnPos_)),
                    tagOf());
            setupBtnFunc(*function, target);
        }
        return;
    }
    if (MouseBtnSettingsDropTargetView* target = targetOf(view)) {
        setupBtnFunc(*function, target);
    }
}

void MouseBtnSettingsView::dropSessionEnded() {
    showIdle();
}

// Stores the function for the target's button, refreshes its box and then reports the change to
// the page. Drops on the picture and on a box both end here, so an assignment behaves the same
// either way.
void MouseBtnSettingsView::setupBtnFunc(const MouseButtonFunc& function,
                                        MouseBtnSettingsDropTargetView* target) {
    const auto model = btnViewModel();
    if (!model || target == nullptr || !target->btnPos()) {
        logError("A function was dropped on a target without a button");
        return;
    }
    const MouseButtonPos button = *target->btnPos();
    logInfo("设置按键功能。按键：" + std::string(caseName(button)) +
                ", 功能: " + std::string(function.caseName),
            tagOf());
    // The model is updated before the title is set, because funcTitle reads the new assignment
    // back from it. The function is stored for the tap1x action in the model's current scene.
    model->updateUnit({model->scene, button, MouseButtonAction::tap1x, function});
    target->titleLabel()->setText(model->funcTitle(button));
    target->updateUI();
    tellPageCardValueDidChange();
}

// Only asks for confirmation; the model is untouched until the destructive action runs
// resetBtnFuncs.
void MouseBtnSettingsView::onTapResetBtn() {
    const auto model = btnViewModel();
    if (!model) {
        return;
    }
    logInfo("用户点击了重置按钮", tagOf());
    const MouseLineTraits& line = model->line();
    auto* alert = new AlertController(
        line.text("reset_btn_alert", "The functions of all the buttons will be reset."), {});
    const QPointer<MouseBtnSettingsView> body(this);
    // The tag is copied now because tagOf needs the view, which may be gone by the time an action
    // of the alert runs. The cancel action needs nothing but this copy.
    const std::string tag = tagOf();
    alert->addAction({L("alert_button_cancel", "Cancel"), AlertAction::Style::cancel,
                      [tag] { logWarning("⚠️用户取消了重置⚠️", tag); }});
    alert->addAction(
        {line.text("reset_btn_confirm", "Reset"), AlertAction::Style::destructive, [body, tag] {
             logWarning("⚠️用户确认要重置⚠️", tag);
             if (body != nullptr) {
                 body->resetBtnFuncs();
             }
         }});
    presentAlert(alert, parentViewController(this));
}

void MouseBtnSettingsView::resetBtnFuncs() {
    const auto model = btnViewModel();
    if (!model) {
        return;
    }
    model->resetUnits();
    // Has to follow the reset, since it takes the titles from the model.
    reload();
    tellPageCardValueDidChange();
}

// Builds the style sheet of the reset button and its outline from the line's colour names. Those
// names replace %1 and %2 inside the braces, giving the same form as {c_text_primary}. The focus
// ring rule is appended after that substitution, so its text is not affected by it. The ring's
// radius of 5 is the outline's 6 less its 1 pixel border, which keeps the two curves parallel.
void MouseBtnSettingsView::applyResetStyle() {
    const auto model = btnViewModel();
    if (!model) {
        return;
    }
    // The keyboard's ring runs just inside the button's outline, in its shape.
    setNamedColorStyleSheet(
        resetBtnBorderView_,
        QStringLiteral("QWidget#resetBtnBorderView { border: 1px solid {%1}; border-radius: 6px; }"
                       "QPushButton#resetBtn { border: none; font-size: 14px; "
                       "color: {c_text_primary}; }"
                       "QPushButton#resetBtn:hover { color: {%2}; }")
                .arg(QString::fromStdString(model->line().colorName("touch_actions_target_border")),
                     QString::fromStdString(model->line().colorName("card_text_h"))) +
            focusRingRule(
                u"QPushButton#resetBtn",
                {.replacesBorder = true, .besides = QStringLiteral("border-radius: 5px;")}));
}

}  // namespace quorvel
