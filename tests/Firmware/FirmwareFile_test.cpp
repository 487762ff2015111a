/*
 * Checks how firmware images are recognised, first through free functions and then through two
 * upgrade managers working on files written to a test folder. The parsing checks split a file name
 * into fields and turn its version text into bytes, and the Rondel3 manager's verdicts depend on
 * both. The Corvane manager decides from bytes inside the image instead, so its files carry
 * misleading names on purpose. Between these, the status checks pin the numbers behind the upgrade
 * enumerations, which must survive conversion in both directions.
 */
#include "Firmware/FirmwareFile.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "Firmware/FWUpgradeStatus.h"
#include "Firmware/HeadsetCorvaneFWUpgradeManager.h"
#include "Firmware/HeadsetRondel3FWUpgradeManager.h"
#include "Firmware/HeadsetTamberPallixFWUpgradeManagers.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/FakeFirmwareDeviceManagerHooks.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/VirtualClock.h"

namespace quorvel {
namespace {

const FWFilenameRule rondel3Rule{"QW5283", "Dongle", "Headphone"};

// An expected nullopt means the name is refused outright. That differs from a model holding just
// its first field, which is the result when the code matches but the type word does not.
struct NameCase {
    const char* path;
    std::optional<FWFilenameModel> expected;
};

TEST(FirmwareFilenameTest, SplitsTheFiveFieldsOfALineFileName) {
    using M = FWFilenameModel;
    const std::vector<NameCase> cases{
        {"/a/b/QW5283_Dongle_V1.0.2.3_A1B2_D7.bin", M{"QW5283", "Dongle", "1.0.2.3", "A1B2", "D7"}},
        {"QW5283_Headphone_1.0.2.3_x_y.bin", M{"QW5283", "Headphone", "1.0.2.3", "x", "y"}},
        {"QW5283__Dongle_V0.1.2.3_A_B.bin", M{"QW5283", "Dongle", "0.1.2.3", "A", "B"}},
        {"_QW5283_Dongle_vV0.1.2.3_A_B_.bin", M{"QW5283", "Dongle", "vV0.1.2.3", "A", "B"}},
        {"QW5283_Dongle_VV0.1_A_B.bin", M{"QW5283", "Dongle", "V0.1", "A", "B"}},
        {"QW5283_Dongle_V0.1.2.3_A_B_C.bin", M{"QW5283", "Dongle", "0.1.2.3", "A", "B"}},
        {"QW5283_Dongle_V0.1.2.3_A_D7nib.bin", M{"QW5283", "Dongle", "0.1.2.3", "A", "D7"}},
        {"QW5283_Dongle_V0.1.2.3_A_bD7.bin", M{"QW5283", "Dongle", "0.1.2.3", "A", "D7"}},
        {"QW5283_Firmware_V0.1.2.3_A_B.bin",
         M{"QW5283", std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"QW5283_dongle_V0.1.2.3_A_B.bin",
         M{"QW5283", std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"QW5283_Dongle_V0.1.2.3_A.bin", std::nullopt},
        {"QW5284_Dongle_V0.1.2.3_A_B.bin", std::nullopt},
        {"qw5283_Dongle_V0.1.2.3_A_B.bin", std::nullopt},
        {"QW5283_Dongle_V0.1.2.3_A_B.BIN", std::nullopt},
        {"QW5283_Dongle_V0.1.2.3_A_B", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        // The path is streamed because all cases share this one line, and a failed expectation
        // does not stop the loop.
        EXPECT_EQ(parseFirmwareFilename(c.path, rondel3Rule), c.expected) << c.path;
    }
    // Without a model code no name passes.
    EXPECT_EQ(parseFirmwareFilename("QW5283_Dongle_V0.1.2.3_A_B.bin", FWFilenameRule{}),
              std::nullopt);
}

TEST(FirmwareFilenameTest, VersionBytesAreOnePerPart) {
    EXPECT_EQ(firmwareVersionBytes("0.1.2.3"), (Bytes{0, 1, 2, 3}));
    // An empty part is skipped rather than counted as zero, otherwise this would give five bytes.
    // A part that is not a byte value, such as 256 or a, becomes 0 and keeps its place.
    EXPECT_EQ(firmwareVersionBytes("0..1.2.3"), (Bytes{0, 1, 2, 3}));
    EXPECT_EQ(firmwareVersionBytes("256.1.2.3"), (Bytes{0, 1, 2, 3}));
    EXPECT_EQ(firmwareVersionBytes("1.2.3"), (Bytes{1, 2, 3}));
    EXPECT_EQ(firmwareVersionBytes("1.a.2.3"), (Bytes{1, 0, 2, 3}));
    EXPECT_EQ(firmwareVersionBytes(""), Bytes{});

    // A server's version must be four plain numbers.
    EXPECT_EQ(strictVersionBytes("1.0.2.255"), (Bytes{1, 0, 2, 255}));
    // Several of these pass the lenient conversion above: 1..2.3 would shrink to three bytes and
    // 256 would turn into 0. Here one bad part refuses the whole text.
    for (const char* bad : {"1.0.2", "1.0.2.3.4", "1..2.3", "1.a.2.3", "256.0.0.0", "+1.0.0.0",
                            "1.0.0.0 ", "0001.0.0.0", ""}) {
        EXPECT_EQ(strictVersionBytes(bad), std::nullopt) << bad;
    }
}

TEST(FirmwareFilenameTest, StatusValuesKeepTheirRawValues) {
    EXPECT_EQ(upgradeStatusFromRawValue<HeadsetRondel3UpgradeStatusEnum>(27),
              HeadsetRondel3UpgradeStatusEnum::headsetUpgradeFinish);
    // 28 and -1 lie just outside the values in use, so a raw number must be checked before it
    // becomes a status.
    EXPECT_EQ(upgradeStatusFromRawValue<HeadsetCorvaneUpgradeStatusEnum>(28), std::nullopt);
    EXPECT_EQ(upgradeStatusFromRawValue<HeadsetTamberUpgradeStatusEnum>(-1), std::nullopt);
    EXPECT_EQ(rawValue(HeadsetPallixUpgradeStatusEnum::headsetUpgradeDongleRebootError), 24);
    EXPECT_EQ(rawValue(HeadsetRondel3UpgradeStatusEnum::dongleUpgradeFinish), 13);
    EXPECT_EQ(name(HeadsetRondel3UpgradeStatusEnum::headsetUpgradeDataMigration),
              "headsetUpgradeDataMigration");
    // A headset case is the dongle case plus 13 up to the reboot error, plus 14 after it.
    EXPECT_EQ(rawValue(HeadsetRondel3UpgradeStatusEnum::headsetUpgradeRebootError),
              rawValue(HeadsetRondel3UpgradeStatusEnum::dongleUpgradeRebootError) + 13);
    // The finish values checked above follow the same shift: 13 for the dongle plus 14 is 27 for
    // the headset.
    EXPECT_EQ(rawValue(HeadsetRondel3UpgradeStatusEnum::headsetUpgradeSuccess),
              rawValue(HeadsetRondel3UpgradeStatusEnum::dongleUpgradeSuccess) + 14);
    // Each line's statuses are a type of their own; other enumerations are no statuses.
    static_assert(!std::is_same_v<HeadsetCorvaneUpgradeStatusEnum, HeadsetTamberUpgradeStatusEnum>);
    static_assert(UpgradeStatusEnumeration<HeadsetPallixUpgradeStatusEnum>);
    static_assert(UpgradeStatusEnumeration<FWUpgradeStatus>);
    static_assert(!UpgradeStatusEnumeration<FirmwareImageKind>);
}

// GoogleTest builds a new fixture for each test, so no files or device state carry over. The
// managers are locals of the test bodies and are destroyed before these members, which they are
// constructed with.
class FirmwareFileTestsTest : public ::testing::Test {
  protected:
    VirtualClock clock;
    SimulatedUSBDFUProvider usb;
    FakeFirmwareDeviceManagerHooks hooks;
    FirmwareTestFolder folder;
};

TEST_F(FirmwareFileTestsTest, Rondel3AcceptsByNameAndVersion) {
    const HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const Bytes data = FirmwareTestFolder::pattern(100);
    const auto dongle = folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", data);
    const auto dongleV1 = folder.write("QW5283_Dongle_V1.1.2.3_A_B.bin", data);
    const auto dongleShort = folder.write("QW5283_Dongle_V0.1.2_A_B.bin", data);
    const auto lowerType = folder.write("QW5283_dongle_V0.1.2.3_A_B.bin", data);
    // The name and version are acceptable here, so only the lack of content can cause the refusal.
    const auto empty = folder.write("QW5283_Dongle_V0.0.0.1_A_B.bin", Bytes{});
    const auto headset = folder.write("QW5283_Headphone_V2.0.0.1_A_B.bin", data);
    // This path is never written, though its name would pass.
    const std::string missing = (folder.path() / "QW5283_Dongle_V0.1.2.3_X_Y.bin").string();

    EXPECT_TRUE(manager.isDongleFirmwareFile(dongle));
    EXPECT_FALSE(manager.isDongleFirmwareFile(dongleV1));     // a dongle's version starts with 0
    EXPECT_FALSE(manager.isDongleFirmwareFile(dongleShort));  // three parts
    EXPECT_FALSE(manager.isDongleFirmwareFile(lowerType));    // the type must be written exactly
    EXPECT_FALSE(manager.isDongleFirmwareFile(empty));
    EXPECT_FALSE(manager.isDongleFirmwareFile(missing));
    EXPECT_FALSE(manager.isDongleFirmwareFile(headset));

    EXPECT_TRUE(manager.isHeadsetFirmwareFile(headset, Bytes{2, 9, 9, 9}));
    EXPECT_FALSE(manager.isHeadsetFirmwareFile(headset, Bytes{1, 0, 0, 1}));
    EXPECT_FALSE(manager.isHeadsetFirmwareFile(headset, std::nullopt));  // version not read yet
    // The leading 2 matches, but a device version of three bytes is still refused.
    EXPECT_FALSE(manager.isHeadsetFirmwareFile(headset, Bytes{2, 0, 0}));
    // The version equals the file's own, so the refusal comes from the Dongle type in the name.
    EXPECT_FALSE(manager.isHeadsetFirmwareFile(dongle, Bytes{0, 1, 2, 3}));

    EXPECT_EQ(manager.parseFirmwareFilename(dongle)->version, "0.1.2.3");
}

TEST_F(FirmwareFileTestsTest, CorvaneAcceptsByTheTypeByteAtItsOffset) {
    const HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
    // The size is 32800 + 4, so the four bytes read at the offset are the last in the image.
    Bytes image = FirmwareTestFolder::pattern(32804);
    image[32800] = 0;
    image[32801] = 3;
    image[32802] = 2;
    image[32803] = 1;
    const auto dongle = folder.write("anything.img", image);
    // The same buffer is changed and written again, so each write has to come before the next
    // change. Type 0 marks a dongle image, 1 a headset image, and 2 is neither.
    image[32800] = 1;
    const auto headset = folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", image);
    // One byte short of the four needed. The byte at 32800 exists and is 0, the dongle type, yet a
    // partial read must not count.
    const auto tooShort = folder.write("short.bin", Bytes(32803, 0));
    image[32800] = 2;
    const auto otherType = folder.write("other.bin", image);

    EXPECT_EQ(manager.readFirmwareTypeBytes(dongle), (Bytes{0, 3, 2, 1}));
    EXPECT_TRUE(manager.isDongleFirmwareFile(dongle));
    EXPECT_FALSE(manager.isHeadsetFirmwareFile(dongle, std::nullopt));
    EXPECT_TRUE(manager.isHeadsetFirmwareFile(headset, std::nullopt));  // the name is not looked at
    EXPECT_FALSE(manager.isDongleFirmwareFile(headset));
    EXPECT_EQ(manager.readFirmwareTypeBytes(tooShort), std::nullopt);
    EXPECT_FALSE(manager.isDongleFirmwareFile(tooShort));
    EXPECT_FALSE(manager.isDongleFirmwareFile(otherType));
    EXPECT_FALSE(manager.isHeadsetFirmwareFile(otherType, std::nullopt));
}

}  // namespace
}  // namespace quorvel
