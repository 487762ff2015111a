/*
 * Lays out the track, its preset marks and the title, and carries input between them, the slider
 * model and the delegate. A drag or step goes to the model, which stores the snapped value; the
 * view then puts that value back on the slider. Changed values reach the delegate later through
 * the model's throttle, while finished drags and tapped marks are reported directly. The view
 * keeps no value of its own: it reads the model's record, and setContent brings the widgets in
 * line with it.
 */
#include "Common/UIKit/VerticalSliderView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>

#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Utils/Console.h"

namespace quorvel {
namespace {

constexpr int kTrackColumnWidth = 32;
// A dash and its gap add 28 to the width of a mark in preferredWidth; the gap is also the row's
// spacing, so the two stay in step.
constexpr int kDashSize = 12;
constexpr int kDashToLabel = 16;
// A notch of a plain mouse wheel counts as this many points of scroll.
constexpr double kPointsPerWheelNotch = 13.0;

}  // namespace

// Builds the lasting widgets once; later only the rows of marks are made anew. The model's
// callback captures this view, which owns the model.
VerticalSliderView::VerticalSliderView(SilderContentPtr content,
                                       VerticalSliderViewDelegate* delegate, QWidget* parent)
    : QWidget(parent),
      model_(mainRunLoop(), std::move(content), [this](std::int64_t value) { deliver(value); }) {
    setObjectName(QStringLiteral("VerticalSliderView"));
    setDelegate(delegate);

    vericalStackView_ = new StackView(StackView::Axis::vertical, this);
    vericalStackView_->setObjectName(QStringLiteral("vericalStackView"));
    vericalStackView_->setSpacing(44);
    addSubview(this, vericalStackView_);

    horizontalStackView_ = new StackView(StackView::Axis::horizontal);
    horizontalStackView_->setObjectName(QStringLiteral("horizontalStackView"));
    horizontalStackView_->setSpacing(18);
    horizontalStackView_->setPacksToStart(true);
    horizontalStackView_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    vericalStackView_->addArrangedSubview(horizontalStackView_);

    sliderParentView_ = new QWidget;
    sliderParentView_->setObjectName(QStringLiteral("sliderParentView"));
    sliderParentView_->setFixedWidth(kTrackColumnWidth);
    slider_ = new CustomSlider;
    slider_->setObjectName(QStringLiteral("slider"));
    addSubview(sliderParentView_, slider_);
    horizontalStackView_->addArrangedSubview(sliderParentView_);
    connect(slider_, &CustomSlider::valueChanged, this,
            [this](double value) { onSliderValueChanged(value); });
    // A release inside or outside the slider ends the drag alike, so the delegate hears of the end
    // in both cases.
    connect(slider_, &CustomSlider::touchUpInside, this, [this] { onSliderFinished(); });
    connect(slider_, &CustomSlider::touchUpOutside, this, [this] { onSliderFinished(); });
    connect(slider_, &CustomSlider::stepRequested, this, [this](int steps) { onStep(steps); });

    presetContainer_ = new QWidget;
    presetContainer_->setObjectName(QStringLiteral("presetContainer"));
    presetValuesStackView_ = new StackView(StackView::Axis::vertical);
    presetValuesStackView_->setObjectName(QStringLiteral("presetValuesStackView"));
    presetValuesStackView_->setDistribution(StackView::Distribution::equalSpacing);
    presetValuesStackView_->setAlignment(StackView::Alignment::leading);
    addSubview(presetContainer_, presetValuesStackView_);
    // setContent skips reloadPresetValues when the marks equal the initial shownMarks_, so the
    // column has to start out hidden.
    presetContainer_->hide();
    horizontalStackView_->addArrangedSubview(presetContainer_);

    titleContainer_ = new QWidget;
    titleContainer_->setObjectName(QStringLiteral("titleContainer"));
    titleLabel_ = new QLabel(titleContainer_);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setProperty("role", QStringLiteral("sliderTitle"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    // The title is placed by hand under a column that sits in another stack. Either widget can
    // move without this view being resized, so both are watched.
    titleContainer_->installEventFilter(this);
    sliderParentView_->installEventFilter(this);
    vericalStackView_->addArrangedSubview(titleContainer_);

    // Hands the model its own record back to fill the widgets. It comes last because the update
    // methods use the slider, both containers and the title label without null checks.
    setContent(model_.content());
}

VerticalSliderView::~VerticalSliderView() = default;

void VerticalSliderView::setContent(SilderContentPtr content) {
    // `content` is moved from here, and the model replaces a null one, so everything below reads
    // model_.content() instead.
    model_.setContent(std::move(content));
    // Cards give their records again after every change they pass on, a few times a second while
    // the user drags: marks that stay as they are stay built, so that a drag lays out and repaints
    // nothing beyond the track.
    if (ShownMarks marks = marksOf(*model_.content()); marks != shownMarks_) {
        shownMarks_ = std::move(marks);
        updatePresetValuesSide();
        reloadPresetValues();
    }
    updateTitle();
    updateValue();
    updateTrackColors();
    // The marks and the title both enter preferredWidth, so the parent layout has to ask for the
    // size hints again.
    updateGeometry();
}

VerticalSliderView::ShownMarks VerticalSliderView::marksOf(const SilderContent& content) const {
    // The presets come from the model, not from `content`, so pass only the model's current
    // record. They are a sorted copy, which lets setContent notice a change even when the same
    // record was altered in place and given again.
    return {model_.displayedPresets(), content.presetValuesOnLeft, content.showDash};
}

std::vector<QPushButton*> VerticalSliderView::presetLabels() const {
    return presetLabels_;
}

void VerticalSliderView::updatePresetValuesSide() {
    const bool onLeft = model_.content()->presetValuesOnLeft;
    // The marks line up on the side facing the track: their trailing edge when they stand left of
    // it, their leading edge when they stand right.
    presetValuesStackView_->setAlignment(onLeft ? StackView::Alignment::trailing
                                                : StackView::Alignment::leading);
    horizontalStackView_->insertArrangedSubview(onLeft ? presetContainer_ : sliderParentView_, 0);
}

void VerticalSliderView::reloadPresetValues() {
    presetValuesStackView_->removeAllArrangedSubviews();
    // Emptied together with the rows, because a label's index in this list serves as its displayed
    // row in tapPreset. The loop below fills it in displayedPresets order for the same reason.
    presetLabels_.clear();
    const SilderContent& content = *model_.content();
    presetContainer_->setHidden(content.presetValues.empty());
    const bool onLeft = content.presetValuesOnLeft;
    for (const SilderContentPresetValue& preset : model_.displayedPresets()) {
        auto* row = new StackView(StackView::Axis::horizontal);
        row->setSpacing(kDashToLabel);
        row->setAlignment(StackView::Alignment::center);
        auto* dash = new QLabel;
        dash->setObjectName(QStringLiteral("presetDash"));
        dash->setFixedSize(kDashSize, 2);
        dash->setPixmap(
            pixmapNamed("img_vertical_slider_dash", QSize(kDashSize, 2), devicePixelRatioF()));
        auto* label = new QPushButton(preset.text.value_or(QString()));
        label->setObjectName(QStringLiteral("presetValueLabel"));
        label->setProperty("role", QStringLiteral("sliderPreset"));
        label->setProperty("presetOnLeft", onLeft);
        label->setCursor(Qt::PointingHandCursor);
        // The label is captured rather than its row number; onTapPresetValue looks the row up at
        // the time of the click.
        connect(label, &QPushButton::clicked, this, [this, label] { onTapPresetValue(label); });
        if (onLeft) {
            row->addArrangedSubview(label);
            row->addArrangedSubview(dash);
        } else {
            row->addArrangedSubview(dash);
            row->addArrangedSubview(label);
        }
        // Hidden once it has its parent: a widget hidden before would be shown with the row.
        dash->setVisible(content.showDash);
        presetValuesStackView_->addArrangedSubview(row);
        presetLabels_.push_back(label);
    }
    // Besides the colours this sets the focus policy of the labels, which new buttons need when
    // the content is disabled.
    updateTrackColors();
}

// Adds up the title's overhang on both sides, the track and the widest mark. With no overhang and
// a widest label of 40 with a dash, that is 32 + 18 + (12 + 16 + 40) = 118; without marks the
// spacing of 18 is left out too.
int VerticalSliderView::preferredWidth() const {
    int marks = 0;
    for (QPushButton* label : presetLabels_) {
        const int dash = model_.content()->showDash ? kDashSize + kDashToLabel : 0;
        marks = std::max(marks, dash + label->sizeHint().width());
    }
    const QMargins insets = horizontalStackView_->layout() != nullptr
                                ? horizontalStackView_->layout()->contentsMargins()
                                : QMargins();
    const int marksColumn = marks > 0 ? horizontalStackView_->spacing() + marks : 0;
    return insets.left() + kTrackColumnWidth + marksColumn + insets.right();
}

QSize VerticalSliderView::sizeHint() const {
    QSize size = QWidget::sizeHint();
    size.setWidth(std::max(size.width(), preferredWidth()));
    return size;
}

QSize VerticalSliderView::minimumSizeHint() const {
    QSize size = QWidget::minimumSizeHint();
    // The minimum is raised like the size hint, so that a layout does not squeeze the marks or the
    // title below the width they need.
    size.setWidth(std::max(size.width(), preferredWidth()));
    return size;
}

void VerticalSliderView::updateTitle() {
    const std::optional<QString>& title = model_.content()->title;
    titleLabel_->setText(title.value_or(QString()));
    titleContainer_->setHidden(!title.has_value());
    // Applies the style sheet's font first; otherwise the size hints below could be measured with
    // another font.
    titleLabel_->ensurePolished();
    // The label is in no layout, so the container cannot take its height from it by itself.
    titleContainer_->setFixedHeight(titleLabel_->sizeHint().height());
    // The title stands centred under the track: a title wider than the track gets room on both
    // sides of the track, so that it is not cut off.
    const int titleWidth = title ? titleLabel_->sizeHint().width() : 0;
    // The added 1 rounds up: a title 61 wide gets (61 - 32 + 1) / 2 = 15 on each side, so 62 in
    // all. A title no wider than the track, or none, gets 0.
    const int overhang = std::max(0, (titleWidth - kTrackColumnWidth + 1) / 2);
    horizontalStackView_->setInsets(QMargins(overhang, 0, overhang, 0));
    positionTitle();
}

void VerticalSliderView::updateValue() {
    const SilderContent& content = *model_.content();
    // The range goes first, so that the new value is never set against the bounds of the previous
    // content.
    slider_->setRange(static_cast<double>(content.valueRange.lower),
                      static_cast<double>(content.valueRange.upper));
    slider_->setValue(static_cast<double>(content.value), true);
}

void VerticalSliderView::updateTrackColors() {
    const bool interactive = model_.isInteractive();
    // Covers the child widgets as well, but only for the mouse. The keyboard is kept out by the
    // focus policies below.
    setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
    slider_->setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    for (QPushButton* label : presetLabels_) {
        label->setFocusPolicy(interactive ? Qt::StrongFocus : Qt::NoFocus);
    }
    const SliderTrackColors colors = model_.trackColors();
    slider_->setTrackColors(namedColor(colors.minimumTrack), namedColor(colors.maximumTrack));
    slider_->setThumbDotColor(
        model_.content()->disableMode ? namedColor("c_vertical_slider_disable_track") : QColor());
}

void VerticalSliderView::onSliderValueChanged(double value) {
    const std::int64_t snapped = model_.drag(value);
    // drag returns the snapped value even when the stored one did not change, so the thumb goes
    // back to its step after a small movement too.
    slider_->setValue(static_cast<double>(snapped), false);
}

void VerticalSliderView::onSliderFinished() {
    if (VerticalSliderViewDelegate* listener = delegate()) {
        // Taken from the record, which already holds the last drag, and not from the throttle,
        // which may still be holding that value back.
        listener->sliderViewDidFinished(this, model_.content()->value);
    }
}

void VerticalSliderView::onStep(int steps) {
    // Changing the focus policy does not take away a focus the slider already has, so the mode is
    // checked here as well.
    if (!model_.isInteractive()) {
        return;
    }
    const SilderContent& content = *model_.content();
    // The target may lie off the steps or outside the range; drag settles both. From 7 in a range
    // starting at 0 with granularity 5, one step up asks for 12 and lands on 10. A granularity
    // below 1 counts as 1, as in drag.
    const auto target =
        static_cast<double>(content.value + steps * std::max<std::int64_t>(content.granularity, 1));
    slider_->setValue(model_.drag(target), false);
    // Each step is a whole gesture with no release to follow, so it reports its end itself, even
    // at a bound where the value stays put.
    onSliderFinished();
}

void VerticalSliderView::onTapPresetValue(QPushButton* label) {
    const auto found = std::find(presetLabels_.begin(), presetLabels_.end(), label);
    // A label that is no longer among the current marks has no row to act on.
    if (found == presetLabels_.end()) {
        return;
    }
    const VerticalSliderModel::PresetTap tap =
        model_.tapPreset(static_cast<std::size_t>(found - presetLabels_.begin()));
    if (!tap.acted) {
        return;
    }
    if (tap.moved) {
        // A mark outside the range leaves the slider alone, yet the delegate is still told of the
        // tap. `tap.preset` is filled whenever `acted` is true, so it can be dereferenced below.
        updateValue();
    }
    if (VerticalSliderViewDelegate* listener = delegate()) {
        listener->sliderViewDidTapped(this, *tap.preset);
    }
}

void VerticalSliderView::scrollBy(double translationY, const QPoint& pos, bool began) {
    // `pos` is in this view's coordinates. Points off the slider are dropped before anything is
    // written or moved.
    const QPoint inSlider = slider_->mapFrom(this, pos);
    if (!slider_->rect().contains(inSlider)) {
        return;
    }
    std::array<char, 32> formatted{};
    std::snprintf(formatted.data(), formatted.size(), "%.2f", translationY);
    // Written for each scroll over the slider, including those that leave the value unchanged.
    writeStandardOutputLine(std::string(began ? "Pan Began. Point Y: " : "Pan Changed. Point Y: ") +
                            formatted.data());
    if (model_.scroll(translationY)) {
        updateValue();
    }
}

void VerticalSliderView::wheelEvent(QWheelEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (!model_.isInteractive() || !slider_->rect().contains(slider_->mapFrom(this, pos))) {
        // Ignoring the event lets Qt offer it to the parent, so a page around the slider can still
        // scroll.
        event->ignore();
        return;
    }
    if (event->phase() == Qt::ScrollEnd) {
        // The end of a scroll moves nothing, but is accepted so that it does not pass to the
        // parent on its own.
        event->accept();
        return;
    }
    // Upwards is a positive delta here and a negative translation in the scroll rule.
    const double points = !event->pixelDelta().isNull()
                              ? static_cast<double>(event->pixelDelta().y())
                              : event->angleDelta().y() / 120.0 * kPointsPerWheelNotch;
    // One wheel notch is an angle delta of 120, so 13 points; negated and divided by 1.3 points
    // per unit, it raises the value by 10. A pixel delta is finer and is used as it is when
    // present. A plain wheel reports no scroll phase, so it counts as a continued scroll.
    scrollBy(-points, pos, event->phase() == Qt::ScrollBegin);
    event->accept();
}

void VerticalSliderView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    positionTitle();
}

void VerticalSliderView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Style changes reach the view while it is still being built. The track draws its colours
    // itself; the marks take theirs from the style sheet and stay as they are, so that a mark
    // the user reached keeps the focus through an appearance switch.
    if (event->type() == QEvent::PaletteChange && titleLabel_ != nullptr) {
        // The title label is the last widget the constructor makes, so once it exists, all that
        // this call touches exists too.
        updateTrackColors();
    }
}

bool VerticalSliderView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == titleContainer_ || watched == sliderParentView_) &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        // Moves only the label inside the container, neither of the watched widgets, so it cannot
        // set off this filter again. The event itself still goes on to its widget.
        positionTitle();
    }
    return QWidget::eventFilter(watched, event);
}

void VerticalSliderView::positionTitle() {
    // Both positions are mapped to this view, their common ancestor, and subtracted, which gives
    // the track's centre in the title container's coordinates. With the track column at 50 and the
    // container at 0, the centre is 50 + 15 = 65, and a title 60 wide starts at 35.
    const int centre = sliderParentView_->mapTo(this, sliderParentView_->rect().center()).x() -
                       titleContainer_->mapTo(this, QPoint(0, 0)).x();
    const int width = std::max(titleLabel_->sizeHint().width(), kTrackColumnWidth);
    titleLabel_->setGeometry(centre - width / 2, 0, width, titleContainer_->height());
}

void VerticalSliderView::deliver(std::int64_t value) {
    // The throttle may call this some time after the drag or scroll, so the delegate is asked for
    // only now, and the value is dropped when there is none.
    if (VerticalSliderViewDelegate* listener = delegate()) {
        listener->sliderViewValueDidChanged(this, value);
    }
}

}  // namespace quorvel
