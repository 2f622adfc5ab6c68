/*
 * Exercises copying, moving, packing and extracting on real files, and checks both the result on
 * the disk and what the user was told. The fixture's app holds the message boxes and their
 * answers, and its user the overwrite questions, progress and polls for Esc. A FailingFiles object
 * sees the file calls made while it exists: when its callback returns true the call fails, and
 * when it returns false the call goes through, so it can also just record. Linux commands prepare
 * and inspect files where exact case, links or real names matter. Most of these tests move, since
 * a wrong step then costs the source as well.
 */
#include "OperationFixture.h"

#include <algorithm>
#include <cstring>

namespace {

using testing::HasSubstr;
using testing::Not;
using CopyStep = OperationFixture;

TEST_F(CopyStep, CarriesTimesAttributesAndEmptyDirectories)
{
    WriteTree("from", {{"a.txt", "abc"}});
    MakeTestFolder("from\\hollow");
    Linux("touch -d '2001-02-03 04:05:06 UTC' from/a.txt");
    SetFileAttributesA(TestPath("from\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);

    // The trailing backslash asks for directories that do not exist yet. They are there by the
    // second run, which does without it.
    Copy({"from"}, "new\\place\\");
    // The second run replaces a file that is read-only.
    Copy({"from"}, "new\\place");

    EXPECT_EQ(ListTestFolder("new\\place"), (Names{"from\\", "from\\a.txt", "from\\hollow\\"}));
    // The number is 2001-02-03 04:05:06 UTC in seconds since 1970.
    EXPECT_EQ(Linux("stat -c %Y new/place/from/a.txt"), "981173106\n");
    EXPECT_EQ(Node("new\\place\\from\\a.txt")->Object()->GetAttribute(), Node("from\\a.txt")->Object()->GetAttribute());
    // The three bytes of a.txt; directories add nothing to the total.
    EXPECT_EQ(user.total, 3u);
    EXPECT_EQ(user.position, 3u);
    EXPECT_EQ(Told(), "");
}

TEST_F(CopyStep, RefusesDestinationsThatWouldDestroyTheSource)
{
    WriteTree("from", {{"a.txt", "a"}, {"b.txt", "b"}, {"dir\\c.txt", "c"}});
    MakeTestFolder("from\\hollow");
    // The drive and the link are two further names for the directory "from", so comparing path
    // texts would not reveal that source and target are the same.
    const TestDrive sameFolder('E', "from");
    MakeSymlink("link", "from");
    const Names before = ListTestFolder();

    // The cases cover a file or directory that is already where it would go, several sources or a
    // directory for one file name, device names with an extension, a colon or a new directory, and
    // a wildcard in the target.
    const std::tuple<Names, std::string, const char*> cases[] = {
        {{"from\\a.txt"}, "FROM\\A.TXT", "onto itself"},
        {{"from\\a.txt"}, sameFolder.Path(), "onto itself"},
        {{"from\\a.txt"}, "link", "onto itself"},
        {{"from\\hollow"}, "from", "onto itself"},
        {{"from\\dir"}, sameFolder.Path(), "onto itself"},
        {{"from\\a.txt", "from\\b.txt"}, "from\\dir\\c.txt", "names one file"},
        {{"from\\dir"}, "from\\a.txt", "names one file"},
        {{"from\\a.txt"}, "NUL", "device"},
        {{"from\\a.txt"}, "from\\Aux.txt", "device"},
        {{"from\\a.txt"}, "lpt3:", "device"},
        {{"from\\a.txt"}, "made\\COM9", "device"},
        {{"from\\a.txt"}, "made\\*.bak", "not a valid path"},
    };
    for (const auto& [sources, destination, reason] : cases) {
        Copy(sources, destination, kMove);
        EXPECT_THAT(Told(), HasSubstr(reason)) << destination;
        // "made" must not be there either: the target is refused before any of its directories is
        // created.
        EXPECT_EQ(ListTestFolder(), before) << destination;
    }
    EXPECT_EQ(ReadTestFile("from\\a.txt"), "a");
}

TEST_F(CopyStep, LeavesOutAFileThatWouldBecomeADevice)
{
    // Linux allows a file called "nul", but as a Windows path the name means the device, and a
    // move would send the contents there and then delete the file.
    Linux("mkdir from to && echo kept >from/nul && echo moved >from/z.txt");
    Copy({"from"}, "to", kMove);
    EXPECT_THAT(Told(), HasSubstr("device"));
    EXPECT_EQ(Linux("cat from/nul to/from/z.txt"), "kept\nmoved\n");
}

TEST_F(CopyStep, AsksOnceBeforeCopyingIntoTheOwnSubtreeAndDoesNotWalkItsOutput)
{
    WriteTree("a", {{"1.txt", "1"}, {"b\\2.txt", "2"}});
    const Tree before = ReadTree("a");
    // "ab" begins with the text "a" but does not lie inside it, so no question is due.
    Copy({"a"}, "ab\\");
    EXPECT_EQ(Told(), "");

    Copy({"a"}, "a\\b");
    // The first message box in this test is this question, with the refusing button as default.
    // Unanswered, it changes nothing.
    EXPECT_TRUE(app->messages.at(0).style & MB_DEFBUTTON2);
    EXPECT_EQ(ReadTree("a"), before);

    // No path shows that this drive lies inside the source.
    const TestDrive inside('E', "a\\b");
    app->messages.clear();
    app->answers = {IDOK};
    Copy({"a"}, inside.Path());
    EXPECT_EQ(app->messages.size(), 1u);
    // The copy holds what "a" held at the start. If the walk went on into its own output, b\a
    // would contain another b\a.
    EXPECT_EQ(ReadTree("a"), (Tree{{"1.txt", "1"}, {"b\\2.txt", "2"}, {"b\\a\\1.txt", "1"}, {"b\\a\\b\\2.txt", "2"}}));
}

TEST_F(CopyStep, MovesADirectoryUpIntoItsNamesakeWithoutReplacingWhatIsStillToMove)
{
    // The file a\a\a\z.txt is to become a\a\z.txt, the place of the outer file that itself still
    // has to move to a\z.txt. Done in that order without asking, "inner" would wipe out "outer".
    WriteTree("a", {{"a\\a\\z.txt", "inner"}, {"a\\z.txt", "outer"}});
    Copy({"a\\a"}, ".", {.overwrite = {.ask = false}, .removeSource = true});
    EXPECT_EQ(ReadTree("a"), (Tree{{"a\\z.txt", "inner"}, {"z.txt", "outer"}}));
}

TEST_F(CopyStep, NeverReplacesUnseenWhatItHasJustWritten)
{
    char alias[MAX_PATH];
    ASSERT_TRUE(GetShortPathNameA(WriteTestFile("one\\a long name.txt", "first").c_str(), alias, MAX_PATH));
    // The second file's long name is the short name Windows gives the first one. In a common
    // directory, opening the second would reach the first. strrchr keeps the backslash, so the
    // result is a path inside "two".
    const std::string shortNamesake = std::string("two") + std::strrchr(alias, '\\');
    WriteTestFile(shortNamesake, "second");
    WriteTestFile("two\\a long name.txt", "third");

    const CPackDestination archive(TestFolder(), "a.zip", ZIP_TYPE::Zip);
    // Both sources have the same name in the archive. Asking is switched off, yet the second must
    // not replace what this very run has packed.
    Copy({"one\\a long name.txt", "two\\a long name.txt"}, "a.zip", {.overwrite = {.ask = false}});
    EXPECT_THAT(Told(), HasSubstr("same name"));
    EXPECT_EQ(ReadTree("a.zip"), (Tree{{"a long name.txt", "first"}}));

    Copy({"one\\a long name.txt", shortNamesake}, "to\\", kMove);
    // Here the names differ, and the clash shows only through the short name of the file just
    // written.
    EXPECT_THAT(Told(), HasSubstr("same name"));
    EXPECT_EQ(ReadTree("to"), (Tree{{"a long name.txt", "first"}}));
}

TEST_F(CopyStep, LeavesOutWhatWouldArriveUnderAShortNameInPlaceOfItsOwn)
{
    // The same sources go once into a directory and once into an archive; the archive object is
    // made in both rounds but receives files only in the second.
    for (const char* destination : {"to\\", "to.zip"}) {
        Linux("rm -rf from to to.zip && mkdir -p from/日本 && echo a >from/ā.txt && echo b >from/b.txt &&"
              "echo c >from/日本/c.txt");
        const CPackDestination archive(TestFolder(), "to.zip", ZIP_TYPE::Zip);
        app->answers = {IDOK, IDOK};
        Copy({"from"}, destination, kMove);
        // The code page lacks these names, so the program sees them by short names, and copies
        // would lose the real ones. They stay in the source, and with "日本" its contents.
        EXPECT_THAT(Told(), testing::AllOf(HasSubstr("real name is ā.txt"), HasSubstr("real name is 日本,")))
            << destination;
        EXPECT_EQ(ReadTree(destination), (Tree{{"from\\b.txt", "b\n"}})) << destination;
        EXPECT_EQ(Linux("cd from && find | sort"), ".\n./ā.txt\n./日本\n./日本/c.txt\n") << destination;
    }

    // A name that the user gives is no loss.
    COperationArray entries;
    ASSERT_TRUE(Node("from")->GetListForOperation(entries));
    // The entry is looked up by its real name, since the short one is not known beforehand.
    const auto misnamed =
        std::ranges::find(entries, L"\u0101.txt", [](const NodeHold& entry) { return entry->Object()->GetRealName(); });
    ASSERT_NE(misnamed, entries.end());
    COperationArray single;
    single.Add(misnamed->Get());
    Copy(single, ResolveDestination(TestFolder(), "a.txt", NodeKind::Any), kMove);
    EXPECT_EQ(Told(), "");
    // Now that the target name was given explicitly, the file may move. The directory that was
    // left out is still there.
    EXPECT_EQ(Linux("cat a.txt; ls from"), "a\n日本\n");
}

TEST_F(CopyStep, ListsTheEntriesOfAnArchiveWhoseCopiesSpellTheirNames)
{
    // The names cover letters that the code page lacks, a plain name, and one with a trailing dot,
    // which a Windows path cannot keep.
    Linux("mkdir -p src/фа && echo a >src/фа/я.txt && echo b >src/b.txt && echo c >src/c. && cd src && zip -qr "
          "../a.zip .");
    MakeTestFolder("to");
    const NodeRef archive = Node("a.zip");
    COperationArray entries;
    ASSERT_TRUE(archive->MakeContainer() && archive->GetListForOperation(entries));
    Copy(entries, Node("to"), kCopy);

    // A missing letter is written as its code, so "ф" (U+0444) becomes #U0444, and the trailing
    // dot becomes an underscore.
    EXPECT_EQ(Linux("cd to && find | sort"), ".\n./#U0444#U0430\n./#U0444#U0430/#U044F.txt\n./b.txt\n./c_\n");
    const std::string told = Told();
    EXPECT_THAT(told, HasSubstr("code page lacks"));
    EXPECT_THAT(told, HasSubstr("\nc. is " + TestPath("to\\c_") + '\n'));
    EXPECT_THAT(told, HasSubstr("\nя.txt is " + TestPath("to\\#U0444#U0430\\#U044F.txt") + '\n'));
    EXPECT_THAT(told, HasSubstr("\nфа is " + TestPath("to\\#U0444#U0430") + '\n'));
    // A name that arrives unchanged is not listed.
    EXPECT_THAT(told, Not(HasSubstr("b.txt")));
}

TEST_F(CopyStep, TellsOfLinksAndUnreadableDirectoriesAndLeavesThem)
{
    WriteTree("from", {{"locked\\a.txt", "a"}, {"z.txt", "z"}});
    WriteTree("elsewhere", {{"precious.txt", "p"}});
    MakeSymlink("from\\link", "elsewhere");
    MakeTestFolder("to");
    app->answers = {IDOK, IDOK};
    {
        // Fails the directory search in "locked", as if it could not be read. The layer ends with
        // the block, so the checks below see the real files.
        const FailingFiles layer([](FileCall, const std::string& path) { return path.ends_with("locked\\*.*"); });
        Copy({"from"}, "to", kMove);
    }
    EXPECT_THAT(Told(), testing::AllOf(HasSubstr("link to a directory"), HasSubstr("locked cannot be read")));
    // The link is not followed and the unread directory is not taken for empty; both stay in the
    // source, and z.txt still moves.
    EXPECT_EQ(ListTestFolder("to"), (Names{"from\\", "from\\z.txt"}));
    EXPECT_TRUE(TestPathExists("elsewhere\\precious.txt") && TestPathExists("from\\locked\\a.txt"));
}

TEST_F(CopyStep, SaysWhyAMovedDirectoryThatListsNothingStays)
{
    // The link points nowhere, so the program's listing omits it, but it still keeps the directory
    // from being removed.
    Linux("mkdir -p from to; echo a >from/a.txt; ln -s nowhere from/dangling");
    Copy({"from"}, "to", kMove);
    EXPECT_THAT(Told(), HasSubstr("from cannot be removed. It lists no entries, but it holds some"));
    EXPECT_EQ(Linux("ls from to/from"), "from:\ndangling\n\nto/from:\na.txt\n");
}

TEST_F(CopyStep, MovesTheContentsOfALinkToAFileAndLeavesBoth)
{
    const TestDrive drive('E', "work");
    WriteTestFile("precious.txt", "precious");
    MakeTestFolder("work\\to");
    MakeTestFolder("other");
    MakeSymlink("work\\link.txt", "precious.txt");
    // A link whose file differs from it only in case.
    Linux("echo n >work/notes.txt; ln -s notes.txt work/Notes.TXT");
    // On the same drive, the move would be a rename.
    for (const std::string& destination : {drive.Path("to"), TestPath("other")}) {
        Copy({drive.Path("link.txt"), drive.Path("Notes.TXT")}, destination, kMove);
        EXPECT_THAT(Told(),
                    testing::AllOf(HasSubstr("link.txt cannot be removed"), HasSubstr("Notes.TXT cannot be removed"),
                                   HasSubstr("This is a link to another file")))
            << destination;
        EXPECT_EQ(ReadTestFile(destination + "\\link.txt"), "precious") << destination;
        EXPECT_EQ(ReadTestFile(destination + "\\Notes.TXT"), "n\n") << destination;
    }
    // The links and the files they point to all keep their contents.
    EXPECT_EQ(Linux("cat precious.txt work/link.txt work/notes.txt work/Notes.TXT"), "preciousprecious"
                                                                                     "n\nn\n");
}

TEST_F(CopyStep, ReplacesAsTheAnswersAndTheTimesSay)
{
    using enum ConfirmAnswer;
    struct Case {
        OverwriteRule rule;
        std::vector<ConfirmAnswer> answers;
        std::string replaced;
    };
    // The source of b is older than its target, and that of c as old.
    const Case cases[] = {
        {{}, {No, Yes, Cancel}, "b"},
        {{}, {Yes, NoToAll}, "a"},
        {{}, {No, YesToAll}, "bcd"},
        {{.ask = false}, {}, "abcd"},
        {{.updateOnly = true}, {YesToAll}, "ad"},
        {{.ask = false, .updateOnly = true}, {}, "ad"},
    };
    for (const Case& each : cases) {
        // Each source holds its own letter and each target is empty, so the targets joined
        // together spell what was replaced. Sources a and d are new, and so newer than their
        // targets.
        Linux("mkdir -p from to; for f in a b c d; do printf $f >from/$f; : >to/$f; done;"
              "touch -d 2001-01-01 to/* from/c; touch -d 2000-01-01 from/b");
        // Clears the questions and answers of the last case.
        user = {};
        user.answers = each.answers;
        Copy({"from\\a", "from\\b", "from\\c", "from\\d"}, "to", {.overwrite = each.rule, .removeSource = true});
        EXPECT_EQ(Linux("cat to/*"), each.replaced);
        // What was replaced has moved away and the rest must still be there. For {No, Yes,
        // Cancel}, b moves, the cancel comes at c, and d is never asked about: three questions,
        // three files left.
        EXPECT_EQ(ListTestFolder("from").size(), 4 - each.replaced.size());
        EXPECT_EQ(user.questions.size(), each.answers.size()) << each.replaced;
    }
}

TEST_F(CopyStep, NeverReplacesWhatItHasJustMoved)
{
    WriteTree("", {{"one\\a.txt", "1"}, {"two\\A.TXT", "2"}});
    // The names differ only in case, so both sources aim at the same file. Even without asking,
    // the second is left out.
    Copy({"one\\a.txt", "two\\A.TXT"}, "to\\", {.overwrite = {.ask = false}, .removeSource = true});
    EXPECT_THAT(Told(), HasSubstr("left out"));
    EXPECT_EQ(ReadTree(""), (Tree{{"to\\a.txt", "1"}, {"two\\a.txt", "2"}}));
}

TEST_F(CopyStep, GivesUpTheOldTargetFirstOnlyWhenThatMakesRoom)
{
    WriteTestFile("a.txt", "0123456789");
    // The new file needs 10 bytes and the old one holds 5. With 10 free, both fit and the old one
    // is kept until the end. With 5 free, 5 + 5 makes just enough room, so the old one goes first
    // and is lost when the write fails. With 4 free, 4 + 5 would not be enough, so giving it up
    // would gain nothing.
    for (const auto& [freeBytes, oldStays] : {std::pair{10, true}, {5, false}, {4, true}}) {
        WriteTestFile("to\\a.txt", "12345");
        FailingFiles layer([](FileCall call, const std::string&) { return call == FileCall::Write; });
        layer.freeBytes = freeBytes;
        Copy({"a.txt"}, "to");
        EXPECT_EQ(ListTestFolder("to"), oldStays ? Names{"a.txt"} : Names{}) << freeBytes;
    }
}

TEST_F(CopyStep, KeepsTheOldTargetAndTellsOfAnUnfinishedCopyThatStays)
{
    WriteTestFile("a.txt", "new");
    WriteTestFile("to\\a.txt", "old");
    {
        // The write fails, and so does the removal of the temporary file, so an unfinished ".part"
        // file stays beside the old target.
        const FailingFiles layer([](FileCall call, const std::string& path) {
            return call == FileCall::Write || (call == FileCall::Delete && path.ends_with(".part"));
        });
        Copy({"a.txt"}, "to");
    }
    const Tree left = ReadTree("to");
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left.at("a.txt"), "old");
    // The tree is sorted by name, and a.txt comes first, so the second entry is the unfinished
    // file.
    const std::string unfinished = std::next(left.begin())->first;
    EXPECT_THAT(Told(),
                testing::AllOf(HasSubstr("could not be written"), HasSubstr(unfinished + " holds an unfinished")));
}

TEST_F(CopyStep, WritesBesideWhatEarlierCopiesLeftAndLeavesItAlone)
{
    WriteTestFile("a.txt", "new");
    // A file and a directory already occupy two names of the kind used for temporary files, in
    // different case. The copy must find another name and touch neither.
    WriteTestFile("to\\~yk1.part", "unfinished");
    MakeTestFolder("to\\~YK2.PART");
    Copy({"a.txt"}, "to");
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(ReadTree("to"), (Tree{{"a.txt", "new"}, {"~yk1.part", "unfinished"}}));
    // An empty directory does not appear in the tree and is checked by itself.
    EXPECT_TRUE(TestPathExists("to\\~YK2.PART"));
}

TEST_F(CopyStep, FlushesWhatItMovesBeforeTheSourceGoesAndOnlyThen)
{
    // On another drive a move cannot be a rename; it has to copy and then delete.
    const TestDrive drive('E', "work");
    for (const bool isMove : {true, false}) {
        WriteTestFile("a.txt", "moved");
        std::vector<FileCall> calls;
        {
            const FailingFiles layer([&](FileCall call, const std::string& path) {
                // The text "\\a.txt" has six characters, and deletions are recorded just for paths
                // that end with it. Flushes are recorded for any file.
                const bool isSource = path.size() > 6 && _stricmp(path.c_str() + path.size() - 6, "\\a.txt") == 0;
                if (call == FileCall::Flush || (call == FileCall::Delete && isSource))
                    calls.push_back(call);
                return false;
            });
            Copy({"a.txt"}, drive.Path(), isMove ? kMove : kCopy);
        }
        // A move has to flush first and delete afterwards, or a failure in between could lose both
        // copies. A plain copy keeps its source and does without the flush.
        const std::vector<FileCall> expected =
            isMove ? std::vector{FileCall::Flush, FileCall::Delete} : std::vector<FileCall>{};
        EXPECT_EQ(calls, expected) << isMove;
        EXPECT_EQ(ReadTestFile("work\\a.txt"), "moved");
    }
}

TEST_F(CopyStep, RepeatsAFileOnAnotherDiskette)
{
    WriteTree("from", {{"a.txt", "a"}});
    const TestDrive diskette('A', "diskette");
    app->answers = {IDOK};
    // A directory can be removed only when it is empty, so success shows that the partial file was
    // cleaned up before the question. It also stands for the change to an empty diskette, on which
    // "from" must be created again.
    app->whileShown = [] { EXPECT_TRUE(RemoveDirectoryA("A:\\from")) << "the partial file is still on the diskette"; };
    {
        const FailingFiles layer(
            [&](FileCall call, auto&) { return call == FileCall::Write && app->messages.empty(); });
        Copy({"from"}, diskette.Path(), kMove);
    }
    EXPECT_THAT(Told(), HasSubstr("another diskette"));
    EXPECT_EQ(ListTestFolder(), (Names{"diskette\\", "diskette\\from\\", "diskette\\from\\a.txt"}));
}

TEST_F(CopyStep, CountsAFileBeyondFourGigabytesAndKeepsItWhenItEndsEarly)
{
    constexpr uint64_t kSize = (4ull << 30) + 10;
    // The file is sparse and takes up hardly any space.
    Linux("truncate -s " + std::to_string(kSize) + " huge");
    const TestDrive drive('E', "to");
    // The ten bytes that are left are all that a 32-bit size would ask for.
    const FailingFiles layer([](FileCall call, const std::string& path) {
        // Opening the target shortens the source to 10 bytes. The true size is 4 GiB + 10, whose
        // lower 32 bits are also 10, so a 32-bit count would call the copy complete and delete the
        // source.
        if (call == FileCall::Open && path.starts_with("E:\\"))
            Linux("truncate -s 10 huge");
        return false;
    });
    Copy({"huge"}, drive.Path(), kMove);
    EXPECT_EQ(user.total, kSize);
    EXPECT_THAT(Told(), HasSubstr("could not be read to its end"));
    EXPECT_EQ(ListTestFolder(), (Names{"huge", "to\\"}));
}

TEST_F(CopyStep, PacksEverythingButTheArchiveItself)
{
    WriteTree("from", {{"a.txt", "a"}, {"sub\\b.txt", "b"}});
    MakeTestFolder("from\\hollow");
    {
        // The archive is created inside the directory that is being packed, and the move must
        // neither pack it nor delete it.
        const CPackDestination archive(TestPath("from"), "new", ZIP_TYPE::Zip);
        Copy(List({"from"}), NodeRef(archive.GetNode()), kMove);
    }
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(ListTestFolder("from"), Names{"new.ZIP"});
    // The empty directory gets an entry of its own, with a trailing slash. Letter case is evened
    // out because this test is not about it.
    EXPECT_EQ(Linux("unzip -Z1 from/new.ZIP | tr A-Z a-z | sort"), "from/a.txt\nfrom/hollow/\nfrom/sub/b.txt\n");
}

TEST_F(CopyStep, PutsTheArchiveOnTheDiskBeforeThePackedFilesGo)
{
    WriteTree("from", {{"a.txt", "a"}, {"b.txt", "b"}});
    std::vector<FileCall> calls;
    {
        const CPackDestination archive(TestPath("."), "new", ZIP_TYPE::Zip);
        const FailingFiles layer([&](FileCall call, const std::string& path) {
            // Records flushes of any file and deletions of the packed sources.
            if (call == FileCall::Flush || (call == FileCall::Delete && path.find(".txt") != std::string::npos))
                calls.push_back(call);
            return false;
        });
        Copy(List({"from\\a.txt", "from\\b.txt"}), NodeRef(archive.GetNode()), kMove);
    }
    EXPECT_EQ(Told(), "");
    ASSERT_FALSE(calls.empty());
    // Many files can share one flush, as long as it comes before the first deletion.
    EXPECT_EQ(calls.front(), FileCall::Flush);
    EXPECT_EQ(std::ranges::count(calls, FileCall::Delete), 2);
    EXPECT_EQ(ListTestFolder("from"), Names{});

    // When the archive cannot be put on the disk, the files stay.
    WriteTree("from", {{"c.txt", "c"}});
    {
        const CPackDestination archive(TestPath("."), "other", ZIP_TYPE::Zip);
        // The flush is made to fail and the other calls go through, so the data look written but
        // are not known to be on the disk.
        const FailingFiles layer([](FileCall call, const std::string&) { return call == FileCall::Flush; });
        Copy(List({"from\\c.txt"}), NodeRef(archive.GetNode()), kMove);
    }
    EXPECT_NE(Told(), "");
    EXPECT_EQ(ListTestFolder("from"), Names{"c.txt"});
}

TEST_F(CopyStep, PutsTheDiskImageOnTheDiskBeforeEachMovedFileGoes)
{
    Linux("mkfs.fat -C disk.img 1440 >/dev/null");
    WriteTree("from", {{"a.txt", "a"}, {"b.txt", "b"}});
    std::vector<FileCall> calls;
    {
        const FailingFiles layer([&](FileCall call, const std::string& path) {
            if (call == FileCall::Flush || (call == FileCall::Delete && path.find("\\from\\") != std::string::npos))
                calls.push_back(call);
            return false;
        });
        Copy({"from\\a.txt", "from\\b.txt"}, "disk.img\\", kMove);
    }
    EXPECT_EQ(Told(), "");
    // An image is updated file by file, so each deletion must follow a flush of its own and not
    // just the first.
    EXPECT_EQ(calls, (std::vector{FileCall::Flush, FileCall::Delete, FileCall::Flush, FileCall::Delete}));
    EXPECT_EQ(Linux("mtype -i disk.img ::a.txt && mtype -i disk.img ::b.txt"), "ab");

    // When the image cannot be put on the disk, the file stays.
    WriteTestFile("from\\c.txt", "c");
    {
        const FailingFiles layer([](FileCall call, const std::string&) { return call == FileCall::Flush; });
        Copy({"from\\c.txt"}, "disk.img\\", kMove);
    }
    EXPECT_NE(Told(), "");
    EXPECT_EQ(ListTestFolder("from"), Names{"c.txt"});
}

TEST_F(CopyStep, LeavesNoEmptyArchiveAndPacksIntoNoOtherFile)
{
    WriteTestFile("notes.txt", "text");
    // The object lasts until the end of the statement and takes its empty archive with it.
    EXPECT_TRUE(CPackDestination(TestFolder(), "unused", ZIP_TYPE::Zip).GetNode());
    // An existing file that is no archive is refused by giving no node, and its contents stay as
    // they were.
    EXPECT_FALSE(CPackDestination(TestFolder(), "notes.txt", ZIP_TYPE::Zip).GetNode());
    EXPECT_THAT(Told(), HasSubstr("not an archive"));
    EXPECT_EQ(ReadTree(""), (Tree{{"notes.txt", "text"}}));
}

TEST_F(CopyStep, ExtractsNothingOutsideTheDestinationOrOverItsOwnArchive)
{
    // The archive holds an entry that points to the directory above and one with the archive's own
    // name. The files it was made from are removed, so an "escape" found later can only come from
    // the extraction.
    Linux("mkdir -p work/in to && cd work/in && echo out >../escape && echo inner >a.zip &&"
          "zip -q ../../to/a.zip ../escape a.zip && cd ../.. && rm -r work && cp to/a.zip copy");
    {
        COperationArray entries;
        ASSERT_TRUE(Node("to\\a.zip")->GetListForOperation(entries));
        Copy(entries, Node("to"), kCopy);
    }
    EXPECT_THAT(Told(), HasSubstr("onto itself"));
    // The archive is unchanged, nothing new lies beside "to", and the one "escape" has landed
    // inside it.
    EXPECT_EQ(Linux("cmp copy to/a.zip && ls && find to -name escape | wc -l"), "copy\nto\n1\n");
}

TEST_F(CopyStep, CopiesOutOfAnArchiveWhatFitsWhereItIsWrittenHoweverLongItsPathInside)
{
    // The longest name that fits the target: path and name together take MAX_PATH - 1 characters,
    // which leaves room for the closing zero. If the path to "to" had 20 characters, there would
    // be 235 letters and ".txt", and 20 + 239 = 259.
    const std::string name = std::string(MAX_PATH - 1 - TestPath("to\\").size() - 4, 'n') + ".txt";
    ASSERT_LE(name.size(), 255u);
    std::string folder = "deep";
    // Makes the archive's own path deeper until the path of the entry inside it no longer fits
    // MAX_PATH, although the target's does.
    while (TestPath(folder + "\\a.zip\\").size() + name.size() < MAX_PATH)
        folder += "\\deeper";
    std::string linuxFolder = folder;
    std::ranges::replace(linuxFolder, '\\', '/');
    Linux("mkdir -p to " + linuxFolder + " && printf inside >" + name + " && zip -qm " + linuxFolder + "/a.zip " +
          name);
    {
        COperationArray entries;
        ASSERT_TRUE(Node(folder + "\\a.zip")->GetListForOperation(entries));
        ASSERT_EQ(entries.GetSize(), 1u);
        // Confirms that the case is really the intended one.
        ASSERT_GE(entries[0]->GetDisplayPath().GetLength(), MAX_PATH);
        Copy(entries, Node("to"), kCopy);
    }
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(Linux("cat to/" + name), "inside");
}

TEST_F(CopyStep, KeepsTheCaseOfEveryNameThatComesOutOfAnArchive)
{
    Linux("mkdir -p Src/a/b Src/emptydir Src/Cc && echo 1 >Src/a/b/Deep.txt && echo 2 >Src/Cc/x.TXT");
    {
        // The archive is finished when this block ends, before it is read below.
        const CPackDestination archive(TestFolder(), "packed.zip", ZIP_TYPE::Zip);
        Copy(List({"Src"}), NodeRef(archive.GetNode()), kCopy);
    }
    COperationArray entries;
    ASSERT_TRUE(Node("packed.zip")->GetListForOperation(entries));
    Copy(entries, ResolveDestination(TestFolder(), "extracted\\", NodeKind::Any), kCopy);
    // The path is given in capitals, but the copy must take the spelling stored in the archive,
    // "a".
    Copy({"packed.zip\\SRC\\A"}, "copied\\");
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(Linux("find extracted copied | sort"),
              "copied\ncopied/a\ncopied/a/b\ncopied/a/b/Deep.txt\n"
              "extracted\nextracted/Src\nextracted/Src/Cc\nextracted/Src/Cc/x.TXT\n"
              "extracted/Src/a\nextracted/Src/a/b\nextracted/Src/a/b/Deep.txt\n"
              "extracted/Src/emptydir\n");
}

TEST_F(CopyStep, LeavesOutUnreadAFileTooLargeForTheArchiveOrDiskImage)
{
    Linux("truncate -s 5G huge && echo small >small.txt && mkfs.fat -C disk.img 1440 >/dev/null");
    app->answers = {IDOK, IDOK};
    bool hugeRead = false;
    const FailingFiles layer([&](FileCall call, const std::string& path) {
        // Notes any attempt to open the large file. Its size is known beforehand, so it must be
        // turned down without being read.
        hugeRead |= call == FileCall::Open && path.ends_with("\\huge");
        return false;
    });
    Copy({"huge", "small.txt"}, "disk.img\\");
    EXPECT_THAT(Told(), HasSubstr("huge is left out: a disk image holds only files of less than 4 GB."));
    {
        const CPackDestination archive(TestFolder(), "packed.zip", ZIP_TYPE::Zip);
        Copy(List({"huge", "small.txt"}), NodeRef(archive.GetNode()), kCopy);
    }
    EXPECT_THAT(Told(), HasSubstr("huge is left out: a zip archive holds only files of less than 4 GB."));
    EXPECT_FALSE(hugeRead);
    // The small file arrives in both places although the one before it was left out.
    EXPECT_EQ(Linux("mdir -b -i disk.img :: && unzip -Z1 packed.zip"), "::/small.txt\nsmall.txt\n");
}

// Esc is asked at every piece, and the bar comes to its end only when the packed data are in the archive.
TEST_F(CopyStep, PacksALargeFileAsItIsReadAndCanStopAtAnyPiece)
{
    Linux("seq 100000000 | head -c 300M >large");
    const CPackDestination archive(TestFolder(), "a.zip", ZIP_TYPE::Zip);
    // The state of the archive before anything was packed, to compare with after the cancelled
    // run.
    Linux("cp a.zip empty.zip");
    // Cancels well into the file, when packed data may already have been written; the archive must
    // return to its empty state byte for byte.
    user.cancelAtPoll = 4000;
    Copy(List({"large"}), NodeRef(archive.GetNode()), kCopy);
    EXPECT_EQ(Linux("cmp a.zip empty.zip && ls"), "a.zip\nempty.zip\nlarge\n");

    // Also takes back the cancellation, and so must come before the callback is set.
    user = {};
    bool isBarFull = false;
    unsigned writesAfterFullBar = 0;
    user.whenFileBarFull = [&] { isBarFull = true; };
    {
        const FailingFiles writes([&](FileCall call, const std::string&) {
            // Adds one for each write that comes after the bar was reported full.
            writesAfterFullBar += isBarFull && call == FileCall::Write;
            return false;
        });
        Copy(List({"large"}), NodeRef(archive.GetNode()), kCopy);
    }
    ASSERT_GT(user.polledAt.size(), user.fileRange / COperation::kChunkSize);
    // No two polls may lie further apart than one chunk, or Esc would go unheard in between. The
    // last may be no further than that from the end.
    for (size_t poll = 1; poll < user.polledAt.size(); ++poll)
        ASSERT_LE(user.polledAt[poll] - user.polledAt[poll - 1], COperation::kChunkSize) << poll;
    EXPECT_LE(user.fileRange - user.polledAt.back(), COperation::kChunkSize);
    // Only a few writes may follow: the end of the deflated data, the entry's header and the archive's directory.
    EXPECT_LE(writesAfterFullBar, 8u) << "the bar was full before the work was done";
    // The archive passes its test, gives back the same data, and has exactly one deflated entry.
    EXPECT_EQ(Linux("unzip -tqq a.zip && unzip -p a.zip large | cmp - large && unzip -Z a.zip | grep -c defN"), "1\n");
}

TEST_F(CopyStep, ExtractsNothingOfADamagedLargeEntry)
{
    // Stored without compression, the changed byte in the middle upsets no decoder and shows only
    // in the checksum, which is complete after the whole entry has been read.
    Linux("head -c 9M /dev/urandom >large && zip -q0 a.zip large && rm large &&"
          "printf X | dd of=a.zip bs=1 seek=5000000 conv=notrunc status=none && mkdir to");
    Copy({"a.zip\\large"}, "to\\");
    EXPECT_THAT(Told(), testing::AllOf(HasSubstr("damaged (CRC error)"), HasSubstr("could not be read to its end")));
    // What was written before the error came to light must be gone again.
    EXPECT_EQ(ListTestFolder("to"), Names{});
}

} // namespace
