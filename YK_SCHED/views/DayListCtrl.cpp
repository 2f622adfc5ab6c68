/*
 * Shows the rows of ListDay or ListWeek in a virtual, owner-drawn list and ties them to the
 * document's shown date and selection. Refill rebuilds m_entries, from which texts and drawing are
 * taken, and then finds the selected entry again through m_selected. Selecting or scrolling
 * reports the date of a row back to the document, except while m_refilling is set. A click on the
 * row already selected opens, after a delay, an edit box that renames the task or, on a grid row,
 * makes a new one.
 */
#include "views/DayListCtrl.h"

#include "SchedFrame.h"
#include "framework/MessageMap.h"
#include "framework/ScopedValue.h"
#include "model/LocaleText.h"
#include "model/WhenText.h"
#include "res/ViewIds.h"

#include <algorithm>

namespace {

constexpr int kTimeWidth = 90;
constexpr int kDescriptionWidth = 300;
constexpr int kDescriptionPadding = 26;
constexpr int kCellMargin = 2;
constexpr int kNoImage = -1;

/// Tells a click on the selected row from the start of a double click. The control has timers of its own.
constexpr UINT_PTR kRenameTimer = IDC_DAY_LIST;

int GetTimeImage(EntryKind kind)
{
    switch (kind) {
    case EntryKind::FirstStartup:
        return kFirstStartupImage;
    case EntryKind::Startup:
        return kStartupImage;
    case EntryKind::Continual:
        return kContinualImage;
    case EntryKind::Waiting:
        return kWaitingImage;
    case EntryKind::Grid:
    case EntryKind::Launch:
        return kClockImage;
    case EntryKind::LastListed:
        return kLastListedImage;
    case EntryKind::EndOfSession:
        return kEndOfSessionImage;
    default:
        return kNoImage;
    }
}

int GetDescriptionImage(const DayEntry& entry, CSchedDoc& doc)
{
    if (entry.task)
        return doc.GetTaskImage(*entry.task);
    return entry.kind == EntryKind::Grid ? kEmptyRowImage : kNoImage;
}

} // namespace

const MessageMap& CDayListCtrl::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CDayListCtrl>(CSchedListCtrl::GetMessageMap())
                                      .On<WM_VSCROLL>(&CDayListCtrl::OnScroll)
                                      .On<WM_MOUSEWHEEL>(&CDayListCtrl::OnScroll)
                                      .On<WM_LBUTTONDOWN>(&CDayListCtrl::OnLButtonDown)
                                      .On<WM_LBUTTONDBLCLK>(&CDayListCtrl::OnLButtonDblClk)
                                      .On<WM_TIMER>(&CDayListCtrl::OnTimer)
                                      .ReflectedNotify(LVN_ITEMCHANGED, &CDayListCtrl::OnItemChanged)
                                      .ReflectedNotify(LVN_ODFINDITEM, [](CDayListCtrl&) { return kNone; });
    return map;
}

bool CDayListCtrl::CreateIn(HWND view, CSchedDoc& doc)
{
    static constexpr Column kColumns[kColumnCount] = {{IDS_COLUMN_TIME, kTimeWidth},
                                                      {IDS_COLUMN_DESCRIPTION, kDescriptionWidth}};
    if (!CreateList(view, doc, IDC_DAY_LIST, LVS_OWNERDATA | LVS_OWNERDRAWFIXED, kColumns))
        return false;
    m_selected = {doc.GetSelection().time, EntryKind::Launch, doc.GetSelection().task};
    TurnToSelectedTask();
    return true;
}

/// A task that was chosen in the Overview stays chosen if it is launched on any day that is listed.
void CDayListCtrl::TurnToSelectedTask()
{
    if (!m_selected.task)
        return;
    const SchedTime midnight = StartOfDay(GetDoc().GetShownDate());
    std::vector<DayEntry> launches = ListEntries(midnight);
    std::erase_if(launches, [&](const DayEntry& entry) { return entry.task != m_selected.task; });
    const auto isOnShownDay = [&](const DayEntry& entry) { return StartOfDay(entry.time) == midnight; };
    // Day mode lists the shown day alone, so only a week can lead to another date: that of the
    // task's first row, when none falls on the shown day.
    if (!launches.empty() && std::ranges::none_of(launches, isOnShownDay))
        GetDoc().SetShownDate(launches.front().time, FindAncestor<CView>());
}

