#pragma once

#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

#include "Common/UIKit/DevicePictureView.h"

namespace quorvel {

// The transparent layer over the keyboard picture on which keys light up: it shows the picture
// only inside the lit keys' outlines, ringed by the keyboard's glow, tinted and rimmed in the
// keyboard's accent so that a chosen key cannot be mistaken for one of the picture's own colours.
// Its owner keeps it at the picture's 3:2 proportion, exactly over the picture.
class KPX_KeyHighlightView : public DevicePictureView {
    Q_OBJECT
  public:
    explicit KPX_KeyHighlightView(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The layer over the switch page's picture, which also turns the pointer into actions for its
// owner: a click is a tap at a point; a press moved past the drag distance is a drag whose
// rectangle spans the point where the press went down and the pointer. A click that turns into a
// drag reports only drag steps.
class KPX_SwitchKeyHighlightView final : public KPX_KeyHighlightView {
    Q_OBJECT
  public:
    enum class PanState { began, move, end, cancel };

    struct Action {
        enum class Kind { hover, tap, pan };
        Kind kind = Kind::tap;
        QPointF point;
        PanState state = PanState::began;
        QRectF rect;
    };

    explicit KPX_SwitchKeyHighlightView(QWidget* parent = nullptr);

    // Every action goes to the handler; nothing is reported while there is none.
    std::function<void(KPX_SwitchKeyHighlightView*, const Action&)> actionHandler;
    // Where the running drag's press went down; none between drags.
    const std::optional<QPointF>& panBeganPoint() const { return panBeganPoint_; }

    // The pointer moved over the layer (for an owner that follows the pointer).
    void onHover(const QPointF& point);
    // Ends a running drag without a result, as when the system takes the pointer away.
    void cancelPan();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void report(const Action& action);
    void reportPan(PanState state, const QPointF& location);

    std::optional<QPointF> panBeganPoint_;
    bool pressed_ = false;
    bool panning_ = false;
};

}  // namespace quorvel
