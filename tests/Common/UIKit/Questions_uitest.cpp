// The questions the screens ask, as a keyboard user and a user who needs contrast meet them: the
// focus starts on the answer that changes nothing, Tab goes round the answers with a ring, Escape
// answers with the safe answer and leaves the screen that asked open, and every answer's title
// reads at 4.5:1 in both appearances, on a button that shows its shape.

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"
#include "Features/DeviceDetail/Mouse/MouseScreenSupport.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "UiSupport/PixelMeasures.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/TextFit.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

// The colours the window draws over `area` (in window coordinates) but inside `leaveOut`, with
// the number of pixels of each.
std::map<QRgb, int> drawnColors(QWidget* window, const QRect& area, const QRect& leaveOut = {}) {
    const QImage drawn = window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!leaveOut.contains(area.topLeft() + QPoint(x, y))) {
                ++counts[drawn.pixel(x, y)];
            }
        }
    }
    return counts;
}

QRgb commonest(const std::map<QRgb, int>& counts) {
    return std::max_element(counts.begin(), counts.end(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// The commonest colour inside a button's border: its fill.
QRect insideOf(QAbstractButton* button) {
    return {button->mapTo(button->window(), QPoint(4, 4)), button->size() - QSize(8, 8)};
}

// The contrast of a button's title against its fill as the window draws it: the title is the
// pixel that stands out most from the fill.
double titleContrast(QAbstractButton* button) {
    const std::map<QRgb, int> counts = drawnColors(button->window(), insideOf(button));
    const QRgb fill = commonest(counts);
    double strongest = 1;
    for (const auto& [color, count] : counts) {
        strongest = std::max(strongest, contrastRatio(color, fill));
    }
    return strongest;
}

// How a button's fill stands out from what lies round it, as the window draws both: the
// commonest colour of a band just outside the button against the fill.
double shapeOf(QAbstractButton* button) {
    const QRect outline(button->mapTo(button->window(), QPoint(0, 0)), button->size());
    const QRgb around =
        commonest(drawnColors(button->window(), outline.adjusted(-4, -4, 4, 4), outline));
    return contrastRatio(commonest(drawnColors(button->window(), insideOf(button))), around);
}

class QuestionsTest : public RootScreenTest {
  protected:
    void SetUp() override {
        RootScreenTest::SetUp();
        activate(root);
    }
    void TearDown() override {
        setDark(false);
        RootScreenTest::TearDown();
    }
    // A screen presented over the root, as a detail screen is, with the button a question is
    // asked from; the button has the focus, from the keyboard.
    QPushButton* presentScreenAskingFrom() {
        screen = new BaseViewController;
        root->present(screen, false);
        auto* ask = new QPushButton(QStringLiteral("Ask"), screen);
        ask->setProperty("role", QStringLiteral("secondary"));
        ask->setGeometry(40, 40, 120, 40);
        ask->show();
        settle();
        focusFromKeyboard(ask);
        return ask;
    }

    QPointer<BaseViewController> screen;
};

TEST_F(QuestionsTest, AnAlertStartsOnItsSafeAnswerAndEscapeAnswersItLeavingTheScreenOpen) {
    using Style = AlertAction::Style;
    struct Case {
        const char* what;
        std::vector<Style> styles;
        std::size_t safe;
    };
    // As the delete and exit questions, the language question, and a message.
    const Case cases[] = {
        {"cancel and destructive", {Style::cancel, Style::destructive}, 0},
        {"default and cancel", {Style::defaultStyle, Style::cancel}, 1},
        {"one button", {Style::defaultStyle}, 0},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        QPushButton* ask = presentScreenAskingFrom();
        std::vector<int> presses(example.styles.size(), 0);
        AlertController* alert = nullptr;
        const auto askQuestion = [&] {
            alert = new AlertController(QStringLiteral("Question"), QString());
            for (std::size_t index = 0; index < example.styles.size(); ++index) {
                alert->addAction({QStringLiteral("Answer %1").arg(index), example.styles[index],
                                  [&presses, index] { ++presses[index]; }});
            }
            ASSERT_TRUE(presentAlert(alert, screen));
            settle();
        };
        askQuestion();
        QPushButton* safe = alert->buttonAt(example.safe);
        EXPECT_EQ(root->focusWidget(), safe);
        const std::size_t acting = example.safe == 0 ? 1 : 0;
        if (example.styles.size() == 2) {
            expectTabWalksTheAnswers(safe, alert->buttonAt(acting));
        } else {
            // Tab keeps the focus on the only answer, with its ring.
            typeKey(root, Qt::Key_Tab);
            EXPECT_EQ(root->focusWidget(), safe);
            EXPECT_GE(ringContrast(safe), focusRingContrast);
        }

        typeKey(root, Qt::Key_Escape);
        std::vector<int> onlySafe(example.styles.size(), 0);
        onlySafe[example.safe] = 1;
        EXPECT_EQ(presses, onlySafe);
        EXPECT_EQ(root->presentedViewController(), screen.data());
        EXPECT_EQ(topAlert(screen), nullptr);
        // The focus is back where the question was asked, with its ring: the user is on keys.
        EXPECT_EQ(root->focusWidget(), ask);
        EXPECT_GE(ringContrast(ask), focusRingContrast);

        if (example.styles.size() == 2) {
            // Return presses the focused answer, here the acting one after a Tab.
            askQuestion();
            typeKey(root, Qt::Key_Tab);
            typeKey(root, Qt::Key_Return);
            EXPECT_EQ(presses[acting], 1);
        }
        // An answer given with a click hands the focus back without a ring.
        askQuestion();
        click(alert->buttonAt(example.safe));
        settle();
        EXPECT_EQ(root->focusWidget(), ask);
        EXPECT_LT(ringPixels(ask), visibleRingPixels / 4);
        root->dismiss(false);
        settle();
    }
}

TEST_F(QuestionsTest, EveryQuestionsAnswersReadAtTextContrastAndShowTheirShapeInBothAppearances) {
    registerHRDColors();
    struct Question {
        std::string what;
        std::vector<QAbstractButton*> answers;
    };
    std::vector<Question> questions;
    std::vector<std::unique_ptr<QWidget>> panels;
    const auto addTouchQuestion = [&](const std::string& what, const TouchResetQuestion& texts) {
        auto panel = std::make_unique<HeadsetTouchControlsResetAlertView>(texts);
        panel->show();
        questions.push_back({what, {panel->noBtn(), panel->yesBtn()}});
        panels.push_back(std::move(panel));
    };
    for (const HeadsetScreenTraits* traits :
         {&corvaneScreenTraits(), &pallixScreenTraits(), &tamberScreenTraits()}) {
        if (traits->registerColors != nullptr) {
            traits->registerColors();
        }
        addTouchQuestion(std::string(traits->notificationPrefix) + "touch reset",
                         touchControlsResetQuestion(*traits));
    }
    addTouchQuestion("hrd touch reset", hrdTouchControlsResetQuestion());

    // An alert with a button of each style.
    auto* alert = new AlertController(QStringLiteral("Question"), QString());
    for (const auto style : {AlertAction::Style::cancel, AlertAction::Style::defaultStyle,
                             AlertAction::Style::destructive}) {
        alert->addAction({QStringLiteral("Answer"), style, {}});
    }
    ASSERT_TRUE(presentAlert(alert, root));
    settle();
    questions.push_back({"alert", {alert->buttonAt(0), alert->buttonAt(1), alert->buttonAt(2)}});

    for (const bool dark : {false, true}) {
        setDark(dark);
        settle();
        for (const Question& question : questions) {
            for (QAbstractButton* answer : question.answers) {
                answer->clearFocus();
                EXPECT_GE(titleContrast(answer), textContrast)
                    << question.what << " " << answer->objectName().toStdString()
                    << (dark ? " dark" : " light");
            }
        }
        // An alert's answers are buttons in either appearance: their fill stands out from the
        // alert as it does in light.
        for (QAbstractButton* answer : questions.back().answers) {
            EXPECT_GE(shapeOf(answer), shapeContrast)
                << answer->objectName().toStdString() << (dark ? " dark" : " light");
        }
        snapshot(root, QStringLiteral("alert_answers_%1")
                           .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
    }
}

TEST_F(QuestionsTest, TheTouchResetQuestionsFitInTheLongerLanguages) {
    registerHRDColors();
    if (corvaneScreenTraits().registerColors != nullptr) {
        corvaneScreenTraits().registerColors();
    }
    for (const AppLanguage language :
         {AppLanguage::German, AppLanguage::Polish, AppLanguage::French}) {
        const QString code = QString::fromLatin1(rawValue(language).data());
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(installInterfaceLanguage(language));
        const std::pair<QString, TouchResetQuestion> questions[] = {
            {QStringLiteral("hcv"), touchControlsResetQuestion(corvaneScreenTraits())},
            {QStringLiteral("hrd"), hrdTouchControlsResetQuestion()},
        };
        for (const auto& [line, texts] : questions) {
            HeadsetTouchControlsResetAlertView panel(texts);
            panel.show();
            settle();
            const auto problems = textFitProblems(&panel);
            EXPECT_TRUE(problems.empty()) << describe(problems).toStdString();
            snapshotLightAndDark(&panel, QStringLiteral("%1_reset_question_%2").arg(line, code));
        }
    }
}

TEST_F(QuestionsTest, AFilledAnswersRingStandsOutFromItsFillInEveryLanguageAndAppearance) {
    registerHRDColors();
    if (corvaneScreenTraits().registerColors != nullptr) {
        corvaneScreenTraits().registerColors();
    }
    for (const AppLanguage language :
         {AppLanguage::English, AppLanguage::German, AppLanguage::Czech, AppLanguage::Polish}) {
        const QString code = QString::fromLatin1(rawValue(language).data());
        SCOPED_TRACE(code.toStdString());
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        struct Answer {
            QString what;
            QAbstractButton* button;
            QWidget* shown;
        };
        std::vector<Answer> answers;
        std::vector<std::unique_ptr<QWidget>> panels;
        for (const auto& [line, texts] :
             {std::pair{QStringLiteral("hcv"), touchControlsResetQuestion(corvaneScreenTraits())},
              std::pair{QStringLiteral("hrd"), hrdTouchControlsResetQuestion()}}) {
            auto panel = std::make_unique<HeadsetTouchControlsResetAlertView>(texts);
            panel->show();
            answers.push_back({line + QStringLiteral("_reset_yes"), panel->yesBtn(), panel.get()});
            panels.push_back(std::move(panel));
        }
        // The restart offer of the settings, and a message with one answer.
        auto* restart = new AlertController(
            QString(), L("alert_before_change_language",
                         "The language will be updated after application restarts! Do you want "
                         "to restart immediately?"));
        restart->addAction(
            {L("alert_change_language_btn_yes", "Yes"), AlertAction::Style::defaultStyle, {}});
        restart->addAction(
            {L("alert_change_language_btn_no", "No"), AlertAction::Style::cancel, {}});
        ASSERT_TRUE(presentAlert(restart, root));
        settle();
        answers.push_back({QStringLiteral("restart_yes"), restart->buttonAt(0), root});

        for (const Answer& answer : answers) {
            activate(answer.button->window());
            focusFromKeyboard(answer.button);
            for (const bool dark : {false, true}) {
                setDark(dark);
                settle();
                EXPECT_GE(ringContrast(answer.button), focusRingContrast)
                    << answer.what.toStdString() << (dark ? " dark" : " light");
                snapshot(answer.shown,
                         QStringLiteral("%1_focused_%2_%3")
                             .arg(answer.what, code,
                                  dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
            setDark(false);
        }
        root->dismiss(false);
        settle();

        // As a card shows it: a title and the message under it.
        AlertController* note = showOKAlert(L("alert_profile_no_room_title", "Profile not saved"),
                                            L("alert_profile_no_room", "No room"), root);
        settle();
        ASSERT_EQ(root->focusWidget(), note->buttonAt(0));
        typeKey(root, Qt::Key_Tab);
        for (const bool dark : {false, true}) {
            setDark(dark);
            settle();
            EXPECT_GE(ringContrast(note->buttonAt(0)), focusRingContrast) << dark;
            snapshot(root, QStringLiteral("no_room_ok_focused_%1_%2")
                               .arg(code, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        setDark(false);
        root->dismiss(false);
        settle();
    }
}

// The mouse's reset asks with an alert over the mouse's screen.
class MouseResetQuestionTest : public MouseScreenTest {};

TEST_F(MouseResetQuestionTest, StartsOnCancelAndEscapeKeepsTheFunctionsAndTheScreen) {
    activate(root);
    auto profile = corvaneProfile();
    MCV_ViewController* screen = openCorvane(profile);
    FeaturesBaseViewController* page = showPage(screen, 0);
    auto* body = bodyOf<MouseBtnSettingsView>(page, 0);
    ASSERT_NE(body, nullptr);
    QWidget* sideButton = body->dropTargetViews().at(4);
    body->dropEntered(sideButton);
    body->performDrop(sideButton, {"mcv", 102, QStringLiteral("DPI Down")});
    body->dropSessionEnded();
    settle();
    ASSERT_EQ(profile->btns.at("default").lf, 102);

    click(body->resetBtn());
    settle();
    AlertController* alert = topAlert(page);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->actions()[0].style, AlertAction::Style::cancel);
    expectTabWalksTheAnswers(alert->buttonAt(0), alert->buttonAt(1));
    typeKey(root, Qt::Key_Escape);
    EXPECT_EQ(topAlert(page), nullptr);
    EXPECT_EQ(root->presentedViewController(), screen);
    EXPECT_EQ(profile->btns.at("default").lf, 102);
}

TEST_F(MouseResetQuestionTest, TheResetButtonShowsARingThatStandsOutOnEveryLine) {
    activate(root);
    for (const AppLanguage language :
         {AppLanguage::English, AppLanguage::German, AppLanguage::Czech, AppLanguage::Polish}) {
        const QString code = QString::fromLatin1(rawValue(language).data());
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        for (const bool tamberLine : {false, true}) {
            const QString line = lineName(tamberLine);
            SCOPED_TRACE((line + QLatin1Char(' ') + code).toStdString());
            FeaturesBaseViewController* page = showPage(openMouse(tamberLine), 0);
            auto* body = bodyOf<MouseBtnSettingsView>(page, 0);
            ASSERT_NE(body, nullptr);
            focusFromKeyboard(body->resetBtn());
            for (const bool dark : {false, true}) {
                setDark(dark);
                settle();
                EXPECT_GE(ringContrast(body->resetBtn()), focusRingContrast) << dark;
                snapshot(body, QStringLiteral("%1_reset_focused_%2_%3")
                                   .arg(line, code,
                                        dark ? QStringLiteral("dark") : QStringLiteral("light")));
            }
            setDark(false);
            root->dismiss(false);
            settle();
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
