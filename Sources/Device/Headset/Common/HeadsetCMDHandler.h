#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetCMDParser.h"
#include "Device/Headset/Common/HeadsetDataModel.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"
#include "Utils/VersionUtils.h"

namespace quorvel {

// The response handler of one headset line: finds the step that owns a frame's command code, lets
// the line's parser make the record, stores it in the line's data model and tells the listener
// (the line's device manager) which record changed. Frames nobody owns are dropped silently.
//
// Storing rules. Under the online rule an offline answer (status 2) marks the headset offline and
// clears the record; any other status marks it online. Steps that store "as is" leave the online
// state alone. A failed answer (status 0) never replaces the stored record: its content is not the
// headset's state. Listeners are told in every case.
template <HeadsetSubtype Line>
class HeadsetCMDHandler {
  public:
    using Traits = HeadsetLineTraits<Line>;
    using Parser = HeadsetCMDParser<Line>;
    using ResourceModelPtr = typename Parser::ResourceModelPtr;
    using LineModel = HeadsetLineDataModel<Line>;
    using DeviceDataModel = typename LineModel::type;
    using Fields = typename DeviceDataModel::FieldsType;
    using DataTypeEnum = typename HeadsetDeviceDataType<Line>::Enum;
    using Delegate = HeadsetDeviceDataDelegateOf<Line>;

    static constexpr std::string_view TAG = Traits::handlerTag;

    // `callback` is not owned: it is the device manager that owns this handler.
    explicit HeadsetCMDHandler(std::shared_ptr<DeviceDataModel> deviceDataModel,
                               Delegate* callback = nullptr)
        : deviceDataModel_(std::move(deviceDataModel)), callback_(callback) {}

    const std::shared_ptr<DeviceDataModel>& deviceDataModel() const { return deviceDataModel_; }
    Delegate* callback() const { return callback_; }

    void handleResponse(const ResourceModelPtr& frame) {
        if (!frame || !frame->type || !deviceDataModel_) {
            return;
        }
        const std::uint8_t id = *frame->type;
        DataTypeEnum code = DataTypeEnum::invalid;
        for (const Step step : kSteps) {
            code = (this->*step)(id, frame);
            if (code != DataTypeEnum::invalid) {
                break;
            }
        }
        if (code != DataTypeEnum::invalid && callback_ != nullptr) {
            callback_->deviceDataUpdated(code);
        }
    }

  private:
    using Step = DataTypeEnum (HeadsetCMDHandler::*)(std::uint8_t, const ResourceModelPtr&);
    enum class Storing { onlineRule, asIs };
    using C = DataTypeEnum;

    static constexpr std::uint8_t STATUS_FAILED = 0;
    static constexpr std::uint8_t STATUS_OFFLINE = 2;

    template <typename Record, typename Slot>
    C store(const std::optional<Record>& record, Slot slot, Storing storing, C code) {
        if (!record) {
            return C::invalid;
        }
        deviceDataModel_->update([&](Fields& fields) { apply(fields, *record, slot, storing); });
        return code;
    }

    template <typename Record, typename Slot>
    static void apply(Fields& fields, const Record& record, Slot slot, Storing storing) {
        auto& field = slot(fields);
        if (storing == Storing::onlineRule && record.status == STATUS_OFFLINE) {
            fields.isOnline = false;
            field = nullptr;
            return;
        }
        if (storing == Storing::onlineRule) {
            fields.isOnline = true;
        }
        if (record.status != STATUS_FAILED) {
            field = record.data;
        }
    }

    C deviceProductInfo(std::uint8_t, const ResourceModelPtr& frame) {
        return store(
            Parser::parseDeviceProductGetCMDResponse(frame),
            [](Fields & f) -> auto& { return f.deviceProductData; }, Storing::onlineRule,
            C::headsetDeviceProductInfoGet);
    }

    C deviceVersionInfo(std::uint8_t, const ResourceModelPtr& frame) {
        return store(
            Parser::parseDeviceVersionGetCMDResponse(frame),
            [](Fields & f) -> auto& { return f.deviceVersionData; }, Storing::onlineRule,
            C::headsetDeviceVersionInfoGet);
    }

    C dongleProductInfo(std::uint8_t, const ResourceModelPtr& frame) {
        return store(
            Parser::parseDongleProductGetCMDResponse(frame),
            [](Fields & f) -> auto& { return f.dongleProductData; }, Storing::asIs,
            C::headsetDongleProductInfoGet);
    }

