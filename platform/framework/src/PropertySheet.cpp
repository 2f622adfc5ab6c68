#include "framework/PropertySheet.h"

#include "../res/CoreIds.h"
#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "framework/Resource.h"
#include "framework/StandardIds.h"

namespace {

// In dialog units.
constexpr CSize kMargin(7, 7);
constexpr CSize kButtonSize(50, 14);
constexpr CSize kButtonGap(4, 7);

/// What a sheet needs to know of a page's dialog template before the page has a window.
class PageTemplate {
public:
    explicit PageTemplate(UINT id)
    {
        const ByteSpan resource = LoadResourceBytes(id, RT_DIALOG);
        m_bytes.assign(resource.begin(), resource.end());

        ByteReader reader(m_bytes);
        m_extended = reader.ReadU32() == kExtendedSignature;
        reader.Seek(m_extended ? kExtendedSizeOffset : offsetof(DLGTEMPLATE, cx));
        m_size.cx = reader.ReadU16();
        m_size.cy = reader.ReadU16();
        ReadName(reader); // menu
        ReadName(reader); // window class
        m_caption = ReadName(reader);
        if (!reader.Ok())
            throw CResourceException();
    }

    CSize Size() const { return m_size; }
    const CString& Caption() const { return m_caption; }

    /// The template, changed into that of a hidden child without a frame, whose controls take part in tabbing.
    const DLGTEMPLATE* AsChild()
    {
        const std::size_t offset = m_extended ? kExtendedStyleOffset : offsetof(DLGTEMPLATE, style);
        const DWORD kept = ByteReader(m_bytes).Seek(offset).ReadU32() & (DS_SHELLFONT | WS_CLIPCHILDREN);
        ByteWriter(m_bytes).Seek(offset).WriteU32(kept | WS_CHILD | DS_CONTROL);
        return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data());
    }

private:
    static constexpr std::uint32_t kExtendedSignature = 0xFFFF'0001;
    static constexpr std::size_t kExtendedStyleOffset = 12;
    static constexpr std::size_t kExtendedSizeOffset = 22;
    static constexpr wchar_t kNumberFollows = 0xFFFF;

    static CString ReadName(ByteReader& reader)
    {
        std::wstring name;
        while (const wchar_t character = reader.ReadU16()) {
            if (name.empty() && character == kNumberFollows) {
                reader.ReadU16();
                break;
            }
            name += character;
        }
        return ToAnsi(name);
    }

    Bytes m_bytes;
    bool m_extended = false;
    CSize m_size;
    CString m_caption;
};

/// The page's object handles the messages, but the system initialises no dialog that lacks a procedure.
INT_PTR CALLBACK PageProcedure(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

/// By how many pages a message asks to turn: Ctrl with Tab, Shift+Tab, Page Down or Page Up.
int PageStep(const MSG& message)
{
    if (message.message != WM_KEYDOWN || !IsKeyHeld(VK_CONTROL))
        return 0;
    if (message.wParam == VK_TAB)
        return IsKeyHeld(VK_SHIFT) ? -1 : 1;
    return (message.wParam == VK_NEXT) - (message.wParam == VK_PRIOR);
}

} // namespace

const MessageMap& CPropertyPage::GetMessageMap() const
{
    // A multi-line edit keeps Escape from the sheet, and closes its own parent instead.
    static const MessageMap map =
        MessageMapFor<CPropertyPage>(CDialog::GetMessageMap()).On<WM_CLOSE>([](CPropertyPage& page) {
            page.m_sheet->PostMessage(WM_CLOSE);
        });
    return map;
}

void CPropertyPage::CreateInSheet()
{
    PageTemplate pageTemplate(GetTemplateId());
    const CreationScope scope(*this);
    if (!::CreateDialogIndirect(AfxFindResourceHandle(GetTemplateId(), RT_DIALOG), pageTemplate.AsChild(), *m_sheet,
                                PageProcedure))
        throw CResourceException();
}

CPropertySheet::CPropertySheet(const CString& caption, HWND parent, int firstPage)
    : CDialog(IDD_CORE_SHEET, parent), m_caption(caption), m_buttons{{IDOK, IDS_CORE_OK}, {IDCANCEL, IDS_CORE_CANCEL}},
      m_activeIndex(firstPage)
{
}

const MessageMap& CPropertySheet::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CPropertySheet>(CDialog::GetMessageMap())
                                      .Command(ID_APPLY_NOW, [](CPropertySheet& sheet) { sheet.Apply(); })
                                      .Notify(TCN_SELCHANGE, IDC_CORE_TABS, &CPropertySheet::OnTabChanged);
    return map;
}

void CPropertySheet::AddPage(CPropertyPage& page)
{
    page.m_sheet = this;
    m_pages.push_back(&page);
}

void CPropertySheet::AddApplyButton()
{
    m_buttons.push_back({ID_APPLY_NOW, IDS_CORE_APPLY});
}

void CPropertySheet::AddHelpButton(UINT command)
{
    m_buttons.push_back({command, IDS_CORE_HELP});
}

bool CPropertySheet::OnInitDialog()
{
    SetWindowText(m_caption);
    CreateButtons();
    Arrange(CreateTabs());
    CDialog::OnInitDialog();
    ShowActivePage();
    FocusActivePage();
    return false;
}

