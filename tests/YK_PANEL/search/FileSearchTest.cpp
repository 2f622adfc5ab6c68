#include "search/FileSearch.h"

#include "framework/Handle.h"
#include "support/Files.h"
#include "support/Linux.h"
#include "support/Times.h"
#include "util/DateText.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

constexpr uint64_t kGigabyte = 1 << 30;

CFilter FilterWith(void (CFilter::*set)(const CString&), const CString& text)
{
    CFilter filter;
    (filter.*set)(text);
    return filter;
}

CString StartOfYear(int year)
{
    CString text;
    ConvertDateToString(LocalTime(year, 1, 1, 0, 0, 0).GetTime(), text);
    return text;
}

/// Criteria for the test's folder and all below it.
CSearchCriteria CriteriaOf(const CFilter& filter = {})
{
    CSearchCriteria criteria;
    EXPECT_EQ(criteria.SetFromFilter(filter), FilterFault::None);
    criteria.locations = {TestFolder() + '\\'};
    criteria.includeSubfolders = true;
    return criteria;
}

/// The found files by their paths from the test's folder, with an asterisk after the duplicates.
std::vector<std::string> Find(const CSearchCriteria& criteria)
{
    CFileSearch search({criteria});
    search.Run();
    std::vector<std::string> paths;
    for (const CFoundFileRecord& record : search.GetTable().GetRecords())
        paths.push_back(record.GetFullPath().Str().substr(TestFolder().size() + 1) + (record.duplicate ? "*" : ""));
    return paths;
}

TEST(SearchCriteria, AppliesEachTestByItself)
{
    const struct {
        const wchar_t* name;
        int year;
        uint64_t size;
        DWORD attributes;
    } files[] = {{L"a.doc", 2010, 10, FILE_ATTRIBUTE_ARCHIVE},
                 {L"b.xls", 2024, 5 * kGigabyte, FILE_ATTRIBUTE_HIDDEN},
                 {L"c, d.tmp", 2024, 2048, FILE_ATTRIBUTE_NOT_CONTENT_INDEXED}};
    const auto withAttributes = [](DWORD attributes) {
        CFilter filter;
        filter.SetAttribute(attributes);
        return filter;
    };
    const std::pair<CFilter, std::wstring> cases[] = {
        {CFilter(), L"abc"},
        {FilterWith(&CFilter::SetBefore, StartOfYear(2020)), L"a"},
        {FilterWith(&CFilter::SetAfter, StartOfYear(2020)), L"bc"},
        {FilterWith(&CFilter::SetAbove, "2K"), L"bc"},
        {FilterWith(&CFilter::SetBelow, "2G"), L"ac"},
        {FilterWith(&CFilter::SetInclude, ""), L""},
        {FilterWith(&CFilter::SetExclude, "*.DOC;*.XLS"), L"c"},
        {FilterWith(&CFilter::SetExclude, "C, d.tmp"), L"ab"},
        {withAttributes(FILE_ATTRIBUTE_NORMAL), L"c"},
        {withAttributes(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), L"b"},
    };
    for (const auto& each : cases) {
        std::wstring found;
        for (const auto& file : files) {
            WIN32_FIND_DATAW entry{.dwFileAttributes = file.attributes,
                                   .ftLastWriteTime = ToFileTime(LocalTime(file.year, 6, 1, 0, 0, 0)),
                                   .nFileSizeHigh = static_cast<DWORD>(file.size >> 32),
                                   .nFileSizeLow = static_cast<DWORD>(file.size)};
            lstrcpyW(entry.cFileName, file.name);
            if (CriteriaOf(each.first).Match(entry, "C:"))
                found += file.name[0];
        }
        EXPECT_EQ(found, each.second) << "case " << &each - cases;
    }
}

TEST(SearchCriteria, RefusesAFilterThatCannotBeAppliedWhole)
{
    const std::pair<CFilter, FilterFault> cases[] = {
        {FilterWith(&CFilter::SetInclude, "*.* [a ~*.doc"), FilterFault::Pattern},
        {FilterWith(&CFilter::SetExclude, "[a *.doc"), FilterFault::Pattern},
        {FilterWith(&CFilter::SetAfter, "last week"), FilterFault::Date},
        {FilterWith(&CFilter::SetBelow, "tiny"), FilterFault::Size},
    };
    for (const auto& [filter, fault] : cases)
        EXPECT_EQ(CSearchCriteria().SetFromTemplate(filter, "C:\\"), fault);
}

