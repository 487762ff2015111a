/*
 * Lays out the frame around a device's feature pages and keeps the page list, the button row and
 * the page on show in step by position. setPageConfigs stores the list, shows its first page, then
 * dresses the buttons and checks the matching one. A click goes through onTapFeatureBtn to
 * selectPage, which turns the button into an index, shows that page and ends in
 * updateSelectedButton. That last method goes by what the page controller shows, not by the click.
 * A palette change has the icons drawn again.
 */
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/PageViewController.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewHierarchy.h"

namespace quorvel {
namespace {

constexpr int kFeatureButtonSide = 56;
constexpr int kFeatureIconSide = 32;
constexpr int kCloseButtonSide = 40;

// The images of a group's button: the normal one off, the selected one when selected and while
// the pointer rests on it. Group images are glyphs in one colour, coloured here for the
// appearance in force.
QIcon featureIcon(const AnyFeatureGroup& group) {
    const QSize side(kFeatureIconSide, kFeatureIconSide);
    // Asked for at a device pixel ratio of 2, so the 32 by 32 icon can carry 64 by 64 pixels and
    // stay sharp on dense screens.
    const QPixmap normal =
        tintedIconNamed(group.normalIcon(), namedColor("c_feature_card_icon"), side)
            .pixmap(side, 2.0);
    const QPixmap selected =
        tintedIconNamed(group.selectedIcon(), namedColor("c_focus_ring"), side).pixmap(side, 2.0);
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    // Qt draws a button under the pointer in Active mode, which is how an unchecked button gets
    // the selected image on hover.
    for (const QIcon::Mode mode : {QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(selected, mode, QIcon::Off);
    }
    // A checked button draws from the On state. With the same image in these three modes, hovering
    // over it changes nothing.
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
        icon.addPixmap(selected, mode, QIcon::On);
    }
    return icon;
}

}  // namespace

DeviceDetailContainerViewController::DeviceDetailContainerViewController(QWidget* parent)
    : BaseViewController(parent) {
    setObjectName(QStringLiteral("DeviceDetailContainerViewController"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 28, 40, 32);
    layout->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(16);
    closeBtn_ = new QPushButton(this);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setProperty("role", QStringLiteral("icon"));
    closeBtn_->setFixedSize(kCloseButtonSide, kCloseButtonSide);
    closeBtn_->setCursor(Qt::PointingHandCursor);
    closeBtn_->setAccessibleName(L("device_detail_close", "Close"));
    connect(closeBtn_, &QPushButton::clicked, this, [this] { onTapCloseBtn(); });
    titleRow->addWidget(closeBtn_, 0, Qt::AlignVCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    deviceNameLabel_ = new ElidedLabel(this);
    deviceNameLabel_->setObjectName(QStringLiteral("deviceNameLabel"));
    names->addWidget(deviceNameLabel_);
    profileNameLabel_ = new ElidedLabel(this);
    profileNameLabel_->setObjectName(QStringLiteral("profileNameLabel"));
    // Stays hidden until updateTitle finds a profile in the title configuration.
    profileNameLabel_->hide();
    names->addWidget(profileNameLabel_);
    titleRow->addLayout(names, 1);
    layout->addLayout(titleRow);
    layout->addSpacing(28);

    pageViewContainer_ = new QWidget(this);
    pageViewContainer_->setObjectName(QStringLiteral("pageViewContainer"));
    auto* pageLayout = new QVBoxLayout(pageViewContainer_);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageVC_ = new PageViewController(pageViewContainer_);
    pageLayout->addWidget(pageVC_);
    layout->addWidget(pageViewContainer_, 1);
    layout->addSpacing(20);

    buttonBar_ = new QWidget(this);
    buttonBar_->setObjectName(QStringLiteral("featureButtonBar"));
    buttonBar_->setAttribute(Qt::WA_StyledBackground, true);
    auto* barLayout = new QHBoxLayout(buttonBar_);
    barLayout->setContentsMargins(8, 8, 8, 8);
    btnStackView_ = new StackView(StackView::Axis::horizontal, buttonBar_);
    btnStackView_->setObjectName(QStringLiteral("btnStackView"));
    btnStackView_->setSpacing(12);
    barLayout->addWidget(btnStackView_);
    // The buttons are made once, up to the fixed maximum, and stay hidden; configureFeatureButtons
    // later shows as many as there are pages. The order of adding matters, because a button's
    // position in the stack is the index of its page.
    for (int index = 0; index < featureButtonCount; ++index) {
        auto* button = new QPushButton;
        button->setObjectName(QStringLiteral("featureBtn%1").arg(index));
        button->setProperty("role", QStringLiteral("featureButton"));
        button->setCheckable(true);
        button->setFixedSize(kFeatureButtonSide, kFeatureButtonSide);
        button->setIconSize(QSize(kFeatureIconSide, kFeatureIconSide));
        button->setCursor(Qt::PointingHandCursor);
        btnStackView_->addArrangedSubview(button);
        button->hide();
    }
    // The bar shows once it has buttons to show.
    buttonBar_->hide();
    layout->addWidget(buttonBar_, 0, Qt::AlignHCenter);

    applyCloseIcon();
}

DeviceDetailContainerViewController::~DeviceDetailContainerViewController() = default;

std::vector<QPushButton*> DeviceDetailContainerViewController::featureButtons() const {
    std::vector<QPushButton*> buttons;
    for (QWidget* view : btnStackView_->arrangedSubviews()) {
        // Anything in the stack that is not a push button is left out, so it cannot shift the
        // match between buttons and pages.
        if (auto* button = qobject_cast<QPushButton*>(view)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

std::vector<FeaturesBaseViewController*> DeviceDetailContainerViewController::pageViewControllers()
    const {
    std::vector<FeaturesBaseViewController*> pages;
    pages.reserve(pageConfigs_.size());
    for (const DeviceFeaturePageConfiguration& config : pageConfigs_) {
        // A page that is null keeps its place as null, so that an index here means the same page
        // as in pageConfigs_.
        pages.push_back(config.pageVC.data());
    }
    return pages;
}

void DeviceDetailContainerViewController::setPageConfigs(
    std::vector<DeviceFeaturePageConfiguration> pages) {
    // The list is stored before anything else, because the two calls at the end read it through
    // pageConfigs_ and pageViewControllers.
    pageConfigs_ = std::move(pages);
    if (!pageConfigs_.empty() && pageConfigs_.front().pageVC != nullptr) {
        pageVC_->setViewControllers({pageConfigs_.front().pageVC.data()},
                                    PageViewController::NavigationDirection::forward, false);
    }
    configureFeatureButtons();
    updateSelectedButton();
}

// titleConfig is a plain field whose assignment updates nothing by itself, so call this after each
// change to it. Without a configuration the device name is emptied and the profile line hidden.
void DeviceDetailContainerViewController::updateTitle() {
    deviceNameLabel_->setFullText(titleConfig ? titleConfig->name : QString());
    if (titleConfig && titleConfig->profile) {
        profileNameLabel_->setFullText(L("device_detail_profile_name_prefix", "Profile:") +
                                       QStringLiteral("  ") + *titleConfig->profile);
        profileNameLabel_->show();
    } else {
        profileNameLabel_->setFullText(QString());
        profileNameLabel_->hide();
    }
}

void DeviceDetailContainerViewController::configureFeatureButtons() {
    const std::vector<QPushButton*> buttons = featureButtons();
    const std::size_t pageCount = pageConfigs_.size();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        QPushButton* button = buttons[index];
        // This method runs again with every new page list and palette change. A second connection
        // would make one click run selectPage twice, so buttons already connected are remembered.
        // They are held as QPointer, which turns null when its button is destroyed, so a new
        // button at the same address is not taken for the old one.
        const bool targeted =
            std::any_of(targetedButtons_.begin(), targetedButtons_.end(),
                        [button](const QPointer<QPushButton>& known) { return known == button; });
        if (!targeted) {
            connect(button, &QPushButton::clicked, this,
                    [this, button] { onTapFeatureBtn(button); });
            targetedButtons_.emplace_back(button);
        }
        // With four pages, buttons 0 to 3 get an icon and are shown while 4 and 5 are hidden. A
        // button hidden by a shorter list keeps its connection for the next longer one.
        if (index < pageCount) {
            button->setIcon(featureIcon(pageConfigs_[index].group));
            button->show();
        } else {
            button->hide();
        }
    }
    buttonBar_->setVisible(pageCount > 0);
}

void DeviceDetailContainerViewController::updateSelectedButton() {
    const std::vector<BaseViewController*> shown = pageVC_->viewControllers();
    // When nothing is on show, or the page on show is not in the list, the checked states stay as
    // they are.
    if (shown.empty()) {
        return;
    }
    auto* page = qobject_cast<FeaturesBaseViewController*>(shown.front());
    if (page == nullptr) {
        return;
    }
    const std::vector<FeaturesBaseViewController*> pages = pageViewControllers();
    const auto found = std::find(pages.begin(), pages.end(), page);
    if (found == pages.end()) {
        return;
    }
    const auto selected = found - pages.begin();
    const std::vector<QPushButton*> buttons = featureButtons();
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // Setting every button, not just the new one, is what clears the previous mark. setChecked
        // emits toggled but not clicked, so this does not lead back into selectPage.
        buttons[index]->setChecked(static_cast<std::ptrdiff_t>(index) == selected);
    }
}

void DeviceDetailContainerViewController::selectPage(QPushButton* button) {
    const std::vector<QPushButton*> buttons = featureButtons();
    // A button that is not in the row is ignored, and the selection stays untouched.
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    if (found == buttons.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - buttons.begin());
    // A button beyond the pages is hidden; should one be pressed anyway, it shows nothing.
    if (index < pageConfigs_.size() && pageConfigs_[index].pageVC != nullptr) {
        pageVC_->setViewControllers({pageConfigs_[index].pageVC.data()},
                                    PageViewController::NavigationDirection::forward, false);
    }
    // Needed even when the page did not change: a click has already toggled the checkable button.
    // Pressing button 2 while page 2 is on show unchecks it, and this call checks it again.
    updateSelectedButton();
}

void DeviceDetailContainerViewController::onTapFeatureBtn(QPushButton* button) {
    selectPage(button);
}

void DeviceDetailContainerViewController::onTapCloseBtn() {
    // The container is embedded: the detail screen around it is the presented one.
    for (BaseViewController* screen = this; screen != nullptr;
         screen = parentViewController(screen)) {
        // The container itself normally has no presenter, so the walk climbs parent by parent to
        // the first screen that has one. If none has, the click does nothing.
        if (BaseViewController* presenter = screen->presentingViewController()) {
            presenter->dismiss(true);
            return;
        }
    }
}

void DeviceDetailContainerViewController::changeEvent(QEvent* event) {
    BaseViewController::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The icons are pixmaps already coloured for the old palette, so they do not follow a
        // change by themselves. The checked states are not affected and need no update.
        applyCloseIcon();
        configureFeatureButtons();
    }
}

void DeviceDetailContainerViewController::applyCloseIcon() {
    const QSize side(22, 22);
    closeBtn_->setIcon(tintedIconNamed("icon_close", namedColor("c_text_primary"), side));
    closeBtn_->setIconSize(side);
}

}  // namespace quorvel
