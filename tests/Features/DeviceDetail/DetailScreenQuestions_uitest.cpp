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
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Common/UIKit/InlineQuestion.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {
namespace {

// Each test walks every line's screen: these walks are short beside the start of their process.
class DetailScreenQuestions : public EveryDetailScreenTest {};

// Each test walks one line's screen in both appearances.
class DetailScreenKeyboardWalk : public EveryDetailScreenTest,
                                 public ::testing::WithParamInterface<std::string> {
  protected:
    // Every page of the line's screen, light and then dark, each made in its appearance; a visit
    // that answers false leaves the rest of that appearance's pages.
    template <typename Visit>
    void forEveryPageLightAndDark(Visit visit) {
        const std::string& line = GetParam();
        for (const bool dark : {false, true}) {
            setDark(dark);
            DeviceDetailViewController* screen = makeScreen(line);
            root->present(screen, false);
            settle();
            forEachPage(screen, [&](std::size_t index, QPushButton* pageButton) {
                const std::string where =
                    line + " page " + std::to_string(index) + (dark ? " dark" : " light");
                return visit(screen, pageButton, where);
            });
            root->dismiss(false);
            settle();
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
    std::map<std::string, int> asked;
    for (const std::string& line : detailScreenLines()) {
        SCOPED_TRACE(line);
        DeviceDetailViewController* screen = makeScreen(line);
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
                ++asked[line];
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
    // Corvane, Pallix, Tamber and Rondel 3 ask on their touch pages, once each.
    EXPECT_EQ(asked, (std::map<std::string, int>{{"hcv", 1}, {"hpx", 1}, {"htb", 1}, {"hrd", 1}}));
}

// Whether the control shows a text (a titled button, a row with a title) that a ring goes round.
// A switch's ring goes round its track: the word it shows while its keys disagree lies inside the
// track, as far from the ring as the track is.
bool showsText(const QWidget* control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (!button->text().isEmpty()) {
            return true;
        }
        if (button->isCheckable()) {
            return false;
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

// Whether `widget` is shown on the screen now: visible, not on a page waiting beside the shown one,
// and taking input.
bool isShownAndEnabled(const QWidget* widget) {
    return widget->isVisible() && !widget->visibleRegion().isEmpty() && widget->isEnabled();
}

// What a stop stands for now: its name, its description and, for a switch, whether it is on. A
// stop is pressed once for each.
QString standsFor(const QWidget* stop) {
    QString what = stop->accessibleName() + u'|' + stop->accessibleDescription();
    if (const auto* button = qobject_cast<const QAbstractButton*>(stop);
        button != nullptr && button->isCheckable()) {
        what += button->isChecked() ? QStringLiteral("|on") : QStringLiteral("|off");
    }
    return what;
}

// The keyboard's walk over one page: Tab from the page's button round every stop, and Space on
// each button and switch (once for each thing it stands for), but the close button and the page
// buttons. What Space shows (a list, an editor, what a switch turned on enables, the adjusters of
// a light mode) is walked before anything else is pressed, so that a control that shows something
// else in its place (the next row of a list of features, the next mode) does not hide it first,
// and every control a click acts on counts, also one shown only for a while. Every stop shows its
// ring, clear of its text;
// after Space the screen is still there and the focus is on a stop with its ring, never on the
// close button. A question that Space asks is answered with Escape, and a screen it opens is walked
// round with Tab, where every stop shows its ring and none lies behind it, then closed with Escape.
// `prepare` runs before the walk and after each Space: it does with the pointer what the page wants
// and the keyboard cannot (choose keys on the keyboard's picture). The walk ends once a whole round
// of Tab finds nothing new. Returns the controls a click acts on that Tab never reached.
class KeyboardTour {
  public:
    KeyboardTour(DeviceDetailViewController* screen, BaseViewController* root, std::string where,
                 std::function<void()> letAnimationsEnd, std::function<void()> prepare = {})
        : screen_(screen),
          root_(root),
          where_(std::move(where)),
          letAnimationsEnd_(std::move(letAnimationsEnd)),
          prepare_(std::move(prepare)) {}

    std::set<std::string> walk(QPushButton* pageButton) {
        focusFromKeyboard(pageButton);
        runPrepare();
        noteClickables();
        int roundWithoutNews = 0;
        for (int step = 0; step < 800 && roundWithoutNews <= static_cast<int>(reached_.size());
             ++step) {
            typeKey(root_, Qt::Key_Tab);
            QWidget* stop = root_->focusWidget();
            if (!expectStop(stop, "after Tab", false)) {
                break;
            }
            const bool isNew = reach(stop);
            roundWithoutNews = isNew ? 0 : roundWithoutNews + 1;
            if (!pressable(stop)) {
                continue;
            }
            const std::string pressed = describeControl(stop);
            const QPointer<QWidget> pressedStop = stop;
            const std::vector<QPointer<QWidget>> before = shownStops();
            typeKey(root_, Qt::Key_Space);
            letAnimationsEnd_();
            if (screen_ == nullptr || root_->presentedViewController() != screen_) {
                ADD_FAILURE() << where_ << ": Space on " << pressed << " closed the screen";
                return {};
            }
            roundWithoutNews = 0;
            const std::string after = "after Space on " + pressed;
            // A screen that Space opened over this one (a card's comments, the macro editor) has
            // the focus inside it, and Tab goes round its controls only; Escape closes it and
            // gives the focus back.
            if (const QPointer<BaseViewController> opened = presentedAround(root_->focusWidget());
                opened != nullptr) {
                walkOpened(opened, after);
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
            runPrepare();
            noteShown(before);
            reach(root_->focusWidget());
            noteClickables();
        }
        std::set<std::string> missed;
        for (const Clickable& clickable : clickables_) {
            if (!clickable.reached) {
                missed.insert(clickable.name);
            }
        }
        return missed;
    }

  private:
    struct Clickable {
        QPointer<QWidget> widget;
        std::string name;
        bool reached = false;
    };

    void runPrepare() {
        if (prepare_) {
            prepare_();
            letAnimationsEnd_();
        }
    }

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

    // Tab, then Shift+Tab, once round the controls of `opened`: each shows its ring, clear of its
    // text, and none lies outside it.
    void walkOpened(BaseViewController* opened, const std::string& after) {
        const std::string in =
            where_ + ": " + after + ", in " + opened->screenClassName().toStdString() + ",";
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            std::set<QWidget*> stops;
            for (int press = 0; press < 40; ++press) {
                typeKey(root_, key);
                QWidget* stop = root_->focusWidget();
                if (stop == nullptr || !opened->isAncestorOf(stop)) {
                    ADD_FAILURE() << in << " Tab put the focus on " << describeControl(stop);
                    return;
                }
                if (!stops.insert(stop).second) {
                    break;
                }
                EXPECT_GE(ringContrast(stop), focusRingContrast)
                    << in << " " << describeControl(stop) << " shows no ring";
                if (showsText(stop)) {
                    EXPECT_GE(ringClearance(stop), focusRingClearance)
                        << in << " the ring of " << describeControl(stop) << " touches its text";
                }
            }
        }
    }

    bool isPageButton(QWidget* widget) const {
        const auto buttons = screen_->container()->featureButtons();
        return std::find(buttons.begin(), buttons.end(), widget) != buttons.end();
    }

    // Whether Space is typed on `stop` now: a button or switch, but the close and page buttons,
    // not pressed yet for what it stands for, and, while what an earlier Space showed is still to
    // be reached, one of those.
    bool pressable(QWidget* stop) {
        if (stop == screen_->container()->closeBtn() || isPageButton(stop) || !actsOnSpace(stop)) {
            return false;
        }
        std::erase_if(toReach_, [](const QPointer<QWidget>& shown) {
            return shown == nullptr || !isShownAndEnabled(shown);
        });
        if (!toReach_.empty() &&
            std::find(toReach_.begin(), toReach_.end(), stop) == toReach_.end()) {
            return false;
        }
        return pressed_.insert({stop, standsFor(stop)}).second;
    }

    // Marks `stop` and the clickable controls it holds as reached; whether it is reached for the
    // first time.
    bool reach(QWidget* stop) {
        if (stop == nullptr) {
            return false;
        }
        std::erase(toReach_, stop);
        for (Clickable& clickable : clickables_) {
            if (clickable.widget != nullptr &&
                (clickable.widget == stop || stop->isAncestorOf(clickable.widget))) {
                clickable.reached = true;
            }
        }
        return reached_.insert(stop).second;
    }

    // The controls Tab may stop on, or a click act on, that the screen shows now.
    std::vector<QPointer<QWidget>> shownStops() const {
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* widget : screen_->findChildren<QWidget*>()) {
            if (isShownAndEnabled(widget) &&
                ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || actsOnClick(widget))) {
                shown.emplace_back(widget);
            }
        }
        return shown;
    }

    // What Space showed: the controls shown now that were not before it.
    void noteShown(const std::vector<QPointer<QWidget>>& before) {
        for (const QPointer<QWidget>& widget : shownStops()) {
            if (std::find(before.begin(), before.end(), widget) == before.end() &&
                reached_.count(widget.data()) == 0) {
                toReach_.push_back(widget);
            }
        }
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

    // Every control a click acts on that the screen has shown, reached by Tab or not: one that
    // shows only for a while (the functions of an opened list) counts as much as any other.
    void noteClickables() {
        for (QWidget* widget : screen_->findChildren<QWidget*>()) {
            if (!isShownAndEnabled(widget) || !actsOnClick(widget)) {
                continue;
            }
            const bool known =
                std::any_of(clickables_.begin(), clickables_.end(),
                            [widget](const Clickable& seen) { return seen.widget == widget; });
            if (!known) {
                clickables_.push_back({widget, describeControl(widget), isReached(widget)});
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
    std::function<void()> prepare_;
    std::set<QWidget*> reached_;
    std::set<std::pair<QWidget*, QString>> pressed_;
    // What the last Space showed that Tab has not reached yet.
    std::vector<QPointer<QWidget>> toReach_;
    std::vector<Clickable> clickables_;
};

// The switch page's editors take input only for keys chosen on the keyboard's picture, which the
// pointer does: W, then A (whose own distance and rapid trigger make the editors show Mixed), each
// while the open editor takes none, as many as it takes (one, or a pair), or both while no editor
// is open and fewer are chosen. The focus stays where the keyboard left it.
void chooseKeysOnTheSwitchPage(DeviceDetailViewController* screen) {
    auto* preview = screen->findChild<KPX_SwitchPreviewView*>();
    if (preview == nullptr || !preview->isVisible()) {
        return;
    }
    const auto model = preview->viewModel();
    QWidget* focused = screen->window()->focusWidget();
    for (const KeyCode code : {KeyCode::kVK_ANSI_W, KeyCode::kVK_ANSI_A}) {
        const KPX_SwitchFeatureView* editor = preview->featureView();
        if (editor != nullptr ? editor->isEnabled() : model->selectedKeys.size() >= 2) {
            break;
        }
        const auto& chosen = model->selectedKeys;
        if (std::find(chosen.begin(), chosen.end(), key(code)) != chosen.end()) {
            continue;
        }
        KPX_SwitchKeyHighlightView* picture = preview->highlightedView();
        const QPointF point = keyCentre(model->drawer(), key(code), picture->size());
        QTest::mouseClick(picture, Qt::LeftButton, {}, point.toPoint());
        QCoreApplication::processEvents();
    }
    if (focused != nullptr && focused != screen->window()->focusWidget()) {
        focusFromKeyboard(focused);
    }
}

TEST_P(DetailScreenKeyboardWalk, TheKeyboardReachesEveryControlAndSpaceNeverTrapsTheFocus) {
    activate(root);
    const auto letAnimationsEnd = [this] {
        loop.advance(std::chrono::seconds(1));
        settle();
    };
    forEveryPageLightAndDark(
        [&](DeviceDetailViewController* screen, QPushButton* pageButton, const std::string& where) {
            std::function<void()> prepare;
            if (qobject_cast<KPX_ViewController*>(screen) != nullptr) {
                prepare = [screen] { chooseKeysOnTheSwitchPage(screen); };
            }
            KeyboardTour tour(screen, root, where, letAnimationsEnd, prepare);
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
    for (const std::string& line : detailScreenLines()) {
        DeviceDetailViewController* screen = makeScreen(line);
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
                linesWithGroups.insert(line);
                // The first group is where the focus would land anyway.
                for (std::size_t group = 1; group < groups.buttons.size(); ++group) {
                    QAbstractButton* button = groups.buttons[group];
                    const std::string where = line + " page " + std::to_string(index) +
                                              " group \"" + button->text().toStdString() + "\"";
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
    // The keyboard's and the mice's button pages show their functions in groups.
    EXPECT_EQ(linesWithGroups, (std::set<std::string>{"kpx", "mcv", "mtb"}));
}

TEST_P(DetailScreenKeyboardWalk, EveryControlOfEveryPageShowsARingThatStandsOutInBothAppearances) {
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

INSTANTIATE_TEST_SUITE_P(EveryLine, DetailScreenKeyboardWalk,
                         ::testing::ValuesIn(detailScreenLines()),
                         [](const ::testing::TestParamInfo<std::string>& line) {
                             return line.param;
                         });

}  // namespace
}  // namespace quorvel::testing
