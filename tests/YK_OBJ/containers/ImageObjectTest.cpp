/*
 * Checks disk images through the object layer: which files count as images, which volumes can be
 * used, and what happens with odd or broken structures. Most tests build t.img with Linux tools,
 * overwrite a few bytes at a known place and then list, read or write it through the fixture. The
 * offsets below hold for a plain 1440 KB floppy, so patches of directory slots and of the table
 * belong on images from MakeImage.
 */
#include "ContainerFixture.h"

#include "obj/Alerts.h"

using testing::ElementsAre;

namespace {

// Where things are in the image of a 1.44 MB diskette.
constexpr size_t kTypeText = 54;
constexpr size_t kFat = 512;
// The boot sector and two tables of 9 sectors come first: 1 + 2 * 9 = 19.
constexpr size_t kRoot = 19 * 512;
// And in a slot.
constexpr size_t kSlot = 32;
constexpr size_t kDate = 24;
// Low byte first; patching one byte is enough for cluster numbers below 256.
constexpr size_t kCluster = 26;

class ImageObject : public ContainerFixture {
protected:
    static void MakeImage(const std::string& script)
    {
        // The old image is removed first because mkfs.fat -C does not overwrite a file. The script
        // can use put to store its standard input under a name.
        Linux("rm -f t.img; mkfs.fat -C t.img 1440; put() { mcopy -i t.img - \"::$1\"; }; " + script);
    }

    // The search begins at the root, past the boot sector and the tables. It compares raw bytes,
    // so a short name is given as stored, padded to 8 + 3, and a long one in UTF-16.
    static size_t SlotOf(std::string_view name) { return ReadTestFile("t.img").find(name, kRoot); }

    static void Patch(size_t offset, std::string_view bytes)
    {
        // Replaces as many bytes as it writes, so the image keeps its size.
        WriteTestFile("t.img", ReadTestFile("t.img").replace(offset, bytes.size(), bytes));
    }
};

} // namespace

using namespace std::string_view_literals;

TEST_F(ImageObject, IsRecognisedBySizeAndTypeText)
{
    // One byte apart, on either side of the size that a file must exceed.
    MakeImage("head -c 320000 t.img >small; head -c 320001 t.img >large");
    EXPECT_FALSE(Node("small")->IsZipOrImage());
    EXPECT_TRUE(Node("large")->IsZipOrImage());
    Patch(kTypeText, "fat12");
    EXPECT_TRUE(Node("t.img")->IsZipOrImage());
    Patch(kTypeText, "FAT32");
    EXPECT_FALSE(Node("t.img")->IsZipOrImage());
}

