/*
 * Runs file and directory objects against real files in the test folder. A test prepares the disk,
 * gets a node for a relative path, and creates, opens or removes through the node's object or a
 * COpenObject on it; the outcome is then read back from the disk rather than from the object
 * alone. Failures raise a message box, so a test either expects it beforehand or silences the
 * object with CIgnoreErrorsScope. The later tests deal with names and links through which an
 * operation could reach a different file.
 */
#include "obj/FileObject.h"
#include "PathFixture.h"
#include "framework/Handle.h"
#include "obj/OpenObject.h"
#include "obj/SplitFormat.h"

using testing::ElementsAre;

using FileObject = PathFixture;

TEST_F(FileObject, IsWrittenReadChangedAndRemoved)
{
    const NodeRef node = Node("new\\file.txt", PathMode::Create, NodeKind::File);
    CUnknownObject& file = *node->Object();
    // Resolving for creation gives a node for a file that is not there yet, and Exists answers 0
    // for it.
    EXPECT_EQ(file.Exists(), 0);

    const FILETIME time{0, 29'000'000};
    COpenObject target(file, OpenMode::Create);
    EXPECT_TRUE(target.Write("hello", 5));
    // The time is set after the write, because writing would stamp the file anew.
    EXPECT_TRUE(target.SetModifiedTime(time));
    EXPECT_TRUE(target.Close());
    EXPECT_TRUE(file.SetAttribute(FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(file.Size(), 5u);
    // The high half counts in steps of about seven minutes, so rounding by the file system does
    // not show.
    EXPECT_EQ(file.Time().dwHighDateTime, time.dwHighDateTime);
    EXPECT_TRUE(file.Attrib() & FILE_ATTRIBUTE_READONLY);
    // The zeroed buffer supplies the terminator behind the 5 bytes that are read.
    char text[10] = {};
    EXPECT_EQ(COpenObject(file, OpenMode::Read).Read(text, sizeof text), 5u);
    EXPECT_STREQ(text, "hello");

    // The file is read-only by now, and Remove must still succeed and mark the node as deleted.
    EXPECT_TRUE(file.Remove());
    EXPECT_TRUE(node->IsDeleted());
    EXPECT_FALSE(TestPathExists("new\\file.txt"));
}

TEST_F(FileObject, CreatingNeverReplacesAFile)
{
    WriteTestFile("a.txt", "old");
    const NodeRef node = Node("a.txt");
    ExpectMessageBox("a.txt");
    EXPECT_FALSE(COpenObject(*node->Object(), OpenMode::Create));
    {
        // The refusal is the same for Write, but no box is expected, so the object is silenced for
        // this block.
        const CIgnoreErrorsScope quiet(*node->Object());
        EXPECT_FALSE(COpenObject(*node->Object(), OpenMode::Write));
    }
    // For a file that exists, Create on the object reports success and leaves the content as it
    // was.
    EXPECT_TRUE(node->Object()->Create());
    EXPECT_EQ(ReadTestFile("a.txt"), "old");
}

TEST_F(FileObject, FailedReadIsNotTheEnd)
{
    WriteTestFile("a.txt");
    const NodeRef node = Node("a.txt");
    char byte;
    EXPECT_EQ(COpenObject(*node->Object(), OpenMode::Read).Read(&byte, 1), 0u);
    // The file is empty, so reading gives 0 at its end. A read through an object opened for Update
    // fails and gives no value, which callers must not confuse with 0.
    EXPECT_EQ(COpenObject(*node->Object(), OpenMode::Update).Read(&byte, 1), std::nullopt);
}

TEST_F(FileObject, DeniedOpenIsRepeatedWhileTheUserRetries)
{
    const NodeRef node = Node("a.txt", PathMode::Create);
    // A folder under the file's name makes the system deny the open. The node has to be obtained
    // first, while the name is still free.
    MakeTestFolder("a.txt");
    ExpectMessageBox("denied", IDRETRY);
    // The first retry meets the same folder. During the second box it is swapped for a file, so
    // the third attempt succeeds.
    ExpectMessageBox("denied", IDRETRY, [] {
        RemoveDirectoryA(Path("a.txt"));
        WriteTestFile("a.txt");
    });
    EXPECT_TRUE(COpenObject(*node->Object(), OpenMode::Update));
}

TEST_F(FileObject, KeepsItsAttributesWhenItCannotBeRemoved)
{
    WriteTestFile("a.txt");
    const DWORD attributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    SetFileAttributesA(Path("a.txt"), attributes);
    const NodeRef node = Node("a.txt");
    // This open object makes the removal fail and must therefore live until the end of the test.
    const COpenObject lock(*node->Object(), OpenMode::Read);

    ExpectMessageBox("a.txt");
    EXPECT_FALSE(node->Object()->Remove());
    EXPECT_FALSE(node->IsDeleted());
    // Removing a read-only file means clearing that attribute first, so a failed attempt has to
    // put it back.
    EXPECT_EQ(GetFileAttributesA(Path("a.txt")) & attributes, attributes);
}

TEST_F(FileObject, MissingLevelsAreCreated)
{
    WriteTestFile("plain");
    const NodeRef top = Node("");
    const NodeRef file = top->NewChildObject("a", false)->NewChildObject("b", false)->NewChildObject("c", true);
    // ParentsOnly makes a and a\b but not c itself.
    EXPECT_TRUE(file->Object()->Create(CreateMode::ParentsOnly));
    EXPECT_TRUE(TestPathExists("a\\b"));
    EXPECT_FALSE(TestPathExists("a\\b\\c"));
    // Creating a directory that already exists counts as success, whereas a file in its place
    // makes it fail.
    EXPECT_TRUE(file->GetParent()->Object()->Create());
    EXPECT_FALSE(top->NewChildObject("plain", false)->Object()->Create());
    // Exists gives -1 when the name is taken by the other kind: here a is asked for as a file but
    // is a directory.
    EXPECT_EQ(top->NewChildObject("a", true)->Object()->Exists(), -1);

    // The directory still contains b and cannot go; b is empty and can.
    EXPECT_FALSE(Node("a")->Object()->Remove());
    EXPECT_TRUE(Node("a\\b")->Object()->Remove());
    EXPECT_FALSE(TestPathExists("a\\b"));
}

TEST_F(FileObject, SplitPieceIsKnownByItsHeader)
{
    const std::string header = std::string("\x05\x87\x40\xD3") + std::string(kSplitHeaderSize - 4, '\0');
    // A piece needs the header at the very start and at least one byte after it. The header alone,
    // or moved by one byte, does not count.
    for (const auto& [content, isPiece] : {std::pair{header + "x", true}, {header, false}, {"x" + header, false}}) {
        WriteTestFile("piece.001", content);
        EXPECT_EQ(Node("piece.001")->Object()->IsSplitFile(), isPiece) << content.size();
    }
}

TEST_F(FileObject, NameOutsideTheCodePageNeverReachesAnotherFile)
{
    // In the code page the first name may turn into a.txt and the second into question marks, and
    // the system drops the last dot of the third. An object that worked with the converted name
    // could thus delete this file.
    WriteTestFile("a.txt", "plain");
    // Only the prefix lets a name end with a dot.
    for (const wchar_t* name : {L"\u0101.txt", L"\u65E5\u672C.txt", L"a.txt."}) {
        const std::wstring path = L"\\\\?\\" + ToWide(Path("")) + L'\\' + name;
        ASSERT_TRUE(UniqueFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)));
    }
    COperationArray entries;
    ASSERT_TRUE(Node("")->GetListForOperation(entries));
    ASSERT_EQ(entries.GetSize(), 4u);
    for (const NodeHold& entry : entries) {
        // The three odd files are empty and a.txt holds 5 bytes, so the size tells them apart
        // without trusting their names.
        if (entry->Object()->GetSize() == 0) {
            EXPECT_TRUE(entry->Object()->Remove()) << entry->GetName();
        }
    }
    EXPECT_THAT(List(*Node("")), ElementsAre("a.txt"));
    EXPECT_EQ(ReadTestFile("a.txt"), "plain");
}

