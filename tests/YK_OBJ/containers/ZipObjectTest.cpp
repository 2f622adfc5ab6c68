/*
 * Treats ZIP archives as directories of the object tree, changes them through nodes, and checks
 * the outcome with the zip and unzip tools or by reading the file back. Paths run straight through
 * the archive's name, as in t.zip\a\b. A node held on the archive keeps it from being left between
 * steps, so a test can choose the moment when it is packed.
 */
#include "ContainerFixture.h"

#include "obj/Alerts.h"
#include "obj/PanelList.h"

using testing::ElementsAre;
using testing::IsEmpty;

using ZipObject = ContainerFixture;

TEST_F(ZipObject, DirectoriesLiveThroughTheirEntries)
{
    // Without -r, zip stores just the names it is given: void and own get entries of their own,
    // while a and a\b exist only through a/b/X.txt.
    Linux("mkdir -p a/b void own; touch a/b/X.txt y.txt own/z; zip -q t.zip y.txt a/b/X.txt void own own/z");
    const NodeRef held = Node("t.zip", PathMode::Existing, NodeKind::Directory);
    EXPECT_THAT(List("t.zip"), ElementsAre("y.txt", "A\\", "VOID\\", "OWN\\"));
    EXPECT_THAT(List("t.zip\\a\\b"), ElementsAre("X.txt"));
    EXPECT_THAT(List("t.zip\\void"), IsEmpty());

    // A directory that still has an entry below it is refused, so own\z has to go before own.
    EXPECT_FALSE(Remove("t.zip\\own"));
    EXPECT_TRUE(Remove("t.zip\\own\\z") && Remove("t.zip\\own"));
    const NodeRef implied = Node("t.zip\\a\\b");
    // With X.txt gone no entry names a\b any more, yet the node taken beforehand can still be
    // removed. The lookup ignores case, as x.txt finds X.txt.
    EXPECT_TRUE(Remove("t.zip\\a\\b\\x.txt") && implied->Object()->Remove());
    EXPECT_TRUE(held->NewChildObject("Made", false)->Object()->Create());
    EXPECT_THAT(List("t.zip"), ElementsAre("y.txt", "VOID\\", "MADE\\"));
    EXPECT_EQ(Linux("unzip -Z1 t.zip"), "y.txt\nvoid/\nMade/\n");
}