void CDayListCtrl::Refill(RefillCause cause)
{
    if (cause == RefillCause::Navigation)
        m_edit.Cancel();
    // A change must not move the rows under an open edit box. EndRenaming asks for a refresh when
    // the box closes, which makes up for the refill left out here.
    if (m_edit.IsWindow())
        return;

    const ScopedValue refilling(m_refilling, true);
    const SchedTime midnight = StartOfDay(GetDoc().GetShownDate());
    GetFrame().SetTitleDate(midnight);

    // These values are read from the old rows, before m_entries is replaced. Row 12, when its day
    // starts at row 10, gives an offset of 2, which serves as the fallback within the newly shown
    // day.
    const int oldRow = std::max(GetFirstSelected(), 0);
    const int oldRowInDay = oldRow - GetRowsOfDay(GetEntry(oldRow).time).first;
    const bool wasScrolled = GetTopIndex() > 0;
    const DayEntry oldTop = GetEntry(GetTopIndex());
    m_entries = ListEntries(midnight);
    SendMessage(LVM_SETITEMCOUNT, m_entries.size(), LVSICF_NOSCROLL);

    if (cause == RefillCause::Navigation) {
        const RowRange day = GetRowsOfDay(midnight);
        ScrollToTop(day.first);
        RestoreSelection(day, oldRowInDay);
        EnsureVisible(GetFirstSelected());
    } else {
        RestoreSelection({0, GetItemCount()}, oldRow);
        // A list at its top stays there. A scrolled one goes back to the time it showed first, or
        // to the next listed time when that one is gone.
        if (wasScrolled && GetEntry(GetTopIndex()) != oldTop)
            ScrollToTop(FindFirstRowFrom(oldTop.time));
    }
    Invalidate();
}

std::vector<DayEntry> CDayListCtrl::ListEntries(SchedTime midnight) const
{
    const CSchedSettings& settings = GetDoc().GetSettings();
    const std::vector<TaskPtr> tasks = GetDoc().GetSchedule().GetTasks();
    const bool isWeek = GetFrame().GetViewMode() == ViewMode::Week;
    const EntryOptions options{.now = GetCurrentSchedTime(),
                               .maxEntries = isWeek ? settings.GetWeekViewLimit() : settings.GetDayViewLimit(),
                               .gridInterval = settings.IsGridShown() ? settings.GetGridInterval() : 0};
    return isWeek ? ListWeek(tasks, midnight, GetFirstWeekday() == kMonday ? kMonday : kSunday, options)
                  : ListDay(tasks, midnight, options);
}

DayEntry CDayListCtrl::GetEntry(int row) const
{
    return row >= 0 && row < std::ssize(m_entries) ? m_entries[row] : DayEntry();
}

int CDayListCtrl::FindFirstRowFrom(SchedTime time) const
{
    // The binary search relies on ascending times in m_entries. Of several rows with the same time
    // it finds the first; past the last time the result is the number of rows.
    return static_cast<int>(std::ranges::lower_bound(m_entries, time, {}, &DayEntry::time) - m_entries.begin());
}

CDayListCtrl::RowRange CDayListCtrl::GetRowsOfDay(SchedTime time) const
{
    if (time == kNever)
        return {};
    // A day's separator, header and blank row all carry its midnight, so in a week the search
    // stops at the separator, and the range has to begin after it.
    const int first = FindFirstRowFrom(StartOfDay(time));
    const int end = FindFirstRowFrom(AddDays(time, 1));
    // When the day has no rows, the separator that is found belongs to a later one.
    return {first < end && GetEntry(first).kind == EntryKind::Separator ? first + 1 : first, end};
}

/// Selects, among some rows, the entry that was selected, or else its task's first, or else the row at an offset.
void CDayListCtrl::RestoreSelection(RowRange rows, int fallbackOffset)
{
    const std::span candidates(m_entries.begin() + rows.first, m_entries.begin() + rows.end);
    auto found = std::ranges::find(candidates, m_selected);
    if (found == candidates.end() && m_selected.task)
        found = std::ranges::find(candidates, m_selected.task, &DayEntry::task);

    // The control remembers the selection by row number, so after a refill it could rest on
    // another entry. It is cleared for all rows first.
    SetItemState(kNone, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (candidates.empty())
        return;
    const int offset = found != candidates.end() ? static_cast<int>(found - candidates.begin()) : fallbackOffset;
    // For rows 20 to 22, a fallback of 5 gives row 22, and one of -1, which comes from a selected
    // separator, gives row 20. std::clamp needs a range with at least one row, which the test for
    // no candidates ensures.
    const int row = std::clamp(rows.first + offset, rows.first, rows.end - 1);
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_selected = m_entries[row];
}

void CDayListCtrl::ScrollToTop(int row)
{
    // In report view the distance is in pixels: from top row 4 to row 10, at a row height of 17,
    // it is 102.
    SendMessage(LVM_SCROLL, 0, (row - GetTopIndex()) * GetItemRect(0).Height());
}

void CDayListCtrl::ShowDateOf(int row)
{
    const SchedTime time = GetEntry(row).time;
    if (m_refilling || time == kNever)
        return;
    GetFrame().SetTitleDate(time);
    GetDoc().SetShownDate(time, FindAncestor<CView>());
}

SchedSelection CDayListCtrl::GetSelection() const
{
    const DayEntry entry = GetEntry(GetFirstSelected());
    // Today's header carries midnight, and a listed time may pass before the next refill, so a
    // time gone by is replaced by the present one.
    return {entry.time == kNever ? kNever : std::max(entry.time, GetCurrentSchedTime()), entry.task};
}

SchedTime CDayListCtrl::GetTimeAt(CPoint point) const
{
    return GetEntry(HitTest(point)).time;
}

void CDayListCtrl::ResizeColumns()
{
    SetColumnWidth(kTime, kTimeWidth);
    SetColumnWidth(kDescription, GetWidestText(kDescription) + kDescriptionPadding);
}

CString CDayListCtrl::GetCellText(int row, int column) const
{
    const DayEntry entry = GetEntry(row);
    if (column == kTime)
        return entry.ShowsTime() ? FormatTimeOfDay(entry.time) : CString();
    if (entry.kind == EntryKind::DayHeader)
        return FormatDate(entry.time, DATE_LONGDATE);
    return entry.task ? entry.task->GetName() : CString();
}

CRect CDayListCtrl::GetCellRect(int row, int column) const
{
    CRect cell = GetItemRect(row);
    if (column == kDescription)
        cell.left += GetColumnWidth(kTime);
    cell.right = cell.left + GetColumnWidth(column);
    return cell;
}

void CDayListCtrl::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CDC dc(item.hDC);
    const int row = static_cast<int>(item.itemID);
    const DayEntry entry = GetEntry(row);
    DrawCell(dc, row, kTime, GetTimeImage(entry.kind), COLOR_WINDOWTEXT, COLOR_WINDOW);

    if (item.itemState & ODS_SELECTED) {
        DrawCell(dc, row, kDescription, GetDescriptionImage(entry, GetDoc()), COLOR_HIGHLIGHTTEXT, COLOR_HIGHLIGHT);
        if (item.itemState & ODS_FOCUS)
            dc.DrawFocusRect(GetCellRect(row, kDescription));
    } else {
        const bool isSameTask = entry.task && entry.task == GetSelection().task;
        DrawCell(dc, row, kDescription, GetDescriptionImage(entry, GetDoc()),
                 isSameTask ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT, COLOR_WINDOW);
    }
}

