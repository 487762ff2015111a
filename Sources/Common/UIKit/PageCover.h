#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

namespace quorvel {

// Where what a window lays over its content lies (presented screens, a HUD, the upgrade shield),
// in `host`'s coordinates. For a window: over its page, the screen that shows the window's
// content (the window itself when it is a screen, else its outermost screen that is not
// presented), which lies below the window's menu bar, so that the menu stays within reach, and
// which in full screen keeps its size, centred in the window; the whole window when it has no
// page. For any other view: the whole view.
QRect pageGeometry(const QWidget* host);

// Keeps `overlay`, a child of its host, over the host's page (see pageGeometry) from now on, as
// the page moves and changes its size with the window (into full screen and back).
class PageCover final : public QObject {
    Q_OBJECT
  public:
    explicit PageCover(QWidget& overlay);
    ~PageCover() override;
    PageCover(const PageCover&) = delete;
    PageCover& operator=(const PageCover&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void place();

    QWidget& overlay_;
    // The host and, within a window, its page and the views between them.
    std::vector<QPointer<QWidget>> watched_;
};

}  // namespace quorvel