TEST_F(ZipObject, PacksAtTheNextListingOrWhenItIsLeftButNeverJustForBrowsing)
{
    // Random bytes do not compress, so three entries of 50,000 bytes make an archive of slightly
    // more than 150,000, and its size tells how much old data it still holds.
    WriteTestFile("a", RandomBytes(50'000));
    Linux("cp a b; cp a c; zip -q t.zip a b c");
    NodeRef held = Node("t.zip", PathMode::Existing, NodeKind::Directory);
    const auto browse = [&] {
        CPanelList list;
        EXPECT_TRUE(held->GetPanelList(list));
    };
    // The inode and the modification time would give away a rewrite even if the size stayed the
    // same.
    const std::string identity = Linux("stat -c '%i %y' t.zip");
    browse();
    EXPECT_EQ(Linux("stat -c '%i %y' t.zip"), identity);

    EXPECT_TRUE(Remove("t.zip\\a") && Write("t.zip\\a", "new"));
    // The replaced data of a is still in the file here. The next listing drops it, which leaves
    // two entries of 50,000 bytes, the short new one and the headers.
    EXPECT_GT(ReadTestFile("t.zip").size(), 150'000u);
    browse();
    EXPECT_LT(ReadTestFile("t.zip").size(), 101'000u);
    EXPECT_TRUE(Remove("t.zip\\b"));
    held.Reset();
    EXPECT_LT(ReadTestFile("t.zip").size(), 51'000u);
    EXPECT_EQ(Linux("unzip -p t.zip c | cmp - c; unzip -p t.zip a"), "new");
}

TEST_F(ZipObject, CreatesAnArchiveAndFillsItWithTheConfiguredMethod)
{
    const auto create = [](const char* path, ZIP_TYPE type = ZIP_TYPE::Zip) {
        return GetObjectManager()->CreateZipFile(TestFolder().c_str(), path, type);
    };
    const NodeRef archive = create("new\\t.zip");
    ASSERT_TRUE(archive && archive->HasContainer());
    // Setting 0 compresses and 1 stores. The number is also the entry's name, and a thousand equal
    // characters make compression worthwhile.
    for (const int setting : {0, 1}) {
        app->GetSettings().compression.storageMethod = setting;
        EXPECT_TRUE(Write("new\\t.zip\\" + std::to_string(setting), std::string(1000, 'x')));
    }
    EXPECT_FALSE(create("new\\t.zip"));
    EXPECT_FALSE(create("new\\t.zip\\dir\\inner.zip"));
    // Both halves must be false: the call fails, and it leaves no folder behind.
    EXPECT_FALSE(create("other\\t", ZIP_TYPE::Arc) || TestPathExists("other"));
    EXPECT_EQ(Linux("unzip -Z new/t.zip | grep '^[-d]' | grep -o 'defN\\|stor'"), "defN\nstor\n");
}

TEST_F(ZipObject, TellsWhyAnEntryCannotBeRead)
{
    Linux("seq 2000 >locked; cp locked other; zip -qP secret t.zip locked; zip -qZ bzip2 t.zip other");
    ExpectRefusal("encrypted", [] { return Read("t.zip\\locked") != "(failed)"; });
    ExpectRefusal("method", [] { return Read("t.zip\\other") != "(failed)"; });
}

TEST_F(ZipObject, ReachesEntriesBeyondSixteenBitIndexes)
{
    // 40,000 lies above 32,767, the largest signed 16-bit number. The last file alone has content,
    // so an index that wrapped would not read "last".
    Linux("mkdir in; cd in; seq 40000 | xargs touch; echo last >40000; seq 40000 | zip -q@ ../t.zip; rm -r ../in");
    const NodeRef held = Node("t.zip", PathMode::Existing, NodeKind::Directory);
    EXPECT_EQ(List("t.zip").size(), 40'000u);
    EXPECT_TRUE(Remove("t.zip\\39999"));
    EXPECT_EQ(Read("t.zip\\40000"), "last\n");
    EXPECT_EQ(Linux("unzip -Z1 t.zip | tail -2"), "39998\n40000\n");
}

TEST_F(ZipObject, SaysThatAnArchiveSpansSeveralDisks)
{
    Linux("head -c 200000 /dev/urandom >data && zip -q -s 64k t.zip data && ls t.z01");
    ExpectRefusal("spans several disks", [] {
        const NodeRef archive = Node("t.zip");
        COperationArray entries;
        if (archive->GetListForOperation(entries))
            return true;
        FileError(archive->Object());
        return false;
    });
}

TEST_F(ZipObject, ADamagedArchiveIsOneThatCannotBeRead)
{
    // The end record's signature is spoilt in every archive but the document, whose program is left to open it.
    Linux("seq 2000 >notes.txt; zip -q t.zip notes.txt; for name in bad.zip bad.bin letter.docx; do"
          "  sed 's/PK\\x05\\x06/PK\\x05\\x07/' t.zip >$name; done; : >empty.zip");
    for (const char* name : {"bad.zip", "bad.bin", "empty.zip"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Node(name)->IsZipOrImage());
        ExpectRefusal("is damaged", [&] { return MakeContainerOrTell(*Node(name)); });
        EXPECT_THAT(app->messages.front().text, testing::HasSubstr("cannot be read as an archive or a disk image"));
    }
    EXPECT_FALSE(Node("letter.docx")->IsZipOrImage());
    EXPECT_FALSE(Node("notes.txt")->IsZipOrImage());
    EXPECT_TRUE(Node("t.zip")->IsZipOrImage());
}
