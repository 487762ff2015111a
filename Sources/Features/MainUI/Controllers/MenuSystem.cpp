/*
 * Builds the main menu as a tree of values and edits it by identifier. standardMainMenu makes the
 * full tree from the application's actions; a MenuBuilder then holds it while menus are looked up,
 * removed or replaced, and the menu bar is made from its root afterwards. Searches and removals
 * start below the element they are given and match menus, not commands, so the root itself can be
 * neither found, removed nor replaced. An identifier that matches no menu leaves the tree as it
 * is.
 */
#include "Features/MainUI/Controllers/MenuSystem.h"

#include <QList>
#include <algorithm>

#include "Common/UIKit/Localization.h"

namespace quorvel {
namespace {

// Depth first, in the order shown: a child is tested before its own children, and its whole branch
// before the next sibling. The pointer leads into the tree itself, so it holds only until a list
// of children above it changes.
const MenuElement* find(const MenuElement& element, const QString& identifier) {
    for (const MenuElement& child : element.children) {
        if (!child.isCommand && child.identifier == identifier) {
            return &child;
        }
        if (const MenuElement* found = find(child, identifier)) {
            return found;
        }
    }
    return nullptr;
}

// Casting const away is sound here because the caller's element is not const, and so neither is
// anything found below it.
MenuElement* findMutable(MenuElement& element, const QString& identifier) {
    return const_cast<MenuElement*>(find(element, identifier));
}

void removeAll(MenuElement& element, const QString& identifier) {
    // A match goes with its whole branch, so the descent below visits only the menus that stay.
    std::erase_if(element.children, [&](const MenuElement& child) {
        return !child.isCommand && child.identifier == identifier;
    });
    for (MenuElement& child : element.children) {
        removeAll(child, identifier);
    }
}

// Calling an empty std::function throws, so an action the caller left unset becomes one that does
// nothing, and the command stays in the menu.
std::function<void()> orNothing(const std::function<void()>& action) {
    return action ? action : [] {};
}

// The desktop's key for full screen (Ctrl+F11 on GNOME); F11, as Linux desktop applications take
// it, where the platform names none, as a plain X session does. No other command has F11.
QKeySequence fullScreenKey() {
    // The platform may name several keys; the first in Qt's list is the primary one.
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(QKeySequence::FullScreen);
    return desktops.isEmpty() ? QKeySequence(Qt::Key_F11) : desktops.first();
}

}  // namespace

MenuElement MenuElement::menu(QString identifier, QString title,
                              std::vector<MenuElement> children) {
    MenuElement element;
    element.identifier = std::move(identifier);
    element.title = std::move(title);
    element.children = std::move(children);
    return element;
}

MenuElement MenuElement::command(QString identifier, QString title, std::function<void()> action,
                                 QKeySequence shortcut) {
    // The children stay empty, so a search that descends into a command ends there at once.
    MenuElement element;
    element.identifier = std::move(identifier);
    element.title = std::move(title);
    element.isCommand = true;
    element.action = std::move(action);
    element.shortcut = std::move(shortcut);
    return element;
}

std::optional<MenuElement> MenuBuilder::menu(const QString& identifier) const {
    if (const MenuElement* found = find(root_, identifier)) {
        // A copy: changing it does not touch the tree until it is handed back through replaceMenu.
        return *found;
    }
    return std::nullopt;
}

void MenuBuilder::removeMenu(const QString& identifier) {
    removeAll(root_, identifier);
}

void MenuBuilder::replaceMenu(const QString& identifier, MenuElement replacement) {
    // Only the first match is replaced, unlike removeMenu, which takes them all. The replacement
    // brings its own identifier, and later calls must use that one if it differs.
    if (MenuElement* found = findMutable(root_, identifier)) {
        *found = std::move(replacement);
    }
}

void MenuBuilder::removeChildMenus(const QString& identifier, const std::vector<QString>& keep) {
    if (MenuElement* found = findMutable(root_, identifier)) {
        // Only direct children are tested, and those kept stay in their old order. Keeping just
        // "fullscreen" in the standard "view" menu drops "toolbar" and "sidebar"; an empty `keep`
        // drops all three.
        std::erase_if(found->children, [&](const MenuElement& child) {
            return !child.isCommand &&
                   std::find(keep.begin(), keep.end(), child.identifier) == keep.end();
        });
    }
}

// The title of the full-screen command is fixed when the tree is made, so the menus must be built
// again after the window enters or leaves full screen.
MenuElement standardMainMenu(const StandardMenuActions& actions, bool windowIsFullScreen) {
    using M = MenuElement;
    namespace Id = MenuIdentifier;
    // For the commands that have no entry in StandardMenuActions, such as Undo and Copy.
    const auto none = [] {};
    // Three levels: the titled menus of the bar, groups without a title, and the commands.
    // MainWindow turns a group into a section between separators and does not show its title. Help
    // holds its command directly, so removeChildMenus finds nothing to remove in it.
    return M::menu(
        Id::root, {},
        {
            M::menu(Id::application, QStringLiteral("Quorvel"),
                    {
                        M::menu(Id::about, {},
                                {M::command(QStringLiteral("aboutCommand"),
                                            L("menu_about", "About Quorvel"),
                                            orNothing(actions.about))}),
                        M::menu(Id::hide, {},
                                {M::command(QStringLiteral("hideCommand"),
                                            L("menu_hide", "Hide Quorvel"), orNothing(actions.hide),
                                            QKeySequence("Ctrl+H"))}),
                        // Ctrl+Q, as every Linux desktop binds Quit; a platform without a
                        // desktop's key scheme (a bare or remote one) would bind none.
                        M::menu(Id::quit, {},
                                {M::command(QStringLiteral("quitCommand"),
                                            L("menu_quit", "Quit Quorvel"), orNothing(actions.quit),
                                            QKeySequence(QStringLiteral("Ctrl+Q")))}),
                    }),
            M::menu(Id::file, L("menu_file", "File"),
                    {M::menu(Id::close, {},
                             {M::command(QStringLiteral("closeCommand"),
                                         L("menu_close_window", "Close Window"),
                                         orNothing(actions.closeWindow), QKeySequence::Close)})}),
            M::menu(Id::edit, L("menu_edit", "Edit"),
                    {M::menu(Id::undoRedo, {},
                             {M::command(QStringLiteral("undoCommand"), L("menu_undo", "Undo"),
                                         none, QKeySequence::Undo)}),
                     M::menu(Id::standardEdit, {},
                             {M::command(QStringLiteral("copyCommand"), L("menu_copy", "Copy"),
                                         none, QKeySequence::Copy)})}),
            M::menu(Id::format, L("menu_format", "Format"),
                    {M::menu(Id::font, {},
                             {M::command(QStringLiteral("fontCommand"),
                                         L("menu_show_fonts", "Show Fonts"), none)})}),
            M::menu(Id::view, L("menu_view", "View"),
                    {
                        M::menu(Id::toolbar, {},
                                {M::command(QStringLiteral("toolbarCommand"),
                                            L("menu_show_toolbar", "Show Toolbar"), none)}),
                        M::menu(Id::sidebar, {},
                                {M::command(QStringLiteral("sidebarCommand"),
                                            L("menu_show_sidebar", "Show Sidebar"), none)}),
                        M::menu(Id::fullscreen, {},
                                {M::command(QStringLiteral("fullscreenCommand"),
                                            windowIsFullScreen
                                                ? L("menu_exit_full_screen", "Exit Full Screen")
                                                : L("menu_enter_full_screen", "Enter Full Screen"),
                                            orNothing(actions.toggleFullScreen), fullScreenKey())}),
                    }),
            M::menu(Id::window, L("menu_window", "Window"),
                    {
                        M::menu(Id::minimizeAndZoom, {},
                                {M::command(QStringLiteral("minimizeCommand"),
                                            L("menu_minimize", "Minimize"),
                                            orNothing(actions.minimize), QKeySequence("Ctrl+M")),
                                 M::command(QStringLiteral("zoomCommand"), L("menu_zoom", "Zoom"),
                                            orNothing(actions.zoom))}),
                        M::menu(Id::bringAllToFront, {},
                                {M::command(QStringLiteral("bringAllToFrontCommand"),
                                            L("menu_bring_all_to_front", "Bring All to Front"),
                                            orNothing(actions.bringAllToFront))}),
                    }),
            M::menu(
                Id::help, L("menu_help", "Help"),
                {M::command(QStringLiteral("helpCommand"), L("menu_quorvel_help", "Quorvel Help"),
                            orNothing(actions.help), QKeySequence::HelpContents)}),
        });
}

}  // namespace quorvel
