#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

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
// the kit bridge's two monitors for its whole life; events become steps only while recording.
// What keys typed never reaches the log: only key codes and press states, at debug level.
// It takes the focus, with a ring: while recording, the keys typed are steps and press no button;
// otherwise the arrow keys, Home and End bring the steps beyond its edges into view, as it shows
// no scroll bar.
class KPX_MacroRecorderView final : public QWidget {
    Q_OBJECT
  public:
    // The room between the box's edge, where its focus ring runs, and the tiles.
    static constexpr int boxInset = 16;

    explicit KPX_MacroRecorderView(QWidget* parent = nullptr);
    ~KPX_MacroRecorderView() override;

    QScrollArea* scrollView() const { return scrollView_; }
    StackView* stackView() const { return stackView_; }

    bool isRecording = false;
    const std::vector<ZentrikAppKitKeyInfo>& keyList() const { return keyList_; }
    // Told the steps when the owner stops a recording.
    std::function<void(const std::vector<ZentrikAppKitKeyInfo>&)> completion;
    // Whether the bridge gave both monitors.
    bool isMonitoring() const { return monitor_[0].has_value() && monitor_[1].has_value(); }

    // Clears the strip and records from now on.
    void startRecording();
    // Shows stored steps (a macro being edited).
    void setKeys(const std::vector<ZentrikAppKitKeyInfo>& steps);

    void handleKeyDownEvent(const ZentrikAppKitKeyInfo& step);
    void handleKeyUpEvent(const ZentrikAppKitKeyInfo& step);
    void handleModifierKeyUpDown(ZentrikKeyModifier modifier, bool isDown);
    // Every modifier whose state differs from the previous snapshot becomes a press or release.
    void onModifiersChanged(const ZentrikAppKitModifiers& snapshot);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void beginMonitoring();
    void endMonitoring();
    void record(const ZentrikAppKitKeyInfo& step);
    void appendKeys(const std::vector<ZentrikAppKitKeyInfo>& steps);
    void clearTiles();

    QScrollArea* scrollView_ = nullptr;
    StackView* stackView_ = nullptr;
    std::vector<ZentrikAppKitKeyInfo> keyList_;
    // 0: the modifiers monitor, 1: the key monitor.
    std::array<std::optional<ZentrikKeyboardMonitorToken>, 2> monitor_;
    ZentrikAppKitModifiers lastModifiers_{{}};
    TimerHandle scrollTimer_;
};

}  // namespace quorvel
