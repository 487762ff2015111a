#include "AppHooks/FirmwarePageTestCommands.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <chrono>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Services/HeadsetDevices.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Support/EventDeadline.h"
#include "Utils/Console.h"
#include "Utils/DeviceType.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// A left click in the middle of `widget`, as the mouse gives it.
void click(QWidget* widget) {
    const QPointF middle = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(middle);
    QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

bool shows(const QWidget* widget) {
    return widget != nullptr && widget->isVisibleTo(widget->window()) && widget->isVisible();
}

// The firmware page on show, if any.
FirmwareViewController* shownFirmwarePage(MainWindow& window) {
    for (FirmwareViewController* page : window.findChildren<FirmwareViewController*>()) {
        if (shows(page)) {
            return page;
        }
    }
    return nullptr;
}

// The cards' bodies of the firmware page on show by name, the dongle's first.
std::vector<std::pair<std::string, FirmwareUpdateView*>> firmwareCards(MainWindow& window) {
    FirmwareViewController* page = shownFirmwarePage(window);
    if (page == nullptr) {
        return {};
    }
    std::vector<std::pair<std::string, FirmwareUpdateView*>> cards;
    const std::vector<FeatureCardView*> views = page->cardViews();
    for (std::size_t index = 0; index < views.size(); ++index) {
        auto* body = qobject_cast<FirmwareUpdateView*>(views[index]->contentView());
        if (body != nullptr) {
            const bool dongle = page->dongleFirmware() != nullptr && index == 0;
            cards.emplace_back(dongle ? "dongle" : "headset", body);
        }
    }
    return cards;
}

// The page compares versions as it is about to show and does not look again when a version comes
// later, so a user who wants an update opens it once the device has told its versions; this waits
// for them as that user does.
bool versionsReported(const FirmwareViewController& page) {
    for (const FirmwareViewModelPtr& card : {page.dongleFirmware(), page.headsetFirmware()}) {
        if (card != nullptr && card->offersUpdates() && !card->currentVersionData()) {
            return false;
        }
    }
    return true;
}

}  // namespace

FirmwarePageTestCommands::FirmwarePageTestCommands(MainWindow& window) : window_(&window) {
    watch_.setInterval(20ms);
    QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { watch(); });
    watch_.start();
}

bool FirmwarePageTestCommands::run(std::string_view command, std::string_view arguments) {
    if (command == "firmware-page") {
        const std::optional<DeviceType> type = deviceTypeByName(arguments);
        if (type) {
            // The picture is clicked once the device can be opened, the screen shows on a later
            // turn of the event loop.
            firmwarePageType_ = type;
            firmwarePageDeadline_ = std::chrono::steady_clock::now() + eventDeadline;
        } else {
            writeStandardErrorLine("quorvel: no firmware page");
        }
        return true;
    }
    if (command == "firmware-update-now") {
        writeStandardErrorLine(pressUpdateNow(arguments) ? "quorvel: update now pressed"
                                                         : "quorvel: update now refused");
        return true;
    }
    return false;
}

bool FirmwarePageTestCommands::openDetailScreen(DeviceType type) {
    // A headset's card is listed with its dongle, and opens once the headset has answered: until
    // then a click only asks the user to turn the headset on, so a user waits for it as this does.
    const std::optional<HeadsetSubtype> line = deviceDetailRoute(type).headsetLine;
    const HeadsetDevices* headsets = mainUIServices().devices;
    if (line && (headsets == nullptr || !headsets->isOnline(*line))) {
        return false;
    }
    auto* devices = window_ != nullptr ? window_->findChild<DevicesViewController*>() : nullptr;
    if (devices == nullptr) {
        return false;
    }
    for (DeviceCardView* card : devices->cardViews()) {
        if (card->model() != nullptr && card->model()->deviceType() == type) {
            click(card->deviceImageView());
            return true;
        }
    }
    return false;
}

bool FirmwarePageTestCommands::pressFirmwarePageButton() {
    for (auto* container : window_->findChildren<DeviceDetailContainerViewController*>()) {
        const std::vector<FeaturesBaseViewController*> pages = container->pageViewControllers();
        const std::vector<QPushButton*> buttons = container->featureButtons();
        for (std::size_t index = 0; index < pages.size() && index < buttons.size(); ++index) {
            const auto* page = qobject_cast<FirmwareViewController*>(pages[index]);
            if (page != nullptr && shows(buttons[index]) && versionsReported(*page)) {
                buttons[index]->click();
                return true;
            }
        }
    }
    return false;
}

bool FirmwarePageTestCommands::pressUpdateNow(std::string_view card) {
    if (window_ == nullptr) {
        return false;
    }
    for (const auto& [name, body] : firmwareCards(*window_)) {
        if (name == card && shows(body->beginUpdateBtn()) && body->takesInput() &&
            body->beginUpdateBtn()->isEnabled()) {
            body->beginUpdateBtn()->click();
            return true;
        }
    }
    return false;
}

void FirmwarePageTestCommands::watch() {
    if (window_ == nullptr) {
        return;
    }
    if (firmwarePageDeadline_) {
        if (firmwarePageType_ && openDetailScreen(*firmwarePageType_)) {
            firmwarePageType_.reset();
        }
        if (!firmwarePageType_ && pressFirmwarePageButton()) {
            firmwarePageDeadline_.reset();
            writeStandardErrorLine("quorvel: firmware page shown");
        } else if (std::chrono::steady_clock::now() > *firmwarePageDeadline_) {
            firmwarePageDeadline_.reset();
            firmwarePageType_.reset();
            writeStandardErrorLine("quorvel: no firmware page");
        }
    }
    if (shownFirmwarePage(*window_) != nullptr) {
        firmwarePageOnShow_ = true;
    } else if (firmwarePageOnShow_) {
        // A page opened again tells all that its cards show anew.
        firmwarePageOnShow_ = false;
        reported_.clear();
        writeStandardErrorLine("quorvel: firmware page closed");
    }
    for (const auto& [name, body] : firmwareCards(*window_)) {
        std::vector<std::pair<std::string, std::string>> shown{
            {name + " status: ", body->upToDateLab()->text().toStdString()}};
        if (shows(body->beginUpdateBtn())) {
            shown.emplace_back(name + " offers ", body->newVersionLabel()->text().toStdString());
        }
        if (shows(body->progressView())) {
            shown.emplace_back(name + " progress: ", body->progressLabel()->text().toStdString());
        }
        for (const auto& [what, text] : shown) {
            std::string& last = reported_[what];
            if (last != text) {
                last = text;
                writeStandardErrorLine("quorvel: firmware " + what + text);
            }
        }
    }
}

}  // namespace quorvel::testing
