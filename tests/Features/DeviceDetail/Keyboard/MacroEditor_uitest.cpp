// The macro editor and its recorder, fed key events through the kit bridge's keyboard monitors.

#include <gtest/gtest.h>
#include <signal.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/MacroEditorInTheWindow.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "QuitOnSignal.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "Support/EventDeadline.h"
#include "UiSupport/AppWindowFixture.h"
#include "UiSupport/LogFilesText.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/TextFit.h"
#include "UiSupport/UnsavedSettings.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

// What the user types here; it must never reach a log file.
const QString kTyped = QStringLiteral("\u01CD");

class MacroEditor : public KeyboardScreenTest {
  protected:
    KPX_MacroEditorViewController* presentEditor(std::optional<KPX_Macro> macro = {}) {
        auto* editor = new KPX_MacroEditorViewController;
        editor->editedMacro = std::move(macro);
        editor->macroStore = macros.get();
        root->present(editor, false);
        settle();
        return editor;
    }

    // A key event as the window system delivers it: to the window, which the monitors watch.
    void send(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
              const QString& text = {}, bool autoRepeat = false) {
        QWindow* window = target->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        QKeyEvent event(type, key, modifiers, 0, 0, 0, text, autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    }

    // Types into a field and leaves it, which is when the editor takes the text.
    void enter(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->setText(text);
        field->clearFocus();
        settle();
    }

    // Fills a new macro completely: name, type, delay and one press and release of Q, recorded.
    void fillComplete(KPX_MacroEditorViewController* editor) {
        enter(editor->nameTextField(), QStringLiteral("Burst"));
        click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]));
        click(qobject_cast<QPushButton*>(editor->timeDelayStackView()->arrangedSubviews()[0]));
        click(editor->recordBtn());
        send(editor, QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        send(editor, QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        click(editor->recordBtn());
    }

    BuildTreeKitBridge bridge;
};

// How far apart from the strip's own colour the pixels right at the edges of its view beyond
// which more steps lie (the outermost four columns there) are drawn: what of a step the edges cut
// shows there.
int inkAtTheEdges(KPX_MacroRecorderView* strip) {
    const QScrollBar* bar = strip->scrollView()->horizontalScrollBar();
    const QWidget* view = strip->scrollView()->viewport();
    QWidget* window = strip->window();
    const QImage drawn =
        window->grab(QRect(view->mapTo(window, QPoint(0, 0)), view->size())).toImage();
    const QColor background = namedColor("c_control_background");
    int most = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int column = 0; column < 4; ++column) {
            std::vector<int> cut;
            if (bar->value() > bar->minimum()) {
                cut.push_back(column);
            }
            if (bar->value() < bar->maximum()) {
                cut.push_back(drawn.width() - 1 - column);
            }
            for (const int x : cut) {
                const QColor drawnThere = drawn.pixelColor(x, y);
                most = std::max({most, std::abs(drawnThere.red() - background.red()),
                                 std::abs(drawnThere.green() - background.green()),
                                 std::abs(drawnThere.blue() - background.blue())});
            }
        }
    }
    return most;
}

// The fill of a button, read off its top edge, clear of its title and its focus border.
std::string buttonFill(QPushButton* button) {
    return button->grab().toImage().pixelColor(button->width() / 2, 4).name().toStdString();
}

TEST_F(MacroEditor, RecordingShiftAGivesModifierAndKeyStepsInMacCodesAndLogsNothingTyped) {
    KPX_MacroEditorViewController* editor = presentEditor();
    KPX_MacroRecorderView* recorder = editor->recorderView();
    ASSERT_TRUE(recorder->isMonitoring()) << "the kit bridge gave no keyboard monitors";

    // Keys pressed before recording starts are not steps.
    send(editor, QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    send(editor, QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    click(editor->recordBtn());
    ASSERT_TRUE(recorder->isRecording());
    EXPECT_EQ(editor->recordBtn()->text(), QStringLiteral("Stop"));

    send(editor, QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    send(editor, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, kTyped);
    // Holding the key repeats it; repeats are no steps.
    send(editor, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, kTyped, true);
    send(editor, QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, kTyped, true);
    send(editor, QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, kTyped);
    send(editor, QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    settle();
    snapshot(root, QStringLiteral("kpx_macro_editor_recording_light"));

    click(editor->recordBtn());
    EXPECT_FALSE(recorder->isRecording());
    const std::vector<ZentrikAppKitKeyInfo>& steps = editor->macro().keys;
    ASSERT_EQ(steps.size(), 4U);
    const std::vector<std::pair<int, bool>> expected{{MacKeyCode::shift, false},
                                                     {MacKeyCode::a, false},
                                                     {MacKeyCode::a, true},
                                                     {MacKeyCode::shift, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].keyCode, expected[i].first) << i;
        EXPECT_EQ(steps[i].isKeyUp, expected[i].second) << i;
    }
    EXPECT_EQ(recorder->stackView()->arrangedSubviews().size(), 7U);  // four tiles, three pluses

    const std::string logs = logFilesText();
    EXPECT_EQ(logs.find(kTyped.toStdString()), std::string::npos);
    EXPECT_EQ(logs.find("KeyDown"), std::string::npos);
    EXPECT_EQ(logs.find("KeyUp"), std::string::npos);
}

TEST_F(MacroEditor, ACompleteMacroIsSavedUnderANewIdAndAnIncompleteOneIsRefused) {
    KPX_MacroEditorViewController* editor = presentEditor();
    enter(editor->nameTextField(), QStringLiteral("  Burst  "));
    click(editor->saveBtn());
    settle();
    // No type, no delay, no steps: the user is told and nothing is stored.
    AlertController* alert = topAlert(editor);
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(macros->macroList().empty());
    alert->dismiss(false);
    settle();

    click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]));
    // A delay must be a positive whole number of milliseconds.
    for (const QString& bad : {QStringLiteral("0"), QStringLiteral("1.5"), QStringLiteral("-3")}) {
        enter(editor->customTimeDelayTextField(), bad);
        EXPECT_EQ(editor->macro().delay, std::nullopt) << bad.toStdString();
    }
    enter(editor->customTimeDelayTextField(), QStringLiteral("35"));
    EXPECT_EQ(editor->macro().delay, 35);

    click(editor->recordBtn());
    send(editor, QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    send(editor, QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    // One accent in the dialog: Save is filled as the chosen chips are, in both appearances.
    auto* chosenType =
        qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]);
    ASSERT_TRUE(chosenType->isChecked());
    EXPECT_EQ(buttonFill(editor->saveBtn()), buttonFill(chosenType));
    snapshot(root, QStringLiteral("kpx_macro_editor_filled_light"));
    setDark(true);
    EXPECT_EQ(buttonFill(editor->saveBtn()), buttonFill(chosenType));
    snapshot(root, QStringLiteral("kpx_macro_editor_filled_dark"));

    click(editor->saveBtn());
    settle();
    ASSERT_EQ(macros->macroList().size(), 1U);
    const KPX_Macro& saved = macros->macroList().front();
    EXPECT_EQ(saved.id, KPX_MacroStore::firstMacroId);
    EXPECT_EQ(saved.name, "Burst");
    EXPECT_EQ(saved.type, enumRawValue(KPX_MacroType::repeatWhilePressed));
    EXPECT_EQ(saved.delay, 35);
    ASSERT_EQ(saved.keys.size(), 2U);
    EXPECT_EQ(saved.keys[0].keyCode, MacKeyCode::q);
}

