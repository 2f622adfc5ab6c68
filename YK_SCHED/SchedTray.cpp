#include "SchedTray.h"

#include "TaskImages.h"
#include "model/DaylightImage.h"
#include "res/SchedIds.h"

#include <shellapi.h>

#include <algorithm>

namespace {

constexpr UINT kFirstTaskIconId = CSchedTray::kMainIconId + 1;
constexpr int kMainImageWidth = 32;
constexpr int kMaxTipLength = 63;
constexpr int kChimeSteps = 20;
constexpr UINT kChimeStepMilliseconds = 250;

} // namespace

bool CSchedTray::Open(HWND window, HIMAGELIST taskImages)
{
    m_mainImages = LoadImageStrip(IDB_TRAY_IMAGES, kMainImageWidth);
    if (!m_mainImages)
        return false;
    m_window = window;
    m_taskImages = taskImages;
    return true;
}

void CSchedTray::Close()
{
    if (!m_window)
        return;
    EndChime();
    for (const TaskPtr& task : std::array(m_slots)) {
        if (task)
            RemoveTaskIcon(task);
    }
    RemoveTrayIcon(kMainIconId);
    m_window = nullptr;
}

void CSchedTray::UpdateMainIcon()
{
    const std::optional<int> frame = m_chimeStep ? std::optional(*m_chimeStep % kChimeFrameCount) : std::nullopt;
    const int image = GetMainIconImage(m_settings, ToWallTime(GetCurrentSchedTime()), m_suspended, frame);
    SetTrayIcon(kMainIconId, m_mainImages.Get(), image, LoadText(IDS_TRAY_TIP));
}

void CSchedTray::SetSuspended(bool suspended)
{
    m_suspended = suspended;
    UpdateMainIcon();
}

void CSchedTray::HourlyChime()
{
    PlaySoundEvent(IsDaytime(m_settings, ToWallTime(GetCurrentSchedTime())) ? kDayChime : kNightChime);
    if (m_window && m_settings.IsAnimationOn() &&
        SetTimer(m_window, GetTimerId(), kChimeStepMilliseconds, OnChimeTimer))
        m_chimeStep = 0;
    UpdateMainIcon();
}

void CALLBACK CSchedTray::OnChimeTimer(HWND, UINT, UINT_PTR timerId, DWORD)
{
    CSchedTray& tray = *reinterpret_cast<CSchedTray*>(timerId);
    if (!tray.m_chimeStep || ++*tray.m_chimeStep == kChimeSteps)
        tray.EndChime();
    tray.UpdateMainIcon();
}

void CSchedTray::EndChime()
{
    KillTimer(m_window, GetTimerId());
    m_chimeStep.reset();
}

bool CSchedTray::UpdateTaskIcon(const TaskPtr& task)
{
    if (!task->HasFlag(TaskFlag::TrayIcon)) {
        RemoveTaskIcon(task);
        return true;
    }
    auto slot = std::ranges::find(m_slots, task);
    if (slot == m_slots.end())
        slot = std::ranges::find(m_slots, TaskPtr());
    if (slot == m_slots.end())
        return false;
    *slot = task;
    const UINT iconId = kFirstTaskIconId + static_cast<UINT>(slot - m_slots.begin());
    SetTrayIcon(iconId, m_taskImages, task->GetImageIndex(), task->GetName());
    return true;
}

void CSchedTray::RemoveTaskIcon(const TaskPtr& task)
{
    const auto slot = std::ranges::find(m_slots, task);
    if (slot == m_slots.end())
        return;
    RemoveTrayIcon(kFirstTaskIconId + static_cast<UINT>(slot - m_slots.begin()));
    slot->reset();
}

TaskPtr CSchedTray::GetTask(UINT iconId) const
{
    const UINT slot = iconId - kFirstTaskIconId;
    return slot < kSlotCount ? m_slots[slot] : nullptr;
}

void CSchedTray::SetTrayIcon(UINT iconId, HIMAGELIST images, int image, const CString& tip) const
{
    if (!m_window)
        return;
    const UniqueIcon icon(ImageList_GetIcon(images, image, ILD_NORMAL));
    NOTIFYICONDATAA data{.cbSize = NOTIFYICONDATAA_V1_SIZE,
                         .hWnd = m_window,
                         .uID = iconId,
                         .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP,
                         .uCallbackMessage = kCallbackMessage,
                         .hIcon = icon.Get()};
    tip.View().copy(data.szTip, kMaxTipLength);
    // Only the taskbar knows whether it has the icon: it may have started after us, or started again.
    if (!Shell_NotifyIconA(NIM_MODIFY, &data))
        Shell_NotifyIconA(NIM_ADD, &data);
}

void CSchedTray::RemoveTrayIcon(UINT iconId) const
{
    NOTIFYICONDATAA data{.cbSize = NOTIFYICONDATAA_V1_SIZE, .hWnd = m_window, .uID = iconId};
    Shell_NotifyIconA(NIM_DELETE, &data);
}
