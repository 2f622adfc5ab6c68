// The list's window, its filling and its cursor, and what the profile keeps of it.

#include "listing/PanelListBox.h"

#include "frame/MainWnd.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "listing/PanelView.h"
#include "obj/ObjectManager.h"
#include "obj/Registry.h"
#include "resources/PanelIds.h"

namespace {

// `LBS_HASSTRINGS` makes the owner-drawn box keep the names, which `RememberCursorName` reads
// back. There is no `LBS_SORT`, since the rows have to stay in the order of `m_listing`.
// `LBS_NOINTEGRALHEIGHT` keeps the box at the height that the layout gives it.
constexpr DWORD kListStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;

// The columns of the found-files and selection panes.
constexpr int kFoundNameWidth = 120;
constexpr int kFoundFolderWidth = 400;

} // namespace

const MessageMap& CPanelListBox::GetMessageMap() const
{
    // The second of two quick right clicks arrives as a double click and goes to the handler of a
    // plain press, so that it is not lost.
    static const MessageMap map = MessageMapFor<CPanelListBox>(CHeaderListBox::GetMessageMap())
                                      .On<WM_SETFOCUS>(&CPanelListBox::OnFocus)
                                      .On<WM_SIZE>(&CPanelListBox::OnSize)
                                      .On<WM_DESTROY>(&CPanelListBox::OnDestroy)
                                      .On<WM_CHAR>(&CPanelListBox::OnKeyMessage)
                                      .On<WM_KEYDOWN>(&CPanelListBox::OnKeyDown)
                                      .On<WM_KEYUP>(&CPanelListBox::OnKeyMessage)
                                      .On<WM_SYSKEYDOWN>(&CPanelListBox::OnKeyMessage)
                                      .On<WM_SYSKEYUP>(&CPanelListBox::OnKeyMessage)
                                      .On<WM_SYSCHAR>(&CPanelListBox::OnKeyMessage)
                                      .On<WM_LBUTTONDOWN>(&CPanelListBox::OnLButtonDown)
                                      .On<WM_LBUTTONUP>(&CPanelListBox::OnLButtonUp)
                                      .On<WM_LBUTTONDBLCLK>(&CPanelListBox::OnLButtonDoubleClick)
                                      .On<WM_RBUTTONDOWN>(&CPanelListBox::OnRButtonDown)
                                      .On<WM_RBUTTONDBLCLK>(&CPanelListBox::OnRButtonDown)
                                      .On<WM_RBUTTONUP>(&CPanelListBox::OnRButtonUp)
                                      .On<WM_MOUSEMOVE>(&CPanelListBox::OnMouseMove)
                                      .On<WM_DROPFILES>(&CPanelListBox::OnDropFiles);
    return map;
}

// Null when there is no main window, no frame in the top row of that column, or no list in the
// frame's active view.
CPanelListBox* CPanelListBox::OfColumn(int column)
{
    const CYKMainWnd* window = GetYKMainWnd();
    const CYKFrameWnd* frame = window ? window->GetPaneInfo(column, kTopRow)->GetFrame() : nullptr;
    return frame ? CYkPanelView::ListOf(frame->GetActiveView()) : nullptr;
}

CPanelListBox* CPanelListBox::GetOtherPanelList() const
{
    const CYKFrameWnd* frame = m_view.GetPaneFrame();
    const CYKPaneInfo* cell = frame ? frame->GetPaneInfo() : nullptr;
    return cell ? OfColumn(Other(cell->GetColumn())) : nullptr;
}

bool CPanelListBox::CreateListWindow()
{
    // The kind comes first, because the style of the window and the choice of columns both depend
    // on it.
    m_kind = m_view.GetKindOfView();
    if (!Create(kListStyle | (m_kind == ID_PANEL_BRIEFPANEL ? LBS_MULTICOLUMN : 0), m_view, IDC_PANEL_LIST))
        return false;

    SetupColumns();
    ApplyViewFont();
    DragAcceptFiles(*this, true);
    m_dropTarget.emplace(*this, [this](const std::vector<CString>& paths, CPoint point) { DropFiles(paths, point); });
    // This comes last: it puts a directory and a cursor into the list, which needs its window,
    // columns and font by then.
    LoadSettings();
    return true;
}

void CPanelListBox::SetupColumns()
{
    if (!IsFilePanel()) {
        AddColumn(IDS_COLUMN_NAME, kFoundNameWidth);
        AddColumn(IDS_COLUMN_FOLDER, kFoundFolderWidth);
        return;
    }
    const ColumnWidths widths = GetState().LoadWidths();
    // A brief panel stops after this column, so its name width comes from the same stored set as
    // that of the full panel.
    AddColumn(IDS_COLUMN_NAME, widths[kNameColumn]);
    if (m_kind == ID_PANEL_FILEPANEL) {
        AddColumn(IDS_COLUMN_SIZE, widths[kSizeColumn]);
        AddColumn(IDS_COLUMN_TIME, widths[kTimeColumn]);
        AddColumn(IDS_COLUMN_ATTRIBUTES, widths[kAttributesColumn]);
    }
}