TEST_F(FileObject, IsRecognisedThroughALink)
{
    WriteTestFile("real\\a.txt");
    WriteTestFile("real\\b.txt");
    MakeSymlink("link", "real");
    EXPECT_TRUE(Node("link")->Object()->IsLink());
    EXPECT_FALSE(Node("real")->Object()->IsLink());
    EXPECT_TRUE(Node("link\\A.TXT")->IsSameAs(*Node("real\\a.txt")));
    EXPECT_FALSE(Node("link\\b.txt")->IsSameAs(*Node("real\\a.txt")));
    // Two names for a file that does not exist yet must also compare as equal, through the link
    // and without regard to case.
    EXPECT_TRUE(Node("link")->NewChildObject("new", true)->IsSameAs(*Node("real")->NewChildObject("NEW", true)));
}

TEST_F(FileObject, RemovingALinkLeavesItsTarget)
{
    MakeTestFolder("empty");
    MakeSymlink("link", "empty");
    const bool removed = Node("link")->Object()->Remove();
    // Either outcome is accepted for the link, provided that the result agrees with the disk. The
    // target must survive in both cases.
    EXPECT_EQ(removed, !TestPathExists("link"));
    EXPECT_TRUE(TestPathExists("empty"));
}

TEST_F(FileObject, TellsALinkToAFileFromAPlainOne)
{
    WriteTestFile("dir\\sub\\A Long Name.txt", "plain");
    WriteTestFile("elsewhere\\same.txt", "target");
    // This link bears the name of its target, so comparing last names alone would miss it. The
    // next two point into a subfolder and to a neighbour.
    MakeSymlink("dir\\same.txt", "elsewhere\\same.txt");
    MakeSymlink("dir\\other.txt", "dir\\sub\\A Long Name.txt");
    MakeSymlink("dir\\sub\\neighbour.txt", "dir\\sub\\A Long Name.txt");
    // The system drops the dots at the end of a name, so the final path of such a file may name another.
    Linux("cd dir/sub; touch alone. twin twin.; ln -s twin link.");
    // Where case counts, a link may point to a name that differs from its own in case alone, beside or in a folder.
    Linux("mkdir -p case/box case/BOX; cd case; touch notes.txt BOX/a.txt Twin twin; ln -s notes.txt Notes.TXT;"
          "ln -s ../BOX/a.txt box/a.txt");
    // The test folder and a folder inside it also get drive letters, so that one file has paths
    // with different beginnings.
    const TestDrive whole('E');
    const TestDrive sub('F', "dir\\sub");
    // Only the prefix reaches a name that ends with a dot.
    const auto shortName = [](const char* name) {
        char path[MAX_PATH] = {};
        EXPECT_TRUE(GetShortPathNameA(("\\\\?\\" + TestPath(name)).c_str(), path, MAX_PATH)) << name;
        // Drops the four characters of the prefix, leaving an ordinary path whose short name
        // stands for the dotted one.
        return std::string(path + 4);
    };

    // These spellings differ from the file's final path in case, short name, drive or prefix, and
    // none of that makes them a link.
    for (const std::string& plain :
         {TestPath("dir\\sub\\A Long Name.txt"), TestPath("DIR\\SUB\\a long name.TXT"),
          shortName("dir\\sub\\A Long Name.txt"), whole.Path("dir\\sub\\A Long Name.txt"), sub.Path("A Long Name.txt"),
          "\\\\?\\" + sub.Path("A Long Name.txt"), shortName("dir\\sub\\alone."), shortName("dir\\sub\\twin."),
          TestPath("case\\notes.txt"), TestPath("case\\BOX\\a.txt"), TestPath("case\\Twin"), TestPath("case\\twin")})
        EXPECT_FALSE(IsLinkToFile(plain.c_str())) << plain;
    // Links must be recognised even when reached through a drive letter, a short name or another
    // case.
    for (const std::string& link :
         {TestPath("dir\\same.txt"), TestPath("dir\\other.txt"), sub.Path("neighbour.txt"), whole.Path("DIR\\SAME.TXT"),
          shortName("dir\\sub\\link."), TestPath("case\\Notes.TXT"), TestPath("case\\box\\a.txt")})
        EXPECT_TRUE(IsLinkToFile(link.c_str())) << link;
}

TEST_F(FileObject, RemovingALinkToAFileLeavesTheFile)
{
    WriteTestFile("elsewhere\\precious.txt", "precious");
    MakeSymlink("link.txt", "elsewhere\\precious.txt");
    ExpectMessageBox("link to another file");
    // Unlike a link to a directory, a link to a file is refused, and the reason is still in the
    // last error after the box has closed.
    EXPECT_FALSE(Node("link.txt")->Object()->Remove());
    EXPECT_EQ(GetLastError(), kErrorLinkToFile);
    EXPECT_EQ(ReadTestFile("elsewhere\\precious.txt"), "precious");
}
