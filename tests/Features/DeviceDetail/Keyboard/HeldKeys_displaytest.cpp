// Keys held down on a real X server, which repeats them itself, typed into the macro editor of the
// application's window: a held key is one keystroke, and Escape held ends a recording.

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
        // editor as it was.
        for (int repeat = 0; repeat < 6; ++repeat) {
            const int presses = arrivals.count(Qt::Key_Escape, QEvent::KeyPress);
            ASSERT_NO_FATAL_FAILURE(waitForPresses(Qt::Key_Escape, presses, 1));
            ASSERT_NO_FATAL_FAILURE(expectEndedByEscape(editor));
        }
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

}  // namespace
}  // namespace quorvel::testing
