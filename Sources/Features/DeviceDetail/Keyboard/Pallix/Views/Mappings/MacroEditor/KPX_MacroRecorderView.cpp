#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/TextMetrics.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"
#include "Ports/AppKitBridgeLoader.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;
constexpr int kKeyNameSize = 30;
constexpr int kStateSize = 15;
// The smallest size a tile's text is set in: "Right Arrow" and "Caps Lock" need it.
constexpr int kSmallestTextSize = 11;
// The room between a tile's sides and its texts: a heavy key name needs more of it to stand
// clear of the tile's edge than the press state under it.
constexpr int kTileInset = 4;
constexpr int kKeyNameInset = 8;
constexpr auto kScrollDelay = std::chrono::milliseconds(100);
constexpr int kHintSpacing = 8;

// The step a modifier key makes; the numeric-pad flag has no key of its own.
int keyCodeOfModifier(ZentrikKeyModifier modifier) {
    switch (modifier) {
        case ZentrikKeyModifier::capslock:
            return 57;
        case ZentrikKeyModifier::shift:
            return 56;
        case ZentrikKeyModifier::control:
            return 59;
        case ZentrikKeyModifier::alt:
            return 58;
        case ZentrikKeyModifier::command:
            return 55;
        case ZentrikKeyModifier::numericPad:
            return -1;
        case ZentrikKeyModifier::help:
            return 114;
        case ZentrikKeyModifier::function:
            return 63;
    }
    return -1;
}

// What a step may tell the log: its press state and key code, never what it typed.
std::string stepText(const ZentrikAppKitKeyInfo& step) {
    return std::string(step.isKeyUp ? "KeyUp" : "KeyDown") +
           ", Key:" + std::to_string(step.keyCode);
}

constexpr std::string_view kKeyTextColor = "c_kpx_macro_editor_key_text";
// The strip's own background (see the keyboard's style sheet), which its edges fade into.
constexpr std::string_view kStripColor = "c_control_background";
// How far in from an edge of the strip the steps fade out, and the part of it right at the edge
// where nothing of them shows.
constexpr int kEdgeFadeWidth = 28;
constexpr int kEdgeClearWidth = 4;

// Lies over the strip's view and fades the steps out towards each edge beyond which more of them
// lie: a step the edge cuts reads as more to come, where a plus sign cut to its tip would show as
// a stray dot. An edge with nothing beyond it stays clear.
class EdgeFade final : public QWidget {
  public:
    explicit EdgeFade(QScrollArea& area)
        : QWidget(area.viewport()), bar_(*area.horizontalScrollBar()) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(&bar_, &QScrollBar::valueChanged, this, [this] { update(); });
        connect(&bar_, &QScrollBar::rangeChanged, this, [this] { update(); });
        parentWidget()->installEventFilter(this);
        setGeometry(parentWidget()->rect());
        raise();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) {
            setGeometry(parentWidget()->rect());
        }
        return false;
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        // The fade follows the appearance.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
            update();
        }
    }
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        if (bar_.value() > bar_.minimum()) {
            paintFade(painter, 0, kEdgeFadeWidth);
        }
        if (bar_.value() < bar_.maximum()) {
            paintFade(painter, width(), width() - kEdgeFadeWidth);
        }
    }

  private:
    // From the strip's colour at `edge` to nothing at `inner`.
    void paintFade(QPainter& painter, int edge, int inner) const {
        const QColor strip = namedColor(kStripColor);
        QColor clear = strip;
        clear.setAlpha(0);
        QLinearGradient fade(edge, 0, inner, 0);
        fade.setColorAt(0, strip);
        fade.setColorAt(static_cast<qreal>(kEdgeClearWidth) / kEdgeFadeWidth, strip);
        fade.setColorAt(1, clear);
        painter.fillRect(QRect(QPoint(std::min(edge, inner), 0), QSize(kEdgeFadeWidth, height())),
                         fade);
    }

    const QScrollBar& bar_;
};

}  // namespace

KPX_MacroRecorderUnitView::KPX_MacroRecorderUnitView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KPX_MacroRecorderUnitView"));
    setFixedWidth(width);
    keyLabel_ = new QLabel;
    keyLabel_->setObjectName(QStringLiteral("keyLabel"));
    keyLabel_->setAlignment(Qt::AlignCenter);
    keyLabel_->setFixedHeight(30);
    stateLabel_ = new QLabel;
    stateLabel_->setObjectName(QStringLiteral("stateLabel"));
    stateLabel_->setAlignment(Qt::AlignCenter);
    stateLabel_->setFixedHeight(20);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kTileInset, 10, kTileInset, 10);
    layout->setSpacing(6);
    layout->addStretch(1);
    layout->addWidget(keyLabel_);
    layout->addWidget(stateLabel_);
    layout->addStretch(1);
}

