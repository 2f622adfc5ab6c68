/*
 * Checks that a filter judges an object and a found directory entry by the same rules. Criteria
 * are set on the fixture's filter and stay in force until they are replaced or cleared, so the
 * order of statements within a test matters. Tests of names, attributes, sizes and dates go
 * through Accepts, which makes up the metadata and needs no file. Tests of content write one
 * temporary file and pass it on as an object or as an entry.
 */
#include "obj/Filter.h"

#include "framework/Handle.h"
#include "obj/ObjectManager.h"
#include "support/HostAppTest.h"
#include "support/Times.h"
#include "util/FileName.h"

#include <cstring>
#include <fstream>

namespace {

using namespace std::string_literals;

class FilterTest : public HostAppTest {
protected:
    // The file gets a temporary name of its own, and the destructor deletes it, so content tests
    // do not leave it behind.
    FilterTest() { CFileName("flt").GetTemporaryFileName(path); }
    ~FilterTest() override { DeleteFile(path); }

    /// Asks both forms of Apply about a file, and expects them to agree.
    bool Accepts(const char* name, DWORD attributes = FILE_ATTRIBUTE_ARCHIVE, uint64_t size = 0, CTime time = {})
    {
        CUnknownObject object(name, obType::File);
        // With the metadata cached beforehand, the object can be judged although no such file
        // exists.
        object.SetCachedAttributes(attributes, size, ToFileTime(time));
        // The entry carries the size in two halves of 32 bits: 4 GB gives 1 in the high one and 0
        // in the low one.
        WIN32_FIND_DATA found{.dwFileAttributes = attributes,
                              .ftLastWriteTime = ToFileTime(time),
                              .nFileSizeHigh = static_cast<DWORD>(size >> 32),
                              .nFileSizeLow = static_cast<DWORD>(size)};
        std::strcpy(found.cFileName, name);
        const bool accepted = filter.Apply(object, false);
        EXPECT_EQ(filter.Apply(found, "C:"), accepted) << name;
        return accepted;
    }

    NodeRef WriteFile(const std::string& content)
    {
        // The stream is a temporary and closes at the end of this statement, so the content is on
        // disk before the node is made.
        std::ofstream(path.Str(), std::ios::binary) << content;
        return GetObjectManager()->AddNewObject(path, PathMode::Existing, NodeKind::File);
    }

    // The node returned by WriteFile lives until the whole expression is done, which keeps its
    // object valid during Apply.
    bool AcceptsObjectWith(const std::string& content) { return filter.Apply(*WriteFile(content)->Object(), false); }

    bool AcceptsEntryWith(const std::string& content)
    {
        WriteFile(content);
        WIN32_FIND_DATA found;
        const UniqueFind search(FindFirstFile(path, &found));
        // An entry holds a bare name, so Apply needs the directory as well to open the file.
        CString directory;
        CFileName(path).GetPath(directory);
        return filter.Apply(found, directory);
    }

    CFilter filter;
    CString path;
};

} // namespace

