#include "model/SchedSettings.h"

#include "model/SchedStore.h"

namespace {

constexpr char kSettingsValue[] = "Data";
constexpr std::size_t kStoredSize = 48;

} // namespace

/// Visits the 32-bit fields in stored order.
template <class Settings, class Visitor>
void CSchedSettings::VisitWords(Settings& settings, Visitor visit)
{
    const auto each = [&](auto&... fields) { (visit(fields), ...); };
    each(settings.m_sunrise, settings.m_sunset, settings.m_reserved, settings.m_chimesOn, settings.m_animationOn,
         settings.m_nextFreeSound, settings.m_gridShown, settings.m_gridInterval, settings.m_dayViewLimit,
         settings.m_weekViewLimit, settings.m_lastStartDate, settings.m_trayClick);
}

void CSchedSettings::Load()
{
    const auto bytes = ReadRegBinary(GetTasksSectionKey(), kSettingsValue, kStoredSize);
    if (!bytes)
        return;
    ByteReader reader(*bytes);
    VisitWords(*this, [&]<class Word>(std::atomic<Word>& field) { field = reader.Read<Word>(); });
    SetGridInterval(m_gridInterval);
}

bool CSchedSettings::Save() const
{
    Bytes bytes;
    ByteWriter writer(bytes);
    VisitWords(*this, [&](const auto& field) { writer.Write(field.load()); });
    return WriteRegBinary(GetTasksSectionKey(), kSettingsValue, bytes);
}

bool CSchedSettings::SetDaylight(int sunrise, int sunset)
{
    if (sunrise < 0 || sunset <= sunrise || sunset >= kHoursPerDay)
        return false;
    m_sunrise = sunrise;
    m_sunset = sunset;
    return true;
}

bool CSchedSettings::RecordStart(SchedTime now)
{
    const auto today = static_cast<std::uint32_t>(StartOfDay(now));
    return m_lastStartDate.exchange(today) < today;
}
