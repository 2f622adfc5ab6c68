#include "views/CalendarCaption.h"

#include "framework/AnsiText.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "model/LocaleText.h"
#include "model/SchedTime.h"
#include "res/ViewIds.h"

#include <cstdlib>

namespace {

constexpr int kFirstMonth = 1970 * kMonthsPerYear;
constexpr int kLastMonth = 2037 * kMonthsPerYear;
constexpr int kFocusInset = 2;

} // namespace

const MessageMap& CCalendarCaption::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CCalendarCaption>(CWnd::GetMessageMap())
                                      .On<WM_PAINT>(&CCalendarCaption::OnPaint)
                                      .On<WM_SETTEXT>(&CCalendarCaption::OnSetText)
                                      .On<WM_GETTEXT>(&CCalendarCaption::OnGetText)
                                      .On<WM_GETDLGCODE>([](CCalendarCaption&) { return DLGC_WANTARROWS; })
                                      .On<WM_LBUTTONDOWN>(&CCalendarCaption::SetFocus)
                                      .On<WM_SETFOCUS>([](CCalendarCaption& caption) { caption.Invalidate(); })
                                      .On<WM_KILLFOCUS>([](CCalendarCaption& caption) { caption.Invalidate(); });
    return map;
}

bool CCalendarCaption::Create(WindowRef previous, const CRect& rect, Turning turning)
{
    constexpr DWORD kSpinStyle =
        WS_VISIBLE | UDS_WRAP | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_NOTHOUSANDS | UDS_ALIGNRIGHT;
    if (!CWnd::Create(nullptr, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP, rect, previous.GetParent(),
                      IDC_CALENDAR_CAPTION) ||
        !m_spin.Create(kSpinStyle, {}, previous.GetParent(), IDC_CALENDAR_SPIN))
        return false;
    SetWindowPos(previous, {}, SWP_NOMOVE | SWP_NOSIZE);
    m_spin.SetRange(kFirstMonth, kLastMonth);
    m_spin.SetBuddy(m_hWnd);
    m_turning = std::move(turning);
    return true;
}

void CCalendarCaption::ShowMonth(int year, int month)
{
    m_months = year * kMonthsPerYear + month;
    Invalidate();
}

void CCalendarCaption::OnPaint()
{
    const CPaintDC dc(*this);
    const auto font = dc.Select(GetParent().GetFont());
    CRect rect = GetClientRect();
    dc.FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    const CString month = GetLocaleText(LOCALE_SMONTHNAME1 + m_months % kMonthsPerYear);
    dc.DrawText(FormatText("%s  %d", month, m_months / kMonthsPerYear), rect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    if (HasFocus()) {
        rect.DeflateRect(kFocusInset, kFocusInset);
        dc.DrawFocusRect(rect);
    }
}

bool CCalendarCaption::OnSetText(WPARAM, LPARAM text)
{
    const int months = std::atoi(CString(reinterpret_cast<const char*>(text)));
    if (m_turning && months >= kFirstMonth && months != m_months)
        m_turning(months / kMonthsPerYear, months % kMonthsPerYear);
    return true;
}

int CCalendarCaption::OnGetText(WPARAM size, LPARAM buffer)
{
    char* text = reinterpret_cast<char*>(buffer);
    return size > 0 ? lstrlenA(lstrcpynA(text, FormatText("%d", m_months), static_cast<int>(size))) : 0;
}
