/*
 * Shows two lists of numbers from the view model as clickable cells and passes a click back to it.
 * Both lists go through fill(), which takes the texts, a test for the current value and a select
 * function, and reuses the cells already in the list. A click calls the model by position and then
 * reloads its own list, so the highlight is read back from the model. setupUI() has to run before
 * a reload, since it makes the lists that fill() works on.
 */
#include "Features/DeviceDetail/Mouse/Views/MouseCursorView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Common/UIKit/LeftAlignmentFlowLayout.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

namespace quorvel {
namespace {

constexpr int kCellSpacing = 14;
constexpr int kListGap = 36;

QWidget* makeList(QWidget* parent, const char* name) {
    auto* list = new QWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    auto* flow = new LeftAlignmentFlowLayout(list);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setMinimumInteritemSpacing(kCellSpacing);
    flow->setMinimumLineSpacing(6);
    // With the largest gap equal to the smallest, 14, the space between cells has no room to vary.
    flow->setMaximumInteritemSpacing(flow->minimumInteritemSpacing());
    return list;
}

}  // namespace

MouseCursorView::MouseCursorView() {
    setObjectName(QStringLiteral("MouseCursorView"));
}

std::shared_ptr<MouseCursorViewModel> MouseCursorView::cursorViewModel() const {
    // Null when the card has no view model or one of another type; the reloads then leave the
    // lists as they are.
    return std::dynamic_pointer_cast<MouseCursorViewModel>(cardViewModel());
}

void MouseCursorView::setupUI() {
    FeatureCardContentView::setupUI();
    dpisTitleLabel_ = makeCardCaption(L("mouse_cursor_dpi_title", "DPI"), this);
    ratesTitleLabel_ = makeCardCaption(L("mouse_cursor_rate_title", "Polling Rate"), this);
    dpisView_ = makeList(this, "dpisView");
    ratesView_ = makeList(this, "ratesView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(dpisTitleLabel_);
    layout->addWidget(dpisView_);
    layout->addSpacing(kListGap);
    layout->addWidget(ratesTitleLabel_);
    layout->addWidget(ratesView_);
    layout->addStretch(1);
}

void MouseCursorView::refreshUI() {
    reload();
}

void MouseCursorView::reload() {
    reloadDPIs();
    reloadRates();
}

void MouseCursorView::reloadDPIs() {
    const auto model = cursorViewModel();
    if (!model) {
        return;
    }
    std::vector<QString> texts;
    for (const std::int64_t dpi : model->dpis()) {
        texts.push_back(MouseCursorViewModel::dpiText(dpi));
    }
    // Held weakly: the select function lives on in the click connections of the cells, and a
    // strong pointer there would keep the model alive as long as they last.
    const std::weak_ptr<MouseCursorViewModel> weak = model;
    fill(
        dpisView_, texts,
        [weak](std::ptrdiff_t index) {
            const auto shown = weak.lock();
            return shown && shown->isCurrentDPI(index);
        },
        [this, weak](std::ptrdiff_t index) {
            const auto shown = weak.lock();
            if (!shown) {
                return;
            }
            // Select first, then reload: the reload asks isCurrentDPI() again for each cell, which
            // is how the highlight moves.
            shown->selectDPI(index);
            reloadDPIs();
            // The DPI track marks the new current stage.
            if (const auto features = shown->mouseFeatures()) {
                MouseFeaturesViewModel::refreshCard(*features->dpiSettings());
            }
        });
}

// Works like reloadDPIs(), except that a click refreshes this list alone and no other card.
void MouseCursorView::reloadRates() {
    const auto model = cursorViewModel();
    if (!model) {
        return;
    }
    std::vector<QString> texts;
    for (const std::int64_t rate : model->rates()) {
        texts.push_back(model->rateText(rate));
    }
    const std::weak_ptr<MouseCursorViewModel> weak = model;
    fill(
        ratesView_, texts,
        [weak](std::ptrdiff_t index) {
            const auto shown = weak.lock();
            return shown && shown->isCurrentRate(index);
        },
        [this, weak](std::ptrdiff_t index) {
            if (const auto shown = weak.lock()) {
                shown->selectRate(index);
                reloadRates();
            }
        });
}

std::vector<MouseTextButton*> MouseCursorView::cellsOf(const QWidget* list) {
    std::vector<MouseTextButton*> cells;
    // The order in the layout is the index order that fill() relies on; items that are not cells
    // are skipped.
    QLayout* flow = list->layout();
    for (int i = 0; i < flow->count(); ++i) {
        if (auto* cell = qobject_cast<MouseTextButton*>(flow->itemAt(i)->widget())) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<MouseTextButton*> MouseCursorView::dpiCells() const {
    return cellsOf(dpisView_);
}

std::vector<MouseTextButton*> MouseCursorView::rateCells() const {
    return cellsOf(ratesView_);
}

void MouseCursorView::fill(QWidget* list, const std::vector<QString>& texts,
                           const std::function<bool(std::ptrdiff_t)>& isCurrent,
                           const std::function<void(std::ptrdiff_t)>& select) {
    // The card must have a cursor view model here, because the colours of new cells are read from
    // it without a test. Both reloads return early when there is none.
    const auto model = cursorViewModel();
    std::vector<MouseTextButton*> cells = cellsOf(list);
    // Cells are kept and given new texts: the clicked cell is still running its click.
    while (cells.size() > texts.size()) {
        // Surplus cells go from the end, so the remaining ones keep the positions their clicks
        // were connected with.
        MouseTextButton* surplus = cells.back();
        cells.pop_back();
        list->layout()->removeWidget(surplus);
        surplus->hide();
        surplus->deleteLater();
    }
    while (cells.size() < texts.size()) {
        // The cell's position is fixed here for good. With 3 cells and 5 texts the new cells get 3
        // and 4, their places at the end of the list.
        const auto index = static_cast<std::ptrdiff_t>(cells.size());
        const MouseLineTraits& line = model->line();
        auto* cell = new MouseTextButton({},
                                         {.normalColor = line.colorName("card_text_n"),
                                          .selectedColor = line.colorName("card_text_h"),
                                          .pixelSize = 14,
                                          .normalWeight = QFont::Normal,
                                          .selectedWeight = QFont::Medium,
                                          .height = 26,
                                          .trailing = 10},
                                         list);
        connect(cell, &QAbstractButton::clicked, this, [select, index] { select(index); });
        list->layout()->addWidget(cell);
        cells.push_back(cell);
    }
    // There are now as many cells as texts, so one index serves both. Kept cells are rewritten
    // too, since their text or the current value may have changed.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->setText(texts[i]);
        cells[i]->setAccessibleName(texts[i]);
        cells[i]->setSelected(isCurrent(static_cast<std::ptrdiff_t>(i)));
        cells[i]->updateGeometry();
    }
    // A new text can change a cell's width, so the flow has to be worked out again, and the list's
    // own size with it.
    list->layout()->invalidate();
    list->updateGeometry();
}

}  // namespace quorvel
