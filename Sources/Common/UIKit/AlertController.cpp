/*
 * Builds a modal alert card with a title, a message, optional fields and a row of buttons, and
 * presents it above whatever is already on screen. Callers fill the card through addAction,
 * addTextField and the like, then hand it to presentAlert; the helpers at the end do both for
 * fixed messages. Clicks, Return and Escape all end in trigger, which accepts one answer,
 * dismisses the alert and then runs that action's handler. Buttons, their object names and their
 * click handlers share the index of their entry in actions_.
 */
#include "Common/UIKit/AlertController.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLengthCounter.h"
#include "Common/UIKit/ViewHierarchy.h"

namespace quorvel {
namespace {
constexpr int kCardWidth = 400;
// The order is left, top, right, bottom, so a card 400 wide keeps 400 - 28 - 28 = 344 for its
// content.
constexpr QMargins kCardMargins{28, 26, 28, 22};
constexpr int kButtonSpacing = 10;

// Alerts go over whatever is already shown on top of the screen they are meant for.
BaseViewController* topOfChain(BaseViewController* controller) {
    // present refuses a screen that already presents one, so the alert has to go to the end of the
    // chain. A null controller falls through and is returned as null.
    while (controller != nullptr && controller->presentedViewController() != nullptr) {
        controller = controller->presentedViewController();
    }
    return controller;
}

// The top of what `presenter` shows, else of the key window's screens; none without either.
BaseViewController* alertTarget(BaseViewController* presenter) {
    BaseViewController* target = presenter;
    if (target == nullptr) {
        if (BaseViewController* root = keyWindowRootViewController()) {
            // topVisibleViewController may stop at a child screen without looking at what that
            // child presents; topOfChain below follows it from there.
            target = root->topVisibleViewController();
        }
    }
    return target != nullptr ? topOfChain(target) : nullptr;
}
}  // namespace

AlertController::AlertController(const QString& title, const QString& message)
    : title_(title), message_(message) {
    setObjectName(QStringLiteral("alertController"));
    // Lets the alert hold the focus itself, which viewDidAppear needs when there is neither a
    // field nor a button.
    setFocusPolicy(Qt::StrongFocus);

    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("alertCard"));
    card_->setAttribute(Qt::WA_StyledBackground, true);
    card_->setFixedWidth(kCardWidth);
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setBlurRadius(40);
    shadow->setOffset(0, 12);
    shadow->setColor(QColor(0, 0, 0, 70));
    card_->setGraphicsEffect(shadow);

