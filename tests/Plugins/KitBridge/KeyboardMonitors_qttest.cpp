/*
 * Feeds Qt key events to the application and checks what the two keyboard monitors of the AppKit
 * bridge report: snapshots of all modifiers from one, key presses and releases from the other. The
 * fixture starts both monitors, gathers their reports in vectors and ends them by token. Most
 * tests send events straight to a window; those about repeats and widgets use QTest's simulated
 * input, which enters through the window system's path. The monitors keep state between events,
 * such as which keys are down, so the order of the events in a test matters.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "Ports/AppKitBridgeLoader.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "Support/EventDeadline.h"

namespace quorvel {
namespace {

// Starts both monitors, each through a bridge object that is gone right afterwards, as the
// macro recorder does, and ends them through yet other objects.
class KeyboardMonitors : public ::testing::Test {
  protected:
    // Each bridge object lives only for the length of its callback, so the monitors have to
    // outlive it; the tokens are all that is kept for ending them.
    void SetUp() override {
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(withAppKitSupport([this](ZentrikAppKitSupport& bridge) {
            modifiersToken = bridge.startKeyboardMonitorForModifiers(
                [this](const ZentrikAppKitModifiers& snapshot) {
                    snapshots.push_back(snapshot);
                    reports.emplace_back("modifiers");
                });
        }));
        ASSERT_TRUE(withAppKitSupport([this](ZentrikAppKitSupport& bridge) {
            keyToken =
                bridge.startKeyboardMonitorForKeyUpDown([this](const ZentrikAppKitKeyInfo& key) {
                    keys.push_back(key);
                    reports.emplace_back(key.isKeyUp ? "key up" : "key down");
                });
        }));
        ASSERT_TRUE(modifiersToken.has_value());
        ASSERT_TRUE(keyToken.has_value());
    }

    // The monitors' callbacks hold `this`, so both must end before the fixture and its vectors go.
    // GoogleTest calls this even when an ASSERT in SetUp failed, and a token may then still be
    // empty.
    void TearDown() override { endMonitors(); }

    void endMonitors() {
        for (auto* token : {&modifiersToken, &keyToken}) {
            // `*token` is the optional itself and not its value, so an empty one is passed on as
            // such.
            withAppKitSupport(
                [token](ZentrikAppKitSupport& bridge) { bridge.endKeyboardMonitor(*token); });
            // With the token emptied, a second call, such as TearDown's after a test has ended the
            // monitors itself, ends nothing twice.
            token->reset();
        }
    }

    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {}, bool autoRepeat = false, quint32 scanCode = 0) {
        // The scan code is the native one of the physical key; the native virtual key and native
        // modifiers stay 0.
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
        // `sendEvent` returns after the event has been handled, so a test can check the reports
        // right away without waiting.
        QCoreApplication::sendEvent(&window, &event);
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {},
               quint32 scanCode = 0) {
        send(QEvent::KeyPress, key, modifiers, text, false, scanCode);
    }
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 const QString& text = {}, quint32 scanCode = 0) {
        send(QEvent::KeyRelease, key, modifiers, text, false, scanCode);
    }

    // One value for each snapshot so far, oldest first. A snapshot lists every modifier, so the
    // states of one modifier also show the events of the others.
    std::vector<bool> pressedStates(ZentrikKeyModifier modifier) const {
        std::vector<bool> states;
        for (const auto& snapshot : snapshots) {
            states.push_back(snapshot.entry(modifier).value().isPressed);
        }
        return states;
    }

    QWindow window;
    std::optional<ZentrikKeyboardMonitorToken> modifiersToken;
    std::optional<ZentrikKeyboardMonitorToken> keyToken;
    std::vector<ZentrikAppKitModifiers> snapshots;
    std::vector<ZentrikAppKitKeyInfo> keys;
    // Both monitors' reports in the order they came.
    std::vector<std::string> reports;
};

TEST_F(KeyboardMonitors, ShiftAGivesOnePressAndOneReleaseOfAAndTwoSnapshots) {
    // The press of Shift does not carry the Shift modifier yet, while its release below still
    // does. The snapshots must follow the key that went down or up, not the modifiers of its own
    // event.
    press(Qt::Key_Shift);
    press(Qt::Key_A, Qt::ShiftModifier, "A");
    // Marked repeats add nothing: of the six events here, two become key reports and two become
    // snapshots.
    send(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A", /*autoRepeat=*/true);
    send(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, "A", /*autoRepeat=*/true);
    release(Qt::Key_A, Qt::ShiftModifier, "A");
    release(Qt::Key_Shift, Qt::ShiftModifier);

    ASSERT_EQ(keys.size(), 2u);
    // Char1 is the character without Shift, Char2 the one with it. Key 0 is the macOS code of A.
    EXPECT_EQ(keys[0].description(), "KeyDown, Key:0, Char1:[a] Char2:[A]");
    EXPECT_EQ(keys[1].description(), "KeyUp, Key:0, Char1:[a] Char2:[A]");

    ASSERT_EQ(snapshots.size(), 2u);
    for (const auto& snapshot : snapshots) {
        ASSERT_EQ(snapshot.all.size(), 8u);
        // The entries come in a fixed order, from Caps Lock to the function key, whichever of them
        // are pressed.
        EXPECT_EQ(snapshot.all.front().modifier, ZentrikKeyModifier::capslock);
        EXPECT_EQ(snapshot.all.back().modifier, ZentrikKeyModifier::function);
    }
    EXPECT_EQ(snapshots[0],
              ZentrikAppKitModifiers::fromModifierFlags(modifierMask(ZentrikKeyModifier::shift)));
    EXPECT_EQ(snapshots[1], ZentrikAppKitModifiers::fromModifierFlags(0));
}

