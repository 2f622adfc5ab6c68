#include "pages/TaskPages.h"

#include "framework/MessageMap.h"
#include "pages/FlagBoxes.h"
#include "res/PageIds.h"

namespace {

constexpr FlagBox kAdvancedBoxes[] = {{IDC_REMINDER, TaskFlag::Reminder},
                                      {IDC_ONLY_WHEN_IDLE, TaskFlag::OnlyWhenIdle},
                                      {IDC_NOT_ON_BATTERIES, TaskFlag::NotOnBatteries},
                                      {IDC_KEEP_TRYING, TaskFlag::KeepTrying}};

constexpr SpinEdit kReminderMinutes{IDC_REMINDER_MINUTES, IDC_REMINDER_SPIN, 1, kMinutesPerHour};
constexpr SpinEdit kIdleMinutes{IDC_IDLE_MINUTES, IDC_IDLE_SPIN, 0, kMinutesPerHour};
constexpr SpinEdit kKeepTryingMinutes{IDC_KEEP_TRYING_MINUTES, IDC_KEEP_TRYING_SPIN, 0, kMinutesPerHour};

constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
constexpr SpinEdit kSuccessMinutes{IDC_SUCCESS_MINUTES, IDC_SUCCESS_SPIN, 0, kMinutesPerDay};
constexpr SpinEdit kFailureMinutes{IDC_FAILURE_MINUTES, IDC_FAILURE_SPIN, 0, kMinutesPerDay};

enum StateIndex { kOn, kOff };

} // namespace

CAdvancedPage::CAdvancedPage(CSchedTask& task) : CPropertyPage(IDD_ADVANCED), m_task(task) {}

const MessageMap& CAdvancedPage::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CAdvancedPage>(CPropertyPage::GetMessageMap())
                                      .Command(IDC_REMINDER, &CAdvancedPage::EnableEdits)
                                      .Command(IDC_ONLY_WHEN_IDLE, &CAdvancedPage::EnableEdits)
                                      .Command(IDC_KEEP_TRYING, &CAdvancedPage::EnableEdits);
    return map;
}

bool CAdvancedPage::OnInitDialog()
{
    ShowFlags(*this, kAdvancedBoxes, m_task);
    kReminderMinutes.SetUp(*this, m_task.GetReminderMinutes());
    kIdleMinutes.SetUp(*this, m_task.GetIdleMinutes());
    kKeepTryingMinutes.SetUp(*this, m_task.GetKeepTryingMinutes());
    EnableEdits();
    return true;
}

void CAdvancedPage::EnableEdits()
{
    kReminderMinutes.Enable(*this, IsDlgButtonChecked(IDC_REMINDER));
    kIdleMinutes.Enable(*this, IsDlgButtonChecked(IDC_ONLY_WHEN_IDLE));
    kKeepTryingMinutes.Enable(*this, IsDlgButtonChecked(IDC_KEEP_TRYING));
}

void CAdvancedPage::OnOK()
{
    ApplyFlags(*this, kAdvancedBoxes, m_task);
    m_task.SetReminderMinutes(kReminderMinutes.GetNumber(*this));
    m_task.SetIdleMinutes(kIdleMinutes.GetNumber(*this));
    m_task.SetKeepTryingMinutes(kKeepTryingMinutes.GetNumber(*this));
}

CSoundPage::CSoundPage(CSchedTask& task, CSchedDoc& doc)
    : CPropertyPage(IDD_SOUNDS),
      m_task(task), m_rows{{{TaskEvent::Launch, IDC_LAUNCH_SOUND, CSoundCombo(doc)},
                            {TaskEvent::Success, IDC_SUCCESS_SOUND, CSoundCombo(doc)},
                            {TaskEvent::Failure, IDC_FAILURE_SOUND, CSoundCombo(doc)},
                            {TaskEvent::NotLaunched, IDC_NOT_LAUNCHED_SOUND, CSoundCombo(doc)}}}
{
}

bool CSoundPage::OnInitDialog()
{
    for (Row& row : m_rows) {
        row.sound.SubclassDlgItem(row.soundId, m_hWnd);
        row.sound.SetKey(m_task.GetSound(row.event));
    }
    return true;
}

void CSoundPage::OnOK()
{
    for (Row& row : m_rows)
        m_task.SetSound(row.event, static_cast<int>(row.sound.GetKey()));
}

CSemaphorePage::CSemaphorePage(CSchedTask& task, CSchedDoc& doc)
    : CPropertyPage(IDD_SEMAPHORES),
      m_task(task), m_rows{{{SemaphoreUse::OnStart, IDC_START_SEMAPHORE, IDC_START_STATE, CSemaphoreCombo(doc)},
                            {SemaphoreUse::OnSuccess, IDC_SUCCESS_SEMAPHORE, IDC_SUCCESS_STATE, CSemaphoreCombo(doc)},
                            {SemaphoreUse::OnFailure, IDC_FAILURE_SEMAPHORE, IDC_FAILURE_STATE, CSemaphoreCombo(doc)}}}
{
}

bool CSemaphorePage::OnInitDialog()
{
    for (Row& row : m_rows) {
        const SemaphorePair pair = m_task.GetSemaphore(row.use);
        row.semaphore.SubclassDlgItem(row.semaphoreId, m_hWnd);
        row.semaphore.SetKey(pair.id);
        row.state.SubclassDlgItem(row.stateId, m_hWnd);
        row.state.InsertString(kOn, LoadText(IDS_ON));
        row.state.InsertString(kOff, LoadText(IDS_OFF));
        row.state.SetCurSel(pair.on ? kOn : kOff);
    }
    return true;
}

void CSemaphorePage::OnOK()
{
    for (Row& row : m_rows)
        m_task.SetSemaphore(row.use, {row.semaphore.GetKey(), row.state.GetCurSel() == kOn});
}

CRunAfterPage::CRunAfterPage(CSchedTask& task, CSchedDoc& doc)
    : CPropertyPage(IDD_RUN_AFTER),
      m_task(task), m_rows{{{RunOutcome::Success, IDC_SUCCESS_TASK, kSuccessMinutes, CTaskCombo(doc)},
                            {RunOutcome::Failure, IDC_FAILURE_TASK, kFailureMinutes, CTaskCombo(doc)}}}
{
}

bool CRunAfterPage::OnInitDialog()
{
    for (Row& row : m_rows) {
        const RunAfterPair pair = m_task.GetRunAfter(row.outcome);
        row.task.SubclassDlgItem(row.taskId, m_hWnd);
        row.task.SetKey(pair.task);
        row.minutes.SetUp(*this, pair.task == kNoTask ? 0 : pair.minutes);
    }
    return true;
}

void CRunAfterPage::OnOK()
{
    for (Row& row : m_rows)
        m_task.SetRunAfter(row.outcome, {row.task.GetKey(), row.minutes.GetNumber(*this)});
}
