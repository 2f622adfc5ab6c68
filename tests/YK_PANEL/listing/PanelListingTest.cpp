/*
 * Checks how a panel's listing sorts, filters, marks, compares and counts its entries, and how
 * cells and the focus history turn into text. Make builds a listing from nodes whose size, time
 * and attributes are set by hand; the counting test alone writes real files, because it has to
 * walk into a directory. Rows and Marks flatten a listing into one string with blanks between the
 * names, so entry names here must not contain blanks. Settings that steer a listing are changed in
 * the global registry object.
 */
#include "listing/PanelListing.h"

#include "listing/FocusHistory.h"
#include "listing/PanelTexts.h"
#include "obj/FileObject.h"
#include "obj/ObjectManager.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Times.h"

namespace {

// The shift still fits a signed 32-bit int, and the 64-bit type keeps products such as 4 * kGiB
// from wrapping.
constexpr uint64_t kGiB = 1 << 30;
// FILETIME counts in steps of 100 ns.
constexpr uint64_t kTicksPerMillisecond = 10'000;

struct Entry {
    const char* name;
    uint64_t size = 0;
    int milliseconds = 0;
    DWORD attributes = 0;
};

Entry Folder(const char* name)
{
    return {.name = name, .attributes = FILE_ATTRIBUTE_DIRECTORY};
}

class Listing : public HostAppTest {
protected:
    /// ".." and entries that need not exist.
    CPanelListing Make(const std::vector<Entry>& entries, SortOrder order = {}, const CFilter* filter = nullptr) const
    {
        CPanelList nodes;
        nodes.AddParentEntry(*m_folder);
        for (const Entry& entry : entries) {
            const NodeRef node = m_folder->NewChildObject(entry.name, !(entry.attributes & FILE_ATTRIBUTE_DIRECTORY));
            FILETIME time = ToFileTime(LocalTime(2001, 2, 3, 4, 5, 6));
            // FILETIME stores its low half first, so on a little-endian machine its bits read
            // directly as one 64-bit count.
            time = std::bit_cast<FILETIME>(std::bit_cast<uint64_t>(time) + entry.milliseconds * kTicksPerMillisecond);
            node->Object()->SetCachedAttributes(entry.attributes, entry.size, time);
            nodes.AddItem(node.Get());
        }
        CPanelListing listing;
        listing.SetNodes(std::move(nodes));
        listing.Arrange(order, filter);
        return listing;
    }

    static std::string Rows(const CPanelListing& listing)
    {
        CString names;
        for (int row = 0; row < listing.GetCount(); ++row)
            names += CString(listing.GetNode(row)->GetName()) + ' ';
        return names.TrimRight().Str();
    }

    static std::string Marks(const CPanelListing& listing)
    {
        CString names;
        // The list comes in the order of marking, which can differ from the order of the rows.
        for (const NodeHold& node : listing.GetSelectedList())
            names += CString(node->GetName()) + ' ';
        return names.TrimRight().Str();
    }

