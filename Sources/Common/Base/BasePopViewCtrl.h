#pragma once

#include <QPointer>
#include <functional>

#include "Common/Base/BaseViewController.h"

class QGraphicsOpacityEffect;

namespace quorvel {

// The base of pop-ups: one content view (`popView`) over a dimmed background. Once on screen the
// content slides up from below the bottom edge; before the pop-up closes it slides back down. A
// tap on the background (while `enableTapToHide`) or on a close button closes it.
class BasePopViewCtrl : public BaseViewController {
    Q_OBJECT
  public:
    static constexpr double showSeconds = 0.35;
    static constexpr double hideSeconds = 0.2;
    static constexpr int popViewCornerRadius = 32;

    // How far the pop-up has come in: 0 hidden, 1 shown.
    struct Presentation {
        double background = 0;
        double content = 0;
        friend Presentation interpolate(const Presentation& from, const Presentation& to,
                                        double progress) {
            return {from.background + (to.background - from.background) * progress,
                    from.content + (to.content - from.content) * progress};
        }
    };

    explicit BasePopViewCtrl(QWidget* parent = nullptr);
    ~BasePopViewCtrl() override;

    // The content; a subclass sets it before the pop-up shows.
    QPointer<QWidget> popView;
    QWidget* blurBgView() const { return blurBgView_; }
    bool enableTapToHide = true;

    // Slides the content out, then closes the pop-up; `completion` runs once it is closed.
    virtual void hide(std::function<void()> completion = {});
    void onTapBgView();
    void onTapCloseBtn();

    const Presentation& presentation() const { return presentation_; }

  protected:
    void viewDidLoad() override;
    void viewDidAppear() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void setupBackgroundView();
    virtual void setupPopViewConstraint();
    // Where the content stands when shown; the base centres its preferred size.
    virtual QRect popViewFrame() const;

  private:
    void animateTo(const Presentation& target, double seconds, std::function<void()> completion);
    void apply(const Presentation& presentation);

    QWidget* blurBgView_ = nullptr;
    QGraphicsOpacityEffect* backgroundOpacity_ = nullptr;
    Presentation presentation_;
};

}  // namespace quorvel
