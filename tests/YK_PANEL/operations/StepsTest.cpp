// Delete, attributes and synchronize.

#include "FailingFiles.h"
#include "OperationFixture.h"
#include "operations/AttributesStep.h"
#include "operations/DeleteStep.h"
#include "operations/Synchronizer.h"

namespace {

using testing::HasSubstr;

class DeleteStep : public OperationFixture {
protected:
    // Asks nothing and takes directories with all they hold. Tests about questions or about
    // sparing directories pass options of their own.
    static constexpr DeleteOptions kEverything{.ask = false, .includeDirectories = true, .removeDirectories = true};

    void Delete(const Names& paths, const DeleteOptions& options = kEverything)
    {
        COperation operation(user);
        CDeleteStep(operation, options).Delete(List(paths));
    }

    void DeleteMatches(const char* pattern)
    {
        COperation operation(user);
        // The empty path is the test folder, so the pattern is applied to everything the test
        // made.
        CDeleteStep(operation, kEverything).DeleteMatches(pattern, *Node(""));
    }
};

TEST_F(DeleteStep, AsksAboutProtectedFilesSeparately)
{
    WriteTree("", {{"a", ""}, {"b", ""}, {"protected1", ""}, {"protected2", ""}});
    for (const char* name : {"protected1", "protected2"})
        SetFileAttributesA(TestPath(name).c_str(), FILE_ATTRIBUTE_READONLY);
    // The Yes to all is given for "a" and covers "b" without a question, but not the read-only
    // files. Those are asked about one by one: No spares protected1 and Yes deletes protected2,
    // which makes three questions for four files.
    user.answers = {ConfirmAnswer::YesToAll, ConfirmAnswer::No, ConfirmAnswer::Yes};
    Delete({"a", "protected1", "b", "protected2"}, {});
    EXPECT_EQ(ListTestFolder(), Names{"protected1"});
    ASSERT_EQ(user.questions.size(), 3u);
    EXPECT_THAT(user.questions[1].lines[0].Str(), HasSubstr("read-only"));
}

TEST_F(DeleteStep, TreatsDirectoriesAsTheOptionsSay)
{
    WriteTestFile("dir\\sub\\a.txt");
    // Without `includeDirectories` the directory is not entered, so it cannot become empty and
    // stays whole.
    Delete({"dir"}, {.ask = false, .removeDirectories = true});
    EXPECT_TRUE(TestPathExists("dir\\sub\\a.txt"));
    // The opposite case: the files inside go, and the emptied directories stay.
    Delete({"dir"}, {.ask = false, .includeDirectories = true});
    EXPECT_EQ(ListTestFolder(), (Names{"dir\\", "dir\\sub\\"}));
    // Windows does not remove the current directory of a process, so the deletion below has to
    // leave it first.
    ASSERT_TRUE(SetCurrentDirectoryA(TestPath("dir\\sub").c_str()));
    Delete({"dir"});
    EXPECT_EQ(ListTestFolder(), Names{});
    EXPECT_EQ(Told(), "");
}

TEST_F(DeleteStep, ReportsADirectoryThatStaysAndStops)
{
    WriteTree("", {{"dir\\a", ""}, {"dir\\b", ""}, {"later", ""}});
    // No is for dir\a. The list is then used up, so dir\b is deleted on a Yes. The directory
    // cannot go with "a" still in it, and the run ends before it reaches "later".
    user.answers = {ConfirmAnswer::No};
    Delete({"dir", "later"}, {.includeDirectories = true, .removeDirectories = true});
    EXPECT_THAT(Told(), HasSubstr("not empty"));
    EXPECT_EQ(ListTestFolder(), (Names{"dir\\", "dir\\a", "later"}));
}

TEST_F(DeleteStep, NeverEmptiesWhatALinkPointsTo)
{
    WriteTestFile("elsewhere\\precious.txt");
    MakeTestFolder("dir");
    // The link points to a directory. Walking through it as through a real one would delete the
    // file on the other side.
    MakeSymlink("dir\\link", "elsewhere");
    Delete({"dir"});
    EXPECT_TRUE(TestPathExists("elsewhere\\precious.txt"));
}

TEST_F(DeleteStep, LeavesALinkToAFileAndTheFileItPointsTo)
{
    // The drive shows only "work", so the target of both links lies outside what can be reached
    // through E:. They must be known as links all the same.
    const TestDrive drive('E', "work");
    WriteTestFile("precious.txt", "precious");
    WriteTestFile("work\\later.txt");
    MakeTestFolder("work\\dir");
    MakeSymlink("work\\dir\\link.txt", "precious.txt");
    MakeSymlink("work\\link.txt", "precious.txt");
    Delete({drive.Path("link.txt"), drive.Path("dir"), drive.Path("later.txt")});
    EXPECT_THAT(Told(), testing::AllOf(HasSubstr("E:\\link.txt\n\nThis is a link to another file"),
                                       HasSubstr("E:\\dir\\link.txt\n\nThis is a link to another file")));
    // A link left in place does not end the run, since later.txt, the last in the list, is gone.
    // The directory stays because of the link in it.
    EXPECT_EQ(ListTestFolder("work"), (Names{"dir\\", "dir\\link.txt", "link.txt"}));
    EXPECT_EQ(ReadTestFile("precious.txt"), "precious");
}

TEST_F(DeleteStep, LeavesLinksWhoseFilesDifferFromThemOnlyInCase)
{
    // In each pair the link and its target differ only in case, so comparing the two paths without
    // regard to case would take the link for the file itself.
    Linux("mkdir L box BOX; echo n >L/notes.txt; ln -s notes.txt L/Notes.TXT; echo a >BOX/a.txt;"
          "ln -s ../BOX/a.txt box/a.txt");
    Delete({"L\\Notes.TXT", "box"});
    const std::string told = Told();
    EXPECT_THAT(told, testing::AllOf(HasSubstr(TestPath("L\\Notes.TXT") + "\n\nThis is a link to another file"),
                                     HasSubstr(TestPath("box\\a.txt") + "\n\nThis is a link to another file")));
    // The directory "box" stays too, but the message about its link already gives the reason, and
    // a second one would only repeat it.
    EXPECT_THAT(told, testing::Not(HasSubstr("not empty")));
    // The C locale sorts capitals before small letters, which fixes the order of the two notes
    // files.
    EXPECT_EQ(Linux("cat L/notes.txt BOX/a.txt; LC_ALL=C ls L box"), "n\na\nL:\nNotes.TXT\nnotes.txt\n\nbox:\na.txt\n");
}

TEST_F(DeleteStep, SaysWhyADirectoryThatListsNothingStays)
{
    // A link to nothing does not appear in the listing, yet it keeps the directory from being
    // removed. A plain "not empty" would puzzle a user who sees no entries.
    Linux("mkdir dir; ln -s nowhere dir/dangling");
    Delete({"dir"});
    EXPECT_THAT(Told(),
                HasSubstr("dir cannot be removed. It lists no entries, but it holds some that cannot be shown"));
    EXPECT_EQ(Linux("ls dir"), "dangling\n");
}

TEST_F(DeleteStep, ByPatternRemovesOnlyDirectoriesThatMatchOrThatItEmptied)
{
    // Four fates for a directory: old.bak matches by its own name; "emptied" and "deep" lose their
    // only file to the pattern and go with it; "mixed" keeps a.txt and stays; "hollow" was empty
    // before and does not match, so it is not this command's to remove.
    Linux("mkdir -p unrelated/hollow old.bak emptied/deep mixed; touch a.bak a.txt emptied/deep/b.bak "
          "mixed/{a.txt,z.bak}");
    DeleteMatches("*.bak");
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(ListTestFolder(), (Names{"a.txt", "mixed\\", "mixed\\a.txt", "unrelated\\", "unrelated\\hollow\\"}));
    // The first run took every match, so the same pattern now finds nothing and has to say so.
    DeleteMatches("*.bak");
    EXPECT_THAT(Told(), HasSubstr("Nothing matches"));
}

TEST_F(DeleteStep, RemovesAnArchivesDirectoryWithItsOwnEntry)
{
    // With -r the archive also stores entries for the directories themselves, and -m moves the
    // files in. Deleting "dir" must therefore take dir/ and dir/hollow/ along with dir/a, or the
    // listing would still show them.
    Linux("mkdir -p dir/hollow; touch dir/a keep; zip -qrm a.zip dir keep");
    Delete({"a.zip\\dir"});
    EXPECT_EQ(Linux("unzip -Z1 a.zip"), "keep\n");
}

using AttributesStep = OperationFixture;

TEST_F(AttributesStep, ReachesAsFarAsTheOptionsSay)
{
    // `hidden` lists the paths that must end up hidden, in the order in which the loop below looks
    // at them, since the two lists are compared as they stand.
    struct Case {
        bool directories;
        bool contents;
        Names hidden;
    };
    // The two options are independent. With contents but not directories, "inner" is reached
    // through "dir" and "sub" while both stay unchanged.
    const Case cases[] = {{false, false, {"file"}},
                          {true, false, {"dir", "file"}},
                          {false, true, {"dir\\sub\\inner", "file"}},
                          {true, true, {"dir", "dir\\sub", "dir\\sub\\inner", "file"}}};
    WriteTree("", {{"dir\\sub\\inner", ""}, {"file", ""}});
    for (const Case& each : cases) {
        COperation operation(user);
        ChangeAttributes(operation, List({"dir", "file"}), {FILE_ATTRIBUTE_HIDDEN, 0, each.directories, each.contents});
        Names hidden;
        for (const char* path : {"dir", "dir\\sub", "dir\\sub\\inner", "file"}) {
            if (GetFileAttributesA(TestPath(path).c_str()) & FILE_ATTRIBUTE_HIDDEN)
                hidden.push_back(path);
        }
        EXPECT_EQ(hidden, each.hidden);
        // Clears the attribute everywhere, so that the next case does not see what this one set.
        ChangeAttributes(operation, List({"dir", "file"}), {0, FILE_ATTRIBUTE_HIDDEN, true, true});
    }
}

TEST_F(AttributesStep, ReadOnlyComesLastAndWhatDidNotTakeIsTold)
{
    constexpr DWORD kProtected = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    WriteTree("", {{"a", ""}, {"b", ""}, {"dir\\c", ""}});
    // A file that is already read-only is the hard case: the other attributes have to be set in
    // spite of it, and read-only must be there again at the end.
    SetFileAttributesA(TestPath("b").c_str(), FILE_ATTRIBUTE_READONLY);
    const auto attributes = [](const char* path) { return GetFileAttributesA(TestPath(path).c_str()) & kProtected; };
    {
        // This callback lets every call succeed. The layer is here for `setsModeFirst`.
        FailingFiles layer([](FileCall, const std::string&) { return false; });
        layer.setsModeFirst = true;
        COperation operation(user);
        ChangeAttributes(operation, List({"a", "b"}), {.set = kProtected});
        EXPECT_EQ(attributes("a"), kProtected);
        EXPECT_EQ(attributes("b"), kProtected);
        // Clearing one attribute of a protected file must leave the other two as they were.
        ChangeAttributes(operation, List({"b"}), {.clear = FILE_ATTRIBUTE_HIDDEN});
        EXPECT_EQ(attributes("b"), DWORD{FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM});
    }
    EXPECT_EQ(Told(), "");

    // Under Wine a directory keeps no read-only attribute.
    COperation operation(user);
    ChangeAttributes(operation, List({"dir"}), {.set = FILE_ATTRIBUTE_READONLY, .changeDirectories = true});
    EXPECT_THAT(Told(), HasSubstr("did not take all the attributes that were asked for. Each is followed by those "
                                  "that it has now:\n\n" +
                                  TestPath("dir") + ": none"));
}

TEST_F(AttributesStep, PutsReadOnlyBackWhenTheRestDoesNotTake)
{
    struct Case {
        const char* name;
        std::function<void(FailingFiles&)> prepare;
    };
    const Case cases[] = {
        // Wine answers success on a full drive, and keeps only read-only.
        {"full drive", [](FailingFiles& layer) { layer.freeBytes = 0; }},
        {"failure",
         [](FailingFiles& layer) {
             // The counter lives in the lambda, so it starts at 0 when the case is prepared, and
             // only calls for "b" advance it. The second one fails, after read-only has been taken
             // off and before the new attribute is on, so the step still has to put read-only
             // back.
             layer.fails = [calls = 0](FileCall call, const std::string& path) mutable {
                 return call == FileCall::SetAttributes && path.ends_with("\\b") && ++calls == 2;
             };
         }},
    };
    for (const Case& each : cases) {
        WriteTree("dir", {{"b", ""}});
        SetFileAttributesA(TestPath("dir\\b").c_str(), FILE_ATTRIBUTE_READONLY);
        {
            FailingFiles layer([](FileCall, const std::string&) { return false; });
            // Prepared only after the tree is written, so that the fault cannot hit the setup.
            each.prepare(layer);
            COperation operation(user);
            ChangeAttributes(operation, List({"dir"}),
                             {.set = FILE_ATTRIBUTE_HIDDEN, .changeDirectories = true, .includeSubdirectories = true});
        }
        // Both bits are masked and only one is expected: the old attribute is back and the new one
        // did not stick.
        EXPECT_EQ(GetFileAttributesA(TestPath("dir\\b").c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
                  DWORD{FILE_ATTRIBUTE_READONLY})
            << each.name;
        // A file left as it was counts as not done, so its directory does not change after it either.
        EXPECT_EQ(GetFileAttributesA(TestPath("dir").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << each.name;
        // The colon tells the directory's own line in the report from that of dir\b, whose path
        // begins in the same way.
        EXPECT_THAT(Told(),
                    testing::AllOf(HasSubstr(TestPath("dir\\b")), testing::Not(HasSubstr(TestPath("dir") + ":"))))
            << each.name;
        // Both cases use the same names. Read-only comes off first because rm without -f may ask
        // about a protected file.
        SetFileAttributesA(TestPath("dir\\b").c_str(), FILE_ATTRIBUTE_NORMAL);
        Linux("rm -r dir");
    }
}

TEST_F(AttributesStep, LeavesLinksAndWhatTheyPointTo)
{
    // The mode is set to 644 whatever the umask, so a read-only attribute that went through a link
    // would show below as missing write permission.
    Linux("mkdir dir real; echo p >precious.txt; echo n >notes.txt; chmod 644 precious.txt notes.txt;"
          "ln -s ../precious.txt dir/link.txt; ln -s precious.txt link.txt; ln -s notes.txt Notes.TXT;"
          "ln -s real linked");
    COperation operation(user);
    // Covers a link named directly, one that differs from its target only in case, one found while
    // walking "dir" and one to a directory.
    ChangeAttributes(operation, List({"link.txt", "Notes.TXT", "dir", "linked"}),
                     {.set = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN,
                      .changeDirectories = true,
                      .includeSubdirectories = true});
    EXPECT_EQ(Linux("stat -c %a precious.txt notes.txt"), "644\n644\n");
    // The hidden attribute does not show in the mode, so it is looked up on each target
    // separately.
    for (const char* target : {"precious.txt", "notes.txt", "real"})
        EXPECT_EQ(GetFileAttributesA(TestPath(target).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u) << target;
    const std::string told = Told();
    for (const char* link : {"link.txt", "Notes.TXT", "dir\\link.txt", "linked"})
        EXPECT_THAT(told, HasSubstr(TestPath(link) + "\n\nThis is a link, and a change of its attributes")) << link;
}

TEST_F(AttributesStep, SaysThatAnArchivesEntryCannotChange)
{
    // With -m the file moves into the archive, so the path a.zip\a can only mean the entry.
    Linux("touch a; zip -qm a.zip a");
    COperation operation(user);
    ChangeAttributes(operation, List({"a.zip\\a"}), {.set = FILE_ATTRIBUTE_HIDDEN});
    EXPECT_THAT(Told(), HasSubstr("cannot be changed"));
}

// Compares and copies between two directories, "own" and "other". The constructor lays out one
// file for each outcome: only.txt and deep.txt exist on one side, newer.txt and older.doc are
// newer on one side, and same.txt is to count as equal.
class Synchronizer : public OperationFixture {
protected:
    Synchronizer()
    {
        WriteTree("own", {{"only.txt", "1"}, {"newer.txt", "2"}, {"older.doc", "old"}, {"same.txt", "s"}});
        WriteTree("other", {{"a\\b\\deep.txt", "3"}, {"newer.txt", "old"}, {"older.doc", "4"}, {"same.txt", "s"}});
        // Files not touched here keep the time at which they were just written, so they are newer
        // than any of 2001. The two same.txt lie 0.9 seconds apart, which must not count as a
        // difference.
        Linux("touch -d 2001-01-01 other/newer.txt own/older.doc other/same.txt;"
              "touch -d '2001-01-01 00:00:00.9' own/same.txt");
    }

    Names Compare(const SyncOptions& options, const CFilter& filter = {}, const Names& marked = {})
    {
        COperation operation(user, filter);
        CSynchronizer synchronizer(*Node("own"), *Node("other"));
        // `marked` holds entries of the "own" side only. The other side has none marked in any
        // test.
        const auto found = synchronizer.RunPaneToPaneOperation(operation, {List(marked), {}}, options);
        Names names;
        for (const auto& side : found.value()) {
            for (const SyncEntry& entry : side)
                names.push_back(entry.path.Str().substr(TestFolder().size() + 1));
        }
        return names;
    }
};

TEST_F(Synchronizer, ListsWhatIsMissingOrNewerAndWritesNothing)
{
    const Names before = ListTestFolder();
    // All of "own" comes before "other". A file is listed on the side that it would be copied
    // from, so older.doc appears under "other".
    EXPECT_EQ(Compare({}), (Names{"own\\newer.txt", "own\\only.txt", "other\\a\\b\\deep.txt", "other\\older.doc"}));
    EXPECT_EQ(Compare({.oneWay = true}), (Names{"own\\newer.txt", "own\\only.txt"}));
    // Drops only.txt and deep.txt, which have no counterpart to replace.
    EXPECT_EQ(Compare({.existingOnly = true}), (Names{"own\\newer.txt", "other\\older.doc"}));
    // The mark narrows "own" to only.txt, so newer.txt drops out although it is newer. "other" has
    // no marks and is compared whole, but without subdirectories it loses deep.txt.
    EXPECT_EQ(Compare({.includeSubdirectories = false}, {}, {"own\\only.txt"}),
              (Names{"own\\only.txt", "other\\older.doc"}));
    CFilter documents;
    documents.SetInclude("*.doc");
    EXPECT_EQ(Compare({}, documents), Names{"other\\older.doc"});
    EXPECT_EQ(ListTestFolder(), before);
}

TEST_F(Synchronizer, CopiesBothWaysUnaskedAndTellsOfAFileThatHasGone)
{
    // The comparison still finds this file and lists it for copying. It is removed before the copy
    // begins.
    WriteTestFile("own\\gone.txt");
    COperation operation(user);
    CSynchronizer synchronizer(*Node("own"), *Node("other"));
    const auto found = synchronizer.RunPaneToPaneOperation(operation, {}, {});
    Linux("rm own/gone.txt");
    // Answers the box about the file that has gone. Without it the box would get IDCANCEL.
    app->answers = {IDOK};
    synchronizer.Copy(operation, found.value());

    const Tree expected{
        {"a\\b\\deep.txt", "3"}, {"newer.txt", "2"}, {"older.doc", "4"}, {"only.txt", "1"}, {"same.txt", "s"}};
    EXPECT_EQ(ReadTree("own"), expected);
    EXPECT_EQ(ReadTree("other"), expected);
    EXPECT_THAT(Told(), AllOf(HasSubstr("gone.txt is no longer there"),
                              HasSubstr("still differ in them:\n\n" + TestPath("own\\gone.txt") + ": it is no")));
    // Files are replaced on both sides here, and still no confirmation is asked for.
    EXPECT_TRUE(user.questions.empty());
    EXPECT_EQ(Compare({}), Names{});
}

TEST_F(Synchronizer, SparesAFileThatWasEditedAfterTheComparisonAndSaysSo)
{
    COperation operation(user);
    CSynchronizer synchronizer(*Node("own"), *Node("other"));
    const auto found = synchronizer.RunPaneToPaneOperation(operation, {}, {});
    // Changes the target between comparison and copy. It was from 2001 when it was listed and now
    // has the present time, so the copy has to look at the times again and not rely on the list.
    WriteTestFile("other\\newer.txt", "edited");
    synchronizer.Copy(operation, found.value());
    EXPECT_EQ(ReadTestFile("other\\newer.txt"), "edited");
    // Compared as a whole text, so the files that were copied must not be mentioned at all.
    EXPECT_EQ(Told(), "These were not copied, so the two sides still differ in them:\n\n" + TestPath("own\\newer.txt") +
                          ": the file on the other side has changed since the comparison, and is not older now.\n");
}

TEST_F(Synchronizer, NamesTheDirectoriesThatItMakesAsTheirSourceIsStored)
{
    Linux("mkdir -p Sub/Deeper && echo 5 >Sub/Deeper/f.txt && zip -qr own/p.zip Sub");
    COperation operation(user);
    // The source side is an archive, so the names of the new directories can only come from its
    // entries.
    CSynchronizer synchronizer(*Node("own\\p.zip"), *Node("other"));
    const auto found = synchronizer.RunPaneToPaneOperation(operation, {}, {.oneWay = true});
    synchronizer.Copy(operation, found.value());
    // -ipath finds the directories in any case, so one made with the wrong case shows up as a
    // difference in the output instead of going missing.
    EXPECT_EQ(Linux("find other -ipath 'other/sub*' | sort"), "other/Sub\nother/Sub/Deeper\nother/Sub/Deeper/f.txt\n");
}

TEST_F(Synchronizer, RefusesOneDirectoryUnderTwoNames)
{
    // Makes E: a second way to "own", so the two paths share no text and comparing them as strings
    // would not show that they are one place.
    const TestDrive drive('E', "own");
    COperation operation(user);
    EXPECT_FALSE(CSynchronizer(*Node("own"), *Node(drive.Path())).RunPaneToPaneOperation(operation, {}, {}));
    EXPECT_THAT(Told(), HasSubstr("same directory"));
}

} // namespace
