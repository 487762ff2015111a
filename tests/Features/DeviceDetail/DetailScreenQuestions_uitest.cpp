// The detail screens as a keyboard user meets them: every control shows where the focus is, and
// a question asked inside a page, answered with Escape while the focus is elsewhere on the screen,
// takes its safe answer while the screen stays open.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <chrono>

#include "Common/UIKit/InlineQuestion.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

using DetailScreenQuestions = EveryDetailScreenTest;

TEST_F(DetailScreenQuestions, EscapeFromElsewhereOnTheScreenGivesEachQuestionItsSafeAnswer) {
    activate(root);
    const auto letTheQuestionFade = [this] {
        loop.advance(std::chrono::milliseconds(600));
        settle();
    };
    int asked = 0;
    for (const auto& [line, screen] : screens()) {
        SCOPED_TRACE(line.toStdString());
        root->present(screen, false);
        settle();
        const auto pageButtons = screen->container()->featureButtons();
        QPushButton* elsewhere = pageButtons.front();
        for (QPushButton* pageButton : pageButtons) {
            if (root->presentedViewController() != screen) {
                break;
            }
            if (!pageButton->isVisibleTo(screen)) {
                continue;
            }
            screen->container()->selectPage(pageButton);
            letTheQuestionFade();
            // A touch palette's reset.
            for (InlineQuestion* question : screen->findChildren<InlineQuestion*>()) {
                auto* reset = question->parentWidget()->findChild<QPushButton*>(
                    QStringLiteral("resetBtn"), Qt::FindDirectChildrenOnly);
                if (reset == nullptr || !reset->isVisible()) {
                    continue;
                }
                ++asked;
                QSignalSpy safe(question->safeAnswer(), &QAbstractButton::clicked);
                QSignalSpy acting(question->actingAnswer(), &QAbstractButton::clicked);
                click(reset);
                letTheQuestionFade();
                ASSERT_TRUE(question->isAsking());
                focusFromKeyboard(elsewhere);
                typeKey(root, Qt::Key_Escape);
                if (root->presentedViewController() != screen) {
                    ADD_FAILURE() << "Escape closed the screen";
                    break;
                }
                letTheQuestionFade();
                EXPECT_FALSE(question->isAsking());
                EXPECT_EQ(safe.count(), 1);
                EXPECT_EQ(acting.count(), 0);
            }
        }
        root->dismiss(false);
        settle();
    }
    // Corvane, Pallix, Tamber and Rondel 3 ask on their touch pages.
    EXPECT_EQ(asked, 4);
}

TEST_F(DetailScreenQuestions, EveryControlOfEveryPageShowsARingThatStandsOutInBothAppearances) {
    activate(root);
    for (const bool dark : {false, true}) {
        setDark(dark);
        for (const auto& [line, screen] : screens()) {
            root->present(screen, false);
            settle();
            const auto pageButtons = screen->container()->featureButtons();
            for (std::size_t index = 0; index < pageButtons.size(); ++index) {
                if (!pageButtons[index]->isVisibleTo(screen)) {
                    continue;
                }
                screen->container()->selectPage(pageButtons[index]);
                loop.advance(std::chrono::seconds(1));
                settle();
                for (QWidget* control : screen->findChildren<QWidget*>()) {
                    if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
                        !control->isVisible() || !control->isEnabled()) {
                        continue;
                    }
                    focusFromKeyboard(control);
                    EXPECT_GE(ringContrast(control), focusRingContrast)
                        << line.toStdString() << " page " << index << " "
                        << control->metaObject()->className() << " "
                        << control->objectName().toStdString() << (dark ? " dark" : " light");
                    control->clearFocus();
                }
            }
            root->dismiss(false);
            settle();
        }
    }
    setDark(false);
}

}  // namespace
}  // namespace quorvel::testing
