/*
 * Builds the button that opens the side menu, and the menu itself. A click on the button has the
 * screen around it present a new menu, whose panel is then placed below the button. The menu
 * leaves through the screen that presented it: closing asks that screen to dismiss it, the link
 * entries close it before they open their link, and Settings is presented from the callback handed
 * to the dismissal. Button and menu both draw their icons in theme colours, and draw them again
 * when the appearance changes.
 */
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/TapShieldView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/MainUI/Controllers/AppLinks.h"
#include "Features/MainUI/Controllers/HamburgerMenuButton.h"
#include "Features/MainUI/Controllers/HamburgerMenuViewController.h"

namespace quorvel {

HamburgerMenuButton::HamburgerMenuButton(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("hamburgerMenuButton"));
    setProperty("role", QStringLiteral("icon"));
    setFixedSize(44, 44);
    // Has to come before applyTheme() below, which draws the icon at iconSize().
    setIconSize(QSize(22, 22));
    setCursor(Qt::PointingHandCursor);
    setToolTip(L("hamburger_menu_tooltip", "Menu"));
    setText(QString());
    // Only the default: the click handler reads this member at each click, so a callable assigned
    // later takes over, and an empty one makes the click do nothing.
    onTouchUpInside = &HamburgerMenuButton::openSideMenu;
    connect(this, &QPushButton::clicked, this, [this] {
        if (onTouchUpInside) {
            onTouchUpInside(this);
        }
    });
    addMouseoverHandler(this, [this](bool inside) { setStyleProperty(this, "hovered", inside); });
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { applyTheme(); });
    applyTheme();
}

void HamburgerMenuButton::applyTheme() {
    setIcon(tintedIconNamed("icon_hamburger_menu", namedColor("c_text_primary"), iconSize()));
}

void HamburgerMenuButton::openSideMenu(HamburgerMenuButton* button) {
    BaseViewController* presenter = parentViewController(button);
    if (presenter == nullptr) {
        return;
    }
    auto* menu = ScreenFactory::shared().instantiate<HamburgerMenuViewController>(
        QStringLiteral("Main"), QStringLiteral("HamburgerMenuViewController"));
    if (menu != nullptr) {
        // Presented before it is anchored, because mapFrom() needs the menu to lie inside the
        // button's window. With the button at (20, 16) in the window, the point below it is (20,
        // 16 + 44 + 8) = (20, 68); if the menu starts 30 below the window's top, the anchor
        // becomes (20, 38).
        presenter->present(menu, true);
        // Where the menu lies once presented: over the page, below the window's menu bar.
        const QPoint underButton = button->mapTo(button->window(), QPoint(0, button->height() + 8));
        menu->setAnchor(menu->mapFrom(button->window(), underButton));
    }
}

HamburgerMenuViewController::HamburgerMenuViewController(QWidget* parent)
    : BaseViewController(parent) {
    setObjectName(QStringLiteral("HamburgerMenuViewController"));
    menuView_ = new QWidget(this);
    menuView_->setObjectName(QStringLiteral("menuView"));
    menuView_->setAttribute(Qt::WA_StyledBackground, true);
    // A starting place until setAnchor() moves the panel; the zero height is replaced once the
    // rows are in.
    menuView_->setGeometry(28, 72, 260, 0);
    auto* shadow = new QGraphicsDropShadowEffect(menuView_);
    shadow->setBlurRadius(32);
    shadow->setOffset(0, 10);
    shadow->setColor(QColor(0, 0, 0, 50));
    menuView_->setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(menuView_);
    layout->setContentsMargins(8, 8, 8, 10);
    layout->setSpacing(2);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 4, 0, 4);
    auto* title = new QLabel(QStringLiteral("Quorvel"), menuView_);
    title->setObjectName(QStringLiteral("menuTitleLabel"));
    header->addWidget(title, 1);
    closeBtn_ = new QPushButton(menuView_);
    closeBtn_->setObjectName(QStringLiteral("closeBtn"));
    closeBtn_->setProperty("role", QStringLiteral("icon"));
    closeBtn_->setFixedSize(30, 30);
    closeBtn_->setCursor(Qt::PointingHandCursor);
    header->addWidget(closeBtn_);
    layout->addLayout(header);
    auto* separator = new QWidget(menuView_);
    separator->setObjectName(QStringLiteral("menuSeparator"));
    separator->setAttribute(Qt::WA_StyledBackground, true);
    separator->setFixedHeight(1);
    layout->addWidget(separator);
    layout->addSpacing(4);

    // One row of the menu: the button's object name, the key and fallback of its title, its icon,
    // and the method a click runs. A new row needs only a new element in the array below.
    struct Entry {
        const char* name;
        const char* key;
        const char* fallback;
        const char* icon;
        void (HamburgerMenuViewController::*action)();
    };
    const Entry entries[] = {
        {"homeBtn", "hamburger_menu_home", "Home", "icon_menu_home",
         &HamburgerMenuViewController::onTapHomeBtn},
        {"supportBtn", "hamburger_menu_support", "Support", "icon_menu_support",
         &HamburgerMenuViewController::onTapSupportBtn},
        {"settingsBtn", "hamburger_menu_settings", "Settings", "icon_menu_settings",
         &HamburgerMenuViewController::onTapSettingsBtn},
        {"moreBtn", "hamburger_menu_more", "More", "icon_menu_more",
         &HamburgerMenuViewController::onTapMoreBtn},
    };
    for (const Entry& entry : entries) {
        // The leading blanks set the title off from its icon.
        auto* button =
            new QPushButton(QStringLiteral("  ") + L(entry.key, entry.fallback), menuView_);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setProperty("role", QStringLiteral("menuItem"));
        button->setIconSize(QSize(20, 20));
        button->setMinimumHeight(44);
        button->setCursor(Qt::PointingHandCursor);
        // The action is copied into the handler, since `entry` refers to a local array that is
        // gone by the time of a click.
        connect(button, &QPushButton::clicked, this,
                [this, action = entry.action] { (this->*action)(); });
        layout->addWidget(button);
        // The icon name is kept as a bare pointer, which holds because the names are string
        // literals and outlive the array. A name built at run time would dangle here.
        entries_.emplace_back(button, entry.icon);
    }
    connect(closeBtn_, &QPushButton::clicked, this, [this] { onTapCloseBtn(); });
    menuView_->adjustSize();
    // The height comes from the layout, so this has to follow the last row; rows added later would
    // not make the panel grow.
    menuView_->setFixedSize(260, menuView_->sizeHint().height());
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { applyTheme(); });
    // Draws the first icons, as the signal only reports later changes. It needs closeBtn_ and
    // entries_ filled.
    applyTheme();
}

