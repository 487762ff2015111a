/*
 * Runs the launch steps, holds quits back while they are not allowed, and trims the main menu to
 * match. canQuitApp is the state behind the last two: whenQuitAllowed() queues while it is false,
 * setCanQuitApp() releases the queue, and buildMenu() reads it to keep or drop Quit. Changing the
 * flag does not rebuild the menu; setNeedsRebuildMenu() asks for that separately.
 */
#include "Features/MainUI/Controllers/AppDelegate.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/MainUIServices.h"

namespace quorvel {
namespace {
AppDelegate* launchedDelegate = nullptr;
}

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    // A delegate that is not the launched one leaves the pointer alone.
    if (launchedDelegate == this) {
        launchedDelegate = nullptr;
    }
}

AppDelegate* appDelegate() {
    return launchedDelegate;
}

void AppDelegate::didFinishLaunching() {
    // Set before the steps, so that appDelegate() already answers while they run.
    launchedDelegate = this;
    if (attachSystemVolume) {
        attachSystemVolume();
    }
    mainUIServices().environment->postTerminateAppLauncher();
    if (startUpdater) {
        startUpdater();
    }
    if (createTransportFramework) {
        createTransportFramework();
    }
}

void AppDelegate::setCanQuitApp(bool canQuit) {
    canQuitApp = canQuit;
    if (!canQuit || waitingQuits_.empty()) {
        return;
    }
    // The exchange empties the queue now, before the posted call runs, so a second call to
    // setCanQuitApp() cannot post the same quits twice.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [quits = std::exchange(waitingQuits_, {})] {
            for (const std::function<void()>& quit : quits) {
                quit();
            }
        },
        Qt::QueuedConnection);
}

void AppDelegate::whenQuitAllowed(std::function<void()> quit) {
    if (canQuitApp) {
        quit();
    } else {
        waitingQuits_.push_back(std::move(quit));
    }
}

void AppDelegate::setNeedsRebuildMenu() const {
    if (menuRebuildHandler) {
        menuRebuildHandler();
    }
}

void AppDelegate::buildMenu(MenuBuilder& builder) {
    if (!builder.isMainMenuSystem()) {
        return;
    }
    namespace Id = MenuIdentifier;
    // The identifiers are copied first, because the loop that follows changes the menus as it
    // goes.
    std::vector<QString> topLevel;
    for (const MenuElement& child : builder.root().children) {
        if (!child.isCommand) {
            topLevel.push_back(child.identifier);
        }
    }
    for (const QString& identifier : topLevel) {
        if (identifier == Id::application) {
            std::optional<MenuElement> found;
            if (const auto application = builder.menu(Id::application)) {
                for (const MenuElement& child : application->children) {
                    if (!child.isCommand && child.identifier == Id::quit) {
                        found = child;
                        break;
                    }
                }
            }
            if (!quitMenu) {
                quitMenu = found;
            }
            if (canQuitApp && quitMenu) {
                builder.replaceMenu(Id::quit, *quitMenu);
            } else {
                builder.removeMenu(Id::quit);
            }
        } else if (identifier == Id::view) {
            builder.removeChildMenus(Id::view, {Id::fullscreen});
        } else if (identifier == Id::window || identifier == Id::help) {
            // kept as they are
        } else {
            builder.removeMenu(identifier);
        }
    }
}

}  // namespace quorvel
