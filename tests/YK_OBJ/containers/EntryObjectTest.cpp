// What holds in an archive and in a disk image alike.

#include "ContainerFixture.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// The commands run in the test's folder, and make is run a second time by the test that replaces
// the container, so it must work whenever box is absent.
struct Kind {
    const char* name;
    const char* make;  ///< packs the folder "in" into the file "box"
    const char* check; ///< tests "box" and unpacks it into the folder "out"
};

// The name box has no extension, so the kind has to be told from the content. Zip would add one by
// itself, hence the rename. LargeClusters has 128 sectors of 512 bytes, or 65,536 bytes, to a
// cluster, one more than 16 bits can count.
const Kind kKinds[] = {
    {"Zip", "cd in; zip -qr ../box.zip .; mv ../box.zip ../box", "unzip -q box -d out"},
    {"Fat12", "mkfs.fat -C -n LABEL box 1440; mcopy -sm -i box in/* ::", "fsck.fat -n box; mcopy -s -i box '::*' out"},
    {"Fat16", "mkfs.fat -C -F 16 box 102400; mcopy -sm -i box in/* ::", "fsck.fat -n box; mcopy -s -i box '::*' out"},
    {"LargeClusters",
     "mkfs.fat -C -F 12 -s 128 -f 1 box 8192; mcopy -sm -i box in/* ::", "fsck.fat -n box; mcopy -s -i box '::*' out"},
};

class EntryObject : public ContainerFixture, public testing::WithParamInterface<Kind> {
protected:
    EntryObject()
    {
        for (const auto& [path, data] : files)
            WriteTestFile("in\\" + path, data);
        // The time is set before the packing, which copies it into the container. Its seconds are
        // even because DOS times count in steps of two.
        Linux(std::string("touch -d '2001-02-03 04:05:06' in/X.TXT; ") + GetParam().make);
    }

    /// What the outside tools find in the container must be what is in the folder "in".
    static void ExpectJudgeAgrees()
    {
        // Removing out first allows several calls in one test. The comparison works both ways: an
        // entry that is missing and one that should be gone both show.
        Linux(std::string("rm -rf out; mkdir out; ") + GetParam().check + "; diff -r in out");
    }

