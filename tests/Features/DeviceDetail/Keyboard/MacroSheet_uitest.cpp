// The macro editor's sheet as a keyboard user meets it on the keyboard screen: where the focus goes
// when a question over it or the sheet itself closes, and its step tiles as drawn.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/StackView.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncCell.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "UiSupport/QuestionKeys.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

// The editor, held so that a test finds it gone rather than crashing on it.
using Editor = QPointer<KPX_MacroEditorViewController>;

// The keyboard screen with its Macros list open, a complete macro "Combo" stored, the user on the
// keyboard.
class MacroSheet : public KeyboardScreenTest {
  protected:
    void SetUp() override {
        KeyboardScreenTest::SetUp();
        KPX_Macro combo = noRepeatMacro(KPX_MacroStore::firstMacroId, "Combo",
                                        {ZentrikAppKitKeyInfo{false, MacKeyCode::q, {}, {}},
                                         ZentrikAppKitKeyInfo{true, MacKeyCode::q, {}, {}}});
        ASSERT_TRUE(macros->saveMacro(combo));
        activate(root);
        screen = present();
        ASSERT_NE(screen, nullptr);
        funcs = screen->findChild<KPX_KeyFuncsView*>();
        ASSERT_NE(funcs, nullptr);
        for (QPushButton* group : funcs->groupButtons()) {
            if (group->text() == QStringLiteral("Macros")) {
                focusFromKeyboard(group);
                typeKey(root, Qt::Key_Space);
                settle();
            }
        }
        ASSERT_TRUE(funcs->isShowingList());
    }

    // The list's entry of that title; none when it shows none.
    KPX_KeyFuncCell* entry(const QString& title) const {
        if (funcs == nullptr) {
            return nullptr;
        }
        for (KPX_KeyFuncCell* cell : funcs->funcsView()->cells()) {
            if (cell->titleLabel()->text() == title) {
                return cell;
            }
        }
        return nullptr;
    }
    std::string entryTitles() const {
        std::string titles;
        if (funcs != nullptr) {
            for (KPX_KeyFuncCell* cell : funcs->funcsView()->cells()) {
                titles += "\"" + cell->titleLabel()->text().toStdString() + "\" ";
            }
        }
        return titles;
    }
    KPX_MacroEditorViewController* openEditor() const {
        return root->findChild<KPX_MacroEditorViewController*>();
    }
    // Opens the editor from the entry of that title, by the keyboard.
    Editor openFrom(const QString& title) {
        KPX_KeyFuncCell* cell = entry(title);
        if (cell == nullptr) {
            ADD_FAILURE() << "no entry " << title.toStdString();
            return nullptr;
        }
        focusFromKeyboard(cell);
        typeKey(root, Qt::Key_Space);
        settle();
        return openEditor();
    }
    void typeIntoName(KPX_MacroEditorViewController* editor, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(tabTo(editor->nameTextField()));
        // Tab selects the whole name: End, then the text goes after it.
        typeKey(root, Qt::Key_End);
        QTest::keyClicks(editor->nameTextField(), text);
    }

    QPointer<KPX_ViewController> screen;
    QPointer<KPX_KeyFuncsView> funcs;
};

