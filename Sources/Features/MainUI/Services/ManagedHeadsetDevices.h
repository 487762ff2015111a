#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetPallixDeviceManager.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Device/Managers/HeadsetTamberDeviceManager.h"
#include "Features/MainUI/Services/HeadsetDevices.h"

namespace quorvel {

class MouseCorvaneDeviceManager;

// The shell's view of the Corvane and Rondel 3 headset device managers (the process's shared
// ones in the application, independent ones in tests), and of the Pallix and Tamber managers'
// data models where given. A screen's listener is registered through
// a small delegate object of the manager's line that this adapter keeps alive for the
// registration's life; the manager holds it weakly, as it holds every listener.
class ManagedHeadsetDevices final : public HeadsetDevices {
  public:
    ManagedHeadsetDevices(HeadsetCorvaneDeviceManager& corvane,
                          HeadsetRondel3DeviceManager& rondel3, MouseCorvaneDeviceManager* mice,
                          HeadsetPallixDeviceManager* pallix = nullptr,
                          HeadsetTamberDeviceManager* tamber = nullptr);
    // The process's shared managers.
    static std::unique_ptr<ManagedHeadsetDevices> shared();
    ~ManagedHeadsetDevices() override;

    void startManagers() override;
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
    LineModel lineModel(HeadsetSubtype line) const;

    HeadsetCorvaneDeviceManager& corvane_;
    HeadsetRondel3DeviceManager& rondel3_;
    MouseCorvaneDeviceManager* mice_;
    HeadsetPallixDeviceManager* pallix_;
    HeadsetTamberDeviceManager* tamber_;
    std::map<std::pair<HeadsetSubtype, std::string>, std::shared_ptr<AnyDelegate>> delegates_;
};

}  // namespace quorvel
