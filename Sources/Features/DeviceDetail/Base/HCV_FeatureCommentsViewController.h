#pragma once

#include <QPointer>
#include <functional>

#include "Common/Base/BaseViewController.h"

class QLabel;
class QPushButton;
class QGraphicsOpacityEffect;

namespace quorvel {

// The feature comments: a bubble that explains the feature cards, over a dimmed window. It slides
// in from the left; a tap anywhere lets it slide out and closes it. Every device line's pages show
// this one bubble.
class HCV_FeatureCommentsViewController final : public BaseViewController {
    Q_OBJECT
  public:
    static constexpr double slideDistance = 200;
    static constexpr double animationSeconds = 0.3;

    // How far the bubble has come in: what the show and hide animations change.
    struct Look {
        double background = 0;
        double comments = 0;
        double hud = 1;
        // The bubble's sideways shift from its place.
        double commentsOffset = -slideDistance;

        friend Look interpolate(const Look& from, const Look& to, double progress) {
            const auto mix = [progress](double a, double b) { return a + (b - a) * progress; };
            return {mix(from.background, to.background), mix(from.comments, to.comments),
                    mix(from.hud, to.hud), mix(from.commentsOffset, to.commentsOffset)};
        }
    };

    explicit HCV_FeatureCommentsViewController(QWidget* parent = nullptr);
    ~HCV_FeatureCommentsViewController() override;

    // The card the comments explain; the bubble only hands it back to `didDismiss`.
    QPointer<QWidget> cardView;
    // Where the bubble leaves to: the right while set, else the left (where it came from).
    bool inLeftMode = false;
    // Run once the bubble is closed, with the card.
    std::function<void(QWidget*)> didDismiss;

    // The look of the shown bubble.
    void animateIn();
    // The look of the hidden bubble.
    void animateOut();
    // Runs `changes` (which set the look) as an animation of `seconds`.
    void animate(double seconds, const std::function<void()>& changes,
                 const std::function<void()>& completion = {});
    // Slides out, then has the presenting screen close the bubble and runs `completion`.
    void dismissAnimated(std::function<void(QWidget*)> completion);
    void onTapBg();

    const Look& look() const { return look_; }

    // Outlets.
    QWidget* bgView() const { return bgView_; }
    QWidget* hudStyleView() const { return hudStyleView_; }
    QWidget* cardViewContainer() const { return cardViewContainer_; }
    QWidget* commentsContainer() const { return commentsContainer_; }
    QPushButton* arrowBtn() const { return arrowBtn_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* contentLabel() const { return contentLabel_; }

  protected:
    // Escape closes as a tap does: the bubble slides out and hands its card back.
    void dismissOnEscape() override { onTapBg(); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void apply(const Look& look);
    void layoutViews();
    void applyIcons();

    Look look_;
    QWidget* bgView_ = nullptr;
    QWidget* hudStyleView_ = nullptr;
    QWidget* cardViewContainer_ = nullptr;
    QWidget* commentsContainer_ = nullptr;
    QPushButton* arrowBtn_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* contentLabel_ = nullptr;
    QGraphicsOpacityEffect* bgOpacity_ = nullptr;
    QGraphicsOpacityEffect* hudOpacity_ = nullptr;
    QGraphicsOpacityEffect* commentsOpacity_ = nullptr;
};

}  // namespace quorvel
