// Keys held down on a real X server, which repeats them itself, typed into the macro editor of the
// application's window: a held key is one keystroke, Escape held ends a recording, and a key still
// down as the keyboard goes elsewhere is let go there.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DisplaySupport/OnTheServer.h"
#include "DisplaySupport/ServerKeyboard.h"
#include "DisplaySupport/WindowManagerRequests.h"
#include "DisplaySupport/WindowManagerStandIn.h"
#include "Features/DeviceDetail/Keyboard/MacroEditorInTheWindow.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// The key events a window gets from the window system, as they come, repeats and all.
class KeyArrivals : public QObject {
  public:
    int count(int key, QEvent::Type type) const {
        int found = 0;
        for (const auto& [arrived, arrivedType] : arrivals_) {
            found += arrived == key && arrivedType == type ? 1 : 0;
        }
        return found;
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            arrivals_.emplace_back(static_cast<QKeyEvent*>(event)->key(), event->type());
        }
        return false;
    }

  private:
    std::vector<std::pair<int, QEvent::Type>> arrivals_;
};

class HeldKeysOnTheServer : public OnTheServer<MacroEditorInTheWindow> {
  protected:
    void SetUp() override {
        OnTheServer::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        keyboard.emplace(display());
        ASSERT_TRUE(keyboard->isConnected());
        // The server's own repeat, quicker than a desktop's so that the test takes less time.
        ASSERT_NO_FATAL_FAILURE(keyboard->setRepeat(150ms, 25ms));
        ASSERT_NO_FATAL_FAILURE(keyboard->focus(window->winId()));
        ASSERT_TRUE(waitUntil([this] { return QGuiApplication::focusWindow() == handle(); }))
            << "the window did not get the keyboard";
        handle()->installEventFilter(&arrivals);
    }

    // Waits until the window has had `count` more presses of `key` than it had before.
    void waitForPresses(int key, int before, int count) {
        ASSERT_TRUE(waitUntil([&] {
            return arrivals.count(key, QEvent::KeyPress) >= before + count;
        })) << "the server repeated no key";
    }
    // Lets a held key go and waits until its release has come.
    void letGo(int key) {
        const int before = arrivals.count(key, QEvent::KeyRelease);
        keyboard->release(key);
        ASSERT_TRUE(waitUntil([&] { return arrivals.count(key, QEvent::KeyRelease) > before; }));
    }
    // Through the server, as the user types; no test here types a key with modifiers.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) override {
        ASSERT_EQ(modifiers, Qt::NoModifier);
        keyboard->press(key);
        ASSERT_NO_FATAL_FAILURE(letGo(key));
    }
    // Holds `key` until the server has repeated it `repeats` times: while it is held, no release
    // reaches the window, so that nothing can take a repeat for a new keystroke.
    void holdOnTheServer(int key, int repeats) {
        const int presses = arrivals.count(key, QEvent::KeyPress);
        const int releases = arrivals.count(key, QEvent::KeyRelease);
        keyboard->press(key);
        ASSERT_NO_FATAL_FAILURE(waitForPresses(key, presses, 1 + repeats));
        EXPECT_EQ(arrivals.count(key, QEvent::KeyRelease), releases)
            << "the server sent a release while the key was held";
    }

    // Handles what comes in until the strip shows `steps`.
    void waitForSteps(const QPointer<KPX_MacroEditorViewController>& editor,
                      const std::vector<KeyStep>& steps) {
        ASSERT_TRUE(waitUntil([&] {
            return editor.isNull() ||
                   stepNames(editor->recorderView()->keyList()) == stepNames(steps);
        }));
        ASSERT_FALSE(editor.isNull()) << "the editor closed";
    }
    // Gives the keyboard back to the window, as the user comes back to it.
    void comeBack() {
        ASSERT_NO_FATAL_FAILURE(keyboard->focus(window->winId()));
        ASSERT_TRUE(waitUntil([this] { return QGuiApplication::focusWindow() == handle(); }))
            << "the window did not get the keyboard back";
        settle();
    }
    // Saves the editor's macro, as a click on Save does, and reads the steps of the last stored
    // macro back from the settings.
    std::vector<std::string> saveAndReadBack(
        const QPointer<KPX_MacroEditorViewController>& editor) {
        click(editor->saveBtn());
        settle();
        EXPECT_TRUE(editor.isNull() || !editor->isVisible()) << "not saved";
        const std::vector<KPX_Macro> stored = storedMacros();
        return stored.empty() ? std::vector<std::string>{"nothing stored"}
                              : stepNames(stored.back().keys);
    }

    std::optional<ServerKeyboard> keyboard;
    KeyArrivals arrivals;
};

