/*
 * Runs copy, move, delete, split, synchronize, attribute and packing operations over a link to
 * another PC. Both ends work on the same test folder, so a path can be reached through the link or
 * directly, and results are checked on the local disk. Several tests repeat their work with the
 * link cut one packet later each time, and check after every round that no data is lost and that a
 * failure is reported.
 */
#include "OperationFixture.h"

#include "operations/AttributesStep.h"
#include "operations/DeleteStep.h"
#include "operations/FileMerger.h"
#include "operations/FileSplitter.h"
#include "operations/Synchronizer.h"
#include "support/LinkLoop.h"

using namespace testing;

namespace {

const Tree kFiles{{"a.txt", "alpha"}, {"empty", ""}, {"sub\\b.bin", RandomBytes(40'000)}};

class LinkedPc : public OperationFixture {
protected:
    ~LinkedPc() override { link.Cut(); }

    // The same absolute path as a local node would have, but reached through the link.
    static NodeRef Remote(const std::string& path)
    {
        return GetObjectManager()->AddNewObject(("Remote:" + TestPath(path)).c_str(), PathMode::Existing,
                                                NodeKind::Any);
    }

    static COperationArray Only(const NodeRef& node)
    {
        COperationArray list;
        list.Add(node.Get());
        return list;
    }

    /// Runs the work with the cable cut at its first packet, then at its second, and so on until it gets through.
    template <class Work>
    void CutAtEachPacket(Work work)
    {
        // Starts as true so that the first round runs. If the work needs five packets after
        // arming, rounds 1 to 5 are cut and round 6 leaves the link up, which ends the loop. A
        // failed expectation ends it too.
        bool wasCut = true;
        for (size_t packet = 1; wasCut && !HasFailure(); ++packet) {
            SCOPED_TRACE(packet);
            link.Cut();
            link.Join();
            // The packet count is read when the work arms the cut, not when the round starts, so
            // looking up remote nodes beforehand does not use up packets. The round number gives
            // each round its own folder name.
            work(std::to_string(packet), [&] { link.cutAtPacket = link.packetCount + packet; });
            // Disarmed so that a leftover number cannot cut the next round while it joins and
            // prepares.
            link.cutAtPacket = 0;
            wasCut = !link.IsUp();
        }
    }

    LinkLoop link;
};

TEST_F(LinkedPc, TreesAreCopiedAndMovedEachWayWithTimesAndAttributes)
{
    WriteTree("tree", kFiles);
    Linux("mkdir tree/hollow back; touch -d '2001-02-03 04:05:06' tree/a.txt");
    SetFileAttributes(TestPath("tree\\a.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    Copy({"tree"}, "Remote:" + TestPath("there\\new\\"));
    Copy(Only(Remote("there\\new\\tree")), Node("back"), kMove);

    EXPECT_EQ(Told(), "");
    EXPECT_EQ(ReadTree("back\\tree"), kFiles);
    // The move back must empty there/new, so its listing adds nothing and the output begins with
    // the hollow folder.
    EXPECT_EQ(Linux("ls there/new; ls -d back/tree/hollow; date -r back/tree/a.txt +%F"),
              "back/tree/hollow\n2001-02-03\n");
    EXPECT_TRUE(GetFileAttributes(TestPath("back\\tree\\a.txt").c_str()) & FILE_ATTRIBUTE_READONLY);

    COperation operation(user);
    // The tree still holds the read-only a.txt, so this also covers deleting such a file through
    // the link.
    CDeleteStep(operation, {.includeDirectories = true, .removeDirectories = true}).Delete(Only(Remote("back\\tree")));
    EXPECT_FALSE(TestPathExists("back\\tree"));
}

TEST_F(LinkedPc, AMoveThatIsCutAtAnyPacketLosesNothingAndLeavesNoPartOfAFile)
{
    for (const bool toRemote : {true, false}) {
        CutAtEachPacket([&](std::string round, auto armCut) {
            // The suffix keeps the two directions apart: round 1 uses the folders 1to and 1from.
            round += toRemote ? "to" : "from";
            WriteTree(round + "\\tree", kFiles);
            MakeTestFolder(round + "\\target");
            const NodeRef source = toRemote ? Node(round + "\\tree") : Remote(round + "\\tree");
            const NodeRef target = toRemote ? Remote(round + "\\target") : Node(round + "\\target");
            armCut();
            Copy(Only(source), target, kMove);

            Tree left = ReadTree(round + "\\tree");
            const Tree arrived = ReadTree(round + "\\target\\tree");
            // Files may stay at the source only if the user was told something.
            EXPECT_TRUE(!Told().empty() || left.empty()) << "a silent failure in " << round;
            // Whatever arrived must match an original in both name and content, so a truncated
            // file fails here. A file present on both sides is allowed, and the union below must
            // give back the full tree.
            EXPECT_TRUE(std::ranges::includes(kFiles, arrived)) << round;
            left.insert(arrived.begin(), arrived.end());
            ASSERT_TRUE(left == kFiles) << round;
        });
    }
}

TEST_F(LinkedPc, ACopyOverAFileThereThatIsCutAtAnyPacketLeavesTheOldFileOrTheWholeNewOne)
{
    const std::string data = RandomBytes(70'000);
    WriteTestFile("new.bin", data);
    CutAtEachPacket([&](const std::string& round, auto armCut) {
        WriteTestFile(round + "\\new.bin", "old");
        const NodeRef target = Remote(round);
        armCut();
        Copy(List({"new.bin"}), target, {.overwrite = {.ask = false}});

        const std::string left = ReadTestFile(round + "\\new.bin");
        EXPECT_TRUE(left == "old" || left == data) << round;
        EXPECT_TRUE(left == data || !Told().empty()) << "a silent failure in " << round;
        // No temporary or partial file may stay beside the target, even after a cut.
        EXPECT_THAT(ListTestFolder(round), ElementsAre("new.bin")) << round;
    });
}

TEST_F(LinkedPc, ASplitOrMergeThatIsCutAtAnyPacketKeepsTheFileOrAllItsPieces)
{
    const std::string data = RandomBytes(1500);
    CutAtEachPacket([&](const std::string& round, auto armCut) {
        WriteTestFile(round + "\\file.bin", data);
        const NodeRef directory = Remote(round);
        const NodeRef file = Remote(round + "\\file.bin");
        armCut();
        COperation operation(user);
        // 1,500 bytes in pieces of 1,100 give two files, so the checks below read only file.001
        // and file.002.
        CFileSplitter(operation, *file->Object(), 1100).Split(*directory, true);
        const bool wasSplit = !TestPathExists(round + "\\file.bin");
        const NodeRef piece = directory->FindEntry("file.001");
        // A cut during the split can leave no readable first piece, and then there is nothing to
        // merge.
        if (const auto header = piece ? ReadPieceHeader(*piece->Object()) : std::nullopt)
            CFileMerger(operation, *piece->Object(), *header).Merge(*file->Object(), true);

        Tree left = ReadTree(round);
        // An uncut round splits and merges, so just the original file remains. After a cut, either
        // the file is whole, whatever pieces lie beside it, or the pieces without their headers
        // join up to the data.
        if (link.IsUp())
            EXPECT_TRUE(wasSplit && Told().empty() && left == Tree({{"file.bin", data}}));
        else if (left.contains("file.bin"))
            EXPECT_TRUE(left["file.bin"] == data);
        else
            EXPECT_TRUE(left["file.001"].substr(kSplitHeaderSize) + left["file.002"].substr(kSplitHeaderSize) == data);
        // Drops the messages of a cut round, so that they don't count against the next one.
        Told();
    });
}

TEST_F(LinkedPc, AComparisonThatIsCutIsNotCompleteAndListsNoOlderFile)
{
    WriteTree("own", {{"mine", "1"}, {"sub\\both", "old"}});
    WriteTree("other", {{"theirs", "2"}, {"sub\\both", "new"}});
    // Makes the local copy of sub\both the older one, so a one-way run must not offer it.
    Linux("touch -d 2001-01-01 own/sub/both");
    CutAtEachPacket([&](const std::string&, auto armCut) {
        CSynchronizer synchronizer(*Node("own"), *Remote("other"));
        armCut();
        COperation operation(user);
        const auto entries = synchronizer.RunPaneToPaneOperation(operation, {}, {.oneWay = true});
        // Also holds for an empty list, which a cut comparison may return.
        EXPECT_THAT(entries->front(), Each(Field(&SyncEntry::path, TestPath("own\\mine").c_str())));
        EXPECT_EQ(synchronizer.IsComplete(), link.IsUp());
        EXPECT_EQ(Told().empty(), link.IsUp());
    });

    CSynchronizer synchronizer(*Remote("other"), *Node("own"));
    COperation operation(user);
    // The last round left the link up. Run both ways, the single files cross over and the newer
    // sub\both replaces the old one.
    synchronizer.Copy(operation, *synchronizer.RunPaneToPaneOperation(operation, {}, {}));
    const Tree all{{"mine", "1"}, {"theirs", "2"}, {"sub\\both", "new"}};
    EXPECT_EQ(ReadTree("own"), all);
    EXPECT_EQ(ReadTree("other"), all);
}

TEST_F(LinkedPc, FilesThereChangeTheirAttributesAndArePackedHereOnly)
{
    WriteTree("tree", kFiles);
    COperation operation(user);
    ChangeAttributes(operation, Only(Remote("tree")), {.set = FILE_ATTRIBUTE_READONLY, .includeSubdirectories = true});
    EXPECT_TRUE(GetFileAttributes(TestPath("tree\\sub\\b.bin").c_str()) & FILE_ATTRIBUTE_READONLY);

    const CPackDestination archive(TestFolder(), "a.zip", ZIP_TYPE::Zip);
    Copy(Only(Remote("tree")), NodeRef(archive.GetNode()), kCopy);
    EXPECT_EQ(Linux("unzip -pC a.zip tree/a.txt"), "alpha");
    // One name lies in the existing folder and one in a missing folder, which the refusal must not
    // create.
    for (const char* name : {"a.zip", "new\\b.zip"}) {
        EXPECT_FALSE(CPackDestination(("Remote:" + TestFolder()).c_str(), name, ZIP_TYPE::Zip).GetNode());
        EXPECT_THAT(Told(), HasSubstr("archive on the other PC"));
    }
    EXPECT_FALSE(TestPathExists("new"));
}

TEST_F(LinkedPc, ACancelledCopyLeavesNoPartAndAFileIsNotMovedOntoItself)
{
    WriteTestFile("big.bin", RandomBytes(200'000));
    MakeTestFolder("there");
    user.cancelAtPoll = 4;
    Copy(List({"big.bin"}), Remote("there"), kMove);
    EXPECT_THAT(ListTestFolder("there"), IsEmpty());

    // Both PCs may see one file, as they do on a network drive.
    user.cancelAtPoll = UINT_MAX;
    // Source and target are the same file in all three moves: out, back and within the other PC.
    // Copying and then deleting the source would destroy it.
    Copy(List({"big.bin"}), Remote(""), kMove);
    Copy(Only(Remote("big.bin")), Node(""), kMove);
    Copy(Only(Remote("big.bin")), Remote(""), kMove);
    // Relies on RandomBytes giving the same bytes for the same length each time.
    EXPECT_TRUE(ReadTestFile("big.bin") == RandomBytes(200'000));
}

TEST_F(LinkedPc, AFileOfFourGigabytesIsRefusedBeforeItReplacesAnything)
{
    // 4 GB is 4,294,967,296 bytes, one more than 32 bits can hold. Truncate sets the size without
    // writing the data.
    Linux("mkdir there; truncate -s 4G huge; echo -n old >there/huge");
    Copy(List({"huge"}), Remote("there"), kMove);
    EXPECT_THAT(Told(), HasSubstr("4 GB"));
    Copy(Only(Remote("huge")), Node("there"), kMove);
    EXPECT_THAT(Told(), HasSubstr("4 GB"));
    // After both refusals the source has its full size and the older file in the target is
    // unchanged.
    EXPECT_EQ(Linux("stat -c %s huge; cat there/huge"), "4294967296\nold");
}

} // namespace