TEST_F(MacroEditor, ExitAsksOnlyWhenSomethingWouldBeLost) {
    const QString unsaved = QStringLiteral(
        "This macro has not been saved. Exiting the editor will discard this macro.");
    const QString modified = QStringLiteral(
        "This macro has been modified but not saved. Exiting will discard all the modified "
        "contents.");
    const auto expectQuestion = [](AlertController* alert, const QString& message) {
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->title().isEmpty());
        EXPECT_EQ(alert->message(), message);
        ASSERT_EQ(alert->actions().size(), 2U);
        EXPECT_EQ(alert->actions()[0].title, QStringLiteral("Cancel"));
        EXPECT_EQ(alert->actions()[0].style, AlertAction::Style::cancel);
        EXPECT_EQ(alert->actions()[1].title, QStringLiteral("Exit Editor"));
        EXPECT_EQ(alert->actions()[1].style, AlertAction::Style::destructive);
    };

    // A new macro with only a name is incomplete: nothing worth keeping, no question.
    QPointer<KPX_MacroEditorViewController> editor = presentEditor();
    enter(editor->nameTextField(), QStringLiteral("Burst"));
    click(editor->exitBtn());
    settle();
    EXPECT_EQ(topAlert(root), nullptr);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());

    // A complete new macro asks; Cancel keeps the editor, Exit Editor leaves and stores nothing.
    editor = presentEditor();
    fillComplete(editor);
    click(editor->exitBtn());
    settle();
    expectQuestion(topAlert(root), unsaved);
    topAlert(root)->trigger(0);
    settle();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isVisible());
    click(editor->exitBtn());
    settle();
    ASSERT_NE(topAlert(root), nullptr);
    topAlert(root)->trigger(1);
    settle();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    EXPECT_TRUE(macros->macroList().empty());

    // A stored macro: unchanged it closes at once, changed it asks.
    editor = presentEditor();
    fillComplete(editor);
    click(editor->saveBtn());
    settle();
    ASSERT_EQ(macros->macroList().size(), 1U);
    const KPX_Macro stored = macros->macroList().front();
    editor = presentEditor(stored);
    click(editor->exitBtn());
    settle();
    EXPECT_EQ(topAlert(root), nullptr);
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    editor = presentEditor(stored);
    enter(editor->nameTextField(), QStringLiteral("Burst 2"));
    click(editor->exitBtn());
    settle();
    expectQuestion(topAlert(root), modified);
    topAlert(root)->trigger(1);
    settle();
    EXPECT_EQ(macros->macroList().front().name, "Burst");
}

