/*
 * Keeps the list's items in step with a tree of nodes: the items hold bare pointers, so the tree
 * has to outlive them. `FillList` builds the items, and `Toggle` later inserts or deletes just the
 * branch of one node. `Select` opens hidden branches by way of `Reveal` and stays silent, while
 * the quick search goes through `Choose`, which tells the parent. Font, colours and item height
 * are set together in `LoadColors`, which `Create` runs once the window exists.
 */
#include "tree/TreeListBox.h"

#include "framework/MessageMap.h"
#include "resources/TreeIds.h"

namespace {

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_OWNERDRAWFIXED |
                         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr int kHorizontalExtent = 5000;

/// Keeps a window from drawing until the end of a scope, and then has it repainted.
class CRedrawPause {
public:
    explicit CRedrawPause(WindowRef window) : m_window(window) { m_window.SetRedraw(false); }
    CRedrawPause(const CRedrawPause&) = delete;
    CRedrawPause& operator=(const CRedrawPause&) = delete;
    ~CRedrawPause()
    {
        m_window.SetRedraw(true);
        m_window.Invalidate();
    }

private:
    WindowRef m_window;
};

} // namespace

CTreeListBox::CTreeListBox(TreeMode mode)
    : m_mode(mode), m_look(mode), m_quickSearch(*this, std::bind_front(&CTreeListBox::FindByPrefix, this))
{
}

const MessageMap& CTreeListBox::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CTreeListBox>(CListBox::GetMessageMap())
            .Reflected<WM_CTLCOLORLISTBOX>([](CTreeListBox& list) { return list.m_look.GetBackground(); })
            .On<WM_LBUTTONDBLCLK>(&CTreeListBox::OnDoubleClick)
            .On<WM_SETFOCUS>(&CTreeListBox::OnFocusChange)
            .On<WM_KILLFOCUS>(&CTreeListBox::OnFocusChange)
            .On<WM_CHAR>(&CTreeListBox::QuickSearch);
    return map;
}

bool CTreeListBox::Create(HWND parent)
{
    if (!CListBox::Create(kStyle | (m_mode == TreeMode::Dialog ? WS_BORDER : 0), CRect(), parent, IDC_TREE_LIST))
        return false;
    LoadColors();
    return true;
}

void CTreeListBox::LoadColors()
{
    m_look.LoadColors();
    SetListFont();
    // Measuring uses the list's current font, so this comes after `SetListFont`.
    SetItemHeight(0, CTreeDrawInfo::MeasureItem(*this));
    Invalidate();
}

void CTreeListBox::SetListFont()
{
    SetFont(m_mode == TreeMode::Pane ? m_look.GetFont() : GetParent().GetFont());
}

void CTreeListBox::FillList(CTreeNode& root)
{
    const CRedrawPause pause(*this);
    ResetContent();
    m_look.SetDrive(root.GetItemPath());
    InsertBranch(root, InsertPointer(kNone, &root));
    SetHorizontalExtent(kHorizontalExtent);
}

int CTreeListBox::IndexOf(const CTreeNode& node) const
{
    // A list that keeps no strings compares the items' data.
    return Ask(LB_FINDSTRINGEXACT, kNone, &node);
}

void CTreeListBox::InsertBranch(const CTreeNode& node, int index) const
{
    for (const CTreeNode* line : node.GetBranch())
        InsertPointer(++index, line);
}

// `GetBranch` ignores the node's own flag, so it gives the lines to insert as well as those to
// delete. The node needs an item of its own, since its branch is placed relative to `index`.
void CTreeListBox::Toggle(CTreeNode& node)
{
    const CRedrawPause pause(*this);
    const int index = IndexOf(node);
    const int top = GetTopIndex();
    if (node.IsExpanded()) {
        // Goes from the last line up, so that the remaining indices stay right: with the node at 3
        // and a branch of two, 5 goes before 4.
        for (int last = index + static_cast<int>(node.GetBranch().size()); last > index; --last)
            DeleteString(last);
    } else {
        InsertBranch(node, index);
    }
    node.SetExpanded(!node.IsExpanded());
    SetTopIndex(top);
}

void CTreeListBox::Reveal(const CTreeNode& node)
{
    if (CTreeNode* parent = node.GetParent()) {
        // The outermost ancestor opens first, because `Toggle` can only work on a parent that
        // already has an item.
        Reveal(*parent);
        if (!parent->IsExpanded())
            Toggle(*parent);
    }
}

void CTreeListBox::Select(CTreeNode& node)
{
    Reveal(node);
    SetCurSel(IndexOf(node));
}

void CTreeListBox::Choose(int index) const
{
    SetCurSel(index);
    // A list box sends no LBN_SELCHANGE for a selection made by message, so the parent is told by
    // hand.
    GetParent().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TREE_LIST, LBN_SELCHANGE), m_hWnd);
}

bool CTreeListBox::FindByPrefix(const CString& text, bool fromNext)
{
    const int selected = GetCurSel();
    const int count = selected == kNone ? 0 : GetCount();
    for (int step = fromNext ? 1 : 0; step < count; ++step) {
        // Wraps round the end: with five items and item 3 selected, a search from the next tries
        // 4, 0, 1 and 2.
        const int index = (selected + step) % count;
        if (StartsWithNoCase(GetNode(index)->GetName(), text)) {
            if (index != selected)
                Choose(index);
            return true;
        }
    }
    return false;
}

void CTreeListBox::RedrawItem(int index) const
{
    if (index != kNone)
        InvalidateRect(GetItemRect(index), false);
}

void CTreeListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    // An empty list reports its item as -1.
    if (static_cast<int>(item.itemID) == kNone || !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return;
    using enum CTreeDrawInfo::Selection;
    const auto selection = !(item.itemState & ODS_SELECTED) ? None : HasFocus() ? Focused : Inactive;
    m_look.DrawItem(CDC(item.hDC), item.rcItem, *reinterpret_cast<const CTreeNode*>(item.itemData), selection);
}

void CTreeListBox::OnDoubleClick()
{
    Default();
    if (CTreeNode* node = GetNode(GetCurSel()))
        Toggle(*node);
}

// The colour of the selection depends on the focus, and `DrawItem` ignores a mere ODA_FOCUS, so
// the item has to be invalidated here.
void CTreeListBox::OnFocusChange()
{
    RedrawItem(GetCurSel());
    Default();
}
