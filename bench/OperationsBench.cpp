// Our side of each row is the real dialog, from its opening to its end.

#include "Bench.h"
#include "framework/Handle.h"
#include "obj/ObjectManager.h"
#include "operations/CopyMoveDlg.h"
#include "operations/Operation.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

#include <cstdio>

namespace {

/// A pane without a window, which has one object marked and proposes the folder "to".
class COneMarkView final : public CYKView {
public:
    explicit COneMarkView(const char* marked) : m_marked(TestPath(marked)) {}

    CString GetPanelPath() override { return TestPath("to"); }
    COperationArray GetSelectedList() override
    {
        COperationArray list;
        list.Add(GetObjectManager()->AddNewObject(m_marked, PathMode::Existing, NodeKind::Any).Get());
        return list;
    }

private:
    void OnDraw(CDC&) override {}

    CString m_marked;
};

void Operate(UINT templateId, const char* title, const char* source)
{
    COneMarkView view(source);
    ExpectDialog(title, [](Window dialog) { dialog.Item(IDC_START_COPY).Click(); });
    CCopyMoveDlg(templateId, view, false).Run();
}

void EmptyDestination()
{
    Linux("rm -rf to; mkdir to");
}

void CopyLargeFile()
{
    Operate(IDD_COPY, "Copy", "large");
}

/// 2,000 files of 16 KiB in the 20 directories of "tree", all text.
void MakeTree()
{
    Linux("for d in $(seq 20); do mkdir -p tree/d$d;"
          "seq $((d * 1000000)) 7 $((d * 1000000 + 1500000)) >text; truncate -s 1600K text;"
          "split -b 16K -d text tree/d$d/file; done");
}

void CopyTree()
{
    Operate(IDD_COPY, "Copy", "tree");
}

void ExpectTreeAtDestination()
{
    EXPECT_EQ(Linux("find to -type f -size 16k | wc -l"), "2000\n");
}

/// `count` files of 4 KiB, text, a thousand to each directory of the folder `name`.
void MakeSmallFiles(const char* name, int count)
{
    Linux(FormatText("for d in $(seq %d); do mkdir -p %s/d$d;"
                     "seq $((d * 1000000)) 3 $((d * 1000000 + 1500000)) >text; truncate -s 4000K text;"
                     "split -b 4K -a 3 -d text %s/d$d/file; done; rm text",
                     count / 1000, name, name)
              .Str());
}

void ExpectSmallFilesAtDestination(int count)
{
    EXPECT_EQ(Linux("find to -type f -size 4k | wc -l"), FormatText("%d\n", count).Str());
}

/// The least that a copy must do which asks before it replaces a file and never leaves a part of a file under the
/// file's name: it looks for the target, writes the file under a name of its own beside it, and renames it when whole.
void CopyBesideAndRename(const std::string& from, const std::string& to)
{
    static std::vector<char> buffer(COperation::kDiskChunkSize);
    const std::string part = to.substr(0, to.rfind('\\') + 1) + "~part";
    ASSERT_EQ(GetFileAttributesA(to.c_str()), INVALID_FILE_ATTRIBUTES);
    {
        const UniqueFile source(CreateFileA(from.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        const UniqueFile target(CreateFileA(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        ASSERT_TRUE(source && target);
        DWORD read = 0;
        DWORD written = 0;
        while (ReadFile(source.Get(), buffer.data(), COperation::kDiskChunkSize, &read, nullptr) && read > 0)
            ASSERT_TRUE(WriteFile(target.Get(), buffer.data(), read, &written, nullptr) && written == read);
    }
    ASSERT_TRUE(MoveFileExA(part.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH));
}

/// Takes each path of "tree" to "to": a directory with CreateDirectory, a file with `copy`.
void CopyEach(const std::vector<std::string>& paths, void (*copy)(const std::string& from, const std::string& to))
{
    for (const std::string& path : paths) {
        const std::string target = TestPath("to\\" + path);
        if (path.ends_with('\\'))
            ASSERT_TRUE(CreateDirectoryA(target.c_str(), nullptr));
        else
            copy(TestPath("tree\\" + path), target);
    }
}

} // namespace

BENCH_ROW(HostAppTest, "copy-large", 1.3)
{
    Linux("head -c 512M /dev/urandom >large");
    const auto copyFile = [] {
        ASSERT_TRUE(CopyFileA(TestPath("large").c_str(), TestPath("to\\large").c_str(), TRUE));
    };
    const double ratio = MedianRatio({CopyLargeFile, copyFile, EmptyDestination});
    EmptyDestination();
    CopyLargeFile();
    Linux("cmp large to/large; rm -r large to");
    return ratio;
}

// For each name that is not there, Wine reads the whole directory in case it is there in another case. CopyFile costs
// one such look per file, and a copy that asks before it replaces and renames a whole file onto its target costs three:
// the target before the question, the new file beside it and the target at the rename. The remark gives the ratio of a
// bare loop that does only that, which is what this row cannot go below.
BENCH_ROW(HostAppTest, "copy-small", 2.5)
{
    MakeTree();
    const std::vector<std::string> paths = ListTestFolder("tree");
    const auto copyFiles = [&] {
        CopyEach(paths, [](const std::string& from, const std::string& to) {
            ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), TRUE));
        });
    };
    const auto renameEach = [&] { CopyEach(paths, CopyBesideAndRename); };
    EmptyDestination();
    CopyTree();
    ExpectTreeAtDestination();
    const double ratio = MedianRatio({CopyTree, copyFiles, EmptyDestination});
    const double floor = MedianRatio({renameEach, copyFiles, EmptyDestination});
    char remark[64];
    std::snprintf(remark, sizeof remark, "a bare loop that renames: %.2f", floor);
    AddRemark(remark);
    return ratio;
}

BENCH_ROW(HostAppTest, "zip-pack", 4)
{
    MakeTree();
    const auto pack = [] { Operate(IDD_PACK, "Pack", "tree"); };
    EmptyDestination();
    pack();
    Linux("unzip -q to/ARCHIVE.ZIP -d to");
    ExpectTreeAtDestination();
    return MedianRatio({pack, CopyTree, EmptyDestination});
}

BENCH_ROW(HostAppTest, "zip-extract", 3)
{
    MakeTree();
    Linux("zip -qr tree.zip tree");
    const auto extract = [] { Operate(IDD_EXTRACT, "Extract", "tree.zip"); };
    EmptyDestination();
    extract();
    ExpectTreeAtDestination();
    return MedianRatio({extract, CopyTree, EmptyDestination});
}

BENCH_ROW(HostAppTest, "zip-pack-growth", 12)
{
    MakeSmallFiles("small", 2'000);
    MakeSmallFiles("large", 20'000);
    const auto pack = [](const char* source) { return [source] { Operate(IDD_PACK, "Pack", source); }; };
    EmptyDestination();
    pack("large")();
    Linux("unzip -tq to/ARCHIVE.ZIP && unzip -q to/ARCHIVE.ZIP -d to");
    ExpectSmallFilesAtDestination(20'000);
    return MedianRatio({.ours = pack("large"), .baseline = pack("small"), .reset = EmptyDestination, .rounds = 3});
}

BENCH_ROW(HostAppTest, "zip-pack-large", 2)
{
    MakeSmallFiles("tree", 20'000);
    const auto pack = [] { Operate(IDD_PACK, "Pack", "tree"); };
    EmptyDestination();
    pack();
    Linux("unzip -tq to/ARCHIVE.ZIP && unzip -q to/ARCHIVE.ZIP -d to");
    ExpectSmallFilesAtDestination(20'000);
    return MedianRatio({.ours = pack, .baseline = CopyTree, .reset = EmptyDestination, .rounds = 3});
}

BENCH_ROW(HostAppTest, "zip-extract-large", 1.5)
{
    MakeSmallFiles("tree", 20'000);
    Linux("zip -qr tree.zip tree");
    const auto extract = [] { Operate(IDD_EXTRACT, "Extract", "tree.zip"); };
    EmptyDestination();
    extract();
    ExpectSmallFilesAtDestination(20'000);
    return MedianRatio({.ours = extract, .baseline = CopyTree, .reset = EmptyDestination, .rounds = 3});
}
