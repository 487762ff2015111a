/*
 * Switches a card between two faces: a column of group buttons, and a scrolled list of the
 * functions in the group that was pressed. setupUI builds both with the list hidden, and refreshUI
 * then brings in the view model's services, buttons and title and starts observing the macro list.
 * A press finds its group by the button's position, fills the list and shows it; the list's header
 * calls back through shouldClose to return to the groups. A change of the stored macros refills
 * the list when its group is the macros.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsViewModel.h"
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"
#include "Utils/Log.h"

namespace quorvel {

KPX_KeyFuncsView::KPX_KeyFuncsView() = default;
KPX_KeyFuncsView::~KPX_KeyFuncsView() = default;

// Null when the card has no view model or one of another kind; the callers here check for that.
std::shared_ptr<KPX_KeyFuncsViewModel> KPX_KeyFuncsView::viewModel() const {
    return std::dynamic_pointer_cast<KPX_KeyFuncsViewModel>(cardViewModel());
}

void KPX_KeyFuncsView::setupUI() {
    FeatureCardContentView::setupUI();
    setObjectName(QStringLiteral("KPX_KeyFuncsView"));
    applyKeyboardStyle(this);

    customTitleLabel_ = new QLabel(kpxText({"kpx_key_funcs_card_title", "Key Functions"}));
    customTitleLabel_->setObjectName(QStringLiteral("customTitleLabel"));
    customTitleLabel_->setProperty("kpxRole", QStringLiteral("heading"));
    customTitleLabel_->setWordWrap(true);

    groupStackView_ = new StackView(StackView::Axis::vertical);
    groupStackView_->setObjectName(QStringLiteral("groupStackView"));
    groupStackView_->setSpacing(10);

    funcsView_ = new KPX_KeyFuncListView;
    funcsStackView_ = new StackView(StackView::Axis::vertical);
    funcsStackView_->setObjectName(QStringLiteral("funcsStackView"));
    funcsStackView_->addArrangedSubview(funcsView_);
    scrollView_ = new QScrollArea;
    scrollView_->setObjectName(QStringLiteral("funcsScrollView"));
    scrollView_->setProperty("kpxRole", QStringLiteral("plain"));
    scrollView_->setFrameShape(QFrame::NoFrame);
    // The content takes the viewport's width, and with the horizontal bar off long titles have to
    // fit that width instead of scrolling sideways.
    scrollView_->setWidgetResizable(true);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the list's header; the list itself is no stop of its own.
    scrollView_->setFocusPolicy(Qt::NoFocus);
    scrollView_->setWidget(funcsStackView_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(20);
    layout->addWidget(customTitleLabel_);
    layout->addWidget(groupStackView_);
    // While the list shows, its stretch of 1 takes the spare height. Once it is hidden, the spacer
    // below takes up that room and the groups stay at the top.
    layout->addWidget(scrollView_, 1);
    layout->addStretch(0);
    // At first the groups show and the list is hidden.
    scrollView_->hide();
    funcsView_->hide();
}

// Can run again on the same card: the buttons are reused when their number fits, and the callback
// and the observer are replaced, not added to.
void KPX_KeyFuncsView::refreshUI() {
    const auto model = viewModel();
    if (!model) {
        logError("The key-functions card has no view model of its kind", "KPX");
        return;
    }
    // Comes first, because the observer below and later presses read the centre and the macro
    // store from these services. If the features view model is gone, the list keeps the services
    // it had.
    if (const auto features = model->keyboardFeatures()) {
        funcsView_->services = features->services();
    }
    setupGroupButtons();
    funcsStackView_->setSpacing(5);
    if (const std::optional<QString> title = model->customTitle()) {
        customTitleLabel_->setText(*title);
    }
    // Placed again, the body observes the macro list once.
    macroListToken_.reset();
    if (NotificationCenter* center = funcsView_->services.center) {
        // The guarded pointer turns null with the card, so a late notification does nothing.
        QPointer<KPX_KeyFuncsView> self(this);
        macroListToken_ = center->addObserver(std::string(KPX_MacroStore::didChangeNotification),
                                              [self](const Notification&) {
                                                  if (self != nullptr) {
                                                      self->onMacroListDidChanged();
                                                  }
                                              });
    }
}

// Gives the buttons in stack order, which is the order of the model's groups; onTapGroupBtn and
// handFocusToOpenGroup rely on equal positions.
std::vector<QPushButton*> KPX_KeyFuncsView::groupButtons() const {
    std::vector<QPushButton*> buttons;
    for (QWidget* view : groupStackView_->arrangedSubviews()) {
        if (auto* button = qobject_cast<QPushButton*>(view)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// Asks isHidden and not isVisible, which would also be false while the card's own parent is not on
// screen. Both flags count, as the list sits inside the scroll view and each is hidden by itself.
bool KPX_KeyFuncsView::isShowingList() const {
    return !funcsView_->isHidden() && !scrollView_->isHidden();
}

void KPX_KeyFuncsView::setupGroupButtons() {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    const std::vector<QPushButton*> existing = groupButtons();
    // Buttons are made on the first pass and whenever their number differs from the groups: with 4
    // buttons and 5 groups, all 4 are deleted and 5 new ones made, so positions match again.
    if (existing.empty() || existing.size() != model->groups.size()) {
        for (QPushButton* button : existing) {
            groupStackView_->removeArrangedSubview(button);
            delete button;
        }
        for (const KPX_KeyFuncGroup group : model->groups) {
            groupStackView_->addArrangedSubview(makeGroupButton(kpxText(groupTitle(group))));
        }
    }
    QPointer<KPX_KeyFuncsView> self(this);
    funcsView_->shouldClose = [self] {
        // The groups show before the list hides, and the focus, leaving the list's header, goes
        // back to the group that was open: a user working down the groups keeps their place.
        if (self != nullptr) {
            self->groupStackView_->show();
            self->handFocusToOpenGroup();
            self->funcsView_->hide();
            self->scrollView_->hide();
        }
    };
}

QPushButton* KPX_KeyFuncsView::makeGroupButton(const QString& title) {
    auto* button = new QPushButton(title);
    button->setProperty("kpxRole", QStringLiteral("group"));
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The lambda may hold the bare button, because the connection ends when the button is deleted.
    connect(button, &QPushButton::clicked, this, [this, button] { onTapGroupBtn(button); });
    return button;
}

void KPX_KeyFuncsView::onTapGroupBtn(QPushButton* sender) {
    const auto model = viewModel();
    const std::vector<QPushButton*> buttons = groupButtons();
    const auto found = std::find(buttons.begin(), buttons.end(), sender);
    if (!model || found == buttons.end()) {
        return;
    }
    // The third button has index 2 and opens groups[2]. The check that follows guards against a
    // model whose groups have become fewer since the buttons were made.
    const auto index = static_cast<std::size_t>(found - buttons.begin());
    if (index >= model->groups.size()) {
        return;
    }
    const KPX_KeyFuncGroup group = model->groups[index];
    std::vector<KPX_Macro> macros;
    // The macros are read anew at each press; without a store the group is built from an empty
    // macro list.
    if (funcsView_->services.macros != nullptr) {
        macros = funcsView_->services.macros->macroList();
    }
    // Filled before it is shown, so the previous group's cells do not appear first.
    funcsView_->reload(group, groupFuncs(group, macros));
    showFuncsList();
}

// Has to run while the groups are already shown and the list is not yet hidden: a hidden button
// cannot take the focus, and hiding the list first would make Qt move the focus elsewhere.
void KPX_KeyFuncsView::handFocusToOpenGroup() {
    const auto model = viewModel();
    const std::optional<KPX_KeyFuncGroup> open = funcsView_->group();
    if (!model || !open) {
        return;
    }
    const auto found = std::find(model->groups.begin(), model->groups.end(), *open);
    const std::vector<QPushButton*> buttons = groupButtons();
    const auto index = static_cast<std::size_t>(found - model->groups.begin());
    // A group no longer in the model gives an index equal to the number of groups; with as many
    // buttons as groups that fails this test, and the focus is left alone.
    if (index < buttons.size()) {
        handFocusOver(scrollView_, buttons[index]);
    }
}

void KPX_KeyFuncsView::onMacroListDidChanged() {
    // Before the first list is opened the group is empty, which also counts as unequal to macros,
    // so the notification is ignored.
    if (funcsView_->group() != KPX_KeyFuncGroup::macros || funcsView_->services.macros == nullptr) {
        return;
    }
    funcsView_->reload(
        KPX_KeyFuncGroup::macros,
        groupFuncs(KPX_KeyFuncGroup::macros, funcsView_->services.macros->macroList()));
    showFuncsList();
}

// The list shows before the groups hide. Hiding the pressed button makes Qt pass its focus on, and
// that needs a visible widget to go to.
void KPX_KeyFuncsView::showFuncsList() {
    // The list's scroll bar shows while the list is longer than the card.
    funcsView_->show();
    scrollView_->show();
    groupStackView_->hide();
}

}  // namespace quorvel