    // One name is the tail of another, and their data differ, so a match on the end of a name
    // would be caught. The 150,000 bytes need three clusters even where a cluster has 65,536.
    const std::map<std::string, std::string> files{
        {"X.TXT", "root"},
        {"Notes.txt", "mine"},
        {"my notes.txt", "other"},
        {"EMPTY", ""},
        {"SUB\\DEEP\\A rather long name, with \xE9.bin", RandomBytes(150'000)},
    };
};

INSTANTIATE_TEST_SUITE_P(, EntryObject, testing::ValuesIn(kKinds), [](const auto& kind) { return kind.param.name; });

} // namespace

TEST_P(EntryObject, ListsAndExtractsWithoutTouchingAReadOnlyContainer)
{
    // The copy is compared at the end; reading, and the refused changes too, must leave the
    // container as it was, byte for byte.
    Linux("cp -p box before; chmod a-w box");
    EXPECT_THAT(List("box"), UnorderedElementsAre("X.TXT", "Notes.txt", "my notes.txt", "EMPTY", "SUB\\"));
    EXPECT_THAT(List("box\\sub"), ElementsAre("DEEP\\"));
    for (const auto& [path, data] : files)
        EXPECT_TRUE(Read("box\\" + path) == data) << path;

    const FILETIME time = Node("box\\x.txt")->Object()->GetModifiedTime();
    SYSTEMTIME parts;
    FileTimeToSystemTime(&time, &parts);
    EXPECT_EQ(std::tuple(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wSecond),
              std::tuple(2001, 2, 3, 4, 6));
    EXPECT_EQ(Node("box\\SUB")->Object()->Open(OpenMode::Read), INVALID_HANDLE_VALUE);

    ExpectRefusal("denied", [] { return Write("box\\new", "data"); });
    ExpectRefusal("denied", [] { return Remove("box\\X.TXT"); });
    Linux("cmp box before");
}

TEST_P(EntryObject, AddsReplacesAndRemovesExactlyTheNamedEntry)
{
    // Held through the whole test, so the calls below work on a container that stays open between
    // them.
    const NodeRef held = Node("box", PathMode::Create);
    EXPECT_TRUE(held->HasContainer()) << "a destination receives the files, and is not overwritten";
    // Makes the same change in the container and in the folder in, which the final comparison
    // relies on.
    const auto write = [](const std::string& path, const std::string& data) {
        EXPECT_TRUE(Write("box\\" + path, data)) << path;
        WriteTestFile("in\\" + path, data);
    };
    write("SUB\\X.TXT", "not the root's");
    write("SUB\\nothing", "");
    // The first two names begin alike and would shorten to the same stem on a FAT disk. The last
    // has 13 characters, exactly what one long-name slot holds.
    for (const char* name :
         {"Long name 1.text", "Long name 2.text", ".profile", "a.b.c", "\xC5ngstr\xF6m+[1]", "thirteen.char"})
        write(name, name);
    // The sizes lie around a sector of 512 bytes and around 65,536. Each name takes four long
    // slots and a short one, so the six need 30 slots of 32 bytes, 960 bytes, and outgrow a
    // directory cluster of one sector.
    for (const size_t size : {511, 512, 513, 2048, 65'536, 65'537})
        write("SUB\\a file that fills its directory, of size " + std::to_string(size), RandomBytes(size));
    for (const char* name : {"EMPTY", "my notes.txt"}) {
        EXPECT_TRUE(Remove(std::string("box\\") + name));
        write(name, RandomBytes(3000));
    }
    EXPECT_TRUE(Remove("box\\long NAME 1.text"));
    // This was the only file in DEEP. The directory itself must stay, as it does in the folder in.
    EXPECT_TRUE(Remove("box\\SUB\\DEEP\\A rather long name, with \xE9.bin"));
    Linux("rm in/'Long name 1.text' in/SUB/DEEP/*");
    ExpectJudgeAgrees();
}

TEST_P(EntryObject, NeverClaimsToHaveStoredWhatItHasNot)
{
    ExpectRefusal("already exists", [] { return Write("box\\x.txt", "dropped"); });

    const NodeRef node = Node("box\\NEW", PathMode::Create);
    CUnknownObject& entry = *node->Object();
    ExpectRefusal("not found", [&] { return static_cast<bool>(COpenObject(entry, OpenMode::Read)); });
    // The temporary object goes away without Close, so nothing of this may remain; the check of
    // Exists below depends on it.
    EXPECT_TRUE(COpenObject(entry, OpenMode::Create).Write("abandoned", 9));
    {
        // Others may still read box but not write to it. The handle closes at the end of the
        // block, before the entry is created in earnest.
        const UniqueFile lock(
            CreateFileA(TestPath("box").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        // An archive is taken while its entry is written, a disk image when the entry is closed.
        ExpectRefusal("another program", [&] {
            COpenObject file(entry, OpenMode::Create);
            return file && file.Write("locked out", 10) && file.Close();
        });
    }
    EXPECT_FALSE(entry.Exists());

    // A copy that is cancelled closes its target and then removes it.
    COpenObject file(entry, OpenMode::Create);
    EXPECT_TRUE(file.Write("half", 4) && file.Close());
    EXPECT_EQ(entry.GetSize(), 4u);
    EXPECT_TRUE(entry.Remove());
    ExpectJudgeAgrees();
}

TEST_P(EntryObject, FollowsAContainerThatWasReplacedMeanwhile)
{
    const NodeRef listed = Node("box\\Notes.txt");
    // With two entries gone and another size for Notes.txt, what was known of the old box no
    // longer fits the new one.
    Linux(std::string("rm box in/X.TXT in/EMPTY; echo newer >in/Notes.txt; ") + GetParam().make);
    EXPECT_EQ(Read("box\\Notes.txt"), "newer\n");
    // The node dates from the old box, yet it must remove the entry from the new one.
    EXPECT_TRUE(listed->Object()->Remove());
    Linux("rm in/Notes.txt");
    ExpectJudgeAgrees();
}
