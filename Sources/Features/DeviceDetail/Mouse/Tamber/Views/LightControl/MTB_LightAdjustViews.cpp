/*
 * Shows the adjusters of the light-effect card: rows of dots for speed and DPI stages, and pickers
 * for brightness and colour. Each one receives the view model through update, draws from its
 * values, and writes a user's change back before reporting it. The dot rows share one cycle in
 * which reloadDots makes the buttons and refreshDots colours them, while the subclasses supply the
 * count, the look and what a tap does. Without a view model, taps and picks have no effect.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightAdjustViews.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutsetLayoutItem.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/LightControl/MTB_LightViewModels.h"
#include "Features/DeviceDetail/Mouse/Tamber/Views/LightControl/MTB_LightColorPickerView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

namespace quorvel {

MTB_LightDotButton::MTB_LightDotButton(int side, QWidget* parent)
    : QAbstractButton(parent), side_(side) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    // The Tab key can focus a dot, but a mouse click leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void MTB_LightDotButton::setSelected(bool selected) {
    selected_ = selected;
    // Selection is otherwise only painted, so the description is what lets a screen reader
    // announce it.
    setAccessibleDescription(selected ? QStringLiteral("selected") : QString());
    QWidget::update();
}

void MTB_LightDotButton::setFills(QColor normal, QColor selected) {
    normalFill_ = normal;
    selectedFill_ = selected;
    QWidget::update();
}

void MTB_LightDotButton::setBorder(int width, QColor color) {
    borderWidth_ = width;
    borderColor_ = color;
    QWidget::update();
}

void MTB_LightDotButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The circle stays clear of the margin kept for the focus ring, plus half a unit on each side,
    // so its diameter is the widget's width less twice ringRoom less 1.
    constexpr double edge = ringRoom + 0.5;
    const QRectF circle = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    painter.drawEllipse(circle);
    if (borderWidth_ > 0) {
        painter.setPen(QPen(borderColor_, borderWidth_));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so moving the path in by half the width keeps the border
        // within the filled circle. A width of 2 moves it in by 1.
        const double inset = borderWidth_ / 2.0;
        painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
    if (showsKeyboardFocus(this)) {
        paintFocusRing(painter, QRectF(rect()), (width() - kFocusRingWidth) / 2.0);
    }
}

MTB_LightEffectAdjustView::MTB_LightEffectAdjustView(MTB_LightAdjustContentType kind,
                                                     const QString& caption)
    : type(kind) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(ringOutset);
    // 12 points between the caption and the dots, the dots' room for their ring among them.
    column->setSpacing(12 - MTB_LightDotButton::ringRoom);
    column->addWidget(makeCardHint(caption, this), 0, Qt::AlignHCenter);
    // Every adjuster's control stands in a row of the same height, so the row of adjusters lines
    // up: as high as the largest dot (20) with room for its ring. The row is no widget of its own,
    // which would cut off the ring of a dot at its end.
    row_ = new QHBoxLayout;
    row_->addStrut(20 + 2 * MTB_LightDotButton::ringRoom);
    column->addLayout(row_);
}

// Callers write to the view model first, so a listener that reads it sees the new value. The
// callback may be unset.
void MTB_LightEffectAdjustView::reportChange() {
    if (onContentDidChanged) {
        onContentDidChanged(this);
    }
}

// No dots are made here, because a virtual dotCount called during construction would not reach the
// subclass. They come with the first update.
MTB_LightDotsAdjustView::MTB_LightDotsAdjustView(MTB_LightAdjustContentType kind,
                                                 const QString& caption, int dotSide, int spacing)
    : MTB_LightEffectAdjustView(kind, caption), dotSide_(dotSide) {
    controlRow()->setSpacing(spacing);
}

void MTB_LightDotsAdjustView::update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) {
    // The base goes first, since the count and the refresh below read the view model through vm().
    MTB_LightEffectAdjustView::update(vm);
    // The dots stay while there are as many, so that a dot pressed from the keyboard keeps the
    // focus.
    if (dots_.size() != dotCount()) {
        reloadDots();
    }
    refreshDots();
}

void MTB_LightDotsAdjustView::reloadDots() {
    if (!vm()) {
        return;
    }
    for (MTB_LightDotButton* dot : dots_) {
        controlRow()->removeWidget(dot);
        dot->hide();
        // The rebuild may be set off by a dot's own click, and deleting the sender during its
        // signal would crash. Hiding it first takes it off the screen at once.
        dot->deleteLater();
    }
    dots_.clear();
    const std::size_t count = dotCount();
    for (std::size_t i = 0; i < count; ++i) {
        auto* dot = new MTB_LightDotButton(dotSide_, this);
        // Each handler keeps the position its dot was built with, which holds because the whole
        // row is rebuilt when the count changes. The order is write, redraw, report.
        connect(dot, &QAbstractButton::clicked, this, [this, i] {
            if (vm()) {
                onTapDot(i);
                refreshDots();
                reportChange();
            }
        });
        // The dot's room for its ring lies over the spacing around it.
        const QWidget* before = dotsBefore();
        // An index of -1 appends. With a widget to stay in front of, its place is looked up for
        // every dot, because each insertion moves it one further and the dots thus keep their
        // order.
        controlRow()->insertItem(before != nullptr ? controlRow()->indexOf(before) : -1,
                                 new OutsetLayoutItem(dot, ringOutset));
        // A child added to a parent that is already visible stays hidden until it is shown.
        dot->show();
        dots_.push_back(dot);
    }
}

void MTB_LightDotsAdjustView::changeEvent(QEvent* event) {
    MTB_LightEffectAdjustView::changeEvent(event);
    // The dots hold finished colours and not names, so a repaint alone would keep the old
    // palette's. Refreshing looks the names up again.
    if (event->type() == QEvent::PaletteChange) {
        refreshDots();
    }
}

MTB_LightSpeedView::MTB_LightSpeedView()
    : MTB_LightDotsAdjustView(MTB_LightAdjustContentType::speed,
                              L("mtb_light_speed_title", "Speed"), 16, 6) {
    setObjectName(QStringLiteral("MTB_LightSpeedView"));
}

std::size_t MTB_LightSpeedView::dotCount() const {
    // A negative count is raised to 0 first, as the cast to an unsigned type would turn it into a
    // huge one.
    return vm() ? static_cast<std::size_t>(std::max(0, vm()->speedDotCounts)) : 0;
}

void MTB_LightSpeedView::onTapDot(std::size_t index) {
    // Speeds start at 1: the first dot stores 1 and, in a row of five, the last stores 5. No dot
    // stores 0.
    vm()->setSpeed(static_cast<std::int64_t>(index) + 1);
}

void MTB_LightSpeedView::refreshDots() {
    if (!vm()) {
        return;
    }
    const std::int64_t speed = vm()->speed();
    const QColor border = namedColor("c_mtb_light_speed_dot_border");
    const std::vector<MTB_LightDotButton*> all = dots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // All dots up to the stored speed light up, so a speed of 3 lights positions 0, 1 and 2,
        // and a speed of 0 lights none.
        const bool lit = speed >= static_cast<std::int64_t>(i) + 1;
        all[i]->setFills(namedColor("c_mtb_light_speed_dot_n"),
                         namedColor("c_mtb_light_speed_dot_h"));
        all[i]->setSelected(lit);
        all[i]->setBorder(lit ? 0 : 1, border);
    }
}

MTB_LightDPIsView::MTB_LightDPIsView()
    : MTB_LightDotsAdjustView(MTB_LightAdjustContentType::dpis,
                              L("mtb_light_dpi_colors_title", "DPI Colors"), 20, 8) {
    setObjectName(QStringLiteral("MTB_LightDPIsView"));
    lowDPILabel_ = new QLabel(L("mtb_light_low_dpi", "Low DPI"), this);
    lowDPILabel_->setObjectName(QStringLiteral("lowDPILabel"));
    highDPILabel_ = new QLabel(L("mtb_light_high_dpi", "High DPI"), this);
    highDPILabel_->setObjectName(QStringLiteral("highDPILabel"));
    for (QLabel* label : {lowDPILabel_, highDPILabel_}) {
        setTextLook(label, {.pixelSize = 14, .color = "c_mtb_light_dpi_label"});
    }
    // Both labels enter the row before any dot exists. The dots are later put in front of the high
    // label, which leaves them between the two.
    controlRow()->addWidget(lowDPILabel_);
    controlRow()->addWidget(highDPILabel_);
}

QWidget* MTB_LightDPIsView::dotsBefore() const {
    return highDPILabel_;
}

std::size_t MTB_LightDPIsView::dotCount() const {
    return vm() ? vm()->dpiCount() : 0;
}

void MTB_LightDPIsView::onTapDot(std::size_t index) {
    // A tap changes the mouse's current DPI stage itself, and with it the stage whose colour the
    // picker edits.
    vm()->setCurrentDPIIndex(index);
}

void MTB_LightDPIsView::refreshDots() {
    if (!vm()) {
        return;
    }
    const std::optional<std::size_t> current = vm()->currentDPIIndex();
    const QColor border = namedColor("c_mtb_light_dpi_dot_border");
    const std::vector<MTB_LightDotButton*> all = dots();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // An empty optional equals no index, so without a current stage no dot is selected.
        const bool selected = current == i;
        const QColor fill = vm()->dpiColor(i);
        // Both fills are the stage's own colour, so selection shows by the border of 2 alone.
        all[i]->setFills(fill, fill);
        all[i]->setSelected(selected);
        all[i]->setBorder(selected ? 2 : 0, border);
    }
}

MTB_LightPickerAdjustView::MTB_LightPickerAdjustView(MTB_LightAdjustContentType kind,
                                                     const QString& caption)
    : MTB_LightEffectAdjustView(kind, caption) {
    pickerView_ = new MTB_LightColorPickerView(this);
    pickerView_->setAccessibleName(caption);
    pickerView_->setFixedWidth(200);
    controlRow()->addWidget(pickerView_);
}

std::vector<QWidget*> MTB_LightPickerAdjustView::tabControls() const {
    return {pickerView_};
}

MTB_LightBrightnessView::MTB_LightBrightnessView()
    : MTB_LightPickerAdjustView(MTB_LightAdjustContentType::brigthness,
                                L("mtb_light_brightness_title", "Brightness")) {
    setObjectName(QStringLiteral("MTB_LightBrightnessView"));
    // The picker reports a slider type, a value and a colour to every adjuster. Brightness uses
    // just the value.
    pickerView()->onColorDidChanged = [this](MTB_LightColorPickerView::ColorSliderType, float value,
                                             const std::optional<IndexedHueColor>&) {
        if (vm()) {
            vm()->setBrightness(static_cast<double>(value));
            reportChange();
        }
    };
}

void MTB_LightBrightnessView::update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) {
    MTB_LightEffectAdjustView::update(vm);
    if (vm) {
        // The brightness slider is always drawn with the hue at index 0, whatever colour the mode
        // has.
        pickerView()->drawBrightness(IndexedHueColor::atIndex(0), vm->brightness());
    }
}

MTB_LightSolidColorView::MTB_LightSolidColorView()
    : MTB_LightPickerAdjustView(MTB_LightAdjustContentType::color,
                                L("mtb_light_color_title", "Color")) {
    setObjectName(QStringLiteral("MTB_LightSolidColorView"));
    pickerView()->onColorDidChanged = [this](MTB_LightColorPickerView::ColorSliderType, float,
                                             const std::optional<IndexedHueColor>& color) {
        // A report without a colour is dropped here, before setSpectrumColor would save the
        // profile for nothing.
        if (vm() && color) {
            vm()->setSpectrumColor(color);
            reportChange();
        }
    };
}

void MTB_LightSolidColorView::update(const std::shared_ptr<MTB_LightEffectViewModel>& vm) {
    MTB_LightEffectAdjustView::update(vm);
    if (!vm) {
        return;
    }
    // When the mode or the current stage yields no colour, the picker keeps what it last showed.
    if (const std::optional<IndexedHueColor> color = vm->spectrumColor()) {
        pickerView()->drawSpectrum(*color);
    }
}

}  // namespace quorvel
