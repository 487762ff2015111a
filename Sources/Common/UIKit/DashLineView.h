#pragma once

#include <QColor>
#include <QLineF>
#include <QWidget>

namespace quorvel {

// One dashed line along the view's longer side, as thick as the shorter side (a square draws a
// horizontal line).
class DashLineView : public QWidget {
    Q_OBJECT
  public:
    // What is drawn: the line through the middle, its width and its dash pattern in points.
    struct DashLayer {
        QLineF path;
        double lineWidth = 0;
        double dashLength = 0;
        double dashSpacing = 0;
        QColor strokeColor;
    };

    explicit DashLineView(QWidget* parent = nullptr);

    double dashLength() const { return dashLength_; }
    void setDashLength(double length);
    double dashSpacing() const { return dashSpacing_; }
    void setDashSpacing(double spacing);
    QColor dashColor() const { return dashColor_; }
    void setDashColor(const QColor& color);

    const DashLayer& dashLayer() const { return layer_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void redraw();

    double dashLength_ = 10;
    double dashSpacing_ = 10;
    QColor dashColor_ = Qt::black;
    DashLayer layer_;
};

}  // namespace quorvel