TEST_F(KeyboardMonitors, EitherKeyOfAPairHoldsTheModifier) {
    // Qt gives both keys of the pair as `Key_Shift`, so only the scan code tells left from right.
    constexpr quint32 leftShift = 50;
    constexpr quint32 rightShift = 62;
    press(Qt::Key_Shift, Qt::NoModifier, {}, leftShift);
    press(Qt::Key_Shift, Qt::ShiftModifier, {}, rightShift);
    // Left Shift goes while right Shift is still down: the third snapshot says pressed, and only
    // the fourth lets go.
    release(Qt::Key_Shift, Qt::ShiftModifier, {}, leftShift);
    release(Qt::Key_Shift, Qt::ShiftModifier, {}, rightShift);
    EXPECT_EQ(pressedStates(ZentrikKeyModifier::shift),
              (std::vector<bool>{true, true, true, false}));

    // These keys come without a scan code, and the press and release of Control must still be
    // matched.
    press(Qt::Key_Control);
    press(Qt::Key_Alt, Qt::ControlModifier);
    release(Qt::Key_Control, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_Meta, Qt::AltModifier);
    // The first four values belong to the Shift events above. Then Control goes down, stays down
    // while Alt is pressed, goes up, and stays up when Meta is pressed: true, true, false, false.
    EXPECT_EQ(pressedStates(ZentrikKeyModifier::control),
              (std::vector<bool>{false, false, false, false, true, true, false, false}));
    EXPECT_EQ(pressedStates(ZentrikKeyModifier::alt),
              (std::vector<bool>{false, false, false, false, false, true, true, true}));
    // Qt's Meta key is reported as the command modifier.
    EXPECT_EQ(snapshots.back().entry(ZentrikKeyModifier::command)->isPressed, true);
    EXPECT_TRUE(keys.empty()) << "modifier keys reached the key monitor";
}

