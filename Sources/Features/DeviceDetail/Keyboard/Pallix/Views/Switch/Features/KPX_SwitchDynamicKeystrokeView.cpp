/*
 * Lets the user bind functions to four phase tiles by drag and drop and type two trigger
 * distances, with one view model behind both. The first bind() that has a preview sets up the drop
 * target and the macro list observer; later ones only replace the view model and reload. A drop
 * arrives through the delegate methods, and performDrop() turns its code into a function, shows it
 * on the tile and binds it to that tile's phase. Typed distances go through connectTenthsField and
 * are then read back from the view model.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchDynamicKeystrokeView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_DropTargetTile.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeatureSupport.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;

// The switch has no default, so a compiler can warn when a phase is added without a caption. A
// value outside the enum falls through to an empty string.
QString phaseCaption(KPX_DKSPhase phase) {
    switch (phase) {
        case KPX_DKSPhase::partialPress:
            return kpxText({"kpx_switch_kds_partial_press", "Partial Press"});
        case KPX_DKSPhase::fullPress:
            return kpxText({"kpx_switch_kds_full_press", "Full Press"});
        case KPX_DKSPhase::partialRelease:
            return kpxText({"kpx_switch_kds_partial_release", "Partial Release"});
        case KPX_DKSPhase::fullRelease:
            return kpxText({"kpx_switch_kds_full_release", "Full Release"});
    }
    return {};
}

}  // namespace

KPX_SwitchDynamicKeystrokeView::KPX_SwitchDynamicKeystrokeView(QWidget* parent)
    : KPX_SwitchFeatureView(parent) {
    setObjectName(QStringLiteral("KPX_SwitchDynamicKeystrokeView"));
    // The names, the grid columns and targetViews_ share one index. The phases must therefore come
    // in this order, because partialPressView() and its siblings return fixed slots: slot 0 is the
    // partial press and slot 3 the full release.
    const std::array<const char*, 4> names{"partialPressView", "fullPressView",
                                           "partialReleaseView", "fullReleaseView"};
    auto* tiles = new QGridLayout;
    tiles->setHorizontalSpacing(12);
    tiles->setVerticalSpacing(4);
    int column = 0;
    for (const KPX_DKSPhase phase : allCasesOf(KPX_DKSPhase{})) {
        auto* target = new KPX_SwitchDKSTargetView;
        target->setObjectName(QString::fromLatin1(names[static_cast<std::size_t>(column)]));
        // This ties the tile to its phase for good. reloadTargets() dereferences btnPos unchecked,
        // so it has to be set on each tile before the first bind().
        target->btnPos = phase;
        target->setMinimumWidth(150);
        target->setAcceptDrops(true);
        targetViews_[static_cast<std::size_t>(column)] = target;
        QLabel* caption = makeSwitchCaption(phaseCaption(phase));
        caption->setAlignment(Qt::AlignCenter);
        // A longer language's phase ("Teilweise losgelassen") takes two lines in its column.
        caption->setWordWrap(true);
        tiles->addWidget(caption, 0, column);
        tiles->addWidget(target, 1, column);
        ++column;
    }

    partialDistanceTextField_ = new KPX_DistanceTextField;
    partialDistanceTextField_->setObjectName(QStringLiteral("partialDistanceTextField"));
    fullDistanceTextField_ = new KPX_DistanceTextField;
    fullDistanceTextField_->setObjectName(QStringLiteral("fullDistanceTextField"));
    auto* distances = new QGridLayout;
    distances->setHorizontalSpacing(12);
    distances->setVerticalSpacing(10);
    distances->addWidget(makeSwitchCaption(kpxText({"kpx_switch_kds_shallow", "Shallow"})), 0, 0);
    distances->addWidget(partialDistanceTextField_, 0, 1);
    distances->addWidget(makeSwitchCaption(kpxText({"kpx_switch_kds_deep", "Deep"})), 1, 0);
    distances->addWidget(fullDistanceTextField_, 1, 1);
    for (KPX_DistanceTextField* field : {partialDistanceTextField_, fullDistanceTextField_}) {
        field->setFixedWidth(120);
        // Nothing dragged lands in the fields as text.
        field->setAcceptDrops(false);
        // Typing stays off until reloadDistances() finds keystroke editing on.
        field->setEnabled(false);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(36);
    layout->addLayout(distances);
    layout->addLayout(tiles, 1);

    const QString alert = kpxText({"kpx_switch_distance_alert", "Invalid Value"});
    const auto hasModel = [this] { return viewModel_ != nullptr; };
    // Finishing an edit in either field reloads both, so each again shows what the view model
    // holds.
    const auto reload = [this] { reloadDistances(); };
    connectTenthsField(
        partialDistanceTextField_, alert, hasModel,
        [this](std::int64_t tenths) { viewModel_->updateShallow(tenths); }, reload);
    connectTenthsField(
        fullDistanceTextField_, alert, hasModel,
        [this](std::int64_t tenths) { viewModel_->updateDeep(tenths); }, reload);
}

KPX_SwitchDynamicKeystrokeView::~KPX_SwitchDynamicKeystrokeView() {
    // The drop target was given this view as its delegate, so it is released first, while the
    // view's members still exist.
    dropTarget_.reset();
}

// Needs a non-null previewVM, which bind() ensures. When the features view model or its
// notification center is not available, dropTarget_ stays null and the next bind() tries again.
void KPX_SwitchDynamicKeystrokeView::observe(
    const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) {
    const auto features =
        std::dynamic_pointer_cast<KPX_FeaturesViewModel>(previewVM->featuresVM.lock());
    NotificationCenter* center = features ? features->services().center : nullptr;
    if (center == nullptr) {
        return;
    }
    // The filter below lives as long as dropTarget_, a member of this view. A shared pointer in it
    // would keep the preview view model alive for just as long; with a weak one, codes are refused
    // once the preview is gone.
    const std::weak_ptr<KPX_SwitchPreviewViewModel> weakPreview = previewVM;
    dropTarget_ = std::make_unique<FunctionDropTarget>(
        keyboardDragChannel(),
        [weakPreview](std::int64_t code) {
            const auto preview = weakPreview.lock();
            return preview && code != KPX_Macro::addEntryId &&
                   keyFuncForCode(code, preview->macros()) != nullptr;
        },
        *this, *center);
    for (KPX_SwitchDKSTargetView* target : targetViews_) {
        dropTarget_->attach(target);
    }
    // The pointer turns null when the view is destroyed, so a notification delivered after that
    // does nothing.
    QPointer<KPX_SwitchDynamicKeystrokeView> self(this);
    macroListToken_ = center->addObserver(std::string(KPX_MacroStore::didChangeNotification),
                                          [self](const Notification&) {
                                              if (self != nullptr) {
                                                  self->onMacroListDidChanged();
                                              }
                                          });
}

void KPX_SwitchDynamicKeystrokeView::bind(
    const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) {
    KPX_SwitchFeatureView::bind(previewVM);
    // dropTarget_ also serves as the mark that observe() has succeeded, so binding again neither
    // attaches the tiles twice nor adds a second observer.
    if (previewVM && !dropTarget_) {
        observe(previewVM);
    }
    viewModel_ = previewVM ? previewVM->makeDKSViewModel() : nullptr;
    reloadTargets();
    reloadDistances();
}

void KPX_SwitchDynamicKeystrokeView::reloadTargets() {
    if (!viewModel_) {
        return;
    }
    for (KPX_SwitchDKSTargetView* target : targetViews_) {
        // Clears what the last drop left on the tile, so that its content comes from the view
        // model alone.
        target->bindFunc = nullptr;
        target->setContent(viewModel_->title(*target->btnPos));
    }
    // An unbound partial press reads as the key itself.
    if (!viewModel_->title(KPX_DKSPhase::partialPress)) {
        // The caption comes from the first profile's key. With no profiles, or a key id that
        // fromKeyId() cannot resolve, it stays unset and the tile gets no content.
        std::optional<QString> caption;
        if (!viewModel_->profiles.empty()) {
            if (const auto key = KPX_KeyPos::fromKeyId(viewModel_->profiles.front().keyId)) {
                caption = QString::fromStdString(key->caption());
            }
        }
        partialPressView()->setContent(caption);
    }
}

// Needs both models: the distances come from viewModel_, while the preview says whether keystroke
// editing is on.
void KPX_SwitchDynamicKeystrokeView::reloadDistances() {
    const auto preview = previewVM();
    if (!viewModel_ || !preview) {
        return;
    }
    const std::array<std::pair<KPX_DistanceTextField*, std::optional<QString>>, 2> fields{{
        {partialDistanceTextField_, viewModel_->shallowText()},
        {fullDistanceTextField_, viewModel_->deepText()},
    }};
    // The order matches the fields above, shallow then deep, since the loop pairs them by index. A
    // field with no stored distance is left empty and shows its standard value as a placeholder.
    const std::array<std::int64_t, 2> placeholders{kDKSShallowRange.standard,
                                                   kDKSDeepRange.standard};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].first->setEnabled(preview->isKeystrokeEditing);
        fields[i].first->setText(fields[i].second.value_or(QString()));
        fields[i].first->setPlaceholderText(formatTenths(placeholders[i]));
    }
}

void KPX_SwitchDynamicKeystrokeView::onMacroListDidChanged() {
    // Every tile shows the stored binding again, so a renamed macro shows its new name wherever
    // it is bound, not only on a tile it was just dropped on.
    reloadTargets();
}

// Compares by widget identity and returns null for anything but the four tiles, so callers must
// test the result.
KPX_SwitchDKSTargetView* KPX_SwitchDynamicKeystrokeView::tile(QWidget* view) const {
    for (KPX_SwitchDKSTargetView* target : targetViews_) {
        if (target == view) {
            return target;
        }
    }
    return nullptr;
}

void KPX_SwitchDynamicKeystrokeView::setAllNormal() {
    for (KPX_SwitchDKSTargetView* target : targetViews_) {
        target->setState(KPX_DropTargetTile::State::normal);
    }
}

DropLog KPX_SwitchDynamicKeystrokeView::dropLog() const {
    DropLog log;
    log.tag = kTag;
    log.entered = {"Drop Enter"};
    log.exited = {"Drop Exit"};
    log.performed = {"Drop perform"};
    log.concluded = {"Drop conclude"};
    log.ended = {"Drop end"};
    return log;
}

// Narrows the base class's check to the tiles; both conditions must hold.
bool KPX_SwitchDynamicKeystrokeView::canHandleDrop(QWidget* view) {
    return tile(view) != nullptr && FunctionDropDelegate::canHandleDrop(view);
}

// Sets the other tiles back to normal in the same pass, so only one is highlighted even if no exit
// was reported for the tile before it.
void KPX_SwitchDynamicKeystrokeView::dropEntered(QWidget* view) {
    for (KPX_SwitchDKSTargetView* target : targetViews_) {
        target->setState(target == view ? KPX_DropTargetTile::State::selected
                                        : KPX_DropTargetTile::State::normal);
    }
}

// The answer is the same at any position, because a tile is one target as a whole.
DropProposal KPX_SwitchDynamicKeystrokeView::dropUpdated(QWidget* /*view*/,
                                                         const QPointF& /*position*/) {
    return DropProposal::copy;
}

void KPX_SwitchDynamicKeystrokeView::dropExited(QWidget* /*view*/) {
    setAllNormal();
}

// The code is resolved anew against the current preview's macros instead of relying on the earlier
// filter. If it yields no function, or is the add entry, the tile and the stored binding stay as
// they were.
void KPX_SwitchDynamicKeystrokeView::performDrop(QWidget* view, const DraggedFunction& function) {
    KPX_SwitchDKSTargetView* target = tile(view);
    const auto preview = previewVM();
    if (target == nullptr || !preview) {
        return;
    }
    const KPX_KeyFuncPtr func = keyFuncForCode(function.code, preview->macros());
    if (!func || func->code() == KPX_Macro::addEntryId) {
        return;
    }
    target->bindFunc = func;
    target->setContent(keyFuncTitle(*func));
    // The tile already shows the function, so no reload is needed after storing it. For example, a
    // drop on the third tile is bound to partialRelease.
    if (viewModel_ && target->btnPos) {
        viewModel_->bind(*func, *target->btnPos);
    }
}

// performDrop() leaves the tile highlighted, so the end of the session is what returns it to
// normal after a drop.
void KPX_SwitchDynamicKeystrokeView::dropSessionEnded() {
    setAllNormal();
}

}  // namespace quorvel
