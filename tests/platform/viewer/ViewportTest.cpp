/*
 * Tests CViewport, which turns a file into the rows that fit its height. Text is shown as lines
 * and other data as a hex dump, and scrolling moves the top row through the file. The tests
 * compare rows and positions, among them those of very long lines, of a file beyond 4 GB and of
 * files that change or vanish while shown.
 */
#include "Viewport.h"

#include "framework/Handle.h"
#include "support/Files.h"
#include "support/Linux.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

CViewport ViewportOn(const std::string& path, int height)
{
    CViewport viewport;
    viewport.SetHeight(height);
    viewport.Show(path);
    return viewport;
}

} // namespace

TEST(Viewport, ShowsTextAsTextAndAnythingElseAsHex)
{
    const auto rowsOf = [](const std::string& bytes) { return ViewportOn(WriteTestFile("file", bytes), 9).GetRows(); };
    EXPECT_THAT(rowsOf(""), IsEmpty());
    // The byte order mark vanishes, CR LF ends a row just as LF does, the tab fills up to column 8
    // and the control character becomes a dot. A lone E9 and the UTF-8 pair C3 A9 both give the
    // same letter.
    EXPECT_THAT(rowsOf("\xEF\xBB\xBFone\r\n\r\na\tb\x1B\ncaf\xE9\ncaf\xC3\xA9"),
                ElementsAre(L"one", L"", L"a       b.", L"caf\u00E9", L"caf\u00E9"));
    // The length is given because the text holds a zero byte. The 19 bytes make one full row of 16
    // and one of 3.
    EXPECT_THAT(rowsOf(std::string("0123456789ABCDEF\0\n\xFF", 19)),
                ElementsAre(L"00000000  30 31 32 33 34 35 36 37  38 39 41 42 43 44 45 46  0123456789ABCDEF",
                            L"00000010  00 0A FF                                          ..\u00FF"));
}

TEST(Viewport, ScrollsOverTheSameRowsBothWaysAndLosesNoByte)
{
    std::string text;
    // Lengths around 1024 and well above it, mixed with empty lines, try the places where a long
    // line is split into rows.
    for (const int length : {1023, 1024, 0, 5, 5000, 1, 0, 2047, 3000})
        text += std::string(length, static_cast<char>('a' + length % 26)) + "\n";
    CViewport viewport = ViewportOn(WriteTestFile("long.txt", text), 1);

    std::vector<uint64_t> tops;
    std::wstring seen;
    // Ends when scrolling no longer moves the top, which means that the last row has been seen.
    while (tops.empty() || viewport.GetTop() != tops.back()) {
        tops.push_back(viewport.GetTop());
        seen += viewport.GetRows().at(0);
        viewport.ScrollBy(1);
    }
    // Rows do not hold the line ends, so these go before the comparison.
    std::erase(text, '\n');
    EXPECT_EQ(seen, std::wstring(text.begin(), text.end()));

    // Going up must meet the same tops in reverse order.
    for (; !tops.empty(); tops.pop_back(), viewport.ScrollBy(-1))
        ASSERT_EQ(viewport.GetTop(), tops.back());
}

TEST(Viewport, ReachesTheEndOfAHugeFileWithAFullPage)
{
    // 5 GB is 0x140000000, so the three letters stand at an offset that needs more than 32 bits.
    Linux("truncate -s 5G huge; printf end >>huge");
    CViewport viewport = ViewportOn(TestPath("huge"), 3);
    // Must be held to the last full page, and the further step must not move beyond it.
    viewport.ScrollTo(UINT64_MAX);
    viewport.ScrollBy(1);
    ASSERT_EQ(viewport.GetRows().size(), 3u);
    EXPECT_TRUE(viewport.GetRows()[2].starts_with(L"000140000000  65 6E 64 "));
}

TEST(Viewport, LeavesTheFileToOthersAndFollowsWhatTheyDo)
{
    const std::string path = WriteTestFile("a.txt", "1\n2\n3\n4\n5\n");
    CViewport viewport = ViewportOn(path, 2);
    viewport.ScrollBy(3);
    EXPECT_THAT(viewport.GetRows(), ElementsAre(L"4", L"5"));

    // Sharing nothing, this open succeeds only if the viewport keeps no handle on the file.
    UniqueFile exclusive(CreateFile(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(exclusive);
    CViewport second = ViewportOn(path, 2);
    EXPECT_EQ(second.GetError(), DWORD{ERROR_SHARING_VIOLATION});
    exclusive.Reset();

    WriteTestFile("a.txt", "x\n");
    // The old top now lies beyond the end of the shorter file, so scrolling has to come back to
    // the one row left.
    viewport.ScrollBy(1);
    EXPECT_THAT(viewport.GetRows(), ElementsAre(L"x"));

    ASSERT_TRUE(DeleteFile(path.c_str()));
    // The loss shows at the next scroll: the old rows go and the error is kept.
    viewport.ScrollBy(1);
    EXPECT_THAT(viewport.GetRows(), IsEmpty());
    EXPECT_EQ(viewport.GetError(), DWORD{ERROR_FILE_NOT_FOUND});
}
