#include "Features/MainUI/Services/ManagedHeadsetDevices.h"

#include "Device/Managers/MouseCorvaneDeviceManager.h"

namespace quorvel {
namespace {

// Forwards one line's connect-status calls to a shell listener, while that listener lives.
template <HeadsetSubtype Line>
class ConnectForwarder final : public HeadsetDeviceConnectDelegateOf<Line> {
  public:
    explicit ConnectForwarder(std::weak_ptr<HeadsetConnectListener> listener)
        : listener_(std::move(listener)) {}

    void deviceConnectStatusChanged(DeviceConnectStatusEnum status) override {
        if (const auto listener = listener_.lock()) {
            listener->headsetConnectStatusChanged(Line, status == DeviceConnectStatusEnum::connected
                                                            ? DeviceConnectStatus::connected
                                                            : DeviceConnectStatus::disconnected);
        }
    }

  private:
    std::weak_ptr<HeadsetConnectListener> listener_;
};

template <typename Manager>
void startOnce(Manager& manager) {
    if (!manager.initStatus()) {
        manager.setInitStatus(true);
        manager.startCheckDeviceTimer();
        manager.startReadThread();
        manager.startWriteThread();
    }
}

}  // namespace

ManagedHeadsetDevices::ManagedHeadsetDevices(HeadsetCorvaneDeviceManager& corvane,
                                             HeadsetRondel3DeviceManager& rondel3,
                                             MouseCorvaneDeviceManager* mice,
                                             HeadsetPallixDeviceManager* pallix,
                                             HeadsetTamberDeviceManager* tamber)
    : corvane_(corvane), rondel3_(rondel3), mice_(mice), pallix_(pallix), tamber_(tamber) {}

std::unique_ptr<ManagedHeadsetDevices> ManagedHeadsetDevices::shared() {
    return std::make_unique<ManagedHeadsetDevices>(
        HeadsetCorvaneDeviceManager::shared(), HeadsetRondel3DeviceManager::shared(),
        &MouseCorvaneDeviceManager::shared(), &HeadsetPallixDeviceManager::shared(),
        &HeadsetTamberDeviceManager::shared());
}

ManagedHeadsetDevices::~ManagedHeadsetDevices() {
    for (const auto& [key, delegate] : delegates_) {
        if (key.first == HeadsetSubtype::corvane) {
            corvane_.removeDeviceConnectStatusDelegate(key.second);
        } else {
            rondel3_.removeDeviceConnectStatusDelegate(key.second);
        }
    }
}

void ManagedHeadsetDevices::startManagers() {
    startOnce(corvane_);
    startOnce(rondel3_);
    if (mice_ != nullptr) {
        mice_->addDefaultMouseDevices();
    }
}

std::vector<DeviceMetadataPtr> ManagedHeadsetDevices::devices(HeadsetSubtype line) const {
    switch (line) {
        case HeadsetSubtype::corvane:
            return corvane_.deviceModelList();
        case HeadsetSubtype::rondel3:
            return rondel3_.deviceModelList();
        case HeadsetSubtype::pallix:
        case HeadsetSubtype::tamber:
            break;
    }
    return {};
}

void ManagedHeadsetDevices::addConnectListener(
    HeadsetSubtype line, const std::string& tag,
    const std::shared_ptr<HeadsetConnectListener>& listener) {
    if (line == HeadsetSubtype::corvane) {
        auto forwarder = std::make_shared<ConnectForwarder<HeadsetSubtype::corvane>>(listener);
        corvane_.addDeviceConnectStatusDelegate(tag, forwarder);
        delegates_[{line, tag}] = forwarder;
    } else if (line == HeadsetSubtype::rondel3) {
        auto forwarder = std::make_shared<ConnectForwarder<HeadsetSubtype::rondel3>>(listener);
        rondel3_.addDeviceConnectStatusDelegate(tag, forwarder);
        delegates_[{line, tag}] = forwarder;
    }
}

void ManagedHeadsetDevices::removeConnectListener(HeadsetSubtype line, const std::string& tag) {
    if (delegates_.erase({line, tag}) == 0) {
        return;
    }
    if (line == HeadsetSubtype::corvane) {
        corvane_.removeDeviceConnectStatusDelegate(tag);
    } else {
        rondel3_.removeDeviceConnectStatusDelegate(tag);
    }
}

ManagedHeadsetDevices::LineModel ManagedHeadsetDevices::lineModel(HeadsetSubtype line) const {
    const auto of = [](const auto* manager) -> LineModel {
        if (manager == nullptr) {
            return {};
        }
        return {manager->deviceDataModel(), manager->deviceDataModel()->isOnline()};
    };
    switch (line) {
        case HeadsetSubtype::corvane:
            return of(&corvane_);
        case HeadsetSubtype::rondel3:
            return of(&rondel3_);
        case HeadsetSubtype::pallix:
            return of(pallix_);
        case HeadsetSubtype::tamber:
            return of(tamber_);
    }
    return {};
}

std::shared_ptr<DataModel> ManagedHeadsetDevices::dataModel(HeadsetSubtype line) const {
    return lineModel(line).model;
}

bool ManagedHeadsetDevices::isOnline(HeadsetSubtype line) const {
    return lineModel(line).online;
}

}  // namespace quorvel
