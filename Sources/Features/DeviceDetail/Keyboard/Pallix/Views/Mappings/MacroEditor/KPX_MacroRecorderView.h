#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Common/UIKit/WindowKeyCatcher.h"
#include "Ports/RunLoop.h"
#include "Shared/Bridge/ZentrikAppKitBridge.h"

class QLabel;
class QScrollArea;

namespace quorvel {

class StackView;

// One recorded step: the key's name over "Key Down" or "Key Up".
class KPX_MacroRecorderUnitView final : public QWidget {
    Q_OBJECT
  public:
    static constexpr int width = 90;

    explicit KPX_MacroRecorderUnitView(QWidget* parent = nullptr);

    QLabel* keyLabel() const { return keyLabel_; }
    QLabel* stateLabel() const { return stateLabel_; }
    void configure(const ZentrikAppKitKeyInfo& step);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Sets `label` in `weight` at the largest pixel size up to `largest` at which each of `texts`
    // (the one it shows, or every one it may show) stays on one line within the tile, `inset`
    // away from each of its sides.
    static void fitToTile(QLabel* label, std::initializer_list<QString> texts, int largest,
                          QFont::Weight weight, int inset);

    QLabel* keyLabel_ = nullptr;
    QLabel* stateLabel_ = nullptr;
};

// The plus sign between two steps.
class KPX_MacroRecorderPlusView final : public QWidget {
    Q_OBJECT
  public:
    explicit KPX_MacroRecorderPlusView(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {18, 18}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The strip of the macro editor that records key presses, key releases and modifier changes as
// a macro's steps, and shows them as tiles joined by plus signs. It watches the keyboard through
// the kit bridge's two monitors for its whole life, recording or not, and so, on X, the server
// sends held keys as presses alone for as long as the strip is open (see the bridge's
// DetectableAutoRepeat): even when no recording runs, the monitors tell a held key's repeats from
// new keystrokes, the Escape that ended a recording among them. Events become steps only while
// recording. A recording that ends because the keys went elsewhere (the window lost the keyboard,
// a question came in front) lets go of each key then down, as the system lets it go there, so
// that no macro keeps a key down for good; one the user ends (Stop, Escape held) leaves a key
// still held with its press alone. A key let go where the window could not see it, while the
// window kept the keyboard (a window manager's Alt+Tab that came back to it), comes from the
// monitors as its release, a step like any other.
// What keys typed never reaches the log: only key codes and press states, at debug level.
// While it records, every key typed into the window is a step and does nothing else: it moves no
// focus, presses no button, fires no shortcut and closes no screen. The keyboard is never caught
// in it: Escape held for a second ends the recording, as the strip says while it records, and
// leaves no step; a shorter Escape is a step like any other key. A step is always a whole
// keystroke's part: the release of a key pressed before the recording began (the Return that
// pressed Record) is no step. It takes the focus, with a ring; when not recording, the arrow
// keys, Home and End bring the steps beyond its edges into view, as it shows no scroll bar.
class KPX_MacroRecorderView final : public QWidget {
    Q_OBJECT
  public:
    // The room between the box's edge, where its focus ring runs, and the tiles.
    static constexpr int boxInset = 16;
    // The room under the tiles for the way to end a recording.
    static constexpr int hintRowHeight = 26;
    // How long Escape is held to end a recording.
    static constexpr std::chrono::seconds endingHold{1};

    explicit KPX_MacroRecorderView(QWidget* parent = nullptr);
    ~KPX_MacroRecorderView() override;

    QScrollArea* scrollView() const { return scrollView_; }
    StackView* stackView() const { return stackView_; }

    // What becomes of the keys still down as a recording ends.
    enum class KeysDown : std::uint8_t {
        // The user ended it while holding them: each keeps its press alone.
        keepTheirPress,
        // They went elsewhere: each gets its release step, as the system lets it go there.
        letGo,
    };

    bool isRecording() const { return isRecording_; }
    const std::vector<ZentrikAppKitKeyInfo>& keyList() const { return keyList_; }
    // Told the steps when the owner stops a recording.
    std::function<void(const std::vector<ZentrikAppKitKeyInfo>&)> completion;
    // Told when the recording is to end by none of the owner's controls, and how: the user held
    // Escape (the keys down keep their press), or the window lost the keyboard (they are let go).
    // The owner ends it.
    std::function<void(KeysDown)> endRequested;
    QLabel* hintLabel() const { return hintLabel_; }
    // Whether the bridge gave both monitors.
    bool isMonitoring() const { return monitor_[0].has_value() && monitor_[1].has_value(); }

    // Clears the strip and records from now on.
    void startRecording();
    // Records no more; the owner collects the steps (`completion`).
    void endRecording(KeysDown keysDown);
    // Shows stored steps (a macro being edited).
    void setKeys(const std::vector<ZentrikAppKitKeyInfo>& steps);

    void handleKeyDownEvent(const ZentrikAppKitKeyInfo& step);
    void handleKeyUpEvent(const ZentrikAppKitKeyInfo& step);
    void handleModifierKeyUpDown(ZentrikKeyModifier modifier, bool isDown);
    // Every modifier whose state differs from the previous snapshot becomes a press or release.
    void onModifiersChanged(const ZentrikAppKitModifiers& snapshot);
    // A press or release of a key that is no modifier, as the key monitor reports it.
    void onKeyUpDown(const ZentrikAppKitKeyInfo& key);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void beginMonitoring();
    void endMonitoring();
    void record(const ZentrikAppKitKeyInfo& step);
    void appendStep(const ZentrikAppKitKeyInfo& step);
    // Escape held down long enough: it ends the recording and is no step.
    void endByHeldEscape();
    // The keys down go elsewhere (see KeysDown::letGo): while recording each becomes a release
    // step, and none counts as down any more.
    void letGoOfKeysDown();
    bool takesKey(const QKeyEvent& key);
    void appendKeys(const std::vector<ZentrikAppKitKeyInfo>& steps);
    void clearTiles();

    QScrollArea* scrollView_ = nullptr;
    StackView* stackView_ = nullptr;
    std::vector<ZentrikAppKitKeyInfo> keyList_;
    // 0: the modifiers monitor, 1: the key monitor.
    std::array<std::optional<ZentrikKeyboardMonitorToken>, 2> monitor_;
    ZentrikAppKitModifiers lastModifiers_{{}};
    TimerHandle scrollTimer_;
    QLabel* hintLabel_ = nullptr;
    bool isRecording_ = false;
    // The keys, no modifiers, whose press this recording has, by key code in the order they were
    // pressed: keys the key table does not name share one code, so a code is here once for each
    // of its keys that is down.
    std::vector<int> keysDown_;
    // An Escape press not yet a step: it becomes one once another step comes or Escape is let go
    // before `endingHold` has passed.
    std::optional<ZentrikAppKitKeyInfo> heldEscape_;
    TimerHandle escapeHoldTimer_;
    // The Escape that was down as the recording ended, which is no step: until it is let go, its
    // repeats and its release are taken. The key monitor tells of its release before the release
    // reaches the window's controls (`letGo`), so that the release is taken there too.
    enum class EndingEscape : std::uint8_t { none, held, letGo };
    EndingEscape endingEscape_ = EndingEscape::none;
    WindowKeyCatcher keyCatcher_;
};

}  // namespace quorvel