// The recorder strip takes the keyboard, with a ring that stands out in both appearances: while
// recording, the keys typed are steps and press no button; afterwards the arrow keys, Home and End
// bring the steps of a macro wider than the strip into view, as it shows no scroll bar.
TEST_F(MacroEditor, TheRecorderStripTakesTheKeysAndShowsItsRing) {
    activate(root);
    KPX_MacroEditorViewController* editor = presentEditor();
    KPX_MacroRecorderView* strip = editor->recorderView();
    focusFromKeyboard(editor->recordBtn());
    typeKey(root, Qt::Key_Space);
    ASSERT_TRUE(strip->isRecording());
    EXPECT_EQ(root->focusWidget(), strip);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        typeKey(root, key);
        EXPECT_TRUE(strip->isRecording()) << "a key of the macro stopped the recording";
    }
    const QString letters = QStringLiteral("QWERTYUIOPAS");
    for (const QChar letter : letters) {
        const int key = Qt::Key_A + (letter.unicode() - u'A');
        send(editor, QEvent::KeyPress, key, Qt::NoModifier, letter.toLower());
        send(editor, QEvent::KeyRelease, key, Qt::NoModifier, letter.toLower());
    }
    click(editor->recordBtn());
    ASSERT_FALSE(strip->isRecording());
    ASSERT_GE(editor->macro().keys.size(), 2U * static_cast<std::size_t>(letters.size()));
    settle();
    loop.advance(std::chrono::milliseconds(200));
    settle();

    QScrollBar* bar = strip->scrollView()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the steps fit the strip";
    EXPECT_EQ(bar->value(), bar->maximum()) << "the newest step shows";
    focusFromKeyboard(strip);
    ASSERT_EQ(root->focusWidget(), strip);
    // Wherever the steps lie, nothing of one the strip's edges cut shows right at them: they fade
    // out towards it.
    constexpr int noInk = 2;
    EXPECT_LE(inkAtTheEdges(strip), noInk) << "at the end";
    typeKey(root, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_LE(inkAtTheEdges(strip), noInk) << "at the start";
    typeKey(root, Qt::Key_Right);
    EXPECT_GT(bar->value(), 0);
    EXPECT_LE(inkAtTheEdges(strip), noInk) << "a step in";
    typeKey(root, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 0);
    typeKey(root, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());

    for (const bool dark : {false, true}) {
        setDark(dark);
        EXPECT_GE(ringContrast(strip), focusRingContrast) << (dark ? "dark" : "light");
        EXPECT_GE(ringClearance(strip), focusRingClearance) << (dark ? "dark" : "light");
        EXPECT_LE(inkAtTheEdges(strip), noInk) << (dark ? "dark" : "light");
    }
    snapshotLightAndDark(root, QStringLiteral("kpx_macro_editor_strip_focused"));

    // The editor in the longer languages, on the macro just recorded.
    const KPX_Macro recorded = editor->macro();
    for (const auto& [language, suffix] :
         {std::pair{AppLanguage::German, "_de"}, std::pair{AppLanguage::Polish, "_pl"}}) {
        root->dismiss(false);
        settle();
        ASSERT_TRUE(installInterfaceLanguage(language));
        KPX_MacroEditorViewController* shown = presentEditor(recorded);
        focusFromKeyboard(shown->recorderView());
        EXPECT_GE(ringContrast(shown->recorderView()), focusRingContrast) << suffix;
        snapshot(root, QStringLiteral("kpx_macro_editor_strip_focused") + QLatin1String(suffix));
    }
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

// While recording, every key typed is a step and does nothing else: Escape closes nothing, Tab and
// Shift+Tab move no focus, nor does Alt to the menu bar, so Space and Return after them press no
// button and open no menu, and no shortcut of the window fires. Holding Escape for a second ends
// the recording and leaves no step.
TEST_F(MacroEditorInTheWindow, EveryKeyTypedWhileRecordingIsAStepAndDoesNothingElse) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    KPX_Macro stored = burstMacro();
    ASSERT_TRUE(macros.saveMacro(stored));
    auto* minimize = window->findChild<QAction*>(QStringLiteral("minimizeCommand"));
    ASSERT_NE(minimize, nullptr);
    QSignalSpy minimized(minimize, &QAction::triggered);

    struct Keys {
        const char* what;
        std::function<void()> type;
        std::vector<KeyStep> steps;
    };
    const std::vector<Keys> firstKeys{
        {"Escape", [&] { type(Qt::Key_Escape); }, stroke(MacKeyCode::escape)},
        {"Tab", [&] { type(Qt::Key_Tab); }, stroke(MacKeyCode::tab)},
        {"Shift+Tab", [&] { type(Qt::Key_Backtab, Qt::ShiftModifier); },
         keySequence(
             {{{MacKeyCode::shift, false}}, stroke(MacKeyCode::tab), {{MacKeyCode::shift, true}}})},
        {"Ctrl+M", [&] { type(Qt::Key_M, Qt::ControlModifier); },
         keySequence({{{MacKeyCode::control, false}},
                      stroke(MacKeyCode::m),
                      {{MacKeyCode::control, true}}})},
        // Alt let go alone hands the keyboard to the menu bar elsewhere.
        {"Alt",
         [&] {
             QTest::keyPress(handle(), Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(handle(), Qt::Key_Alt);
             settle();
         },
         stroke(MacKeyCode::option)},
        // Escape down with another key is no hold that ends the recording.
        {"A while Escape is down",
         [&] {
             QTest::keyPress(handle(), Qt::Key_Escape);
             type(Qt::Key_A);
             QTest::keyRelease(handle(), Qt::Key_Escape);
             settle();
         },
         keySequence(
             {{{MacKeyCode::escape, false}}, stroke(MacKeyCode::a), {{MacKeyCode::escape, true}}})},
    };
    const std::vector<Keys> thenKeys{
        {"Space", [&] { type(Qt::Key_Space); }, stroke(MacKeyCode::space)},
        {"Return", [&] { type(Qt::Key_Return); }, stroke(MacKeyCode::returnKey)},
    };
    for (const bool isNew : {true, false}) {
        for (const Keys& first : firstKeys) {
            for (const Keys& then : thenKeys) {
                const std::string what = std::string(isNew ? "new macro: " : "stored macro: ") +
                                         first.what + ", " + then.what;
                SCOPED_TRACE(what);
                QPointer<KPX_MacroEditorViewController> editor;
                ASSERT_NO_FATAL_FAILURE(
                    recordIn(isNew ? std::nullopt : std::optional<KPX_Macro>(stored), editor));
                first.type();
                then.type();
                ASSERT_FALSE(editor.isNull()) << "the editor closed";
                EXPECT_EQ(root()->presentedViewController(), editor.data());
                EXPECT_EQ(topAlert(editor), nullptr);
                EXPECT_TRUE(editor->recorderView()->isRecording());
                EXPECT_EQ(window->focusWidget(), editor->recorderView());
                EXPECT_EQ(minimized.count(), 0);

                ASSERT_NO_FATAL_FAILURE(endRecordingByHoldingEscape(editor));
                click(editor->saveBtn());
                settle();
                EXPECT_TRUE(editor.isNull() || !editor->isVisible()) << "not saved";
                // What the list now holds, read back from the settings it was written to: a new
                // macro comes last, a stored one keeps its place.
                KPX_MacroStore written(settings, center);
                const std::vector<KPX_Macro>& list = written.macroList();
                ASSERT_FALSE(list.empty());
                const KPX_Macro& saved = isNew ? list.back() : list.front();
                EXPECT_EQ(saved.name, isNew ? "New" : "Burst");
                EXPECT_EQ(stepNames(saved.keys), stepNames(keySequence({first.steps, then.steps})));
                root()->dismiss(false);
                settle();
            }
        }
    }
}

// The Return that pressed Record is let go while recording: its release is no step, nor is
// anything of the Escape that ends the recording, and afterwards Escape leaves the editor again.
TEST_F(MacroEditorInTheWindow, NoStepIsHalfAKeystroke) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<KPX_MacroEditorViewController> editor = presentEditor(std::nullopt);
    focusFromKeyboard(editor->recordBtn());
    QTest::keyPress(handle(), Qt::Key_Return);
    settle();
    ASSERT_FALSE(editor.isNull());
    ASSERT_TRUE(editor->recorderView()->isRecording());
    QTest::keyRelease(handle(), Qt::Key_Return);
    type(Qt::Key_A);
    snapshotLightAndDark(window, QStringLiteral("kpx_macro_editor_recording_from_keyboard"));
    ASSERT_NO_FATAL_FAILURE(endRecordingByHoldingEscape(editor));
    snapshotLightAndDark(window, QStringLiteral("kpx_macro_editor_recording_ended_by_escape"));
    EXPECT_EQ(stepNames(editor->macro().keys), stepNames(stroke(MacKeyCode::a)));

    // Escape acts again: the new macro without a name is left at once.
    type(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
}

// However the window system sends a held key's repeats, a held key is one keystroke: a letter
// held down is one step down and one up, however soon it is typed again, and Escape held for a
// second ends the recording and leaves nothing of itself, on a new macro as on a stored one. A
// later Escape is a keystroke of its own again: it asks before the recorded steps are lost.
TEST_F(MacroEditorInTheWindow, AHeldKeyIsOneKeystrokeHoweverItsRepeatsCome) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    KPX_Macro stored = burstMacro();
    ASSERT_TRUE(macros.saveMacro(stored));
    const std::pair<const char*, Repeats> ways[] = {
        {"repeats marked", Repeats::markedPresses},
        {"releases and presses marked", Repeats::markedPairs},
        {"presses unmarked", Repeats::unmarkedPresses},
    };
    for (const auto& [what, repeats] : ways) {
        for (const bool isNew : {true, false}) {
            SCOPED_TRACE(std::string(what) + (isNew ? ", new macro" : ", stored macro"));
            QPointer<KPX_MacroEditorViewController> editor;
            ASSERT_NO_FATAL_FAILURE(
                recordIn(isNew ? std::nullopt : std::optional<KPX_Macro>(stored), editor));
            hold(Qt::Key_A, repeats, 5);
            type(Qt::Key_A);
            ASSERT_NO_FATAL_FAILURE(endRecordingByHoldingEscape(editor, repeats));
            EXPECT_EQ(stepNames(editor->macro().keys),
                      stepNames(keySequence({stroke(MacKeyCode::a), stroke(MacKeyCode::a)})));

            type(Qt::Key_Escape);
            ASSERT_FALSE(editor.isNull());
            EXPECT_NE(topAlert(editor), nullptr) << "a later Escape did nothing";
            root()->dismiss(false);
            settle();
        }
    }
}

