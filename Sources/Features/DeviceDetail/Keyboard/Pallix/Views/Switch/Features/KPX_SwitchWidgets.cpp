#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchWidgets.h"

#include <QEvent>
#include <QFontInfo>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutsetLayoutItem.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/TextMetrics.h"
#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"

namespace quorvel {
namespace {

// How far the thumb reaches past each end of the track.
constexpr qreal kThumbOverhang = 4;

// The Mixed label's size; a language's word that is longer than the switch is wide ("Gemengd")
// is set smaller, down to the second, rather than cut. The third is kept free at each end.
constexpr int kMixedPixels = 14;
constexpr int kSmallestMixedPixels = 8;
constexpr int kMixedInset = 1;

// The unit's colour: the number's, or the placeholder's while the field shows its placeholder.
constexpr std::string_view kValueColor = "c_text_primary";
constexpr std::string_view kPlaceholderColor = "c_text_secondary";

}  // namespace

KPX_SwitchFeatureView::KPX_SwitchFeatureView(QWidget* parent) : HitTestView(parent) {
    setPassthrough(false);
    // An editor starts without input and dimmed, until the card finds the selection fits it.
    setEnabled(false);
    setContentOpacity(dimmedContentOpacity);
}

void KPX_SwitchFeatureView::bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) {
    previewVM_ = previewVM;
}

void KPX_SwitchFeatureView::setContentOpacity(qreal opacity) {
    contentOpacity_ = std::clamp(opacity, 0.0, 1.0);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    if (contentOpacity_ >= 1.0) {
        // Fully drawn: no effect, so the editor renders crisply.
        setGraphicsEffect(nullptr);
        return;
    }
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(contentOpacity_);
}

KPX_CheckBox::KPX_CheckBox(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    mixedLabel_ = new QLabel(kpxText({"kpx_switch_rapid_trigger_mixed", "Mixed"}), this);
    mixedLabel_->setObjectName(QStringLiteral("mixedLabel"));
    // The system font in its regular weight, which fits a larger size than a bolder one would.
    QFont regular = mixedLabel_->font();
    regular.setWeight(QFont::Normal);
    const QRect track = trackRect().toAlignedRect();
    const int pixels =
        largestPixelSizeOnOneLine(mixedLabel_->text(), regular, track.width() - 2 * kMixedInset,
                                  kMixedPixels, kSmallestMixedPixels);
    setTextLook(mixedLabel_,
                {.pixelSize = pixels, .weight = QFont::Normal, .color = "c_kpx_switch_mixed_text"});
    mixedLabel_->setAlignment(Qt::AlignCenter);
    mixedLabel_->setGeometry(track);
    mixedLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mixedLabel_->hide();
}

QLayoutItem* KPX_CheckBox::layoutItem(KPX_CheckBox* box) {
    return new OutsetLayoutItem(box, QMargins(ringRoom, ringRoom, ringRoom, ringRoom));
}

QRectF KPX_CheckBox::trackRect() const {
    return QRectF(rect()).adjusted(ringRoom, ringRoom, -ringRoom, -ringRoom);
}

void KPX_CheckBox::setBoxState(KPX_CheckBoxState state) {
    boxState_ = state;
    mixedLabel_->setVisible(state == KPX_CheckBoxState::mixed);
    setChecked(state != KPX_CheckBoxState::off);
    update();
}

void KPX_CheckBox::nextCheckState() {
    // Leaving the mixed state turns the switch off, as the switch leaves its on position.
    QAbstractButton::nextCheckState();
    boxState_ = isChecked() ? KPX_CheckBoxState::on : KPX_CheckBoxState::off;
    mixedLabel_->hide();
}

void KPX_CheckBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect().adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, radius, radius);
    painter.fillPath(trackPath,
                     namedColor(isChecked() ? "c_kpx_accent" : "c_kpx_switch_off_track"));
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    QColor shadow(0, 0, 0, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
    painter.setBrush(namedColor("c_kpx_switch_knob"));
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (showsKeyboardFocus(this)) {
        paintFocusRing(painter, QRectF(rect()), (height() - 2) / 2.0);
    }
}

KPX_Slider::KPX_Slider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent) {
    setCursor(Qt::PointingHandCursor);
    const int breadth = static_cast<int>(thumbSide) + 6;
    constexpr int shortest = 80 + 2 * ringRoom;
    if (orientation == Qt::Vertical) {
        // The minimum at the top, as the key travels down; Up and Page Up move the thumb up.
        setInvertedAppearance(true);
        setInvertedControls(true);
        setMinimumSize(breadth, shortest);
    } else {
        setMinimumSize(shortest, breadth);
    }
}

QLayoutItem* KPX_Slider::layoutItem(KPX_Slider* slider) {
    return new OutsetLayoutItem(slider, slider->orientation() == Qt::Horizontal
                                            ? QMargins(ringRoom, 0, ringRoom, 0)
                                            : QMargins(0, ringRoom, 0, ringRoom));
}

void KPX_Slider::setFixedTravelLength(int length) {
    if (orientation() == Qt::Horizontal) {
        setFixedWidth(length + 2 * ringRoom);
    } else {
        setFixedHeight(length + 2 * ringRoom);
    }
}

QRectF KPX_Slider::trackRect(qreal length, qreal breadth, qreal inset) {
    return {inset, (breadth - trackThickness) / 2, length - 2 * inset, trackThickness};
}

