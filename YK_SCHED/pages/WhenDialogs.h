#pragma once

#include "framework/Dialog.h"
#include "model/SchedTask.h"
#include "views/CalendarGrid.h"

/// The edit box for a time of day.
class CTimeEdit : public CEdit {
public:
    void ShowTime(SchedTime time) const;
    /// Sets the hour and the minute; false when the text is no time.
    bool ParseTime(CSchedSets& sets) const;
    /// Whether the text is a time.
    bool Validate() const;
};

/// A child dialog of the When page, which shows a schedule in the terms of one kind. Enter and Escape are the sheet's.
class CWhenDialog : public CDialog {
public:
    /// Whether the contents can be applied.
    virtual bool Validate() const { return true; }
    /// Writes valid contents into empty sets, where a field left empty means "any".
    virtual void Apply(CSchedSets& sets) = 0;

protected:
    /// The dialog shows the schedule as from the moment at which its page was opened.
    CWhenDialog(UINT templateId, CSchedTask& task, SchedTime opened);

    CSchedTask& GetTask() const { return m_task; }
    /// The next occurrence of the schedule, or the moment at which the page was opened.
    SchedTime GetStartTime() const { return m_startTime; }
    void BindTime(CTimeEdit& edit, UINT id) const;

private:
    CSchedTask& m_task;
    SchedTime m_startTime;
};

/// A date and a time, in one year or in all.
class CWhenOnceDlg : public CWhenDialog {
public:
    CWhenOnceDlg(CSchedTask& task, SchedTime opened);
    bool Validate() const override;
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;

    CCalendarGrid m_calendar;
    CTimeEdit m_time;
};

/// A minute of every hour.
class CWhenHourlyDlg : public CWhenDialog {
public:
    CWhenHourlyDlg(CSchedTask& task, SchedTime opened);
    bool Validate() const override;
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;
};

/// A time on some days of the week.
class CWhenDailyDlg : public CWhenDialog {
public:
    CWhenDailyDlg(CSchedTask& task, SchedTime opened);
    bool Validate() const override;
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;

    CTimeEdit m_time;
};

/// A time on one day of the week.
class CWhenWeeklyDlg : public CWhenDialog {
public:
    CWhenWeeklyDlg(CSchedTask& task, SchedTime opened);
    bool Validate() const override;
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;

    CTimeEdit m_time;
};

/// A time on some days of the month.
class CWhenMonthlyDlg : public CWhenDialog {
public:
    CWhenMonthlyDlg(CSchedTask& task, SchedTime opened);
    bool Validate() const override;
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;

    CCalendarGrid m_days;
    CTimeEdit m_time;
};

/// The events of the session. They are flags of the task, which `Apply` writes too.
class CWhenBootDlg : public CWhenDialog {
public:
    CWhenBootDlg(CSchedTask& task, SchedTime opened);
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;
};

/// Every field of the schedule by itself.
class CWhenVariableDlg : public CWhenDialog {
public:
    CWhenVariableDlg(CSchedTask& task, SchedTime opened);
    bool Validate() const override;
    void Apply(CSchedSets& sets) override;

private:
    bool OnInitDialog() override;

    CListBox m_weekdays;
    CCalendarGrid m_days;
    CCalendarGrid m_months;
};
