/*
 * Uses files of the other PC through local proxy nodes and compares what they report with the
 * served folder on disk. Requests go out through link.here and are answered by link.there, whose
 * packets a test can alter on their way through the tamper hook. The tests cover browsing, path
 * resolution, reading and writing, lost connections, crossing requests and damaged answers. Both
 * ends share one process, so app collects the message boxes of both.
 */
#include "LinkFixture.h"

#include "obj/PathResolver.h"
#include "support/Mutations.h"

using namespace testing;

namespace {

using Proxies = LinkFixture;

std::vector<std::string> NamesOf(const CPanelList& list)
{
    std::vector<std::string> names;
    for (const PanelItem& item : list)
        names.push_back(item.node->GetName());
    return names;
}

TEST_F(Proxies, BrowseTheOtherPcAndGiveEverythingBack)
{
    {
        // The inner scope releases the nodes and lists before the served count is read below.
        const NodeRef top = GetObjectManager()->GetRemoteNode();
        ASSERT_TRUE(top && top->IsClient());
        EXPECT_EQ(top->GetFullName().Str(), "Remote:" + TestPath("served"));
        EXPECT_EQ(GetObjectManager()->GetRemoteNode().Get(), top.Get());

        CPanelList list;
        ASSERT_TRUE(top->GetPanelList(list));
        ASSERT_THAT(NamesOf(list), ElementsAre("..", "a.txt", "dir"));
        EXPECT_EQ(list[1]->Object()->GetSize(), 5u);
        // The list is refilled two lines further down, which drops the nodes it owns. The
        // directory survives because it is transferred out, and a.txt because kept holds a
        // reference.
        const NodeRef entered = GetObjectManager()->TransferNode(*list[2]);
        const NodeRef kept(list[1]);
        ASSERT_TRUE(entered->GetPanelList(list));
        EXPECT_THAT(NamesOf(list), ElementsAre("..", "b.bin"));
        EXPECT_EQ(kept->Object()->Exists(), 1);

        COperationArray matches;
        ASSERT_TRUE(top->GetListForOperation(matches, "*.bin"));
        EXPECT_EQ(matches.GetSize(), 1u);
        SizeTotals totals;
        top->GetChildrenSize(totals, false);
        // "alpha" has 5 bytes and "beta" in the subdirectory has 4, which makes 9.
        EXPECT_EQ(totals.all.bytes, 9u);
        EXPECT_EQ(Remote("DIR").Get()->Object()->Type(), obType::Directory);
        EXPECT_FALSE(Remote("absent"));
    }
    // One more request goes out before the count is read, so that releases still waiting for one
    // have reached the other PC.
    Client().GetRemotePath("C:", "next request");
    EXPECT_EQ(link.there.server.GetServedCount(), 0u);
}

TEST_F(Proxies, ResolvePathsOnThePcThatTheyBelongTo)
{
    const TestDrive drive('E', "e");
    // Each row holds the base, the path to resolve and the expected result. A relative path stays
    // on the PC of its base: ..\X from Remote:C:\A\B drops B and gives Remote:C:\A\X. A path with
    // a drive of its own leaves that PC unless it says Remote: again.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"(Remote:C:\A\B)", R"(..\X)", R"(Remote:C:\A\X)"},
        {R"(Remote:C:\A)", R"(\X)", R"(Remote:C:\X)"},
        {R"(C:\A)", R"(remote:D:\X)", R"(Remote:D:\X)"},
        {R"(Remote:C:\A)", R"(C:\X)", R"(C:\X)"},
        {R"(C:\A)", "Remote:E:X", R"(Remote:E:\X)"},
        {R"(C:\A)", "Remote:X", ""},
        {R"(C:\A)", R"(Remote:Remote:C:\X)", ""},
    };
    for (const auto& [base, path, expected] : cases) {
        CPathResolver resolver;
        // A row with no expected text is one that Resolve must refuse, and the result must then be
        // empty as well.
        EXPECT_EQ(resolver.Resolve(base, path), *expected != '\0') << path;
        EXPECT_STREQ(resolver.GetResult(), expected);
    }
    EXPECT_TRUE(Remote("a.txt")) << "the other PC's current drive has changed";
}

