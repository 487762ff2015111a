#include "AppHooks/DrawnWindowReporter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <nlohmann/json.hpp>

#include "AppHooks/WindowContents.h"
#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Theme.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Utils/Console.h"

namespace quorvel::testing {
namespace {

const QEvent::Type lookEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// What a control that shows the keyboard's ring is called on the screen.
std::string controlText(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text().toStdString();
    }
    return control.objectName().toStdString();
}

}  // namespace

DrawnWindowReporter::DrawnWindowReporter(MainWindow& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
}

DrawnWindowReporter::~DrawnWindowReporter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool DrawnWindowReporter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == lookEvent) {
        return false;
    }
    eventCame_ = true;
    if (event->type() == QEvent::Paint) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == &window_) {
            painted_ = true;
            if (!looking_) {
                lookLater();
            }
        }
    }
    return false;
}

void DrawnWindowReporter::lookLater() {
    looking_ = true;
    eventCame_ = false;
    // Low: behind the update requests of frames to come, which are posted low too.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the event loop owns a posted event.
    QCoreApplication::postEvent(this, new QEvent(lookEvent), Qt::LowEventPriority);
}

void DrawnWindowReporter::customEvent(QEvent* event) {
    if (event->type() != lookEvent) {
        return;
    }
    if (eventCame_) {
        lookLater();
        return;
    }
    // The display server has done what was asked of it; what came meanwhile is handled, and
    // whatever it was keeps the drawing from counting as at rest.
    QGuiApplication::sync();
    if (eventCame_) {
        lookLater();
        return;
    }
    looking_ = false;
    if (painted_) {
        painted_ = false;
        report();
    }
}

void DrawnWindowReporter::report() const {
    const AlertController* alert = alertInFront(window_);
    const QWidget* focused = QApplication::focusWidget();
    const bool ringShows =
        focused != nullptr && focused->window() == &window_ && showsKeyboardFocus(focused);
    const nlohmann::json shown{{"page", pageShown(window_)},
                               {"cards", deviceCardNames(window_, true)},
                               {"alert", alert != nullptr ? alert->title().toStdString() : ""},
                               {"ring", ringShows ? controlText(*focused) : ""}};
    writeStandardErrorLine("quorvel: window drawn: " + shown.dump());
}

}  // namespace quorvel::testing
