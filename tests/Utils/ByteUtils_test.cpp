/*
 * Pins down what the byte helpers do at the edges of an array, with small literal arrays whose
 * results can be worked out by hand. A position that does not fit is never an error: a read gives
 * 0, a write or copy changes nothing at all, and a slice comes back as no value. Multi-byte values
 * are little-endian, lowest byte first.
 */
#include "Utils/ByteUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel {
namespace {

TEST(ByteUtilsTest, ReadsLittleEndianAndAbsorbsBadPositions) {
    const Bytes bytes{0x34, 0x12, 0x78, 0x56};
    EXPECT_EQ(ByteUtils::getUInt16LE(bytes, 0), 0x1234);
    EXPECT_EQ(ByteUtils::getUInt32LE(bytes, 0), 0x56781234U);
    EXPECT_EQ(ByteUtils::getUInt8(bytes, 3), 0x56);

    struct BadRead {
        std::ptrdiff_t at;
    };
    // The two extremes catch a bounds check that adds the width to the position, since that sum
    // would overflow.
    for (const std::ptrdiff_t at :
         {std::ptrdiff_t{-1}, std::ptrdiff_t{3}, std::ptrdiff_t{4},
          std::numeric_limits<std::ptrdiff_t>::max(), std::numeric_limits<std::ptrdiff_t>::min()}) {
        EXPECT_EQ(ByteUtils::getUInt16LE(bytes, at), 0) << at;
        // Position 1 stands in for 3 here: four bytes from 1 would end at index 4, one past the
        // last.
        EXPECT_EQ(ByteUtils::getUInt32LE(bytes, at == 3 ? 1 : at), 0) << at;
    }
    EXPECT_EQ(ByteUtils::getUInt8(bytes, 4), 0);
    EXPECT_EQ(ByteUtils::getUInt16LE({}, 0), 0);
}

TEST(ByteUtilsTest, WritesNeverLeaveTheArray) {
    Bytes bytes(6, 0);
    // Index 5 exists but 6 does not, and the low byte must not be written alone.
    ByteUtils::putUInt16LE(bytes, 5, 0xBEEF);
    EXPECT_EQ(bytes, Bytes(6, 0));
    ByteUtils::putUInt32LE(bytes, 2, 0x11223344);
    EXPECT_EQ(bytes, (Bytes{0, 0, 0x44, 0x33, 0x22, 0x11}));
    ByteUtils::putUInt32LE(bytes, 3, 0xFFFFFFFF);
    ByteUtils::putUInt8(bytes, -1, 0xFF);
    ByteUtils::putUInt8(bytes, 6, 0xFF);
    ByteUtils::putUInt16LE(bytes, std::numeric_limits<std::ptrdiff_t>::max(), 1);
    EXPECT_EQ(bytes, (Bytes{0, 0, 0x44, 0x33, 0x22, 0x11}));
}

TEST(ByteUtilsTest, SubBytesAndCopy) {
    const Bytes bytes{1, 2, 3, 4};
    EXPECT_FALSE(ByteUtils::subBytes(bytes, 0, 0));
    EXPECT_FALSE(ByteUtils::subBytes(bytes, 2, 3));
    EXPECT_FALSE(ByteUtils::subBytes(bytes, -1, 2));
    EXPECT_EQ(ByteUtils::subBytes(bytes, 1, 2), (Bytes{2, 3}));
    // Without a length the slice runs to the end.
    EXPECT_EQ(ByteUtils::subBytes(bytes, 3), (Bytes{4}));
    EXPECT_FALSE(ByteUtils::subBytes(bytes, 4));
    EXPECT_FALSE(ByteUtils::subBytes({}, 0));

    Bytes destination(3, 0);
    ByteUtils::copyBytes(bytes, 2, destination, 1, 2);
    EXPECT_EQ(destination, (Bytes{0, 3, 4}));
    ByteUtils::copyBytes(bytes, 0, destination, 2, 2);  // would overflow the destination
    ByteUtils::copyBytes(bytes, 3, destination, 0, 2);  // would overread the source
    EXPECT_EQ(destination, (Bytes{0, 3, 4}));
}

}  // namespace
}  // namespace quorvel