// However the sheet closes, the focus goes back to the macro's entry in the list, which the list
// made anew when a save reloaded it: the next Space opens the macro again and closes nothing.
TEST_F(MacroSheet, ClosingTheSheetHandsTheFocusBackToTheMacrosEntry) {
    struct Way {
        const char* what;
        std::function<void(const Editor&)> close;
        // The title of the entry that gets the focus.
        const char* entry;
    };
    const std::vector<Way> ways{
        {"Save, pressed with Space, after a new name",
         [this](const Editor& editor) {
             typeIntoName(editor, QStringLiteral(" 2"));
             tabTo(editor->saveBtn());
             typeKey(root, Qt::Key_Space);
         },
         "Combo 2"},
        {"Save, pressed with Return, after another name",
         [this](const Editor& editor) {
             typeIntoName(editor, QStringLiteral("3"));
             tabTo(editor->saveBtn());
             typeKey(root, Qt::Key_Return);
         },
         "Combo 23"},
        {"Exit on an unchanged macro",
         [this](const Editor& editor) {
             tabTo(editor->exitBtn());
             typeKey(root, Qt::Key_Space);
         },
         "Combo 23"},
        {"Escape on an unchanged macro", [this](const Editor&) { typeKey(root, Qt::Key_Escape); },
         "Combo 23"},
        {"Exit Editor on the question of a changed macro",
         [this](const Editor& editor) {
             typeIntoName(editor, QStringLiteral(" lost"));
             typeKey(root, Qt::Key_Escape);
             settle();
             ASSERT_NE(editor, nullptr);
             ASSERT_NE(topAlert(editor), nullptr);
             typeKey(root, Qt::Key_Tab);  // from Cancel to Exit Editor
             typeKey(root, Qt::Key_Space);
         },
         "Combo 23"},
    };
    QString from = QStringLiteral("Combo");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Editor editor = openFrom(from);
        ASSERT_NE(editor, nullptr);
        way.close(editor);
        settle();
        ASSERT_EQ(openEditor(), nullptr);
        ASSERT_FALSE(screen.isNull());
        ASSERT_EQ(root->presentedViewController(), screen.data());
        const QString title = QString::fromUtf8(way.entry);
        KPX_KeyFuncCell* saved = entry(title);
        ASSERT_NE(saved, nullptr) << entryTitles();
        EXPECT_EQ(root->focusWidget(), saved) << describeControl(root->focusWidget());
        EXPECT_GE(ringPixels(saved), visibleRingPixels);

        typeKey(root, Qt::Key_Space);
        settle();
        ASSERT_FALSE(screen.isNull()) << "Space closed the keyboard screen";
        EXPECT_EQ(root->presentedViewController(), screen.data());
        editor = openEditor();
        ASSERT_NE(editor, nullptr) << "Space on " << describeControl(root->focusWidget());
        ASSERT_TRUE(editor->editedMacro.has_value());
        EXPECT_EQ(editor->editedMacro->name, title.toStdString());
        typeKey(root, Qt::Key_Escape);
        settle();
        ASSERT_EQ(openEditor(), nullptr);
        from = title;
    }
    EXPECT_EQ(macros->macroList().front().name, "Combo 23");
}

// A question or alert over the editor hands the focus back to where it was asked: the button
// pressed, or the name field Escape was typed in. Return in the name field takes the name and
// keeps the focus there.
TEST_F(MacroSheet, AQuestionAndReturnLeaveTheFocusWhereTheUserWas) {
    struct Case {
        const char* what;
        const char* from;
        // Acts, and returns the control that should have the focus afterwards.
        std::function<QWidget*(const Editor&)> act;
    };
    const auto cancel = [this](const Editor& editor) {
        settle();
        ASSERT_NE(topAlert(editor), nullptr);
        typeKey(root, Qt::Key_Space);  // on its safe answer
        settle();
        ASSERT_EQ(topAlert(editor), nullptr);
    };
    const std::vector<Case> cases{
        {"Cancel on the question of Exit", "Combo",
         [&](const Editor& editor) -> QWidget* {
             typeIntoName(editor, QStringLiteral(" 2"));
             tabTo(editor->exitBtn());
             typeKey(root, Qt::Key_Space);
             cancel(editor);
             return editor != nullptr ? editor->exitBtn() : nullptr;
         }},
        {"OK on the alert of Save with an incomplete macro", "+",
         [&](const Editor& editor) -> QWidget* {
             tabTo(editor->saveBtn());
             typeKey(root, Qt::Key_Space);
             cancel(editor);
             return editor != nullptr ? editor->saveBtn() : nullptr;
         }},
        {"Cancel on the question of Escape typed in the name field", "Combo",
         [&](const Editor& editor) -> QWidget* {
             typeIntoName(editor, QStringLiteral(" 2"));
             typeKey(root, Qt::Key_Escape);
             cancel(editor);
             return editor != nullptr ? editor->nameTextField() : nullptr;
         }},
        {"Return in the name field", "+",
         [&](const Editor& editor) -> QWidget* {
             typeIntoName(editor, QStringLiteral("  Burst "));
             typeKey(root, Qt::Key_Return);
             EXPECT_EQ(editor->macro().name, "Burst");
             EXPECT_EQ(editor->nameTextField()->text(), QStringLiteral("Burst"));
             return editor->nameTextField();
         }},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.what);
        Editor editor = openFrom(QString::fromLatin1(example.from));
        ASSERT_NE(editor, nullptr);
        QWidget* expected = example.act(editor);
        settle();
        ASSERT_FALSE(editor.isNull());
        EXPECT_EQ(root->focusWidget(), expected) << describeControl(root->focusWidget());
        // Typing goes on there: a letter lands in a field, Space presses the button again.
        if (auto* field = qobject_cast<QLineEdit*>(expected)) {
            const QString before = field->text();
            typeKey(root, Qt::Key_X);
            EXPECT_EQ(field->text(), before + QStringLiteral("x"));
        }
        while (editor != nullptr && editor->isVisible()) {
            editor->dismiss(false);
            settle();
        }
        ASSERT_EQ(openEditor(), nullptr);
    }
}

