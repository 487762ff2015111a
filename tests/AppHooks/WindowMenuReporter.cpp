#include "AppHooks/WindowMenuReporter.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPoint>
#include <QWindowStateChangeEvent>
#include <nlohmann/json.hpp>
#include <string>

#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Utils/Console.h"

namespace quorvel::testing {
namespace {

nlohmann::json placeOnTheScreen(const QWidget& widget, const QRect& inside) {
    const QPoint middle = widget.mapToGlobal(inside.center());
    return nlohmann::json::array({middle.x(), middle.y()});
}

}  // namespace

WindowMenuReporter::WindowMenuReporter(MainWindow& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

WindowMenuReporter::~WindowMenuReporter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowMenuReporter::run(std::string_view command, std::string_view arguments) const {
    if (command != "menu-title") {
        return false;
    }
    QMenuBar* bar = window_.menuBar();
    const auto* menu = bar->findChild<QMenu*>(
        QString::fromUtf8(arguments.data(), static_cast<int>(arguments.size())),
        Qt::FindDirectChildrenOnly);
    if (menu == nullptr) {
        writeStandardErrorLine("quorvel: no such menu");
        return true;
    }
    // From the window's top left, not on the screen: where the window manager has just put the
    // window can reach the application after a test has read it on the display server.
    const QPoint middle = bar->mapTo(&window_, bar->actionGeometry(menu->menuAction()).center());
    writeStandardErrorLine("quorvel: menu title: " + std::string(arguments) + " " +
                           std::to_string(middle.x()) + " " + std::to_string(middle.y()));
    return true;
}

bool WindowMenuReporter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
        const bool wasFullScreen =
            static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowFullScreen);
        if (wasFullScreen != window_.isFullScreen()) {
            // Once the window has taken the change in, its menus among it.
            QMetaObject::invokeMethod(
                this, [this] { reportFullScreen(); }, Qt::QueuedConnection);
        }
    } else if (event->type() == QEvent::Show) {
        const auto* menu = qobject_cast<const QMenu*>(watched);
        if (menu != nullptr && menu->parentWidget() == window_.menuBar()) {
            nlohmann::json commands = nlohmann::json::object();
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && !action->objectName().isEmpty()) {
                    commands[action->objectName().toStdString()] =
                        placeOnTheScreen(*menu, menu->actionGeometry(action));
                }
            }
            const nlohmann::json shown{{"menu", menu->objectName().toStdString()},
                                       {"commands", commands}};
            writeStandardErrorLine("quorvel: menu shown: " + shown.dump());
        }
    }
    return false;
}

void WindowMenuReporter::reportFullScreen() const {
    // What the window asked of the display server as it took the change in (its size hints among
    // it) has reached it before the line, and so before anything a test asks after reading it.
    QGuiApplication::sync();
    const auto* command =
        window_.menuBar()->findChild<QAction*>(QStringLiteral("fullscreenCommand"));
    writeStandardErrorLine(
        std::string("quorvel: full screen: ") + (window_.isFullScreen() ? "yes" : "no") +
        "; command: " + (command != nullptr ? command->text().toStdString() : "none"));
}

}  // namespace quorvel::testing
