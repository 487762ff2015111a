/*
 * Answers from the window's live widgets at the moment of the call and keeps nothing between
 * calls. The pages are looked up by type in Qt's object tree, and a page that is not there counts
 * as not showing. Visibility is asked relative to the window, so a page can count as showing while
 * the window itself is hidden.
 */
#include "AppHooks/WindowContents.h"

#include <QLabel>

#include "Common/UIKit/AlertController.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"

namespace quorvel::testing {

std::vector<std::string> deviceCardNames(const MainWindow& window, bool shownOnly) {
    std::vector<std::string> names;
    if (const auto* devices = window.findChild<DevicesViewController*>()) {
        for (const DeviceCardView* card : devices->cardViews()) {
            if (!shownOnly || card->isVisibleTo(&window)) {
                names.push_back(card->deviceNameLabel()->text().toStdString());
            }
        }
    }
    return names;
}

std::string pageShown(const MainWindow& window) {
    const auto* devices = window.findChild<DevicesViewController*>();
    const auto* noDevice = window.findChild<BlankViewController*>();
    const bool listShows = devices != nullptr && devices->isVisibleTo(&window);
    const bool noDeviceShows = noDevice != nullptr && noDevice->isVisibleTo(&window);
    return listShows == noDeviceShows ? "none" : listShows ? "devices" : "no device";
}

AlertController* alertInFront(const MainWindow& window) {
    // The chain is walked from its end, so of two alerts the later one is returned, and an alert
    // beneath another kind of screen is still found.
    const std::vector<BaseViewController*> shown = window.rootViewController()->presentedChain();
    for (auto screen = shown.rbegin(); screen != shown.rend(); ++screen) {
        if (auto* alert = qobject_cast<AlertController*>(*screen)) {
            return alert;
        }
    }
    return nullptr;
}

}  // namespace quorvel::testing
