#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "Ports/RunLoop.h"

class QLabel;

namespace quorvel {

class PageCover;

// The overlay that shows a spinner or a short message over a view (over a window's page). It
// appears after its delay on the main run loop, never within the call that asks for it; a message
// HUD goes 1.5 seconds after it appeared, a loading HUD when its caller hides it (but not before it
// has shown for 1.5 s).
class HUD final : public QWidget {
    Q_OBJECT
  public:
    enum class Mode { indeterminate, text, customView };

    static constexpr double minimumShowTime = 1.5;
    static constexpr double messageShowTime = 1.5;

    ~HUD() override;

    // A loading HUD without text on the key window, at once.
    static HUD* show();
    static HUD* showLoading(const QString& message, QWidget* host = nullptr, double delay = 0);
    // The general forms: the text wins over the attributed (rich) text.
    static HUD* showLoading(const QString& message, const QString& richMessage, QWidget* host,
                            double delay);
    static HUD* show(const QString& message, const QString& imageName, const QString& richMessage,
                     QWidget* host, double delay);
    // Text-only message HUDs; the three make the same HUD.
    static HUD* showWithMsg(const QString& message, double delay = 0, QWidget* host = nullptr);
    static HUD* showSucWithMsg(const QString& message, double delay = 0, QWidget* host = nullptr);
    static HUD* showFailWithMsg(const QString& message, double delay = 0, QWidget* host = nullptr);

    Mode mode() const { return mode_; }
    QString labelText() const { return text_; }
    bool isShown() const { return shown_; }
    // Hides the HUD (after the minimum show time) and deletes it.
    void hideAnimated();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    HUD(QWidget* host, Mode mode, const QString& text, const QString& imageName);
    static HUD* make(QWidget* host, Mode mode, const QString& text, const QString& imageName,
                     double delay);
    void appear();
    void finish();

    Mode mode_;
    QString text_;
    QString imageName_;
    bool shown_ = false;
    bool hideRequested_ = false;
    RunLoop::TimePoint shownAt_{};
    int spinnerAngle_ = 0;
    TimerHandle spinnerTimer_;
    TimerHandle hideTimer_;
    QRect bezel_;
    std::unique_ptr<PageCover> cover_;
};

}  // namespace quorvel
