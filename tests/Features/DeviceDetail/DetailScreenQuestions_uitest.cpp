// The detail screens as a keyboard user meets them: every control shows where the focus is, Tab
// reaches every control a click can act on, a key that acts leaves the focus where it was or takes
// it into what it opened (never onto the close button), and a question asked inside a page,
// answered with Escape while the focus is elsewhere on the screen, takes its safe answer while the
// screen stays open.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Common/UIKit/InlineQuestion.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

class DetailScreenQuestions : public EveryDetailScreenTest {
  protected:
    // Every page of every screen, light and then dark; a visit that answers false leaves the
    // rest of that screen's pages.
    template <typename Visit>
    void forEveryPageLightAndDark(Visit visit) {
        for (const bool dark : {false, true}) {
            setDark(dark);
            for (const auto& [line, screen] : screens()) {
                root->present(screen, false);
                settle();
                forEachPage(screen, [&](std::size_t index, QPushButton* pageButton) {
                    const std::string where = line.toStdString() + " page " +
                                              std::to_string(index) + (dark ? " dark" : " light");
                    return visit(screen, pageButton, where);
                });
                root->dismiss(false);
                settle();
            }
        }
        setDark(false);
    }
};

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

// What names a control in a failure: its class, its name and its text.
std::string describeControl(const QWidget* control) {
    if (control == nullptr) {
        return "nothing";
    }
    std::string name =
        std::string(control->metaObject()->className()) + " " + control->objectName().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        name += " \"" + button->text().toStdString() + "\"";
    }
    return name;
}

// Whether the control shows a text (a titled button, a row with a title) that a ring goes round.
bool showsText(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (!button->text().isEmpty()) {
            return true;
        }
    }
    const auto labels = control->findChildren<QLabel*>();
    return std::any_of(labels.begin(), labels.end(),
                       [](const QLabel* label) { return !label->text().isEmpty(); });
}

// Whether Space acts on the control: a button, an on-off switch among them.
bool actsOnSpace(const QWidget* control) {
    return qobject_cast<const QAbstractButton*>(control) != nullptr;
}

// Whether a click on `widget` acts: it shows the pointing hand of its own. A function tile to drag
// shows the open hand instead, and a key of the keyboard's picture is chosen by pointing. A view
// that lets clicks through (a slider while it takes no input) acts on none.
bool actsOnClick(const QWidget* widget) {
    for (const QWidget* up = widget; up != nullptr; up = up->parentWidget()) {
        if (up->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            return false;
        }
    }
    return widget->testAttribute(Qt::WA_SetCursor) &&
           widget->cursor().shape() == Qt::PointingHandCursor;
}

// The keyboard's walk over one page: Tab from the page's button round every stop, and Space on
// each button and switch (once for each thing it stands for), but the close button and the page
// buttons. A switch turned on by Space shows what it enables, which the walk then reaches too.
// Every stop shows its ring, clear of its text; after Space the screen is still there and the
// focus is on a stop with its ring, never on the close button. A question
// that Space asks is answered with Escape, and a screen it opens is closed with Escape. The walk
// ends once a whole round of Tab finds nothing new. Returns the controls a click acts on, shown at
// the end, that Tab never reached.
class KeyboardTour {
  public:
    KeyboardTour(DeviceDetailViewController* screen, BaseViewController* root, std::string where,
                 std::function<void()> letAnimationsEnd)
        : screen_(screen),
          root_(root),
          where_(std::move(where)),
          letAnimationsEnd_(std::move(letAnimationsEnd)) {}