TEST_F(ImageObject, ReadsAndWritesTheVolumesThatFormattersMake)
{
    // More than 65,536 bytes, so the file needs several clusters in each of the formats. Two of
    // these have extra bytes after the volume, which must do no harm.
    const std::string data = RandomBytes(70'000);
    WriteTestFile("data", data);
    const char* const kFormats[] = {
        "mkfs.fat -C t.img 360",
        "mkfs.fat -C t.img 2880",
        "mkfs.fat -C -s 8 -r 64 -f 1 t.img 16000",
        "mkfs.fat -C -F 16 t.img 16384",
        "mkfs.fat -C -F 16 -S 4096 t.img 65536",
        "mkfs.fat -C -F 16 -s 64 t.img 200000",
        "mkfs.fat -C t.img 1440; truncate -s +12345 t.img",
        "mformat -i t.img -C -f 720 ::",
        "mformat -i t.img -C -T 65536 -h 16 -s 32 ::; truncate -s +1M t.img",
    };
    for (const char* format : kFormats) {
        SCOPED_TRACE(format);
        Linux(std::string("rm -f t.img; ") + format + " >/dev/null; mcopy -i t.img data '::Long file name here.bin'");
        EXPECT_EQ(Read("t.img\\Long file name here.bin"), data);
        EXPECT_TRUE(Write("t.img\\COPY", data));
        // mtype runs only if fsck.fat finds no fault, so a damaged volume gives no data to
        // compare.
        EXPECT_EQ(Linux("fsck.fat -n t.img >/dev/null && mtype -i t.img ::COPY"), data);
    }
}

TEST_F(ImageObject, RefusesABootSectorThatMakesNoVolumeAndSaysWhy)
{
    struct Damage {
        size_t offset;
        // The sv literals keep their zero bytes, where a plain string would end at the first. In
        // the floppy's size field "\x14\0" is 20 sectors, fewer than the 33 in front of the data,
        // and "\x80\x16" is 5760, twice what the file holds.
        std::string_view bytes;
        const char* reason;
        bool isSoundByCount = false; ///< to systems, which tell the kind of table by the number of clusters alone
    };
    // A FAT12 floppy of 1440 KB and a FAT16 disk of 16 MB, each with one file.
    const Damage kFloppy[] = {
        {11, "\xE8\x03"sv, "a sector size that no FAT disk has"},
        {13, "\x03"sv, "a cluster size that no FAT disk has"},
        {14, "\0\0"sv, "reserves no sectors"},
        {16, "\0"sv, "no file allocation table"},
        {17, "\0\0"sv, "a root directory that is empty or does not fill whole sectors"},
        {19, "\x14\0"sv, "lays out more than the size that it gives"},
        {19, "\x80\x16"sv, "has been cut short"},
        {kTypeText, "FAT16", "too few clusters for the kind of FAT", true},
    };
    // 65,535 root entries do not divide by the 16 that fit a sector. One sector of table has room
    // for 256 entries of 16 bits, far too few for 16 MB.
    const Damage kDisk[] = {
        {17, "\xFF\xFF"sv, "a root directory that is empty or does not fill whole sectors"},
        {22, "\x01\0"sv, "one too small for the clusters of the disk"},
        {kTypeText, "FAT12", "too many clusters for the kind of FAT", true},
    };
    const auto expectRefused = [this](const std::string& format, const Damage& damage) {
        SCOPED_TRACE(damage.reason);
        Linux("rm -f t.img; " + format + " >/dev/null; seq 30000 | mcopy -i t.img - ::NUMS.TXT");
        Patch(damage.offset, damage.bytes);
        EXPECT_EQ(RunLinux("fsck.fat -n t.img").status == 0, damage.isSoundByCount);
        ExpectRefusal(damage.reason, [] { return MakeContainerOrTell(*Node("t.img")); });
        // Reads the message that ExpectRefusal has just collected, so it has to come before the
        // next refusal clears it.
        EXPECT_THAT(app->messages.front().text, testing::HasSubstr("cannot be read as an archive or a disk image"));
        // Find and not Node, which would throw here.
        EXPECT_FALSE(Find("t.img\\NUMS.TXT"));
    };
    for (const Damage& damage : kFloppy)
        expectRefused("mkfs.fat -C t.img 1440", damage);
    for (const Damage& damage : kDisk)
        expectRefused("mkfs.fat -C -F 16 t.img 16384", damage);

    Linux("mkfs.fat -C whole.img 1440 >/dev/null; head -c 1000000 whole.img >short.img");
    ExpectRefusal("has been cut short", [] { return MakeContainerOrTell(*Node("short.img")); });
    Linux("mkfs.fat -C -F 32 big.img 40000 >/dev/null");
    ExpectRefusal("FAT32", [] { return MakeContainerOrTell(*Node("big.img")); });
}

TEST_F(ImageObject, OneOddEntryHidesNoOther)
{
    MakeImage("for name in UNDATED 'z 日本語.txt' 'Zero ordinal' 'a..b' AB.C; do echo \"$name\" | put \"$name\"; done");
    Patch(SlotOf("UNDATED") + kDate, "\xE0\x01"sv); // day 0 of month 15
    // The long name's slot stands right before the short one and begins with its number. 0x40
    // marks the last slot but leaves the number zero, so the long name is dropped and the short
    // one shown.
    Patch(SlotOf("ZEROOR~1") - kSlot, "\x40");
    // Turns the stored a..b into ..\b. The backslash must not act as a separator, so the list
    // shows it as an underscore.
    Patch(SlotOf("a\0.\0"sv), ".\0.\0\\\0"sv);
    EXPECT_THAT(List("t.img"), ElementsAre("UNDATED", "Z___~1.TXT", "ZEROOR~1", ".._b", "AB.C"));
    EXPECT_EQ(Node("t.img\\UNDATED")->Object()->GetModifiedTime().dwHighDateTime, 0u);
    // The short name appears because the long one has characters outside the code page; the entry
    // must be readable under the name shown.
    EXPECT_EQ(Read("t.img\\Z___~1.TXT"), "z 日本語.txt\n");
}

TEST_F(ImageObject, ShortNamesShowTheCaseThatTheirSlotsAskFor)
{
    constexpr size_t kCaseFlags = 12;
    MakeImage("for name in BOTH.TXT STEM.TXT EXT.TXT NEITHER.TXT; do echo $name | put $name; done");
    // 0x08 asks for a small stem and 0x10 for a small extension; 0x18 is both.
    Patch(SlotOf("BOTH    TXT") + kCaseFlags, "\x18");
    Patch(SlotOf("STEM    TXT") + kCaseFlags, "\x08");
    Patch(SlotOf("EXT     TXT") + kCaseFlags, "\x10");
    EXPECT_THAT(List("t.img"), ElementsAre("both.txt", "stem.TXT", "EXT.txt", "NEITHER.TXT"));
    EXPECT_EQ(Read("t.img\\both.txt"), "BOTH.TXT\n");
}

TEST_F(ImageObject, ABrokenChainIsNotExtractedNorFreed)
{
    // The file has the clusters 2, 3 and 4; the entry of 2 is made free, itself, bad, outside and the end, or the
    // chain goes on to 5.
    const std::pair<size_t, std::string_view> kDamages[] = {
        {kFat + 3, "\x00\x40"sv}, {kFat + 3, "\x02\x40"sv}, {kFat + 3, "\xF7\x4F"sv},
        {kFat + 3, "\x00\x4F"sv}, {kFat + 3, "\xFF\x4F"sv}, {kFat + 6, "\x05\xF0\xFF"sv},
    };
    for (const auto& [offset, entries] : kDamages) {
        // 1500 bytes fill three clusters of 512.
        MakeImage("head -c 1500 /dev/zero | put A");
        // Entries have 12 bits, so that of cluster 2 begins at byte 2 * 1.5 = 3 and shares byte 4
        // with the next. The 4 in the upper half of that byte keeps 3 pointing to 4. In the last
        // case byte 6 begins the entry of 4, which becomes 5, and 5 becomes an end.
        Patch(offset, entries);
        ExpectRefusal("damaged", [] { return Read("t.img\\A") != "(failed)"; });
        const std::string tables = ReadTestFile("t.img").substr(0, kRoot);
        EXPECT_TRUE(Remove("t.img\\A"));
        // The entry goes but its clusters stay marked as used, since a broken chain may lead into
        // those of another file.
        EXPECT_TRUE(ReadTestFile("t.img").starts_with(tables));
    }
}

TEST_F(ImageObject, ADirectoryThatPointsElsewhereIsNotEntered)
{
    // The root, its parent and its parent's sibling.
    for (const std::string_view cluster : {"\0"sv, "\2"sv, "\3"sv}) {
        // The directories get the clusters 2, 3 and 4 in this order, and 0 stands for the root.
        MakeImage("mmd -i t.img PARENT SIBLING PARENT/CHILD; echo | put SIBLING/FILE");
        Patch(SlotOf("CHILD") + kCluster, cluster);
        EXPECT_THAT(List("t.img\\PARENT\\CHILD"), ElementsAre("(failed)"));
        EXPECT_THAT(List("t.img\\SIBLING"), ElementsAre("FILE"));
    }
}

TEST_F(ImageObject, AFullImageOrRootRefusesWithNothingWritten)
{
    // Of 2880 sectors, 1 + 18 + 14 go to the boot sector, the tables and the root, which leaves
    // 2847 clusters of one sector.
    constexpr size_t kCapacity = 2847 * 512;
    MakeImage("cp t.img before");
    ExpectRefusal("not enough space", [] { return Write("t.img\\BIG", RandomBytes(kCapacity + 1)); });
    Linux("cmp t.img before");
    EXPECT_TRUE(Write("t.img\\BIG", RandomBytes(kCapacity)));
    EXPECT_TRUE(Linux("fsck.fat -n t.img >/dev/null; mcopy -i t.img ::BIG .").empty() &&
                ReadTestFile("BIG") == RandomBytes(kCapacity));

    // The root has 224 slots and the 223 short names take one each. "two slots" needs a long slot
    // as well as a short one, while ONESLOT fits the last.
    MakeImage("mkdir in; (cd in; seq 223 | xargs touch); mcopy -i t.img in/* ::; cp t.img before");
    ExpectRefusal("cannot be created", [] { return Write("t.img\\two slots", "data"); });
    Linux("cmp t.img before");
    EXPECT_TRUE(Write("t.img\\ONESLOT", "data"));
    Linux("fsck.fat -n t.img");
}

TEST_F(ImageObject, NewSlotsNeitherClashNorUncoverLeftovers)
{
    MakeImage("echo | put 'long name'");
    // The long name fills slots 0 and 1, and the zero in slot 2 ends the directory. When NEW takes
    // slot 2, the end has to move to slot 3, or these bytes would turn up as an entry.
    Patch(kRoot + 3 * kSlot, "LEFTOVERS!!");
    EXPECT_TRUE(Write("t.img\\NEW", ""));
    ExpectRefusal("already exists", [] { return Write("t.img\\LONGNA~1", "the other file's short name"); });
    EXPECT_THAT(List("t.img"), ElementsAre("long name", "NEW"));

    Patch(SlotOf("LONGNA~1"), "\xE5"); // deleted by a system that knows no long names
    // The long slot of the deleted file is still there. NEXT must not take the freed place behind
    // it and pass for its owner; it is listed after NEW.
    EXPECT_TRUE(Write("t.img\\NEXT", ""));
    EXPECT_THAT(List("t.img"), ElementsAre("NEW", "NEXT"));
}

TEST_F(ImageObject, DirectoriesAreNeitherMadeNorRemoved)
{
    MakeImage("mmd -i t.img OLD; cp t.img before");
    EXPECT_FALSE(Find("t.img\\NEW", PathMode::Create, NodeKind::Directory));
    // The directory exists already, so there is nothing to make and the call succeeds; the
    // comparison below shows that it wrote nothing.
    EXPECT_TRUE(Node("t.img\\OLD")->Object()->Create());
    EXPECT_FALSE(Remove("t.img\\OLD"));
    Linux("cmp t.img before");
}
