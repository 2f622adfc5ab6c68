/*
 * Tests that file errors carry the path, and that CReplacementFile either puts the whole new
 * content in place or leaves the old file alone. Save runs the full sequence of construct, write
 * and commit; ExpectUntouched then checks the old text and that no stray file lies beside it.
 */
#include "framework/ReplacementFile.h"
#include "support/Files.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class File : public testing::Test {
protected:
    static void Save(const CString& target)
    {
        CReplacementFile file(target);
        file.Write(AsBytes("new"));
        file.Commit();
    }

    void ExpectUntouched() const
    {
        EXPECT_EQ(ReadTestFile(path), "old");
        EXPECT_THAT(ListTestFolder(), ElementsAre("Long Letter.txt"));
    }

    const CString path = WriteTestFile("Long Letter.txt", "old");
};

TEST_F(File, FailuresNameTheFile)
{
    const auto namesIt = ThrowsMessage<CFileException>(HasSubstr(path.Str()));
    CFile file(path, CFile::Mode::Read);
    std::uint8_t buffer[4];
    // Four bytes are asked of a file that holds three, so a short read has to become an exception.
    EXPECT_THAT([&] { file.ReadExactly(buffer); }, namesIt);
    EXPECT_THAT([&] { file.Write(buffer); }, namesIt);
    // The handle above is still open and does not share writing, so a second opening for writing
    // fails.
    EXPECT_THAT([&] { CFile(path, CFile::Mode::ReadWrite); }, namesIt);
    // Open, unlike the constructor, reports failure by its result, and the system's error code
    // must survive until the caller reads it.
    EXPECT_FALSE(file.Open(path + "x", CFile::Mode::Read));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_FILE_NOT_FOUND});
}

TEST_F(File, AReplacementKeepsTheLongNameAndTheAttributes)
{
    // Writing through the short 8.3 name must not leave the file with that name in place of "Long
    // Letter.txt".
    char shortPath[MAX_PATH];
    ASSERT_TRUE(GetShortPathName(path, shortPath, sizeof shortPath));
    SetFileAttributes(path, FILE_ATTRIBUTE_HIDDEN);
    Save(shortPath);
    EXPECT_EQ(ReadTestFile(path), "new");
    EXPECT_THAT(ListTestFolder(), ElementsAre("Long Letter.txt"));
    EXPECT_TRUE(CFile::GetStatus(path)->attributes & FILE_ATTRIBUTE_HIDDEN);

    // With no old file to replace, the commit still has to create the target.
    DeleteFile(path);
    Save(path);
    EXPECT_EQ(ReadTestFile(path), "new");
}

TEST_F(File, AReplacementThatFailsLeavesOnlyTheOldFile)
{
    // The temporary is destroyed at the end of this statement without a Commit, which must discard
    // what was written.
    CReplacementFile(path).Write(AsBytes("abandoned"));
    ExpectUntouched();

    for (const CFile::Share share : {CFile::Share::Read, CFile::Share::ReadWrite}) {
        const CFile inUse(path, CFile::Mode::Read, share);
        EXPECT_THROW(Save(path), CFileException);
        ExpectUntouched();
    }

    {
        // The inner block destroys the file object before the folder is listed.
        CReplacementFile file(path);
        // The null buffer forces a write error. Commit must refuse from then on, or it would
        // replace the old file with incomplete content.
        EXPECT_THROW(file.Write(nullptr, 1), CFileException);
        EXPECT_THROW(file.Commit(), CFileException) << "after a failed write";
    }
    ExpectUntouched();

    SetFileAttributes(path, FILE_ATTRIBUTE_READONLY);
    EXPECT_THROW(Save(path), CFileException);
    EXPECT_THROW(Save(TestPath("missing\\file")), CFileException);
    EXPECT_THROW(Save(TestPath("a*b")), CFileException);
    ExpectUntouched();
}

} // namespace
