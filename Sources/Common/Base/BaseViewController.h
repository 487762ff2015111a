#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

class PageCover;

// The base of the application's full screens. A screen is a widget; presenting one lays it over
// the window's page (below the window's menu bar, see pageGeometry) as an overlay child of the
// window, above everything presented before, so the screens shown over one another form a chain
// that can be listed and dismissed at once.
//
// The keyboard follows the chain, for every screen alike: Tab and Shift+Tab move the focus
// among the controls of the topmost presented screen only; Escape closes what is on top (an open
// list or tip of a screen, else the topmost presented screen); Return presses the focused button
// (Space does so by itself). A presented screen takes the focus, and gives it back to the control
// that had it when it goes: to the one made anew in its place when a list was rebuilt meanwhile
// (see setFocusIdentity), else to the screen below itself, never to a control the user did not
// choose. The control is scrolled into view. One whose thing is away as the screen goes (a device
// that restarts after its update) has its place kept (see keepFocusPlace): it takes the focus once
// it is made anew, unless the user has pressed a key or clicked meanwhile.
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

    // Lays `controller` over the page of this screen's window and takes ownership of it. A screen
    // presents one screen at a time: a second request while one is shown is refused (and the
    // refused screen deleted). `completion` runs once the screen is shown.
    void present(BaseViewController* controller, bool animated,
                 const std::function<void()>& completion = {});
    // On a presenting screen: dismisses the screen it presents and everything above that. On a
    // presented screen that presents nothing: asks its presenter to dismiss it.
    void dismiss(bool animated, std::function<void()> completion = {});

    BaseViewController* presentedViewController() const { return presented_.data(); }
    BaseViewController* presentingViewController() const { return presenting_.data(); }
    // The screens presented over this one or over a screen inside it (a page, an embedded
    // screen), nearest first, without this one. Dismissing this screen's presentation closes
    // them all.
    std::vector<BaseViewController*> presentedChain() const;

    // Screens embedded in this one (containers), in the order they were added.
    void addChildViewController(BaseViewController* child);
    std::vector<BaseViewController*> childViewControllers() const;

    // The screen the user sees on top of this one: what it presents (searched further), else its
    // last child screen (not searched further), else this screen.
    BaseViewController* topVisibleViewController();

    // The back action of a screen: a presented screen is dismissed, anything else stays.
    void onTapNaviBackBtn();

    // The last screen of the presented chain (see presentedChain); this one when none presents
    // anything.
    BaseViewController* topPresentedViewController();
    // Escape: closes what is on top (see closeOverlay and dismissOnEscape); false when nothing
    // was open. Sent here by the screen's own key handling and by the window.
    bool handleEscape();
    // Tab (next) or Shift+Tab: moves the focus within the topmost presented screen, or as usual
    // when none is presented. Returns whether the focus was handled.
    bool moveFocus(bool next);
    // Return: clicks the focused button when it lies in this screen; false when none does.
    bool pressFocusedButton();

    // Work the screen holds that leaving it now would lose, named for the log ("the new macro
    // "Burst" open in its editor"); none when there is none. What the screen shows is taken into
    // its work first (an edit under way, a recording), as leaving takes it.
    virtual std::optional<std::string> unsavedWork();
    // What became of a question before leaving: true once the screen has left on the answer that
    // loses its work, false when the user stays (everything stays as it was).
    using LeavingAnswer = std::function<void(bool left)>;
    // When leaving the screen now would lose work, asks the user whether to, as the screen's own
    // way out does, and returns true; `answered` (when set) hears the answer. A question that
    // already shows stands for a later way out too: its answer then goes to the later asker, and
    // the earlier hears false at once. False, asking nothing, when nothing would be lost.
    virtual bool askBeforeLeaving(const LeavingAnswer& answered);
    // The same for the screens presented over this one as they all go (the window closes): the
    // topmost that would lose work asks; true while it does. `answered` hears what became of that
    // screen; once it has gone, the caller asks again for the others.
    bool askBeforeLeavingPresented(const LeavingAnswer& answered) const;
    // unsavedWork of each screen presented over this one, topmost first.
    std::vector<std::string> unsavedWorkPresented() const;

    // A menu of the window's menu bar opens and takes the keys typed from now on: a screen that
    // takes every key for itself (a recording) stops doing so, as its own control for that does,
    // so that no key acts on both. The base takes no keys.
    virtual void menuWillOpen() {}
    // menuWillOpen of each screen presented over this one, topmost first.
    void menuWillOpenOverPresented() const;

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

    // Closes what the screen shows over its own content (an open list, a tip); false when nothing
    // is open. The base asks the screens embedded in it, last first, then answers a question
    // asked inside the screen (an InlineQuestion) with its safe answer.
    virtual bool closeOverlay();
    // How a presented screen leaves on Escape; the base has its presenter dismiss it.
    virtual void dismissOnEscape();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void removeFromPresentation();
    // Where the focus goes as this screen leaves; none to leave it where it is.
    QWidget* focusAfterLeaving() const;
    // The screen presented by this one, else by a screen inside it; none when there is none.
    BaseViewController* presentedOverThis() const;

    bool isAppeared_ = false;
    bool viewLoaded_ = false;
    std::optional<double> appearTimestamp_;
    QPointer<BaseViewController> presented_;
    QPointer<BaseViewController> presenting_;
    // The control that had the focus when this screen was presented.
    QPointer<QWidget> focusBeforePresenting_;
    // What that control stood for, to find the one made anew for it (see setFocusIdentity).
    QString focusIdentityBeforePresenting_;
    std::vector<QPointer<BaseViewController>> children_;
    // Keeps the screen over its window's page while it is presented.
    std::unique_ptr<PageCover> pageCover_;
    mutable QString className_;
};

}  // namespace quorvel