// Modifier keys are steps as their state changes, typed into the window: Caps Lock is down from
// the press that sets it to the press that clears it, whenever that was, and a modifier held
// before anything was seen of it counts as pressed once the state of the modifiers is first told,
// and as let go when it is let go, though its press came before the recording.
TEST_F(MacroEditorInTheWindow, ModifierStepsFollowTheStateOfTheModifiers) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::simulateEvent(handle(), true, key, modifiers, QString(), false);
    };
    const auto release = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::simulateEvent(handle(), false, key, modifiers, QString(), false);
    };
    const auto record = [this](const QPointer<KPX_MacroEditorViewController>& editor,
                               const std::function<void()>& keys) {
        ASSERT_FALSE(editor.isNull());
        click(editor->recordBtn());
        ASSERT_TRUE(editor->recorderView()->isRecording());
        keys();
        settle();
        ASSERT_FALSE(editor.isNull());
        click(editor->recordBtn());
    };

    // Shift is down as the editor opens; Control comes while recording.
    press(Qt::Key_Shift, Qt::NoModifier);
    QPointer<KPX_MacroEditorViewController> editor = presentEditor(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(record(editor, [&] {
        press(Qt::Key_Control, Qt::ShiftModifier);
        release(Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
        release(Qt::Key_Shift, Qt::ShiftModifier);
    }));
    EXPECT_EQ(stepNames(editor->macro().keys),
              stepNames(keySequence({{{MacKeyCode::shift, false}},
                                     stroke(MacKeyCode::control),
                                     {{MacKeyCode::shift, true}}})));

    // Caps Lock set while recording and cleared in the next one; Shift pressed before the second
    // recording and let go in it.
    ASSERT_NO_FATAL_FAILURE(record(editor, [&] {
        press(Qt::Key_CapsLock, Qt::NoModifier);
        release(Qt::Key_CapsLock, Qt::NoModifier);
        type(Qt::Key_A);
    }));
    EXPECT_EQ(stepNames(editor->macro().keys),
              stepNames(keySequence({{{MacKeyCode::capsLock, false}}, stroke(MacKeyCode::a)})));
    press(Qt::Key_Shift, Qt::NoModifier);
    ASSERT_NO_FATAL_FAILURE(record(editor, [&] {
        press(Qt::Key_CapsLock, Qt::ShiftModifier);
        release(Qt::Key_CapsLock, Qt::ShiftModifier);
        release(Qt::Key_Shift, Qt::ShiftModifier);
    }));
    EXPECT_EQ(
        stepNames(editor->macro().keys),
        stepNames(std::vector<KeyStep>{{MacKeyCode::capsLock, true}, {MacKeyCode::shift, true}}));
}

// Keys the key table does not name share one key code, and each of them is a keystroke: held
// together, each is let go.
TEST_F(MacroEditorInTheWindow, KeysWithoutAKeyCodeAreEachAKeystroke) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<KPX_MacroEditorViewController> editor = presentEditor(std::nullopt);
    ASSERT_NO_FATAL_FAILURE(startRecording(editor));
    QTest::keyPress(handle(), Qt::Key_Launch0);
    QTest::keyPress(handle(), Qt::Key_Launch1);
    QTest::keyRelease(handle(), Qt::Key_Launch0);
    QTest::keyRelease(handle(), Qt::Key_Launch1);
    settle();
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(stepNames(editor->recorderView()->keyList()),
              stepNames(std::vector<KeyStep>{{MacKeyCode::unknown, false},
                                             {MacKeyCode::unknown, false},
                                             {MacKeyCode::unknown, true},
                                             {MacKeyCode::unknown, true}}));
}

// The window's menu opened by a click while recording (the menu bar lies above the editor) stops
// the recording as Stop does: the steps stay, the fields take input again and Record says so. A
// key still held then is let go over the menu, which has the keyboard from then on: it gets its
// release step there. The menu then takes the keys typed, which are no steps: they move through
// it, and Escape closes it (a second leaves the menu bar), leaving the editor as it was and the
// focus on Record. The menu's Quit asks what Exit asks.
TEST_F(MacroEditorInTheWindow, AMenuOpenedWhileRecordingStopsItAsStopDoes) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<KPX_MacroEditorViewController> editor;
    ASSERT_NO_FATAL_FAILURE(recordIn(std::nullopt, editor));
    type(Qt::Key_A);
    QTest::keyPress(handle(), Qt::Key_B);
    settle();
    QMenu* menu = openMenuByClick(MenuIdentifier::application);
    ASSERT_NE(menu, nullptr) << "the click did not reach the menu bar";
    ASSERT_FALSE(editor.isNull());
    EXPECT_FALSE(editor->recorderView()->isRecording());
    EXPECT_FALSE(editor->recorderView()->hintLabel()->isVisible());
    EXPECT_FALSE(editor->recordBtn()->isChecked());
    EXPECT_EQ(editor->recordBtn()->text(), QStringLiteral("Record"));
    EXPECT_TRUE(editor->nameTextField()->isEnabled());
    EXPECT_TRUE(editor->customTimeDelayTextField()->isEnabled());
    const std::vector<KeyStep> letGo = keySequence({stroke(MacKeyCode::a), stroke(MacKeyCode::b)});
    EXPECT_EQ(stepNames(editor->macro().keys), stepNames(letGo));
    QTest::keyRelease(handle(), Qt::Key_B);
    settle();

    const QAction* active = menu->activeAction();
    type(Qt::Key_Down);
    EXPECT_NE(menu->activeAction(), active) << "the menu took no key";
    ASSERT_NO_FATAL_FAILURE(closeMenuByEscape());
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(root()->presentedViewController(), editor.data());
    EXPECT_EQ(topAlert(editor), nullptr);
    EXPECT_EQ(window->focusWidget(), editor->recordBtn());
    EXPECT_EQ(stepNames(editor->recorderView()->keyList()), stepNames(letGo));

    ASSERT_NO_FATAL_FAILURE(startRecording(editor));
    type(Qt::Key_B);
    menu = openMenuByClick(MenuIdentifier::application);
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseByClick(menu, QStringLiteral("quitCommand")));
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(window->isVisible());
    AlertController* question = topAlert(editor);
    ASSERT_NE(question, nullptr) << "quit without asking";
    EXPECT_EQ(question->message(),
              QStringLiteral(
                  "This macro has not been saved. Exiting the editor will discard this macro."));
    EXPECT_EQ(stepNames(editor->macro().keys), stepNames(stroke(MacKeyCode::b)));
    question->trigger(0);  // Cancel
    settle();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(window->isVisible());
}