    std::set<std::string> walk(QPushButton* pageButton) {
        focusFromKeyboard(pageButton);
        noteClickables();
        int roundWithoutNews = 0;
        for (int step = 0; step < 600 && roundWithoutNews <= static_cast<int>(reached_.size());
             ++step) {
            typeKey(root_, Qt::Key_Tab);
            QWidget* stop = root_->focusWidget();
            if (!expectStop(stop, "after Tab", false)) {
                break;
            }
            const bool isNew = reached_.insert(stop).second;
            roundWithoutNews = isNew ? 0 : roundWithoutNews + 1;
            if (stop == screen_->container()->closeBtn() || isPageButton(stop) ||
                !actsOnSpace(stop) ||
                !pressed_.insert({stop, stop->accessibleName() + stop->accessibleDescription()})
                     .second) {
                continue;
            }
            const std::string pressed = describeControl(stop);
            const QPointer<QWidget> pressedStop = stop;
            typeKey(root_, Qt::Key_Space);
            letAnimationsEnd_();
            if (screen_ == nullptr || root_->presentedViewController() != screen_) {
                ADD_FAILURE() << where_ << ": Space on " << pressed << " closed the screen";
                return {};
            }
            roundWithoutNews = 0;
            const std::string after = "after Space on " + pressed;
            // A screen that Space opened over this one (a card's comments) has the focus inside
            // it; Escape closes it and gives the focus back.
            if (const QPointer<BaseViewController> opened = presentedAround(root_->focusWidget());
                opened != nullptr) {
                typeKey(root_, Qt::Key_Escape);
                letAnimationsEnd_();
                EXPECT_TRUE(opened == nullptr || !opened->isVisible()) << where_ << ": " << after;
                EXPECT_EQ(root_->focusWidget(), pressedStop.data())
                    << where_ << ": the focus did not come back " << after;
            }
            if (!expectStop(root_->focusWidget(), after, true)) {
                break;
            }
            answerAnyQuestion();
            noteClickables();
        }
        std::set<std::string> missed;
        for (const QPointer<QWidget>& clickable : clickables_) {
            if (clickable != nullptr && clickable->isVisible() && !isReached(clickable)) {
                missed.insert(describeControl(clickable));
            }
        }
        return missed;
    }

  private:
    // The screen presented over this one (a card's comments) that holds `focus`; none when the
    // focus is on this screen.
    QPointer<BaseViewController> presentedAround(QWidget* focus) const {
        for (QWidget* up = focus; up != nullptr; up = up->parentWidget()) {
            auto* presented = qobject_cast<BaseViewController*>(up);
            if (presented != nullptr && presented != screen_ &&
                presented->presentingViewController() != nullptr) {
                return presented;
            }
        }
        return nullptr;
    }

    bool isPageButton(QWidget* widget) const {
        const auto buttons = screen_->container()->featureButtons();
        return std::find(buttons.begin(), buttons.end(), widget) != buttons.end();
    }

    // A stop the focus is on: visible in the screen, with a ring clear of its text; never the
    // close button after a key acted.
    bool expectStop(QWidget* stop, const std::string& when, bool afterAnAction) {
        if (stop == nullptr || !screen_->isAncestorOf(stop) || !stop->isVisible()) {
            ADD_FAILURE() << where_ << ": " << when << " the focus is on " << describeControl(stop)
                          << ", which is no stop of the screen";
            return false;
        }
        if (afterAnAction) {
            EXPECT_NE(stop, screen_->container()->closeBtn())
                << where_ << ": " << when << " the focus is on the close button";
        }
        EXPECT_GE(ringContrast(stop), focusRingContrast)
            << where_ << ": " << when << " " << describeControl(stop) << " shows no ring";
        if (showsText(stop)) {
            EXPECT_GE(ringClearance(stop), focusRingClearance)
                << where_ << ": " << when << " the ring of " << describeControl(stop)
                << " touches its text";
        }
        return true;
    }

    void answerAnyQuestion() {
        for (InlineQuestion* question : screen_->findChildren<InlineQuestion*>()) {
            if (question->isVisible() && question->isAsking()) {
                typeKey(root_, Qt::Key_Escape);
                letAnimationsEnd_();
            }
        }
    }

    void noteClickables() {
        for (QWidget* widget : screen_->findChildren<QWidget*>()) {
            // A page waiting beside the shown one is out of sight.
            if (widget->isVisible() && !widget->visibleRegion().isEmpty() && widget->isEnabled() &&
                actsOnClick(widget)) {
                clickables_.insert(widget);
            }
        }
    }

    // A clickable control counts as reached when Tab stopped on it or on a control holding it.
    bool isReached(QWidget* clickable) const {
        for (QWidget* up = clickable; up != nullptr && up != screen_; up = up->parentWidget()) {
            if (reached_.count(up) != 0) {
                return true;
            }
        }
        return false;
    }

