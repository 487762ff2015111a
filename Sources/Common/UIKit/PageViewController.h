#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QStackedLayout;

namespace quorvel {

class BaseViewController;

// Shows one screen of a set at a time; the screens change only when asked, never by a swipe.
// A screen shown once stays in the page view (it owns it) with its state while another shows.
class PageViewController final : public QWidget {
    Q_OBJECT
  public:
    enum class NavigationDirection { forward, reverse };

    explicit PageViewController(QWidget* parent = nullptr);

    // Shows the first of `controllers` (the page view shows one screen at a time).
    void setViewControllers(const std::vector<BaseViewController*>& controllers,
                            NavigationDirection direction, bool animated);
    // The screen on show, or none.
    std::vector<BaseViewController*> viewControllers() const;

  private:
    QStackedLayout* stack_ = nullptr;
};

}  // namespace quorvel
