#include "SystemEnvironment.h"

#include "SchedMessageBox.h"
#include "model/SoundEvents.h"

SchedTime CSystemEnvironment::Now()
{
    return GetCurrentSchedTime();
}

bool CSystemEnvironment::Wait(const CEvent& event, int seconds)
{
    return event.Wait(static_cast<DWORD>(seconds * kMillisecondsPerSecond));
}

std::unique_ptr<CWinThread> CSystemEnvironment::BeginThread(std::function<void()> work)
{
    return AfxBeginThread(std::move(work));
}

bool CSystemEnvironment::IsOnBatteries()
{
    SYSTEM_POWER_STATUS status{};
    return GetSystemPowerStatus(&status) && status.ACLineStatus == AC_LINE_OFFLINE;
}

bool CSystemEnvironment::IsIdle(int minutes)
{
    LASTINPUTINFO input{.cbSize = sizeof input};
    const DWORD unused = GetLastInputInfo(&input) ? GetTickCount() - input.dwTime : 0;
    return unused / kMillisecondsPerSecond >= minutes * kSecondsPerMinute;
}

std::optional<int> CSystemEnvironment::Ask(const CString& text, UINT flags, UINT captionId, const CEvent& dismiss)
{
    return SchedMessageBox(text, flags, captionId, dismiss);
}

void CSystemEnvironment::Play(int sound)
{
    PlaySoundEvent(sound);
}

void CSystemEnvironment::PostCommand(UINT command)
{
    if (command == ID_REFRESH && m_refreshPosted.exchange(true))
        return;
    if (!PostMessage(m_window, WM_COMMAND, command, 0))
        m_refreshPosted = false;
}
