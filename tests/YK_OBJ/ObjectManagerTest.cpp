/*
 * Follows a path from its text to a node: first how base and path are joined, then how the object
 * manager resolves the result against the disk. PathMode tells what to do about missing levels and
 * NodeKind what the last level may be, and a refusal shows as an empty node. Nodes are shared
 * while someone holds them, so several tests depend on which references are still alive. The .box
 * files serve as archives whose contents are reached like folders.
 */
#include "PathFixture.h"
#include "obj/PanelList.h"
#include "obj/PathResolver.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using ObjectManager = PathFixture;

TEST(PathResolver, JoinsBaseAndPath)
{
    const struct {
        const char *base, *path, *result;
    } cases[] = {
        {R"(C:\DIR)", "..", "C:"},
        {"C:", "..", "C:"},
        {R"(C:\DIR)", ".", R"(C:\DIR)"},
        {R"(C:\DIR)", "", R"(C:\DIR)"},
        {R"(C:\)", "a", R"(C:\a)"},
        {R"(C:\A\B\)", R"(..\c\.\d)", R"(C:\A\c\d)"},
        {R"(C:\A)", "b/c", R"(C:\A\b\c)"},
        {R"(C:\A)", R"(new\)", R"(C:\A\new\)"},
        {R"(D:\X\Y)", R"(\TEMP)", R"(D:\TEMP)"},
        {R"(D:\X\Y)", R"(\)", "D:"},
        {R"(D:\X)", R"(e:\Y)", R"(e:\Y)"},
        {R"(D:\X)", R"(\\server\share\a)", R"(\\server\share\a)"},
        {R"(\\server\share\a\b)", R"(\c)", R"(\\server\share\c)"},
        {R"(\\server\share\a)", R"(..\..\..)", R"(\\server\share)"},
        {R"(C:\A)", "Q:a", nullptr},
        {"", "a", nullptr},
        {R"(Remote:C:\A)", "B", nullptr},
        {R"(C:\A)", R"(REMOTE:C:\B)", nullptr},
    };
    for (const auto& [base, path, result] : cases) {
        CPathResolver resolver;
        // EXPECT_STREQ treats two null pointers as equal, so refusals need no separate check.
        EXPECT_STREQ(resolver.Resolve(base, path) ? resolver.GetResult().GetString() : nullptr, result)
            << base << " + " << path;
    }
}

TEST_F(ObjectManager, DriveRelativePathStartsInTheDrivesCurrentDirectory)
{
    WriteTestFile("sub\\a.txt");
    // This makes sub the current directory of drive C, from which c:a.txt then starts; the base
    // D:\X plays no part.
    ASSERT_TRUE(Node("sub")->SetCurrent());
    EXPECT_EQ(GetObjectManager()->AddNewObjectEx("D:\\X", "c:a.txt", PathMode::Existing, NodeKind::File)->GetFullName(),
              Path("sub\\a.txt"));
}

TEST_F(ObjectManager, ResolvesWithoutCreating)
{
    WriteTestFile("Dir\\File.txt");
    WriteTestFile("Dir\\old.bak");
    WriteTestFile("x.box");
    using enum PathMode;
    using enum NodeKind;
    // The expected names show the case found on disk, not the one typed. Nearest falls back to the
    // closest level that exists and fits the kind: for dir\file.txt as a directory that is Dir. A
    // wildcard is refused at any level.
    const struct {
        const char* path;
        PathMode mode;
        NodeKind kind;
        const char* result;
    } cases[] = {
        {R"(DIR\file.TXT)", Existing, File, R"(Dir\File.txt)"},
        {R"(dir\file.txt)", Existing, Directory, nullptr},
        {R"(dir\)", Existing, Directory, "Dir"},
        {R"(dir)", Existing, File, nullptr},
        {R"(no\..\dir\.\\file.txt)", Existing, Any, R"(Dir\File.txt)"},
        {R"(dir\gone)", Existing, Any, nullptr},
        {R"(dir\no\where)", Nearest, Any, "Dir"},
        {R"(dir\file.txt\below)", Nearest, Any, R"(Dir\File.txt)"},
        {R"(dir\file.txt)", Nearest, Directory, "Dir"},
        {R"(x.box)", Existing, Directory, "x.box"},
        {R"(x.box\dir\B.TXT)", Existing, File, R"(x.box\DIR\b.txt)"},
        {R"(dir\*.bak)", Create, Any, nullptr},
        {R"(d?r\old.bak)", Existing, File, nullptr},
        {R"(new\*.bak)", Create, Any, nullptr},
        {R"(dir\file.txt\below)", Create, Any, nullptr},
        {R"(dir\file.txt)", Create, Directory, nullptr},
    };
    for (const auto& [path, mode, kind, result] : cases) {
        const NodeRef node = Node(path, mode, kind);
        EXPECT_EQ(node ? node->GetFullName().Str() : "", result ? Path(result).Str() : "") << path;
    }
    // A name that is too long must be refused before its parent is made, or "new" would turn up in
    // the list below.
    EXPECT_FALSE(Node("new\\" + CString('x', MAX_PATH), Create));
    // Several cases above ask for creation and fail; the unchanged list proves that they left
    // nothing behind.
    EXPECT_THAT(List(*Node("")), UnorderedElementsAre("Dir", "x.box"));
}

TEST_F(ObjectManager, PathBeginsWithADriveOrAShare)
{
    const auto resolve = [](const char* path) {
        const NodeRef node = GetObjectManager()->AddNewObject(path, PathMode::Create, NodeKind::Any);
        return node ? node->GetFullName().Str() : "";
    };
    EXPECT_EQ(resolve("q:"), "Q:");
    EXPECT_EQ(resolve(R"(C:\..)"), "C:");
    EXPECT_EQ(resolve(R"(\\server\share)"), R"(\\server\share)");
    // A server without a share, a device path, and a drive letter followed by a relative path are
    // not beginnings that can stand alone.
    for (const char* path : {"", "relative", R"(relative\a)", R"(\a)", "C:a", R"(\\server)", R"(\\.\C:)"})
        EXPECT_EQ(resolve(path), "") << path;
}

