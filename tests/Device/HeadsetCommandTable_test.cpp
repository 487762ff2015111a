#include "Device/Headset/Common/HeadsetCommandTable.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Headset/Pallix/HPX_DataModel.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Device/Headset/Tamber/HTB_DataModel.h"
#include "Simulated/SimulatedHeadset.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

template <HeadsetSubtype Line>
class CodeListener : public HeadsetDeviceDataDelegateOf<Line> {
  public:
    void deviceDataUpdated(typename HeadsetDeviceDataType<Line>::Enum dataType) override {
        codes.push_back(static_cast<int>(dataType));
    }
    std::vector<int> codes;
};

// Every request of the table, sent bare to a simulated headset of the line: the headset answers
// with the row's answer code, it answers every request whose answer the line decodes, and the
// line's handler reports the row's data-updated code for exactly the answers the row stores.
// Requests that take a payload are refused, which the answer's code and the report do not change.
template <HeadsetSubtype Line>
void checkEveryRequestOfTheTable() {
    using Handler = HeadsetCMDHandler<Line>;
    for (const HeadsetCommandRow& row : headsetCommandTable) {
        if (!row.hasRequest) {
            continue;
        }
        SCOPED_TRACE(std::string(rawValue(Line)) + " request " +
                     StringUtils::hexString(Bytes{enumRawValue(row.request)}));
        SimulatedHeadset headset{Line};
        const std::optional<Bytes> answer = headset.answer(SimulatedHeadset::commandReport(
            HeadsetPallixCMDBuilderUtil::buildEmptyCMD(enumRawValue(row.request))));
        const bool decoded = headsetLineDecodes(Line, row.answer);
        if (!answer) {
            EXPECT_FALSE(decoded) << "the line decodes an answer its headset never gives";
            continue;
        }
        const std::optional<Bytes> frame = HeadsetFrameCodec::checkFrame(*answer);
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ((*frame)[3], enumRawValue(row.answer));
        EXPECT_EQ(headsetAnswerCode(enumRawValue(row.request)), enumRawValue(row.answer));

        auto model = std::make_shared<typename Handler::DeviceDataModel>();
        CodeListener<Line> listener;
        Handler handler{model, &listener};
        handler.handleResponse(HeadsetCMDParser<Line>::parseResourceModel(*answer));
        const std::vector<int> expected = decoded && row.slot != HeadsetDataSlot::none
                                              ? std::vector<int>{static_cast<int>(row.dataUpdated)}
                                              : std::vector<int>{};
        EXPECT_EQ(listener.codes, expected);
    }
}

TEST(HeadsetCommandTableTest, EveryRequestIsAnsweredAndStoredAsItsRowSays) {
    checkEveryRequestOfTheTable<HeadsetSubtype::corvane>();
    checkEveryRequestOfTheTable<HeadsetSubtype::pallix>();
    checkEveryRequestOfTheTable<HeadsetSubtype::tamber>();
    checkEveryRequestOfTheTable<HeadsetSubtype::rondel3>();
}

TEST(HeadsetCommandTableTest, ARequestTheTableDoesNotKnowIsAnsweredByItsCodePlusOne) {
    EXPECT_EQ(headsetAnswerCode(0xC0), 0xC1);
    EXPECT_EQ(headsetCommandByAnswer(0xC1), nullptr);
}

}  // namespace
}  // namespace quorvel
