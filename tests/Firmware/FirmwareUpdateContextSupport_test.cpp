/*
 * Checks four functions the firmware update relies on: normalising a digest text, judging a
 * download address, telling the edition from a version and wording the log line of a check. The
 * tests share no state. An empty optional means no usable digest, no known edition or nothing to
 * log, but for the address check it means the address is accepted.
 */
#include "Firmware/FirmwareUpdateContextSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(FirmwareUpdateContextSupportTest, ServerDigestsAreReadAsThirtyTwoHexDigits) {
    // Starts with two zeros so that a text that lost them can be tried: its 30 digits are padded
    // on the left to 32.
    const std::string digest = "00a1b2c3d4e5f60718293a4b5c6d7e8f";
    struct Case {
        std::string text;
        std::optional<std::string> normalised;
    };
    const std::vector<Case> cases{
        {digest, digest},
        {"00A1B2C3D4E5F60718293A4B5C6D7E8F", digest},
        {"a1b2c3d4e5f60718293a4b5c6d7e8f", digest},
        {"A1b2C3d4E5f60718293a4b5c6d7e8F", digest},
        {"0", std::string(32, '0')},
        {"", std::nullopt},
        {"0" + digest, std::nullopt},  // 33 digits
        {"g0a1b2c3d4e5f60718293a4b5c6d7e8f", std::nullopt},
        {" a1b2c3d4e5f60718293a4b5c6d7e8f", std::nullopt},
        {"0x" + digest.substr(2), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizedMd5Hex(c.text), c.normalised) << '"' << c.text << '"';
    }
}

TEST(FirmwareUpdateContextSupportTest, FirmwareIsFetchedOverHttpsOnly) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"https://files.example.com/fw/a.bin", true},
        {"HTTPS://files.example.com:8443/a.bin?x=1", true},
        {"http://127.0.0.1:8080/a.bin", true},
        {"http://127.4.5.6/a.bin", true},
        {"http://localhost/a.bin", true},
        {"http://[::1]:9000/a.bin", true},
        {"http://files.example.com/a.bin", false},
        {"http://127.0.0.1.example.com/a.bin", false},
        {"http://user@127.0.0.1@evil.example.com/a.bin", false},
        {"http://128.0.0.1/a.bin", false},
        {"ftp://files.example.com/a.bin", false},
        {"file:///tmp/a.bin", false},
        {"https:///a.bin", false},
        {"https://files.example.com/a b.bin", false},
        {"/tmp/a.bin", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(!firmwareDownloadAddressError(url).has_value(), allowed) << url;
    }
}

TEST(FirmwareUpdateContextSupportTest, TheRondel3EditionFollowsTheFirstVersionByte) {
    EXPECT_EQ(firmwareEditionFromVersion(Bytes{0, 1, 0, 0}), true);
    EXPECT_EQ(firmwareEditionFromVersion(Bytes{1, 0, 0, 0}), false);
    // No edition is not the same as false: a first byte of 2 must not pass for 1.
    EXPECT_EQ(firmwareEditionFromVersion(Bytes{2, 0, 0, 0}), std::nullopt);
    EXPECT_EQ(firmwareEditionFromVersion(Bytes{}), std::nullopt);
    EXPECT_EQ(firmwareEditionFromVersion(std::nullopt), std::nullopt);
}

TEST(FirmwareUpdateContextSupportTest, AFailedCheckLogsItsErrorOrTheFallback) {
    FirmwareCheckSummary summary;
    summary.failed = true;
    summary.headset = false;
    summary.lastError = "No firmware";
    EXPECT_EQ(firmwareCheckResultLine(summary),
              (FirmwareLogLine{LogFlag::error, "检查Dongle固件更新失败！Error: No firmware"}));
    // Without an error text the line must still be complete, so the fallback wording takes its
    // place.
    summary.lastError.reset();
    EXPECT_EQ(firmwareCheckResultLine(summary),
              (FirmwareLogLine{LogFlag::error, "检查Dongle固件更新失败！Error: 未知错误"}));
    // Neither failed nor checked (a check still running): nothing to log.
    EXPECT_EQ(firmwareCheckResultLine(FirmwareCheckSummary{}), std::nullopt);
}

}  // namespace
}  // namespace quorvel
