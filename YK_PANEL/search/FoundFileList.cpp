/*
 * Shows found files in a report list that stores a pointer to each record and makes texts and
 * icons on demand. AddFoundFiles hands a batch to the window's thread by a message, OnAddBatch
 * inserts the items, and OnGetDisplayInfo answers when the control asks for their contents. The
 * Column enum also indexes the arrays of shares, widths and titles, so their order must agree.
 */
#include "search/FoundFileList.h"

#include <numeric>

#include "frame/ShellItem.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "listing/PanelTexts.h"
#include "resources/PanelIds.h"
#include "resources/SearchIds.h"
#include "util/DateText.h"

#include <algorithm>
#include <shellapi.h>

namespace {

constexpr UINT kAddBatchMessage = WM_APP;

CString CellText(const CFoundFileRecord& record, int column)
{
    CString date;
    switch (column) {
    case CFoundFileList::kName:
        return record.name;
    case CFoundFileList::kFolder:
        return record.folder;
    case CFoundFileList::kSize:
        return FormatText("%d", record.size);
    case CFoundFileList::kDate:
        ConvertDateToString(record.lastWrite, date);
        return date;
    default:
        return AttributeLetters(record.attributes);
    }
}

} // namespace

const MessageMap& CFoundFileList::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CFoundFileList>(CListCtrl::GetMessageMap())
                                      .ReflectedNotify<NMLVDISPINFO>(LVN_GETDISPINFO, &CFoundFileList::OnGetDisplayInfo)
                                      .On(kAddBatchMessage, &CFoundFileList::OnAddBatch)
                                      .On<WM_LBUTTONDBLCLK>(&CFoundFileList::OnDoubleClick);
    return map;
}

void CFoundFileList::AttachSystemImageList() const
{
    // Any item will do that is always there.
    SetImageList(CShellItem(WindowsFolder()).GetImages());
}

void CFoundFileList::InitColumns() const
{
    // Each column takes its share of the width that is left beside the scroll bar that the items will bring.
    constexpr int kShares[] = {18, 24, 10, 10, 10};
    constexpr int kAllShares = std::accumulate(std::begin(kShares), std::end(kShares), 0);
    const int width = std::max(0, GetClientRect().Width() - GetSystemMetrics(SM_CXVSCROLL));
    int widths[std::size(kShares)];
    for (int column = kName; column <= kAttributes; ++column)
        widths[column] = width * kShares[column] / kAllShares;
    // A date keeps its minutes; the name and the folder, which have room to spare, give up what it lacks.
    if (const int lacking = GetDateWidth() - widths[kDate]; lacking > 0) {
        // With 720 pixels the shares, 72 in all, give 180, 240, 100, 100 and 100. If the date
        // needs 142, it lacks 42: the name gives 42 * 18 / 42 = 18 and the folder the other 24,
        // and the sum stays 720. The name gives up at most half its width.
        const int fromName =
            std::min(lacking * kShares[kName] / (kShares[kName] + kShares[kFolder]), widths[kName] / 2);
        widths[kDate] += lacking;
        widths[kName] -= fromName;
        widths[kFolder] = std::max(widths[kFolder] - (lacking - fromName), 0);
    }
    constexpr UINT kTitles[] = {IDS_COLUMN_NAME, IDS_FOUND_COLUMN_FOLDER, IDS_COLUMN_SIZE, IDS_COLUMN_TIME,
                                IDS_COLUMN_ATTRIBUTES};
    for (int column = kName; column <= kAttributes; ++column)
        InsertColumn(column, LoadText(kTitles[column]), LVCFMT_LEFT, widths[column]);
}

int CFoundFileList::GetDateWidth() const
{
    // The list leaves this much of a cell blank round its text.
    constexpr int kCellPadding = 12;
    // Measured in the font that the list has now, so the font must be set before InitColumns.
    int width = 0;
    for (const CString& text : WidestDateTexts())
        width = std::max(width, Ask(LVM_GETSTRINGWIDTH, 0, static_cast<const char*>(text)));
    return width + kCellPadding;
}

void CFoundFileList::AddFoundFiles(const Batch& records) const
{
    // SendMessage returns only when the list's thread has handled the batch, so its address stays
    // valid throughout. That thread must not be waiting for the caller meanwhile, or both would
    // hang.
    if (!records.empty())
        SendMessage(kAddBatchMessage, 0, &records);
}

void CFoundFileList::OnAddBatch(WPARAM, LPARAM batch) const
{
    SetRedraw(false);
    for (const CFoundFileRecord* record : *reinterpret_cast<const Batch*>(batch))
        AddFoundFile(*record);
    SetRedraw(true);
}

void CFoundFileList::AddFoundFile(const CFoundFileRecord& record) const
{
    // Texts and icon are made when the item is shown: the shell is slow, and most items never are.
    const LVITEM item{.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_PARAM,
                      .iItem = INT_MAX,
                      .state = m_newItemState,
                      .stateMask = m_newItemState,
                      .pszText = LPSTR_TEXTCALLBACK,
                      .iImage = I_IMAGECALLBACK,
                      .lParam = reinterpret_cast<LPARAM>(&record)};
    // Items are appended, so index 0 comes back only when the list was empty; that item gets
    // selection and focus whatever m_newItemState says.
    if (Ask(LVM_INSERTITEM, 0, &item) == 0)
        SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

const CFoundFileRecord* CFoundFileList::GetRecord(int index) const
{
    // This is the address that AddFoundFile stored as lParam, so the record must still exist.
    return reinterpret_cast<const CFoundFileRecord*>(GetItemData(index));
}

void CFoundFileList::OpenItem(int index) const
{
    if (const CFoundFileRecord* record = GetRecord(index))
        ShellExecute(AfxGetDialogOwner(), nullptr, record->GetFullPath(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CFoundFileList::OnGetDisplayInfo(NMLVDISPINFO& request)
{
    LVITEM& item = request.item;
    const CFoundFileRecord* record = GetRecord(item.iItem);
    if (!record)
        return;
    SupplyText(item, CellText(*record, item.iSubItem));
    if ((item.mask & LVIF_IMAGE) && item.iSubItem == kName) {
        item.iImage = CShellItem(record->GetFullPath()).GetIcon();
        // Makes the control keep the icon, so that the shell is not asked again at each repaint.
        item.mask |= LVIF_DI_SETITEM;
    }
}

void CFoundFileList::OnDoubleClick(UINT, CPoint point)
{
    // The control handles the click itself before anything is opened.
    Default();
    // A click beside the items gives an index without a record, which OpenItem ignores.
    OpenItem(HitTest(point));
}
