#include "OperationFixture.h"

#include "operations/DeleteStep.h"
#include "support/LinkLoop.h"

using namespace testing;

namespace {

const Tree kFiles{{"a.txt", "alpha"}, {"empty", ""}, {"sub\\b.bin", RandomBytes(40'000)}};

class LinkedPc : public OperationFixture {
protected:
    ~LinkedPc() override { link.Cut(); }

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
    EXPECT_EQ(Linux("ls there/new; ls -d back/tree/hollow; date -r back/tree/a.txt +%F"),
              "back/tree/hollow\n2001-02-03\n");
    EXPECT_TRUE(GetFileAttributes(TestPath("back\\tree\\a.txt").c_str()) & FILE_ATTRIBUTE_READONLY);

    COperation operation(user);
    CDeleteStep(operation, {.includeDirectories = true, .removeDirectories = true}).Delete(Only(Remote("back\\tree")));
    EXPECT_FALSE(TestPathExists("back\\tree"));
}

TEST_F(LinkedPc, AMoveThatIsCutAtAnyPacketLosesNothingAndLeavesNoPartOfAFile)
{
    for (const bool toRemote : {true, false}) {
        bool wasCut = true;
        for (size_t packet = 1; wasCut; ++packet) {
            const std::string round = std::to_string(packet) + (toRemote ? "to" : "from");
            WriteTree(round + "\\tree", kFiles);
            MakeTestFolder(round + "\\target");
            link.Cut();
            link.Join();
            const NodeRef source = toRemote ? Node(round + "\\tree") : Remote(round + "\\tree");
            const NodeRef target = toRemote ? Remote(round + "\\target") : Node(round + "\\target");
            link.cutAtPacket = link.packetCount + packet;
            Copy(Only(source), target, kMove);
            link.cutAtPacket = 0;
            wasCut = !link.IsUp();

            Tree left = ReadTree(round + "\\tree");
            const Tree arrived = ReadTree(round + "\\target\\tree");
            EXPECT_TRUE(!Told().empty() || left.empty()) << "a silent failure in " << round;
            EXPECT_TRUE(std::ranges::includes(kFiles, arrived)) << round;
            left.insert(arrived.begin(), arrived.end());
            ASSERT_TRUE(left == kFiles) << round;
        }
    }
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
    Copy(List({"big.bin"}), Remote(""), kMove);
    Copy(Only(Remote("big.bin")), Node(""), kMove);
    Copy(Only(Remote("big.bin")), Remote(""), kMove);
    EXPECT_TRUE(ReadTestFile("big.bin") == RandomBytes(200'000));
}

TEST_F(LinkedPc, AFileOfFourGigabytesIsRefusedBeforeItReplacesAnything)
{
    Linux("mkdir there; truncate -s 4G huge; echo -n old >there/huge");
    Copy(List({"huge"}), Remote("there"), kMove);
    EXPECT_THAT(Told(), HasSubstr("4 GB"));
    Copy(Only(Remote("huge")), Node("there"), kMove);
    EXPECT_THAT(Told(), HasSubstr("4 GB"));
    EXPECT_EQ(Linux("stat -c %s huge; cat there/huge"), "4294967296\nold");
}

} // namespace
