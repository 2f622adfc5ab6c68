#include "config/UserMenuItemDlg.h"

#include "resources/ConfigIds.h"
#include "resources/DialogIds.h"

namespace {

constexpr int kLongestTitle = 20;

} // namespace

const MessageMap& CMenuKeyEdit::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CMenuKeyEdit>(CEdit::GetMessageMap()).On<WM_CHAR>(&CMenuKeyEdit::OnChar);
    return map;
}

void CMenuKeyEdit::OnChar(UINT character)
{
    const CString text = HotKeyAfterTyping(GetWindowText(), static_cast<char>(character), IsKeyHeld(VK_CONTROL));
    SetWindowText(text);
    SetSel(text.GetLength(), text.GetLength());
}

CUserMenuItemDlg::CUserMenuItemDlg(const CUserMenuItem* item, HWND parent)
    : CYKDialog(IDD_USER_MENU_ITEM, parent), m_item(item ? *item : CUserMenuItem()), m_kindFixed(item != nullptr)
{
}

const MessageMap& CUserMenuItemDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CUserMenuItemDlg>(CYKDialog::GetMessageMap())
            .CommandRange(IDC_MENU_ITEM_IS_COMMAND, IDC_MENU_ITEM_IS_SUB_MENU, &CUserMenuItemDlg::OnKindChosen);
    return map;
}

void CUserMenuItemDlg::DoDataExchange(CDataExchange& exchange)
{
    int type = static_cast<int>(m_item.type);
    DDX_Radio(exchange, IDC_MENU_ITEM_IS_COMMAND, type);
    m_item.type = static_cast<CUserMenuItem::Type>(type);
    DDX_Control(exchange, IDC_MENU_ITEM_HOT_KEY, m_hotKey);
    DDX_Text(exchange, IDC_MENU_ITEM_HOT_KEY, m_item.hotKey);
    DDX_Text(exchange, IDC_MENU_ITEM_COMMAND, m_item.command);
    DDX_Text(exchange, IDC_MENU_ITEM_TITLE, m_item.title);

    // Without a title of its own the entry would vanish from the menu. A new one that is still blank may.
    const bool blank = !m_kindFixed && m_item.command.IsEmpty();
    if (exchange.IsSaving() && (m_item.IsWayBack() || (m_item.title.IsEmpty() && !blank)))
        exchange.Fail(LoadText(IDS_MENU_ITEM_NEEDS_TITLE));
}

bool CUserMenuItemDlg::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    GetDlgItem(IDC_MENU_ITEM_TITLE).SendMessage(EM_LIMITTEXT, kLongestTitle);
    for (const UINT kind : {IDC_MENU_ITEM_IS_COMMAND, IDC_MENU_ITEM_IS_SUB_MENU})
        GetDlgItem(kind).EnableWindow(!m_kindFixed || IsDlgButtonChecked(kind));
    OnKindChosen();
    return true;
}

void CUserMenuItemDlg::OnKindChosen()
{
    GetDlgItem(IDC_MENU_ITEM_COMMAND).EnableWindow(IsDlgButtonChecked(IDC_MENU_ITEM_IS_COMMAND));
}
