/*
 * Keeps the texts entered in a combo box in the application's profile, the latest first. Load
 * fills the list and notes the section and the limit; when the window is destroyed, the current
 * text goes to the top and the list is written back to that section. With an empty section nothing
 * is stored.
 */
#include "common/HistoryCombo.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"

#include <algorithm>

namespace {

constexpr char kCountEntry[] = "Count";

CString EntryName(int index)
{
    return FormatText("String \\%d", index);
}

} // namespace

const MessageMap& CHistoryCombo::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CHistoryCombo>(CComboBox::GetMessageMap()).On<WM_DESTROY>(&CHistoryCombo::OnDestroy);
    return map;
}

void CHistoryCombo::Load(const char* section, int largest)
{
    m_section = section;
    m_largest = largest;
    const CWinApp& app = *AfxGetApp();
    // A stored count of 30 with a limit of 20 reads the first 20, which are the latest.
    const int count = std::min(app.GetProfileInt(section, kCountEntry, 0), largest);
    for (int index = 0; index < count; ++index) {
        // Appends at the end and not at `index`, which would lie past the end once an empty entry
        // has been skipped.
        if (const CString text = app.GetProfileString(section, EntryName(index)); !text.IsEmpty())
            InsertString(GetCount(), text);
    }
}

void CHistoryCombo::AddToTop(const CString& text)
{
    if (text.IsEmpty())
        return;
    // The search ignores case, so "ABC" gives way to "abc" and the latest spelling stays. Removing
    // it first also keeps a repeated text from pushing out the oldest one.
    if (const int equal = FindStringExact(kNone, text); equal != kNone)
        DeleteString(equal);
    InsertString(0, text);
    if (GetCount() > m_largest)
        DeleteString(GetCount() - 1);
    SetCurSel(0);
}

void CHistoryCombo::OnDestroy()
{
    // Comes before the default handling, while the window still has its text and its list to read.
    if (!m_section.IsEmpty()) {
        AddToTop(GetWindowText());
        Store();
    }
    Default();
}

void CHistoryCombo::Store() const
{
    CWinApp& app = *AfxGetApp();
    app.WriteProfileInt(m_section, kCountEntry, GetCount());
    for (int index = 0; index < GetCount(); ++index)
        app.WriteProfileString(m_section, EntryName(index), GetText(index));
}