CPanelState CPanelListBox::GetState()
{
    const CYKFrameWnd* frame = m_view.GetPaneFrame();
    // The column is brought up to date while the frame has a cell. Without one the last known
    // column serves, so that a late save still goes to the settings of the right side.
    if (const CYKPaneInfo* cell = frame ? frame->GetPaneInfo() : nullptr)
        m_column = cell->GetColumn();
    return CPanelState(m_column);
}

void CPanelListBox::LoadSettings()
{
    const CPanelState state = GetState();
    m_setup = state.LoadSetup();
    const CString stored = state.LoadDirectory();
    // If C:\a\b is stored but b is gone, the pane can start in C:\a. The paths then differ and the
    // stored names are left unused. The current directory is tried only when nothing of the stored
    // path can be opened.
    if (!StartIn(stored)) {
        StartIn(CurrentDirectory());
    } else if (IsFilePanel() && EqualsNoCase(m_directory->GetDisplayPath(), stored)) {
        // The names are those of the stored directory's levels, and fit no other.
        m_history.Rebuild(*m_directory, state.LoadFocusHistory());
        m_focusName = m_history.GetHead();
        PlaceCursorOnFocusName(0);
    }
}

/// Makes a directory, or what is left of it, the pane's first. Only a file panel lists it.
bool CPanelListBox::StartIn(const CString& path)
{
    const NodeRef directory = GetObjectManager()->AddNewObject(path, PathMode::Nearest, NodeKind::Directory);
    if (directory && IsFilePanel())
        ChangeDirectory(*directory);
    else
        m_directory = NodeHold(directory.Get(), DelFlag::Pane);
    // For a file panel the answer depends on what `ChangeDirectory` has left in the member, not on
    // whether the path was found.
    return static_cast<bool>(m_directory);
}

void CPanelListBox::SaveSettings(bool force)
{
    const CPanelState state = GetState();
    // A list without a cursor reports -1, which is stored as 0. The cursor is saved on every call,
    // unlike the setup and the widths below.
    state.SaveCursor(std::max(GetCurSel(), 0));
    if (force || CRegistry::GetAutoSaveSetup()) {
        state.SaveSetup(m_setup);
        // The other kinds have columns of their own, which must not become those of the file panel.
        if (IsFilePanel()) {
            // The stored widths are read first because a brief panel has only the name column: it
            // replaces that one and must leave the other three as they were.
            ColumnWidths widths = state.LoadWidths();
            for (int column = 0; column < GetColumnCount(); ++column)
                widths[column] = GetColumnWidth(column);
            state.SaveWidths(widths);
        }
    }
    // An empty found-files or selection pane does not replace the place stored before.
    if (IsFilePanel() || GetCount() > 0)
        SavePlace();
}

void CPanelListBox::SavePlace()
{
    // A client node counts as having no path. For that, and for a path of 260 characters or more,
    // nothing is written, and the earlier directory and names stay together.
    const CString path = m_directory && !m_directory->IsClient() ? m_directory->GetDisplayPath() : CString();
    if (path.IsEmpty() || path.GetLength() >= MAX_PATH)
        return;
    // Moving the cursor does not touch the history, so the entry of the shown level is brought up
    // to date only now, before the text is made.
    if (const CYkPathNode* current = GetNodeUnderCursor())
        m_history.SetHead(current->GetName());
    const CPanelState state = GetState();
    state.SaveDirectory(path);
    state.SaveFocusHistory(m_history.ToText());
}

void CPanelListBox::Sort(SortKey key)
{
    // The same key again turns the order round, while a new key keeps the direction. From names
    // ascending, Name gives names descending, and Size after that gives sizes descending.
    if (key == m_setup.order.key)
        m_setup.order.ascending = !m_setup.order.ascending;
    m_setup.order.key = key;
    // The name has to be read before `Fill` empties the box; afterwards the cursor finds the same
    // item in its new row.
    RememberCursorName();
    Fill();
    PlaceCursorOnFocusName(0);
}

void CPanelListBox::OnTitleClick(int column)
{
    constexpr SortKey kKeys[kPanelColumnCount] = {SortKey::Name, SortKey::Size, SortKey::Time, SortKey::Time};
    if (column < kPanelColumnCount)
        Sort(kKeys[column]);
}

