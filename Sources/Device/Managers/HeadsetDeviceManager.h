#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Device/Managers/HeadsetDeviceManagerBase.h"
#include "Ports/NeverDestroyed.h"
#include "Utils/Log.h"
#include "Utils/VersionUtils.h"

namespace quorvel {

// The identity of each line's manager, read from the line registry.
template <HeadsetSubtype Line>
struct HeadsetDeviceManagerTraits {
    static constexpr std::string_view TAG = headsetLineRecord(Line).deviceManagerTag;
    static constexpr std::int32_t VID = headsetLineRecord(Line).vendorId;
    static constexpr std::int32_t PID_HID = headsetLineRecord(Line).hidProductId;
    static constexpr std::int32_t PID_DFU = headsetLineRecord(Line).updateModeProductId;
    static constexpr bool exchangesReports = headsetLineRecord(Line).exchangesReports;
    // A multi-function touch of three keys is set by its single, double and triple tap.
    static constexpr bool threeTapTouch = headsetLineRecord(Line).multiFunctionTouchKeys == 3;
    static constexpr bool encLevel = HeadsetLineEnums<Line>::encLevel;
};

// The device manager of one headset line: the shared machinery of HeadsetDeviceManagerBase with the
// line's data model, response handler and listener protocols, and the sends its registry row and
// enumerations give it. `shared()` is the process's instance, created on first use and never
// released; creating it starts nothing. `create()` makes an independent instance on a given HID
// manager, run loop and pacing, for tests and benchmarks.
template <HeadsetSubtype Line>
class HeadsetDeviceManager final : public HeadsetDeviceManagerBase,
                                   public HeadsetDeviceDataDelegateOf<Line> {
    struct Passkey {};

  public:
    using Traits = HeadsetDeviceManagerTraits<Line>;
    using DeviceDataModel = typename HeadsetLineDataModel<Line>::type;
    using Handler = HeadsetCMDHandler<Line>;
    using Parser = HeadsetCMDParser<Line>;
    using DataTypeEnum = typename HeadsetDeviceDataType<Line>::Enum;
    using DataDelegate = HeadsetDeviceDataDelegateOf<Line>;
    using ConnectDelegate = HeadsetDeviceConnectDelegateOf<Line>;

    static constexpr std::string_view TAG = Traits::TAG;
    static constexpr std::int32_t VID = Traits::VID;
    static constexpr std::int32_t PID_HID = Traits::PID_HID;
    static constexpr std::int32_t PID_DFU = Traits::PID_DFU;
    static constexpr HeadsetSubtype line = Line;

    // Also installs itself as its line's firmware-update hooks.
    static HeadsetDeviceManager& shared() {
        static NeverDestroyed<std::shared_ptr<HeadsetDeviceManager>> instance{[] {
            auto manager = create();
            setFirmwareDeviceManagerHooks(Line, manager.get());
            return manager;
        }()};
        return *instance.get();
    }

    static std::shared_ptr<HeadsetDeviceManager> create(
        HeadsetDeviceManagerEnvironment environment = {}) {
        return std::make_shared<HeadsetDeviceManager>(Passkey{}, environment);
    }

    HeadsetDeviceManager(Passkey, HeadsetDeviceManagerEnvironment environment)
        : HeadsetDeviceManagerBase(identity(), environment),
          deviceDataModel_(std::make_shared<DeviceDataModel>()),
          handler_(deviceDataModel_, this) {}

    ~HeadsetDeviceManager() override { shutdown(); }

    // The line's data model, present for the manager's whole life.
    const std::shared_ptr<DeviceDataModel>& deviceDataModel() const { return deviceDataModel_; }

    void addDeviceConnectStatusDelegate(const std::string& tag,
                                        const std::shared_ptr<ConnectDelegate>& listener) {
        connectStatusListeners().add(tag, listener);
    }

    void addDeviceDataUpdatedDelegate(const std::string& tag,
                                      const std::shared_ptr<DataDelegate>& listener) {
        dataUpdatedListeners().add(tag, listener);
    }

    // The handler's report of a stored record: told to every data listener on this thread.
    void deviceDataUpdated(DataTypeEnum dataType) override {
        for (const auto& listener : dataUpdatedListeners().template live<DataDelegate>()) {
            try {
                listener->deviceDataUpdated(dataType);
            } catch (const std::exception& error) {
                logError(std::string("Data listener failed: ") + error.what(), TAG);
            }
        }
    }

    // Single, double and triple tap, raw values of the line's touch-control key enumeration.
    void SendTouchControlSetCMD(std::uint8_t clickKey, std::uint8_t doubleClickKey,
                                std::uint8_t tripleClickKey) requires(Traits::threeTapTouch) {
        const std::array<std::uint8_t, 3> keys{clickKey, doubleClickKey, tripleClickKey};
        enqueueSendCMD(HeadsetCMDTypeEnum::touchControlButtonMultiFunctionSetCMDSend, keys);
    }

    // A raw value of the line's noise-cancelling level enumeration.
    void SendEncLevelSetCMD(std::uint8_t level) requires(Traits::encLevel) {
        const std::array<std::uint8_t, 1> payload{level};
        enqueueSendCMD(HeadsetCMDTypeEnum::encLevelSetCMDSend, payload);
    }

    // Whether the headset runs firmware 1.0.2.2.
    bool isDeviceVersion1022() const requires(Line == HeadsetSubtype::corvane) {
        const auto record = deviceDataModel_->deviceVersionData();
        if (!record) {
            return false;
        }
        const std::optional<std::string> version =
            HeadsetCMDDataConversions::versionString(record->version);
        const std::string_view expected = VersionUtils::version1022;
        return version && std::equal(version->begin(), version->end(), expected.begin(),
                                     expected.end(), [](char a, char b) {
                                         return std::tolower(static_cast<unsigned char>(a)) ==
                                                std::tolower(static_cast<unsigned char>(b));
                                     });
    }

    std::optional<Bytes> headsetVersionBytes() const override {
        const auto record = deviceDataModel_->deviceVersionData();
        return record ? record->version : std::nullopt;
    }

  protected:
    void handleReport(ByteView report) override {
        if (const auto model = Parser::parseResourceModel(report)) {
            handler_.handleResponse(model);
        }
    }

    DeviceInfoPresence deviceInfoPresence() const override {
        const auto fields = deviceDataModel_->snapshot();
        return {fields.deviceProductData != nullptr, fields.deviceVersionData != nullptr,
                fields.dongleVersionData != nullptr, fields.dongleProductData != nullptr,
                fields.soundEQData != nullptr,       fields.micStatusData != nullptr};
    }

    void resetDeviceDataModel() override { deviceDataModel_->reset(); }

    void tellConnectStatus(AnyDelegate& listener, DeviceConnectStatusEnum status) override {
        if (auto* delegate = dynamic_cast<ConnectDelegate*>(&listener)) {
            delegate->deviceConnectStatusChanged(status);
        }
    }

  private:
    static HeadsetDeviceManagerIdentity identity() {
        return {Traits::TAG,
                Traits::VID,
                Traits::PID_HID,
                Traits::PID_DFU,
                DeviceType::headset(Line),
                Traits::exchangesReports};
    }

    std::shared_ptr<DeviceDataModel> deviceDataModel_;
    Handler handler_;
};

}  // namespace quorvel
