/*
 * Joins the collected lines under a heading into one wide-character message box, cutting a long
 * list short.
 */
#include "operations/LeftOutList.h"

#include "framework/WinApp.h"
#include "resources/OperationIds.h"
#include "util/NumberText.h"

namespace {

constexpr size_t kShownLines = 15;

} // namespace

void CLeftOutList::Tell(UINT headingId) const
{
    if (m_lines.empty())
        return;
    std::wstring text = ToWide(LoadText(headingId)) + L'\n';
    for (size_t index = 0; index < m_lines.size() && index < kShownLines; ++index)
        text += L'\n' + m_lines[index];
    // With 18 lines, 15 are listed and the closing text gives 3 as the rest.
    if (m_lines.size() > kShownLines)
        text += L"\n\n" + ToWide(FormatText(IDS_AND_MORE, CNumericString(m_lines.size() - kShownLines)));
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
}
