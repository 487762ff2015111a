#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <string_view>

#include "Common/UIKit/FunctionDragSource.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"

class QLabel;

namespace quorvel {

class NotificationCenter;

// One function of the palette: its title on a raised tile, which the user drags onto a key or a
// phase. A macro cell also opens the macro editor when tapped, or pressed with Space or Return
// once Tab reached it (see setTapHandler); it then shows the focus ring along the tile's edge.
class KPX_KeyFuncCell final : public QAbstractButton {
    Q_OBJECT
  public:
    // A preview cell is the 162-point wide picture under the pointer while the cell is dragged;
    // it is drawn in the application's appearance and cannot itself be dragged.
    KPX_KeyFuncCell(KPX_KeyFuncGroup cate, KPX_KeyFuncPtr control, bool isPreview,
                    NotificationCenter* center = nullptr, QWidget* parent = nullptr);

    KPX_KeyFuncGroup cate() const { return cate_; }
    const KPX_KeyFuncPtr& control() const { return control_; }
    QLabel* titleLabel() const { return titleLabel_; }
    FunctionDragSource* dragSource() const { return dragSource_; }

    // What a tap does; a cell that does something is a stop of Tab.
    void setTapHandler(std::function<void(KPX_KeyFuncCell*)> handler);
    void disableDrag();

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void setTitleColor(std::string_view colorName);
    // The title in its colour, in the size that the cell's width holds.
    void fitTitle();
    QPixmap dragPreview() const;

    KPX_KeyFuncGroup cate_;
    KPX_KeyFuncPtr control_;
    bool isPreview_;
    QLabel* titleLabel_ = nullptr;
    std::string_view titleColor_;
    QPointer<FunctionDragSource> dragSource_;
    std::function<void(KPX_KeyFuncCell*)> tapHandler_;
    bool pressed_ = false;
};

}  // namespace quorvel