// The Macros list with twelve stored macros, more than the card shows: its "+" entry lies below
// the part of the list in view until the list is scrolled to it.
class LongMacroList : public MacroSheet {
  protected:
    void SetUp() override {
        MacroSheet::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        for (int number = 2; number <= 12; ++number) {
            const std::optional<std::int64_t> id = macros->uniqueMacroID();
            ASSERT_TRUE(id.has_value());
            KPX_Macro macro = noRepeatMacro(*id, "Macro " + std::to_string(number),
                                            {ZentrikAppKitKeyInfo{false, MacKeyCode::q, {}, {}},
                                             ZentrikAppKitKeyInfo{true, MacKeyCode::q, {}, {}}});
            ASSERT_TRUE(macros->saveMacro(macro));
        }
        settle();
        ASSERT_EQ(funcs->funcsView()->cells().size(), 13U) << entryTitles();
    }

    // Opens the editor from "+" as a keyboard user does: Tab down the list from its header, which
    // scrolls the list as the focus goes, then Space.
    Editor openAddEntryByTab() {
        focusFromKeyboard(funcs->funcsView()->listTitleView());
        KPX_KeyFuncCell* add = entry(QStringLiteral("+"));
        for (int tab = 0; tab < 20 && root->focusWidget() != add; ++tab) {
            typeKey(root, Qt::Key_Tab);
        }
        EXPECT_EQ(root->focusWidget(), add) << describeControl(root->focusWidget());
        EXPECT_TRUE(showsWhole(add));
        typeKey(root, Qt::Key_Space);
        settle();
        return openEditor();
    }
    // Has the editor opened from "+" save a new macro, as a keyboard user fills it in.
    void saveANewMacro(const Editor& editor) {
        typeIntoName(editor, QStringLiteral("Burst"));
        for (StackView* choices : {editor->macroTypeStackView(), editor->timeDelayStackView()}) {
            ASSERT_NO_FATAL_FAILURE(tabTo(choices->arrangedSubviews().front()));
            typeKey(root, Qt::Key_Space);
        }
        ASSERT_NO_FATAL_FAILURE(tabTo(editor->recordBtn()));
        typeKey(root, Qt::Key_Space);
        ASSERT_TRUE(editor->recorderView()->isRecording());
        typeKeyThroughWindow(root, Qt::Key_Q);
        // Escape held for a second ends the recording; it is no step of the macro.
        QWindow* window = root->windowHandle();
        QTest::keyPress(window, Qt::Key_Escape);
        settle();
        loop.advance(KPX_MacroRecorderView::endingHold);
        settle();
        QTest::keyRelease(window, Qt::Key_Escape);
        settle();
        ASSERT_FALSE(editor->recorderView()->isRecording());
        ASSERT_NO_FATAL_FAILURE(tabTo(editor->saveBtn()));
        typeKey(root, Qt::Key_Space);
    }

    BuildTreeKitBridge bridge;
};

