#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetCMDParser.h"
#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetDataModel.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"
#include "Utils/VersionUtils.h"

namespace quorvel {

// The response handler of one headset line: finds the command table's row of a frame's command
// code, lets the line's parser make the record by the row's layout, stores it in the row's slot of
// the line's data model by the row's storing rule and tells the listener (the line's device
// manager) the row's data-updated code. Frames of codes the line does not store are dropped
// silently. A failed answer (status 0) never replaces the stored record: its content is not the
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
        const C code = storeAnswer(*frame->type, frame,
                                   std::make_index_sequence<headsetCommandTable.size()>{});
        if (code != C::invalid && callback_ != nullptr) {
            callback_->deviceDataUpdated(code);
        }
    }

  private:
    using C = DataTypeEnum;
    using S = HeadsetDataSlot;

    static constexpr std::uint8_t STATUS_FAILED = 0;
    static constexpr std::uint8_t STATUS_OFFLINE = 2;

    // The row whose answer code is `id` stores the frame; each answer code has one row.
    template <std::size_t... Row>
    C storeAnswer(std::uint8_t id, const ResourceModelPtr& frame, std::index_sequence<Row...>) {
        C code = C::invalid;
        static_cast<void>(((id == enumRawValue(headsetCommandTable[Row].answer) &&
                            (code = storeRow<Row>(frame), true)) ||
                           ...));
        return code;
    }

    template <std::size_t Row>
    C storeRow(const ResourceModelPtr& frame) {
        constexpr const HeadsetCommandRow& row = headsetCommandTable[Row];
        if constexpr (row.slot == S::none || !headsetLineDecodes(Line, row.answer)) {
            return C::invalid;
        } else {
            using Record =
                HeadsetDataResModel<typename std::remove_reference_t<decltype(slot<row.slot>(
                    std::declval<Fields&>()))>::element_type>;
            const std::optional<Record> record =
                Parser::template parseAnswer<Record, row.answer>(frame);
            if (!record) {
                return C::invalid;
            }
            deviceDataModel_->update([&](Fields& fields) {
                apply(fields, *record, slot<row.slot>(fields), row.storing);
                if constexpr (row.slot == S::dongleVersion) {
                    fillLegacyDongleProduct(fields, *record);
                }
            });
            return static_cast<C>(enumRawValue(row.dataUpdated));
        }
    }

    template <typename Record, typename Field>
    static void apply(Fields& fields, const Record& record, Field& field,
                      HeadsetStoringRule storing) {
        if (storing == HeadsetStoringRule::onlineRule && record.status == STATUS_OFFLINE) {
            fields.isOnline = false;
            field = nullptr;
            return;
        }
        if (storing == HeadsetStoringRule::onlineRule) {
            fields.isOnline = true;
        }
        if (record.status != STATUS_FAILED) {
            field = record.data;
        }
    }

    // A dongle of version 0.0.1.5 cannot tell its product; it gets a product record of all ones so
    // that the device-info sync stops asking for it.
    template <typename Record>
    static void fillLegacyDongleProduct(Fields& fields, const Record& record) {
        if (record.status == STATUS_FAILED || !record.data ||
            HeadsetCMDDataConversions::versionString(record.data->version) !=
                VersionUtils::version0015) {
            return;
        }
        auto product = std::make_shared<HeadsetProductInfoData>();
        product->productType = 1;
        product->productModel = 1;
        product->platformType = 1;
        product->platformModel = 1;
        product->solutionId = 1;
        product->manufactureId = 1;
        fields.dongleProductData = std::move(product);
    }

    // The data model's record of a slot.
    template <S Slot>
    static auto& slot(Fields& f) {
        if constexpr (Slot == S::deviceProduct) {
            return f.deviceProductData;
        } else if constexpr (Slot == S::deviceVersion) {
            return f.deviceVersionData;
        } else if constexpr (Slot == S::dongleProduct) {
            return f.dongleProductData;
        } else if constexpr (Slot == S::dongleVersion) {
            return f.dongleVersionData;
        } else if constexpr (Slot == S::batteryInfo) {
            return f.batteryInfoData;
        } else if constexpr (Slot == S::playVolume) {
            return f.playVolumeData;
        } else if constexpr (Slot == S::safeHearing) {
            return f.safeHearingData;
        } else if constexpr (Slot == S::micVolume) {
            return f.micVolumeData;
        } else if constexpr (Slot == S::voiceEQ) {
            return f.voiceEQData;
        } else if constexpr (Slot == S::hearYourselfVolume) {
            return f.hearYourselfVolumeData;
        } else if constexpr (Slot == S::multiFunctionTouch) {
            return LineModel::multiFunctionTouchData(f);
        } else if constexpr (Slot == S::volumeKnobTouch) {
            return LineModel::volumeKnobTouchData(f);
        } else if constexpr (Slot == S::soundEQ) {
            return f.soundEQData;
        } else if constexpr (Slot == S::soundEQCustom) {
            return f.soundEQCustomData;
        } else {
            static_assert(Slot == S::micStatus, "a stored answer has a slot");
            return f.micStatusData;
        }
    }

    std::shared_ptr<DeviceDataModel> deviceDataModel_;
    Delegate* callback_;
};

}  // namespace quorvel
