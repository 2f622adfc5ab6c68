#pragma once

#include "model/SchedTime.h"
#include "model/SoundEvents.h"

#include <atomic>

/// What starts a task from its icon in the tray.
enum class TrayClick { Single, Double };

/// The display and chime settings. Any thread may read them.
class CSchedSettings {
public:
    /// Leaves the defaults when nothing sound is stored.
    void Load();
    bool Save() const;

    int GetSunrise() const { return m_sunrise; }
    int GetSunset() const { return m_sunset; }
    /// Refuses hours that do not exist or are in the wrong order.
    bool SetDaylight(int sunrise, int sunset);

    bool AreChimesOn() const { return m_chimesOn != 0; }
    void SetChimesOn(bool on) { m_chimesOn = on; }
    bool IsAnimationOn() const { return m_animationOn != 0; }
    void SetAnimationOn(bool on) { m_animationOn = on; }
    int GetNextFreeSound() const { return m_nextFreeSound; }
    void SetNextFreeSound(int sound) { m_nextFreeSound = sound; }
    bool IsGridShown() const { return m_gridShown != 0; }
    void SetGridShown(bool shown) { m_gridShown = shown; }
    /// In minutes, always above 0.
    int GetGridInterval() const { return m_gridInterval; }
    void SetGridInterval(int minutes) { m_gridInterval = minutes > 0 ? minutes : kDefaultGridInterval; }
    int GetDayViewLimit() const { return m_dayViewLimit; }
    void SetDayViewLimit(int entries) { m_dayViewLimit = entries; }
    int GetWeekViewLimit() const { return m_weekViewLimit; }
    void SetWeekViewLimit(int entries) { m_weekViewLimit = entries; }
    TrayClick GetTrayClick() const { return m_trayClick != 0 ? TrayClick::Double : TrayClick::Single; }
    void SetTrayClick(TrayClick click) { m_trayClick = click == TrayClick::Double; }

    /// Notes the date of this start of the program and answers whether it is the first on that date.
    bool RecordStart(SchedTime now);

private:
    static constexpr int kDefaultSunrise = 6;
    static constexpr int kDefaultSunset = 17;
    static constexpr int kReservedWord = 60;
    static constexpr int kDefaultGridInterval = 30;
    static constexpr int kDefaultViewLimit = 60;

    template <class Settings, class Visitor>
    static void VisitWords(Settings& settings, Visitor visit);

    std::atomic<int> m_sunrise = kDefaultSunrise;
    std::atomic<int> m_sunset = kDefaultSunset;
    std::atomic<int> m_reserved = kReservedWord;
    std::atomic<int> m_chimesOn = true;
    std::atomic<int> m_animationOn = true;
    std::atomic<int> m_nextFreeSound = kFirstUserSound;
    std::atomic<int> m_gridShown = true;
    std::atomic<int> m_gridInterval = kDefaultGridInterval;
    std::atomic<int> m_dayViewLimit = kDefaultViewLimit;
    std::atomic<int> m_weekViewLimit = kDefaultViewLimit;
    std::atomic<std::uint32_t> m_lastStartDate = kNever;
    std::atomic<int> m_trayClick = false;
};