// A modifier key let go while another application had the keyboard is no longer down: the other
// key of its pair, pressed and let go later, lets the modifier go. Caps Lock stays set.
TEST_F(KeyboardMonitors, AModifierLetGoInAnotherApplicationHoldsNothing) {
    constexpr quint32 leftAlt = 64;
    constexpr quint32 rightAlt = 108;
    press(Qt::Key_CapsLock);
    release(Qt::Key_CapsLock);
    // Left Alt goes down here and its release never comes.
    press(Qt::Key_Alt, Qt::NoModifier, {}, leftAlt);
    QEvent deactivated(QEvent::ApplicationDeactivate);
    // The deactivation makes no snapshot of its own: the five key events around it account for all
    // five expected values.
    QCoreApplication::sendEvent(qApp, &deactivated);
    press(Qt::Key_Alt, Qt::NoModifier, {}, rightAlt);
    release(Qt::Key_Alt, Qt::AltModifier, {}, rightAlt);
    // Were left Alt still counted as held, the last value would be true, since only right Alt was
    // let go.
    EXPECT_EQ(pressedStates(ZentrikKeyModifier::alt),
              (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(pressedStates(ZentrikKeyModifier::capslock),
              (std::vector<bool>{true, true, true, true, true}));
}

// A modifier key let go where the application could not see it (another client's grab of the
// keyboard, which never took the window's focus) is let go by the next key event, whose modifiers
// no longer hold it: before that key is reported, and it is no longer down for a later press of
// its own. A modifier the next event still holds stays down, and so does Caps Lock.
TEST_F(KeyboardMonitors, AModifierTheNextKeyNoLongerHoldsIsLetGoBeforeIt) {
    constexpr quint32 leftAlt = 64;
    constexpr quint32 leftShift = 50;
    press(Qt::Key_CapsLock);
    release(Qt::Key_CapsLock);
    press(Qt::Key_Shift, Qt::NoModifier, {}, leftShift);
    press(Qt::Key_Alt, Qt::ShiftModifier, {}, leftAlt);
    // Leaves only what the press of E brings, so that the order of those reports can be checked.
    reports.clear();
    // Alt's release went elsewhere.
    press(Qt::Key_E, Qt::ShiftModifier, "E", 26);
    // The corrected snapshot comes before the key, so a listener that pairs a key with the latest
    // snapshot does not see Alt with E.
    EXPECT_EQ(reports, (std::vector<std::string>{"modifiers", "key down"}));
    EXPECT_FALSE(snapshots.back().entry(ZentrikKeyModifier::alt)->isPressed);
    EXPECT_TRUE(snapshots.back().entry(ZentrikKeyModifier::shift)->isPressed);
    // Qt's modifiers have no flag for Caps Lock, so its absence from the event must not count as
    // let go.
    EXPECT_TRUE(snapshots.back().entry(ZentrikKeyModifier::capslock)->isPressed);
    release(Qt::Key_E, Qt::ShiftModifier, "E", 26);
    // The same scan code as before. If it were still recorded as down, this press would pass for a
    // repeat and Alt would stay unpressed in the latest snapshot.
    press(Qt::Key_Alt, Qt::ShiftModifier, {}, leftAlt);
    EXPECT_TRUE(snapshots.back().entry(ZentrikKeyModifier::alt)->isPressed)
        << "the next press of Alt was taken for a repeat";
}

TEST_F(KeyboardMonitors, CapsLockStaysSetFromOnePressToTheNext) {
    press(Qt::Key_CapsLock);
    release(Qt::Key_CapsLock);
    press(Qt::Key_B, Qt::NoModifier, "B");
    release(Qt::Key_B, Qt::NoModifier, "B");
    press(Qt::Key_CapsLock);
    release(Qt::Key_CapsLock);
    // The state turns at a press and the release merely reports it again: true, true for the first
    // pair, false, false for the second. B makes no snapshot, or there would be more than four
    // values.
    EXPECT_EQ(pressedStates(ZentrikKeyModifier::capslock),
              (std::vector<bool>{true, true, false, false}));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].keyCode, MacKeyCode::b);
}

