#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"

#include <QStringList>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"

namespace quorvel {

double FirmwareViewModel::cardWidth(AppLanguage language) {
    switch (language) {
        case AppLanguage::Polish:
            return 310;
        case AppLanguage::Czech:
            return 320;
        case AppLanguage::English:
        case AppLanguage::German:
        case AppLanguage::Dutch:
        case AppLanguage::French:
            break;
    }
    return 300;
}

FirmwareViewModel::FirmwareViewModel(Kind kind, bool offersUpdates)
    : FeatureCardViewModel(nullptr, std::nullopt), kind_(kind), offersUpdates_(offersUpdates) {
    showArrow = false;
    // The language of this moment: a later change of language keeps the width.
    size = QSizeF(cardWidth(currentLanguage()), defaultSize.height());
    contentEdge = firmwareContentEdge;
}

std::optional<QString> FirmwareViewModel::cardTitle() const {
    if (kind_ == Kind::dongle) {
        return L("firmware_title_dongle", "Dongle Firmware");
    }
    // A mouse's card has a key of its own, so that no translation calls a mouse a headset.
    return offersUpdates_ ? L("firmware_title_headset", "Headset Firmware")
                          : L("firmware_title_mouse", "Mouse Firmware");
}

FeatureCardContentViewClass FirmwareViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<FirmwareUpdateView>();
}

QString FirmwareViewModel::currentVersion() const {
    const std::optional<Bytes> bytes = currentVersionData();
    if (!bytes) {
        return {};
    }
    QStringList parts;
    for (const std::uint8_t byte : *bytes) {
        parts.push_back(QString::number(byte));
    }
    return parts.join(QLatin1Char('.'));
}

FirmwareViewModel::Status FirmwareViewModel::status() const {
    if (!offersUpdates_) {
        return Status::noUpdatesOffered;
    }
    // A newer version offered stays on offer while a later check fails: the record came from
    // the server all the same.
    if (hasNewVersion()) {
        return Status::newVersion;
    }
    if (currentVersion().isEmpty()) {
        return Status::versionUnknown;
    }
    switch (checkOutcome()) {
        case FirmwareCheckOutcome::none:
            return Status::notChecked;
        case FirmwareCheckOutcome::checking:
            return Status::checking;
        case FirmwareCheckOutcome::answered:
            return isUpToDate() ? Status::upToDate : Status::notComparable;
        case FirmwareCheckOutcome::unreachable:
            return Status::unreachable;
        case FirmwareCheckOutcome::serverError:
            return Status::serverError;
        case FirmwareCheckOutcome::unsupported:
            return Status::unsupported;
        case FirmwareCheckOutcome::notStarted:
            break;
    }
    return Status::checkNotStarted;
}

}  // namespace quorvel