void CPropertySheet::CreateButtons()
{
    for (const Button& button : m_buttons) {
        const DWORD style =
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | (button.command == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        const WindowRef window = ::CreateWindow(WC_BUTTON, LoadText(button.labelId), style, 0, 0, 0, 0, m_hWnd,
                                                reinterpret_cast<HMENU>(UINT_PTR{button.command}), nullptr, nullptr);
        if (!window)
            throw CResourceException();
        window.SetFont(GetFont());
    }
}

/// Answers the size that holds every page.
CSize CPropertySheet::CreateTabs()
{
    if (!m_tabs.Create(WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS, CRect(), m_hWnd, IDC_CORE_TABS))
        throw CResourceException();
    m_tabs.SetFont(GetFont());

    CSize largest;
    for (int index = 0; index < GetPageCount(); ++index) {
        const PageTemplate page(GetPage(index).GetTemplateId());
        m_tabs.InsertItem(index, page.Caption());
        largest = CSize(std::max(largest.cx, page.Size().cx), std::max(largest.cy, page.Size().cy));
    }
    return ToPixels(largest);
}

void CPropertySheet::Arrange(CSize pageSize)
{
    const CSize margin = ToPixels(kMargin);
    const CSize buttonSize = ToPixels(kButtonSize);
    const CSize gap = ToPixels(kButtonGap);
    const int pitch = buttonSize.cx + gap.cx;
    const int rowWidth = static_cast<int>(m_buttons.size()) * pitch - gap.cx;

    // The control counts its rows of tabs only once it has a size.
    m_tabs.MoveWindow(CRect(CPoint(), pageSize));
    CRect tabs(CPoint() + margin, m_tabs.GetSizeFor(pageSize));
    tabs.right = std::max(tabs.right, tabs.left + rowWidth);
    m_tabs.MoveWindow(tabs);

    CRect place(CPoint(tabs.right - rowWidth, tabs.bottom + gap.cy), buttonSize);
    for (const Button& button : m_buttons) {
        GetDlgItem(button.command).MoveWindow(place);
        place.OffsetRect(pitch, 0);
    }

    const CSize frame = GetWindowRect().Size() - GetClientRect().Size();
    MoveWindow(CRect(GetWindowRect().TopLeft(), CSize(tabs.right, place.bottom) + margin + frame));
}

CSize CPropertySheet::ToPixels(CSize dialogUnits) const
{
    CRect rect(CPoint(), dialogUnits);
    ::MapDialogRect(m_hWnd, &rect);
    return rect.Size();
}

bool CPropertySheet::SetActivePage(int index)
{
    if (index == m_activeIndex)
        return true;
    CPropertyPage& leaving = GetActivePage();
    if (leaving.IsWindow() && !leaving.UpdateData())
        return false;

    m_activeIndex = index;
    if (IsWindow()) {
        const bool hadFocus = leaving.IsChild(::GetFocus());
        ShowActivePage();
        if (hadFocus)
            FocusActivePage();
        leaving.ShowWindow(SW_HIDE);
    }
    return true;
}

void CPropertySheet::ShowActivePage()
{
    CPropertyPage& page = GetActivePage();
    m_tabs.SetCurSel(m_activeIndex);
    if (!page.IsWindow())
        page.CreateInSheet();
    // On top, the page covers the tab control and comes first in the tab order.
    page.SetWindowPos(HWND_TOP, m_tabs.GetDisplayArea(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void CPropertySheet::FocusActivePage()
{
    const CPropertyPage& page = GetActivePage();
    const WindowRef first = ::GetNextDlgTabItem(page, nullptr, FALSE);
    const bool usable = page.IsChild(first) && (first.GetStyle() & WS_TABSTOP) && first.IsWindowEnabled();
    GotoDlgCtrl(usable ? first : m_tabs);
}

void CPropertySheet::OnTabChanged()
{
    // The old tab stays in front while its page may be showing why it cannot be left.
    const int wanted = m_tabs.GetCurSel();
    m_tabs.SetCurSel(m_activeIndex);
    SetActivePage(wanted);
}

bool CPropertySheet::PreTranslateMessage(MSG& message)
{
    const int step = PageStep(message);
    if (step == 0)
        return CDialog::PreTranslateMessage(message);
    SetActivePage((m_activeIndex + step + GetPageCount()) % GetPageCount());
    return true;
}

bool CPropertySheet::OnCommand(UINT id, UINT code, HWND control)
{
    // Enter on a page's button may be reported to the dialog that translated the key, not to the button's parent.
    const WindowRef parent = ::GetParent(control);
    if (code == BN_CLICKED && IsChild(parent)) {
        parent.SendMessage(WM_COMMAND, id, control);
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

bool CPropertySheet::Apply()
{
    if (!GetActivePage().UpdateData())
        return false;
    for (CPropertyPage* page : m_pages) {
        if (page->IsWindow())
            page->OnOK();
    }
    return true;
}

void CPropertySheet::OnOK()
{
    if (Apply())
        EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    for (CPropertyPage* page : m_pages) {
        if (page->IsWindow())
            page->OnCancel();
    }
    CDialog::OnCancel();
}