void KPX_MacroRecorderUnitView::configure(const ZentrikAppKitKeyInfo& step) {
    const std::optional<KeyCode> code = keyCodeFromRawValue(step.keyCode);
    keyLabel_->setText(code ? QString::fromStdString(displayName(*code)) : QString());
    // A heavy 30-point name, shrunk to fit the tile.
    fitToTile(keyLabel_, {keyLabel_->text()}, kKeyNameSize, QFont::Black, kKeyNameInset);
    const QString up = kpxText({"kpx_macro_recorder_unit_key_up", "Key Up"});
    const QString down = kpxText({"kpx_macro_recorder_unit_key_down", "Key Down"});
    stateLabel_->setText(step.isKeyUp ? up : down);
    // Some languages say a press state in a long word ("Losgelassen"); every tile says its state
    // in the one size that both words fit in.
    fitToTile(stateLabel_, {up, down}, kStateSize, QFont::Medium, kTileInset);
}

void KPX_MacroRecorderUnitView::fitToTile(QLabel* label, std::initializer_list<QString> texts,
                                          int largest, QFont::Weight weight, int inset) {
    const int available = width - 2 * inset;
    QFont font = label->font();
    font.setWeight(weight);
    int size = largest;
    for (const QString& text : texts) {
        size = std::min(size,
                        largestPixelSizeOnOneLine(text, font, available, size, kSmallestTextSize));
    }
    setTextLook(label, {.pixelSize = size, .weight = weight, .color = kKeyTextColor});
}

void KPX_MacroRecorderUnitView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(tile, namedColor("c_kpx_macro_editor_key_unit_bg"));
    painter.setPen(QPen(namedColor("c_kpx_macro_editor_key_unit_border"), 1));
    painter.drawPath(tile);
}

void KPX_MacroRecorderUnitView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The tile's own drawing follows the appearance.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

KPX_MacroRecorderPlusView::KPX_MacroRecorderPlusView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("KPX_MacroRecorderPlusView"));
    setFixedWidth(18);
}

void KPX_MacroRecorderPlusView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(namedColor("c_kpx_macro_editor_key_text"), 2.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = QRectF(rect()).center();
    constexpr qreal arm = 7;
    painter.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
    painter.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));
}