TEST(FileSearch, LooksIntoFilesUpToTheirEndOrFirstZero)
{
    constexpr size_t kPage = 4096;
    WriteTestFile("end", std::string(kPage - 4, 'x') + "Word");
    WriteTestFile("case", std::string(kPage - 4, 'x') + "word");
    WriteTestFile("before", std::string("Word\0", 5));
    WriteTestFile("behind", std::string(kPage, 'x') + '\0' + "Word");
    WriteTestFile("empty");
    const UniqueFile locked(
        CreateFile(WriteTestFile("locked", "Word").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));

    CSearchCriteria containing = CriteriaOf(FilterWith(&CFilter::SetContaining, "Word"));
    EXPECT_THAT(Find(containing), UnorderedElementsAre("end", "before"));
    containing.textFilesOnly = true;
    EXPECT_THAT(Find(containing), ElementsAre("end"));
    CSearchCriteria texts = CriteriaOf();
    texts.textFilesOnly = true;
    EXPECT_THAT(Find(texts), UnorderedElementsAre("end", "case", "behind"));
}

TEST(FileSearch, ListsEachFileOnceAndTellsDuplicatesByExactName)
{
    for (const char* path : {"README.TXT", "a\\README.TXT", "a\\b\\README.TXT", "c\\Readme.txt"})
        WriteTestFile(path);
    CSearchCriteria criteria = CriteriaOf();
    criteria.locations.insert(criteria.locations.end(), {"C\\", TestPath("a\\..\\c\\"), TestPath("missing\\")});
    EXPECT_THAT(Find(criteria),
                UnorderedElementsAre("README.TXT*", "a\\README.TXT*", "a\\b\\README.TXT*", "c\\Readme.txt"));
    criteria = CriteriaOf();
    criteria.includeSubfolders = false;
    EXPECT_THAT(Find(criteria), ElementsAre("README.TXT"));
}

TEST(FileSearch, StaysOutOfLinksAndPassesOverPathsThatDoNotFit)
{
    const size_t room = MAX_PATH - 1 - TestPath("in\\").size();
    const std::string longest(room, 'f');
    WriteTestFile("in\\" + longest);
    WriteTestFile("out\\precious");
    MakeSymlink("in\\link", "out");
    Linux(FormatText("cd in; touch %sx; mkdir %sd; touch %sd/deep", longest, longest, longest).View());

    CSearchCriteria criteria = CriteriaOf();
    criteria.locations = {TestPath("in\\"), TestPath("in\\" + longest + "d\\")};
    EXPECT_THAT(Find(criteria), ElementsAre("in\\" + longest));
}

TEST(FileSearch, NeverTakesANameOutsideTheCodePageForAnother)
{
    Linux("mkdir a ā; printf keep >a/a.tmp; printf junk >ā/ā.tmp; printf keep >ā/ā.tmpl");
    EXPECT_THAT(Find(CriteriaOf(FilterWith(&CFilter::SetInclude, "a.tmp"))), ElementsAre("a\\a.tmp"));

    CFilter filter = FilterWith(&CFilter::SetInclude, "*.tmp");
    filter.SetExclude("a.tmp");
    const std::vector<std::string> found = Find(CriteriaOf(filter));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(ReadTestFile(found[0]), "junk");
}

TEST(FileSearch, StopsAfterTheEntryThatItIsAt)
{
    for (const char* path : {"a\\1", "a\\2", "b\\1", "b\\2"})
        WriteTestFile(path);
    CSearchCriteria second = CriteriaOf();
    second.locations = {TestPath("a\\"), TestPath("b\\")};
    CFileSearch search({CriteriaOf(), second});
    search.Run({.found = [&](const CFoundFileRecord&) { search.Stop(); }});
    EXPECT_EQ(search.GetTable().GetRecords().size(), 1u);
}

} // namespace