extern "C" void ignoreSignal(int /*signal*/) {}

// What the user leaves in the editor as the application is asked to end.
enum class Work { changedStoredMacro, newCompleteMacro, incompleteNewMacro };

std::string nameOf(Work work) {
    switch (work) {
        case Work::changedStoredMacro:
            return "ChangedStoredMacro";
        case Work::newCompleteMacro:
            return "NewCompleteMacro";
        case Work::incompleteNewMacro:
            return "IncompleteNewMacro";
    }
    return {};
}

// The application on its way out with the macro editor open over the window, its event loop run
// as main runs it.
class MacroEditorOnTheWayOut : public MacroEditorInTheWindow {
  protected:
    // Opens the editor and leaves `work` in it as a user makes it, the focus in the name field
    // where the name was typed last.
    QPointer<KPX_MacroEditorViewController> leaveWork(Work work) {
        const bool stored = work == Work::changedStoredMacro;
        if (stored) {
            KPX_Macro burst = burstMacro();
            EXPECT_TRUE(macros.saveMacro(burst));
        }
        QPointer<KPX_MacroEditorViewController> editor = presentEditor(
            stored ? std::optional<KPX_Macro>(macros.macroList().front()) : std::nullopt);
        if (editor == nullptr) {
            ADD_FAILURE() << "no editor";
            return editor;
        }
        if (work == Work::newCompleteMacro) {
            click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[0]));
            click(qobject_cast<QPushButton*>(editor->timeDelayStackView()->arrangedSubviews()[1]));
            click(editor->recordBtn());
            type(Qt::Key_W);
            click(editor->recordBtn());
        }
        QLineEdit* name = editor->nameTextField();
        name->setFocus(Qt::MouseFocusReason);
        name->selectAll();
        QTest::keyClicks(name, stored ? QStringLiteral("Blast") : QStringLiteral("Draft"));
        settle();
        return editor;
    }

    // Runs the event loop as main does and takes `steps` in it; true when the application quit
    // meanwhile, as Qt ends it once its last window has closed.
    static bool quitsWhile(const std::function<void()>& steps) {
        constexpr int stillRunning = 77;
        QuitWatch watch;
        QObject context;
        QMetaObject::invokeMethod(
            &context,
            [&] {
                steps();
                QMetaObject::invokeMethod(
                    &context,
                    [&watch] {
                        if (!watch.quit) {
                            QCoreApplication::exit(stillRunning);
                        }
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        // Should a quit be asked for and refused, the test ends rather than wait for ever.
        QTimer::singleShot(eventDeadline, &context,
                           [] { QCoreApplication::exit(stillRunning + 1); });
        return QApplication::exec() == 0 && watch.quit;
    }

    // The names of the macros the settings hold, read back as a new start would.
    std::vector<std::string> storedMacroNames() {
        std::vector<std::string> names;
        for (const KPX_Macro& macro : storedMacros()) {
            names.push_back(macro.name);
        }
        return names;
    }

  private:
    // Sees the application's quit arrive.
    class QuitWatch final : public QObject {
      public:
        QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
        ~QuitWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
        QuitWatch(const QuitWatch&) = delete;
        QuitWatch& operator=(const QuitWatch&) = delete;
        bool quit = false;

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
                quit = true;
            }
            return false;
        }
    };
};

// The ways out of the window that can ask, as the user takes them.
enum class WayOut { windowClose, ctrlQ, quitMenu };
// The answer to the question; none where none is asked.
enum class Answer { none, cancel, exitEditor };

struct WayOutCase {
    WayOut wayOut;
    Work work;
    Answer answer;
};

std::vector<WayOutCase> wayOutCases() {
    std::vector<WayOutCase> cases;
    for (const WayOut wayOut : {WayOut::windowClose, WayOut::ctrlQ, WayOut::quitMenu}) {
        for (const Work work : {Work::changedStoredMacro, Work::newCompleteMacro}) {
            cases.push_back({wayOut, work, Answer::cancel});
            cases.push_back({wayOut, work, Answer::exitEditor});
        }
        cases.push_back({wayOut, Work::incompleteNewMacro, Answer::none});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<WayOutCase>& info) {
    const WayOutCase& each = info.param;
    const char* way = each.wayOut == WayOut::windowClose ? "WindowClose"
                      : each.wayOut == WayOut::ctrlQ     ? "CtrlQ"
                                                         : "QuitMenu";
    const char* answer = each.answer == Answer::cancel       ? "Cancel"
                         : each.answer == Answer::exitEditor ? "ExitEditor"
                                                             : "NoQuestion";
    return std::string(way) + nameOf(each.work) + answer;
}

class MacroEditorAsksOnTheWayOut : public MacroEditorOnTheWayOut,
                                   public ::testing::WithParamInterface<WayOutCase> {
  protected:
    void takeTheWayOut(WayOut wayOut) {
        switch (wayOut) {
            case WayOut::windowClose:
                // The window manager's close: the title bar's button, Alt+F4.
                handle()->close();
                break;
            case WayOut::ctrlQ:
                type(Qt::Key_Q, Qt::ControlModifier);
                break;
            case WayOut::quitMenu: {
                QAction* quit = window->findChild<QAction*>(QStringLiteral("quitCommand"));
                ASSERT_NE(quit, nullptr);
                quit->trigger();
                break;
            }
        }
    }
};

// Every way out of the window that can ask asks what Exit asks before the macro being edited is
// lost: Cancel keeps the application, the editor and the focus as they were, "Exit Editor" drops
// the macro and the application quits. An incomplete new macro is let go without a question.
TEST_P(MacroEditorAsksOnTheWayOut, AsksWhatExitAsks) {
    const WayOutCase& each = GetParam();
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<KPX_MacroEditorViewController> editor = leaveWork(each.work);
    ASSERT_FALSE(editor.isNull());
    QLineEdit* name = editor->nameTextField();
    const QString typed = name->text();
    const std::vector<std::string> storedBefore = storedMacroNames();

    QString asked;
    const bool quit = quitsWhile([&] {
        takeTheWayOut(each.wayOut);
        settle();
        AlertController* question = editor != nullptr ? topAlert(editor) : nullptr;
        if (question == nullptr) {
            return;
        }
        asked = question->message();
        question->trigger(each.answer == Answer::exitEditor ? 1 : 0);
        settle();
    });

    const QString expected =
        each.work == Work::changedStoredMacro
            ? QStringLiteral(
                  "This macro has been modified but not saved. Exiting will discard "
                  "all the modified contents.")
        : each.work == Work::newCompleteMacro
            ? QStringLiteral(
                  "This macro has not been saved. Exiting the editor will discard this macro.")
            : QString();
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(quit, each.answer != Answer::cancel);
    EXPECT_EQ(storedMacroNames(), storedBefore);
    if (quit) {
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        return;
    }
    ASSERT_FALSE(editor.isNull());
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(root()->presentedViewController(), editor.data());
    EXPECT_EQ(topAlert(editor), nullptr);
    EXPECT_EQ(name->text(), typed);
    EXPECT_EQ(window->focusWidget(), name) << describeControl(window->focusWidget());
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, MacroEditorAsksOnTheWayOut,
                         ::testing::ValuesIn(wayOutCases()), caseName);

// The window closed while Exit's question shows asks nothing more: the question in front stands
// for both, and its "Exit Editor" goes on with the quit.
TEST_F(MacroEditorOnTheWayOut, TheWindowClosedWhileExitAsksAsksOnce) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<KPX_MacroEditorViewController> editor = leaveWork(Work::newCompleteMacro);
    ASSERT_FALSE(editor.isNull());
    click(editor->exitBtn());
    settle();
    QPointer<AlertController> question = topAlert(editor);
    ASSERT_FALSE(question.isNull());
    const bool quit = quitsWhile([&] {
        handle()->close();
        settle();
        ASSERT_FALSE(question.isNull());
        EXPECT_EQ(topAlert(root()), question.data());
        question->trigger(1);  // Exit Editor
        settle();
    });
    EXPECT_TRUE(quit);
    EXPECT_EQ(storedMacroNames(), std::vector<std::string>{});
}

// A question that stops a recording, however it came (the window's close, as its close button and
// Alt+F4 ask; the Quit command, as Ctrl+Q and the menu run it; the editor's own Exit), leaves
// the editor as Stop does once it is cancelled: the steps kept, the strip showing no recording,
// the focus on Record with its ring, and the fields taking input again, reached by Tab.
TEST_F(MacroEditorOnTheWayOut, ACancelledQuestionLeavesTheEditorAsStopDoes) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    const std::vector<std::pair<const char*, std::function<void(KPX_MacroEditorViewController*)>>>
        ways{
            {"the window's close", [this](auto*) { handle()->close(); }},
            {"Quit",
             [this](auto*) {
                 QAction* quit = window->findChild<QAction*>(QStringLiteral("quitCommand"));
                 ASSERT_NE(quit, nullptr);
                 quit->trigger();
             }},
            {"Exit", [](KPX_MacroEditorViewController* editor) { click(editor->exitBtn()); }},
        };
    for (const auto& [what, ask] : ways) {
        SCOPED_TRACE(what);
        QPointer<KPX_MacroEditorViewController> editor;
        ASSERT_NO_FATAL_FAILURE(recordIn(std::nullopt, editor));
        type(Qt::Key_A);
        QString asked;
        const bool quit = quitsWhile([&] {
            ask(editor);
            settle();
            if (AlertController* question = editor != nullptr ? topAlert(editor) : nullptr) {
                asked = question->message();
                type(Qt::Key_Escape);  // Cancel
            }
        });
        EXPECT_FALSE(quit);
        EXPECT_EQ(asked, QStringLiteral("This macro has not been saved. Exiting the editor will "
                                        "discard this macro."));
        ASSERT_NO_FATAL_FAILURE(expectAsAfterStop(editor));
        EXPECT_EQ(stepNames(editor->macro().keys), stepNames(stroke(MacKeyCode::a)));
        snapshotLightAndDark(window, QStringLiteral("kpx_macro_editor_question_cancelled"));

        QLineEdit* name = editor->nameTextField();
        for (int tabs = 0; tabs < 12 && window->focusWidget() != name; ++tabs) {
            type(Qt::Key_Tab);
        }
        ASSERT_EQ(window->focusWidget(), name) << describeControl(window->focusWidget());
        type(Qt::Key_X);
        EXPECT_EQ(name->text(), QStringLiteral("x"));
        root()->dismiss(false);
        settle();
    }
}

