/*
 * Maps link kinds to fixed addresses and passes them to the desktop to open, with an alert as the
 * fallback. handOver() is the one way out: it returns false at once when a kind has no address or
 * the opener does not start, and otherwise the outcome comes through its callback. openAppLink()
 * passes an empty callback, so a later failure stays silent there, while openAppLinkOrSayWhy()
 * answers both kinds of failure with sayNotOpened().
 */
#include "Features/MainUI/Controllers/AppLinks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Utils/Log.h"

namespace quorvel {

std::optional<std::string> appLinkAddress(AppLinkKind kind) {
    switch (kind) {
        case AppLinkKind::apiBase:
            return "http://ota.zentrik.com:8080/zk/Ota";
        case AppLinkKind::website:
            return "https://www.zentrik.com/quorvel";
        case AppLinkKind::helpSite:
            return "https://support.zentrik.com/quorvel";
        case AppLinkKind::microphonePrivacy:
            return std::nullopt;
        case AppLinkKind::appcast:
            return "https://updates.zentrik.com/quorvel/appcast.xml";
    }
    // Reached only by a value outside the enum, as each named kind returns in the switch.
    return std::nullopt;
}

namespace {

// Hands the link to the default browser (there is no in-application browser); `opened` hears
// what became of it.
bool handOver(AppLinkKind kind, std::function<void(bool opened)> opened) {
    const std::optional<std::string> address = appLinkAddress(kind);
    if (!address) {
        return false;
    }
    const bool started = mainUIServices().environment->openURL(*address, std::move(opened));
    if (!started) {
        logDebug("Link not opened (no bridge): " + *address);
    }
    return started;
}

AlertController* sayNotOpened(AppLinkKind kind, BaseViewController* presenter);

}  // namespace

bool openAppLink(AppLinkKind kind, bool /*inApp*/) {
    return handOver(kind, {});
}

AlertController* openAppLinkOrSayWhy(AppLinkKind kind, BaseViewController* presenter) {
    // A presenter gone meanwhile leaves the note to the key window's top screen.
    const QPointer<BaseViewController> over(presenter);
    // The outcome can come after this function has returned, so the callback holds the kind by
    // value and the presenter in a QPointer, which turns null when that screen is deleted.
    const bool handedOver = handOver(kind, [kind, over](bool opened) {
        if (!opened) {
            sayNotOpened(kind, over.data());
        }
    });
    return handedOver ? nullptr : sayNotOpened(kind, presenter);
}

namespace {

AlertController* sayNotOpened(AppLinkKind kind, BaseViewController* presenter) {
    // A kind without an address gives an empty text: the alert then has its title and OK alone,
    // with no field and no Copy.
    const QString address = QString::fromStdString(appLinkAddress(kind).value_or(""));
    auto* alert = new AlertController(
        L("alert_link_not_opened_title", "The link could not be opened"),
        address.isEmpty() ? QString()
                          : L("alert_link_not_opened_message",
                              "No browser opened it. Copy the address into your browser:"));
    if (!address.isEmpty()) {
        QLineEdit* field = alert->addTextField([&address](QLineEdit* edit) {
            edit->setText(address);
            edit->setReadOnly(true);
        });
        field->setObjectName(QStringLiteral("linkAddressField"));
        // The address is copied into the action, which can run after this function and its local
        // variables are gone.
        alert->addAction({L("alert_button_copy", "Copy"), AlertAction::Style::defaultStyle,
                          [address] { QGuiApplication::clipboard()->setText(address); }});
    }
    alert->addAction({L("alert_button_ok", "OK"), AlertAction::Style::cancel, {}});
    BaseViewController* target = presenter;
    if (target == nullptr) {
        if (BaseViewController* root = keyWindowRootViewController()) {
            target = root;
        }
    }
    // With no screen to show it, the alert is discarded, and the result is null just as for a link
    // that was handed over.
    if (target == nullptr) {
        alert->deleteLater();
        return nullptr;
    }
    target->topPresentedViewController()->present(alert, true);
    return alert;
}

}  // namespace

}  // namespace quorvel