QRectF KPX_Slider::thumbRect(qreal length, qreal breadth, const QRectF& track, qreal fraction) {
    const qreal margin = kThumbOverhang - track.x();
    const qreal x = (2 * margin + length - thumbSide) * fraction - margin;
    return {x, (breadth - thumbSide) / 2, thumbSide, thumbSide};
}

qreal KPX_Slider::length() const {
    return orientation() == Qt::Horizontal ? width() : height();
}

qreal KPX_Slider::breadth() const {
    return orientation() == Qt::Horizontal ? height() : width();
}

qreal KPX_Slider::along(const QPointF& point) const {
    return orientation() == Qt::Horizontal ? point.x() : point.y();
}

void KPX_Slider::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (orientation() == Qt::Vertical) {
        // Drawn along x, then turned a quarter clockwise: the minimum lands at the top.
        painter.translate(width(), 0);
        painter.rotate(90);
    }
    // The track is inset by the thumb's overhang, so the thumb stays inside the slider, and by
    // the room of the ring round the thumb.
    const QRectF track = trackRect(length(), breadth(), kThumbOverhang + ringRoom);
    const qreal span = maximum() - minimum();
    const qreal fraction = span > 0 ? (value() - minimum()) / span : 0;
    const QRectF thumb = thumbRect(length(), breadth(), track, fraction);
    const QRectF ring = thumb.adjusted(-ringRoom, -ringRoom, ringRoom, ringRoom);
    const bool showsRing = showsKeyboardFocus(this);
    if (showsRing) {
        // The track stops a pixel short of the ring on either side, which so lies on the card
        // alone.
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, length(), breadth()));
        QPainterPath disc;
        disc.addEllipse(ring.adjusted(-1, -1, 1, 1));
        painter.setClipPath(outside.subtracted(disc));
    }
    const qreal radius = trackThickness / 2;
    QPainterPath full;
    full.addRoundedRect(track, radius, radius);
    painter.fillPath(full, namedColor("c_kpx_switch_slider_track_max"));
    QPainterPath done;
    done.addRoundedRect(
        QRectF(track.left(), track.top(), thumb.center().x() - track.left(), track.height()),
        radius, radius);
    painter.fillPath(done, namedColor(isEnabled() ? "c_kpx_switch_slider_track_min"
                                                  : "c_kpx_switch_slider_track_max"));
    painter.setClipping(false);
    static const QPixmap thumbImage =
        pixmapNamed("img_kpx_switch_slider_thumb", QSize(int(thumbSide), int(thumbSide)), 2.0);
    painter.drawPixmap(thumb, thumbImage, QRectF(thumbImage.rect()));
    if (showsRing) {
        paintFocusRing(painter, ring, ring.width() / 2 - 1);
    }
}

void KPX_Slider::slideTo(const QPointF& point) {
    const QRectF track = trackRect(length(), breadth(), kThumbOverhang + ringRoom);
    const qreal fraction =
        std::clamp((along(point) - track.left()) / std::max<qreal>(track.width(), 1), 0.0, 1.0);
    setValue(minimum() + static_cast<int>(std::lround(fraction * (maximum() - minimum()))));
}

void KPX_Slider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    setSliderDown(true);
    slideTo(event->position());
    event->accept();
}

void KPX_Slider::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        slideTo(event->position());
        event->accept();
        return;
    }
    QSlider::mouseMoveEvent(event);
}

void KPX_Slider::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_ && event->button() == Qt::LeftButton) {
        dragging_ = false;
        setSliderDown(false);
        event->accept();
        return;
    }
    QSlider::mouseReleaseEvent(event);
}

KPX_DistanceTextField::KPX_DistanceTextField(QWidget* parent) : QLineEdit(parent) {
    setProperty("kpxRole", QStringLiteral("field"));
    label_ = new QLabel(kpxText({"kpx_switch_distance_unit", "mm"}), this);
    label_->setObjectName(QStringLiteral("unitLabel"));
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextLook(this, {.placeholderColor = kPlaceholderColor});
    connect(this, &QLineEdit::textChanged, this, [this] { placeLabel(); });
}

void KPX_DistanceTextField::placeLabel() {
    // The unit is a child with a look of its own, styled on its own: the field's font goes into
    // the unit's own style sheet, which no styling of the unit undoes. The font is read once the
    // field is polished: before, it is not the one the keyboard's style sheet gives, and a style
    // sheet given to the unit while the field is being polished does not take. Beside a
    // placeholder the unit is as faint as the placeholder.
    if (label_ == nullptr || !testAttribute(Qt::WA_WState_Polished)) {
        return;
    }
    const QFontInfo fieldFont(font());
    setTextLook(label_, {.pixelSize = fieldFont.pixelSize(),
                         .weight = static_cast<QFont::Weight>(fieldFont.weight()),
                         .color = text().isEmpty() ? kPlaceholderColor : kValueColor});
    label_->ensurePolished();
    label_->adjustSize();
    constexpr int rightPadding = 10;
    label_->move(width() - label_->width() - rightPadding, (height() - label_->height()) / 2);
    setTextMargins(0, 0, label_->width() + rightPadding, 0);
}

void KPX_DistanceTextField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeLabel();
}

bool KPX_DistanceTextField::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Polish) {
        placeLabel();
    }
    return handled;
}

void KPX_DistanceTextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    setStyleProperty(this, "focusRing", true);
}

void KPX_DistanceTextField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The unit always matches the number.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::EnabledChange) {
        placeLabel();
    }
}

}  // namespace quorvel
