#include "pages/WhenDialogs.h"

#include "framework/MessageMap.h"
#include "model/ClockText.h"
#include "model/LocaleText.h"
#include "pages/FlagBoxes.h"
#include "pages/NumberEdit.h"
#include "res/PageIds.h"

#include <algorithm>

namespace {

constexpr SpinEdit kHourlyMinute{IDC_HOURLY_MINUTE, IDC_HOURLY_SPIN, 0, kMinutesPerHour - 1};
constexpr int kMinuteDigits = 2;

using WeekdayButtons = std::array<UINT, kDaysPerWeek>;
constexpr WeekdayButtons kDailyBoxes{IDC_DAILY_SUNDAY,   IDC_DAILY_MONDAY, IDC_DAILY_TUESDAY, IDC_DAILY_WEDNESDAY,
                                     IDC_DAILY_THURSDAY, IDC_DAILY_FRIDAY, IDC_DAILY_SATURDAY};
constexpr WeekdayButtons kWeeklyButtons{IDC_WEEKLY_SUNDAY,    IDC_WEEKLY_MONDAY,   IDC_WEEKLY_TUESDAY,
                                        IDC_WEEKLY_WEDNESDAY, IDC_WEEKLY_THURSDAY, IDC_WEEKLY_FRIDAY,
                                        IDC_WEEKLY_SATURDAY};

constexpr FlagBox kBootBoxes[] = {{IDC_AT_STARTUP, TaskFlag::AtStartup},
                                  {IDC_AT_FIRST_STARTUP, TaskFlag::AtFirstStartup},
                                  {IDC_AT_END_OF_SESSION, TaskFlag::AtEndOfSession},
                                  {IDC_CONTINUALLY, TaskFlag::Continual}};

SchedTime FindStartTime(const CSchedTask& task, SchedTime opened)
{
    return std::max(task.GetSets().NextOccurrence(opened), opened);
}

void ApplyWeekdays(WindowRef dialog, const WeekdayButtons& buttons, CSchedSets& sets)
{
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (dialog.IsDlgButtonChecked(buttons[weekday]))
            sets.SetField(SchedField::Weekday, weekday);
    }
}

int GetWeekdayOfRow(int row)
{
    return (GetFirstWeekday() + row) % kDaysPerWeek;
}

} // namespace

void CTimeEdit::ShowTime(SchedTime time) const
{
    const WallTime wall = ToWallTime(time);
    SetWindowText(ClockFormat::OfUser().Format({wall.hour, wall.minute}));
}

bool CTimeEdit::ParseTime(CSchedSets& sets) const
{
    const std::optional<ClockTime> time = ClockFormat::OfUser().Parse(GetWindowText());
    return time && sets.SetField(SchedField::Hour, time->hour) && sets.SetField(SchedField::Minute, time->minute);
}

bool CTimeEdit::Validate() const
{
    CSchedSets sets;
    return ParseTime(sets);
}

CWhenDialog::CWhenDialog(UINT templateId, CSchedTask& task, SchedTime opened)
    : CDialog(templateId), m_task(task), m_startTime(FindStartTime(task, opened))
{
}

void CWhenDialog::BindTime(CTimeEdit& edit, UINT id) const
{
    edit.SubclassDlgItem(id, m_hWnd);
    edit.ShowTime(m_startTime);
}

// Each OnInitDialog answers false, which leaves the focus on the page's radio buttons.

CWhenOnceDlg::CWhenOnceDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_ONCE, task, opened) {}

bool CWhenOnceDlg::OnInitDialog()
{
    m_calendar.Bind(GetDlgItem(IDC_ONCE_DATE), GetStartTime());
    BindTime(m_time, IDC_ONCE_TIME);
    CheckDlgButton(IDC_EVERY_YEAR, GetTask().GetSets().GetYear() == CSchedSets::kEveryYear);
    return false;
}

bool CWhenOnceDlg::Validate() const
{
    return m_time.Validate();
}

void CWhenOnceDlg::Apply(CSchedSets& sets)
{
    const WallTime date = ToWallTime(m_calendar.GetDate());
    sets.SetField(SchedField::Day, date.day);
    sets.SetField(SchedField::Month, date.month);
    if (!IsDlgButtonChecked(IDC_EVERY_YEAR))
        sets.SetField(SchedField::Year, date.year);
    m_time.ParseTime(sets);
}

CWhenHourlyDlg::CWhenHourlyDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_HOURLY, task, opened) {}

bool CWhenHourlyDlg::OnInitDialog()
{
    kHourlyMinute.SetUp(*this, ToWallTime(GetStartTime()).minute);
    GetDlgItem(IDC_HOURLY_MINUTE).SendMessage(EM_LIMITTEXT, kMinuteDigits);
    return false;
}

bool CWhenHourlyDlg::Validate() const
{
    const CString text = GetDlgItemText(IDC_HOURLY_MINUTE).Trim();
    const bool isNumber = !text.IsEmpty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    CSchedSets sets;
    return isNumber && sets.SetField(SchedField::Minute, kHourlyMinute.GetNumber(*this));
}