// The keys down as a question stops the recording are let go there, each with its release step,
// keys before the modifiers they were typed under, the last pressed first. Caps Lock is a lock,
// set rather than held: it stays as it was. An Escape held for less than the second that ends a
// recording is no step, nor is its release.
TEST_F(MacroEditorOnTheWayOut, AQuestionThatStopsTheRecordingLetsGoOfTheKeysDown) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<KPX_MacroEditorViewController> editor;
    ASSERT_NO_FATAL_FAILURE(recordIn(std::nullopt, editor));
    type(Qt::Key_CapsLock);
    QTest::keyPress(handle(), Qt::Key_Shift);
    QTest::keyPress(handle(), Qt::Key_B, Qt::ShiftModifier);
    QTest::keyPress(handle(), Qt::Key_A, Qt::ShiftModifier);
    QTest::keyPress(handle(), Qt::Key_Escape, Qt::ShiftModifier);
    settle();
    handle()->close();
    settle();
    ASSERT_FALSE(editor.isNull());
    ASSERT_NE(topAlert(editor), nullptr);
    const std::vector<KeyStep> steps{{MacKeyCode::capsLock, false}, {MacKeyCode::shift, false},
                                     {MacKeyCode::b, false},        {MacKeyCode::a, false},
                                     {MacKeyCode::a, true},         {MacKeyCode::b, true},
                                     {MacKeyCode::shift, true}};
    EXPECT_EQ(stepNames(editor->macro().keys), stepNames(steps));

    QTest::keyRelease(handle(), Qt::Key_Escape, Qt::ShiftModifier);
    QTest::keyRelease(handle(), Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(handle(), Qt::Key_B, Qt::ShiftModifier);
    QTest::keyRelease(handle(), Qt::Key_Shift, Qt::ShiftModifier);
    type(Qt::Key_Escape);  // Cancel
    ASSERT_NO_FATAL_FAILURE(expectAsAfterStop(editor));
    EXPECT_EQ(stepNames(editor->macro().keys), stepNames(steps));
}

