#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "Common/Base/BaseViewController.h"

class QLineEdit;
class QPushButton;
class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace quorvel {

// One button of an alert.
struct AlertAction {
    enum class Style { defaultStyle, cancel, destructive };
    QString title;
    Style style = Style::defaultStyle;
    std::function<void()> handler;
};

// A window-modal alert: a card with a title, a message, optional text fields and its buttons,
// over a dimmed window. Two buttons stand side by side where both titles fit whole, else, as more
// buttons do, one above the other. A button dismisses the alert, then runs its handler. The first
// text field has the focus as the alert shows, else its safe answer (the cancel button, else the
// first); Tab goes round its buttons and fields. Return presses the focused button, else the first
// one that is not a cancel button; Escape presses the cancel button, or the only button.
class AlertController final : public BaseViewController {
    Q_OBJECT
  public:
    AlertController(const QString& title, const QString& message);

    void addAction(AlertAction action);
    // Adds a text field; `configure` sets it up (placeholder, text).
    QLineEdit* addTextField(const std::function<void(QLineEdit*)>& configure = {});
    // Adds, under `field`, the count of its letters against its room, which says when it is full.
    QLabel* addLengthCounter(QLineEdit* field);
    // Adds a view below the message (and the text fields), taking ownership of it.
    void addContentView(QWidget* view);
    // Changes the texts while the alert shows (an alert that reports progress).
    void setTitle(const QString& title);
    void setMessage(const QString& message);

    QString title() const { return title_; }
    QString message() const { return message_; }
    const std::vector<AlertAction>& actions() const { return actions_; }
    std::vector<QLineEdit*> textFields() const { return textFields_; }
    QPushButton* buttonAt(std::size_t index) const;

    // Presses the button of that index, as a click would.
    void trigger(std::size_t index);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dismissOnEscape() override;
    void paintEvent(QPaintEvent* event) override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void rebuildButtons();
    void arrangeButtons();
    // The button that the focus starts on.
    std::size_t safeAnswerIndex() const;

    QString title_;
    QString message_;
    std::vector<AlertAction> actions_;
    std::vector<QLineEdit*> textFields_;
    std::vector<QPushButton*> buttons_;
    QWidget* card_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    QVBoxLayout* fieldsLayout_ = nullptr;
    QWidget* buttonRow_ = nullptr;
    bool triggered_ = false;
};

// Presents `alert` on top of what `presenter` shows, else on top of the key window's screens.
// False when there is no screen to present on; the alert is then deleted.
bool presentAlert(AlertController* alert, BaseViewController* presenter = nullptr);

// An alert with a title, no message and one "OK" button that calls `handler`; presented on
// `presenter`, else on the top visible screen of the key window (not at all when there is none).
// Returned in every case.
AlertController* showOKAlert(const QString& title, BaseViewController* presenter = nullptr,
                             std::function<void()> handler = {});
// The same with a message under the title, for what takes more than a short title to say.
AlertController* showOKAlert(const QString& title, const QString& message,
                             BaseViewController* presenter = nullptr,
                             std::function<void()> handler = {});

// The application's fixed message alerts. Each does nothing without a presenting screen.
class MessageBoxUtils {
  public:
    MessageBoxUtils() = delete;
    static AlertController* showFirmwareVersionInvalid(BaseViewController* presenter);
    static AlertController* showMicOpenTips(BaseViewController* presenter);
    static AlertController* showOpenHeadsetTips(BaseViewController* presenter);
    static AlertController* showEQNotSupportTips(BaseViewController* presenter);
};

}  // namespace quorvel
