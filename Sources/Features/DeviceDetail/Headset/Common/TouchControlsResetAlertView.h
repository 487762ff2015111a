#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "Common/UIKit/InlineQuestion.h"

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;

namespace quorvel {

// What a line's touch palette asks before it resets: the texts (translation key and English
// text) and the colours of the line. Every line's question looks and answers alike.
struct TouchResetQuestion {
    const char* questionKey;
    const char* question;
    const char* yesKey;
    const char* yes;
    const char* noKey;
    const char* no;
    // The prefix of the line's colour names ("hcv_"): the border of the No button.
    std::string_view line;
    // The panel's width; its height is the same on every line.
    int width = 240;
};

// The reset question inside a touch palette card: the question over two answers, No (safe) on
// the left and Yes on the right. It starts hidden; the palette fades it in and out through its
// opacity effect. The keyboard answers it as any question (see InlineQuestion).
class HeadsetTouchControlsResetAlertView final : public InlineQuestion {
    Q_OBJECT
  public:
    static constexpr int panelHeight = 150;

    explicit HeadsetTouchControlsResetAlertView(const TouchResetQuestion& question,
                                                QWidget* parent = nullptr);

    QWidget* alertView() const { return alertView_; }
    QLabel* questionLabel() const { return questionLabel_; }
    QPushButton* yesBtn() const { return yesBtn_; }
    QPushButton* noBtn() const { return noBtn_; }
    QGraphicsOpacityEffect* opacity() const { return opacity_; }

    // Set by the palette each time it opens the question; told true for yes.
    std::function<void(bool)> didDetermined;

    // Fades the question in over the palette with the focus on its safe answer; the palette's
    // reset button waits meanwhile.
    void present(QPushButton* resetButton);
    // Fades it out and hides it at the end, unless it was presented again meanwhile.
    void dismiss(QPushButton* resetButton);

  protected:
    void answered(bool acting) override;

  private:
    QWidget* alertView_ = nullptr;
    QLabel* questionLabel_ = nullptr;
    QPushButton* yesBtn_ = nullptr;
    QPushButton* noBtn_ = nullptr;
    QGraphicsOpacityEffect* opacity_ = nullptr;
};

}  // namespace quorvel
