#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Features/MainUI/Services/AppEnvironment.h"
#include "Features/MainUI/Services/HeadsetDevices.h"
#include "Features/MainUI/Services/ProfileDirectory.h"
#include "Firmware/FirmwareUpdateContext.h"
#include "Ports/SystemVolume.h"

namespace quorvel::testing {

// The computer's sound output as the sound server would report it: the test sets the volume, or
// takes the server away (none) and brings it back; every change is reported at once.
class FakeSystemVolume final : public SystemVolumeControl {
  public:
    std::optional<double> volume() const override { return volume_; }
    bool setVolume(double fraction) override;
    void setChangeHandler(ChangeHandler handler) override { handler_ = std::move(handler); }

    void serverChanges(std::optional<double> volume);

    // What the application set, in order.
    std::vector<double> setByApplication;

  private:
    std::optional<double> volume_ = 0.4;
    ChangeHandler handler_;
};

// Headset managers in memory: devices come and go on demand and listeners hear about it.
class FakeHeadsetDevices final : public HeadsetDevices {
  public:
    void startManagers() override { ++startCount; }
    // The fake's devices are known from the start: answered on the next turn of the main loop.
    void whenFirstScanned(std::function<void()> answered) override {
        mainRunLoop().post(std::move(answered));
    }
    std::vector<DeviceMetadataPtr> devices(HeadsetSubtype line) const override;
    void addConnectListener(HeadsetSubtype line, const std::string& tag,
                            const std::shared_ptr<HeadsetConnectListener>& listener) override;
    void removeConnectListener(HeadsetSubtype line, const std::string& tag) override;

    std::shared_ptr<DataModel> dataModel(HeadsetSubtype line) const override;
    bool isOnline(HeadsetSubtype line) const override;

    DeviceMetadataPtr connect(HeadsetSubtype line);
    void disconnect(HeadsetSubtype line);
    std::size_t listenerCount(HeadsetSubtype line) const;

    int startCount = 0;
    // The lines whose manager has a data model, and those whose headset is online.
    std::map<HeadsetSubtype, std::shared_ptr<DataModel>> dataModels;
    std::map<HeadsetSubtype, bool> online;

  private:
    void notify(HeadsetSubtype line, DeviceConnectStatus status);
    std::map<HeadsetSubtype, std::vector<DeviceMetadataPtr>> devices_;
    std::map<HeadsetSubtype, std::map<std::string, std::weak_ptr<HeadsetConnectListener>>>
        listeners_;
};

// A profile manager in memory that records every call as a line of text ("sync gaming", ...).
class FakeProfileManager final : public DeviceProfileManager {
  public:
    FakeProfileManager(DeviceType type, std::vector<PresetName> presets,
                       std::vector<std::string>& log);

    DeviceType type() const override { return type_; }
    std::vector<CardProfile> profiles() const override { return profiles_; }
    std::optional<std::string> lastProfileId() const override { return lastId_; }
    void setLastProfileId(const std::optional<std::string>& id) override;
    CardProfileCopy duplicate(const CardProfile& profile, const std::string& name) override;
    void add(const CardProfile& profile) override;
    void remove(const CardProfile& profile) override;
    std::optional<ProfileError> replace(const CardProfile& profile) override;
    void syncProfileToDevice(const CardProfile& profile) override;
    void profilesDidUpdate() override;
    std::vector<PresetName> presetNames() const override { return presets_; }
    // A record of the line's profile class, made on first request, unless the test put another
    // object under the id in `profileObjects`.
    ProfilePtr profileObject(const CardProfile& profile) const override;
    // Records "save <name>" and keeps the profile among `profileObjects`.
    bool save(const ProfilePtr& profile) override;
    // Records "keep aside <name>" and keeps the record among `keptRecords`.
    void keepRecordAside(const nlohmann::json& record) override;

    mutable std::map<std::string, ProfilePtr> profileObjects;
    std::vector<nlohmann::json> keptRecords;
    // Makes duplicate() refuse with this error, as a manager does with a name it will not store
    // or a copy the settings have no room for.
    std::optional<ProfileError> copyRefusal;
    // Makes replace() refuse with this error and change nothing.
    std::optional<ProfileError> replaceRefusal;

    CardProfile addCustom(const std::string& name);
    const CardProfile& byName(const std::string& name) const;
    void clearProfiles() { profiles_.clear(); }

  private:
    std::string nameOf(const std::string& id) const;

    DeviceType type_;
    std::vector<PresetName> presets_;
    std::vector<std::string>& log_;
    std::vector<CardProfile> profiles_;
    std::optional<std::string> lastId_;
    int nextId_ = 1;
};

class FakeProfileDirectory final : public ProfileDirectory {
  public:
    DeviceProfileManager* managerFor(DeviceType type) override;
    FakeProfileManager& manager(DeviceType type) {
        return *static_cast<FakeProfileManager*>(managerFor(type));
    }

    // Every call of every manager, in order, prefixed with the device type's text.
    std::vector<std::string> log;

  private:
    std::map<std::string, std::unique_ptr<FakeProfileManager>> managers_;
};

// A firmware update context whose upgrading state the test sets.
class FakeFirmwareContext final : public FirmwareUpdateContext {
  public:
    explicit FakeFirmwareContext(bool upgrading) : upgrading_(upgrading) {}
    bool isUpgrading() const override { return upgrading_; }
    void setUpgrading(bool upgrading) { upgrading_ = upgrading; }

  private:
    bool upgrading_;
};

class FakeAppEnvironment final : public AppEnvironment {
  public:
    bool openURL(const std::string& url, std::function<void(bool opened)> opened) override {
        openedURLs.push_back(url);
        if (bridgeAvailable) {
            whenOpened = std::move(opened);
        }
        return bridgeAvailable;
    }
    bool launchMainApp() override {
        ++launchCount;
        return launchSucceeds;
    }
    void setCloseButtonEnabled(bool enabled) override { closeButtonStates.push_back(enabled); }
    LoginItemOutcome setLoginItemEnabled(bool enabled) override {
        loginItemRequests.push_back(enabled);
        return {loginItemSucceeds, loginItemSucceeds ? "" : "refused"};
    }
    bool isInApplicationsFolder() const override { return inApplicationsFolder; }
    void postTerminateAppLauncher() override { ++terminatePosts; }

    bool bridgeAvailable = true;
    bool launchSucceeds = true;
    bool loginItemSucceeds = true;
    bool inApplicationsFolder = true;
    std::vector<std::string> openedURLs;
    // What the last link handed over is told once its opener has ended.
    std::function<void(bool opened)> whenOpened;
    int launchCount = 0;
    std::vector<bool> closeButtonStates;
    std::vector<bool> loginItemRequests;
    int terminatePosts = 0;
};

}  // namespace quorvel::testing
