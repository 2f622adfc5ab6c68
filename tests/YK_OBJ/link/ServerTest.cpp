/*
 * Talks to the serving end in raw packets and checks its answers byte by byte. The Server fixture
 * fetches the current directory through the client, which gives the tests real ids, and Answer
 * then feeds hand-made packets to the server and collects its replies. One test fixes the byte
 * layout of lists and another the packets that the client sends. The rest check that ids and
 * handles work just for what the connection has served.
 */
#include "LinkFixture.h"

#include "framework/Handle.h"

#include <random>

using namespace testing;
using namespace std::string_view_literals;

namespace {

using Packets = std::vector<LinkPacket>;
using enum LinkOperation;

LinkPacket Op(RemoteId target, LinkOperation code, uint32_t first = 0, uint32_t second = 0)
{
    return {LinkCommand::Operation, CLinkOpPacket{target, code, first, second}.ToBlock()};
}

Packets Result(uint32_t value)
{
    return {{LinkCommand::Result, NumberBlock(value)}};
}

// A list that cannot be given is answered with the request's own command and an entry count of
// zero, two bytes long.
Packets NoList(LinkCommand command)
{
    return {{command, {0, 0}}};
}

class Server : public LinkFixture {
protected:
    /// What the server sends when it gets these packets.
    Packets Answer(const Packets& request)
    {
        // One Serve call may take several packets from the inbox, such as a write and its data, so
        // the loop runs until the inbox is empty. The replies also reach this end's inbox and are
        // thrown away there, or the client's next request would read them as its own answer.
        link.there.sent.clear();
        link.there.inbox.insert(link.there.inbox.end(), request.begin(), request.end());
        while (!link.there.inbox.empty())
            link.there.Serve(*link.there.GetData());
        link.here.inbox.clear();
        return link.there.sent;
    }