KPX_MacroRecorderView::KPX_MacroRecorderView(QWidget* parent)
    : QWidget(parent), keyCatcher_(*this, [this](const QKeyEvent& key) { return takesKey(key); }) {
    setObjectName(QStringLiteral("recorderView"));
    // The strip's box, whose edge carries the focus ring (see the keyboard's style sheet).
    setProperty("kpxRole", QStringLiteral("recorder"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    stackView_ = new StackView(StackView::Axis::horizontal);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setSpacing(10);
    stackView_->setAlignment(StackView::Alignment::fill);
    stackView_->setPacksToStart(true);
    scrollView_ = new QScrollArea(this);
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    scrollView_->setProperty("kpxRole", QStringLiteral("plain"));
    scrollView_->setFrameShape(QFrame::NoFrame);
    scrollView_->setWidgetResizable(true);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setWidget(stackView_);
    scrollView_->setFocusPolicy(Qt::NoFocus);
    scrollView_->horizontalScrollBar()->setSingleStep(KPX_MacroRecorderUnitView::width);
    new EdgeFade(*scrollView_);
    // The way out shows while recording; its row stays, so that the tiles keep their height.
    hintLabel_ =
        new QLabel(kpxText({"kpx_macro_recorder_stop_hint", "Hold Esc to stop recording"}));
    hintLabel_->setObjectName(QStringLiteral("hintLabel"));
    hintLabel_->setProperty("kpxRole", QStringLiteral("caption"));
    hintLabel_->setFixedHeight(hintRowHeight - kHintSpacing);
    QSizePolicy keepsRoom = hintLabel_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    hintLabel_->setSizePolicy(keepsRoom);
    hintLabel_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(boxInset, boxInset, boxInset, boxInset);
    layout->setSpacing(kHintSpacing);
    layout->addWidget(scrollView_, 1);
    layout->addWidget(hintLabel_);
    beginMonitoring();
}

KPX_MacroRecorderView::~KPX_MacroRecorderView() {
    endMonitoring();
}

void KPX_MacroRecorderView::keyPressEvent(QKeyEvent* event) {
    QScrollBar* bar = scrollView_->horizontalScrollBar();
    switch (event->key()) {
        case Qt::Key_Left:
            bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Home:
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
            break;
        case Qt::Key_End:
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void KPX_MacroRecorderView::beginMonitoring() {
    QPointer<KPX_MacroRecorderView> self(this);
    withAppKitSupport([&](ZentrikAppKitSupport& bridge) {
        monitor_[0] =
            bridge.startKeyboardMonitorForModifiers([self](const ZentrikAppKitModifiers& snapshot) {
                if (self != nullptr) {
                    self->onModifiersChanged(snapshot);
                }
            });
    });
    withAppKitSupport([&](ZentrikAppKitSupport& bridge) {
        monitor_[1] =
            bridge.startKeyboardMonitorForKeyUpDown([self](const ZentrikAppKitKeyInfo& key) {
                if (self != nullptr) {
                    self->onKeyUpDown(key);
                }
            });
    });
}

void KPX_MacroRecorderView::endMonitoring() {
    for (std::optional<ZentrikKeyboardMonitorToken>& token : monitor_) {
        if (token) {
            withAppKitSupport(
                [&token](ZentrikAppKitSupport& bridge) { bridge.endKeyboardMonitor(token); });
        }
        token.reset();
    }
    lastModifiers_.all.clear();
}

void KPX_MacroRecorderView::onModifiersChanged(const ZentrikAppKitModifiers& snapshot) {
    for (const ZentrikKeyModifier modifier : allZentrikKeyModifiers) {
        const std::optional<ZentrikAppKitModifierInfo> now = snapshot.entry(modifier);
        if (!now) {
            continue;
        }
        const std::optional<ZentrikAppKitModifierInfo> before = lastModifiers_.entry(modifier);
        if (!before) {
            if (now->isPressed) {
                handleModifierKeyUpDown(modifier, true);
            }
        } else if (before->isPressed != now->isPressed) {
            handleModifierKeyUpDown(modifier, now->isPressed);
        }
    }
    lastModifiers_ = snapshot;
}

void KPX_MacroRecorderView::onKeyUpDown(const ZentrikAppKitKeyInfo& key) {
    if (key.keyCode == enumRawValue(KeyCode::kVK_Escape) && endingEscape_ != EndingEscape::none) {
        // The monitor leaves out repeats: a press is a new keystroke, a release the last of the
        // Escape that ended the recording.
        endingEscape_ = key.isKeyUp ? EndingEscape::letGo : EndingEscape::none;
        if (key.isKeyUp) {
            return;
        }
    }
    if (!isRecording_) {
        return;
    }
    if (key.isKeyUp) {
        // The release of a key pressed before the recording began (the Return that pressed
        // Record) would be half a keystroke. Modifier keys do not come here but as changes of
        // the modifiers' state (onModifiersChanged), which keep the rules of that state.
        if (const auto down = std::find(keysDown_.begin(), keysDown_.end(), key.keyCode);
            down != keysDown_.end()) {
            keysDown_.erase(down);
            handleKeyUpEvent(key);
        }
        return;
    }
    keysDown_.push_back(key.keyCode);
    if (key.keyCode == enumRawValue(KeyCode::kVK_Escape) && !heldEscape_ && hasMainRunLoop()) {
        // Held long enough, Escape ends the recording rather than being a step (see record()).
        heldEscape_ = key;
        QPointer<KPX_MacroRecorderView> self(this);
        escapeHoldTimer_ = mainRunLoop().startTimer(endingHold, false, [self] {
            if (self != nullptr) {
                self->endByHeldEscape();
            }
        });
        return;
    }
    handleKeyDownEvent(key);
}

void KPX_MacroRecorderView::endByHeldEscape() {
    if (isRecording_ && heldEscape_ && endRequested) {
        endRequested(KeysDown::keepTheirPress);
    }
}

bool KPX_MacroRecorderView::event(QEvent* event) {
    // The window lost the keyboard to another one: the keys down now are let go there, and what
    // is typed there is no step of the macro.
    if (event->type() == QEvent::WindowDeactivate) {
        if (isRecording_ && endRequested) {
            endRequested(KeysDown::letGo);
        }
        letGoOfKeysDown();
    }
    return QWidget::event(event);
}

void KPX_MacroRecorderView::letGoOfKeysDown() {
    // The keys first, the last pressed first, then the modifiers they were typed under.
    for (auto key = keysDown_.rbegin(); key != keysDown_.rend(); ++key) {
        ZentrikAppKitKeyInfo release;
        release.isKeyUp = true;
        release.keyCode = *key;
        handleKeyUpEvent(release);
    }
    keysDown_.clear();
    for (ZentrikAppKitModifierInfo& entry : lastModifiers_.all) {
        // Caps Lock is a lock, not a key held down: its flag stays set.
        if (entry.isPressed && entry.modifier != ZentrikKeyModifier::capslock) {
            handleModifierKeyUpDown(entry.modifier, false);
            entry.isPressed = false;
        }
    }
}

bool KPX_MacroRecorderView::takesKey(const QKeyEvent& key) {
    // Without the monitors no key becomes a step, and none is held back from what it does.
    if (isRecording_ && isMonitoring()) {
        return true;
    }
    if (key.key() != Qt::Key_Escape) {
        return false;
    }
    switch (endingEscape_) {
        case EndingEscape::none:
            return false;
        case EndingEscape::held:
            // However the window system sends its repeats, the monitor has not seen it let go.
            return true;
        case EndingEscape::letGo:
            if (key.type() == QEvent::KeyRelease) {
                endingEscape_ = EndingEscape::none;
                return true;
            }
            return false;
    }
    return false;
}

void KPX_MacroRecorderView::handleModifierKeyUpDown(ZentrikKeyModifier modifier, bool isDown) {
    logDebug(
        std::string(isDown ? "修饰键被按下了: " : "修饰键弹起: ") + std::string(textForm(modifier)),
        kTag);
    ZentrikAppKitKeyInfo step;
    step.isKeyUp = !isDown;
    step.keyCode = keyCodeOfModifier(modifier);
    if (isDown) {
        handleKeyDownEvent(step);
    } else {
        handleKeyUpEvent(step);
    }
}

void KPX_MacroRecorderView::handleKeyDownEvent(const ZentrikAppKitKeyInfo& step) {
    record(step);
}

void KPX_MacroRecorderView::handleKeyUpEvent(const ZentrikAppKitKeyInfo& step) {
    record(step);
}

void KPX_MacroRecorderView::record(const ZentrikAppKitKeyInfo& step) {
    if (!isRecording_) {
        return;
    }
    // Another key while Escape is down, or Escape let go: the Escape was typed, not held to end.
    if (const std::optional<ZentrikAppKitKeyInfo> escape = std::exchange(heldEscape_, {})) {
        escapeHoldTimer_.cancel();
        appendStep(*escape);
    }
    appendStep(step);
}

void KPX_MacroRecorderView::appendStep(const ZentrikAppKitKeyInfo& step) {
    // Only the code and the press state: a key's name or character would spell out what was typed.
    if (keyCodeFromRawValue(step.keyCode)) {
        logDebug(stepText(step), kTag);
    } else {
        logDebug(std::string(step.isKeyUp ? "有未识别的按键弹起: " : "有未识别的按键按下: ") +
                     stepText(step),
                 kTag);
    }
    // A key the table does not name is recorded all the same.
    appendKeys({step});
}

void KPX_MacroRecorderView::clearTiles() {
    stackView_->removeAllArrangedSubviews();
}

void KPX_MacroRecorderView::startRecording() {
    keyList_.clear();
    clearTiles();
    keysDown_.clear();
    endingEscape_ = EndingEscape::none;
    isRecording_ = true;
    hintLabel_->show();
}

void KPX_MacroRecorderView::endRecording(KeysDown keysDown) {
    // An Escape still held back never becomes a step, nor does anything else of it.
    if (const std::optional<ZentrikAppKitKeyInfo> escape = std::exchange(heldEscape_, {})) {
        endingEscape_ = EndingEscape::held;
        if (const auto down = std::find(keysDown_.begin(), keysDown_.end(), escape->keyCode);
            down != keysDown_.end()) {
            keysDown_.erase(down);
        }
    }
    escapeHoldTimer_.cancel();
    if (keysDown == KeysDown::letGo) {
        letGoOfKeysDown();
    }
    isRecording_ = false;
    keysDown_.clear();
    hintLabel_->hide();
}

void KPX_MacroRecorderView::setKeys(const std::vector<ZentrikAppKitKeyInfo>& steps) {
    keyList_.clear();
    clearTiles();
    appendKeys(steps);
}

void KPX_MacroRecorderView::appendKeys(const std::vector<ZentrikAppKitKeyInfo>& steps) {
    for (const ZentrikAppKitKeyInfo& step : steps) {
        keyList_.push_back(step);
        if (keyList_.size() > 1) {
            stackView_->addArrangedSubview(new KPX_MacroRecorderPlusView);
        }
        auto* unit = new KPX_MacroRecorderUnitView;
        unit->configure(step);
        stackView_->addArrangedSubview(unit);
    }
    if (steps.empty() || !hasMainRunLoop()) {
        return;
    }
    // Once laid out, the newest step shows at the right end.
    QPointer<KPX_MacroRecorderView> self(this);
    scrollTimer_ = mainRunLoop().startTimer(kScrollDelay, false, [self] {
        if (self == nullptr) {
            return;
        }
        QScrollBar* bar = self->scrollView_->horizontalScrollBar();
        if (bar->maximum() > 0) {
            bar->setValue(bar->maximum());
        }
    });
}

}  // namespace quorvel
