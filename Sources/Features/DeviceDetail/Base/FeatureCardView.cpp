#include "Features/DeviceDetail/Base/FeatureCardView.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <optional>

#include "Common/UIKit/HitTestView.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// The title row: its place in the card and its height.
constexpr int kTitleLeft = 30;
constexpr int kTitleTop = 30;
constexpr int kTitleRight = 16;
constexpr int kTitleHeight = 40;
constexpr int kTitleNoteSpacing = 12;
constexpr int kIconButtonSide = 32;
constexpr int kIconSide = 20;
// The title button's padding and border on both sides, as the style sheet gives them.
constexpr int kTitleButtonFrame = 12;
// The title's font unless the model names one.
constexpr int kTitlePixelSize = 18;
constexpr QFont::Weight kTitleWeight = QFont::DemiBold;
// A title too long for its row in a longer language is set smaller, down to this size, before it
// is shortened.
constexpr int kSmallestTitlePixelSize = 12;
// Between the title and a control at the end of its row.
constexpr int kAccessorySpacing = 12;

// A title font as style sheet declarations.
QString titleFontSheet(const QFont& font, bool ownFamily) {
    QString sheet = QStringLiteral(
                        "QPushButton { font-weight: %1; font-style: %2; "
                        "font-size: %3px; ")
                        .arg(static_cast<int>(font.weight()))
                        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
                        .arg(QFontInfo(font).pixelSize());
    if (ownFamily) {
        sheet += QStringLiteral("font-family: \"%1\"; ").arg(font.family());
    }
    return sheet + QStringLiteral("}");
}

}  // namespace

FeatureCardView::FeatureCardView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FeatureCardView"));
    setAttribute(Qt::WA_StyledBackground, true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    titleView_ = new QWidget(this);
    titleView_->setObjectName(QStringLiteral("titleView"));
    titleStackView_ = new StackView(StackView::Axis::horizontal, titleView_);
    titleStackView_->setObjectName(QStringLiteral("titleStackView"));
    titleStackView_->setSpacing(4);
    titleStackView_->setAlignment(StackView::Alignment::center);
    titleStackView_->setPacksToStart(true);

    titleBtn_ = new QPushButton;
    titleBtn_->setObjectName(QStringLiteral("titleBtn"));
    titleBtn_->setProperty("role", QStringLiteral("featureCardTitle"));
    titleBtn_->setProperty("dimmed", false);
    titleBtn_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A title is a heading until a card gives it something to do (makeTitleTappable).
    titleBtn_->setFocusPolicy(Qt::NoFocus);
    titleStackView_->addArrangedSubview(titleBtn_);
    connect(titleBtn_, &QPushButton::clicked, this, [this] {
        if (onTappedTitle) {
            onTappedTitle(this);
        }
    });

    arrowView_ = new QPushButton;
    arrowView_->setObjectName(QStringLiteral("arrowView"));
    arrowView_->setProperty("role", QStringLiteral("featureCardIcon"));
    arrowView_->setFixedSize(kIconButtonSide, kIconButtonSide);
    arrowView_->setCursor(Qt::PointingHandCursor);
    titleStackView_->addArrangedSubview(arrowView_);

    commentBtn_ = new QPushButton(titleView_);
    commentBtn_->setObjectName(QStringLiteral("commentBtn"));
    commentBtn_->setProperty("role", QStringLiteral("featureCardIcon"));
    commentBtn_->setFixedSize(kIconButtonSide, kIconButtonSide);
    commentBtn_->setCursor(Qt::PointingHandCursor);
    for (QPushButton* button : {arrowView_, commentBtn_}) {
        connect(button, &QPushButton::clicked, this, [this] {
            if (onTappedArrow) {
                onTappedArrow(this);
            }
        });
    }

    containerView_ = new HitTestView(this);
    containerView_->setObjectName(QStringLiteral("containerView"));
    applyIcons();
}

FeatureCardView::~FeatureCardView() = default;

void FeatureCardView::setCardViewModel(std::shared_ptr<FeatureCardViewModel> model) {
    cardViewModel_ = std::move(model);
    updateGeometry();
}

QSize FeatureCardView::sizeHint() const {
    if (!cardViewModel_) {
        return {};
    }
    return cardViewModel_->size.toSize();
}