void CWhenHourlyDlg::Apply(CSchedSets& sets)
{
    sets.SetField(SchedField::Minute, kHourlyMinute.GetNumber(*this));
}

CWhenDailyDlg::CWhenDailyDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_DAILY, task, opened) {}

bool CWhenDailyDlg::OnInitDialog()
{
    BindTime(m_time, IDC_DAILY_TIME);
    const CSchedSets sets = GetTask().GetSets();
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        CheckDlgButton(kDailyBoxes[weekday], sets[SchedField::Weekday].Test(weekday));
    return false;
}

bool CWhenDailyDlg::Validate() const
{
    return m_time.Validate();
}

void CWhenDailyDlg::Apply(CSchedSets& sets)
{
    ApplyWeekdays(*this, kDailyBoxes, sets);
    m_time.ParseTime(sets);
}

CWhenWeeklyDlg::CWhenWeeklyDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_WEEKLY, task, opened) {}

bool CWhenWeeklyDlg::OnInitDialog()
{
    BindTime(m_time, IDC_WEEKLY_TIME);
    const int weekday = GetTask().GetSets()[SchedField::Weekday].NextSet(CSchedBitField::kNone);
    if (weekday != CSchedBitField::kNone)
        CheckRadioButton(m_hWnd, kWeeklyButtons.front(), kWeeklyButtons.back(), kWeeklyButtons[weekday]);
    return false;
}

bool CWhenWeeklyDlg::Validate() const
{
    return m_time.Validate();
}

void CWhenWeeklyDlg::Apply(CSchedSets& sets)
{
    ApplyWeekdays(*this, kWeeklyButtons, sets);
    m_time.ParseTime(sets);
}

CWhenMonthlyDlg::CWhenMonthlyDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_MONTHLY, task, opened) {}

bool CWhenMonthlyDlg::OnInitDialog()
{
    BindTime(m_time, IDC_MONTHLY_TIME);
    m_days.Bind(GetDlgItem(IDC_MONTHLY_DAYS), GetTask().GetSets(), SchedField::Day);
    return false;
}

bool CWhenMonthlyDlg::Validate() const
{
    return m_time.Validate();
}

void CWhenMonthlyDlg::Apply(CSchedSets& sets)
{
    m_days.WriteToSets(sets);
    m_time.ParseTime(sets);
}

CWhenBootDlg::CWhenBootDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_BOOT, task, opened) {}

bool CWhenBootDlg::OnInitDialog()
{
    ShowFlags(*this, kBootBoxes, GetTask());
    return false;
}

void CWhenBootDlg::Apply(CSchedSets&)
{
    ApplyFlags(*this, kBootBoxes, GetTask());
}

CWhenVariableDlg::CWhenVariableDlg(CSchedTask& task, SchedTime opened) : CWhenDialog(IDD_WHEN_VARIABLE, task, opened) {}

bool CWhenVariableDlg::OnInitDialog()
{
    const CSchedSets sets = GetTask().GetSets();
    SetDlgItemText(IDC_VARIABLE_MINUTES, sets.FormatField(SchedField::Minute));
    SetDlgItemText(IDC_VARIABLE_HOURS, sets.FormatField(SchedField::Hour));
    m_days.Bind(GetDlgItem(IDC_VARIABLE_DAYS), sets, SchedField::Day);
    m_months.Bind(GetDlgItem(IDC_VARIABLE_MONTHS), sets, SchedField::Month);
    m_weekdays.SubclassDlgItem(IDC_VARIABLE_WEEKDAYS, m_hWnd);
    for (int row = 0; row < kDaysPerWeek; ++row) {
        m_weekdays.AddString(GetWeekdayName(GetWeekdayOfRow(row)));
        m_weekdays.SetSel(row, sets[SchedField::Weekday].Test(GetWeekdayOfRow(row)));
    }
    m_weekdays.SetCaretIndex(0);
    return false;
}

bool CWhenVariableDlg::Validate() const
{
    CSchedSets sets;
    return sets.ParseField(SchedField::Minute, GetDlgItemText(IDC_VARIABLE_MINUTES)) &&
           sets.ParseField(SchedField::Hour, GetDlgItemText(IDC_VARIABLE_HOURS));
}

void CWhenVariableDlg::Apply(CSchedSets& sets)
{
    m_days.WriteToSets(sets);
    m_months.WriteToSets(sets);
    for (int row = 0; row < kDaysPerWeek; ++row) {
        if (m_weekdays.GetSel(row))
            sets.SetField(SchedField::Weekday, GetWeekdayOfRow(row));
    }
    sets.ParseField(SchedField::Minute, GetDlgItemText(IDC_VARIABLE_MINUTES));
    sets.ParseField(SchedField::Hour, GetDlgItemText(IDC_VARIABLE_HOURS));
}
