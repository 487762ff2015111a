#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Firmware/FWUpgradeEngine.h"
#include "Firmware/FWUpgradeStatus.h"

namespace quorvel {

template <UpgradeStatusEnumeration StatusEnum>
struct FWUpgradeOutcomeOf {
    bool succeeded = false;                   // the run reached its success status
    bool refused = false;                     // another upgrade was running; nothing happened
    StatusEnum status = StatusEnum::invalid;  // success, or the error status that ended the run
};

// A line's upgrade manager: the upgrade engine with the line's parameters, reporting in the line's
// own status enumeration.
template <UpgradeStatusEnumeration StatusEnum>
class FWUpgradeManagerOf {
  public:
    using UpgradeStatus = StatusEnum;
    using UpgradeCallback = std::function<void(StatusEnum status, int percentage)>;
    using Outcome = FWUpgradeOutcomeOf<StatusEnum>;
    using OutcomeCallback = std::function<void(const Outcome& outcome)>;

    FWUpgradeManagerOf(FWUpgradeLineParameters parameters, FirmwareDeviceManagerHooks& hooks,
                       USBDFUProvider& usb, Clock& clock)
        : engine_(std::move(parameters), hooks, usb, clock) {}

    // Starts a dongle upgrade from a local file; returns at once and reports through `callback`
    // on the thread that reaches each status, then tells the outcome through `outcome`.
    FWUpgradeRequestResult upgradeDongle(const std::optional<std::string>& path,
                                         UpgradeCallback callback, OutcomeCallback outcome = {}) {
        return engine_.upgradeDongle(path, typed(std::move(callback)), typed(std::move(outcome)));
    }
    FWUpgradeRequestResult upgradeHeadset(const std::optional<std::string>& path,
                                          UpgradeCallback callback, OutcomeCallback outcome = {}) {
        return engine_.upgradeHeadset(path, typed(std::move(callback)), typed(std::move(outcome)));
    }
    // Starts an upgrade from an image verified against the server's record of `kind` and
    // `version`.
    FWUpgradeRequestResult upgradeServerImage(const std::optional<std::string>& path,
                                              FirmwareImageKind kind, const std::string& version,
                                              UpgradeCallback callback,
                                              OutcomeCallback outcome = {}) {
        return engine_.upgradeServerImage(path, kind, version, typed(std::move(callback)),
                                          typed(std::move(outcome)));
    }

    bool isDongleFirmwareFile(const std::string& path) const {
        return engine_.isDongleFirmwareFile(path);
    }
    bool isHeadsetFirmwareFile(const std::string& path,
                               const std::optional<Bytes>& headsetVersion) const {
        return engine_.isHeadsetFirmwareFile(path, headsetVersion);
    }

    bool isUpgrading() const { return engine_.isUpgrading(); }
    // The last status reported (`mCurrentUpgradeStatus`).
    std::optional<StatusEnum> currentUpgradeStatus() const {
        const auto status = engine_.currentUpgradeStatus();
        if (!status) {
            return std::nullopt;
        }
        return upgradeStatusCast<StatusEnum>(*status);
    }
    const FWUpgradeLineParameters& parameters() const { return engine_.parameters(); }
    FWUpgradeEngine& engine() { return engine_; }

  private:
    static FWUpgradeEngine::StatusCallback typed(UpgradeCallback callback) {
        if (!callback) {
            return {};
        }
        return [callback = std::move(callback)](FWUpgradeStatus status, int percentage) {
            callback(upgradeStatusCast<StatusEnum>(status), percentage);
        };
    }
    static FWUpgradeEngine::OutcomeCallback typed(OutcomeCallback callback) {
        if (!callback) {
            return {};
        }
        return [callback = std::move(callback)](const FWUpgradeOutcome& outcome) {
            callback(Outcome{outcome.succeeded, outcome.refused,
                             upgradeStatusCast<StatusEnum>(outcome.status)});
        };
    }

    FWUpgradeEngine engine_;
};

}  // namespace quorvel
