#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string_view>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

class QLabel;

namespace quorvel {

// A labelled tile that takes dropped functions: its title, a rounded border and a glow, drawn
// after its state. Each kind of tile gives its colours and corner as data.
class KPX_DropTargetTile : public QWidget {
    Q_OBJECT
  public:
    enum class State { normal, highlight, selected, disabled };

    // Per state, in the order of State: title colour, border colour, glow opacity.
    struct Look {
        std::array<std::string_view, 4> titleColor;
        std::array<std::string_view, 4> borderColor;
        std::array<qreal, 4> glowOpacity;
        std::string_view glowColor;
        std::string_view backgroundColor;
        qreal cornerRadius = 6;
    };

    KPX_DropTargetTile(const Look& look, QWidget* parent = nullptr);

    State state() const { return state_; }
    // Shows the state's look; a disabled tile takes no input (no other state turns it back on).
    void setState(State state);
    QLabel* titleLabel() const { return titleLabel_; }

    // The text the tile shows; none shows nothing.
    const std::optional<QString>& content() const { return content_; }
    void setContent(std::optional<QString> content);

    void refreshAppearance();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    const Look& look_;
    State state_ = State::normal;
    std::optional<QString> content_;
    QLabel* titleLabel_ = nullptr;
};

// The drop target of a layout with labelled button targets. The keyboard screens make none; the
// class serves layouts that hold one.
class KPX_KeyFuncDropTargetView final : public KPX_DropTargetTile {
    Q_OBJECT
  public:
    explicit KPX_KeyFuncDropTargetView(QWidget* parent = nullptr);
    std::optional<KPX_KeyPos> btnPos;
};

// One phase of a dynamic keystroke, onto which a function or macro is dropped.
class KPX_SwitchDKSTargetView final : public KPX_DropTargetTile {
    Q_OBJECT
  public:
    explicit KPX_SwitchDKSTargetView(QWidget* parent = nullptr);

    std::optional<KPX_DKSPhase> btnPos;
    // The function last dropped on the tile in this editor.
    KPX_KeyFuncPtr bindFunc;

    void updateAppearance() { refreshAppearance(); }
};

}  // namespace quorvel
