#include "config/UserMenuDlg.h"

#include "config/UserMenuItemDlg.h"
#include "frame/MainWnd.h"
#include "framework/WinApp.h"
#include "resources/ConfigIds.h"
#include "resources/DialogIds.h"

CUserMenuDlg::CUserMenuDlg(CUserMenu menu) : CYKDialog(IDD_USER_MENU), m_menu(std::move(menu)) {}

const MessageMap& CUserMenuDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CUserMenuDlg>(CYKDialog::GetMessageMap())
                                      .Control(LBN_SELCHANGE, IDC_USER_MENU_LIST, &CUserMenuDlg::EnableButtons)
                                      .Control(LBN_DBLCLK, IDC_USER_MENU_LIST, &CUserMenuDlg::OnRun)
                                      .Command(IDC_USER_MENU_RUN, &CUserMenuDlg::OnRun)
                                      .Command(IDC_USER_MENU_INSERT, &CUserMenuDlg::OnInsert)
                                      .Command(IDC_USER_MENU_EDIT, &CUserMenuDlg::OnEdit)
                                      .Command(IDC_USER_MENU_DELETE, &CUserMenuDlg::OnDelete);
    return map;
}

std::optional<CUserMenuItem> CUserMenuDlg::Choose()
{
    return DoModal() == IDOK ? m_chosen : std::nullopt;
}

bool CUserMenuDlg::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    if (const auto& title = m_menu.GetTitle())
        SetWindowText(FormatText(IDS_SUB_MENU_CAPTION, *title));
    m_list.SubclassDlgItem(IDC_USER_MENU_LIST, *this);
    ShowItems(0);
    return false;
}

void CUserMenuDlg::OnOK()
{
    if (m_menu.Save() != CUserMenu::SaveResult::Failed)
        EndDialog(IDOK);
}

const CUserMenuItem* CUserMenuDlg::GetEditableItem() const
{
    const CUserMenuItem* item = m_list.GetSelectedItem();
    return item && !item->IsWayBack() ? item : nullptr;
}

void CUserMenuDlg::ShowItems(int lineToSelect)
{
    m_list.Fill(lineToSelect);
    // First, since a button that is disabled while it has the focus leaves the keyboard dead.
    GotoDlgCtrl(m_list);
    EnableButtons();
}

void CUserMenuDlg::EnableButtons()
{
    GetDlgItem(IDC_USER_MENU_RUN).EnableWindow(m_list.GetSelectedItem());
    GetDlgItem(IDC_USER_MENU_EDIT).EnableWindow(GetEditableItem());
    GetDlgItem(IDC_USER_MENU_DELETE).EnableWindow(GetEditableItem());
}

void CUserMenuDlg::OnRun()
{
    const CUserMenuItem* item = m_list.GetSelectedItem();
    if (!item || m_menu.Save() == CUserMenu::SaveResult::Failed)
        return;
    m_chosen = *item;
    EndDialog(IDOK);
}

void CUserMenuDlg::OnInsert()
{
    int line = m_list.GetCurSel();
    if (CUserMenuItemDlg dialog(nullptr, *this); dialog.DoModal() == IDOK && !dialog.GetItem().title.IsEmpty()) {
        const auto selected = m_list.GetSelectedPosition();
        auto& items = m_menu.Modify();
        items.insert(items.begin() + (selected ? *selected + 1 : 0), dialog.GetItem());
        ++line;
    }
    ShowItems(line);
}

void CUserMenuDlg::OnEdit()
{
    const CUserMenuItem* item = GetEditableItem();
    if (!item)
        return;
    if (CUserMenuItemDlg dialog(item, *this); dialog.DoModal() == IDOK)
        m_menu.Modify()[*m_list.GetSelectedPosition()] = dialog.GetItem();
    ShowItems(m_list.GetCurSel());
}

void CUserMenuDlg::OnDelete()
{
    const CUserMenuItem* item = GetEditableItem();
    if (item && AfxMessageBox(FormatText(IDS_USER_MENU_DELETE, item->title), MB_YESNO) == IDYES) {
        auto& items = m_menu.Modify();
        items.erase(items.begin() + *m_list.GetSelectedPosition());
    }
    ShowItems(m_list.GetCurSel());
}

void ShowUserMenu(CUserMenu menu)
{
    const std::optional<CUserMenuItem> item = CUserMenuDlg(std::move(menu)).Choose();
    if (item)
        RunUserMenuItem(*item);
}

void RunUserMenuItem(const CUserMenuItem& item)
{
    if (item.type == CUserMenuItem::Type::SubMenu)
        ShowUserMenu(CUserMenu(item.title));
    else if (item.IsWayBack())
        ShowUserMenu(CUserMenu());
    else
        GetYKMainWnd()->DoDosCommand(item.command);
}
