/*
 * Drives a CScrollView with WM_VSCROLL messages over a picture almost INT_MAX high. After each
 * step the view's own position must match that of the scroll bar.
 */
#include "framework/ScrollView.h"

#include "Notes.h"

namespace {

using ScrollView = NotesTest;

TEST_F(ScrollView, ReachesTheEndOfAHugePictureAndNeverLeavesIt)
{
    constexpr int kLine = 16;
    // The width of 50 fits into the 200 wide window, so the vertical bar alone is expected.
    constexpr CSize kTotal(50, INT_MAX - 1);
    auto* view = static_cast<CScrollView*>(CView::CreateView({RUNTIME_CLASS(CScrollView)}, *m_main, 1));
    ASSERT_TRUE(view);
    view->MoveWindow({0, 0, 200, 200});
    view->SetScrollSizes(kTotal, {}, {kLine, kLine});
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), DWORD{WS_VSCROLL});

    const int page = view->GetClientRect().Height();
    const int last = kTotal.cy - page;
    // With a page of 200 the positions run 0, 16, 216, last, last, last - 200.
    const std::pair<UINT, int> steps[] = {{SB_LINEUP, 0},    {SB_LINEDOWN, kLine}, {SB_PAGEDOWN, kLine + page},
                                          {SB_BOTTOM, last}, {SB_PAGEDOWN, last},  {SB_PAGEUP, last - page}};
    for (const auto& [code, expected] : steps) {
        view->SendMessage(WM_VSCROLL, code);
        EXPECT_EQ(view->GetScrollPosition().y, expected);
        EXPECT_EQ(GetScrollPos(*view, SB_VERT), expected);
    }

    // The picture now fits, so the position must fall back to 0 and the bar must go.
    view->SetScrollSizes({50, 50}, {}, {kLine, kLine});
    EXPECT_EQ(view->GetScrollPosition().y, 0);
    EXPECT_EQ(view->GetStyle() & WS_VSCROLL, 0u);
}

} // namespace