    // A dongle of version 0.0.1.5 cannot tell its product; it gets a product record of all ones so
    // that the device-info sync stops asking for it.
    C dongleVersionInfo(std::uint8_t, const ResourceModelPtr& frame) {
        const auto record = Parser::parseDongleVersionGetCMDResponse(frame);
        if (!record) {
            return C::invalid;
        }
        deviceDataModel_->update([&](Fields& fields) {
            apply(
                fields, *record, [](Fields & f) -> auto& { return f.dongleVersionData; },
                Storing::asIs);
            if (record->status != STATUS_FAILED && record->data &&
                HeadsetCMDDataConversions::versionString(record->data->version) ==
                    VersionUtils::version0015) {
                auto product = std::make_shared<HeadsetProductInfoData>();
                product->productType = 1;
                product->productModel = 1;
                product->platformType = 1;
                product->platformModel = 1;
                product->solutionId = 1;
                product->manufactureId = 1;
                fields.dongleProductData = std::move(product);
            }
        });
        return C::headsetDongleVersionInfoGet;
    }

    C batteryInfo(std::uint8_t, const ResourceModelPtr& frame) {
        return store(
            Parser::parseBatteryInfoGetCMDResponse(frame),
            [](Fields & f) -> auto& { return f.batteryInfoData; }, Storing::onlineRule,
            C::headsetBatteryInfoGet);
    }

    C playVolume(std::uint8_t id, const ResourceModelPtr& frame) {
        const auto slot = [](Fields & f) -> auto& {
            return f.playVolumeData;
        };
        if (id == enumRawValue(HeadsetCMDTypeEnum::playVolumeGetCMDResponse)) {
            return store(Parser::parsePlayVolumeGetCMDResponse(frame), slot, Storing::onlineRule,
                         C::headsetPlayVolumeGet);
        }
        return store(Parser::parsePlayVolumeSetCMDResponse(frame), slot, Storing::onlineRule,
                     C::headsetPlayVolumeSet);
    }

    C safeHearing(std::uint8_t id, const ResourceModelPtr& frame) {
        const auto slot = [](Fields & f) -> auto& {
            return f.safeHearingData;
        };
        if (id == enumRawValue(HeadsetCMDTypeEnum::safeHearingGetCMDResponse)) {
            return store(Parser::parseSafeHearingGetCMDResponse(frame), slot, Storing::onlineRule,
                         C::headsetSafeHearingGet);
        }
        return store(Parser::parseSafeHearingSetCMDResponse(frame), slot, Storing::onlineRule,
                     C::headsetSafeHearingSet);
    }

    C micVolume(std::uint8_t id, const ResourceModelPtr& frame) {
        const auto slot = [](Fields & f) -> auto& {
            return f.micVolumeData;
        };
        if (id == enumRawValue(HeadsetCMDTypeEnum::micVolumeGetCMDResponse)) {
            return store(Parser::parseMicVolumeGetCMDResponse(frame), slot, Storing::onlineRule,
                         C::headsetMicVolumeGet);
        }
        return store(Parser::parseMicVolumeSetCMDResponse(frame), slot, Storing::onlineRule,
                     C::headsetMicVolumeSet);
    }

    C voiceEQ(std::uint8_t id, const ResourceModelPtr& frame) {
        const auto slot = [](Fields & f) -> auto& {
            return f.voiceEQData;
        };
        if (id == enumRawValue(HeadsetCMDTypeEnum::voiceEQGetCMDResponse)) {
            return store(Parser::parseVoiceEQGetCMDResponse(frame), slot, Storing::onlineRule,
                         C::headsetVoiceEQGet);
        }
        return store(Parser::parseVoiceEQSetCMDResponse(frame), slot, Storing::onlineRule,
                     C::headsetVoiceEQSet);
    }

    C hearYourselfVolume(std::uint8_t id, const ResourceModelPtr& frame) {
        const auto slot = [](Fields & f) -> auto& {
            return f.hearYourselfVolumeData;
        };
        if (id == enumRawValue(HeadsetCMDTypeEnum::hearYourselfVolumeGetCMDResponse)) {
            return store(Parser::parseHearYourselfVolumeGetCMDResponse(frame), slot,
                         Storing::onlineRule, C::headsetHearYourselfVolumeGet);
        }
        return store(Parser::parseHearYourselfVolumeSetCMDResponse(frame), slot,
                     Storing::onlineRule, C::headsetHearYourselfVolumeSet);
    }