bool FeatureCardView::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Placed the first time: by a new parent, or shown where it was made.
    const bool placed = (event->type() == QEvent::ParentChange && parentWidget() != nullptr) ||
                        event->type() == QEvent::Show;
    if (placed && !configFlag_) {
        if (cardViewModel_) {
            configure();
        } else if (event->type() == QEvent::ParentChange) {
            logError("A feature card was placed without a view model");
        }
    }
    return handled;
}

void FeatureCardView::configure() {
    configFlag_ = true;
    updateTitle();
    setupContent();
    QSize size = sizeHint();
    if (contentView_ != nullptr) {
        // Marks that are longer in another language widen the card rather than being cut.
        const QMargins margins = cardViewModel_->contentEdge.toMargins();
        size.setWidth(std::max(size.width(),
                               margins.left() + contentView_->requiredWidth() + margins.right()));
    }
    setFixedSize(size);
    layoutFrame();
}

void FeatureCardView::makeTitleTappable(std::function<void(FeatureCardView*)> action) {
    onTappedTitle = std::move(action);
    titleBtn_->setEnabled(true);
    titleBtn_->setCursor(Qt::PointingHandCursor);
    titleBtn_->setFocusPolicy(Qt::StrongFocus);
}

void FeatureCardView::updateTitle() {
    if (!cardViewModel_) {
        return;
    }
    const FeatureCardViewModel& model = *cardViewModel_;
    titleView_->setHidden(!model.showTitle);
    fullTitle_ = model.cardTitle().value_or(QString());
    setStyleProperty(titleBtn_, "dimmed", model.isTitleDimmed());
    arrowView_->setHidden(!model.showArrow);
    commentBtn_->setHidden(!model.showCommentsBtn);
    titleViewTrailingConst_ = model.showCommentsBtn ? commentButtonTrailing : 0;
    layoutFrame();
}

void FeatureCardView::setupContent() {
    if (!cardViewModel_) {
        return;
    }
    const FeatureCardContentViewClass makeBody = cardViewModel_->contentViewClass();
    contentView_ = makeBody ? makeBody(cardViewModel_) : nullptr;
    if (contentView_ == nullptr) {
        logError("A feature card's view model names no body");
        return;
    }
    addSubview(containerView_, contentView_);
    layoutFrame();
}

void FeatureCardView::setTitleAccessory(QWidget* accessory) {
    if (titleAccessory_ == accessory) {
        return;
    }
    if (titleAccessory_ != nullptr) {
        titleAccessory_->removeEventFilter(this);
        titleAccessory_->setParent(nullptr);
    }
    titleAccessory_ = accessory;
    if (accessory != nullptr) {
        accessory->setParent(titleView_);
        accessory->installEventFilter(this);
    }
    layoutFrame();
}

bool FeatureCardView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == titleAccessory_ &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent ||
         event->type() == QEvent::Resize)) {
        layoutFrame();
    }
    return QWidget::eventFilter(watched, event);
}

void FeatureCardView::setTitleNote(const std::optional<QString>& note) {
    // Asked again with every change the card follows (each system volume step): only a note that
    // comes, goes or changes lays the card out again.
    const bool shown = titleNoteLabel_ != nullptr && !titleNoteLabel_->isHidden();
    if (!note) {
        if (shown) {
            titleNoteLabel_->hide();
            layoutFrame();
        }
        return;
    }
    if (shown && titleNoteLabel_->text() == *note) {
        return;
    }
    if (titleNoteLabel_ == nullptr) {
        titleNoteLabel_ = new QLabel(this);
        titleNoteLabel_->setObjectName(QStringLiteral("titleNoteLabel"));
        titleNoteLabel_->setProperty("role", QStringLiteral("cardNote"));
        titleNoteLabel_->setWordWrap(true);
    }
    titleNoteLabel_->setText(*note);
    titleNoteLabel_->show();
    layoutFrame();
}

