#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIKit/DevicePicturePainter.h"

namespace quorvel {

class OutlineSet;

// A device picture with its buttons or keys as outlines: it draws the picture at some opacity
// (dimmed while buttons are lit), lights chosen outlines with a glow in a named colour of the
// appearance in force, and finds the outlines under a point or a rectangle. The picture and its
// outlines share the 900 by 600 outline canvas, which the view shows as the largest 3:2
// rectangle centred in itself.
class DevicePictureView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal pictureOpacity READ pictureOpacity WRITE setPictureOpacity)

  public:
    explicit DevicePictureView(QWidget* parent = nullptr);
    ~DevicePictureView() override;

    // One of our pictures by its image name (Resources/images/<name>.svg).
    void setPictureNamed(const QString& name);
    // A picture by SVG file or resource path.
    void setPicture(const QString& svgPath);
    void setOutlines(std::shared_ptr<const OutlineSet> outlines);
    const OutlineSet* outlines() const { return outlines_.get(); }

    // The named colour of the glow around lit outlines; none draws no glow.
    void setGlowColorName(std::string name);

    qreal pictureOpacity() const { return pictureOpacity_; }
    void setPictureOpacity(qreal opacity);

    // The outlines shown lit; an empty list lights nothing.
    void setLitOutlines(std::vector<std::string> ids);
    const std::vector<std::string>& litOutlines() const { return lit_; }

    // Where the outline canvas lies in the view.
    QRectF canvasRect() const;
    // The outline under a point of the view, or the outlines a rectangle of the view touches.
    std::optional<std::string> outlineAt(const QPointF& point) const;
    std::vector<std::string> outlinesIn(const QRectF& rect) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    DevicePicturePainter painter_;
    std::shared_ptr<const OutlineSet> outlines_;
    std::vector<std::string> lit_;
    std::string glowColorName_;
    qreal pictureOpacity_ = 1;
};

}  // namespace quorvel
