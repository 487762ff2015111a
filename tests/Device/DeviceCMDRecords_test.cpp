/*
 * Checks three building blocks of the device layer: the text form of an answer record, the
 * conversion of raw numbers to enumeration cases, and a weak reference to a listener. One listener
 * object is looked up under several delegate interfaces and called through two of them, so a wrong
 * cast shows in its counters. The last test drops the listener and expects lookups to come back
 * empty.
 */
#include "Device/Common/DeviceCMDRecords.h"

#include <gtest/gtest.h>

#include "Device/Common/WeakDelegateRef.h"
#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Headset/Rondel3/HRD_DataModel.h"

namespace quorvel {
namespace {

TEST(DeviceCMDRecordsTest, DescribesAnAnswer) {
    EXPECT_EQ(
        (DeviceResponseCMDItem{Bytes{0x5A, 0xA5}, SendCMDResponseStatus::success}).description(),
        "CMDRes = 5a a5, Status = success");
    EXPECT_EQ((DeviceResponseCMDItem{std::nullopt, std::nullopt}).description(),
              "CMDRes = , Status = ");
    // An empty byte list prints exactly like an absent one, so the text alone cannot tell the two
    // apart.
    EXPECT_EQ((DeviceResponseCMDItem{Bytes{}, SendCMDResponseStatus::readTimeout}).description(),
              "CMDRes = , Status = readTimeout");
}

TEST(DeviceCMDRecordsTest, StatusValuesTakeOnlyTheirRawValues) {
    EXPECT_EQ(enumFromRawValue<SendCMDResponseStatus>(4), SendCMDResponseStatus::readTimeout);
    // 5 is one past readTimeout and has no case, so the conversion gives an empty result, not an
    // invalid enumerator.
    EXPECT_FALSE(enumFromRawValue<SendCMDResponseStatus>(5));
    EXPECT_EQ(enumFromRawValue<DeviceConnectStatusEnum>(1), DeviceConnectStatusEnum::connected);
    EXPECT_FALSE(enumFromRawValue<DeviceConnectStatusEnum>(2));
    EXPECT_FALSE(enumFromRawValue<DeviceConnectStatusEnum>(-1));
    EXPECT_FALSE(enumFromRawValue<HeadsetCorvaneDeviceDataTypeEnum>(27));
    EXPECT_FALSE(enumFromRawValue<HeadsetCorvaneDeviceDataTypeEnum>(-1));
    EXPECT_EQ(enumFromRawValue<HeadsetRondel3DeviceDataTypeEnum>(26),
              HeadsetRondel3DeviceDataTypeEnum::headsetHearYourselfStatusSet);
}

// One object implements both interfaces; the overrides differ only in their parameter type, and
// separate counters show which one a call reached.
class BothLinesListener : public HeadsetCorvaneDeviceDataDelegate,
                          public HeadsetRondel3DeviceDataDelegate {
  public:
    void deviceDataUpdated(HeadsetCorvaneDeviceDataTypeEnum) override { ++corvaneCalls; }
    void deviceDataUpdated(HeadsetRondel3DeviceDataTypeEnum) override { ++rondelCalls; }
    int corvaneCalls = 0;
    int rondelCalls = 0;
};

TEST(DeviceCMDRecordsTest, WeakDelegateRefFindsEachProtocolOfOneListener) {
    WeakDelegateRef empty;
    EXPECT_FALSE(empty.delegate());

    auto listener = std::make_shared<BothLinesListener>();
    WeakDelegateRef ref(listener);
    const auto corvane = ref.delegateAs<HeadsetCorvaneDeviceDataDelegate>();
    const auto rondel = ref.delegateAs<HeadsetRondel3DeviceDataDelegate>();
    ASSERT_TRUE(corvane);
    ASSERT_TRUE(rondel);
    // The listener does not implement this interface, so the lookup must come back empty.
    EXPECT_FALSE(ref.delegateAs<HeadsetCorvaneDeviceConnectDelegate>());
    corvane->deviceDataUpdated(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    rondel->deviceDataUpdated(HeadsetRondel3DeviceDataTypeEnum::headsetSoundEQReport);
    EXPECT_EQ(listener->corvaneCalls, 1);
    EXPECT_EQ(listener->rondelCalls, 1);
}

TEST(DeviceCMDRecordsTest, WeakDelegateRefReadsEmptyOnceTheListenerIsGone) {
    auto listener = std::make_shared<BothLinesListener>();
    WeakDelegateRef ref;
    ref.setDelegate(listener);
    EXPECT_EQ(ref.delegate(), listener);
    // Drops the last strong reference; if the WeakDelegateRef owned the listener, the lookups
    // below would still find it.
    listener.reset();
    EXPECT_FALSE(ref.delegate());
    EXPECT_FALSE(ref.delegateAs<HeadsetCorvaneDeviceDataDelegate>());
}

}  // namespace
}  // namespace quorvel
