#include "pages/WhenPage.h"

#include "framework/Exception.h"
#include "framework/MessageMap.h"
#include "res/PageIds.h"

#include <algorithm>

namespace {

template <class Dialog>
std::unique_ptr<CWhenDialog> Make(CSchedTask& task, SchedTime opened)
{
    return std::make_unique<Dialog>(task, opened);
}

struct KindButton {
    ScheduleKind kind;
    UINT id;
    std::unique_ptr<CWhenDialog> (*makeDialog)(CSchedTask&, SchedTime);
};

constexpr KindButton kKindButtons[] = {{ScheduleKind::Once, IDC_KIND_ONCE, Make<CWhenOnceDlg>},
                                       {ScheduleKind::Hourly, IDC_KIND_HOURLY, Make<CWhenHourlyDlg>},
                                       {ScheduleKind::Daily, IDC_KIND_DAILY, Make<CWhenDailyDlg>},
                                       {ScheduleKind::Weekly, IDC_KIND_WEEKLY, Make<CWhenWeeklyDlg>},
                                       {ScheduleKind::Monthly, IDC_KIND_MONTHLY, Make<CWhenMonthlyDlg>},
                                       {ScheduleKind::Boot, IDC_KIND_BOOT, Make<CWhenBootDlg>},
                                       {ScheduleKind::Variable, IDC_KIND_VARIABLE, Make<CWhenVariableDlg>}};

constexpr UINT kFirstKindId = std::ranges::min(kKindButtons, {}, &KindButton::id).id;
constexpr UINT kLastKindId = std::ranges::max(kKindButtons, {}, &KindButton::id).id;

/// An unknown kind counts as Once.
const KindButton& FindButton(ScheduleKind kind)
{
    const auto found = std::ranges::find(kKindButtons, kind, &KindButton::kind);
    return found != std::end(kKindButtons) ? *found : kKindButtons[0];
}

} // namespace

CWhenPage::CWhenPage(CSchedTask& task, CSchedDoc& doc) : CPropertyPage(IDD_WHEN), m_task(task), m_semaphore(doc) {}

const MessageMap& CWhenPage::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CWhenPage>(CPropertyPage::GetMessageMap())
                                      .CommandRange(kFirstKindId, kLastKindId, &CWhenPage::OnKindButton);
    return map;
}

bool CWhenPage::OnInitDialog()
{
    // A time that followed the clock would change under the user's hands whenever the kind changes.
    m_opened = GetCurrentSchedTime();
    m_semaphore.SubclassDlgItem(IDC_CONDITION_SEMAPHORE, m_hWnd);
    m_semaphore.SetKey(m_task.GetSemaphore(SemaphoreUse::Condition).id);
    SwitchKind(m_task.GetScheduleKind());
    CheckRadioButton(m_hWnd, kFirstKindId, kLastKindId, FindButton(m_task.GetScheduleKind()).id);
    return true;
}

bool CWhenPage::OnKindButton(UINT id)
{
    const auto button = std::ranges::find(kKindButtons, id, &KindButton::id);
    if (button == std::end(kKindButtons))
        return false;
    // A radio button also reports a click when it merely gets the focus.
    if (IsDlgButtonChecked(id) && button->kind != m_task.GetScheduleKind())
        SwitchKind(button->kind);
    return true;
}

void CWhenPage::SwitchKind(ScheduleKind kind)
{
    // The new dialog starts from what the old one shows. Boot has no times to hand on.
    if (m_task.GetScheduleKind() != ScheduleKind::Boot)
        ApplyCurrent();

    const KindButton& button = FindButton(kind);
    std::unique_ptr<CWhenDialog> dialog = button.makeDialog(m_task, m_opened);
    if (!dialog->Create(m_hWnd))
        throw CResourceException();
    const WindowRef placeholder = GetDlgItem(IDC_WHEN_PLACEHOLDER);
    dialog->SetWindowPos(placeholder, placeholder.GetRectInParent(), SWP_NOSIZE | SWP_SHOWWINDOW);
    m_dialog = std::move(dialog);
    m_task.SetScheduleKind(button.kind);
}

bool CWhenPage::ApplyCurrent()
{
    if (!m_dialog)
        return true;
    if (!m_dialog->Validate())
        return false;
    CSchedSets sets;
    m_dialog->Apply(sets);
    // With every field filled, a Boot schedule that names no event would launch the task each minute.
    if (m_task.GetScheduleKind() != ScheduleKind::Boot || m_task.HasFlag(TaskFlag::Boot))
        sets.FillEmptyFields();
    m_task.SetSets(sets);
    return true;
}

void CWhenPage::OnOK()
{
    // These flags would overrule the times of any other kind.
    if (m_task.GetScheduleKind() != ScheduleKind::Boot)
        m_task.SetFlag(TaskFlag::Boot, false);
    SemaphorePair condition = m_task.GetSemaphore(SemaphoreUse::Condition);
    condition.id = m_semaphore.GetKey();
    m_task.SetSemaphore(SemaphoreUse::Condition, condition);
}