TEST_F(ObjectManager, CreatesDirectoriesButLeavesTheFileToItsCaller)
{
    const NodeRef file = Node("a\\b\\c", PathMode::Create);
    EXPECT_TRUE(file->Object()->IsFile());
    // The child is what holds its parent here, hence a count of 1.
    EXPECT_EQ(file->GetParent()->GetUsageCount(), 1u);
    EXPECT_TRUE(TestPathExists("a\\b"));
    // The file was not made, so looking for an existing one still fails.
    EXPECT_FALSE(Node("a\\b\\c"));

    // The backslash at the end asks for a directory, and that is created at once.
    EXPECT_FALSE(Node("a\\d\\", PathMode::Create)->Object()->IsFile());
    EXPECT_TRUE(TestPathExists("a\\d"));
}

TEST_F(ObjectManager, OnePathHasOneSharedNode)
{
    WriteTestFile("sub\\a.txt");
    const NodeRef top = Node("");
    CPanelList list;
    top->GetPanelList(list);
    const NodeRef first = Node("sub");
    // Entry 1 of the list is sub, which is already held through `first`, so the transfer must hand
    // out that node and not a second one.
    const NodeRef entered = GetObjectManager()->TransferNode(*list[1]);
    EXPECT_EQ(entered.Get(), first.Get());
    EXPECT_EQ(Node("SUB\\a.txt")->GetParent(), first.Get());
    // The two references are `first` and `entered`. The node for a.txt was a temporary that ended
    // with its statement, so it counts neither here nor as a child.
    EXPECT_EQ(first->GetUsageCount(), 2u);
    EXPECT_EQ(first->GetChildCount(), 0u);
}

TEST_F(ObjectManager, HeldNodesDoNotHideChangesFromOutside)
{
    WriteTestFile("sub\\a", "1");
    const NodeRef held = Node("sub\\a");
    WriteTestFile("sub\\a", "123");
    // The node is still held from when the file had one byte, and resolving again must bring the
    // size up to date.
    EXPECT_EQ(Node("sub\\a")->Object()->GetSize(), 3u);

    DeleteFileA(Path("sub\\a"));
    // The held node was a file, and its name now belongs to a directory that has to be entered.
    WriteTestFile("sub\\a\\b");
    EXPECT_TRUE(Node("sub\\a\\b"));

    DeleteFileA(Path("sub\\a\\b"));
    RemoveDirectoryA(Path("sub\\a"));
    RemoveDirectoryA(Path("sub"));
    EXPECT_FALSE(Node("sub\\a"));
    // Both sub and a are gone from the disk, so the nearest level is the test folder, even though
    // their nodes may still be held.
    EXPECT_EQ(Node("sub\\a", PathMode::Nearest)->GetFullName(), Path(""));
    EXPECT_TRUE(Node("sub\\a", PathMode::Create));
    EXPECT_TRUE(TestPathExists("sub"));
}

TEST_F(ObjectManager, ResultsThatAreGoneAreLeftOut)
{
    WriteTestFile("a.txt");
    // Of the three results the missing file and the test folder itself are dropped.
    GetObjectManager()->GetResultArray() = {Path("gone.txt"), Path("a.txt"), Path("")};
    COperationArray results;
    GetObjectManager()->GetResultsList(results);
    ASSERT_EQ(results.GetSize(), 1u);
    EXPECT_EQ(results[0]->GetFullName(), Path("a.txt"));
}

TEST_F(ObjectManager, ArchiveAsDestinationReceivesTheFiles)
{
    WriteTestFile("x.box");
    // Asked for as a file, the archive is a plain destination without a container; with the kind
    // left out it is opened like a folder.
    EXPECT_FALSE(Node("x.box", PathMode::Create, NodeKind::File)->HasContainer());
    const NodeRef archive = Node("x.box", PathMode::Create);
    ASSERT_TRUE(archive->Object()->HasContainer());

    const NodeRef target = archive->NewChildObject("dir", false)->NewChildObject("new.txt", true);
    EXPECT_EQ(target->GetConType(), ConstructType::Zip);
    // The archive's own spelling DIR is used, although the child was asked for as "dir".
    EXPECT_EQ(target->GetParent()->GetSubPath(), "DIR\\");
    EXPECT_EQ(target->GetContainer(), archive->GetContainer());
}

TEST_F(ObjectManager, NodesOfOneArchiveShareItsContainer)
{
    WriteTestFile("x.box");
    NodeRef resolved = Node("x.box\\dir");
    // The archive is reached twice, once by path and once through the folder's list, and both
    // nodes must end up with the same container.
    const NodeRef listed = Node("")->FindEntry("X.BOX");
    ASSERT_TRUE(listed->MakeContainer());
    EXPECT_EQ(listed->GetContainer(), resolved->GetContainer());
    EXPECT_THAT(List(*resolved), ElementsAre("b.txt"));
    // After this the listed node alone keeps the container alive.
    resolved.Reset();
    EXPECT_EQ(GetObjectManager()->GetContainerCount(), 1u);

    COperationArray entries;
    // The listing fails with ERROR_CRC, yet the entry gathered before the damage stays in the
    // array.
    EXPECT_FALSE(listed->FindEntry("DAMAGED")->GetListForOperation(entries));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_CRC});
    EXPECT_EQ(entries.GetSize(), 1u);
}
