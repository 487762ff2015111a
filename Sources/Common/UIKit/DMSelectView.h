#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "Common/UIKit/WeakDelegate.h"

namespace quorvel {

class DMSelectView;

// Told when a select view was clicked; optional.
class DMSelectViewDelegate {
  public:
    virtual ~DMSelectViewDelegate() = default;
    virtual void selectViewDidClick(DMSelectView* /*view*/) {}
};

// A view that shows its selected colour while pressed and reports a click when the press ends,
// wherever the pointer is then. A press that is cancelled (the view hides or the window loses
// focus) restores the colour and reports nothing. Space and Return click the focused view.
class DMSelectView : public QWidget {
    Q_OBJECT
  public:
    explicit DMSelectView(QWidget* parent = nullptr);

    // Held weakly when it is a QObject.
    DMSelectViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(DMSelectViewDelegate* delegate) { delegate_.set(delegate); }

    // None: no background.
    std::optional<QColor> backgroundColor() const { return background_; }
    void setBackgroundColor(std::optional<QColor> color);
    QColor selectedBackgroudColor() const;
    void setSelectedBackgroudColor(const QColor& color) { selected_ = color; }
    bool isTouchBegan() const { return isTouchBegan_; }

    void touchesBegan();
    void touchesEnded();
    void touchesCancelled();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

  private:
    WeakDelegate<DMSelectViewDelegate> delegate_;
    std::optional<QColor> background_;
    std::optional<QColor> backupColor_;
    std::optional<QColor> selected_;
    bool isTouchBegan_ = false;
};

}  // namespace quorvel