    auto* cardLayout = new QVBoxLayout(card_);
    cardLayout->setContentsMargins(kCardMargins);
    cardLayout->setSpacing(10);
    titleLabel_ = new QLabel(title_, card_);
    titleLabel_->setObjectName(QStringLiteral("alertTitleLabel"));
    titleLabel_->setWordWrap(true);
    titleLabel_->setAlignment(Qt::AlignHCenter);
    // A hidden label takes no room in the layout, so an alert without a title starts with its
    // message.
    titleLabel_->setVisible(!title_.isEmpty());
    cardLayout->addWidget(titleLabel_);
    messageLabel_ = new QLabel(message_, card_);
    messageLabel_->setObjectName(QStringLiteral("alertMessageLabel"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setAlignment(Qt::AlignHCenter);
    messageLabel_->setVisible(!message_.isEmpty());
    cardLayout->addWidget(messageLabel_);
    // Fields, length counters and content views share this layout between the message and the
    // buttons, in the order they are added.
    fieldsLayout_ = new QVBoxLayout;
    fieldsLayout_->setContentsMargins(0, 6, 0, 0);
    cardLayout->addLayout(fieldsLayout_);
    cardLayout->addSpacing(10);
    buttonRow_ = new QWidget(card_);
    cardLayout->addWidget(buttonRow_);

    auto* outer = new QGridLayout(this);
    outer->addWidget(card_, 0, 0, Qt::AlignCenter);
}

void AlertController::addAction(AlertAction action) {
    actions_.push_back(std::move(action));
    // The whole row is made anew, so button pointers obtained from buttonAt before this call are
    // no longer valid.
    rebuildButtons();
}

QLineEdit* AlertController::addTextField(const std::function<void(QLineEdit*)>& configure) {
    auto* field = new QLineEdit(card_);
    field->setObjectName(QStringLiteral("alertTextField"));
    field->setMinimumHeight(38);
    if (configure) {
        configure(field);
    }
    fieldsLayout_->addWidget(field);
    // The first field added is the one viewDidAppear focuses.
    textFields_.push_back(field);
    return field;
}

QLabel* AlertController::addLengthCounter(QLineEdit* field) {
    auto* counter = new QLabel(card_);
    counter->setObjectName(QStringLiteral("alertLengthCounter"));
    counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    attachLengthCounter(field, counter);
    // The counter goes to the end of the layout, so add it right after its field; a field added in
    // between would stand between the two.
    fieldsLayout_->addWidget(counter);
    return counter;
}

void AlertController::addContentView(QWidget* view) {
    // The card becomes the parent and deletes the view with itself. The view must not be null.
    view->setParent(card_);
    fieldsLayout_->addWidget(view);
}

void AlertController::setTitle(const QString& title) {
    title_ = title;
    titleLabel_->setText(title);
    titleLabel_->setVisible(!title.isEmpty());
}

void AlertController::setMessage(const QString& message) {
    message_ = message;
    messageLabel_->setText(message);
    messageLabel_->setVisible(!message.isEmpty());
}

QPushButton* AlertController::buttonAt(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index] : nullptr;
}

void AlertController::rebuildButtons() {
    // A widget holds one layout at a time, so the old one must go before the new one is installed
    // on buttonRow_. Deleting a layout leaves its buttons alive, hence the loop that follows.
    delete buttonRow_->layout();
    for (QPushButton* button : buttons_) {
        delete button;
    }
    buttons_.clear();
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, buttonRow_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kButtonSpacing);
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        const AlertAction& action = actions_[index];
        auto* button = new QPushButton(action.title, buttonRow_);
        button->setObjectName(QStringLiteral("alertButton%1").arg(index));
        button->setProperty("role", QStringLiteral("alertButton"));
        // Both properties are set before arrangeButtons polishes the button, so style sheet rules
        // that select on them already count when its width is measured.
        button->setProperty("alertStyle", action.style == AlertAction::Style::destructive
                                              ? QStringLiteral("destructive")
                                          : action.style == AlertAction::Style::cancel
                                              ? QStringLiteral("cancel")
                                              : QStringLiteral("default"));
        button->setMinimumHeight(38);
        button->setCursor(Qt::PointingHandCursor);
        // Capturing the index is enough because addAction appends, which leaves the earlier
        // indexes as they were.
        connect(button, &QPushButton::clicked, this, [this, index] { trigger(index); });
        layout->addWidget(button);
        buttons_.push_back(button);
    }
    arrangeButtons();
}

void AlertController::arrangeButtons() {
    auto* layout = qobject_cast<QBoxLayout*>(buttonRow_->layout());
    // The row has no layout until the first addAction, yet viewWillAppear also comes here for an
    // alert without buttons.
    if (layout == nullptr) {
        return;
    }
    // Two buttons sit side by side where both titles fit whole; else, and with more, they stack
    // up, each as wide as the card, rather than cut a title.
    int needed = kButtonSpacing * (static_cast<int>(buttons_.size()) - 1);
    for (QPushButton* button : buttons_) {
        button->ensurePolished();
        needed += button->sizeHint().width();
    }
    // The room is 344. Hints of 160 and 170 need 10 + 160 + 170 = 340 and sit side by side; 180
    // and 170 need 360 and stack.
    const int room = kCardWidth - kCardMargins.left() - kCardMargins.right();
    const bool sideBySide = buttons_.size() <= 2 && needed <= room;
    layout->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Answers the alert once: triggered_ makes a second click or key press do nothing, so two handlers
// cannot both run.
void AlertController::trigger(std::size_t index) {
    if (index >= actions_.size() || triggered_) {
        return;
    }
    triggered_ = true;
    std::function<void()> handler = actions_[index].handler;
    // Dismissing first clears the presenter's link to this alert, so the handler can present
    // another screen from the same presenter without being refused. The alert is deleted later,
    // from the event loop, so a handler can still read its text fields.
    dismiss(true);
    if (handler) {
        handler();
    }
}

// Escape picks the first cancel action, or the sole action when there is one. With two actions and
// no cancel among them the alert stays open, and handleEscape still reports the key as handled.
void AlertController::dismissOnEscape() {
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        if (actions_[index].style == AlertAction::Style::cancel) {
            trigger(index);
            return;
        }
    }
    // With one button there is nothing else to choose.
    if (actions_.size() == 1) {
        trigger(0);
    }
}

