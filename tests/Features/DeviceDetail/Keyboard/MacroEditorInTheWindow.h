#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "UiSupport/AppWindowFixture.h"
#include "UiSupport/QuestionKeys.h"

namespace quorvel::testing {

// A complete macro to store: Burst, no repeat, 10 ms, Q pressed and let go.
inline KPX_Macro burstMacro() {
    return noRepeatMacro(KPX_MacroStore::firstMacroId, "Burst",
                         {ZentrikAppKitKeyInfo{false, MacKeyCode::q, {}, {}},
                          ZentrikAppKitKeyInfo{true, MacKeyCode::q, {}, {}}});
}

// A step as the strip names it: "Tab down", "Tab up".
using KeyStep = std::pair<int, bool>;
inline std::vector<std::string> stepNames(const std::vector<KeyStep>& steps) {
    std::vector<std::string> names;
    for (const auto& [keyCode, isKeyUp] : steps) {
        const std::optional<KeyCode> code = keyCodeFromRawValue(keyCode);
        names.push_back((code ? displayName(*code) : std::to_string(keyCode)) +
                        (isKeyUp ? " up" : " down"));
    }
    return names;
}
inline std::vector<std::string> stepNames(const std::vector<ZentrikAppKitKeyInfo>& steps) {
    std::vector<KeyStep> plain;
    for (const ZentrikAppKitKeyInfo& step : steps) {
        plain.emplace_back(step.keyCode, step.isKeyUp);
    }
    return stepNames(plain);
}
// A key pressed and let go.
inline std::vector<KeyStep> stroke(int keyCode) {
    return {{keyCode, false}, {keyCode, true}};
}
// The steps of `parts`, one part after the other.
inline std::vector<KeyStep> keySequence(std::initializer_list<std::vector<KeyStep>> parts) {
    std::vector<KeyStep> steps;
    for (const std::vector<KeyStep>& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

// The macro editor in the application's window as main makes it, the window's menus and their
// shortcuts among it, listening to the keyboard through the build tree's kit bridge.
class MacroEditorInTheWindow : public AppWindowFixture {
  protected:
    // The editor on `macro`, presented over the window's page; none (the failure said) when the
    // page refused it, as it does while it presents another screen.
    QPointer<KPX_MacroEditorViewController> presentEditor(std::optional<KPX_Macro> macro) {
        // Guarded before it is presented: a screen the page refuses is deleted.
        QPointer<KPX_MacroEditorViewController> editor =
            new KPX_MacroEditorViewController;  // NOLINT(cppcoreguidelines-owning-memory)
        editor->editedMacro = std::move(macro);
        editor->macroStore = &macros;
        root()->present(editor, false);
        settle();
        const BaseViewController* shown = root()->presentedViewController();
        EXPECT_FALSE(editor.isNull())
            << "the page refused the editor; it presents "
            << (shown != nullptr ? shown->screenClassName().toStdString() : "nothing");
        return editor;
    }
    // Names a new macro and chooses its type and delay: all it lacks to be saved is its steps.
    void fillAllButTheSteps(KPX_MacroEditorViewController* editor) {
        editor->nameTextField()->setText(QStringLiteral("New"));
        editor->nameTextField()->setModified(true);
        click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[0]));
        click(qobject_cast<QPushButton*>(editor->timeDelayStackView()->arrangedSubviews()[0]));
    }
    // Opens the editor on `macro`, or on a new macro that lacks only its steps, and starts
    // recording in it from the keyboard.
    void recordIn(std::optional<KPX_Macro> macro, QPointer<KPX_MacroEditorViewController>& editor) {
        const bool isNew = !macro.has_value();
        editor = presentEditor(std::move(macro));
        ASSERT_FALSE(editor.isNull());
        ASSERT_TRUE(editor->recorderView()->isMonitoring())
            << "the kit bridge gave no keyboard monitors";
        if (isNew) {
            fillAllButTheSteps(editor);
        }
        ASSERT_NO_FATAL_FAILURE(startRecording(editor));
    }
    QWindow* handle() const { return window->windowHandle(); }
    // Types `key` as the user does.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        typeKey(key, modifiers);
        settle();
    }
    // How the keys typed reach the window.
    virtual void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        typeKeyThroughWindow(window, key, modifiers);
    }
    // Starts recording as a keyboard user does: Space on Record.
    void startRecording(KPX_MacroEditorViewController* editor) {
        focusFromKeyboard(editor->recordBtn());
        type(Qt::Key_Space);
        ASSERT_TRUE(editor->recorderView()->isRecording());
        ASSERT_EQ(window->focusWidget(), editor->recorderView());
        EXPECT_TRUE(editor->recorderView()->hintLabel()->isVisible());
    }

    // How a window system sends the repeats of a held key: Qt marks them as repeats (as presses
    // alone, or as the pairs of a release and a press that X sends by default), or it leaves
    // them unmarked, as X's presses alone for a client that asks for them.
    enum class Repeats { markedPresses, markedPairs, unmarkedPresses };
    // One repeat of a held key, through the window system's way in.
    void repeat(Qt::Key key, Repeats repeats) {
        if (repeats == Repeats::markedPairs) {
            QTest::simulateEvent(handle(), false, key, Qt::NoModifier, QString(), true);
        }
        QTest::simulateEvent(handle(), true, key, Qt::NoModifier, QString(),
                             repeats != Repeats::unmarkedPresses);
    }
    // Holds `key` down for `repeats` of its repeats, then lets it go.
    void hold(Qt::Key key, Repeats repeats, int count) {
        QTest::keyPress(handle(), key);
        for (int index = 0; index < count; ++index) {
            repeat(key, repeats);
        }
        QTest::keyRelease(handle(), key);
        settle();
    }
    // Holds Escape down until the recording ends, as its held key repeats, then lets it go: the
    // recording has ended, the focus is on Record with its ring, and nothing else happened.
    void endRecordingByHoldingEscape(const QPointer<KPX_MacroEditorViewController>& editor,
                                     Repeats repeats = Repeats::markedPresses) {
        ASSERT_FALSE(editor.isNull());
        QTest::keyPress(handle(), Qt::Key_Escape);
        settle();
        loop.advance(KPX_MacroRecorderView::endingHold - std::chrono::milliseconds(100));
        repeat(Qt::Key_Escape, repeats);
        settle();
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->recorderView()->isRecording()) << "ended before a second";
        loop.advance(std::chrono::milliseconds(100));
        settle();
        ASSERT_NO_FATAL_FAILURE(expectEndedByEscape(editor));
        // Each repeat on its own, as one that asked and the next that answered would leave the
        // editor as it was.
        for (int count = 0; count < 3; ++count) {
            repeat(Qt::Key_Escape, repeats);
            settle();
            ASSERT_NO_FATAL_FAILURE(expectEndedByEscape(editor));
        }
        QTest::keyRelease(handle(), Qt::Key_Escape);
        settle();
        expectEndedByEscape(editor);
    }
    // The recording was ended by Escape held down, and nothing of that Escape acted: the editor
    // is as Stop leaves it.
    void expectEndedByEscape(const QPointer<KPX_MacroEditorViewController>& editor) {
        expectAsAfterStop(editor);
    }
    // The editor as Stop leaves it: it shows and asks nothing, the strip shows no recording (no
    // hint, no ring), the fields take input again, and the user carries on from Record, which
    // says it stopped, with its ring.
    void expectAsAfterStop(const QPointer<KPX_MacroEditorViewController>& editor) {
        ASSERT_FALSE(editor.isNull()) << "the editor closed";
        ASSERT_FALSE(editor->recorderView()->isRecording());
        EXPECT_FALSE(editor->recorderView()->hintLabel()->isVisible());
        EXPECT_EQ(ringPixels(editor->recorderView()), 0) << "the strip shows a ring";
        EXPECT_EQ(root()->presentedViewController(), editor.data());
        EXPECT_EQ(topAlert(editor), nullptr);
        EXPECT_TRUE(editor->nameTextField()->isEnabled());
        EXPECT_TRUE(editor->customTimeDelayTextField()->isEnabled());
        EXPECT_EQ(window->focusWidget(), editor->recordBtn())
            << describeControl(window->focusWidget());
        EXPECT_FALSE(editor->recordBtn()->isChecked());
        EXPECT_EQ(editor->recordBtn()->text(), QStringLiteral("Record"));
        EXPECT_GE(ringContrast(editor->recordBtn()), focusRingContrast);
    }
    // What the settings hold of the macros, read back as a new start would.
    std::vector<KPX_Macro> storedMacros() {
        KPX_MacroStore written(settings, center);
        return written.macroList();
    }

    BuildTreeKitBridge bridge;
    NotificationCenter center;
    KPX_MacroStore macros{settings, center};
};

}  // namespace quorvel::testing
