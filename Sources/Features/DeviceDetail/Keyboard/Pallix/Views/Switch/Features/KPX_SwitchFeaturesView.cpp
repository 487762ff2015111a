/*
 * Lists the switch features as rows of which at most one is expanded, and passes that choice on to
 * the preview card. The model's curExpandingFunc is the only record of the choice: a tap changes
 * it through didSelectRow(), reloadData() redraws the rows from it, and selectFeature() hands it
 * to the preview. setupUI() must run before refreshUI(), which fills the label and list created
 * there.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"

namespace quorvel {

KPX_SwitchFuncInfoCell::KPX_SwitchFuncInfoCell(QWidget* parent) : PressableView(parent) {
    setObjectName(QStringLiteral("KPX_SwitchFuncInfoCell"));
    setProperty("kpxRole", QStringLiteral("row"));
    setCursor(Qt::PointingHandCursor);
    // The signal carries the cell itself, because a row does not know its index; the list looks
    // that up.
    connect(this, &QAbstractButton::clicked, this, [this] { emit tapped(this); });
    funcTitleLabel_ = new QLabel;
    funcTitleLabel_->setObjectName(QStringLiteral("funcTitleLabel"));
    // A longer language's title ("Dynamischer Tastenanschlag") takes a second line in its size.
    funcTitleLabel_->setWordWrap(true);
    funcDescLabel_ = new QLabel;
    funcDescLabel_->setObjectName(QStringLiteral("funcDescLabel"));
    funcDescLabel_->setWordWrap(true);
    setTextLook(funcDescLabel_, {.pixelSize = 14, .color = "c_text_secondary"});
    auto* layout = new QVBoxLayout(this);
    // The ring runs round the row, clear of its texts.
    layout->setContentsMargins(kFocusRingRoom, 12, kFocusRingRoom, 12);
    layout->setSpacing(8);
    layout->addWidget(funcTitleLabel_);
    layout->addWidget(funcDescLabel_);
}

// A compressed row keeps its description text but hides the label, and its title turns grey and
// normal in weight. The same cell can be configured again at any time, for another feature or
// state.
void KPX_SwitchFuncInfoCell::configure(KPX_SwitchFeature info, bool compressed) {
    info_ = info;
    compressed_ = compressed;
    funcTitleLabel_->setText(switchFeatureTitle(info));
    setAccessibleName(funcTitleLabel_->text());
    // Weight and colour mean nothing to a screen reader, so the expanded state is also given as
    // the accessible description.
    setAccessibleDescription(compressed ? QString() : QStringLiteral("open"));
    funcDescLabel_->setText(switchFeatureDescription(info));
    funcDescLabel_->setHidden(compressed);
    setTextLook(funcTitleLabel_, {.pixelSize = 18,
                                  .weight = compressed ? QFont::Normal : QFont::DemiBold,
                                  .color = compressed ? "c_text_gray" : "c_text_normal"});
    // The row's height follows its texts: the list lays it out again whenever they change.
    updateGeometry();
}

// Null when the card has no view model or one of another type; the methods here that use it check
// for that.
std::shared_ptr<KPX_SwitchFeaturesViewModel> KPX_SwitchFeaturesView::viewModel() const {
    return std::dynamic_pointer_cast<KPX_SwitchFeaturesViewModel>(cardViewModel());
}

void KPX_SwitchFeaturesView::setupUI() {
    FeatureCardContentView::setupUI();
    setObjectName(QStringLiteral("KPX_SwitchFeaturesView"));
    applyKeyboardStyle(this);
    headerView_ = new QWidget;
    headerView_->setObjectName(QStringLiteral("headerView"));
    headerLabel_ = new QLabel;
    headerLabel_->setObjectName(QStringLiteral("headerLabel"));
    headerLabel_->setProperty("kpxRole", QStringLiteral("body"));
    headerLabel_->setWordWrap(true);
    auto* header = new QVBoxLayout(headerView_);
    // The header's text lines up with the rows' texts, inside their rings' room.
    header->setContentsMargins(kFocusRingRoom, 0, kFocusRingRoom, 8);
    header->addWidget(headerLabel_);
    // Stays hidden until setupHeader() has given it its text.
    headerView_->hide();

    listView_ = new StackView(StackView::Axis::vertical);
    listView_->setObjectName(QStringLiteral("listView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(headerView_);
    layout->addWidget(listView_);
    // The stretch takes up the spare height, so the rows stay packed at the top when one folds.
    layout->addStretch(1);
}

void KPX_SwitchFeaturesView::refreshUI() {
    setupHeader();
    reloadData();
}

void KPX_SwitchFeaturesView::setupHeader() {
    headerLabel_->setText(kpxText({"kb_actuation_card_header_title",
                                   "Select key(s) to apply a feature, or click for more "
                                   "infomation:"}));
    headerView_->show();
}

// Cells come in the list's order, which is also the order of funcList: reloadData() appends new
// cells at the end and configures them by position.
std::vector<KPX_SwitchFuncInfoCell*> KPX_SwitchFeaturesView::cells() const {
    std::vector<KPX_SwitchFuncInfoCell*> found;
    for (QWidget* view : listView_->arrangedSubviews()) {
        if (auto* cell = qobject_cast<KPX_SwitchFuncInfoCell*>(view)) {
            found.push_back(cell);
        }
    }
    return found;
}

// Cells are reused and never removed. Starting from an empty list, four features create four
// cells; if funcList then shrank to three, rows 0 to 2 would be configured again and row 3 hidden.
void KPX_SwitchFeaturesView::reloadData() {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    std::vector<KPX_SwitchFuncInfoCell*> rows = cells();
    while (rows.size() < model->funcList.size()) {
        auto* cell = new KPX_SwitchFuncInfoCell;
        // The index is looked up at the time of the tap instead of being captured when the cell is
        // made.
        connect(cell, &KPX_SwitchFuncInfoCell::tapped, this, [this](KPX_SwitchFuncInfoCell* row) {
            const std::vector<KPX_SwitchFuncInfoCell*> all = cells();
            const auto found = std::find(all.begin(), all.end(), row);
            if (found != all.end()) {
                didSelectRow(static_cast<std::size_t>(found - all.begin()));
            }
        });
        listView_->addArrangedSubview(cell);
        rows.push_back(cell);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->setVisible(i < model->funcList.size());
        if (i < model->funcList.size()) {
            const KPX_SwitchFeature feature = model->funcList[i];
            // An empty curExpandingFunc differs from every feature, so with no choice made all
            // rows are compressed.
            rows[i]->configure(feature, model->curExpandingFunc != feature);
        }
    }
}

void KPX_SwitchFeaturesView::didSelectRow(std::size_t section) {
    const auto model = viewModel();
    if (!model || section >= model->funcList.size()) {
        return;
    }
    const KPX_SwitchFeature feature = model->funcList[section];
    // Choosing the expanded row clears the choice, and choosing another replaces it. With A
    // expanded, a tap on B leaves only B expanded, and a second tap on B leaves none.
    model->curExpandingFunc = model->curExpandingFunc == feature
                                  ? std::nullopt
                                  : std::optional<KPX_SwitchFeature>(feature);
    // The model is changed before both calls: reloadData() reads the new choice from it, and the
    // preview gets the same value, empty when the row was folded.
    reloadData();
    selectFeature(model->curExpandingFunc);
}

// Reaches the preview through the features view model and its card. If the features view model has
// gone, there is no card, or its content is another kind of view, the call does nothing and the
// list keeps its choice.
void KPX_SwitchFeaturesView::selectFeature(std::optional<KPX_SwitchFeature> feature) const {
    const auto model = viewModel();
    const auto features =
        model ? std::dynamic_pointer_cast<KPX_FeaturesViewModel>(model->featuresVM.lock())
              : nullptr;
    if (!features) {
        return;
    }
    FeatureCardView* card = features->switchPreview()->cardView.data();
    auto* preview =
        card != nullptr ? qobject_cast<KPX_SwitchPreviewView*>(card->contentView()) : nullptr;
    if (preview != nullptr) {
        preview->switchFeature(feature);
    }
}

}  // namespace quorvel