// A letter held down is one step down and one up; Escape held ends the recording after a second,
// and neither its repeats nor its release act on the editor or the screen below; a later Escape
// is a keystroke again. On a new macro and on a stored one. The window's other keys are left as
// the server sends them.
TEST_F(HeldKeysOnTheServer, AHeldKeyIsOneKeystrokeAndHeldEscapeEndsTheRecording) {
    KPX_Macro stored = burstMacro();
    ASSERT_TRUE(macros.saveMacro(stored));
    for (const bool isNew : {true, false}) {
        SCOPED_TRACE(isNew ? "new macro" : "stored macro");
        QPointer<KPX_MacroEditorViewController> editor;
        ASSERT_NO_FATAL_FAILURE(
            recordIn(isNew ? std::nullopt : std::optional<KPX_Macro>(stored), editor));

        ASSERT_NO_FATAL_FAILURE(holdOnTheServer(Qt::Key_A, 8));
        ASSERT_NO_FATAL_FAILURE(letGo(Qt::Key_A));
        settle();
        EXPECT_EQ(stepNames(editor->recorderView()->keyList()), stepNames(stroke(MacKeyCode::a)));

        ASSERT_NO_FATAL_FAILURE(holdOnTheServer(Qt::Key_Escape, 4));
        ASSERT_FALSE(editor.isNull());
        EXPECT_TRUE(editor->recorderView()->isRecording()) << "ended before a second";
        loop.advance(KPX_MacroRecorderView::endingHold);
        settle();
        ASSERT_NO_FATAL_FAILURE(expectEndedByEscape(editor));
        // Each repeat on its own, as one that asked and the next that answered would leave the
        // editor as it was. With no recording on, the open editor still has the server send them
        // as presses alone, the ending Escape held all along.
        const int releases = arrivals.count(Qt::Key_Escape, QEvent::KeyRelease);
        for (int repeat = 0; repeat < 6; ++repeat) {
            const int presses = arrivals.count(Qt::Key_Escape, QEvent::KeyPress);
            ASSERT_NO_FATAL_FAILURE(waitForPresses(Qt::Key_Escape, presses, 1));
            ASSERT_NO_FATAL_FAILURE(expectEndedByEscape(editor));
        }
        EXPECT_EQ(arrivals.count(Qt::Key_Escape, QEvent::KeyRelease), releases);
        ASSERT_NO_FATAL_FAILURE(letGo(Qt::Key_Escape));
        settle();
        ASSERT_NO_FATAL_FAILURE(expectEndedByEscape(editor));
        EXPECT_EQ(stepNames(editor->macro().keys), stepNames(stroke(MacKeyCode::a)));

        type(Qt::Key_Escape);
        ASSERT_FALSE(editor.isNull());
        EXPECT_NE(topAlert(editor), nullptr) << "a later Escape did nothing";
        root()->dismiss(false);
        settle();
    }

    // Once the recorder is gone, the server sends the window's held keys as before, a release
    // and a press for each repeat.
    const int presses = arrivals.count(Qt::Key_B, QEvent::KeyPress);
    keyboard->press(Qt::Key_B);
    ASSERT_NO_FATAL_FAILURE(waitForPresses(Qt::Key_B, presses, 4));
    EXPECT_GE(arrivals.count(Qt::Key_B, QEvent::KeyRelease), 3);
    ASSERT_NO_FATAL_FAILURE(letGo(Qt::Key_B));
}