    NodeRef m_folder = GetObjectManager()->AddNewObject(TestFolder().c_str(), PathMode::Existing, NodeKind::Directory);
};

TEST_F(Listing, SortsWithTheParentAndTheDirectoriesOnTop)
{
    // The values are picked for their ties. Times count in whole seconds: 1900 and 1100 ms both
    // fall in second 07, so b.TXT and d.a go by name, while 2000 ms is second 08 and puts a.txt
    // last. C is one byte over 4 GiB; cut to 32 bits it would have size 1 and sort as the smallest
    // file.
    const std::vector<Entry> entries = {{"b.TXT", 7, 1900}, Folder("Z"),      {"C", 4 * kGiB + 1, 0},
                                        Folder("!d.x"),     {"d.a", 7, 1100}, {"a.txt", 9, 2000}};
    // Equal keys fall back on the name, and a descending order reverses that too: by size, d.a
    // then comes before b.TXT. Unsorted ignores the direction and does not lift the directories.
    const struct {
        SortOrder order;
        const char* rows;
    } cases[] = {
        {{SortKey::Name, true}, ".. !d.x Z a.txt b.TXT C d.a"},
        {{SortKey::Name, false}, ".. Z !d.x d.a C b.TXT a.txt"},
        {{SortKey::Extension, true}, ".. Z !d.x C d.a a.txt b.TXT"},
        {{SortKey::Time, true}, ".. !d.x Z C b.TXT d.a a.txt"},
        {{SortKey::Size, true}, ".. !d.x Z b.TXT d.a a.txt C"},
        {{SortKey::Size, false}, ".. Z !d.x C a.txt d.a b.TXT"},
        {{SortKey::Unsorted, false}, ".. b.TXT Z C !d.x d.a a.txt"},
    };
    // One listing goes through all the cases, so the last one also shows that the order of
    // insertion survives the sorting.
    CPanelListing listing = Make(entries);
    for (const auto& [order, rows] : cases) {
        listing.Arrange(order, nullptr);
        EXPECT_EQ(Rows(listing), rows);
    }
    // 7 + (4 GiB + 1) + 7 + 9 bytes make 4 GiB + 24. The parent entry counts as the third
    // directory.
    EXPECT_EQ(listing.GetCounts().bytes, 4 * kGiB + 24);
    EXPECT_EQ(listing.GetCounts().directories, 3u);
}

TEST_F(Listing, NeitherShowsNorCountsNorKeepsMarkedWhatIsLeftOut)
{
    CPanelListing listing = Make({Folder("d"), {"a.c", 1}, {"b.h", 2}, {"h.c", 4, 0, FILE_ATTRIBUTE_HIDDEN}});
    // Marking comes before the filter, so that marks exist which Arrange has to drop.
    listing.SelectByWildcard(nullptr, MarkMode::Mark);

    AfxGetRegistry()->panel.showHiddenFiles = false;
    CFilter filter;
    filter.SetInclude("*.c");
    // Without the directory bit the filter turns "d" away. The mask turns away b.h, and h.c
    // matches the mask but goes because hidden files are switched off.
    filter.SetAttribute(CFilter::kAllAttributes & ~FILE_ATTRIBUTE_DIRECTORY);
    listing.Arrange({}, &filter);
    EXPECT_EQ(Rows(listing), ".. a.c");
    EXPECT_EQ(Marks(listing), "a.c");
    EXPECT_EQ(listing.GetCounts().bytes, 1u);
}

TEST_F(Listing, MarksByWildcardInTheOrderOfMarking)
{
    // Each step starts from the marks the last one left. Directories are passed over by "*.*"
    // while selectDirectories is off, yet unmarking "*.c" takes the mark from d.c all the same.
    // Toggling everything from "b.h" then marks the other three in row order, and toggling again
    // without directories leaves b.h alone marked.
    const struct {
        bool selectDirectories;
        const char* masks;
        MarkMode mode;
        const char* marks;
    } steps[] = {
        {false, "*.h", MarkMode::Mark, "b.h"},          {false, "*.*", MarkMode::Mark, "b.h a.c"},
        {true, "d*.*", MarkMode::Mark, "b.h a.c d.c"},  {false, "*.c", MarkMode::Unmark, "b.h"},
        {true, nullptr, MarkMode::Toggle, "d.c e a.c"}, {false, nullptr, MarkMode::Toggle, "b.h"},
    };
    CPanelListing listing = Make({Folder("d.c"), Folder("e"), {"a.c"}, {"b.h"}});
    for (const auto& step : steps) {
        AfxGetRegistry()->panel.selectDirectories = step.selectDirectories;
        listing.SelectByWildcard(step.masks, step.mode);
        EXPECT_EQ(Marks(listing), step.marks);
    }
}

TEST_F(Listing, ComparisonMarksWhatTheOtherLacksOrHoldsOlder)
{
    // Names match whatever their case, a different size alone marks nothing, and directories are
    // never marked here. Times compare in whole seconds: 1000 ms against 999 ms crosses a second
    // and marks "a", while 900 against 100 does not mark "b". A directory of the same name is no
    // match for a file.
    const struct {
        std::vector<Entry> left, right;
        const char *leftMarks, *rightMarks;
    } cases[] = {
        {{{"a"}, Folder("d")}, {{"A", 5}}, "", ""},
        {{{"a", 0, 1000}, {"b", 0, 900}}, {{"a", 0, 999}, {"b", 0, 100}}, "a", ""},
        {{{"z"}, {"m"}, {"a"}}, {{"b"}, {"m"}, {"n"}}, "a z", "b n"},
        {{{"x"}}, {Folder("x")}, "x", ""},
    };
    for (const auto& each : cases) {
        // With equal sizes, this order lists the names backwards. The marks "a z" still come out
        // by name, so they do not depend on how the panel is sorted.
        CPanelListing left = Make(each.left, {SortKey::Size, false});
        CPanelListing right = Make(each.right);
        // Marks from before the comparison must not survive it.
        left.SelectByWildcard(nullptr, MarkMode::Mark);
        left.CompareDirectories(right);
        right.CompareDirectories(left);
        EXPECT_EQ(Marks(left), each.leftMarks);
        EXPECT_EQ(Marks(right), each.rightMarks);
    }
}

TEST_F(Listing, CountsTheMarksOrElseTheObjectUnderTheCursor)
{
    WriteTestFile("d\\sub\\a.c", "123");
    WriteTestFile("d\\b.h", "12345");
    // Row 0 is "..", row 1 is "d" and row 2 is big.c, which has just a cached size and no file on
    // the disk.
    CPanelListing listing = Make({Folder("d"), {"big.c", 5 * kGiB}});
    CFilter filter;
    filter.SetInclude("*.c");

    EXPECT_EQ(listing.CountSelectedItems(CountDepth::Contents, 0, nullptr).contents.all.directories, 0u);
    // Without marks the cursor's row counts: "d" and "sub" are two directories with 3 + 5 bytes.
    // With no filter, the filtered counts equal the full ones.
    SelectionCounts counts = listing.CountSelectedItems(CountDepth::Contents, 1, nullptr);
    EXPECT_EQ(counts.MarkCount(), 0u);
    EXPECT_EQ(counts.contents.all.directories, 2u);
    EXPECT_EQ(counts.contents.filtered.bytes, 8u);

    listing.SetMarked(1, MarkMode::Mark);
    listing.SetMarked(2, MarkMode::Mark);
    // Once there are marks, the cursor on ".." no longer matters. The filter lets through big.c
    // and the 3 bytes of a.c, but not the 5 of b.h.
    counts = listing.CountSelectedItems(CountDepth::Contents, 0, &filter);
    EXPECT_EQ(counts.contents.all.bytes, 5 * kGiB + 8);
    EXPECT_EQ(counts.contents.filtered.bytes, 5 * kGiB + 3);
    // The summary covers the marked entries themselves, not what lies in "d". 5,368,709,120 bytes
    // give 5.36, cut off and not rounded to 5.37.
    EXPECT_EQ(MarksSummary(counts.marked), "5.36 GB in 1 file and 1 directory selected");
}

TEST_F(Listing, WritesTheCellsOfAnObject)
{
    const CPanelListing listing =
        Make({Folder("Dir"), {"Big.Iso", 5 * kGiB, 0, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY}});
    CUnknownObject& directory = *listing.GetNode(1)->Object();
    CUnknownObject& file = *listing.GetNode(2)->Object();
    // Without originalCase, directories show in capitals and files in small letters.
    EXPECT_EQ(NameCellText(directory) + NameCellText(file), " DIR big.iso");
    EXPECT_EQ(SizeCellText(file), "5368709120 ");
    EXPECT_EQ(SizeUnitTexts(5 * kGiB), (std::vector<CString>{"5.36 GB ", "5 GB ", "5G "}));
    EXPECT_EQ(AttributesCellText(file), "RA");
    AfxGetRegistry()->panel.originalCase = true;
    EXPECT_EQ(NameCellText(directory) + NameCellText(file), " Dir Big.Iso");
}

TEST_F(Listing, TheFocusHistoryHasOneNameForEachLevel)
{
    const NodeRef directory =
        GetObjectManager()->AddNewObject("C:\\windows\\system32", PathMode::Existing, NodeKind::Directory);
    // The path has three levels (root, windows, system32), and the innermost comes first. Saved
    // names beyond the third are dropped, a last name without its "\r" still counts, and levels
    // missing after a saved text stay blank, not "..".
    const std::pair<const char*, const char*> cases[] = {
        {"", "..\r..\r..\r"}, {"a\rb\rc\rd\r", "a\rb\rc\r"}, {"a\rb", "a\rb\r\r"}};
    CFocusHistory history;
    for (const auto& [saved, rebuilt] : cases) {
        history.Rebuild(*directory, saved);
        EXPECT_EQ(history.ToText(), rebuilt);
    }

    history.Rebuild(*directory);
    // Entering notes the name at the current level and puts a new ".." in front. Leaving drops the
    // front level and notes the name on the one above.
    history.Enter("drivers");
    EXPECT_EQ(history.ToText(), "..\rdrivers\r..\r..\r");
    history.Leave("drivers");
    history.Leave("system32");
    EXPECT_EQ(history.ToText(), "system32\r..\r");
}

} // namespace