void AlertController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button is the one the user chose; otherwise the alert's default.
        if (pressFocusedButton()) {
            return;
        }
        // Reached when no button has the focus, for example while typing in a field: with Cancel
        // and Delete, in that order, Return then triggers Delete.
        for (std::size_t index = 0; index < actions_.size(); ++index) {
            if (actions_[index].style != AlertAction::Style::cancel) {
                trigger(index);
                return;
            }
        }
        // With nothing but cancel actions, or none, Return ends here and the base does not see it.
        return;
    }
    BaseViewController::keyPressEvent(event);
}

void AlertController::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // The alert covers the page, so filling its whole area dims what lies below; the card is a
    // child and paints on top.
    painter.fillRect(rect(), namedColor("c_dim_overlay"));
}

void AlertController::viewWillAppear() {
    BaseViewController::viewWillAppear();
    // The titles are measured in the fonts the style gives them by now.
    arrangeButtons();
}

// Runs inside the show call of present, which afterwards leaves the focus alone if it already lies
// within the alert. The choice made here therefore holds.
void AlertController::viewDidAppear() {
    if (!textFields_.empty()) {
        giveFocus(textFields_.front());
        // Typing replaces a prefilled text at once.
        textFields_.front()->selectAll();
    } else if (QPushButton* safe = buttonAt(safeAnswerIndex())) {
        // The answer that changes nothing takes the focus, so that Return or Space pressed
        // without a look at the question keeps everything as it was.
        giveFocus(safe);
    } else {
        giveFocus(this);
    }
}

// Without actions this still returns 0, for which buttonAt gives null, and the focus goes to the
// alert itself.
std::size_t AlertController::safeAnswerIndex() const {
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        if (actions_[index].style == AlertAction::Style::cancel) {
            return index;
        }
    }
    // Without a cancel button every button acts; the first is the alert's default.
    return 0;
}

AlertController* showOKAlert(const QString& title, BaseViewController* presenter,
                             std::function<void()> handler) {
    // The empty message hides the message label.
    return showOKAlert(title, QString(), presenter, std::move(handler));
}

AlertController* showOKAlert(const QString& title, const QString& message,
                             BaseViewController* presenter, std::function<void()> handler) {
    auto* alert = new AlertController(title, message);
    alert->addAction(
        {L("alert_button_ok", "OK"), AlertAction::Style::defaultStyle, std::move(handler)});
    // Without a target the alert is returned unpresented and still without a parent.
    if (BaseViewController* target = alertTarget(presenter)) {
        target->present(alert, true);
    }
    return alert;
}

// Takes over the alert in either case: after false it is already deleted and the caller's pointer
// must not be used.
bool presentAlert(AlertController* alert, BaseViewController* presenter) {
    BaseViewController* target = alertTarget(presenter);
    if (target == nullptr) {
        delete alert;
        return false;
    }
    target->present(alert, true);
    return true;
}

namespace {
AlertController* showMessage(BaseViewController* presenter, const QString& message) {
    // Unlike presentAlert, a missing presenter does not fall back to the key window: nothing is
    // shown and the caller gets null.
    if (presenter == nullptr) {
        return nullptr;
    }
    auto* alert = new AlertController(QString(), message);
    // The empty handler means Confirm just closes the alert.
    alert->addAction({L("dialog_confirm_text", "Confirm"), AlertAction::Style::defaultStyle, {}});
    topOfChain(presenter)->present(alert, false);
    return alert;
}
}  // namespace

// This and the three functions below differ in their text alone; each returns null when presenter
// is null.
AlertController* MessageBoxUtils::showFirmwareVersionInvalid(BaseViewController* presenter) {
    return showMessage(presenter, L("headset_fw_version_invalid", "headset_fw_version_invalid"));
}

AlertController* MessageBoxUtils::showMicOpenTips(BaseViewController* presenter) {
    return showMessage(presenter, L("headset_mic_open_tips", "Flip mic down to unmute."));
}

AlertController* MessageBoxUtils::showOpenHeadsetTips(BaseViewController* presenter) {
    return showMessage(presenter, L("headset_offline_tips", "Please turn on the headset"));
}

AlertController* MessageBoxUtils::showEQNotSupportTips(BaseViewController* presenter) {
    return showMessage(presenter, L("headset_eq_not_support_tips",
                                    "The current version does not support EQ parameter "
                                    "adjustment. Please upgrade to the latest version."));
}

}  // namespace quorvel
