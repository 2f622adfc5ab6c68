/*
 * Tests CRegKey on a real key under the current user: values of several types and lengths, calls
 * on a key that is not there, and deletion of subtrees.
 */
#include "framework/RegKey.h"

#include <gmock/gmock.h>

using testing::UnorderedElementsAre;

namespace {

class RegKey : public testing::Test {
protected:
    static constexpr const char* kPath = "Software\\Framework key test";

    // This body runs before the member key is closed, so the tree is deleted while a handle to it
    // is still open.
    ~RegKey() override { CRegKey::DeleteTree(HKEY_CURRENT_USER, kPath); }

    const CRegKey key = CRegKey::Create(HKEY_CURRENT_USER, kPath);
};

TEST_F(RegKey, KeepsValuesOfAnyLengthAndTellsTypesApart)
{
    // 70,000 is more than 16 bits can count, so a reader with a fixed buffer or a 16-bit size
    // would fail.
    const CString text('x', 70'000);
    const Bytes bytes(70'000, 7);
    ASSERT_TRUE(key.WriteString("text", text) && key.WriteBinary("bytes", bytes) && key.WriteBinary("none", {}) &&
                key.WriteDword("number", 0x01020304));
    EXPECT_TRUE(key.ReadString("text") == text);
    EXPECT_TRUE(key.ReadBinary("bytes") == bytes);
    // A value of zero length exists and reads as empty bytes, unlike "missing" below, which gives
    // no result.
    EXPECT_EQ(key.ReadBinary("none"), Bytes());
    EXPECT_EQ(key.ReadDword("number"), 0x01020304u);
    EXPECT_FALSE(key.ReadString("number") || key.ReadDword("text") || key.ReadBinary("missing"));
    EXPECT_THAT(key.GetValueNames(), UnorderedElementsAre("text", "bytes", "none", "number"));

    // Open does not create the key. The empty object has to turn reads and writes away without an
    // error of its own.
    const CRegKey missing = CRegKey::Open(key.Get(), "missing");
    EXPECT_FALSE(missing || missing.ReadDword("number") || missing.WriteDword("number", 1));
}

TEST_F(RegKey, DeletesOnlyTheTreeThatIsNamed)
{
    CRegKey::Create(key.Get(), "a\\b").WriteDword("number", 1);
    CRegKey::Create(key.Get(), "c");
    // An empty or null name would mean the key itself, so accepting it would wipe everything
    // below.
    EXPECT_FALSE(key.DeleteTree("") || key.DeleteTree(nullptr));
    // The second call finds nothing to delete and still counts as success.
    EXPECT_TRUE(key.DeleteTree("a") && key.DeleteTree("a"));
    EXPECT_THAT(key.GetSubKeyNames(), UnorderedElementsAre("c"));
}

} // namespace
