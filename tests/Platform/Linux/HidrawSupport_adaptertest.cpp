#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Platform/Linux/HidrawSupport.h"

namespace quorvel::hidraw {
namespace {

TEST(HidrawReportIdTest, WritesCarryTheIdFirstAndReadsGiveItBack) {
    EXPECT_EQ(outgoingReport(3, Bytes{0x05, 0x03, 0x10}, true), (Bytes{0x03, 0x05, 0x03, 0x10}));
    EXPECT_EQ(outgoingReport(0, Bytes{0x09, 0x40}, true), (Bytes{0x00, 0x09, 0x40}));
    // A device without report ids is sent report number 0, which the kernel leaves off.
    EXPECT_EQ(outgoingReport(3, Bytes{0x05, 0x03, 0x10}, false), (Bytes{0x00, 0x05, 0x03, 0x10}));
    EXPECT_EQ(featureReadBuffer(5, 2, false), (Bytes{0, 0, 0}));

    auto raw = featureReadBuffer(5, 4, true);
    EXPECT_EQ(raw, (Bytes{5, 0, 0, 0, 0}));
    raw = {5, 0xA1, 0xA2, 0xA3, 0xA4};
    std::array<std::uint8_t, 4> out{};
    EXPECT_EQ(copyFeatureData(raw, 5, out), 4U);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0xA1, 0xA2, 0xA3, 0xA4}));

    // Short transfers, the id alone, and transfer counts beyond the buffer stay in bounds.
    out.fill(0);
    EXPECT_EQ(copyFeatureData(raw, 3, out), 2U);
    EXPECT_EQ(out, (std::array<std::uint8_t, 4>{0xA1, 0xA2, 0, 0}));
    EXPECT_EQ(copyFeatureData(raw, 1, out), 0U);
    EXPECT_EQ(copyFeatureData(raw, 0, out), 0U);
    EXPECT_EQ(copyFeatureData(raw, 99, out), 4U);
    std::array<std::uint8_t, 2> small{};
    EXPECT_EQ(copyFeatureData(raw, 5, small), 2U);
}

TEST(HidrawDescriptorTest, FindsFeatureMainItems) {
    // Usage page (vendor), usage, collection, report id 5, report size/count, input, end.
    const Bytes inputOnly{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x05,
                          0x75, 0x08, 0x95, 0x3F, 0x09, 0x01, 0x81, 0x02, 0xC0};
    Bytes withFeature = inputOnly;
    withFeature.insert(withFeature.end() - 1, {0x09, 0x02, 0xB1, 0x02});
    const Bytes fourByteItems{0x27, 0xFF, 0xFF, 0x00, 0x00, 0xB3, 1, 2, 3, 4};
    // A long item whose data holds a byte that would read as Feature if parsed as short items.
    const Bytes longItem{0xFE, 0x02, 0x10, 0xB1, 0x02, 0x81, 0x02};
    const Bytes truncatedFeature{0x09, 0x01, 0xB2, 0x01};
    const Bytes truncatedLong{0xFE, 0x09};

    EXPECT_FALSE(reportDescriptorHasFeatureItems(inputOnly));
    EXPECT_TRUE(reportDescriptorHasFeatureItems(withFeature));
    EXPECT_TRUE(reportDescriptorHasFeatureItems(fourByteItems));
    EXPECT_FALSE(reportDescriptorHasFeatureItems(longItem));
    EXPECT_FALSE(reportDescriptorHasFeatureItems(truncatedFeature));
    EXPECT_FALSE(reportDescriptorHasFeatureItems(truncatedLong));
    EXPECT_FALSE(reportDescriptorHasFeatureItems({}));

    // Report ids: the global item 0x85 (not the same tag as a main or local item).
    EXPECT_TRUE(reportDescriptorUsesReportIds(inputOnly));
    const Bytes unnumbered{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x75, 0x08,
                           0x95, 0x1F, 0x09, 0x02, 0xB1, 0x02, 0x81, 0x02, 0xC0};
    EXPECT_FALSE(reportDescriptorUsesReportIds(unnumbered));
    EXPECT_TRUE(reportDescriptorHasFeatureItems(unnumbered));
    // 0x84 would be a Report ID of another size class only in a long item's data.
    EXPECT_FALSE(reportDescriptorUsesReportIds(Bytes{0xFE, 0x02, 0x10, 0x85, 0x05}));
    EXPECT_FALSE(reportDescriptorUsesReportIds(Bytes{0x85}));
}

TEST(HidrawInterfaceChoiceTest, PrefersTheLowestInterfaceWithFeatureReports) {
    const std::vector<InterfaceCandidate> dongle{
        {"/sys/a", 0, false}, {"/sys/c", 3, true}, {"/sys/b", 2, true}, {"/sys/d", 1, false}};
    EXPECT_EQ(chooseInterface(dongle), 2U);
    const std::vector<InterfaceCandidate> noFeatures{{"/sys/a", 2, false}, {"/sys/b", 1, false}};
    EXPECT_EQ(chooseInterface(noFeatures), 1U);
    const std::vector<InterfaceCandidate> single{{"/sys/a", -1, false}};
    EXPECT_EQ(chooseInterface(single), 0U);
}

TEST(HidrawHidIdTest, ParsesBusVendorAndProduct) {
    const auto id = parseHidId("0003:00001D57:0000FA60");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->bus, 3);
    EXPECT_EQ(id->vendorId, 0x1D57);
    EXPECT_EQ(id->productId, 0xFA60);
    for (const char* bad : {"", "0003:1D57", "0003:00001D57:", "0003:XYZ:0001", "0003:10000:1",
                            "0003:1D57:FA60:1", "0003::FA60"}) {
        EXPECT_FALSE(parseHidId(bad)) << bad;
    }
}

}  // namespace
}  // namespace quorvel::hidraw