    QPointer<DeviceDetailViewController> screen_;
    BaseViewController* root_;
    std::string where_;
    std::function<void()> letAnimationsEnd_;
    std::set<QWidget*> reached_;
    // A stop that stands for one thing after another (a list's header, titled by the list it
    // closes; a row that opens and closes) is pressed once for each.
    std::set<std::pair<QWidget*, QString>> pressed_;
    std::set<QPointer<QWidget>> clickables_;
};

TEST_F(DetailScreenQuestions, TheKeyboardReachesEveryControlAndSpaceNeverTrapsTheFocus) {
    activate(root);
    const auto letAnimationsEnd = [this] {
        loop.advance(std::chrono::seconds(1));
        settle();
    };
    forEveryPageLightAndDark(
        [&](DeviceDetailViewController* screen, QPushButton* pageButton, const std::string& where) {
            KeyboardTour tour(screen, root, where, letAnimationsEnd);
            for (const std::string& control : tour.walk(pageButton)) {
                ADD_FAILURE() << where << ": Tab never reaches " << control;
            }
            return root->presentedViewController() == screen;
        });
}

// A function group opened and closed from the keyboard leaves the focus, with its ring, on that
// group's button, whichever group it is: a user working down the groups keeps their place.
TEST_F(DetailScreenQuestions, AFunctionGroupClosedByKeyGivesTheFocusBackToItsButton) {
    activate(root);
    struct Groups {
        std::vector<QAbstractButton*> buttons;
        QAbstractButton* header;
    };
    std::set<std::string> linesWithGroups;
    for (const auto& [line, screen] : screens()) {
        root->present(screen, false);
        settle();
        forEachPage(screen, [&](std::size_t index, QPushButton* /*pageButton*/) {
            std::vector<Groups> shown;
            for (KPX_KeyFuncsView* funcs : screen->findChildren<KPX_KeyFuncsView*>()) {
                if (funcs->isVisibleTo(screen)) {
                    const auto buttons = funcs->groupButtons();
                    shown.push_back(
                        {{buttons.begin(), buttons.end()}, funcs->funcsView()->listTitleView()});
                }
            }
            for (MouseFuncsView* funcs : screen->findChildren<MouseFuncsView*>()) {
                if (funcs->isVisibleTo(screen)) {
                    const auto buttons = funcs->groupButtons();
                    shown.push_back(
                        {{buttons.begin(), buttons.end()}, funcs->funcsView()->listTitleView()});
                }
            }
            for (const Groups& groups : shown) {
                linesWithGroups.insert(line.toStdString());
                // The first group is where the focus would land anyway.
                for (std::size_t group = 1; group < groups.buttons.size(); ++group) {
                    QAbstractButton* button = groups.buttons[group];
                    const std::string where = line.toStdString() + " page " +
                                              std::to_string(index) + " group \"" +
                                              button->text().toStdString() + "\"";
                    focusFromKeyboard(button);
                    typeKey(root, Qt::Key_Space);
                    loop.advance(std::chrono::seconds(1));
                    settle();
                    if (root->focusWidget() != groups.header) {
                        ADD_FAILURE() << where << ": the list's header did not take the focus";
                        continue;
                    }
                    typeKey(root, Qt::Key_Space);
                    loop.advance(std::chrono::seconds(1));
                    settle();
                    EXPECT_EQ(root->focusWidget(), button)
                        << where << ": the focus went to " << describeControl(root->focusWidget());
                    EXPECT_GE(ringContrast(button), focusRingContrast) << where;
                }
            }
            return true;
        });
        root->dismiss(false);
        settle();
    }
    EXPECT_EQ(linesWithGroups, (std::set<std::string>{"kpx", "mcv", "mtb"}));
}

TEST_F(DetailScreenQuestions, EveryControlOfEveryPageShowsARingThatStandsOutInBothAppearances) {
    activate(root);
    forEveryPageLightAndDark([&](DeviceDetailViewController* screen, QPushButton* /*pageButton*/,
                                 const std::string& where) {
        for (QWidget* control : screen->findChildren<QWidget*>()) {
            if ((control->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !control->isVisible() ||
                !control->isEnabled()) {
                continue;
            }
            focusFromKeyboard(control);
            EXPECT_GE(ringContrast(control), focusRingContrast)
                << where << " " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
            control->clearFocus();
        }
        return true;
    });
}

}  // namespace
}  // namespace quorvel::testing
