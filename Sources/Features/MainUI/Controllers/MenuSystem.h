#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

// One element of the main menu system: a menu (with children) or a command.
struct MenuElement {
    QString identifier;
    QString title;
    bool isCommand = false;
    std::function<void()> action;  // commands only
    QKeySequence shortcut;
    std::vector<MenuElement> children;

    static MenuElement menu(QString identifier, QString title, std::vector<MenuElement> children);
    static MenuElement command(QString identifier, QString title, std::function<void()> action,
                               QKeySequence shortcut = {});
};

// Well-known menu identifiers of the desktop's standard menu system.
namespace MenuIdentifier {
// QStringLiteral builds its string at compile time: these initialisations cannot throw.
// NOLINTBEGIN(cert-err58-cpp)
inline const QString root = QStringLiteral("root");
inline const QString application = QStringLiteral("application");
inline const QString about = QStringLiteral("about");
inline const QString hide = QStringLiteral("hide");
inline const QString quit = QStringLiteral("quit");
inline const QString file = QStringLiteral("file");
inline const QString close = QStringLiteral("close");
inline const QString edit = QStringLiteral("edit");
inline const QString undoRedo = QStringLiteral("undoRedo");
inline const QString standardEdit = QStringLiteral("standardEdit");
inline const QString format = QStringLiteral("format");
inline const QString font = QStringLiteral("font");
inline const QString view = QStringLiteral("view");
inline const QString toolbar = QStringLiteral("toolbar");
inline const QString sidebar = QStringLiteral("sidebar");
inline const QString fullscreen = QStringLiteral("fullscreen");
inline const QString window = QStringLiteral("window");
inline const QString minimizeAndZoom = QStringLiteral("minimizeAndZoom");
inline const QString bringAllToFront = QStringLiteral("bringAllToFront");
inline const QString help = QStringLiteral("help");
// NOLINTEND(cert-err58-cpp)
}  // namespace MenuIdentifier

// Builds one menu system: starts from the desktop's standard menus and lets the application
// remove or replace menus by identifier before it is shown.
class MenuBuilder {
  public:
    MenuBuilder(MenuElement root, bool isMainMenuSystem)
        : root_(std::move(root)), isMainMenuSystem_(isMainMenuSystem) {}

    bool isMainMenuSystem() const { return isMainMenuSystem_; }
    const MenuElement& root() const { return root_; }

    // The first menu of that identifier anywhere in the tree; none when there is none.
    std::optional<MenuElement> menu(const QString& identifier) const;
    // Removes every menu of that identifier; nothing when there is none.
    void removeMenu(const QString& identifier);
    // Puts `replacement` in the place of the menu of that identifier.
    void replaceMenu(const QString& identifier, MenuElement replacement);
    // Removes the child menus (not the commands) of a menu whose identifier is not in `keep`.
    void removeChildMenus(const QString& identifier, const std::vector<QString>& keep);

  private:
    MenuElement root_;
    bool isMainMenuSystem_;
};

// The actions the standard menus call on the application.
struct StandardMenuActions {
    std::function<void()> about;
    std::function<void()> hide;
    std::function<void()> quit;
    std::function<void()> closeWindow;
    std::function<void()> toggleFullScreen;
    std::function<void()> minimize;
    std::function<void()> zoom;
    std::function<void()> bringAllToFront;
    std::function<void()> help;
};

// The desktop's standard main menu, before the application prunes it. Its full-screen command
// says what choosing it does: "Exit Full Screen" while the window is in full screen.
MenuElement standardMainMenu(const StandardMenuActions& actions, bool windowIsFullScreen);

}  // namespace quorvel