    // The members depend on one another in this order: the list is asked for with m_top, and the
    // records are taken from the list. The path's nodes run from the top level down, so the last
    // is the current directory.
    RemoteId m_top = Client().GetCurrentPathData().value().nodes.back().node;
    CLinkListPacket m_list = Client().GetPanelList(m_top).value();
    NodeRecord m_parentEntry = m_list.nodes.at(0);
    NodeRecord m_file = m_list.nodes.at(1);
};

TEST(ListBlock, HasTheBytesOfAnArchive)
{
    const CLinkListPacket list{
        0x99, {{0x11, "a", {1, 2}, 3, 4, 0, 0x12, obType::File}, {0x13, "dd", {}, 0, 16, 1, 0x14, obType::Directory}}};
    // The layout is that of an MFC archive. The first object of a class is preceded by FFFF, a
    // schema number and the class name with its length; later ones refer back with 8000 plus an
    // index. Classes and objects share the numbering: CYkPathNode is 1, its first object 2 and
    // CUnknownObject 3, hence the 8001 and 8003 of the second record.
    const std::string nodes("\2\0"
                            "\xFF\xFF\0\0\x0B\0CYkPathNode\x11\0\0\0"
                            "\xFF\xFF\0\0\x0E\0CUnknownObject\1a"
                            "\1\0\0\0\2\0\0\0\3\0\0\0\4\0\0\0\0\0\0\0\x12\0\0\0\1\0\0\0"
                            "\x01\x80\x13\0\0\0"
                            "\x03\x80\2dd"
                            "\0\0\0\0\0\0\0\0\0\0\0\0\x10\0\0\0\1\0\0\0\x14\0\0\0\0\1\0\0"sv);
    const std::string id("\x99\0\0\0"sv);
    // The list's own id comes after the nodes in a panel list, before them in an operation array,
    // and not at all in the plain form.
    EXPECT_EQ(AsText(list.ToBlock(ListForm::Nodes)), nodes);
    EXPECT_EQ(AsText(list.ToBlock(ListForm::PanelList)), nodes + id);
    EXPECT_EQ(AsText(list.ToBlock(ListForm::OperationArray)), id + nodes);
}

TEST_F(Server, IsAskedInTheAgreedPackets)
{
    // The expected packets spell the id as one byte followed by three zeros, which holds as long
    // as it is below 256.
    const auto top = static_cast<uint8_t>(m_top);
    const LinkPacket acknowledgement{LinkCommand{1}, {13, 0, 0, 0}};
    Client().GetRemoteListForOperation(m_top, nullptr);
    Client().RemoteNewChildObject(m_top, "n", true);
    Client().RemoteWrite(7, 8, AsBytes("xy"));
    Client().GetRemotePath("b", "p");
    // The first four packets stem from the fixture's members, which ask for the current path and
    // the panel list and acknowledge both. An operation is five little-endian numbers:
    // RemoteWrite(7, 8, "xy") becomes target 7, code 11, handle 8, length 2 and a zero. The null
    // pattern travels as *.*.
    EXPECT_EQ(link.here.sent, (Packets{{LinkCommand{1}, {}},
                                       acknowledgement,
                                       {LinkCommand{2}, {top, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                       acknowledgement,
                                       {LinkCommand{3}, {top, 0, 0, 0}},
                                       {LinkCommand{12}, {'*', '.', '*', 0}},
                                       {LinkCommand{5}, {top, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                                       {LinkCommand{5}, {'n', 0}},
                                       {LinkCommand{6}, {7, 0, 0, 0, 11, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
                                       {LinkCommand{6}, {'x', 'y'}},
                                       {LinkCommand{11}, {'b', 0}},
                                       {LinkCommand{11}, {'p', 0}}}));
}

TEST_F(Server, RefusesMalformedRequests)
{
    // A genuine handle of this process that was not opened through the link. The server runs in
    // the same process, so it could really write to the file if it took the number on trust.
    const UniqueFile own(CreateFile(TestPath("own").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    const uint32_t ownHandle = HandleToULong(own.Get());
    const RemoteId object = m_file.object;
    const RemoteId open = Client().RemoteOperation({object, Open, static_cast<uint32_t>(OpenMode::Update)}).value();
    const LinkPacket data{LinkCommand::Operation, {'x', 'y'}};
    const LinkPacket newChild{LinkCommand::NewChild, CLinkOpPacket{m_top}.ToBlock()};
    const auto name = [](const CString& text) { return LinkPacket{LinkCommand::NewChild, TextBlock(text)}; };
    // MAX_PATH characters leave no room for the terminating null.
    const CString tooLong(std::string(MAX_PATH, 'x'));

    // Each row pairs the packets of a request with the exact reply. Among the refusals are a valid
    // handle used with another object, a length of 3 with 2 bytes of data, and a node's id where
    // an object's is wanted. The unknown operation 99 still gets a 1, while unknown commands and
    // stray answers get no reply.
    const std::pair<Packets, Packets> cases[] = {
        {{Op(object, Close, ownHandle)}, Result(0)},
        {{Op(object, Write, ownHandle, 2), data}, Result(0)},
        {{Op(object, SetModifiedTime, ownHandle)}, Result(0)},
        {{Op(m_list.nodes[2].object, Write, open, 2), data}, Result(0)},
        {{Op(object, Write, open, 3), data}, Result(0)},
        {{Op(object, Read, open, UINT32_MAX)}, Result(0)},
        {{Op(object, Open, 3)}, Result(kOpenFailed)},
        {{Op(object, Create, 2)}, Result(0)},
        {{Op(m_file.node, Remove)}, Result(0)},
        {{Op(0x12345678, Remove)}, Result(0)},
        {{Op(m_parentEntry.object, SetAttribute, FILE_ATTRIBUTE_HIDDEN)}, Result(0)},
        {{Op(0, DeleteOperationList, m_list.list)}, Result(0)},
        {{Op(0, RemoveFromPanelList, m_list.list, m_top)}, Result(0)},
        {{Op(0, LinkOperation{99})}, Result(1)},
        {{{LinkCommand::Operation, Bytes(kMaxBlockSize)}}, Result(0)},
        {{{LinkCommand::CurrentPath, {1}}}, NoList(LinkCommand::CurrentPath)},
        {{{LinkCommand::PanelList, CLinkOpPacket{object}.ToBlock()}}, NoList(LinkCommand::PanelList)},
        {{{LinkCommand::PanelList, CLinkOpPacket{m_parentEntry.node}.ToBlock()}}, NoList(LinkCommand::PanelList)},
        {{{LinkCommand::OperationList, NumberBlock(m_top)}, {LinkCommand::Wildcard, {'*'}}},
         NoList(LinkCommand::OperationList)},
        {{{LinkCommand::TransferNode, NumberBlock(object)}}, NoList(LinkCommand::TransferNode)},
        {{newChild, name("..\\own")}, NoList(LinkCommand::NewChild)},
        {{newChild, name("com1")}, NoList(LinkCommand::NewChild)},
        {{newChild, name(tooLong)}, NoList(LinkCommand::NewChild)},
        {{{LinkCommand::ResolvePath, TextBlock(tooLong)}, {LinkCommand::ResolvePath, TextBlock("C:\\")}}, Result(0)},
        {{{LinkCommand{99}, {}}, {LinkCommand::PanelList, {0, 0}}, {LinkCommand::Result, {0, 0, 0, 0}}}, {}},
    };
    // The distance from the start of the table gives the number of the failing row.
    for (const auto& each : cases)
        EXPECT_EQ(Answer(each.first), each.second) << "case " << &each - cases;
    // Nothing has come through to the foreign file, neither by the write nor by the close that
    // were tried with its handle.
    EXPECT_EQ(GetFileSize(own.Get(), nullptr), 0u);
    link.Cut();
    EXPECT_EQ(ReadTestFile("served\\a.txt"), "alpha");
}

TEST_F(Server, KeepsAnIdUntilItIsGivenBackAndNeverUsesItAgain)
{
    const NodeRecord directory = m_list.nodes.at(2);
    // Transferring takes the directory out of the list. Deleting the list then ends the ids of
    // a.txt, while those of the directory last until its node is deleted.
    EXPECT_TRUE(Client().TransferNode(directory.node));
    EXPECT_EQ(Answer({Op(0, DeletePanelList, m_list.list)}), Result(1));
    EXPECT_EQ(Answer({Op(m_file.object, Exists)}), Result(0));
    EXPECT_EQ(Answer({Op(directory.node, ClearServedMark)}), Result(1));
    EXPECT_EQ(Answer({Op(directory.object, Exists)}), Result(1));
    EXPECT_EQ(Answer({Op(directory.node, DeleteNode)}), Result(1));

    link.Cut();
    link.Join();
    // Numbering goes on across connections, so an id left over from the previous one cannot hit
    // something new.
    EXPECT_GT(Client().GetCurrentPathData().value().nodes.front().node, directory.object);
    EXPECT_EQ(Answer({Op(directory.object, Exists)}), Result(0));
}

TEST_F(Server, SurvivesRandomRequestsAndTouchesNothingThatItHasNotServed)
{
    // As a drive of its own, so that the levels above the current directory are nothing that matters.
    const TestDrive drive('E', "served");
    WriteTestFile("outside.txt", "untouched");
    link.Cut();
    link.Join();
    ASSERT_TRUE(SetCurrentDirectory("E:\\"));

    // The fixed seed makes a failing run repeatable.
    std::mt19937 random(1);
    const char* const names[] = {"a.txt", "dir", "new", "..", "..\\outside.txt", "C:", "*.*", "nul", ""};
    RemoteId base = 0;
    // One value in eight is arbitrary, two are 0 to 2, and the other five lie within 24 of the
    // newest ids. Purely random numbers would hardly ever hit an object that exists.
    const auto value = [&]() -> uint32_t {
        const uint32_t kind = random() % 8;
        return kind == 0 ? random() : kind < 3 ? random() % 3 : base + random() % 24;
    };
    for (unsigned round = 0; round < 300; ++round) {
        link.Cut();
        link.Join();
        // Ids keep rising, so the base has to be read again for each connection. The panel list
        // requested next gives the random packets more ids to hit.
        base = Client().GetCurrentPathData().value().nodes.front().node;
        Client().GetPanelList(base);
        Packets packets(60);
        for (LinkPacket& packet : packets) {
            packet.command = random() % 2 ? LinkCommand::Operation : LinkCommand(random() % 13);
            const std::string noise = RandomBytes(random() % 300, random());
            const Bytes operation = CLinkOpPacket{value(), LinkOperation(random() % 40), value(), value()}.ToBlock();
            // The operation fills three of the six places, so half of the blocks are well-formed
            // operations.
            const Bytes blocks[] = {operation,
                                    operation,
                                    operation,
                                    NumberBlock(value()),
                                    TextBlock(names[random() % std::size(names)]),
                                    Bytes(noise.begin(), noise.end())};
            packet.data = blocks[random() % std::size(blocks)];
        }
        Answer(packets);
    }
    // Leaves drive E: before the TestDrive goes away at the end of the test.
    SetCurrentDirectory(TestFolder().c_str());
    // Requests may change what is below served, but next to it there must be no new file, and
    // outside.txt must keep its text.
    EXPECT_EQ(Linux("ls; cat outside.txt"), "outside.txt\nserved\nuntouched");
}

} // namespace