// Alt and A held as another application takes the keyboard (Alt+Tab, a click there) and let go
// there: the recording ends where the keyboard went, each key with its release step, and the
// keys typed after coming back are no steps. The macro saved presses no key for good.
TEST_F(HeldKeysOnTheServer, KeysDownAsAnotherApplicationTakesTheKeyboardAreLetGoThere) {
    WindowManagerStandIn windowManager(display());
    ASSERT_TRUE(windowManager.isConnected());
    QPointer<KPX_MacroEditorViewController> editor;
    ASSERT_NO_FATAL_FAILURE(recordIn(std::nullopt, editor));
    keyboard->press(Qt::Key_Alt);
    keyboard->press(Qt::Key_A);
    ASSERT_NO_FATAL_FAILURE(
        waitForSteps(editor, {{MacKeyCode::option, false}, {MacKeyCode::a, false}}));

    ASSERT_NO_FATAL_FAILURE(windowManager.focusAnotherApplication());
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::focusWindow() == nullptr; }))
        << "the window kept the keyboard";
    keyboard->release(Qt::Key_A);
    keyboard->release(Qt::Key_Alt);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    ASSERT_NO_FATAL_FAILURE(expectAsAfterStop(editor));
    type(Qt::Key_B);

    const std::vector<KeyStep> letGo{{MacKeyCode::option, false},
                                     {MacKeyCode::a, false},
                                     {MacKeyCode::a, true},
                                     {MacKeyCode::option, true}};
    EXPECT_EQ(stepNames(editor->macro().keys), stepNames(letGo));
    EXPECT_EQ(saveAndReadBack(editor), stepNames(letGo));
}

// Alt+Tab while recording, the window manager cycling back round to the window (alone, or past
// another application's): the window manager's grab takes the keyboard for the cycle, Tab and
// Alt's release among it, but never the window's keyboard focus. Alt gets its release step as
// the grab ends, before the key typed next; the macro saved presses no key for good.
TEST_F(HeldKeysOnTheServer, AltTabBackToTheWindowLetsGoOfAlt) {
    WindowManagerStandIn anotherApplication(display());
    ASSERT_TRUE(anotherApplication.isConnected());
    const WindowManagerRequests windowManager(display());
    ASSERT_TRUE(windowManager.isConnected());
    for (const int tabs : {1, 2}) {
        SCOPED_TRACE(tabs == 1 ? "Alt+Tab with the window alone" : "Alt+Tab+Tab past another");
        if (tabs == 2) {
            // Another application's window, which the window manager cycles through; the
            // keyboard back to the window, as a click on it gives it.
            ASSERT_NO_FATAL_FAILURE(anotherApplication.focusAnotherApplication());
            ASSERT_TRUE(waitUntil([] { return QGuiApplication::focusWindow() == nullptr; }));
            ASSERT_NO_FATAL_FAILURE(comeBack());
        }
        QPointer<KPX_MacroEditorViewController> editor;
        ASSERT_NO_FATAL_FAILURE(recordIn(std::nullopt, editor));
        type(Qt::Key_W);
        keyboard->press(Qt::Key_Alt);
        ASSERT_NO_FATAL_FAILURE(waitForSteps(
            editor, keySequence({stroke(MacKeyCode::w), {{MacKeyCode::option, false}}})));
        for (int tab = 0; tab < tabs; ++tab) {
            keyboard->press(Qt::Key_Tab);
            // The window manager takes the keyboard for its cycle only once it has handled Tab's
            // press. Alt let go before that would reach the window, and the window manager would
            // then hold the keyboard until the next key, which it takes: as a user sees the cycle
            // begin before letting go, the test waits until the window manager has handled it.
            ASSERT_TRUE(windowManager.roundTrip()) << "the window manager did not answer";
            keyboard->release(Qt::Key_Tab);
        }
        keyboard->release(Qt::Key_Alt);
        // The window manager has taken Alt's release, and so ended the cycle and its grab: the key
        // typed next reaches the window.
        ASSERT_TRUE(windowManager.roundTrip()) << "the window manager did not answer";
        const std::vector<KeyStep> altTab =
            keySequence({stroke(MacKeyCode::w), stroke(MacKeyCode::option)});
        ASSERT_NO_FATAL_FAILURE(waitForSteps(editor, altTab));
        ASSERT_EQ(QGuiApplication::focusWindow(), handle()) << "the cycle ended elsewhere";
        type(Qt::Key_E);
        click(editor->recordBtn());  // Stop
        settle();
        const std::vector<KeyStep> steps = keySequence({altTab, stroke(MacKeyCode::e)});
        EXPECT_EQ(stepNames(editor->macro().keys), stepNames(steps));
        EXPECT_EQ(saveAndReadBack(editor), stepNames(steps));
    }
}