TEST_F(FilterTest, SelectsByNameAndAttributes)
{
    // x.bak matches both lists and is refused, so exclusion wins. Several patterns are separated
    // by a space, and case is ignored.
    filter.SetExclude("*.bak");
    filter.SetInclude("X.* *.TXT");
    EXPECT_TRUE(Accepts("x.doc"));
    EXPECT_FALSE(Accepts("x.bak"));
    EXPECT_FALSE(Accepts("y.doc"));

    filter.Clear();
    EXPECT_TRUE(Accepts("y.bak", FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
    filter.SetAttribute(FILE_ATTRIBUTE_HIDDEN);
    // The wanted attribute must be present, but further ones do no harm.
    EXPECT_TRUE(Accepts("a", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(Accepts("a", FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_FALSE(Accepts("a", FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
}

TEST_F(FilterTest, JudgesDirectoriesByTheirAttributeUnlessAsked)
{
    CUnknownObject directory("dir", obType::Directory);
    CUnknownObject parent("..", obType::Directory);
    filter.SetInclude("*.TXT");
    // The second argument decides whether names of directories are judged too; without it a
    // directory passes despite *.TXT. Its attributes count in either case.
    EXPECT_TRUE(filter.Apply(directory, false));
    EXPECT_FALSE(filter.Apply(directory, true));
    filter.SetAttribute(FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_FALSE(filter.Apply(directory, false));
    // The parent entry passes although neither its name nor its attributes fit.
    EXPECT_TRUE(filter.Apply(parent, true));
}

TEST_F(FilterTest, BoundsAreInclusiveAndAnUnsetOneIsNoLimit)
{
    constexpr uint64_t kGigabyte = 1 << 30;
    filter.SetAbove("4G");
    // 4 GB is the first size that needs the high half; a filter that looked at the low half alone
    // would see 0 and refuse it.
    EXPECT_FALSE(Accepts("a", 0, 4 * kGigabyte - 1));
    EXPECT_TRUE(Accepts("a", 0, 4 * kGigabyte));
    filter.SetBelow("5G");
    EXPECT_TRUE(Accepts("a", 0, 5 * kGigabyte));
    EXPECT_FALSE(Accepts("a", 0, 5 * kGigabyte + 1));

    filter.Clear();
    filter.SetAfter("3/4/2020");
    // The same day on both sides admits that whole day, so the upper bound reaches to 23:59:59 and
    // not just to midnight at its start.
    filter.SetBefore("3/4/2020");
    EXPECT_FALSE(Accepts("a", 0, 0, LocalTime(2020, 3, 3, 23, 59, 59)));
    EXPECT_TRUE(Accepts("a", 0, 0, LocalTime(2020, 3, 4, 0, 0, 0)));
    EXPECT_TRUE(Accepts("a", 0, 0, LocalTime(2020, 3, 4, 23, 59, 59)));
    EXPECT_FALSE(Accepts("a", 0, 0, LocalTime(2020, 3, 5, 0, 0, 0)));
    filter.SetBefore("");
    EXPECT_TRUE(Accepts("a", 0, 0, LocalTime(2020, 3, 5, 0, 0, 0)));
}

TEST_F(FilterTest, ADateThatDoesNotConvertIsNoLimit)
{
    filter.SetAfter("3/4/2020");
    filter.SetBefore("2020-03-04");
    // The text is kept for reporting but sets no bound: a file from 2030 passes, while the lower
    // bound still refuses March 3.
    EXPECT_EQ(filter.GetUnreadableDate(), "2020-03-04");
    EXPECT_FALSE(Accepts("a", 0, 0, LocalTime(2020, 3, 3, 23, 59, 59)));
    EXPECT_TRUE(Accepts("a", 0, 0, LocalTime(2030, 1, 1, 0, 0, 0)));
    filter.SetBefore("");
    EXPECT_EQ(filter.GetUnreadableDate(), "");
}

TEST_F(FilterTest, SearchesTheContentOfAnObject)
{
    filter.SetContaining("needle");
    // The match begins at 65530 and ends exactly at 65536 bytes.
    EXPECT_TRUE(AcceptsObjectWith(std::string(65530, '.') + "needle"));
    EXPECT_FALSE(AcceptsObjectWith(std::string(65536, '.')));
    // The capitals do not match, and the word behind the NUL does not count. The suffix s keeps
    // that NUL in the string, where a plain literal would end.
    EXPECT_FALSE(AcceptsObjectWith("NEEDLE\0needle"s));

    filter.SetRegularExpression(true);
    filter.SetContaining("ne+dle");
    EXPECT_TRUE(AcceptsObjectWith("needle"));
    filter.SetContaining("\\(");
    // This expression accepts nothing, not even a file that consists of the same two characters.
    EXPECT_FALSE(AcceptsObjectWith("\\("));
}

TEST_F(FilterTest, AnUnreadableObjectIsRefusedQuietlyAndKeepsReportingErrors)
{
    filter.SetContaining("needle");
    const NodeRef node = WriteFile("needle");
    // Sharing nothing, this handle keeps the filter from opening the file. It is taken after the
    // file has been written.
    const UniqueFile lock(CreateFile(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(filter.Apply(*node->Object(), false));
    EXPECT_TRUE(app->messages.empty());
    // The filter silences the object for its own attempt and must undo that, or later failures
    // would go unreported.
    EXPECT_FALSE(node->Object()->IgnoreErrors());
}

TEST_F(FilterTest, AFoundEntryIsBinaryWithANulNearItsStart)
{
    filter.SetTextFilesOnly(true);
    // The first 4000 bytes decide: a NUL as the last of them makes the file binary, one right
    // behind them does not.
    EXPECT_FALSE(AcceptsEntryWith(std::string(3999, '.') + '\0'));
    EXPECT_TRUE(AcceptsEntryWith(std::string(4000, '.') + '\0'));

    filter.SetTextFilesOnly(false);
    filter.SetContaining("needle");
    EXPECT_TRUE(AcceptsEntryWith("needle"));
    // A search for text in an entry refuses a file with a NUL even though the word stands before
    // it and the text-only option is off.
    EXPECT_FALSE(AcceptsEntryWith("needle\0"s));
    EXPECT_FALSE(AcceptsEntryWith("hay"));
}