void CDayListCtrl::DrawCell(const CDC& dc, int row, int column, int image, int textColor, int backColor) const
{
    CRect cell = GetCellRect(row, column);
    // DrawItem draws two cells through one device context, so the clip of the first must be undone
    // before the second.
    const auto saved = dc.Save();
    dc.IntersectClipRect(cell);
    dc.FillSolidRect(cell, GetSysColor(backColor));
    cell.left += kCellMargin;
    if (image != kNoImage) {
        const int top = cell.top + (cell.Height() - kTaskImageSize) / 2;
        ImageList_Draw(GetDoc().GetSmallImages(), image, dc, cell.left, top, ILD_TRANSPARENT);
        cell.left += kTaskImageSize + kCellMargin;
    }
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(textColor));
    dc.DrawText(GetCellText(row, column), cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CDayListCtrl::RenameSelectedRow()
{
    const int row = GetFirstSelected();
    const DayEntry entry = GetEntry(row);
    if (!entry.ShowsTime() || m_edit.IsWindow())
        return;
    // The entry is held by value, so the ending does not depend on which row is selected when the
    // box closes. A grid row has no task: EndRenaming then only posts the refresh, and a typed
    // name makes a new task at the row's time.
    const auto ending = [this, entry](const CString& text) {
        EndRenaming(text);
        if (!entry.task && !text.IsEmpty())
            GetDoc().NewTask(entry.time, text);
    };
    EnsureVisible(row);
    // The task is marked only once the box is open, because it is the ending of the box that
    // releases it.
    if (m_edit.Open(*this, GetCellRect(row, kDescription), GetCellText(row, kDescription), ending))
        BeginRenaming(entry.task);
}

void CDayListCtrl::OnItemChanged()
{
    if (m_refilling)
        return;
    // The other rows of the selected task change their colour too.
    Invalidate(false);
    const int row = GetFirstSelected();
    // The control also reports the row that loses the selection. With no row selected, or the same
    // entry as before, there is nothing to pass on.
    if (row == kNone || GetEntry(row) == m_selected)
        return;
    // A renaming still pending was meant for the row selected before.
    KillTimer(kRenameTimer);
    m_selected = GetEntry(row);
    GetDoc().SetSelection(GetSelection());
    ShowDateOf(row);
}

void CDayListCtrl::OnScroll()
{
    // The box lies over a cell that is about to move. The control must then scroll before
    // GetTopIndex can give the new top row.
    m_edit.Cancel();
    Default();
    ShowDateOf(GetTopIndex());
}

void CDayListCtrl::OnLButtonDown(UINT, CPoint point)
{
    const int row = HitTest(point);
    // This is read before Default, which may select the row and take the focus. A click that does
    // either thus never starts a renaming.
    const bool startsRenaming = row != kNone && row == GetFirstSelected() && HasFocus();
    Default();
    if (startsRenaming)
        SetTimer(kRenameTimer, GetDoubleClickTime());
}

void CDayListCtrl::OnLButtonDblClk()
{
    KillTimer(kRenameTimer);
    Default();
}

void CDayListCtrl::OnTimer(UINT_PTR timerId)
{
    if (timerId != kRenameTimer) {
        Default();
        return;
    }
    // A Windows timer repeats until it is stopped. The focus may have gone elsewhere during the
    // delay, and then the renaming is dropped.
    KillTimer(kRenameTimer);
    if (HasFocus())
        RenameSelectedRow();
}
