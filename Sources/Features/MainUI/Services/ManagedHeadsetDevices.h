#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Device/Managers/HeadsetLineDeviceManagers.h"
#include "Features/MainUI/Services/HeadsetDevices.h"

namespace quorvel {

class MouseCorvaneDeviceManager;

// The shell's view of the headset device managers it is given (the process's shared ones in the
// application, independent ones in tests): it starts, lists and follows the lines the main window
// lists, and gives every given line's data model. A screen's listener is registered through a
// small delegate object of the manager's line that this adapter keeps alive for the
// registration's life; the manager holds it weakly, as it holds every listener.
class ManagedHeadsetDevices final : public HeadsetDevices {
  public:
    explicit ManagedHeadsetDevices(MouseCorvaneDeviceManager* mice);
    // The process's shared managers, of every line.
    static std::unique_ptr<ManagedHeadsetDevices> shared();
    ~ManagedHeadsetDevices() override;

    // Reaches the line's devices through `manager`, which outlives this adapter. Given before any
    // listener is registered.
    template <HeadsetSubtype Line>
    void add(HeadsetDeviceManager<Line>& manager) {
        lines_.insert_or_assign(
            Line,
            ManagedLine{
                &manager,
                [&manager](const std::string& tag, std::weak_ptr<HeadsetConnectListener> listener) {
                    auto forwarder = std::make_shared<ConnectForwarder<Line>>(std::move(listener));
                    manager.addDeviceConnectStatusDelegate(tag, forwarder);
                    return std::shared_ptr<AnyDelegate>(std::move(forwarder));
                },
                [&manager]() -> LineModel {
                    return {manager.deviceDataModel(), manager.deviceDataModel()->isOnline()};
                }});
    }

    void startManagers() override;
    void whenFirstScanned(std::function<void()> answered) override;
    std::vector<DeviceMetadataPtr> devices(HeadsetSubtype line) const override;
    void addConnectListener(HeadsetSubtype line, const std::string& tag,
                            const std::shared_ptr<HeadsetConnectListener>& listener) override;
    void removeConnectListener(HeadsetSubtype line, const std::string& tag) override;
    std::shared_ptr<DataModel> dataModel(HeadsetSubtype line) const override;
    bool isOnline(HeadsetSubtype line) const override;

  private:
    struct LineModel {
        std::shared_ptr<DataModel> model;
        bool online = false;
    };

    // Forwards one line's connect-status calls to a shell listener, while that listener lives.
    template <HeadsetSubtype Line>
    class ConnectForwarder final : public HeadsetDeviceConnectDelegateOf<Line> {
      public:
        explicit ConnectForwarder(std::weak_ptr<HeadsetConnectListener> listener)
            : listener_(std::move(listener)) {}

        void deviceConnectStatusChanged(DeviceConnectStatusEnum status) override {
            if (const auto listener = listener_.lock()) {
                listener->headsetConnectStatusChanged(Line,
                                                      status == DeviceConnectStatusEnum::connected
                                                          ? DeviceConnectStatus::connected
                                                          : DeviceConnectStatus::disconnected);
            }
        }

      private:
        std::weak_ptr<HeadsetConnectListener> listener_;
    };

    // One line's manager: what every line's has alike, and what needs the line's own types.
    struct ManagedLine {
        HeadsetDeviceManagerBase* manager;
        // Registers a forwarder to the listener under the tag and gives it back to be kept.
        std::function<std::shared_ptr<AnyDelegate>(const std::string&,
                                                   std::weak_ptr<HeadsetConnectListener>)>
            addConnectForwarder;
        std::function<LineModel()> lineModel;
    };

    // The line's manager when it was given and the main window lists the line; none otherwise.
    const ManagedLine* listedLine(HeadsetSubtype line) const;

    MouseCorvaneDeviceManager* mice_;
    std::map<HeadsetSubtype, ManagedLine> lines_;
    std::map<std::pair<HeadsetSubtype, std::string>, std::shared_ptr<AnyDelegate>> delegates_;
};

}  // namespace quorvel
