#pragma once

#include <QAbstractButton>
#include <QLayoutItem>
#include <QLineEdit>
#include <QSlider>
#include <memory>
#include <optional>

#include "Common/UIKit/HitTestView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchValues.h"

class QLabel;

namespace quorvel {

class KPX_SwitchPreviewViewModel;

// The base of the four switch features' editors, which the switch picture card hosts below the
// picture. An editor starts dimmed and without input; the card enables it while the selection
// fits the feature and binds it again after every change of the selection.
class KPX_SwitchFeatureView : public HitTestView {
    Q_OBJECT
  public:
    explicit KPX_SwitchFeatureView(QWidget* parent = nullptr);

    std::shared_ptr<KPX_SwitchPreviewViewModel> previewVM() const { return previewVM_.lock(); }
    // Builds the editor's own view model from the card's selection and shows it.
    virtual void bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM);

    // The opacity the editor is drawn with (dimmedContentOpacity while it takes no input).
    qreal contentOpacity() const { return contentOpacity_; }
    void setContentOpacity(qreal opacity);

  private:
    std::weak_ptr<KPX_SwitchPreviewViewModel> previewVM_;
    qreal contentOpacity_ = 1;
};

// A switch that can also show "Mixed": on, with the word over it, for keys that disagree. The
// user's next tap turns it off. Its focus ring runs round the track, clear of it, of its knob and
// of the word: the switch is larger than its track by ringRoom on each side, which a layout gives
// it over the spacing around (see layoutItem).
class KPX_CheckBox final : public QAbstractButton {
    Q_OBJECT
  public:
    // The ring's two pixels and two clear of the track.
    static constexpr int ringRoom = 4;

    explicit KPX_CheckBox(QWidget* parent = nullptr);

    // The switch's place in a layout, which lays out its track.
    static QLayoutItem* layoutItem(KPX_CheckBox* box);

    QLabel* mixedLabel() const { return mixedLabel_; }
    const std::optional<KPX_CheckBoxState>& boxState() const { return boxState_; }
    void setBoxState(KPX_CheckBoxState state);
    bool isOn() const { return isChecked(); }

    QSize sizeHint() const override { return {51 + 2 * ringRoom, 31 + 2 * ringRoom}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;

  private:
    QRectF trackRect() const;

    QLabel* mixedLabel_ = nullptr;
    std::optional<KPX_CheckBoxState> boxState_;
};

// A slider with a 6-point track and an 18-point round thumb that reaches 4 points past each end
// of the track. Horizontal, or vertical with its minimum at the top. Its focus ring circles the
// thumb, clear of it: along its travel the slider is longer than its track and thumb need by
// ringRoom at each end, which a layout gives it over the spacing around (see layoutItem).
class KPX_Slider final : public QSlider {
    Q_OBJECT
  public:
    static constexpr qreal trackThickness = 6;
    static constexpr qreal thumbSide = 18;
    // The ring's two pixels and one clear of the thumb.
    static constexpr int ringRoom = 3;

    explicit KPX_Slider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // The slider's place in a layout, which lays out its track and thumb.
    static QLayoutItem* layoutItem(KPX_Slider* slider);
    // Fixes the length of the track and thumb's travel (the slider's, less its ring's room).
    void setFixedTravelLength(int length);

    // The track of a slider whose bounds run `length` along and `breadth` across, in the slider's
    // own direction of travel.
    static QRectF trackRect(qreal length, qreal breadth, qreal inset);
    // The thumb for the fraction `fraction` (0 at the minimum) of a track `track` within bounds of
    // `length` by `breadth`: 18 x 18, from 4 points before the track's start to 4 points past
    // its end.
    static QRectF thumbRect(qreal length, qreal breadth, const QRectF& track, qreal fraction);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    qreal length() const;
    qreal breadth() const;
    qreal along(const QPointF& point) const;
    void slideTo(const QPointF& point);

    bool dragging_ = false;
};

// A number field with its unit ("mm") after the number, in the same font and colour; beside the
// placeholder the unit is as faint as the placeholder. While it has the focus it shows the focus
// ring, whether a click or a key brought it: typing goes there either way.
class KPX_DistanceTextField final : public QLineEdit {
    Q_OBJECT
  public:
    explicit KPX_DistanceTextField(QWidget* parent = nullptr);
    QLabel* label() const { return label_; }

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void placeLabel();

    QLabel* label_ = nullptr;
};

}  // namespace quorvel
