/*
 * Shows one group's functions as a column of cells under a header button that asks the owner to
 * close the list. The header is built once and stays; reload replaces the cells below it and, when
 * they are all macros, gives them taps that open the macro editor. The owner fills services before
 * calling reload, because new cells take the notification centre from it and the editor later gets
 * the macro store from it. Saving in the editor does not touch the cells here: they change when
 * the owner calls reload again.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/Base/BaseViewController.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncCell.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {
using kpx_log::kTag;
// The label and the pixmap share this side, so the arrow fills its label without scaling.
constexpr int kArrowSide = 20;
}  // namespace

// Builds the header and an empty column; there is no group, title or arrow picture until the first
// reload.
KPX_KeyFuncListView::KPX_KeyFuncListView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("funcsView"));
    stackView_ = new StackView(StackView::Axis::vertical, this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stackView_);
    layout->addStretch(1);

    listTitleView_ = new QPushButton;
    listTitleView_->setObjectName(QStringLiteral("listTitleView"));
    listTitleView_->setProperty("kpxRole", QStringLiteral("listTitle"));
    listTitleView_->setCursor(Qt::PointingHandCursor);
    // One line of title keeps the header at its height; a longer title (in Polish) takes a second
    // line and the header grows with it.
    listTitleView_->setMinimumHeight(44);
    // Ignored lets the column decide the header's width, so a long title cannot widen the list.
    listTitleView_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(listTitleView_, &QPushButton::clicked, this, [this] {
        // An unset std::function throws when called, so a header without an owner's callback does
        // nothing.
        if (shouldClose) {
            shouldClose();
        }
    });
    listTitleLabel_ = new QLabel;
    listTitleLabel_->setObjectName(QStringLiteral("listTitleLabel"));
    listTitleLabel_->setProperty("kpxRole", QStringLiteral("listTitle"));
    // A title longer than the header wraps beside the arrow, so neither is cut.
    listTitleLabel_->setWordWrap(true);
    // A wrapping label otherwise asks for at least the width of its longest word, which could push
    // the arrow out of a narrow header.
    listTitleLabel_->setMinimumWidth(1);
    // The label and the arrow lie on top of the button; letting the mouse through makes a click on
    // them a click on the header.
    listTitleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow_ = new QLabel;
    arrow_->setObjectName(QStringLiteral("arrow"));
    arrow_->setFixedSize(kArrowSide, kArrowSide);
    arrow_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* header = new QHBoxLayout(listTitleView_);
    // The ring runs round the header, clear of its title and its arrow: a title of two lines
    // keeps a pixel more above it; one line stays in the middle of the header as it was.
    header->setContentsMargins(kFocusRingRoom, 1, kFocusRingRoom, 9);
    header->addWidget(listTitleLabel_, 1);
    header->addWidget(arrow_);
    stackView_->addArrangedSubview(listTitleView_);
}

// Gives the cells from top to bottom, without the header. The pointers hold until the next reload,
// which deletes the cells.
std::vector<KPX_KeyFuncCell*> KPX_KeyFuncListView::cells() const {
    std::vector<KPX_KeyFuncCell*> found;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* cell = qobject_cast<KPX_KeyFuncCell*>(view)) {
            found.push_back(cell);
        }
    }
    return found;
}

void KPX_KeyFuncListView::reload(KPX_KeyFuncGroup group, std::vector<KPX_KeyFuncPtr> funcs) {
    group_ = group;
    funcs_ = std::move(funcs);
    // Walks a copy, since removing a view changes the stack's own list during the loop.
    for (QWidget* view : std::vector<QWidget*>(stackView_->arrangedSubviews())) {
        if (view != listTitleView_) {
            stackView_->removeArrangedSubview(view);
            delete view;
        }
    }
    for (const KPX_KeyFuncPtr& func : funcs_) {
        stackView_->addArrangedSubview(new KPX_KeyFuncCell(group, func, false, services.center));
    }
    listTitleLabel_->setText(kpxText(groupTitle(group)));
    // The button has no text of its own, as its title is a separate label, so assistive tools need
    // the name set here.
    listTitleView_->setAccessibleName(listTitleLabel_->text());
    applyArrow();
    // Comes after the cells are added, because it looks them up in the stack.
    setupMacroCells();
}

void KPX_KeyFuncListView::applyArrow() {
    // The list is open: its arrow points up, to close it.
    arrow_->setPixmap(tintedIconNamed("icon_chevron_up", namedColor("c_text_secondary"),
                                      QSize(kArrowSide, kArrowSide))
                          .pixmap(QSize(kArrowSide, kArrowSide)));
}

// A single cell that has no function or is no macro leaves the whole list as plain tiles to drag.
// An empty list passes the test, but the loop then has nothing to do. Past the test every control
// is known to be set, so the loop uses it unchecked.
void KPX_KeyFuncListView::setupMacroCells() {
    const std::vector<KPX_KeyFuncCell*> list = cells();
    const bool allMacros = std::all_of(list.begin(), list.end(), [](KPX_KeyFuncCell* cell) {
        return cell->control() && cell->control()->isMacro();
    });
    if (!allMacros) {
        return;
    }
    QPointer<KPX_KeyFuncListView> self(this);
    // Tab goes from the header down the cells, which are made after everything else.
    QWidget* before = listTitleView_;
    for (KPX_KeyFuncCell* cell : list) {
        // Chains the stops in pairs: header to first cell, first to second, and so on.
        QWidget::setTabOrder(before, cell);
        before = cell;
        if (cell->control()->code() == KPX_Macro::addEntryId) {
            cell->disableDrag();
        }
        // Must follow disableDrag, which resets the cursor.
        cell->setCursor(Qt::PointingHandCursor);
        cell->setTapHandler([self](KPX_KeyFuncCell* tapped) {
            if (self != nullptr) {
                self->tapMacroHandler(tapped);
            }
        });
    }
}

// A cell without a function also ends at the null check, as the cast of a null pointer is null.
// With no presenting screen above the list, the tap is logged and nothing opens.
void KPX_KeyFuncListView::tapMacroHandler(KPX_KeyFuncCell* cell) {
    const auto* macro = dynamic_cast<const KPX_Macro*>(cell->control().get());
    if (macro == nullptr) {
        return;
    }
    if (macro->isAddEntry()) {
        logInfo("点击了Macro的加号", kTag);
    } else {
        logInfo("点击了宏，ID: " + std::to_string(macro->id), kTag);
    }
    BaseViewController* presenter = parentViewController(this);
    if (presenter == nullptr) {
        return;
    }
    auto* editor = ScreenFactory::shared().instantiate<KPX_MacroEditorViewController>(
        QStringLiteral("KPX"), QStringLiteral("KPX_MacroEditorViewController"));
    if (editor == nullptr) {
        logError("The macro editor is not registered", kTag);
        return;
    }
    editor->macroStore = services.macros;
    // An existing macro is handed over for editing; for the add entry editedMacro stays as the
    // editor constructed it.
    if (!macro->isAddEntry()) {
        editor->editedMacro = *macro;
    }
    // The list itself is reloaded by the macro list's change notification.
    editor->completion = [](const KPX_Macro&) { logInfo("更新宏列表", kTag); };
    presenter->present(editor, true);
}

void KPX_KeyFuncListView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The arrow's colour is baked into its pixmap, so a new palette needs a new picture. Before
    // the first reload there is none to renew.
    if (event->type() == QEvent::PaletteChange && group_) {
        applyArrow();
    }
}

}  // namespace quorvel