// A quit the user cancelled is over: leaving the editor later by its own Exit and "Exit Editor"
// closes the editor alone, and the application stays and asks nothing more, not even about the
// settings the disk refused, which the quit would have asked about next.
TEST_F(MacroEditorOnTheWayOut, ACancelledQuitIsOverOnceTheEditorIsLeftLater) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    UnsavedSettings unsaved(loop, settings);
    unsaved.failAWrite();
    settle();
    ASSERT_NE(topAlert(root()), nullptr) << "the refused write was not told";
    topAlert(root())->trigger(0);
    settle();
    QPointer<KPX_MacroEditorViewController> editor = leaveWork(Work::newCompleteMacro);
    ASSERT_FALSE(editor.isNull());
    const bool quit = quitsWhile([&] {
        handle()->close();
        settle();
        ASSERT_NE(topAlert(editor), nullptr);
        topAlert(editor)->trigger(0);  // Cancel
        settle();
        click(editor->exitBtn());
        settle();
        ASSERT_NE(topAlert(editor), nullptr);
        topAlert(editor)->trigger(1);  // Exit Editor
        settle();
    });
    EXPECT_FALSE(quit);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    settle();
    const AlertController* asked = topAlert(root());
    EXPECT_EQ(asked, nullptr) << "asked \""
                              << (asked != nullptr ? asked->title().toStdString() : "") << "\"";
}

std::string workName(const ::testing::TestParamInfo<Work>& work) {
    return nameOf(work.param);
}

class MacroEditorDroppedOnASignal : public MacroEditorOnTheWayOut,
                                    public ::testing::WithParamInterface<Work> {};

// A signal (a logout, a service stop) quits without asking anyone: the log names the macro that
// goes unsaved with the editor, as it names settings it could not store.
TEST_P(MacroEditorDroppedOnASignal, TheLogNamesTheMacroTheQuitDrops) {
    const Work work = GetParam();
    QPointer<KPX_MacroEditorViewController> editor = leaveWork(work);
    ASSERT_FALSE(editor.isNull());
    const std::vector<std::string> storedBefore = storedMacroNames();
    // A watcher that fails to catch the signal leaves it to this handler, not to the default
    // that ends the test program.
    const auto previous = ::signal(SIGTERM, ignoreSignal);
    const LogMark mark;
    int stores = 0;
    bool quit = false;
    {
        const QuitOnSignal quitOnSignal([&stores] { ++stores; });
        QObject context;
        QMetaObject::invokeMethod(
            &context, [] { ::raise(SIGTERM); }, Qt::QueuedConnection);
        // Should the signal not quit, the test ends rather than wait for ever.
        QTimer::singleShot(eventDeadline, &context, [] { QCoreApplication::exit(1); });
        quit = QApplication::exec() == 0;
    }
    ::signal(SIGTERM, previous);

    EXPECT_TRUE(quit);
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(topAlert(root()), nullptr) << "asked";
    EXPECT_EQ(storedMacroNames(), storedBefore);
    const std::string logged = mark.loggedSince();
    const auto quitting = logged.find("Quitting on SIGTERM");
    EXPECT_NE(quitting, std::string::npos) << logged;
    const std::string named =
        work == Work::changedStoredMacro
            ? "Quitting without saving the changes to the macro \"Burst\" open in its editor"
        : work == Work::newCompleteMacro
            ? "Quitting without saving the new macro \"Draft\" open in its editor"
            : std::string();
    if (named.empty()) {
        EXPECT_EQ(logged.find("Quitting without saving"), std::string::npos) << logged;
        return;
    }
    const auto at = logged.find(named);
    EXPECT_NE(at, std::string::npos) << logged;
    EXPECT_GT(at, quitting) << logged;
    EXPECT_EQ(at, logged.rfind(named)) << logged;
}

INSTANTIATE_TEST_SUITE_P(EveryWork, MacroEditorDroppedOnASignal,
                         ::testing::Values(Work::changedStoredMacro, Work::newCompleteMacro,
                                           Work::incompleteNewMacro),
                         workName);