// However the editor opened from "+" closes, the focus goes back to "+" at the foot of the list,
// which the list scrolls into view: the user sees its ring, and Space on it opens a new macro.
TEST_F(LongMacroList, TheEntryTheFocusGoesBackToIsScrolledIntoView) {
    struct Way {
        const char* what;
        std::function<void(const Editor&)> close;
        std::size_t entries;
    };
    const std::vector<Way> ways{
        {"Save of a new macro", [this](const Editor& editor) { saveANewMacro(editor); }, 14},
        {"Escape, after the window was made lower meanwhile",
         [this](const Editor&) {
             root->resize(1440, 640);
             settle();
             typeKey(root, Qt::Key_Escape);
         },
         14},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Editor editor = openAddEntryByTab();
        ASSERT_NE(editor, nullptr);
        way.close(editor);
        settle();
        ASSERT_EQ(openEditor(), nullptr);
        ASSERT_EQ(funcs->funcsView()->cells().size(), way.entries) << entryTitles();
        KPX_KeyFuncCell* add = entry(QStringLiteral("+"));
        ASSERT_NE(add, nullptr);
        ASSERT_EQ(root->focusWidget(), add) << describeControl(root->focusWidget());
        EXPECT_TRUE(showsWhole(add)) << describeControl(add) << " lies out of sight";
        EXPECT_GE(ringContrast(add), focusRingContrast);

        typeKey(root, Qt::Key_Space);
        settle();
        editor = openEditor();
        ASSERT_NE(editor, nullptr) << "Space on " << describeControl(root->focusWidget());
        EXPECT_FALSE(editor->editedMacro.has_value());
        typeKey(root, Qt::Key_Escape);
        settle();
        ASSERT_EQ(openEditor(), nullptr);
    }
}

// The first and last rows of `area` in `image` that hold ink: a pixel far from the fill at the
// area's corner.
std::pair<int, int> inkRows(const QImage& image, const QRect& area) {
    const QColor fill = image.pixelColor(area.left() + 1, area.top() + 1);
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - fill.red()) +
                                 std::abs(pixel.green() - fill.green()) +
                                 std::abs(pixel.blue() - fill.blue());
            if (distance > 120) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return {top, bottom};
}

// In German a step says its press state in words of different length ("Gedrückt",
// "Losgelassen"); as drawn, every tile of a recording of mixed keys says it in one size: the
// letters that rise above the rest (L, l, d, k) reach the same height on every tile.
TEST_F(MacroSheet, EveryStepTileSaysItsPressStateInOneSize) {
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    KPX_Macro mixed = noRepeatMacro(KPX_MacroStore::firstMacroId + 1, "Mixed",
                                    {ZentrikAppKitKeyInfo{false, MacKeyCode::capsLock, {}, {}},
                                     ZentrikAppKitKeyInfo{false, MacKeyCode::q, {}, {}},
                                     ZentrikAppKitKeyInfo{true, MacKeyCode::q, {}, {}},
                                     ZentrikAppKitKeyInfo{false, MacKeyCode::rightArrow, {}, {}},
                                     ZentrikAppKitKeyInfo{true, MacKeyCode::rightArrow, {}, {}},
                                     ZentrikAppKitKeyInfo{true, MacKeyCode::capsLock, {}, {}}});
    ASSERT_TRUE(macros->saveMacro(mixed));
    settle();
    Editor editor = openFrom(QStringLiteral("Mixed"));
    ASSERT_NE(editor, nullptr) << entryTitles();
    const QImage drawn = root->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    std::set<int> tops;
    std::set<QString> states;
    const auto tiles = root->findChildren<KPX_MacroRecorderUnitView*>();
    ASSERT_EQ(tiles.size(), mixed.keys.size());
    for (const KPX_MacroRecorderUnitView* tile : tiles) {
        const QLabel* state = tile->stateLabel();
        states.insert(state->text());
        const QRect area(state->mapTo(root, QPoint(0, 0)) * ratio, state->size() * ratio);
        const auto [top, bottom] = inkRows(drawn, area);
        ASSERT_GE(top, 0) << state->text().toStdString();
        tops.insert(top - area.top());
    }
    EXPECT_EQ(states,
              (std::set<QString>{QStringLiteral("Gedrückt"), QStringLiteral("Losgelassen")}));
    EXPECT_EQ(tops.size(), 1U) << "the state's letters rise to " << tops.size() << " heights";
    snapshot(root, QStringLiteral("kpx_macro_editor_press_states_de"));
    editor->dismiss(false);
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
    settle();
}

}  // namespace
}  // namespace quorvel::testing
