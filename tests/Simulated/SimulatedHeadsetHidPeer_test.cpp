/*
 * Checks the HID side of a simulated headset: commands go in as feature report 3 and answers come
 * out as feature report 5. The fixture's write and read helpers wrap these two calls, and the peer
 * takes its time from a clock the test moves by hand, so delays are tested without sleeping.
 */
#include "Simulated/SimulatedHeadsetHidPeer.h"

#include <gtest/gtest.h>

#include <array>

#include "Device/Headset/Common/HeadsetFrameCodec.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;

class SimulatedHeadsetHidPeerTest : public ::testing::Test {
  protected:
    std::chrono::steady_clock::time_point now{};
    std::shared_ptr<SimulatedHeadset> headset =
        std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3);
    // Declared last, since it is built from the headset and its clock reads now through the
    // fixture.
    SimulatedHeadsetHidPeer peer{headset, [this] { return now; }};

    int write(const Bytes& frame) {
        return peer.onSetReport(HidReportType::feature, 3, SimulatedHeadset::commandReport(frame));
    }
    Bytes read() {
        std::array<std::uint8_t, 31> buffer{};
        // A read fills all 31 bytes, even when no answer is ready; the caller then sees zeros.
        const int count = peer.onGetFeatureReport(5, buffer);
        EXPECT_EQ(count, 31);
        return Bytes(buffer.begin(), buffer.end());
    }
};

TEST_F(SimulatedHeadsetHidPeerTest, CommandOnReportThreeAnswerOnReportFive) {
    EXPECT_EQ(peer.info().vendorId, 0x38C2);
    EXPECT_EQ(peer.info().productId, 0x1003);
    ASSERT_EQ(write(*HeadsetFrameCodec::buildCMD(0x80)), HidResult::success);
    const Bytes answer = read();
    // Byte 3 holds the code, and an answer's code is the command's plus one: 0x80 is answered by
    // 0x81.
    EXPECT_EQ(answer[3], 0x81);
    EXPECT_EQ(read(), Bytes(31, 0));  // nothing more queued

    std::array<std::uint8_t, 31> buffer{};
    EXPECT_EQ(peer.onGetFeatureReport(3, buffer), HidResult::badArgument);
    EXPECT_EQ(peer.onSetReport(HidReportType::output, 3, Bytes(31, 0)), HidResult::badArgument);
}

TEST_F(SimulatedHeadsetHidPeerTest, AnAnswerReadsAsZerosUntilItsDelayHasPassed) {
    headset->setAnswerDelay(100ms);
    write(*HeadsetFrameCodec::buildCMD(0x80));
    now += 99ms;
    // At 99 ms of 100 the answer is held back, and that early read does not use it up: one
    // millisecond later it arrives whole.
    EXPECT_EQ(read(), Bytes(31, 0));
    now += 1ms;
    EXPECT_EQ(read()[3], 0x81);

    // A report of the headset's own that was waiting before the command is read meanwhile.
    headset->pressEQButton();
    write(*HeadsetFrameCodec::buildCMD(0x80));
    EXPECT_EQ(read()[3], 0x74);
    EXPECT_EQ(read(), Bytes(31, 0));
    now += 100ms;
    EXPECT_EQ(read()[3], 0x81);
}

TEST_F(SimulatedHeadsetHidPeerTest, StalledTransfersFail) {
    peer.setWriteFailure(true);
    EXPECT_EQ(write(*HeadsetFrameCodec::buildCMD(0x80)), HidResult::ioError);
    // A failed write stops at the peer, so the headset has no record of the command.
    EXPECT_TRUE(headset->receivedReports().empty());
    peer.setWriteFailure(false);
    peer.setReadFailure(true);
    std::array<std::uint8_t, 31> buffer{};
    EXPECT_EQ(peer.onGetFeatureReport(5, buffer), HidResult::ioError);
}

}  // namespace
}  // namespace quorvel