// However the window system sends a held key's repeats, through its way into the application, the
// key is one press and one release; a key typed again is a keystroke again, also when its last
// release went to another application.
TEST_F(KeyboardMonitors, AHeldKeyIsOnePressAndOneReleaseHoweverItsRepeatsCome) {
    // The last argument marks an event as a repeat. The marked variants below differ from these
    // two only in that.
    const auto down = [this] { QTest::simulateEvent(&window, true, Qt::Key_A, {}, "a", false); };
    const auto up = [this] { QTest::simulateEvent(&window, false, Qt::Key_A, {}, "a", false); };
    const auto markedDown = [this] {
        QTest::simulateEvent(&window, true, Qt::Key_A, {}, "a", true);
    };
    const auto markedUp = [this] {
        QTest::simulateEvent(&window, false, Qt::Key_A, {}, "a", true);
    };
    const auto leaveApplication = [] {
        QEvent deactivated(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivated);
    };
    // `isKeyUp` lists the expected reports in order, false for a press and true for a release.
    struct Case {
        const char* what;
        std::vector<std::function<void()>> events;
        std::vector<bool> isKeyUp;
    };
    // Both ways of sending repeats have to collapse. In the second case the marked releases
    // between the presses must not end the keystroke; in the third, presses two to four carry no
    // mark and are repeats only because no release came between. In the last, leaving the
    // application stands in for the release, so the next press counts again and two presses are
    // followed by one release.
    const std::vector<Case> cases{
        {"repeats marked", {down, markedDown, markedDown, up}, {false, true}},
        {"releases and presses marked",
         {down, markedUp, markedDown, markedUp, markedDown, up},
         {false, true}},
        {"presses unmarked", {down, down, down, down, up}, {false, true}},
        {"typed twice", {down, up, down, up}, {false, true, false, true}},
        {"its release gone to another application",
         {down, leaveApplication, down, up},
         {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the reports are cleared; the monitors still know which keys are down. Each case
        // therefore has to end with A released, or the first press of the next would be taken for
        // a repeat.
        keys.clear();
        for (const auto& event : c.events) {
            event();
        }
        std::vector<bool> isKeyUp;
        for (const ZentrikAppKitKeyInfo& key : keys) {
            EXPECT_EQ(key.keyCode, MacKeyCode::a);
            isKeyUp.push_back(key.isKeyUp);
        }
        EXPECT_EQ(isKeyUp, c.isKeyUp);
    }
}

TEST_F(KeyboardMonitors, MapsQtKeysToMacKeyCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // The codes name keys, not characters: `Key_Exclam` with Shift is the key of 1. The keypad
    // modifier decides between the two keys that Qt both calls `Key_1`. A Qt key without a
    // counterpart is still reported, with the code `unknown`.
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, MacKeyCode::a},
        {Qt::Key_Z, Qt::NoModifier, MacKeyCode::z},
        {Qt::Key_Q, Qt::NoModifier, MacKeyCode::q},
        {Qt::Key_1, Qt::NoModifier, MacKeyCode::one},
        {Qt::Key_Exclam, Qt::ShiftModifier, MacKeyCode::one},
        {Qt::Key_0, Qt::NoModifier, MacKeyCode::zero},
        {Qt::Key_1, Qt::KeypadModifier, MacKeyCode::keypad1},
        {Qt::Key_Asterisk, Qt::KeypadModifier, MacKeyCode::keypadMultiply},
        {Qt::Key_Return, Qt::NoModifier, MacKeyCode::returnKey},
        {Qt::Key_Enter, Qt::KeypadModifier, MacKeyCode::keypadEnter},
        {Qt::Key_Escape, Qt::NoModifier, MacKeyCode::escape},
        {Qt::Key_Backspace, Qt::NoModifier, MacKeyCode::deleteKey},
        {Qt::Key_Delete, Qt::NoModifier, MacKeyCode::forwardDelete},
        {Qt::Key_Tab, Qt::NoModifier, MacKeyCode::tab},
        {Qt::Key_Space, Qt::NoModifier, MacKeyCode::space},
        {Qt::Key_F1, Qt::NoModifier, MacKeyCode::f1},
        {Qt::Key_F12, Qt::NoModifier, MacKeyCode::f12},
        {Qt::Key_Left, Qt::NoModifier, MacKeyCode::leftArrow},
        {Qt::Key_PageDown, Qt::NoModifier, MacKeyCode::pageDown},
        {Qt::Key_QuoteLeft, Qt::NoModifier, MacKeyCode::grave},
        {Qt::Key_Launch0, Qt::NoModifier, MacKeyCode::unknown},
    };
    for (const Case& c : cases) {
        press(c.key, c.modifiers);
        // Each key is let go before the next, so the entries that share a code, such as 1 and the
        // exclamation mark, do not pass for repeats of one another.
        release(c.key, c.modifiers);
    }
    // Checked before the indexing below, which relies on two reports for each case: the press of
    // case 3, for example, is at 6 and its release at 7.
    ASSERT_EQ(keys.size(), 2 * std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_EQ(keys[2 * index].keyCode, cases[index].code) << "Qt key " << cases[index].key;
        EXPECT_EQ(keys[2 * index + 1].keyCode, cases[index].code) << "Qt key " << cases[index].key;
    }
}