void CPanelListBox::SetFilter(const CFilter& filter, bool on)
{
    m_setup.filter = filter;
    m_setup.useFilter = on;
    UpdateTitle();
    Refresh(false);
}

void CPanelListBox::SetPanelList(const COperationArray& nodes, PanelType type)
{
    // The new list is complete before it replaces the old one, because `FillPanelList` may pass
    // nodes taken from this very listing.
    CPanelList list;
    list.Update(nodes, type);
    m_listing.SetNodes(std::move(list));
    Fill();
    PlaceCursorOnFocusName(0);
    UpdateTitle();
}

/// Leaves the list without a cursor.
void CPanelListBox::Fill()
{
    // Sorting and filtering come before the box is filled, so that row n of the box is row n of
    // `m_listing`. Everything that turns a cursor position into a node rests on this.
    m_listing.Arrange(m_setup.order, GetActiveFilter());
    SetRedraw(false);
    ResetContent();
    SendMessage(LB_INITSTORAGE, m_listing.GetCount());
    for (int row = 0; row < m_listing.GetCount(); ++row) {
        // A negative result means that the box could not take the name. Going on would put the
        // later names in the wrong rows, so the filling ends here.
        if (AddString(m_listing.GetNode(row)->GetName()) < 0)
            break;
    }
    SetRedraw(true);
    Invalidate();
}

void CPanelListBox::RememberCursorName()
{
    // A name that is already waiting wins over the one under the cursor, so a place asked for
    // before the refill is not lost.
    if (m_focusName.IsEmpty())
        m_focusName = GetText(GetCurSel());
}

/// Uses the focus name up. The cursor goes to the item `fallback`, or to the last, when none has that name.
void CPanelListBox::PlaceCursorOnFocusName(int fallback)
{
    // Found files may share a name, so the search starts where the cursor was.
    const int named = m_listing.FindItem(m_focusName, ItemMatch::Whole, fallback);
    // In a list of five a fallback of 7 becomes 4. An empty list gives -1, which leaves it without
    // a cursor.
    SetCurSel(named != CPanelListing::kNoRow ? named : std::min(std::max(fallback, 0), GetCount() - 1));
    OnCursorMoved();
}

void CPanelListBox::MoveCursorTo(int index)
{
    // Staying on the same row causes no updates. `SeekPrefix` hands over its result unchecked, so
    // the value for no match has to lie outside the list.
    if (index < 0 || index >= GetCount() || index == GetCurSel())
        return;
    SetCurSel(index);
    OnCursorMoved();
}

bool CPanelListBox::SeekPrefix(const CString& text, bool fromNext)
{
    // With the cursor on row 3 the search starts there, so the current item may keep its match, or
    // at row 4 when the next one is wanted.
    const int row = m_listing.FindItem(text, ItemMatch::Prefix, GetCurSel() + (fromNext ? 1 : 0));
    MoveCursorTo(row);
    return row != CPanelListing::kNoRow;
}

void CPanelListBox::OnCursorMoved()
{
    // A name left here would stop `RememberCursorName` from taking the new one, and the next sort
    // would send the cursor back to the old item.
    m_focusName.Empty();
    UpdateStatusLine();
    // While anything is marked, the information pane does not follow the cursor.
    if (!m_listing.HasMarks())
        UpdateDirInfoPane();
}

bool CPanelListBox::IsPaneActive() const
{
    const CYKFrameWnd* frame = m_view.GetPaneFrame();
    return frame && frame->IsActive();
}

bool CPanelListBox::IsDescribedByActivePane() const
{
    // The commands typed in an information pane are this panel's, and so is the prompt.
    const CYKMainWnd* window = GetYKMainWnd();
    const CYKView* active = window ? window->GetActivePanelView() : nullptr;
    return active && IsInformationKind(active->GetKindOfView()) && active->GetNextView() == &m_view;
}

void CPanelListBox::OnFocus()
{
    // The list box handles the focus first; only then does this pane become the current one and
    // redraw its cursor row.
    Default();
    MakeCurrent();
    RedrawItem(GetCurSel());
}

void CPanelListBox::OnSize()
{
    Default();
    // A list that was filled while it had less room has the cursor's item too far up.
    SetTopIndex(0);
    // Selecting the same row again makes the box scroll it into view. `MoveCursorTo` would not do,
    // as it returns at once for the row that already has the cursor.
    SetCurSel(GetCurSel());
    UpdateTitle();
}

void CPanelListBox::OnDestroy()
{
    // The cursor, widths and names are read from the window and its list, so they are saved before
    // anything is taken down. The drop target, whose callback points to this object, goes while
    // the window still exists.
    SaveSettings(false);
    m_dropTarget.reset();
    Default();
}
