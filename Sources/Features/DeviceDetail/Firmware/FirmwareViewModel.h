#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Firmware/FirmwareUpdateContextSupport.h"
#include "Utils/AppLanguage.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The model of one firmware card: a feature card around one firmware update context of a device
// line, the dongle's or the device's. The card body and the firmware page know a card only
// through this interface; each line's card model (LineFirmwareViewModel) answers it from its own
// context. The card model owns its context for its whole life.
class FirmwareViewModel : public FeatureCardViewModel {
  public:
    enum class Kind { dongle, headset };
    using ProgressCallback = std::function<void(int percentage)>;
    using CompletionCallback = std::function<void(bool success)>;

    // What the card's status box says. Only `upToDate` confirms anything: it needs a version
    // from the device and a record from the server that is not newer.
    enum class Status {
        noUpdatesOffered,  // a mouse: nothing is checked or offered
        versionUnknown,    // the device has not reported its version
        notChecked,        // no check was asked for yet
        checking,
        upToDate,
        newVersion,
        notComparable,  // the server's version and the device's cannot be compared
        unreachable,    // the check failed: the server was not reached
        serverError,    // the check failed: the server answered with an error
        checkNotStarted,
        unsupported  // no check can be made here: this system lacks a library (missingLibrary)
    };

    // What a firmware file picked on disk would be: the version to show for it (none: keep what
    // shows) and whether the card may hand it to its context.
    struct LocalFile {
        std::optional<QString> version;
        bool accepted = false;
    };

    // Top, left, bottom, right: 90, 38, 30, 30.
    static constexpr QMarginsF firmwareContentEdge{38, 90, 30, 30};
    // Wider where the language's texts are longer.
    static double cardWidth(AppLanguage language);

    Kind kind() const { return kind_; }
    // Whether the card shows versions and offers updates (the headset lines); the mouse lines'
    // cards show neither and their pages never ask the server.
    bool offersUpdates() const { return offersUpdates_; }

    std::optional<QString> cardTitle() const override;
    FeatureCardContentViewClass contentViewClass() const override;

    // The target's version as the device reported it: every byte in decimal, joined with ".";
    // empty while none is reported.
    QString currentVersion() const;
    // The bytes behind currentVersion; none while none are reported.
    virtual std::optional<Bytes> currentVersionData() const = 0;
    // Whether the server's last record names a newer version than the device has.
    virtual bool hasNewVersion() const = 0;
    // Whether the server's last record names the device's version or an older one.
    virtual bool isUpToDate() const = 0;
    // How the last server check went.
    virtual FirmwareCheckOutcome checkOutcome() const = 0;
    // With the status `unsupported`: the library this system lacks for the check.
    virtual std::optional<std::string> missingLibrary() const = 0;
    Status status() const;
    // Whether the line's device manager has a data model (a device) to compare with at all.
    virtual bool hasDeviceData() const = 0;

    virtual bool isUpgrading() const = 0;
    // Percentage of the last status report of the running or last upgrade.
    virtual int progress() const = 0;
    // The newest version and its release notes from the server's last record.
    virtual std::optional<QString> newVersion() const = 0;
    virtual std::optional<QString> releaseNotes() const = 0;

    // Asks the update server for the target's newest firmware; a check still running is
    // cancelled first. `completion` runs on the main run loop with whether a record came, unless
    // the check is cancelled. False when no check was started.
    virtual bool checkUpdate(std::function<void(bool success)> completion) = 0;
    // Cancels the running check, if any: its completion never comes.
    virtual void cancelCheck() = 0;

    // Upgrades the target with the image the server's last record names.
    virtual void beginUpgrade(ProgressCallback progress, CompletionCallback completion) = 0;
    // Upgrades the target with a local image file.
    virtual void upgrade(const std::filesystem::path& file, bool notifyBegin,
                         ProgressCallback progress, CompletionCallback completion) = 0;
    // Judges a picked file by the line's rules for this target.
    virtual LocalFile judgeLocalFile(const std::string& path) const = 0;

  protected:
    FirmwareViewModel(Kind kind, bool offersUpdates);

  private:
    const Kind kind_;
    const bool offersUpdates_;
};

using FirmwareViewModelPtr = std::shared_ptr<FirmwareViewModel>;

}  // namespace quorvel
