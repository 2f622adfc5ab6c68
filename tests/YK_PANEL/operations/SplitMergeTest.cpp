/*
 * Tests splitting a file into numbered pieces and merging them again, on plain directories, on a
 * drive that changes its disk and inside disk images. Most tests run a real split to get their
 * pieces, then damage, move or withhold something and merge. What they guard is that neither
 * operation loses data: the source or the pieces go only after the result is complete and written
 * out, and a refusal leaves the folder as it was. The last test needs no files and checks which
 * output path a header may propose.
 */
#include "OperationFixture.h"
#include "operations/FileMerger.h"
#include "operations/FileSplitter.h"

namespace {

using testing::HasSubstr;
using namespace std::string_literals;

class SplitMerge : public OperationFixture {
protected:
    // `pieceSize` includes the header, so a piece holds `pieceSize - kSplitHeaderSize` bytes of
    // the file. A split that completes also removes its source.
    void Split(const std::string& file, uint64_t pieceSize, const std::string& directory)
    {
        COperation operation(user);
        CFileSplitter(operation, *Node(file)->Object(), pieceSize).Split(*Node(MakeTestFolder(directory)), true);
    }

    // Any piece of the set may start the merge, since the header is read from the one named.
    // `value()` throws if it has no valid header.
    void Merge(const std::string& piece, const std::string& output)
    {
        COperation operation(user);
        const NodeRef node = Node(piece);
        CFileMerger(operation, *node->Object(), ReadPieceHeader(*node->Object()).value())
            .Merge(*ResolveDestination(TestFolder(), output, NodeKind::File)->Object(), true);
    }
};

TEST_F(SplitMerge, WritesTheHeaderToTheByte)
{
    // Seven bytes at six to a piece make two pieces, the second with a single byte.
    const std::string path = WriteTestFile("readme", "\x01\x02\x03\x04\x10\x20"s + "7");
    Linux("touch -d @$((0x3A7B8372)) readme");
    Split("readme", kSplitHeaderSize + 6, "v1.2");

    // The check value takes in the six bytes of the first piece, and the count.
    const std::string header = "\x05\x87\x40\xD3\x02\0\0\0\x07\0\0\0\0\0\0\0"s + path +
                               std::string(260 - path.size(), '\0') + "\x72\x83\x7B\x3A\x13\x22\x03\x04";
    // The dot in the directory's name must not be taken for the start of an extension, and the
    // source is gone from the list.
    EXPECT_EQ(ListTestFolder(), (Names{"v1.2\\", "v1.2\\README.001", "v1.2\\README.002"}));
    EXPECT_EQ(ReadTestFile("v1.2\\README.001"), header + "\x01\x02\x03\x04\x10\x20");
    EXPECT_EQ(ReadTestFile("v1.2\\README.002"), header + "7");

    Merge("v1.2\\README.002", "readme");
    EXPECT_EQ(ReadTree(""), (Tree{{"readme", "\x01\x02\x03\x04\x10\x20"s + "7"}}));
    // This is 0x3A7B8372 in decimal: the time given to the source went through the header, where
    // its bytes stand lowest first, and came back on the merged file.
    EXPECT_EQ(Linux("stat -c %Y readme"), "981173106\n");
}

TEST_F(SplitMerge, SplitRefusesWhatItCannotGiveBack)
{
    // The huge file is 2^32 + 10 bytes long, so a size cut to 32 bits would pass as 10. It is
    // sparse and takes hardly any room. The first piece of to\data.001 would get the name of its
    // own source.
    Linux("mkdir to; touch empty; truncate -s 4294967306 huge; echo data >to/data.001");
    const Names before = ListTestFolder();
    for (const auto& [file, reason] :
         {std::pair{"empty", "empty"}, {"huge", "too large"}, {"to\\data.001", "itself"}}) {
        Split(file, 1000, "to");
        EXPECT_THAT(Told(), HasSubstr(reason));
        EXPECT_EQ(ListTestFolder(), before);
    }
}

TEST_F(SplitMerge, NoEndsASplitAndKeepsTheSource)
{
    WriteTree("", {{"a.bin", RandomBytes(300)}, {"to\\A.002", "old"}});
    // Three pieces are due and only the second finds its name taken, so this answers the one
    // question. The first piece stays and the third is never begun.
    user.answers = {ConfirmAnswer::No};
    Split("a.bin", kSplitHeaderSize + 100, "to");
    EXPECT_EQ(ListTestFolder(), (Names{"a.bin", "to\\", "to\\A.001", "to\\A.002"}));
    EXPECT_EQ(ReadTestFile("to\\A.002"), "old");
}

TEST_F(SplitMerge, AFullDiskEndsTheSplitAndTheUserLearnsWhichPiecesStay)
{
    WriteTestFile("a.bin", RandomBytes(600));
    const auto lower = [](const std::string& text) { return ToLower(CString(text.c_str())).Str(); };
    // The file needs six pieces, so each of these disks fills up early. With no finished piece the
    // message must not speak of any, and one piece and several are worded differently.
    const struct {
        int room;
        std::string told;
    } cases[] = {{0, ""},
                 {1, "the one piece that it finished, %s\\a.001, stays."},
                 {3, "the pieces that it finished, %s\\a.001 to a.003, stay."}};
    for (const auto& [room, told] : cases) {
        SCOPED_TRACE(room);
        Linux("rm -rf to");
        Names pieces = {"a.bin", "to\\"};
        for (int number = 1; number <= room; ++number)
            pieces.push_back(FormatText("to\\A.%03d", number).Str());
        {
            // The disk is full once it holds `room` pieces.
            const FailingFiles layer([&](FileCall call, const std::string&) {
                const auto isPiece = [](const std::string& name) { return name.starts_with("to\\A."); };
                // Counts finished names only. With a room of 1 the first piece can succeed only if
                // it does not bear its final name while it is being written; otherwise it would
                // count itself and fail.
                return call == FileCall::Write && std::ranges::count_if(ListTestFolder(), isPiece) >= room;
            });
            Split("a.bin", kSplitHeaderSize + 100, "to");
        }
        const std::string messages = lower(Told());
        EXPECT_THAT(messages, HasSubstr("could not be written"));
        if (told.empty())
            EXPECT_THAT(messages, testing::Not(HasSubstr("finished")));
        else
            EXPECT_THAT(messages, HasSubstr(FormatText(told.c_str(), lower(TestPath("to"))).Str()));
        EXPECT_EQ(ListTestFolder(), pieces);
    }
}

TEST_F(SplitMerge, GoesFromDisketteToDiskette)
{
    const std::string contents = RandomBytes(100'000);
    WriteTestFile("a.bin", contents);
    const TestDrive diskette('A', "drive");
    app->answers = {IDOK, IDOK};
    // Plays the change of diskettes: while a box is up, all files on the drive move to the shelf,
    // and the operation goes on with an empty disk.
    app->whileShown = [] { Linux("mkdir -p shelf; find drive -type f -exec mv {} shelf ';'"); };
    {
        // In the middle of the first piece, and then of the second.
        int writes = 0;
        const FailingFiles layer(
            [&](FileCall call, auto&) { return call == FileCall::Write && (++writes == 3 || writes == 9); });
        Split("a.bin", 60'000, diskette.Path());
    }
    // An ASSERT, because the merge below starts from exactly this layout.
    ASSERT_EQ(ListTestFolder(), (Names{"drive\\", "drive\\A.002", "shelf\\", "shelf\\A.001"}));

    app->answers = {IDOK, IDOK};
    // Swaps drive and shelf by way of the test folder, so that the two pieces never lie on one
    // disk. The merge is started from A.002 but needs the data of A.001 first, hence one swap
    // there and one back.
    app->whileShown = [] { Linux("mv drive/* . && mv shelf/* drive && mv A.00? shelf"); };
    Merge(diskette.Path("A.002"), "a.bin");
    EXPECT_TRUE(ReadTestFile("a.bin") == contents);
}

TEST_F(SplitMerge, MergeKeepsThePiecesAndTheOldOutputUnlessTheSetIsWhole)
{
    // The same path and length as the real file but other bytes, so a piece of it fits the set by
    // name and size and only its header gives it away.
    WriteTestFile("a.bin", RandomBytes(300, 2));
    Split("a.bin", kSplitHeaderSize + 100, "foreign");
    WriteTestFile("a.bin", RandomBytes(300));
    Split("a.bin", kSplitHeaderSize + 100, "whole");

    // Each piece is a header of 284 bytes and 100 of data. Cutting A.002 to 284 leaves a bare
    // header. Moving one byte from A.002 to A.003 keeps the total right, so the pieces must be
    // measured one by one. Byte 290 lies in the data of A.001, where only the check value notices
    // a change. The hard link is a piece under a name that does not look like one.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"rm A.002", "out", "missing"},
        {"truncate -s -1 A.002", "out", "A.002 does not have the length"},
        {"truncate -s -1 A.002; printf X >>A.003", "out", "A.002 does not have the length"},
        {"echo >>A.003", "out", "A.003 does not have the length"},
        {"truncate -s 284 A.002", "out", "A.002 does not have the length"},
        {": >A.002", "out", "A.002 does not have the length"},
        {"truncate -s 300 A.001", "out", "A.001 does not have the length"},
        {"cp ../foreign/A.002 .", "out", "another file"},
        {"printf X | dd of=A.001 bs=1 seek=290 conv=notrunc status=none", "out", "damaged"},
        {":", "a.002", "one of the pieces"},
        {"rm A.002", "A.002", "one of the pieces"},
        {"ln A.002 alias", "alias", "one of the pieces"},
    };
    for (const auto& [damage, output, reason] : cases) {
        Linux("rm -rf set; cp -r whole set; cd set; echo old >out; "s + damage);
        // Taken after the damage, so it holds the damaged pieces and the old output, and the merge
        // must change neither.
        const Tree before = ReadTree("set");
        Merge("set\\A.003", "set\\"s + output);
        EXPECT_THAT(Told(), HasSubstr(reason)) << damage;
        EXPECT_TRUE(ReadTree("set") == before) << damage;
    }
}

TEST_F(SplitMerge, LetTheSourceGoOnlyOnceTheDiskImageWrittenIntoIsOnTheDisk)
{
    Linux("mkfs.fat -C disk.img 1440 >/dev/null && mkfs.fat -C full.img 1440 >/dev/null");
    const std::string contents = RandomBytes(300);
    WriteTestFile("a.bin", contents);
    std::vector<FileCall> calls;
    // The sources, and not the image's own temporary files.
    const auto record = [&](FileCall call, const std::string& path) {
        const bool isSource = _stricmp(path.c_str(), TestPath("a.bin").c_str()) == 0 ||
                              _strnicmp(path.c_str(), TestPath("set\\").c_str(), TestPath("set\\").size()) == 0;
        // A flush counts whatever its path, a deletion only when it hits a source. That leaves the
        // order between the two as the thing compared.
        if (call == FileCall::Flush || (call == FileCall::Delete && isSource))
            calls.push_back(call);
        return false;
    };
    {
        const FailingFiles layer(record);
        COperation operation(user);
        CFileSplitter(operation, *Node("a.bin")->Object(), kSplitHeaderSize + 100).Split(*Node("disk.img"), true);
    }
    EXPECT_EQ(calls, (std::vector{FileCall::Flush, FileCall::Delete}));
    EXPECT_EQ(Linux("mdir -b -i disk.img | tr A-Z a-z"), "::/a.001\n::/a.002\n::/a.003\n");

    calls.clear();
    WriteTestFile("a.bin", contents);
    // Done outside the layer, so the calls of this split do not get into `calls`.
    Split("a.bin", kSplitHeaderSize + 100, "set");
    {
        const FailingFiles layer(record);
        Merge("set\\A.003", "disk.img\\a.bin");
    }
    // One flush and then all three pieces: none may go before the image is written out.
    EXPECT_EQ(calls, (std::vector{FileCall::Flush, FileCall::Delete, FileCall::Delete, FileCall::Delete}));
    EXPECT_TRUE(Linux("mtype -i disk.img ::a.bin") == contents);

    // When the image cannot be put on the disk, the pieces stay.
    WriteTestFile("a.bin", contents);
    Split("a.bin", kSplitHeaderSize + 100, "set");
    {
        // Only the flush fails here. The image itself has room enough.
        const FailingFiles layer([](FileCall call, const std::string&) { return call == FileCall::Flush; });
        Merge("set\\A.003", "full.img\\a.bin");
    }
    EXPECT_NE(Told(), "");
    EXPECT_EQ(ListTestFolder("set"), (Names{"A.001", "A.002", "A.003"}));
}

TEST(SplitFileHeader, ProposesItsPathOnlyIfThatIsAPlainOne)
{
    // A path is taken over whole only if it starts at a drive's root and has no "..", stream or
    // device name. Otherwise the part after the last backslash or colon goes into the current
    // directory, and a device name gets an underscore. In the last case 3 + 255 + 1 characters
    // come before the "a", which is thus the 260th and the last that the field holds.
    const std::pair<std::string, std::string> cases[] = {
        {"D:\\Work\\My report.doc", "D:\\Work\\My report.doc"},
        {"\\\\server\\share\\a.doc", "C:\\here\\a.doc"},
        {"D:\\Work\\..\\Windows\\a.dll", "C:\\here\\a.dll"},
        {"..\\..\\a.doc", "C:\\here\\a.doc"},
        {"D:a.doc", "C:\\here\\a.doc"},
        {"D:\\a.doc:stream", "C:\\here\\stream"},
        {"D:\\NUL", "C:\\here\\_NUL"},
        {"D:\\" + std::string(255, 'x') + "\\a and beyond the field", "C:\\here\\a"},
    };
    for (const auto& [stored, proposed] : cases) {
        // Goes through the bytes and back, because the path is cut to its field only there.
        const auto header =
            CSplitFileHeader::Parse(CSplitFileHeader{.path = stored, .modified = UINT32_MAX}.Serialize());
        EXPECT_EQ(ProposeMergeOutput(header.value(), "C:\\here").Str(), proposed);
    }
}

} // namespace
