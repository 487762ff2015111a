// Feeds arbitrary bytes to everything that reads what a headset sends: the frame check, every
// line's parser and handler, and the simulated headset's side of the exchange. Random bytes seldom
// carry a valid check value, so half of the inputs are first wrapped into a well-formed frame.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Common/HeadsetPayloadLayouts.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDHandler.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDHandler.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDHandler.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDHandler.h"
#include "Simulated/SimulatedHeadset.h"

namespace {

using namespace quorvel;

template <HeadsetSubtype Line>
class Listener : public HeadsetDeviceDataDelegateOf<Line> {
  public:
    void deviceDataUpdated(typename HeadsetDeviceDataType<Line>::Enum dataType) override {
        last = dataType;
    }
    typename HeadsetDeviceDataType<Line>::Enum last{};
};

template <HeadsetSubtype Line>
void handleWithLine(ByteView bytes) {
    using Handler = HeadsetCMDHandler<Line>;
    static auto model = std::make_shared<typename Handler::DeviceDataModel>();
    static Listener<Line> listener;
    static Handler handler(model, &listener);
    handler.handleResponse(HeadsetCMDParser<Line>::parseResourceModel(bytes));
    // Read back what was stored so that a half-built record would show.
    const auto fields = model->snapshot();
    if (fields.soundEQData && fields.soundEQData->soundEQBuffer) {
        volatile std::size_t size = fields.soundEQData->soundEQBuffer->size();
        (void)size;
    }
    if (fields.dongleVersionData) {
        (void)HeadsetCMDDataConversions::versionString(fields.dongleVersionData->version);
    }
    if (fields.deviceProductData) {
        (void)HeadsetCMDDataConversions::productInfoString(fields.deviceProductData.get());
    }
}

void feedEveryReader(ByteView bytes) {
    (void)HeadsetFrameCodec::checkFrame(bytes);
    (void)HeadsetFrameCodec::checkCRC(bytes);
    (void)HeadsetPayloadLayouts::split(bytes);
    handleWithLine<HeadsetSubtype::corvane>(bytes);
    handleWithLine<HeadsetSubtype::pallix>(bytes);
    handleWithLine<HeadsetSubtype::tamber>(bytes);
    handleWithLine<HeadsetSubtype::rondel3>(bytes);
    (void)HeadsetCMDDataConversions::int16ArrayFromBytes(bytes);
}

void feedSimulatedHeadset(ByteView item) {
    static SimulatedHeadset headsets[] = {
        SimulatedHeadset(HeadsetSubtype::corvane), SimulatedHeadset(HeadsetSubtype::pallix),
        SimulatedHeadset(HeadsetSubtype::tamber), SimulatedHeadset(HeadsetSubtype::rondel3)};
    for (SimulatedHeadset& headset : headsets) {
        headset.clearReceivedReports();
        (void)headset.answer(SimulatedHeadset::commandReport(item));
        const Bytes report = headset.nextFeatureReport();
        feedEveryReader(report);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const ByteView input(data, size);
    const std::uint8_t mode = input[0];
    const ByteView rest = input.subspan(1);
    if ((mode & 0x01U) == 0) {
        feedEveryReader(rest);
        feedSimulatedHeadset(rest);
        return 0;
    }
    if (rest.empty()) {
        return 0;
    }
    // A well-formed frame of an arbitrary type and payload, optionally followed by padding.
    const std::optional<Bytes> frame = HeadsetFrameCodec::buildCMD(rest[0], rest.subspan(1));
    if (!frame) {
        return 0;
    }
    Bytes padded = *frame;
    padded.resize(padded.size() + (mode >> 4U), mode);
    feedEveryReader(padded);
    feedSimulatedHeadset(*frame);
    return 0;
}