void HamburgerMenuViewController::setAnchor(QPoint topLeft) {
    menuView_->move(topLeft);
}

void HamburgerMenuViewController::applyTheme() {
    closeBtn_->setIcon(
        tintedIconNamed("icon_close", namedColor("c_text_secondary"), QSize(14, 14)));
    for (const auto& [button, icon] : entries_) {
        button->setIcon(tintedIconNamed(icon, namedColor("c_text_primary"), QSize(20, 20)));
    }
}

// Without a presenter there is nothing to dismiss, and closeHandler is not passed on; otherwise it
// goes along as the dismissal's callback.
void HamburgerMenuViewController::close() {
    BaseViewController* presenter = presentingViewController();
    if (presenter == nullptr) {
        return;
    }
    presenter->dismiss(true, closeHandler);
}

void HamburgerMenuViewController::onTapCloseBtn() {
    close();
}

void HamburgerMenuViewController::onTapHomeBtn() {
    close();
}

void HamburgerMenuViewController::onTapSupportBtn() {
    openLinkAndClose(AppLinkKind::helpSite);
}

void HamburgerMenuViewController::onTapMoreBtn() {
    openLinkAndClose(AppLinkKind::website);
}

// The presenter is read before close(), as the menu may have none afterwards, and is held in a
// QPointer, which turns null should the screen be destroyed meanwhile.
void HamburgerMenuViewController::openLinkAndClose(AppLinkKind kind) {
    // The menu goes first: a note that the link could not be opened shows over the screen below.
    QPointer<BaseViewController> presenter = presentingViewController();
    close();
    openAppLinkOrSayWhy(kind, presenter);
}

void HamburgerMenuViewController::onTapSettingsBtn() {
    BaseViewController* settings = ScreenFactory::shared().instantiate(
        QStringLiteral("Main"), QStringLiteral("AppSettingsViewController"));
    BaseViewController* presenter = presentingViewController();
    if (presenter == nullptr || settings == nullptr) {
        // With no presenter, the new settings screen would never be shown, so it is disposed of
        // here.
        if (settings != nullptr) {
            settings->deleteLater();
        }
        return;
    }
    // The callback may run after either screen is gone; the guards then read null and nothing is
    // presented.
    QPointer<BaseViewController> presenterGuard(presenter);
    QPointer<BaseViewController> settingsGuard(settings);
    presenter->dismiss(true, [presenterGuard, settingsGuard] {
        if (presenterGuard != nullptr && settingsGuard != nullptr) {
            presenterGuard->present(settingsGuard, true);
        }
    });
}

// Presses on bare parts of the panel reach this handler too, passed up by Qt, hence the test. Both
// the geometry and the position are in the menu's coordinates: a panel at x = 20, 260 wide, covers
// 20 to 279, so a press at 280 closes the menu.
void HamburgerMenuViewController::mousePressEvent(QMouseEvent* event) {
    if (!menuView_->geometry().contains(event->pos())) {
        close();
        return;
    }
    BaseViewController::mousePressEvent(event);
}

}  // namespace quorvel
