/*
 * Shows an editor list in a list box that draws its own lines, and lets the user change it.
 * Entries with an empty extension get no line, so a line's number may differ from its entry's
 * position, which each line therefore carries as item data. The handlers change the list through
 * Modify and then call ShowEntries, which builds all lines anew and so brings the positions up to
 * date.
 */
#include "programs/EditorsDlg.h"

#include "framework/Gdi.h"
#include "framework/WinApp.h"
#include "programs/EditorEntryDlg.h"
#include "resources/ProgramIds.h"

namespace {

constexpr char kColumnSeparator = '\t';
constexpr int kTextIndent = 2;
constexpr int kProgramOffset = 60;

} // namespace

const MessageMap& CYKEditorListBox::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CYKEditorListBox>(CListBox::GetMessageMap()).On<WM_KEYDOWN>(&CYKEditorListBox::OnKeyDown);
    return map;
}

void CYKEditorListBox::AddEntry(const CYKEditorEntry& entry, size_t position)
{
    // AddString answers the line where the text landed, which need not be the last one in a sorted
    // box, so the position goes to the right line.
    SetItemData(AddString(entry.extension + kColumnSeparator + entry.program), position);
}

std::optional<size_t> CYKEditorListBox::GetSelectedEntry() const
{
    const int line = GetCurSel();
    return line == kNone ? std::nullopt : std::optional<size_t>(GetItemData(line));
}

void CYKEditorListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CDC dc(item.hDC);
    const ScopedSavedDC saved = dc.Save();
    const bool selected = item.itemState & ODS_SELECTED;
    dc.SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

    const CString text = GetText(item.itemID);
    // "txt\tedit.exe" splits at 3, so the columns are the first 3 characters and everything from 4
    // on.
    const int split = text.Find(kColumnSeparator);
    CRect cell = item.rcItem;
    // The first pass fills the whole row. The second starts 60 further right and its opaque
    // background covers the end of an extension that is too long. In a row that starts at 0, the
    // texts stand at 2 and 62.
    for (const CString& column : {text.Left(split), text.Mid(split + 1)}) {
        dc.ExtTextOut(cell.left + kTextIndent, cell.top, ETO_OPAQUE | ETO_CLIPPED, cell, column);
        cell.left += kProgramOffset;
    }
    // Comes last, because the opaque text background would paint over the focus rectangle.
    if (item.itemState & ODS_FOCUS)
        dc.DrawFocusRect(item.rcItem);
}

void CYKEditorListBox::OnKeyDown(UINT key)
{
    // The command goes to the dialog without passing through the button, so OnDelete has to cope
    // with a list that has no selection.
    if (key == VK_INSERT || key == VK_DELETE)
        GetParent().SendCommand(key == VK_INSERT ? IDC_ADD : IDC_DELETE);
    Default();
}

CYKEditorsDlg::CYKEditorsDlg(CYKEditorList& editors) : CYKDialog(IDD_EDITORS), m_editors(editors) {}

const MessageMap& CYKEditorsDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKEditorsDlg>(CYKDialog::GetMessageMap())
                                      .Command(IDC_ADD, &CYKEditorsDlg::OnAdd)
                                      .Command(IDC_CHANGE, &CYKEditorsDlg::OnChange)
                                      .Command(IDC_DELETE, &CYKEditorsDlg::OnDelete);
    return map;
}

bool CYKEditorsDlg::OnInitDialog()
{
    // Must come before ShowEntries, which fills this list box.
    m_listBox.SubclassDlgItem(IDC_EDITOR_LIST, *this);
    ShowEntries(0);
    return CYKDialog::OnInitDialog();
}

void CYKEditorsDlg::OnOK()
{
    m_editors.Save();
    CYKDialog::OnOK();
}

void CYKEditorsDlg::ShowEntries(int lineToSelect)
{
    m_listBox.ResetContent();
    const auto& entries = m_editors.GetEntries();
    for (size_t position = 0; position < entries.size(); ++position) {
        if (!entries[position].extension.IsEmpty())
            m_listBox.AddEntry(entries[position], position);
    }
    const int count = m_listBox.GetCount();
    // A line beyond the end becomes the last one: of 3 lines, 3 becomes 2. An empty list gives -1,
    // which selects nothing.
    m_listBox.SetCurSel(std::min(lineToSelect, count - 1));
    // First, since a button that is disabled while it has the focus leaves the keyboard dead.
    GotoDlgCtrl(m_listBox);
    GetDlgItem(IDC_CHANGE).EnableWindow(count > 0);
    GetDlgItem(IDC_DELETE).EnableWindow(count > 0);
}

void CYKEditorsDlg::OnAdd()
{
    auto& entries = m_editors.Modify();
    CYKEditorEntryDlg dialog({"", ""}, *this);
    if (dialog.DoModal() != IDOK)
        return;
    const auto selected = m_listBox.GetSelectedEntry();
    // The new entry goes right behind the selected one: with position 2 selected, it is inserted
    // at 3. Without a selection it goes to the front.
    entries.insert(entries.begin() + (selected ? *selected + 1 : 0), dialog.GetEntry());
    ShowEntries(m_listBox.GetCurSel() + 1);
}

void CYKEditorsDlg::OnChange()
{
    if (const auto selected = m_listBox.GetSelectedEntry()) {
        // The reference stays valid while the dialog is open, since the dialog works on copies and
        // nothing resizes the list meanwhile.
        CYKEditorEntry& entry = m_editors.Modify()[*selected];
        CYKEditorEntryDlg dialog(entry, *this);
        if (dialog.DoModal() == IDOK)
            entry = dialog.GetEntry();
    }
    ShowEntries(m_listBox.GetCurSel());
}

void CYKEditorsDlg::OnDelete()
{
    const auto selected = m_listBox.GetSelectedEntry();
    if (!selected)
        return;
    if (AfxMessageBox(FormatText(IDS_EDITORS_DELETE, m_editors.GetEntries()[*selected].extension), MB_YESNO) != IDYES)
        return;
    auto& entries = m_editors.Modify();
    // Moves the later entries down by one, so the positions in the list box are wrong until
    // ShowEntries has run.
    entries.erase(entries.begin() + *selected);
    // The selected line is read before the list is emptied. The same number then selects the entry
    // that followed the deleted one, or the new last line.
    ShowEntries(m_listBox.GetCurSel());
}
