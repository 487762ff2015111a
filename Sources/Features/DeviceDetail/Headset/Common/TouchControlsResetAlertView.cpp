/*
 * Shows the yes or no question that a touch palette asks before a reset, as a fixed-size panel
 * laid out by hand. The constructor builds the texts, geometry and style once for the current
 * language and the given line. present() then fades the panel in and locks the reset button,
 * answered() passes the choice on to didDetermined, and dismiss() fades the panel out and unlocks
 * the button.
 */
#include "Features/DeviceDetail/Headset/Common/TouchControlsResetAlertView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Utils/AppLanguage.h"

namespace quorvel {
namespace {

// Vertically the question takes 14 to 84 and the answers 98 to 132, within the panel height of
// 150.
constexpr int kQuestionMargin = 16;
constexpr int kAnswerTop = 98;
constexpr int kAnswerHeight = 34;
constexpr int kAnswerSpacing = 12;

}  // namespace

HeadsetTouchControlsResetAlertView::HeadsetTouchControlsResetAlertView(
    const TouchResetQuestion& question, QWidget* parent)
    : InlineQuestion(parent) {
    setObjectName(QStringLiteral("resetAlertView"));
    alertView_ = new QWidget(this);
    alertView_->setObjectName(QStringLiteral("alertView"));
    // Lets this plain widget paint the background and border that the style sheet below gives it
    // by object name.
    alertView_->setAttribute(Qt::WA_StyledBackground, true);
    questionLabel_ = new QLabel(L(question.questionKey, question.question), alertView_);
    questionLabel_->setObjectName(QStringLiteral("questionLabel"));
    questionLabel_->setWordWrap(true);
    questionLabel_->setAlignment(Qt::AlignCenter);
    noBtn_ = new QPushButton(L(question.noKey, question.no), alertView_);
    noBtn_->setObjectName(QStringLiteral("noBtn"));
    yesBtn_ = new QPushButton(L(question.yesKey, question.yes), alertView_);
    yesBtn_->setObjectName(QStringLiteral("yesBtn"));
    for (QPushButton* button : {noBtn_, yesBtn_}) {
        button->setCursor(Qt::PointingHandCursor);
    }
    setAnswers(noBtn_, yesBtn_);

    const TouchPaletteLanguageLook look = touchPaletteLanguageLook(currentLanguage());
    const int width = question.width;
    alertView_->setGeometry(0, 0, width, panelHeight);
    questionLabel_->setGeometry(kQuestionMargin, 14, width - 2 * kQuestionMargin, 70);
    // Both answers share what the margins and the gap leave. For a width of 240 that is (240 - 32
    // - 12) / 2 = 98, so No spans 16 to 114 and Yes 126 to 224.
    const int answerWidth = (width - 2 * kQuestionMargin - kAnswerSpacing) / 2;
    const int yesWidth = look.yesWidth.value_or(answerWidth);
    noBtn_->setGeometry(kQuestionMargin, kAnswerTop, answerWidth, kAnswerHeight);
    // Yes is placed from the right edge, so a language with its own yesWidth moves only its left
    // side. Anything wider than answerWidth eats into the 12 px gap, since No does not shrink.
    yesBtn_->setGeometry(width - kQuestionMargin - yesWidth, kAnswerTop, yesWidth, kAnswerHeight);
    setFixedSize(width, panelHeight);

    opacity_ = new QGraphicsOpacityEffect(this);
    // Qt's effect starts at 0.7; the palette fades from 0 each time it asks.
    opacity_->setOpacity(1);
    setGraphicsEffect(opacity_);

    // Yes is filled like every primary button, so its title keeps the contrast of one, and takes
    // its ring as they do, inside its fill; No's ring takes the place of its own border.
    const QString noBorder =
        QStringLiteral("{c_%1touch_controls_alert_btn_border}").arg(QLatin1String(question.line));
    // The 3 px margin of Yes leaves room for its focus ring, and its side padding drops from 6 to
    // 3 px to make up for it, so the title keeps the same space. Rules go by object name, so
    // renaming a widget above loses its style.
    setNamedColorStyleSheet(
        this,
        QStringLiteral("QWidget#alertView { background: {c_card_background}; "
                       "border: 1px solid {c_device_card_border}; border-radius: 13px; }"
                       "QLabel#questionLabel { color: {c_text_primary}; font-size: 14px; "
                       "background: transparent; }"
                       "QPushButton { font-size: %1px; border-radius: 4px; padding: 0 6px; }"
                       "QPushButton#yesBtn { background: {c_accent_fill}; color: {c_on_accent}; "
                       "margin: 3px; background-clip: margin; padding: 0 3px; }"
                       "QPushButton#yesBtn:pressed { background: {c_accent_pressed}; }"
                       "QPushButton#noBtn { background: transparent; color: {c_text_primary}; "
                       "border: 1px solid %2; }")
                .arg(look.dialogButtonFontPixels)
                .arg(noBorder) +
            focusRingRule(u"QPushButton#yesBtn", {.color = "c_on_accent"}) +
            focusRingRule(u"QPushButton#noBtn", {.replacesBorder = true}));
}

void HeadsetTouchControlsResetAlertView::present(QPushButton* resetButton) {
    // Set before show(), so the panel does not flash at its last opacity before the fade begins.
    opacity_->setOpacity(0);
    show();
    raise();
    // The question takes the focus before the reset button lets it go, which would otherwise
    // hand it to whatever control comes next on the screen.
    ask();
    resetButton->setEnabled(false);
    fadeOpacity(this, QStringLiteral("fade"), opacity_, 1,
                HeadsetTouchControlsView::resetAlertFadeSeconds);
}

void HeadsetTouchControlsResetAlertView::dismiss(QPushButton* resetButton) {
    // Undoes the lock from present() at once, without waiting for the fade to end.
    resetButton->setEnabled(true);
    fadeOpacity(this, QStringLiteral("fade"), opacity_, 0,
                HeadsetTouchControlsView::resetAlertFadeSeconds, [question = QPointer(this)] {
                    // The fade may end after the panel has been destroyed, hence the QPointer.
                    // Hiding waits until the end, or the fade would not be seen.
                    if (question) {
                        question->hide();
                    }
                });
}

// Passes the answer on but does not close the panel; that takes a call of dismiss().
void HeadsetTouchControlsResetAlertView::answered(bool acting) {
    if (didDetermined) {
        didDetermined(acting);
    }
}

}  // namespace quorvel
