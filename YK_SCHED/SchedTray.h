#pragma once

#include "framework/Handle.h"
#include "model/SchedSettings.h"
#include "model/SchedTask.h"

#include <array>
#include <optional>

/// The scheduler's icons in the taskbar tray: the main one, which shows the time of day, and those of tasks.
class CSchedTray {
public:
    /// Sent to the window with the icon's id and the mouse message.
    static constexpr UINT kCallbackMessage = 0x466;
    static constexpr UINT kMainIconId = 30000;
    static constexpr std::size_t kSlotCount = 20;

    explicit CSchedTray(const CSchedSettings& settings) : m_settings(settings) {}
    CSchedTray(const CSchedTray&) = delete;
    CSchedTray& operator=(const CSchedTray&) = delete;
    ~CSchedTray() { Close(); }

    bool Open(HWND window, HIMAGELIST taskImages);
    /// Removes every icon, for good.
    void Close();

    /// Shows the main icon with the image that is due.
    void UpdateMainIcon();
    void SetSuspended(bool suspended);
    /// Plays the chime of the day or the night, and animates the main icon for five seconds.
    void HourlyChime();

    /// Adds, changes or removes the task's icon, as its flag says. False when it needs a slot and none is free.
    bool UpdateTaskIcon(const TaskPtr& task);
    void RemoveTaskIcon(const TaskPtr& task);
    TaskPtr GetTask(UINT iconId) const;

private:
    static void CALLBACK OnChimeTimer(HWND, UINT, UINT_PTR timerId, DWORD);

    void SetTrayIcon(UINT iconId, HIMAGELIST images, int image, const CString& tip) const;
    void RemoveTrayIcon(UINT iconId) const;
    void EndChime();
    UINT_PTR GetTimerId() const { return reinterpret_cast<UINT_PTR>(this); }

    const CSchedSettings& m_settings;
    HWND m_window = nullptr;
    HIMAGELIST m_taskImages = nullptr;
    UniqueImageList m_mainImages;
    std::array<TaskPtr, kSlotCount> m_slots;
    bool m_suspended = false;
    /// How far the chime's animation has come, while it runs.
    std::optional<int> m_chimeStep;
};
