#pragma once

#include <QColor>
#include <QPointF>
#include <QPushButton>

class QPainter;
#include <optional>
#include <vector>

#include "Common/UIKit/HitTestView.h"

namespace quorvel {

// A view that paints a linear gradient under its content, from `startPoint` to `endPoint` (in
// the unit square of the view, top to bottom by default): the list of colours when one is given,
// else the start and end colours when both are set, else nothing. Presses on the gradient itself
// fall through.
class GradientView : public HitTestView {
    Q_OBJECT
  public:
    // What the gradient layer shows.
    struct GradientLayer {
        bool hidden = true;
        std::vector<QColor> colors;
        std::vector<float> locations;
        QPointF startPoint;
        QPointF endPoint;
    };

    explicit GradientView(QWidget* parent = nullptr);

    QPointF startPoint() const { return startPoint_; }
    void setStartPoint(QPointF point);
    QPointF endPoint() const { return endPoint_; }
    void setEndPoint(QPointF point);
    std::optional<QColor> startColor() const { return startColor_; }
    void setStartColor(std::optional<QColor> color);
    std::optional<QColor> endColor() const { return endColor_; }
    void setEndColor(std::optional<QColor> color);
    const std::vector<QColor>& gradientColors() const { return gradientColors_; }
    void setGradientColors(std::vector<QColor> colors);
    const std::vector<float>& gradientLocations() const { return gradientLocations_; }
    void setGradientLocations(std::vector<float> locations);

    const GradientLayer& gradientLayer() const { return layer_; }
    virtual void updateGradientLayer();
    // Paints the gradient layer into `area`.
    void paintGradient(QPainter& painter, const QRectF& area) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointF startPoint_{0.5, 0};
    QPointF endPoint_{0.5, 1};
    std::optional<QColor> startColor_;
    std::optional<QColor> endColor_;
    std::vector<QColor> gradientColors_;
    std::vector<float> gradientLocations_;
    GradientLayer layer_;
};

// A button with a gradient under its title: its start and end colours and points are those of
// a gradient view that fills the button; the button paints that view's gradient before its title.
class GradientButton : public QPushButton {
    Q_OBJECT
  public:
    explicit GradientButton(QWidget* parent = nullptr);

    QPointF startPoint() const { return gradientView_->startPoint(); }
    void setStartPoint(QPointF point);
    QPointF endPoint() const { return gradientView_->endPoint(); }
    void setEndPoint(QPointF point);
    std::optional<QColor> startColor() const { return gradientView_->startColor(); }
    void setStartColor(std::optional<QColor> color);
    std::optional<QColor> endColor() const { return gradientView_->endColor(); }
    void setEndColor(std::optional<QColor> color);

    GradientView* internalGradientView() const { return gradientView_; }
    virtual void updateGradient();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    GradientView* gradientView_;
};

}  // namespace quorvel
