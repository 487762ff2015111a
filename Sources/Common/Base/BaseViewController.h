#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

// The base of the application's full screens. A screen is a widget; presenting one lays it over
// the whole window as an overlay child, above everything presented before, so the screens shown
// over one another form a chain that can be listed and dismissed at once.
class BaseViewController : public QWidget {
    Q_OBJECT
  public:
    explicit BaseViewController(QWidget* parent = nullptr);
    ~BaseViewController() override;

    bool navigationBarHidden = false;
    bool isHidesBackButton = false;
    bool isAppeared() const { return isAppeared_; }
    // Seconds since 1970 at which the screen last began to appear.
    std::optional<double> appearTimestamp() const { return appearTimestamp_; }
    // Room for a screen's empty-state view; the base never fills it.
    QPointer<QWidget> emptyView;

    // Lays `controller` over this screen's window and takes ownership of it. A screen presents
    // one screen at a time: a second request while one is shown is refused (and the refused
    // screen deleted). `completion` runs once the screen is shown.
    void present(BaseViewController* controller, bool animated,
                 std::function<void()> completion = {});
    // On a presenting screen: dismisses the screen it presents and everything above that. On a
    // presented screen that presents nothing: asks its presenter to dismiss it.
    void dismiss(bool animated, std::function<void()> completion = {});

    BaseViewController* presentedViewController() const { return presented_.data(); }
    BaseViewController* presentingViewController() const { return presenting_.data(); }
    // The screens presented over this one, nearest first, without this one.
    std::vector<BaseViewController*> presentedChain() const;

    // Screens embedded in this one (containers), in the order they were added.
    void addChildViewController(BaseViewController* child);
    std::vector<BaseViewController*> childViewControllers() const;

    // The screen the user sees on top of this one: what it presents (searched further), else its
    // last child screen (not searched further), else this screen.
    BaseViewController* topVisibleViewController();

    // The back action of a screen: a presented screen is dismissed, anything else stays.
    void onTapNaviBackBtn();

    // The screen's class name, as the log and the screen factory know it.
    QString screenClassName() const;

    // Builds the screen's content once: viewDidLoad runs the first time the screen is about to
    // show, or earlier when someone needs its content. Screens that build everything in their
    // constructor never need it.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return viewLoaded_; }

  signals:
    void didDismiss();

  protected:
    // Runs once, from loadViewIfNeeded; subclasses that override it call the base first.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    virtual void viewDidDisappear() {}

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void removeFromPresentation();

    bool isAppeared_ = false;
    bool viewLoaded_ = false;
    std::optional<double> appearTimestamp_;
    QPointer<BaseViewController> presented_;
    QPointer<BaseViewController> presenting_;
    std::vector<QPointer<BaseViewController>> children_;
    mutable QString className_;
};

}  // namespace quorvel