TEST_F(KeyboardMonitors, EndedMonitorsReportNothingMore) {
    press(Qt::Key_Shift);
    press(Qt::Key_C, Qt::ShiftModifier, "C");
    // Shift and C are still down here, so the monitors end in the middle of a keystroke.
    endMonitors();
    press(Qt::Key_Shift);
    press(Qt::Key_D, Qt::ShiftModifier, "D");
    // The one snapshot is the first press of Shift and the one key is C; neither the second Shift
    // nor D has added anything.
    EXPECT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(keys.size(), 1u);

    // Ending nothing, or ending again, is harmless.
    EXPECT_TRUE(withAppKitSupport([](ZentrikAppKitSupport& bridge) {
        bridge.endKeyboardMonitor(std::nullopt);
        bridge.endKeyboardMonitor(ZentrikKeyboardMonitorToken{987654});
    }));
}

// Counts how often the application sees one key event on its way through the widgets.
class DeliveryCounter : public QObject {
  public:
    // Installed on the application, the filter sees the event once for each object it is delivered
    // to, so more than 1 means that it was passed on.
    int deliveries = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Releases are left out, so the two halves of one click cannot add up to more than one
        // delivery.
        if (event->type() == QEvent::KeyPress) {
            ++deliveries;
        }
        // Returning false lets the event go on its way; true would stop it here.
        return false;
    }
};

TEST_F(KeyboardMonitors, AKeyThatTravelsThroughWidgetsIsReportedOnce) {
    QWidget top;
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): `top`, its Qt parent, owns it.
    auto* layout = new QVBoxLayout(&top);
    // A plain label does not accept key presses, so Qt offers them to its parent next.
    auto* label = new QLabel(QStringLiteral("ignores keys"), &top);
    // A label takes no focus by default, and without it the key would not start its way at the
    // label.
    label->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(label);
    top.show();
    QApplication::setActiveWindow(&top);
    label->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testing::eventDeadlineMilliseconds));

    DeliveryCounter counter;
    qApp->installEventFilter(&counter);
    // Sent to the native window rather than to the label, so that Qt itself finds the focus widget
    // and the event passes through every stage.
    QTest::keyClick(top.windowHandle(), Qt::Key_E);
    qApp->removeEventFilter(&counter);

    ASSERT_GT(counter.deliveries, 1) << "the event did not travel; the test shows nothing";
    // One press and one release, however many objects the press was delivered to.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_FALSE(keys[0].isKeyUp);
    EXPECT_TRUE(keys[1].isKeyUp);
    EXPECT_EQ(keys[0].keyCode, MacKeyCode::e);
}

}  // namespace
}  // namespace quorvel
