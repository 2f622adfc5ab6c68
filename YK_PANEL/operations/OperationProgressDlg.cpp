/*
 * Stores the latest names and positions of a running operation and carries them to the labels and
 * bars when a timer fires. Reporting progress therefore stays cheap however often it happens.
 * Timer messages need a running message loop, so the display moves only while the operation lets
 * messages through.
 */
#include "operations/OperationProgressDlg.h"

#include "framework/MessageMap.h"
#include "resources/OperationIds.h"
#include "util/FitPath.h"

#include <algorithm>

namespace {

constexpr UINT_PTR kPaintTimer = 1;
constexpr UINT kPaintMilliseconds = 100;
constexpr uint64_t kLargestRange = 32767;

} // namespace

const MessageMap& COperationProgressDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<COperationProgressDlg>(CDialog::GetMessageMap()).On<WM_TIMER>(&COperationProgressDlg::OnTimer);
    return map;
}

void COperationProgressDlg::ShowProgressNames(const CString& source, const CString& target)
{
    // The first names are painted at once instead of waiting for the next tick.
    const bool isFirst = m_source.IsEmpty();
    m_source = source;
    m_target = target;
    m_namesChanged = true;
    if (isFirst)
        OnTimer();
}

void COperationProgressDlg::SetProgress(uint64_t totalPosition, uint64_t filePosition)
{
    m_total.position = totalPosition;
    m_file.position = filePosition;
}

bool COperationProgressDlg::OnInitDialog()
{
    SetTimer(kPaintTimer, kPaintMilliseconds);
    return false;
}

void COperationProgressDlg::OnTimer()
{
    if (std::exchange(m_namesChanged, false)) {
        ShowName(IDC_PROGRESS_SOURCE, m_source);
        ShowName(IDC_PROGRESS_TARGET, m_target);
    }
    ShowBar(IDC_TOTAL_BAR, m_total);
    ShowBar(IDC_FILE_BAR, m_file);
}

void COperationProgressDlg::ShowName(UINT id, const CString& name) const
{
    // A template without this label simply leaves the name unshown.
    if (const WindowRef label = GetDlgItem(id))
        FitPathInWindow(name, &label);
}

void COperationProgressDlg::ShowBar(UINT id, const Bar& bar) const
{
    // Scales large amounts down to the bar: an amount of 1,000,000 gives scale 31 and range
    // 32,258, and position 500,000 then shows as 16,129. An amount of 0 still gets a range of 1.
    const uint64_t scale = bar.amount / kLargestRange + 1;
    const WindowRef control = GetDlgItem(id);
    const auto range = static_cast<LRESULT>(std::max<uint64_t>(bar.amount / scale, 1));
    if (control.SendMessage(PBM_GETRANGE) != range)
        control.SendMessage(PBM_SETRANGE32, 0, range);
    control.SendMessage(PBM_SETPOS, std::min(bar.position, bar.amount) / scale);
}