    C touchControl(std::uint8_t id, const ResourceModelPtr& frame) {
        using T = HeadsetCMDTypeEnum;
        if constexpr (Traits::multiFunctionTouchKeys > 0) {
            const auto slot = [](Fields & f) -> auto& {
                return LineModel::multiFunctionTouchData(f);
            };
            if (id == enumRawValue(T::touchControlButtonMultiFunctionGetCMDResponse)) {
                return store(Parser::parseTouchControlButtonMultiFunctionGetCMDResponse(frame),
                             slot, Storing::onlineRule, C::headsetTouchControlGet);
            }
            if (id == enumRawValue(T::touchControlButtonMultiFunctionSetCMDResponse)) {
                return store(Parser::parseTouchControlButtonMultiFunctionSetCMDResponse(frame),
                             slot, Storing::onlineRule, C::headsetTouchControlSet);
            }
        }
        if constexpr (Traits::volumeKnobTouch) {
            const auto slot = [](Fields & f) -> auto& {
                return LineModel::volumeKnobTouchData(f);
            };
            if (id == enumRawValue(T::touchControlButtonVolumeKnobGetCMDResponse)) {
                return store(Parser::parseTouchControlButtonVolumeKnobGetCMDResponse(frame), slot,
                             Storing::onlineRule, C::headsetTouchControlGet);
            }
            if (id == enumRawValue(T::touchControlButtonVolumeKnobSetCMDResponse)) {
                return store(Parser::parseTouchControlButtonVolumeKnobSetCMDResponse(frame), slot,
                             Storing::onlineRule, C::headsetTouchControlSet);
            }
        }
        return C::invalid;
    }

    // 0x71, 0x73 and the headset's own 0x74 land in the sound EQ; 0x77 and 0x79 in the custom EQ.
    C soundEQ(std::uint8_t id, const ResourceModelPtr& frame) {
        using T = HeadsetCMDTypeEnum;
        const auto eq = [](Fields & f) -> auto& {
            return f.soundEQData;
        };
        const auto custom = [](Fields & f) -> auto& {
            return f.soundEQCustomData;
        };
        switch (static_cast<T>(id)) {
            case T::soundEQGetCMDResponse:
                return store(Parser::parseSoundEQGetCMDResponse(frame), eq, Storing::onlineRule,
                             C::headsetSoundEQGet);
            case T::soundEQSetCMDResponse:
                return store(Parser::parseSoundEQSetCMDResponse(frame), eq, Storing::onlineRule,
                             C::headsetSoundEQSet);
            case T::soundEQCMDReceive:
                return store(Parser::parseSoundEQCMDReceive(frame), eq, Storing::asIs,
                             C::headsetSoundEQReport);
            case T::soundEQCustomGetCMDResponse:
                return store(Parser::parseSoundEQCustomGetCMDResponse(frame), custom,
                             Storing::onlineRule, C::headsetSoundEQCustomGet);
            case T::soundEQCustomSetCMDResponse:
                return store(Parser::parseSoundEQCustomSetCMDResponse(frame), custom,
                             Storing::onlineRule, C::headsetSoundEQCustomSet);
            default:
                return C::invalid;
        }
    }

    C micStatus(std::uint8_t id, const ResourceModelPtr& frame) {
        const auto slot = [](Fields & f) -> auto& {
            return f.micStatusData;
        };
        if (id == enumRawValue(HeadsetCMDTypeEnum::micStatusGetCMDResponse)) {
            return store(Parser::parseMicStatusGetCMDResponse(frame), slot, Storing::onlineRule,
                         C::headsetMicStatusGet);
        }
        return store(Parser::parseMicStatusCMDReceive(frame), slot, Storing::asIs,
                     C::headsetMicStatusReport);
    }

    static constexpr std::array<Step, 13> kSteps{
        &HeadsetCMDHandler::deviceProductInfo, &HeadsetCMDHandler::deviceVersionInfo,
        &HeadsetCMDHandler::dongleProductInfo, &HeadsetCMDHandler::dongleVersionInfo,
        &HeadsetCMDHandler::batteryInfo,       &HeadsetCMDHandler::playVolume,
        &HeadsetCMDHandler::safeHearing,       &HeadsetCMDHandler::micVolume,
        &HeadsetCMDHandler::voiceEQ,           &HeadsetCMDHandler::hearYourselfVolume,
        &HeadsetCMDHandler::touchControl,      &HeadsetCMDHandler::soundEQ,
        &HeadsetCMDHandler::micStatus};

    std::shared_ptr<DeviceDataModel> deviceDataModel_;
    Delegate* callback_;
};

}  // namespace quorvel
