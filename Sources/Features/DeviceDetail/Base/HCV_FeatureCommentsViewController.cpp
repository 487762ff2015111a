/*
 * Draws and animates a bubble of text centred over a backdrop that fades. All that changes is held
 * in one `Look`: animateIn and animateOut only write their target into `look_`, animate turns that
 * into a transition, and apply puts a look onto the opacity effects and the geometry. The two are
 * therefore meant to be run through animate, not called alone. The arrow button, a left click and
 * Escape all close through onTapBg and dismissAnimated, which slides the bubble out first and asks
 * the presenter to close it afterwards.
 */
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewAnimation.h"

namespace quorvel {
namespace {

constexpr int kHudWidth = 560;
constexpr int kHudInset = 6;
constexpr int kArrowSide = 32;

// The view owns the effect, so the returned pointer lasts as long as the view keeps it. A widget
// has one graphics effect at a time: calling this again for the same view would delete the first
// and leave the stored pointer dangling.
QGraphicsOpacityEffect* fadeOf(QWidget* view) {
    auto* effect = new QGraphicsOpacityEffect(view);
    view->setGraphicsEffect(effect);
    return effect;
}

}  // namespace

HCV_FeatureCommentsViewController::HCV_FeatureCommentsViewController(QWidget* parent)
    : BaseViewController(parent) {
    setObjectName(QStringLiteral("HCV_FeatureCommentsViewController"));
    setAttribute(Qt::WA_StyledBackground, false);

    // Siblings stack in the order they are made, so backdrop, frame and comments must be created
    // in this sequence to lie back to front.
    bgView_ = new QWidget(this);
    bgView_->setObjectName(QStringLiteral("bgView"));
    bgView_->setAttribute(Qt::WA_StyledBackground, true);
    // Presses pass through the backdrop to this controller, whose mouseReleaseEvent closes the
    // bubble.
    bgView_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    bgOpacity_ = fadeOf(bgView_);

    hudStyleView_ = new QWidget(this);
    hudStyleView_->setObjectName(QStringLiteral("hudStyleView"));
    hudStyleView_->setAttribute(Qt::WA_StyledBackground, true);
    hudOpacity_ = fadeOf(hudStyleView_);

    // Room for a picture of the card; it never takes a press.
    cardViewContainer_ = new QWidget(hudStyleView_);
    cardViewContainer_->setObjectName(QStringLiteral("cardViewContainer"));
    cardViewContainer_->setAttribute(Qt::WA_TransparentForMouseEvents, true);

    // A sibling in front of the backdrop rather than its child: each fades on its own.
    commentsContainer_ = new QWidget(this);
    commentsContainer_->setObjectName(QStringLiteral("commentsContainer"));
    commentsContainer_->setAttribute(Qt::WA_StyledBackground, true);
    commentsOpacity_ = fadeOf(commentsContainer_);
    auto* layout = new QVBoxLayout(commentsContainer_);
    layout->setContentsMargins(28, 22, 28, 26);
    layout->setSpacing(10);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    arrowBtn_ = new QPushButton(commentsContainer_);
    arrowBtn_->setObjectName(QStringLiteral("arrowBtn"));
    arrowBtn_->setProperty("role", QStringLiteral("featureCardIcon"));
    arrowBtn_->setFixedSize(kArrowSide, kArrowSide);
    arrowBtn_->setAccessibleName(L("feature_comments_close", "Close"));
    // The button takes its own clicks, so they never reach mouseReleaseEvent and need this
    // connection to close the bubble.
    connect(arrowBtn_, &QPushButton::clicked, this, [this] { onTapBg(); });
    header->addWidget(arrowBtn_);
    titleLabel_ =
        new QLabel(L("feature_comments_title", "About these settings"), commentsContainer_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    header->addWidget(titleLabel_, 1);
    layout->addLayout(header);
    contentLabel_ = new QLabel(
        L("feature_comments_content",
          "Each card changes one setting of your device. A change is saved in the current "
          "profile and sent to the device at once, so you hear it right away. Choose another "
          "profile on the device list to switch all settings together."),
        commentsContainer_);
    contentLabel_->setObjectName(QStringLiteral("contentLabel"));
    contentLabel_->setWordWrap(true);
    contentLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(contentLabel_, 1);

    applyIcons();
    // Puts the initial look on the views: backdrop and comments at opacity 0, the comments 200 to
    // the left. Without it the effects would start at Qt's default opacity, which is neither
    // hidden nor full.
    apply(look_);
}

HCV_FeatureCommentsViewController::~HCV_FeatureCommentsViewController() = default;

// Leaves `hud` alone, since a new look already has it at 1.
void HCV_FeatureCommentsViewController::animateIn() {
    look_.comments = 1;
    look_.commentsOffset = 0;
    look_.background = 1;
}

void HCV_FeatureCommentsViewController::animateOut() {
    look_.background = 0;
    look_.comments = 0;
    look_.hud = 0;
    // The sign picks the side: +200 moves the comments out to the right, -200 to the left.
    look_.commentsOffset = inLeftMode ? slideDistance : -slideDistance;
}

void HCV_FeatureCommentsViewController::animate(double seconds,
                                                const std::function<void()>& changes,
                                                const std::function<void()>& completion) {
    // Runs `changes` at once, and only once, to learn the end look, then puts the start look back
    // so that the transition begins from what is on screen. On the first show it goes from
    // background 0, comments 0, shift -200 to 1, 1 and 0; at progress 0.5 that is 0.5, 0.5 and
    // -100.
    const Look from = look_;
    changes();
    const Look to = look_;
    look_ = from;
    QPointer<HCV_FeatureCommentsViewController> guard(this);
    animateState<Look>(
        this, QStringLiteral("comments"), seconds, from, to,
        [guard](const Look& look) {
            if (guard != nullptr) {
                guard->apply(look);
            }
        },
        completion);
}

void HCV_FeatureCommentsViewController::onTapBg() {
    // Passes a copy of `didDismiss`, so setting the member after the tap does not change what this
    // closing runs.
    dismissAnimated(didDismiss);
}

void HCV_FeatureCommentsViewController::dismissAnimated(std::function<void(QWidget*)> completion) {
    // Taken as they are now: the card may go while the bubble slides out.
    QPointer<QWidget> card = cardView;
    QPointer<BaseViewController> presenter = presentingViewController();
    QPointer<HCV_FeatureCommentsViewController> guard(this);
    animate(
        animationSeconds, [this] { animateOut(); },
        [guard, presenter, card, completion = std::move(completion)] {
            // If the bubble or its presenter went away during the slide, there is nothing left to
            // close and `completion` is not run.
            if (guard == nullptr || presenter == nullptr) {
                return;
            }
            // Asks for no further animation, since the slide-out has already played. `completion`
            // gets null if the card was destroyed in the meantime.
            presenter->dismiss(false, [card, completion] {
                if (completion) {
                    completion(card.data());
                }
            });
        });
}

void HCV_FeatureCommentsViewController::apply(const Look& look) {
    // Stored before layoutViews runs, because that reads the sideways shift from `look_`.
    look_ = look;
    bgOpacity_->setOpacity(look.background);
    hudOpacity_->setOpacity(look.hud);
    commentsOpacity_->setOpacity(look.comments);
    layoutViews();
}

void HCV_FeatureCommentsViewController::layoutViews() {
    bgView_->setGeometry(rect());
    // As tall as the text needs at the bubble's width.
    const int innerWidth = kHudWidth - 2 * kHudInset;
    // heightForWidth gives -1 when the layout's height does not depend on its width, hence the
    // clamp to 0 below. With a text height of 150, the inner width is 548 and the frame 560 by
    // 162; in a 1000 by 700 window the frame sits at (220, 269) and the comments at (226, 275), or
    // x 26 while shifted by -200.
    const int innerHeight = commentsContainer_->layout()->heightForWidth(innerWidth);
    const QSize hudSize(kHudWidth, std::max(innerHeight, 0) + 2 * kHudInset);
    const QRect hud(QPoint((width() - hudSize.width()) / 2, (height() - hudSize.height()) / 2),
                    hudSize);
    hudStyleView_->setGeometry(hud);
    cardViewContainer_->setGeometry(0, 0, 0, 0);
    const QRect inner = hud.adjusted(kHudInset, kHudInset, -kHudInset, -kHudInset);
    // Only the comments move sideways; the frame stays centred. The shift is cut to whole pixels.
    commentsContainer_->setGeometry(inner.translated(static_cast<int>(look_.commentsOffset), 0));
}

void HCV_FeatureCommentsViewController::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        onTapBg();
        return;
    }
    BaseViewController::mouseReleaseEvent(event);
}

void HCV_FeatureCommentsViewController::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    // The three layers are placed by hand, not by a layout, so each resize has to place them
    // again.
    layoutViews();
}

void HCV_FeatureCommentsViewController::changeEvent(QEvent* event) {
    BaseViewController::changeEvent(event);
    // The icon is a picture with its colour already in it, so a new palette shows only after it is
    // drawn again.
    if (event->type() == QEvent::PaletteChange) {
        applyIcons();
    }
}

void HCV_FeatureCommentsViewController::applyIcons() {
    // The arrow turned a quarter: it points down at the text it opens.
    const QSize side(20, 20);
    // Drawn to a pixmap at the screen's pixel ratio first, because the quarter turn works on
    // pixels and a plain icon cannot be rotated.
    const QPixmap arrow =
        tintedIconNamed("icon_feature_card_arrow", namedColor("c_feature_card_icon"), side)
            .pixmap(side, devicePixelRatioF());
    arrowBtn_->setIcon(QIcon(arrow.transformed(QTransform().rotate(90))));
    arrowBtn_->setIconSize(side);
}

}  // namespace quorvel
