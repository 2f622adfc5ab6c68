/*
 * Checks that ByteWriter and ByteReader share one little-endian layout and that neither goes past
 * the end of its buffer.
 */
#include "framework/Bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(Bytes, FieldsAreLittleEndian)
{
    Bytes bytes{9};
    // Text fields have a fixed width: "abc" in 2 is cut to "ab" and "d" in 3 is padded with zeros.
    // Seek(1) then returns to fill in the placeholder behind the 9.
    ByteWriter(bytes).WriteU16(0).WriteU32(0xFFFFFFFE).WriteText("abc", 2).WriteText("d", 3).Seek(1).WriteU16(0x0102);
    EXPECT_EQ(bytes, (Bytes{9, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, 'a', 'b', 'd', 0, 0}));

    ByteReader reader(bytes);
    EXPECT_EQ(reader.Skip(1).ReadU16(), 0x0102);
    EXPECT_EQ(reader.ReadU32(), 0xFFFFFFFE);
    EXPECT_EQ(reader.ReadText(5), "abd");
    EXPECT_TRUE(reader.Ok());
}

TEST(Bytes, NeitherSidePassesTheEnd)
{
    std::uint8_t block[] = {1, 2, 3};
    ByteReader reader(block);
    EXPECT_EQ(reader.ReadU32(), 0u);
    EXPECT_EQ(reader.Seek(0).ReadU8(), 0) << "a failure lasts";
    EXPECT_FALSE(reader.Ok());
    // Position 1 plus SIZE_MAX wraps to 0, so a bounds check on the plain sum would miss this.
    EXPECT_FALSE(ByteReader(block).Skip(1).Skip(SIZE_MAX).Ok());
    EXPECT_THROW(ByteWriter(block).Seek(2).WriteU16(0), std::out_of_range);
}

} // namespace
