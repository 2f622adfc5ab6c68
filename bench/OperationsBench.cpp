// Our side of each row is the real dialog, from its opening to its end.

#include "Bench.h"
#include "obj/ObjectManager.h"
#include "operations/CopyMoveDlg.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"
#include "support/Dialogs.h"
#include "support/Files.h"
#include "support/HostAppTest.h"
#include "support/Linux.h"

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

} // namespace

BENCH_ROW(HostAppTest, "copy-large", 1.3)
{
    Linux("head -c 512M /dev/urandom >large");
    const auto copyFile = [] { CopyFileA(TestPath("large").c_str(), TestPath("to\\large").c_str(), TRUE); };
    const double ratio = MedianRatio({CopyLargeFile, copyFile, EmptyDestination});
    EmptyDestination();
    CopyLargeFile();
    Linux("cmp large to/large; rm -r large to");
    return ratio;
}

BENCH_ROW(HostAppTest, "copy-small", 2.5)
{
    MakeTree();
    const std::vector<std::string> paths = ListTestFolder("tree");
    const auto copyFiles = [&] {
        for (const std::string& path : paths) {
            const std::string target = TestPath("to\\" + path);
            ASSERT_TRUE(path.ends_with('\\') ? CreateDirectoryA(target.c_str(), nullptr)
                                             : CopyFileA(TestPath("tree\\" + path).c_str(), target.c_str(), TRUE));
        }
    };
    EmptyDestination();
    CopyTree();
    ExpectTreeAtDestination();
    return MedianRatio({CopyTree, copyFiles, EmptyDestination});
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
