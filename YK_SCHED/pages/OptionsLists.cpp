#include "pages/OptionsLists.h"

#include "SchedMessageBox.h"
#include "framework/MessageMap.h"
#include "pages/NamingDialogs.h"
#include "res/PageIds.h"
#include "res/ViewIds.h"

#include <algorithm>

namespace {

enum SemaphoreColumn { kDescription, kExternalName, kColumnCount };

void EnableButton(const CDialog& page, UINT id, bool enable)
{
    const WindowRef button = page.GetDlgItem(id);
    // A disabled button would keep the focus, and the keyboard would be dead.
    if (!enable && button.HasFocus())
        page.GetParent().SendMessage(WM_NEXTDLGCTL, page.GetDlgItem(IDC_LIST_NEW).GetSafeHwnd(), TRUE);
    button.EnableWindow(enable);
}

void Inform(const CString& text)
{
    SchedMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

} // namespace

COptionsSem::COptionsSem(CSchedule& schedule) : CPropertyPage(IDD_OPTIONS_SEMAPHORES), m_schedule(schedule) {}

const MessageMap& COptionsSem::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<COptionsSem>(CPropertyPage::GetMessageMap())
                                      .Command(IDC_LIST_NEW, &COptionsSem::OnNew)
                                      .Command(IDC_LIST_EDIT, &COptionsSem::OnEdit)
                                      .Command(IDC_LIST_DELETE, &COptionsSem::OnDelete)
                                      .Notify(NM_DBLCLK, IDC_SEMAPHORE_LIST, &COptionsSem::OnEdit)
                                      .Notify(LVN_ITEMCHANGED, IDC_SEMAPHORE_LIST, &COptionsSem::EnableButtons);
    return map;
}

bool COptionsSem::OnInitDialog()
{
    m_list.SubclassDlgItem(IDC_SEMAPHORE_LIST, m_hWnd);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    const int width = m_list.GetClientRect().Width() / kColumnCount;
    m_list.InsertColumn(kDescription, LoadText(IDS_COLUMN_DESCRIPTION), LVCFMT_LEFT, width);
    m_list.InsertColumn(kExternalName, LoadText(IDS_COLUMN_EXTERNAL_NAME), LVCFMT_LEFT, width);
    FillList(0);
    return true;
}

void COptionsSem::FillList(int rowToSelect)
{
    m_list.DeleteAllItems();
    for (const SemaphorePtr& semaphore : m_schedule.GetSemaphores()) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), semaphore->GetDescription(), 0,
                                          static_cast<LPARAM>(semaphore->GetId()));
        m_list.SetItemText(row, kExternalName, semaphore->GetExternalName());
    }
    if (const int count = m_list.GetItemCount(); count > 0)
        m_list.SelectOnly(std::min(rowToSelect, count - 1));
    EnableButtons();
}

SemaphorePtr COptionsSem::GetSelected() const
{
    return m_schedule.FindSemaphore(static_cast<SemaphoreId>(m_list.GetItemData(m_list.GetFirstSelected())));
}

void COptionsSem::EnableButtons()
{
    for (const UINT id : {IDC_LIST_EDIT, IDC_LIST_DELETE})
        EnableButton(*this, id, GetSelected() != nullptr);
}

void COptionsSem::OnNew()
{
    if (CSemaphoreDlg(m_schedule, nullptr).DoModal() == IDOK)
        FillList(m_list.GetItemCount());
}

void COptionsSem::OnEdit()
{
    if (const SemaphorePtr semaphore = GetSelected()) {
        CSemaphoreDlg(m_schedule, semaphore).DoModal();
        FillList(m_list.GetFirstSelected());
    }
}

void COptionsSem::OnDelete()
{
    const SemaphorePtr semaphore = GetSelected();
    if (!semaphore)
        return;
    if (const TaskPtr user = m_schedule.FindUserOfSemaphore(semaphore->GetId()))
        Inform(FormatText(IDS_SEMAPHORE_IN_USE, user->GetName()));
    else if (!m_schedule.RemoveSemaphore(semaphore->GetId()))
        Inform(LoadText(IDS_CANNOT_STORE_CHANGE));
    else
        FillList(m_list.GetFirstSelected());
}

COptionsSound::COptionsSound(CSchedDoc& doc) : CPropertyPage(IDD_OPTIONS_SOUNDS), m_doc(doc) {}

const MessageMap& COptionsSound::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<COptionsSound>(CPropertyPage::GetMessageMap())
                                      .Command(IDC_LIST_NEW, [](COptionsSound& page) { page.EditSound(kNoSound); })
                                      .Command(IDC_LIST_EDIT, &COptionsSound::OnEdit)
                                      .Command(IDC_LIST_DELETE, &COptionsSound::OnDelete)
                                      .Control(LBN_DBLCLK, IDC_SOUND_LIST, &COptionsSound::OnEdit)
                                      .Control(LBN_SELCHANGE, IDC_SOUND_LIST, &COptionsSound::EnableButtons);
    return map;
}

bool COptionsSound::OnInitDialog()
{
    m_list.SubclassDlgItem(IDC_SOUND_LIST, m_hWnd);
    FillList(kNoSound);
    return true;
}

/// Selects the sound or, if it is not listed, the one before it, or the first.
void COptionsSound::FillList(int soundToSelect)
{
    m_list.ResetContent();
    int rowToSelect = 0;
    for (const auto& [sound, label] : ListSounds(m_doc.GetSettings().GetNextFreeSound())) {
        const int row = m_list.AddString(label);
        m_list.SetItemData(row, sound);
        if (sound <= soundToSelect)
            rowToSelect = row;
    }
    m_list.SetCurSel(rowToSelect);
    EnableButtons();
}

void COptionsSound::EnableButtons()
{
    EnableButton(*this, IDC_LIST_EDIT, GetSelected() != kNoSound);
    // A built-in sound would be back at the next start.
    EnableButton(*this, IDC_LIST_DELETE, GetSelected() >= kFirstUserSound);
}

void COptionsSound::EditSound(int sound)
{
    CSoundDlg dialog(m_doc, sound);
    if (dialog.DoModal() == IDOK)
        FillList(dialog.GetSound());
}

void COptionsSound::OnEdit()
{
    if (GetSelected() != kNoSound)
        EditSound(GetSelected());
}

void COptionsSound::OnDelete()
{
    const int sound = GetSelected();
    if (const TaskPtr user = m_doc.GetSchedule().FindUserOfSound(sound))
        Inform(FormatText(IDS_SOUND_IN_USE, user->GetName()));
    else if (!DeleteSoundEvent(sound))
        Inform(LoadText(IDS_CANNOT_STORE_CHANGE));
    else
        FillList(sound);
}
