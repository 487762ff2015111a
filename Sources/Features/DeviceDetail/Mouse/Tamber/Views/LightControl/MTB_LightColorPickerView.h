#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/HueColors.h"

namespace quorvel {

// One compact control for a colour or a brightness: a slider over the hue spectrum (255 hues at
// full saturation and brightness) or over a gradient of one colour from clear to opaque. It
// touches no profile; it reports to its owner. From the keyboard, the arrow keys move it a hue or
// a hundredth of the brightness, Page Up and Page Down ten of those, Home and End to its ends.
class MTB_LightColorPickerView final : public QWidget {
    Q_OBJECT
  public:
    enum class ColorSliderType { brightness, spectrum };
    using ColorDidChange =
        std::function<void(ColorSliderType, float, const std::optional<IndexedHueColor>&)>;

    static constexpr int thumbSide = 20;

    explicit MTB_LightColorPickerView(QWidget* parent = nullptr);

    // The spectrum, one column per hue; made once and shared by every picker.
    static const QImage& spectrumImage();

    // Spectrum mode, the slider at the colour's index. Moving it reports only another index.
    void drawSpectrum(const IndexedHueColor& color);
    // Brightness mode: a gradient of the colour, the slider at `brightness` (0 to 1).
    void drawBrightness(const IndexedHueColor& color, double brightness);
    // The slider moved to `value` (0 to 1): reports it as the mode asks.
    void onSliderChanged(double value);

    std::optional<ColorSliderType> sliderType() const { return sliderType_; }
    double sliderValue() const { return value_; }
    const std::optional<IndexedHueColor>& lastColor() const { return lastColor_; }
    // Where the thumb's centre stands for a slider value.
    double thumbCenterX(double value) const;

    ColorDidChange onColorDidChanged;

    QSize sizeHint() const override { return {200, thumbSide}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    double valueAt(double x) const;
    // Moves the slider `steps` hues, or hundredths of the brightness, and reports it.
    void stepBy(int steps);

    std::optional<ColorSliderType> sliderType_;
    double value_ = 0;
    std::optional<IndexedHueColor> lastColor_;
    QColor gradientColor_;
};

// The picker draws its slider itself.
using MTB_LightColorPickerSlider = MTB_LightColorPickerView;

}  // namespace quorvel