void FeatureCardView::layoutFrame() {
    const QMargins margins = cardViewModel_ ? cardViewModel_->contentEdge.toMargins() : QMargins();
    QRect content = rect().marginsRemoved(margins);
    titleView_->setGeometry(kTitleLeft, kTitleTop, width() - kTitleLeft - kTitleRight,
                            kTitleHeight);
    if (titleNoteLabel_ != nullptr && !titleNoteLabel_->isHidden()) {
        const int noteWidth = titleView_->width() - titleViewTrailingConst_;
        titleNoteLabel_->setGeometry(kTitleLeft, titleView_->geometry().bottom() + 1, noteWidth,
                                     titleNoteLabel_->heightForWidth(noteWidth));
        content.setTop(
            std::max(content.top(), titleNoteLabel_->geometry().bottom() + 1 + kTitleNoteSpacing));
    }
    containerView_->setGeometry(content);
    int accessoryRoom = 0;
    if (titleAccessory_ != nullptr && !titleAccessory_->isHidden()) {
        const int right = titleView_->width() - titleViewTrailingConst_;
        titleAccessory_->move(right - titleAccessory_->width(),
                              (kTitleHeight - titleAccessory_->height()) / 2);
        accessoryRoom = titleAccessory_->width() + kAccessorySpacing;
    }
    titleStackView_->setGeometry(
        0, 0, std::max(0, titleView_->width() - titleViewTrailingConst_ - accessoryRoom),
        kTitleHeight);
    commentBtn_->move(titleView_->width() - kIconButtonSide, (kTitleHeight - kIconButtonSide) / 2);
    elideTitle();
}

QFont FeatureCardView::designedTitleFont() const {
    QFont font = titleBtn_->font();
    const std::optional<QFont>& modelFont =
        cardViewModel_ ? cardViewModel_->titleFont : std::optional<QFont>();
    if (!modelFont) {
        font.setPixelSize(kTitlePixelSize);
        font.setWeight(kTitleWeight);
        font.setItalic(false);
        return font;
    }
    if (modelFont->pixelSize() > 0) {
        font.setPixelSize(modelFont->pixelSize());
    } else if (modelFont->pointSizeF() > 0) {
        font.setPointSizeF(modelFont->pointSizeF());
    }
    font.setWeight(modelFont->weight());
    font.setItalic(modelFont->italic());
    if (modelFont->resolveMask() & QFont::FamilyResolved) {
        font.setFamily(modelFont->family());
    }
    return font;
}

void FeatureCardView::elideTitle() {
    // The title gives way to the arrow: it is set smaller, then shortened with an ellipsis, never
    // cut off. It is measured in the font it is designed in and drawn in the size found, both
    // from the model alone, so that it comes out the same whenever and in whatever order the
    // card and its button are styled. The font goes into the button's own style sheet, which
    // wins over the application's and which no styling undoes.
    const int arrowRoom = arrowView_->isHidden() ? 0 : kIconButtonSide + titleStackView_->spacing();
    const int available = std::max(0, titleStackView_->width() - arrowRoom);
    const int textRoom = std::max(0, available - kTitleButtonFrame);
    QFont font = designedTitleFont();
    int size = QFontInfo(font).pixelSize();
    while (size > kSmallestTitlePixelSize &&
           QFontMetrics(font).horizontalAdvance(fullTitle_) > textRoom) {
        font.setPixelSize(--size);
    }
    const bool ownFamily = cardViewModel_ && cardViewModel_->titleFont &&
                           (cardViewModel_->titleFont->resolveMask() & QFont::FamilyResolved);
    const QString sheet = titleFontSheet(font, ownFamily);
    // Setting a style sheet restyles the button even when it is the same.
    if (titleBtn_->styleSheet() != sheet) {
        titleBtn_->setStyleSheet(sheet);
    }
    const QFontMetrics metrics(font);
    const QString shown = metrics.elidedText(fullTitle_, Qt::ElideRight, textRoom);
    titleBtn_->setText(shown);
    titleBtn_->setToolTip(shown == fullTitle_ ? QString() : fullTitle_);
    titleBtn_->setAccessibleName(fullTitle_);
    titleBtn_->setFixedWidth(
        std::min(available, metrics.horizontalAdvance(shown) + kTitleButtonFrame + 2));
}

void FeatureCardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutFrame();
}

void FeatureCardView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyIcons();
    } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        elideTitle();
    }
}

void FeatureCardView::applyIcons() {
    const QColor tint = namedColor("c_feature_card_icon");
    const QSize side(kIconSide, kIconSide);
    arrowView_->setIcon(tintedIconNamed("icon_feature_card_arrow", tint, side));
    arrowView_->setIconSize(side);
    commentBtn_->setIcon(tintedIconNamed("icon_feature_card_comments", tint, side));
    commentBtn_->setIconSize(side);
}

}  // namespace quorvel