TEST_F(Proxies, WriteAndReadMoreThanAPacketAndTellAFailureFromTheEnd)
{
    const std::string data = RandomBytes(150'000);
    const NodeRef file = Remote("new\\deep\\c.bin", PathMode::Create, NodeKind::File);
    ASSERT_TRUE(file);
    COpenObject output(*file->Object(), OpenMode::Create);
    char byte;
    // A failed read gives nullopt, whereas a read at the end of the file gives 0, as checked
    // further down. Callers need the difference to tell a broken copy from a finished one.
    EXPECT_EQ(output.Read(&byte, 1), std::nullopt);
    EXPECT_TRUE(output.Write(data.data(), data.size()) && output.SetModifiedTime({}) && output.Close());
    EXPECT_TRUE(ReadTestFile("served\\new\\deep\\c.bin") == data);

    COpenObject input(*file->Object(), OpenMode::Read);
    // Asking for one byte more than the file holds makes the read run into the end after several
    // packets; it must return 150,000 and not fail.
    std::string back(data.size() + 1, '\0');
    EXPECT_EQ(input.Read(back.data(), back.size()), data.size());
    EXPECT_TRUE(back.starts_with(data));
    EXPECT_EQ(input.Read(&byte, 1), 0u);

    // OpenMode::Create does not overwrite: a.txt exists already, so the open fails and its content
    // stays.
    EXPECT_EQ(Remote("a.txt")->Object()->Open(OpenMode::Create), INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadTestFile("served\\a.txt"), "alpha");
    EXPECT_EQ(app->messages.size(), 2u) << "one on each PC";
    EXPECT_FALSE(Remote("dir")->Object()->Remove());
    EXPECT_EQ(GetLastError(), DWORD{ERROR_DIR_NOT_EMPTY});
}

// The other PC sets the time of a file once all of it has arrived, and then closes it.
TEST_F(Proxies, WriteBesideTheOldFileWhichOnlyAWholeFileReplaces)
{
    // Kept sets the time and closes, GivenUp destroys the object without either, and Cut loses the
    // connection first.
    enum class End { Kept, GivenUp, Cut };
    const std::string data = RandomBytes(100'000);
    for (const End end : {End::Kept, End::GivenUp, End::Cut}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Every round starts on a new connection with the old file written afresh, because the
        // first round replaces it and the last one ends without a link.
        link.Cut();
        link.Join();
        WriteTestFile("served\\old.bin", "old");
        const NodeRef file = Remote("old.bin");
        // The optional lets the test choose when the destructor runs, which is what gives up an
        // unfinished file.
        std::optional<COpenObject> output(std::in_place, *file->Object(), OpenMode::Replace);
        ASSERT_TRUE(output->Write(data.data(), data.size()));
        // Until the file is complete, its data lies beside the old one under a temporary name.
        EXPECT_EQ(ReadTestFile("served\\old.bin"), "old");
        EXPECT_EQ(Linux("stat -c %s served/~yk1.part"), "100000\n");

        if (end == End::Kept)
            EXPECT_TRUE(output->SetModifiedTime({}) && output->Close());
        else if (end == End::Cut)
            link.Cut();
        output.reset();
        EXPECT_TRUE(ReadTestFile("served\\old.bin") == (end == End::Kept ? data : "old"));
        EXPECT_FALSE(TestPathExists("served\\~yk1.part"));
    }
    EXPECT_THAT(app->messages, IsEmpty());
}

TEST_F(Proxies, RefuseWhatTheFormatCannotHold)
{
    // A size of 4 GB is one more than 32 bits can hold. The names average 27 characters and a
    // record takes 37 bytes besides, so 1100 entries come to about 70,000 bytes, too much for one
    // list.
    Linux(
        "cd served; truncate -s 4G huge; mkdir many; cd many; seq -f 'a-file-with-a-long-name-%g' 1100 | xargs touch");
    EXPECT_EQ(Remote("huge")->Object()->Open(OpenMode::Read), INVALID_HANDLE_VALUE);
    EXPECT_THAT(app->messages.at(0).text.Str(), HasSubstr("4 GB"));

    const NodeRef many = Remote("many");
    CPanelList list;
    COperationArray entries;
    EXPECT_FALSE(many->GetListForOperation(entries));
    EXPECT_FALSE(many->GetPanelList(list));
    EXPECT_EQ(GetLastError(), kErrorLinkNoList);
    // Even a list that could not be fetched keeps the parent entry, so there is a way out of the
    // directory.
    EXPECT_THAT(NamesOf(list), ElementsAre(".."));
    // The pattern is applied on the other PC: no name ends in .txt, so the answer is small enough
    // to send.
    EXPECT_TRUE(many->GetListForOperation(entries, "*.txt"));
}

TEST_F(Proxies, OfALostConnectionNeverReachTheNextOne)
{
    const NodeRef old = Remote("a.txt");
    const NodeRef partial = Remote("partial", PathMode::Create);
    COpenObject input(*old->Object(), OpenMode::Read);
    COpenObject output(*partial->Object(), OpenMode::Create);
    link.Cut();
    EXPECT_EQ(ReadTestFile("served\\a.txt"), "alpha") << "it is still open";
    EXPECT_FALSE(TestPathExists("served\\partial"));

    link.Join();
    // Cleared after joining, so that the check below sees nothing but what the old nodes might
    // send over the new connection.
    link.here.sent.clear();
    EXPECT_TRUE(old->IsCutOff());
    EXPECT_FALSE(old->Object()->Remove());
    EXPECT_EQ(old->Object()->Open(OpenMode::Read), INVALID_HANDLE_VALUE);
    EXPECT_THAT(link.here.sent, IsEmpty());
    EXPECT_EQ(Remote("a.txt")->Object()->Exists(), 1);
}

TEST_F(Proxies, ServeARequestThatCrossesTheirOwn)
{
    const NodeRef file = Remote("a.txt");
    // These packets are waiting when Exists looks for its answer, so they have to be dealt with
    // first. The id 1 has not been served and brings an empty list, and the unknown operation 99
    // brings a 1.
    link.here.inbox = {{LinkCommand::CurrentPath, NumberBlock(kAcknowledgement)},
                       {LinkCommand::TransferNode, NumberBlock<RemoteId>(1)},
                       {LinkCommand::Operation, CLinkOpPacket{0, LinkOperation{99}}.ToBlock()}};
    link.here.sent.clear();
    EXPECT_EQ(file->Object()->Exists(), 1);
    EXPECT_THAT(link.here.sent, IsSupersetOf({LinkPacket{LinkCommand::TransferNode, {0, 0}},
                                              LinkPacket{LinkCommand::Result, {1, 0, 0, 0}}}));

    const auto busy = link.here.MarkBusy();
    EXPECT_EQ(file->Object()->Exists(), 0) << "a timer's request must not get between the packets of another";
}

TEST_F(Proxies, AreNeverMadeOfNamesThatLeadElsewhere)
{
    const NodeRef top = GetObjectManager()->GetRemoteNode();
    // The inner lambda copies both texts, since it stays in tamper after this call has returned. A
    // replacement must be as long as the text it covers: it is written in place, and the length
    // fields around it stay as they were.
    const auto replace = [&](std::string from, std::string to) {
        link.there.tamper = [=](LinkPacket& packet) {
            if (const size_t at = AsText(packet.data).find(from); at != std::string::npos)
                std::ranges::copy(to, packet.data.begin() + at);
        };
    };
    using namespace std::string_literals;
    // The s suffix keeps the characters after the embedded null. One bad name is enough to refuse
    // the whole list, which is why entries must stay empty.
    for (const std::string& name : {"..\\xx"s, "C:xxx"s, "a/txt"s, "..\0xx"s, ". . ."s, "*.txt"s}) {
        replace("a.txt", name);
        COperationArray entries;
        EXPECT_FALSE(top->GetListForOperation(entries)) << name;
        EXPECT_TRUE(entries.IsEmpty());
    }
    replace("Remote:C:", "\\\\here\\cc");
    EXPECT_FALSE(GetObjectManager()->GetRemoteNode());
    CPathResolver resolver;
    EXPECT_FALSE(resolver.Resolve("Remote:C:", "x"));
}

TEST_F(Proxies, SurviveDamagedAnswers)
{
    for (unsigned seed = 0; seed < 600; ++seed) {
        link.Cut();
        link.Join();
        // Damages one packet per connection, the one whose number is seed % 12. Seed 15 stretches
        // the fourth packet to the largest block, seed 10 halves the eleventh, and seed 7 mutates
        // the eighth.
        link.there.tamper = [seed, count = 0u](LinkPacket& packet) mutable {
            if (count++ != seed % 12)
                return;
            if (seed % 5 == 0)
                packet.data.resize(seed % 2 ? kMaxBlockSize : packet.data.size() / 2);
            else if (!packet.data.empty())
                Mutate(packet.data, seed);
        };
        CPanelList list;
        const NodeRef top = GetObjectManager()->GetRemoteNode();
        // Failing is a proper answer to damage. What does get through must still lie on the other
        // PC and must not claim more bytes than were asked for.
        if (!top || !top->GetPanelList(list))
            continue;
        for (const PanelItem& item : list) {
            EXPECT_TRUE(item.node->GetDisplayPath().View().starts_with("Remote:"));
            char bytes[3];
            if (COpenObject file(*item.node->Object(), OpenMode::Read); file) {
                EXPECT_LE(file.Read(bytes, sizeof bytes).value_or(0), sizeof bytes);
            }
        }
    }
}

} // namespace
