#include "ContainerFixture.h"

using testing::ElementsAre;

namespace {

// Where things are in the image of a 1.44 MB diskette.
constexpr size_t kTypeText = 54;
constexpr size_t kFat = 512;
constexpr size_t kRoot = 19 * 512;
// And in a slot.
constexpr size_t kSlot = 32;
constexpr size_t kDate = 24;
constexpr size_t kCluster = 26;

class ImageObject : public ContainerFixture {
protected:
    static void MakeImage(const std::string& script)
    {
        Linux("rm -f t.img; mkfs.fat -C t.img 1440; put() { mcopy -i t.img - \"::$1\"; }; " + script);
    }

    static size_t SlotOf(std::string_view name) { return ReadTestFile("t.img").find(name, kRoot); }

    static void Patch(size_t offset, std::string_view bytes)
    {
        WriteTestFile("t.img", ReadTestFile("t.img").replace(offset, bytes.size(), bytes));
    }
};

} // namespace

using namespace std::string_view_literals;

TEST_F(ImageObject, IsRecognisedBySizeAndTypeText)
{
    MakeImage("head -c 320000 t.img >small; head -c 320001 t.img >large");
    EXPECT_FALSE(Node("small")->IsZipOrImage());
    EXPECT_TRUE(Node("large")->IsZipOrImage());
    Patch(kTypeText, "fat12");
    EXPECT_TRUE(Node("t.img")->IsZipOrImage());
    Patch(kTypeText, "FAT32");
    EXPECT_FALSE(Node("t.img")->IsZipOrImage());

    // The text and the number of clusters disagree, so a write would ruin the table for every other reader.
    Patch(kTypeText, "FAT16");
    ExpectRefusal("damaged", [] { return Write("t.img\\A", "a"); });
}

TEST_F(ImageObject, OneOddEntryHidesNoOther)
{
    MakeImage("for name in UNDATED 'z 日本語.txt' 'Zero ordinal' 'a..b' AB.C; do echo \"$name\" | put \"$name\"; done");
    Patch(SlotOf("UNDATED") + kDate, "\xE0\x01"sv); // day 0 of month 15
    Patch(SlotOf("ZEROOR~1") - kSlot, "\x40");
    Patch(SlotOf("a\0.\0"sv), ".\0.\0\\\0"sv);
    EXPECT_THAT(List("t.img"), ElementsAre("UNDATED", "Z___~1.TXT", "ZEROOR~1", ".._b", "AB.C"));
    EXPECT_EQ(Node("t.img\\UNDATED")->Object()->GetModifiedTime().dwHighDateTime, 0u);
    EXPECT_EQ(Read("t.img\\Z___~1.TXT"), "z 日本語.txt\n");
}

TEST_F(ImageObject, ShortNamesShowTheCaseThatTheirSlotsAskFor)
{
    constexpr size_t kCaseFlags = 12;
    MakeImage("for name in BOTH.TXT STEM.TXT EXT.TXT NEITHER.TXT; do echo $name | put $name; done");
    Patch(SlotOf("BOTH    TXT") + kCaseFlags, "\x18");
    Patch(SlotOf("STEM    TXT") + kCaseFlags, "\x08");
    Patch(SlotOf("EXT     TXT") + kCaseFlags, "\x10");
    EXPECT_THAT(List("t.img"), ElementsAre("both.txt", "stem.TXT", "EXT.txt", "NEITHER.TXT"));
    EXPECT_EQ(Read("t.img\\both.txt"), "BOTH.TXT\n");
}

TEST_F(ImageObject, ABrokenChainIsNotExtractedNorFreed)
{
    // The file has the clusters 2, 3 and 4; the entry of 2 is made free, itself, bad, outside and the end.
    for (const std::string_view entry : {"\x00\x40"sv, "\x02\x40"sv, "\xF7\x4F"sv, "\x00\x4F"sv, "\xFF\x4F"sv}) {
        MakeImage("head -c 1500 /dev/zero | put A");
        Patch(kFat + 3, entry);
        ExpectRefusal("damaged", [] { return Read("t.img\\A") != "(failed)"; });
        const std::string tables = ReadTestFile("t.img").substr(0, kRoot);
        EXPECT_TRUE(Remove("t.img\\A"));
        EXPECT_TRUE(ReadTestFile("t.img").starts_with(tables));
    }
}

TEST_F(ImageObject, ADirectoryThatPointsElsewhereIsNotEntered)
{
    // The root, its parent and its parent's sibling.
    for (const std::string_view cluster : {"\0"sv, "\2"sv, "\3"sv}) {
        MakeImage("mmd -i t.img PARENT SIBLING PARENT/CHILD; echo | put SIBLING/FILE");
        Patch(SlotOf("CHILD") + kCluster, cluster);
        EXPECT_THAT(List("t.img\\PARENT\\CHILD"), ElementsAre("(failed)"));
        EXPECT_THAT(List("t.img\\SIBLING"), ElementsAre("FILE"));
    }
}

TEST_F(ImageObject, AFullImageOrRootRefusesWithNothingWritten)
{
    constexpr size_t kCapacity = 2847 * 512;
    MakeImage("cp t.img before");
    ExpectRefusal("not enough space", [] { return Write("t.img\\BIG", RandomBytes(kCapacity + 1)); });
    Linux("cmp t.img before");
    EXPECT_TRUE(Write("t.img\\BIG", RandomBytes(kCapacity)));
    EXPECT_TRUE(Linux("fsck.fat -n t.img >/dev/null; mcopy -i t.img ::BIG .").empty() &&
                ReadTestFile("BIG") == RandomBytes(kCapacity));

    MakeImage("mkdir in; (cd in; seq 223 | xargs touch); mcopy -i t.img in/* ::; cp t.img before");
    ExpectRefusal("cannot be created", [] { return Write("t.img\\two slots", "data"); });
    Linux("cmp t.img before");
    EXPECT_TRUE(Write("t.img\\ONESLOT", "data"));
    Linux("fsck.fat -n t.img");
}

TEST_F(ImageObject, NewSlotsNeitherClashNorUncoverLeftovers)
{
    MakeImage("echo | put 'long name'");
    Patch(kRoot + 3 * kSlot, "LEFTOVERS!!");
    EXPECT_TRUE(Write("t.img\\NEW", ""));
    ExpectRefusal("already exists", [] { return Write("t.img\\LONGNA~1", "the other file's short name"); });
    EXPECT_THAT(List("t.img"), ElementsAre("long name", "NEW"));

    Patch(SlotOf("LONGNA~1"), "\xE5"); // deleted by a system that knows no long names
    EXPECT_TRUE(Write("t.img\\NEXT", ""));
    EXPECT_THAT(List("t.img"), ElementsAre("NEW", "NEXT"));
}

TEST_F(ImageObject, DirectoriesAreNeitherMadeNorRemoved)
{
    MakeImage("mmd -i t.img OLD; cp t.img before");
    EXPECT_FALSE(Find("t.img\\NEW", PathMode::Create, NodeKind::Directory));
    EXPECT_TRUE(Node("t.img\\OLD")->Object()->Create());
    EXPECT_FALSE(Remove("t.img\\OLD"));
    Linux("cmp t.img before");
}