// Alt held in the editor before a recording, and let go while another application has the
// keyboard: once back, the next recording has no release of it, which would be half a keystroke,
// only what is typed in it.
TEST_F(HeldKeysOnTheServer, AModifierLetGoInAnotherApplicationIsNoStepOfTheNextRecording) {
    WindowManagerStandIn windowManager(display());
    ASSERT_TRUE(windowManager.isConnected());
    QPointer<KPX_MacroEditorViewController> editor = presentEditor(std::nullopt);
    ASSERT_FALSE(editor.isNull());
    keyboard->press(Qt::Key_Alt);
    ASSERT_TRUE(waitUntil([this] { return arrivals.count(Qt::Key_Alt, QEvent::KeyPress) > 0; }));
    ASSERT_NO_FATAL_FAILURE(windowManager.focusAnotherApplication());
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::focusWindow() == nullptr; }))
        << "the window kept the keyboard";
    keyboard->release(Qt::Key_Alt);
    ASSERT_NO_FATAL_FAILURE(comeBack());

    ASSERT_NO_FATAL_FAILURE(startRecording(editor));
    type(Qt::Key_Shift);
    EXPECT_EQ(stepNames(editor->recorderView()->keyList()), stepNames(stroke(MacKeyCode::shift)));
}

// The window manager's close request (its ✕, or Alt+F4, whose F4 it takes while Alt is down)
// arrives while recording: the question asks before the macro is lost, and the recording it
// stops lets go of Alt. Cancel leaves the editor as Stop does; the macro saved then presses no
// key for good.
TEST_F(HeldKeysOnTheServer, ACloseRequestWhileRecordingAsksAndLetsGoOfTheKeysDown) {
    WindowManagerStandIn windowManager(display());
    ASSERT_TRUE(windowManager.isConnected());
    for (const bool altDown : {false, true}) {
        SCOPED_TRACE(altDown ? "Alt+F4" : "the close button");
        QPointer<KPX_MacroEditorViewController> editor;
        ASSERT_NO_FATAL_FAILURE(recordIn(std::nullopt, editor));
        type(Qt::Key_A);
        std::vector<KeyStep> steps = stroke(MacKeyCode::a);
        if (altDown) {
            keyboard->press(Qt::Key_Alt);
            steps.emplace_back(MacKeyCode::option, false);
            ASSERT_NO_FATAL_FAILURE(waitForSteps(editor, steps));
            steps.emplace_back(MacKeyCode::option, true);
        }

        ASSERT_NO_FATAL_FAILURE(windowManager.askToClose(window->winId()));
        ASSERT_TRUE(waitUntil([&] {
            return editor.isNull() || topAlert(editor) != nullptr || !window->isVisible();
        }));
        ASSERT_TRUE(!editor.isNull() && topAlert(editor) != nullptr)
            << "the window closed without asking";
        EXPECT_FALSE(editor->recorderView()->isRecording());
        EXPECT_EQ(stepNames(editor->macro().keys), stepNames(steps));
        if (altDown) {
            ASSERT_NO_FATAL_FAILURE(letGo(Qt::Key_Alt));
        }
        type(Qt::Key_Escape);  // Cancel
        ASSERT_NO_FATAL_FAILURE(expectAsAfterStop(editor));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(saveAndReadBack(editor), stepNames(steps));
    }
}

}  // namespace
}  // namespace quorvel::testing
