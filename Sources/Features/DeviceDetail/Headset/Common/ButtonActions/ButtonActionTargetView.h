#pragma once

#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

class QLabel;

namespace quorvel {

// How a drop target of a button editor shows: as it is, while a drag is over its button, while the
// drag is over it, or not taking drops at all.
enum class ButtonActionTargetState : std::uint8_t { normal, highlight, selected, disabled };

// A line's looks of its drop targets.
struct ButtonActionTargetLook {
    // The line's colour names start with it ("c_hpx_"): touch_actions_title_normal and _disabled,
    // touch_actions_target_border and its _highlight and _selected.
    std::string colorPrefix;
    // The box's fill.
    std::string backgroundColor;
    // A fixed size, glow room included; none lets the target grow sideways in its stack.
    std::optional<QSize> fixedSize;
    // Room around the box for the selected target's glow.
    QMargins glowMargins;
};

// One drop target of a button editor: a rounded box that shows the function of one button action,
// coloured by its state; only a selected target glows. A disabled target takes no input or drops.
class ButtonActionTargetView : public QWidget {
    Q_OBJECT
  public:
    using State = ButtonActionTargetState;

    explicit ButtonActionTargetView(ButtonActionTargetLook look, QWidget* parent = nullptr);

    State state() const { return state_; }
    // Takes the state and shows it.
    void setState(State state);
    // The function's title, on two lines where one does not hold it and shortened only where two
    // do not, whole in the tool tip.
    void setTitle(const QString& title);
    // Shows the state: colours, glow and whether the target takes drops.
    void updateUI();

    QLabel* titleLabel() const { return titleLabel_; }
    QWidget* borderView() const { return borderView_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::string colorName(const char* role) const;
    void layoutBox();
    void fitTitle();

    ButtonActionTargetLook look_;
    State state_ = State::normal;
    QWidget* borderView_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    // The whole title given to setTitle; none while the owner writes the label itself.
    std::optional<QString> title_;
};

}  // namespace quorvel
