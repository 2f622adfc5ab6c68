// The promise of the file operations: whatever fails, and whenever the user cancels, every source that has not arrived
// whole is still there, no partial target and no directory made for it stays, and a failure is told.

#include "OperationFixture.h"
#include "operations/AttributesStep.h"
#include "operations/FileMerger.h"
#include "operations/FileSplitter.h"

#include <filesystem>

namespace {

// The 70'000 bytes of big.bin fill two pieces of kPieceSize and begin a third. The other entries
// bring in an empty file, a file inside a directory, and one that comes after these.
const Tree kSources{{"big.bin", RandomBytes(70'000)}, {"empty", ""}, {"sub\\deep.txt", "deep"}, {"z.txt", "new z"}};
// big.bin is also among the sources, so it gets overwritten. No source is called other.txt, so
// that one must outlive every round.
const Tree kOldTargets{{"big.bin", "old big"}, {"other.txt", "other"}};
constexpr uint64_t kPieceSize = 34'000;
// The image is built once as "template", and `prepare` copies it anew for each round. It holds an
// empty "sub" from the start, so an empty directory inside the image proves nothing; Copying looks
// for one only when the target is a plain directory.
constexpr char kFloppy[] = "mkfs.fat -C template 720 >/dev/null && mmd -i template ::sub && mcopy -i template old/* ::";

// Compares the whole contents, so a file that is cut short counts as absent even though its name
// is there.
bool Has(const Tree& tree, const std::string& name, const std::string& contents)
{
    const auto found = tree.find(name);
    return found != tree.end() && found->second == contents;
}

class Sweep : public OperationFixture {
protected:
    /// `check` sees to the files, and answers whether the operation has done all its work.
    struct Scenario {
        // Runs before every round and must restore everything the round before may have moved,
        // overwritten or left behind.
        std::function<void()> prepare;
        // Runs while the FailingFiles layer is in place, so the file calls made here are the ones
        // that are counted and made to fail.
        std::function<void()> operate;
        // Runs after the layer has gone out of scope. It must bear being called twice in a row,
        // since the last round of FailEachCall asks IsDone two times.
        std::function<bool()> check;
        /// What the operation says even when nothing fails, if anything; it may say it when cancelled too.
        std::string alwaysTold;
        /// The room that every drive has, if not what it has.
        std::optional<uint64_t> freeBytes;
    };

    // The lower bounds catch a sweep that passes without testing anything, for instance because
    // the operation stopped at its first call. A sweep returns the number of its first undisturbed
    // round, so "more than 10" means at least 10 calls that could fail. It returns 0 after a
    // failed expectation, which breaks the bound as well.
    void Run(const Scenario& scenario)
    {
        EXPECT_GT(FailEachCall(scenario), 10u);
        EXPECT_GT(CancelAtEachPoll(scenario), 3u);
    }

    // Empties the directory but keeps the directory itself, which a test drive may stand for.
    static void Clear(const std::string& directory)
    {
        for (const auto& entry : std::filesystem::directory_iterator(MakeTestFolder(directory)))
            std::filesystem::remove_all(entry);
    }

    /// Sets a container aside in "kept", where the tools of its format can judge it.
    void Keep(const std::string& container)
    {
        // The number goes on counting through both sweeps, so no round overwrites the container of
        // another. The tests judge all of them with one command at the end.
        WriteTestFile("kept\\" + std::to_string(++m_kept), ReadTestFile(container));
    }

    /// From the directory "from" to `destination`, which is `readAs` in the test's folder.
    Scenario Copying(const std::string& destination, const std::string& readAs, const CopyOptions& options)
    {
        // `destination` and `readAs` differ when the target is given as a drive: the operation
        // then gets the drive's path, and the check reads the same files through "to".
        const bool toDisk = readAs == "to";
        // The lambdas capture by value because the scenario outlives the parameters of this
        // function, which are references.
        return {[=] {
                    Clear("from");
                    WriteTree("from", kSources);
                    Clear("to");
                    if (toDisk)
                        WriteTree("to", kOldTargets);
                    else
                        WriteTestFile(readAs, ReadTestFile("template"));
                },
                [=, this] {
                    // An archive that cannot be read at this moment must not be taken for a plain file.
                    Copy(List({"from\\big.bin", "from\\empty", "from\\sub", "from\\z.txt"}),
                         ResolveDestination(TestFolder(), destination, NodeKind::Directory), options);
                },
                [=, this] {
                    // A container is kept after failed and cancelled rounds too: it must be sound
                    // then as well, not just when the work was completed.
                    if (!toDisk)
                        Keep(readAs);
                    else
                        ExpectNoEmptyDirectory("to");
                    // Only a plain directory is held to keeping big.bin, old or new, at any
                    // moment. In a container the old entry may be gone after a round that was
                    // broken off.
                    return CheckCopy(ReadTree("from"), ReadTree(readAs), options.removeSource, toDisk);
                }};
    }

    /// Moves the sources from a container to "to". `deep` names the one that lies in "sub", or that directory.
    Scenario MovingOutOf(const std::string& container, const std::string& deep)
    {
        // Looks the entries up inside the operation, so that the calls that read the container are
        // counted and fail in their turn as well.
        const auto operate = [=, this] {
            COperationArray entries;
            for (const std::string& name : Names{"big.bin", "empty", deep, "z.txt"}) {
                const NodeRef entry = GetObjectManager()->AddNewObject(TestPath(container + '\\' + name).c_str(),
                                                                       PathMode::Existing, NodeKind::Any);
                // Such a failure comes before Copy has begun. The message is given here because
                // FailEachCall accepts a round only if all was done or something was told.
                if (!entry) {
                    AfxMessageBox("The container was not read, so nothing began.");
                    return;
                }
                entries.Add(entry.Get());
            }
            Copy(entries, Node("to"), kMove);
        };
        return {[=] {
                    WriteTestFile(container, ReadTestFile("template"));
                    Clear("to");
                    WriteTree("to", kOldTargets);
                },
                operate,
                [=, this] {
                    Keep(container);
                    ExpectNoEmptyDirectory("to");
                    Tree targets = ReadTree("to");
                    // When the file itself was moved, and not its directory, it arrives at the top
                    // of "to". It is put back under the name it has in kSources, so that CheckCopy
                    // can compare it; a partial one is still found out there. When "sub" was moved
                    // whole there is nothing to extract.
                    if (auto file = targets.extract("deep.txt"))
                        targets["sub\\deep.txt"] = file.mapped();
                    return CheckCopy(ReadTree(container), targets, true, true);
                }};
    }

    /// The sources hold no empty directory.
    static void ExpectNoEmptyDirectory(const std::string& folder)
    {
        // Relies on a listing in which a directory ends in a backslash and its contents follow at
        // once. In "sub\", "sub\deep.txt" the next name begins with "sub\", so it is not empty; in
        // "sub\", "z.txt" it is.
        const Names names = ListTestFolder(folder);
        for (size_t index = 0; index < names.size(); ++index) {
            const bool isEmpty = names[index].ends_with('\\') &&
                                 (index + 1 == names.size() || !names[index + 1].starts_with(names[index]));
            EXPECT_FALSE(isEmpty) << names[index] << " is left empty";
        }
    }

    // Expects what must hold after any round, and returns whether the work was completed. An
    // unfinished round is therefore no failure here; the sweeps decide whether it was allowed.
    static bool CheckCopy(const Tree& sources, const Tree& targets, bool moves, bool keepsOldTargets)
    {
        bool isDone = true;
        for (const auto& [name, contents] : kSources) {
            const bool arrived = Has(targets, name, contents);
            // For a copy the source must be there in any case. For a move it may be gone, but only
            // if the target has arrived whole.
            EXPECT_TRUE(Has(sources, name, contents) || (moves && arrived)) << name << " is lost";
            // A move whose target arrived but whose source stayed has lost nothing, yet it is not
            // done, so FailEachCall wants something told about it.
            isDone = isDone && arrived && !(moves && sources.contains(name));
        }
        // Each target must be entirely the new file or entirely the old one, so a leftover under
        // any other name is caught too.
        for (const auto& [name, contents] : targets)
            EXPECT_TRUE(Has(kSources, name, contents) || Has(kOldTargets, name, contents)) << name << " is partial";
        EXPECT_TRUE(targets.contains("other.txt"));
        EXPECT_TRUE(targets.contains("big.bin") || !keepsOldTargets);
        return isDone;
    }

    void Split(bool removeSource)
    {
        COperation operation(user);
        CFileSplitter(operation, *Node("from\\big.bin")->Object(), kPieceSize).Split(*Node("to"), removeSource);
    }

    // Makes the reference pieces with no failures in place, and leaves the source where it is.
    Tree MakePieces()
    {
        WriteTestFile("from\\big.bin", kSources.at("big.bin"));
        MakeTestFolder("to");
        Split(false);
        return ReadTree("to");
    }

private:
    // `check` comes first, so its expectations run whatever was told. With an empty `alwaysTold`,
    // find returns 0 and the second condition holds for any text.
    static bool IsDone(const Scenario& scenario, const std::string& told)
    {
        return scenario.check() && told.find(scenario.alwaysTold) != std::string::npos;
    }

    // Round n lets only the n-th counted call fail, and the calls after it work again. With 12
    // such calls, rounds 1 to 12 fail once each; round 13 counts 12 calls, so nothing failed, and
    // it ends the sweep by returning 13.
    unsigned FailEachCall(const Scenario& scenario)
    {
        for (unsigned failing = 1; !HasFailure(); ++failing) {
            SCOPED_TRACE("failing call " + std::to_string(failing));
            scenario.prepare();
            unsigned calls = 0;
            {
                // Of the removals, only those of sources fail: the file has arrived, and the source stays.
                const auto isSource = [](const std::string& path) {
                    // Paths may come in either case, so they are lowered before the search.
                    return ToLower(CString(path.c_str())).Str().find("\\from\\") != std::string::npos;
                };
                FailingFiles layer([&](FileCall call, const std::string& path) {
                    // Calls that may not fail are not counted either, thanks to the short circuit
                    // below; otherwise some rounds would pass without a failure and end nothing.
                    const bool mayFail = call == FileCall::Delete ? isSource(path) : call != FileCall::List;
                    return mayFail && ++calls == failing;
                });
                layer.freeBytes = scenario.freeBytes;
                scenario.operate();
            }
            const std::string told = Told();
            // An operation may get over a failed call in silence, provided that all its work is
            // done in the end.
            EXPECT_TRUE(IsDone(scenario, told) || !told.empty()) << "the failure was not told";
            if (calls < failing) {
                EXPECT_TRUE(IsDone(scenario, told));
                // The undisturbed round must be silent, unless the scenario has something that is
                // always told.
                EXPECT_EQ(told.empty(), scenario.alwaysTold.empty()) << told;
                return failing;
            }
        }
        return 0;
    }

    // Works like FailEachCall, but with the user cancelling at the n-th poll.
    unsigned CancelAtEachPoll(const Scenario& scenario)
    {
        for (unsigned poll = 1; !HasFailure(); ++poll) {
            SCOPED_TRACE("cancelled at poll " + std::to_string(poll));
            scenario.prepare();
            // Sets the count of polls back to zero; without this, the polls of earlier rounds
            // would count as this round's.
            user = {};
            user.cancelAtPoll = poll;
            {
                // Lets every call through. The layer is needed all the same, as it supplies the
                // free room of the scenario.
                FailingFiles layer([](FileCall, const std::string&) { return false; });
                layer.freeBytes = scenario.freeBytes;
                scenario.operate();
            }
            const bool wasCancelled = user.polls >= poll;
            const std::string told = Told();
            // Works in both directions: a cancel that was noticed must leave something undone. A
            // poll added after the last piece of work would break this, because cancelling there
            // would come too late to stop anything.
            EXPECT_EQ(IsDone(scenario, told), !wasCancelled);
            // Cancelling is the user's own wish, so nothing is told about it.
            if (scenario.alwaysTold.empty())
                EXPECT_EQ(told, "");
            else
                EXPECT_TRUE(told.find(scenario.alwaysTold) != std::string::npos || (wasCancelled && told.empty()))
                    << told;
            if (!wasCancelled)
                return poll;
        }
        return 0;
    }

    unsigned m_kept = 0;
};

TEST_F(Sweep, Copy)
{
    Run(Copying("to", "to", kCopy));
}

TEST_F(Sweep, MoveWithinADrive)
{
    Run(Copying("to", "to", kMove));
}

TEST_F(Sweep, MoveToAnotherDrive)
{
    // Must live until Run is over, since each round writes to the drive.
    const TestDrive drive('E', "to");
    Run(Copying(drive.Path(), "to", kMove));
}

TEST_F(Sweep, MoveIntoAnArchive)
{
    WriteTree("old", kOldTargets);
    // zip appends ".zip" to a name without an extension, so the archive is renamed afterwards. -j
    // drops the "old/" from the names of the entries.
    Linux("zip -qj old.zip old/* && mv old.zip template");
    Run(Copying("to\\a.zip", "to\\a.zip", kMove));
    // With -tqq unzip prints nothing about a sound archive, so any output at all points to a
    // damaged one.
    EXPECT_EQ(Linux("for each in kept/*; do unzip -tqq $each; done"), "");
}

// Entries that wait for the archive's directory are lost when everything fails from some call on, as after a kill;
// their sources must stay.
TEST_F(Sweep, PackWithRemovalLosesNoSourceWhenAllFailsFromSomeCallOn)
{
    WriteTree("old", kOldTargets);
    Linux("zip -qj old.zip old/* && mv old.zip template");
    // Overwrites without asking, so that no question stands in the way.
    const Scenario packing = Copying("to\\a.zip", "to\\a.zip", {.overwrite = {.ask = false}, .removeSource = true});
    for (unsigned failing = 1; !HasFailure(); ++failing) {
        SCOPED_TRACE("failing from call " + std::to_string(failing));
        packing.prepare();
        unsigned calls = 0;
        {
            FailingFiles layer([&](FileCall call, const std::string&) {
                // Removals go on working while all else fails. That is the worst case: an
                // operation that removed a source before its entry was safely in the archive would
                // lose it here.
                return call != FileCall::Delete && call != FileCall::List && ++calls >= failing;
            });
            packing.operate();
        }
        Told();
        const bool isDone = packing.check();
        // Fewer calls than `failing` means that nothing failed, so this round must be complete.
        // The bound of 10 has the same purpose as in Run.
        if (calls < failing) {
            EXPECT_TRUE(isDone);
            EXPECT_GT(failing, 10u);
            break;
        }
    }
    EXPECT_EQ(Linux("for each in kept/*; do unzip -tqq $each; done"), "");
}

TEST_F(Sweep, MoveIntoADiskImage)
{
    WriteTree("old", kOldTargets);
    Linux(kFloppy);
    Run(Copying("to\\a.img", "to\\a.img", kMove));
    EXPECT_EQ(Linux("for each in kept/*; do fsck.fat -n $each >report || cat report; done"), "");
    // Each image prints its other.txt on a line, and sort -u folds equal lines into one. A single
    // "other" is left only if all the images still hold it unchanged.
    EXPECT_EQ(Linux("for each in kept/*; do mtype -i $each ::other.txt; echo; done | sort -u"), "other\n");
}

TEST_F(Sweep, MoveOutOfAnArchive)
{
    WriteTree("new", kSources);
    // CheckCopy asks only for the names in kSources, so this extra entry does not disturb it.
    WriteTestFile("new\\stays", "unzip takes an empty archive for a fault");
    Linux("cd new && zip -qr ../new.zip . && mv ../new.zip ../template");
    Run(MovingOutOf("a.zip", "sub"));
    EXPECT_EQ(Linux("for each in kept/*; do unzip -tqq $each; done"), "");
}

TEST_F(Sweep, MoveOutOfADiskImage)
{
    WriteTree("new", kSources);
    Linux("mkfs.fat -C template 720 >/dev/null && mcopy -s -i template new/* ::");
    Run(MovingOutOf("a.img", "sub\\deep.txt"));
    EXPECT_EQ(Linux("for each in kept/*; do fsck.fat -n $each >report || cat report; done"), "");
}

TEST_F(Sweep, Split)
{
    const Tree pieces = MakePieces();
    ASSERT_EQ(pieces.size(), 3u);
    // cp -p and CopyFile both carry the time of the last change over, so each round splits a
    // source with the same contents and time as the one behind `pieces`.
    Linux("cp -p from/big.bin template");
    Run({[&] {
             CopyFileA(TestPath("template").c_str(), TestPath("from\\big.bin").c_str(), FALSE);
             Clear("to");
             // Stands in the way of the second piece. It is BIG.002 on disk and big.002 in the
             // tree that is read back.
             WriteTestFile("to\\BIG.002", "old");
         },
         [this] { Split(true); },
         [&] {
             const Tree written = ReadTree("to");
             for (const auto& [name, contents] : written)
                 EXPECT_TRUE(Has(pieces, name, contents) || contents == "old") << name << " is partial";
             EXPECT_TRUE(written.contains("big.002"));
             const Tree sources = ReadTree("from");
             EXPECT_TRUE(Has(sources, "big.bin", kSources.at("big.bin")) || written == pieces);
             // Done means that the source is gone; the expectation above has by then made sure
             // that all the pieces are there.
             return sources.empty();
         }});
}

TEST_F(Sweep, Merge)
{
    // The roles of the folders are swapped here: the pieces in "to" are the sources and "from"
    // takes the output. The removals that FailEachCall may fail are therefore those in "from", and
    // the pieces can always be removed.
    const Tree pieces = MakePieces();
    const CSplitFileHeader header = ReadPieceHeader(*Node("to\\big.003")->Object()).value();
    Run({[&] {
             WriteTree("to", pieces);
             WriteTestFile("from\\big.bin", "old");
         },
         [&] {
             COperation operation(user);
             CFileMerger(operation, *Node("to\\big.003")->Object(), header)
                 .Merge(*Node("from\\big.bin")->Object(), true);
         },
         [&] {
             const Tree output = ReadTree("from");
             const bool isMerged = Has(output, "big.bin", kSources.at("big.bin"));
             // No unfinished output may lie beside big.bin, whether the old one or the new.
             EXPECT_EQ(output.size(), 1u);
             EXPECT_TRUE(isMerged || (Has(output, "big.bin", "old") && ReadTree("to") == pieces));
             return isMerged && ReadTree("to").empty();
         }});
}

TEST_F(Sweep, MergeOfAPieceThatChangesLength)
{
    Tree pieces = MakePieces();
    const CSplitFileHeader header = ReadPieceHeader(*Node("to\\big.003")->Object()).value();
    // What the hook below makes of the set: 1000 bytes fewer in the second piece and 1000 more in
    // the last. The total stays the same, so only the length of the single piece gives the change
    // away.
    Tree changed = pieces;
    changed["big.002"].resize(changed["big.002"].size() - 1000);
    changed["big.003"] += std::string(1000, '\0');
    Run({[&] {
             WriteTree("to", pieces);
             // An earlier round may have left an unfinished output here.
             Clear("from");
             WriteTestFile("from\\big.bin", "old");
         },
         [&] {
             // Once the first piece is in, the second hands bytes on to the last, as if the set were being copied in.
             user.whileShowing = [](const CString& source) {
                 if (source.EndsWith("BIG.002"))
                     Linux("truncate -s -1000 to/BIG.002 && head -c 1000 /dev/zero >>to/BIG.003");
             };
             COperation operation(user);
             CFileMerger(operation, *Node("to\\big.003")->Object(), header)
                 .Merge(*Node("from\\big.bin")->Object(), true);
             user.whileShowing = nullptr;
         },
         [&] {
             // The old output stays; an unfinished one beside it that could not be removed has been told.
             const Tree output = ReadTree("from");
             const bool isBack = Has(output, "big.bin", "old");
             for (const auto& [name, contents] : output)
                 EXPECT_TRUE(name == "big.bin" || (name.starts_with("~yk") && name.ends_with(".part"))) << name;
             const Tree now = ReadTree("to");
             // The merge was asked to remove the pieces, but must not do so, since it never
             // succeeds.
             EXPECT_TRUE(now == pieces || now == changed);
             // The right outcome here is a refusal: the old output in place, along with the
             // message that IsDone looks for.
             return isBack;
         },
         "BIG.002 does not have the length"});
}

TEST_F(Sweep, AttributesOnAFullDrive)
{
    constexpr DWORD kAsked = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    Names files;
    // Ten files are named one by one below; the last two are reached only through "from\sub".
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "sub\\k", "sub\\l"})
        files.push_back(name);
    std::string told;
    Run({[&] {
             for (const std::string& name : files) {
                 // A read-only file could not be written again. In the first round the file does
                 // not exist yet, and the call's failure does not matter.
                 SetFileAttributesA(TestPath("from\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
                 WriteTestFile("from\\" + name);
             }
         },
         [&] {
             COperation operation(user);
             COperationArray list = List({"from\\sub"});
             for (size_t index = 0; index < 10; ++index)
                 list.Add(Node("from\\" + files[index]).Get());
             ChangeAttributes(operation, list, {.set = kAsked, .includeSubdirectories = true});
             // `check` takes no arguments and runs after Told(), so the messages of this round are
             // copied here for it.
             told.clear();
             for (const auto& message : app->messages)
                 told += message.text.Str();
         },
         [&] {
             bool isDone = true;
             for (const std::string& name : files) {
                 const std::string path = TestPath("from\\" + name);
                 const bool took = (GetFileAttributesA(path.c_str()) & kAsked) == kAsked;
                 const bool isTold = told.find(path) != std::string::npos;
                 // A file has either taken all three attributes or is named in a message, never
                 // both. One that shows neither was not dealt with, so the round is not done.
                 EXPECT_FALSE(took && isTold) << name;
                 isDone = isDone && (took || isTold);
             }
             return isDone;
         },
         "did not take all the attributes", 0});
}

} // namespace
