#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Device/Common/DataModel.h"
#include "Ports/RunLoop.h"
#include "Utils/DeviceType.h"

namespace quorvel {

enum class DeviceConnectStatus : int { disconnected = 0, connected = 1 };

// Told when a headset manager's connection changes, on whatever thread the manager reports
// from; screens move to the main run loop themselves.
class HeadsetConnectListener {
  public:
    virtual ~HeadsetConnectListener() = default;
    virtual void headsetConnectStatusChanged(HeadsetSubtype line, DeviceConnectStatus status) = 0;
};

// What the shell needs of the headset device managers whose devices it lists (the lines the main
// window lists): starting them, their device lists and their connection changes.
class HeadsetDevices {
  public:
    HeadsetDevices() = default;
    HeadsetDevices(const HeadsetDevices&) = delete;
    HeadsetDevices& operator=(const HeadsetDevices&) = delete;
    virtual ~HeadsetDevices() = default;

    // Starts the listed lines' managers (once per process) and lists the default mice.
    virtual void startManagers() = 0;
    // Posts `answered` to the main run loop once every listed line's manager has first looked for
    // its devices: before that, a line that lists nothing has not looked yet. It runs after the
    // connection changes that first look found were told, and after what their listeners posted
    // to the main run loop then; posted at once when every line has looked already.
    virtual void whenFirstScanned(std::function<void()> answered) = 0;
    // The devices a line's manager lists, in its order.
    virtual std::vector<DeviceMetadataPtr> devices(HeadsetSubtype line) const = 0;
    // Registers `listener` (held weakly) with a line's manager under `tag`, replacing an earlier
    // registration under the same tag.
    virtual void addConnectListener(HeadsetSubtype line, const std::string& tag,
                                    const std::shared_ptr<HeadsetConnectListener>& listener) = 0;
    virtual void removeConnectListener(HeadsetSubtype line, const std::string& tag) = 0;
    // The live data model of a line's device manager, which its detail screen shows; none when
    // this build has no manager of the line.
    virtual std::shared_ptr<DataModel> dataModel(HeadsetSubtype line) const = 0;
    // Whether the line's headset answers, as its data model says.
    virtual bool isOnline(HeadsetSubtype line) const = 0;
};

// The devices of the lines the main window lists, line after line in the registry's order.
std::vector<DeviceMetadataPtr> mainWindowDevices(const HeadsetDevices& devices);

// No managers: nothing is listed and nothing connects.
class NoHeadsetDevices final : public HeadsetDevices {
  public:
    void startManagers() override {}
    void whenFirstScanned(std::function<void()> answered) override {
        mainRunLoop().post(std::move(answered));
    }
    std::vector<DeviceMetadataPtr> devices(HeadsetSubtype) const override { return {}; }
    void addConnectListener(HeadsetSubtype, const std::string&,
                            const std::shared_ptr<HeadsetConnectListener>&) override {}
    void removeConnectListener(HeadsetSubtype, const std::string&) override {}
    std::shared_ptr<DataModel> dataModel(HeadsetSubtype) const override { return nullptr; }
    bool isOnline(HeadsetSubtype) const override { return false; }
};

}  // namespace quorvel
