/*
 * Tests the wrappers of the list box, combo box, list view and tooltip on real windows inside a
 * visible parent. The cases centre on answers the raw controls give awkwardly, such as error
 * codes, 16-bit indexes and hits outside the first column.
 */
#include "framework/CommonControls.h"
#include "support/AppTest.h"

namespace {

class Controls : public AppTest<> {
protected:
    Controls() { parent.CreateEx({.cy = 300, .cx = 400, .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE}); }

    static constexpr CRect kPlace{0, 0, 300, 200};
    CWnd parent;
};

TEST_F(Controls, ListAndComboBoxesAnswerAlike)
{
    CListBox list;
    CComboBox combo;
    for (CItemControl* control : std::initializer_list<CItemControl*>{&list, &combo}) {
        ASSERT_TRUE(control->Create(control == &combo ? CBS_DROPDOWN : 0, kPlace, parent, 1));
        control->AddString("gone");
        control->AddString("one more");
        // Inserting at kNone appends, so after item 0 is deleted the list holds "one more" at 0
        // and "one" at 1.
        control->InsertString(CControl::kNone, "one");
        control->DeleteString(0);
        control->SetItemDataPtr(1, this);
        // The exact search skips "one more" and finds item 1, while the prefix search below stops
        // at item 0. Both ignore case.
        control->SetCurSel(control->FindStringExact(CControl::kNone, "ONE"));
        EXPECT_EQ(control->GetItemDataPtr<Controls>(control->GetCurSel()), this);
        EXPECT_EQ(control->GetText(control->FindString(CControl::kNone, "ONE")), "one more");
        control->ResetContent();
        // The raw control answers a bad index with -1, which must not come out as a length or a
        // pointer.
        EXPECT_EQ(control->GetText(0), "");
        EXPECT_EQ(control->GetItemDataPtr<Controls>(0), nullptr);
    }
}

TEST_F(Controls, AListBoxFindsThePointedItemBeyondSixteenBits)
{
    CListBox list;
    // LBS_NODATA needs a fixed owner-drawn list, and lets LB_SETCOUNT make 70,000 items without
    // storing any.
    ASSERT_TRUE(list.Create(LBS_NODATA | LBS_OWNERDRAWFIXED, kPlace, parent, 1));
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, 5)), CControl::kNone);
    list.SendMessage(LB_SETCOUNT, 70'000);
    list.SetTopIndex(69'000);
    // LB_ITEMFROMPOINT returns the index in 16 bits, so 69,001 would come back as 3,465. One item
    // height down is the second visible row.
    EXPECT_EQ(list.ItemFromPoint(CPoint(5, list.GetItemHeight())), 69'001);
}

TEST_F(Controls, AListViewHitsWholeRowsAndAnswersWholeTexts)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(LVS_REPORT | WS_VISIBLE, kPlace, parent, 1));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Folder", LVCFMT_LEFT, 100);
    list.InsertItem(0, "a");
    list.InsertItem(1, "b", 0, 42);

    const CRect row = list.GetItemRect(1);
    // x = 150 lies in the second column, where a plain hit test in report view finds no item.
    EXPECT_EQ(list.GetItemData(list.HitTest(CPoint(150, row.top + 1))), 42);
    EXPECT_EQ(list.HitTest(CPoint(150, row.bottom + 5)), CControl::kNone);
    list.SelectOnly(0);
    list.SelectOnly(1);
    // The list allows multiple selection, so row 0 would be the first selected if SelectOnly did
    // not clear it.
    EXPECT_EQ(list.GetFirstSelected(), 1);
}

TEST_F(Controls, SettingAToolAgainMovesIt)
{
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(parent));
    tips.SetTool(1, CRect(0, 0, 10, 10), "old");
    tips.SetTool(1, CRect(20, 20, 30, 30), "new");
    EXPECT_EQ(tips.SendMessage(TTM_GETTOOLCOUNT), 1);
    // The point lies in the new rectangle and outside the old one. The size must be set before the
    // control fills in the tool.
    TTHITTESTINFO hit{.hwnd = parent, .pt = {25, 25}, .ti = {.cbSize = TTTOOLINFOA_V2_SIZE}};
    EXPECT_TRUE(tips.SendMessage(TTM_HITTEST, 0, &hit));
}

} // namespace
