#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QMargins>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightModes.h"

class QHBoxLayout;
class QLabel;

namespace quorvel {

class MTB_LightColorPickerView;
class MTB_LightEffectViewModel;

// A round dot of an adjuster row: filled with its colour, a border when its owner asks for one.
// Not a toggle: its owner sets what is selected. Its focus ring goes round the dot, apart from
// it: a dot can take any colour, which a ring on it could not stand out from.
class MTB_LightDotButton final : public QAbstractButton {
    Q_OBJECT
  public:
    // The room the button keeps round its dot for the ring: the ring and a point between.
    static constexpr int ringRoom = kFocusRingWidth + 1;

    // A dot `side` points across.
    MTB_LightDotButton(int side, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // The fill of the normal and the selected state.
    void setFills(QColor normal, QColor selected);
    // A border of `width` points in `color`; width 0 for none.
    void setBorder(int width, QColor color = {});
    int borderWidth() const { return borderWidth_; }
    QColor fill() const { return selected_ ? selectedFill_ : normalFill_; }

    QSize sizeHint() const override { return {side_ + 2 * ringRoom, side_ + 2 * ringRoom}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int side_;
    bool selected_ = false;
    QColor normalFill_;
    QColor selectedFill_;
    int borderWidth_ = 0;
    QColor borderColor_;
};

// The base of the light-effect card's adjusters: a caption over one control that shows and
// writes one kind of light setting through the light-effect view model.
class MTB_LightEffectAdjustView : public QWidget {
    Q_OBJECT
  public:
    // The room an adjuster keeps at its sides for the focus ring of a control at its edge (a dot
    // at the end of its row), past what it draws: the row of adjusters takes it back over the
    // spacing between them (OutsetLayoutItem).
    static constexpr QMargins ringOutset{MTB_LightDotButton::ringRoom, 0,
                                         MTB_LightDotButton::ringRoom, 0};

    std::optional<MTB_LightAdjustContentType> type;
    // Called after the adjuster wrote a change into the view model.
    std::function<void(MTB_LightEffectAdjustView*)> onContentDidChanged;

    const std::shared_ptr<MTB_LightEffectViewModel>& vm() const { return vm_; }
    // Takes the view model and shows its current values.
    virtual void update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) { vm_ = vm; }
    // The controls that Tab reaches in the adjuster, left to right.
    virtual std::vector<QWidget*> tabControls() const = 0;

  protected:
    MTB_LightEffectAdjustView(MTB_LightAdjustContentType type, const QString& caption);
    // The row below the caption that holds the adjuster's control. A control that draws its ring
    // past its body goes in with an OutsetLayoutItem, its ring over the spacing around it.
    QHBoxLayout* controlRow() const { return row_; }
    void reportChange();

  private:
    std::shared_ptr<MTB_LightEffectViewModel> vm_;
    QHBoxLayout* row_ = nullptr;
};

// An adjuster made of a row of dots: the speed steps, the DPI stages.
class MTB_LightDotsAdjustView : public MTB_LightEffectAdjustView {
    Q_OBJECT
  public:
    std::vector<MTB_LightDotButton*> dots() const { return dots_; }
    // Shows which dots are selected, their fills and borders.
    virtual void refreshDots() = 0;

    void update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) override;
    std::vector<QWidget*> tabControls() const override { return {dots_.begin(), dots_.end()}; }

  protected:
    MTB_LightDotsAdjustView(MTB_LightAdjustContentType type, const QString& caption, int dotSide,
                            int spacing);
    virtual std::size_t dotCount() const = 0;
    // A dot at `index` was tapped; the view model is there.
    virtual void onTapDot(std::size_t index) = 0;
    // What the dots go before in the control row; none: they go at its end.
    virtual QWidget* dotsBefore() const { return nullptr; }
    void changeEvent(QEvent* event) override;

  private:
    // Throws the dots away and makes one per step of the view model.
    void reloadDots();

    int dotSide_;
    std::vector<MTB_LightDotButton*> dots_;
};

// The speed steps: the dots up to the current light's speed selected.
class MTB_LightSpeedView final : public MTB_LightDotsAdjustView {
    Q_OBJECT
  public:
    MTB_LightSpeedView();
    void refreshDots() override;

  protected:
    std::size_t dotCount() const override;
    void onTapDot(std::size_t index) override;
};

// The colour of each DPI stage between "Low DPI" and "High DPI"; the current stage's dot
// selected and bordered. A tap makes its stage the current DPI.
class MTB_LightDPIsView final : public MTB_LightDotsAdjustView {
    Q_OBJECT
  public:
    MTB_LightDPIsView();
    void refreshDots() override;

    QLabel* lowDPILabel() const { return lowDPILabel_; }
    QLabel* highDPILabel() const { return highDPILabel_; }

  protected:
    std::size_t dotCount() const override;
    void onTapDot(std::size_t index) override;
    QWidget* dotsBefore() const override;

  private:
    QLabel* lowDPILabel_ = nullptr;
    QLabel* highDPILabel_ = nullptr;
};

// An adjuster made of the colour picker.
class MTB_LightPickerAdjustView : public MTB_LightEffectAdjustView {
    Q_OBJECT
  public:
    MTB_LightColorPickerView* pickerView() const { return pickerView_; }
    std::vector<QWidget*> tabControls() const override;

  protected:
    MTB_LightPickerAdjustView(MTB_LightAdjustContentType type, const QString& caption);

  private:
    MTB_LightColorPickerView* pickerView_ = nullptr;
};

// The brightness of the current light, on a red gradient from clear to opaque.
class MTB_LightBrightnessView final : public MTB_LightPickerAdjustView {
    Q_OBJECT
  public:
    MTB_LightBrightnessView();
    void update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) override;
};

// The colour of the current mode (or of the current DPI stage) on the spectrum.
class MTB_LightSolidColorView final : public MTB_LightPickerAdjustView {
    Q_OBJECT
  public:
    MTB_LightSolidColorView();
    void update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) override;
};

}  // namespace quorvel