// The editor's texts stay whole in every language and appearance, its steps' tiles among them:
// a key's name ("Right Arrow") and its press state ("Losgelassen", "Uvolnění") shrink to fit
// their tile.
TEST_F(MacroEditor, ItsTextsStayWholeInEveryLanguage) {
    KPX_Macro stored = noRepeatMacro(KPX_MacroStore::firstMacroId, "Burst",
                                     {ZentrikAppKitKeyInfo{false, MacKeyCode::capsLock, {}, {}},
                                      ZentrikAppKitKeyInfo{false, MacKeyCode::returnKey, {}, {}},
                                      ZentrikAppKitKeyInfo{true, MacKeyCode::returnKey, {}, {}},
                                      ZentrikAppKitKeyInfo{true, MacKeyCode::capsLock, {}, {}},
                                      ZentrikAppKitKeyInfo{false, MacKeyCode::rightArrow, {}, {}}});
    ASSERT_TRUE(macros->saveMacro(stored));
    for (const AppLanguage language : allAppLanguages) {
        const QString code = QString::fromUtf8(rawValue(language).data());
        SCOPED_TRACE(code.toStdString());
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        KPX_MacroEditorViewController* editor = presentEditor(macros->macroList().front());
        for (const bool dark : {false, true}) {
            setDark(dark);
            settle();
            const std::vector<TextFitProblem> problems = textFitProblems(root);
            EXPECT_TRUE(problems.empty())
                << (dark ? "dark: " : "light: ") << describe(problems).toStdString();
            // A heavy key name keeps clear of its tile's sides, or it looks jammed into it.
            for (const auto* tile : root->findChildren<KPX_MacroRecorderUnitView*>()) {
                const QLabel* name = tile->keyLabel();
                const int advance = QFontMetrics(name->font()).horizontalAdvance(name->text());
                EXPECT_GE((tile->rect().width() - advance) / 2, 8) << name->text().toStdString();
            }
            snapshot(root, QStringLiteral("kpx_macro_editor_steps_%1_%2")
                               .arg(code, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        // While it records, the strip says how to stop.
        click(editor->recordBtn());
        ASSERT_TRUE(editor->recorderView()->hintLabel()->isVisible());
        for (const bool dark : {false, true}) {
            setDark(dark);
            settle();
            const std::vector<TextFitProblem> problems = textFitProblems(root);
            EXPECT_TRUE(problems.empty()) << "recording, " << (dark ? "dark: " : "light: ")
                                          << describe(problems).toStdString();
            snapshot(root, QStringLiteral("kpx_macro_editor_recording_%1_%2")
                               .arg(code, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        setDark(false);
        root->dismiss(false);
        settle();
    }
}

// Escape leaves a presented screen as its own close button does: where that asks first, or does
// more than close, Escape does the same, and nothing is lost by a key that slipped.
TEST_F(MacroEditor, EscapeLeavesEachScreenAsItsOwnCloseButtonDoes) {
    const std::string modified =
        "asks \"This macro has been modified but not saved. Exiting will discard all the modified "
        "contents.\"";
    const std::string unsaved =
        "asks \"This macro has not been saved. Exiting the editor will discard this macro.\"";
    KPX_Macro stored = burstMacro();
    ASSERT_TRUE(macros->saveMacro(stored));
    QWidget card(root);
    int cardsHandedBack = 0;

    struct Case {
        const char* screen;
        // Presents the screen over the root; returns its own close button.
        std::function<QAbstractButton*()> open;
        // What the user finds after leaving (see `outcome`).
        std::string expected;
    };
    const auto editor = [this](std::optional<KPX_Macro> macro,
                               const std::function<void(KPX_MacroEditorViewController*)>& edit) {
        KPX_MacroEditorViewController* opened = presentEditor(std::move(macro));
        edit(opened);
        return opened->exitBtn();
    };
    const std::vector<Case> cases{
        {"the macro editor on a changed stored macro",
         [&] {
             return editor(stored, [this](KPX_MacroEditorViewController* opened) {
                 enter(opened->nameTextField(), QStringLiteral("Burst 2"));
             });
         },
         "AlertController " + modified},
        {"the macro editor on a complete new macro",
         [&] { return editor({}, [this](auto* opened) { fillComplete(opened); }); },
         "AlertController " + unsaved},
        {"the macro editor on an unchanged stored macro",
         [&] { return editor(stored, [](auto*) {}); }, "BaseViewController"},
        {"the macro editor on an incomplete new macro",
         [&] {
             return editor({}, [this](KPX_MacroEditorViewController* opened) {
                 enter(opened->nameTextField(), QStringLiteral("Burst"));
             });
         },
         "BaseViewController"},
        {"the feature comments",
         [&] {
             auto* comments = new HCV_FeatureCommentsViewController;
             comments->cardView = &card;
             comments->didDismiss = [&](QWidget* handedBack) {
                 cardsHandedBack += handedBack == &card ? 1 : 0;
             };
             root->present(comments, false);
             comments->animate(HCV_FeatureCommentsViewController::animationSeconds,
                               [comments] { comments->animateIn(); });
             loop.advance(std::chrono::seconds(1));
             settle();
             return comments->arrowBtn();
         },
         "BaseViewController, the card handed back"},
    };
    // The screen on top, what it asks, and whether the comments handed their card back.
    const auto outcome = [&] {
        loop.advance(std::chrono::seconds(1));
        settle();
        BaseViewController* top = root->topPresentedViewController();
        std::string found = top->screenClassName().toStdString();
        if (const auto* alert = qobject_cast<AlertController*>(top)) {
            found += " asks \"" + alert->message().toStdString() + "\"";
        }
        if (cardsHandedBack > 0) {
            found += ", the card handed back";
        }
        return found;
    };

    activate(root);
    for (const Case& screen : cases) {
        for (const bool byEscape : {false, true}) {
            const std::string way =
                std::string(screen.screen) + (byEscape ? ", Escape" : ", click");
            cardsHandedBack = 0;
            QAbstractButton* close = screen.open();
            ASSERT_NE(close, nullptr) << way;
            if (byEscape) {
                typeKey(root, Qt::Key_Escape);
            } else {
                click(close);
            }
            EXPECT_EQ(outcome(), screen.expected) << way;
            root->dismiss(false);
            settle();
        }
    }
    EXPECT_EQ(macros->macroList().front().name, "Burst") << "nothing was saved on the way out";
}

// Save with a macro the list does not take: the user is told why, the editor stays with the macro
// as it is, and nothing is stored.
class MacroEditorRefusedSave : public MacroEditor {
  protected:
    // The alert's title and message in English and in German (among the longest texts).
    struct Refusal {
        QString message;
        QString germanMessage;
    };

    void expectRefusal(const Refusal& refusal, const QString& snapshotName) {
        QPointer<KPX_MacroEditorViewController> editor = presentEditor();
        fillComplete(editor);
        click(editor->saveBtn());
        settle();
        AlertController* alert = topAlert(editor);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), QStringLiteral("Macro not saved"));
        EXPECT_EQ(alert->message(), refusal.message);
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(macros->macroList().size(), storedBefore);
        snapshotLightAndDark(root, snapshotName);
        alert->dismiss(false);
        settle();
        EXPECT_EQ(editor->nameTextField()->text(), QStringLiteral("Burst"));
        EXPECT_EQ(editor->macro().keys.size(), 2U);
        // The alert still shows the German texts whole.
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
        click(editor->saveBtn());
        settle();
        ASSERT_NE(topAlert(editor), nullptr);
        EXPECT_EQ(topAlert(editor)->title(), QStringLiteral("Makro nicht gespeichert"));
        EXPECT_EQ(topAlert(editor)->message(), refusal.germanMessage);
        snapshot(root, snapshotName + QStringLiteral("_de"));
        topAlert(editor)->dismiss(false);
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
        settle();
    }

    std::size_t storedBefore = 0;
};

TEST_F(MacroEditorRefusedSave, NoRoomInTheSettings) {
    settings.setCapacity(settings.usedBytes());
    expectRefusal({QStringLiteral("There is no room left in the settings. Please shorten the macro "
                                  "or delete profiles you no longer need."),
                   QStringLiteral("In den Einstellungen ist kein Platz mehr frei. Bitte kürzen Sie "
                                  "das Makro oder löschen Sie Profile, die Sie nicht mehr "
                                  "benötigen.")},
                  QStringLiteral("kpx_macro_no_room_alert"));
    EXPECT_EQ(settings.value(KPX_MacroStore::storageKey), std::nullopt);
}

TEST_F(MacroEditorRefusedSave, NoIdLeftForANewMacro) {
    // Only damaged stored ids get there: the last id a macro may have is taken.
    settings.setValue(KPX_MacroStore::storageKey,
                      nlohmann::json::array({{{"id", KPX_MacroStore::lastMacroId},
                                              {"name", "Last"},
                                              {"keys", nlohmann::json::array()}}})
                          .dump());
    storedBefore = 1;
    expectRefusal({QStringLiteral("The list of saved macros is damaged."),
                   QStringLiteral("Die Liste der gespeicherten Makros ist beschädigt.")},
                  QStringLiteral("kpx_macro_no_id_alert"));
}

TEST_F(MacroEditor, TheExitQuestionStartsOnCancelAndEscapeKeepsTheEditor) {
    activate(root);
    QPointer<KPX_MacroEditorViewController> editor = presentEditor();
    fillComplete(editor);
    click(editor->exitBtn());
    settle();
    AlertController* question = topAlert(editor);
    ASSERT_NE(question, nullptr);
    expectTabWalksTheAnswers(question->buttonAt(0), question->buttonAt(1));
    typeKey(root, Qt::Key_Escape);
    EXPECT_EQ(topAlert(editor), nullptr);
    ASSERT_FALSE(editor.isNull());
    EXPECT_EQ(root->presentedViewController(), editor.data());
    EXPECT_EQ(editor->nameTextField()->text(), QStringLiteral("Burst"));
}

}  // namespace
}  // namespace quorvel::testing
