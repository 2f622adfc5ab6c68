#include "model/SchedSets.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

/// A schedule without a year of its own is not followed into later years than this.
constexpr int kLastSearchedYear = 2037;

void ReadField(ByteReader& reader, CSchedBitField& field)
{
    for (int first = 0; first < field.GetCount(); first += CHAR_BIT) {
        const std::uint8_t byte = reader.ReadU8();
        for (int bit = 0; bit < CHAR_BIT; ++bit) {
            if (byte >> bit & 1)
                field.Set(first + bit);
        }
    }
}

void WriteField(ByteWriter& writer, const CSchedBitField& field)
{
    for (int first = 0; first < field.GetCount(); first += CHAR_BIT) {
        unsigned byte = 0;
        for (int bit = 0; bit < CHAR_BIT; ++bit)
            byte |= unsigned{field.Test(first + bit)} << bit;
        writer.WriteU8(static_cast<std::uint8_t>(byte));
    }
}

} // namespace

bool CSchedBitField::Set(int bit)
{
    if (bit < 0 || bit >= m_count)
        return false;
    m_bits |= std::uint64_t{1} << bit;
    return true;
}

void CSchedBitField::SetAll()
{
    m_bits = (std::uint64_t{1} << m_count) - 1;
}

int CSchedBitField::NextSet(int bit) const
{
    const std::uint64_t later = m_bits >> (bit + 1);
    return later == 0 ? kNone : bit + 1 + std::countr_zero(later);
}

CSchedSets CSchedSets::Decode(ByteSpan bytes)
{
    CSchedSets sets;
    ByteReader reader(bytes);
    for (CSchedBitField& field : sets.m_fields)
        ReadField(reader, field);
    sets.m_year = reader.ReadU16();
    return sets;
}

Bytes CSchedSets::Encode() const
{
    Bytes bytes;
    ByteWriter writer(bytes);
    for (const CSchedBitField& field : m_fields)
        WriteField(writer, field);
    writer.WriteU16(static_cast<std::uint16_t>(m_year));
    return bytes;
}

bool CSchedSets::SetField(SchedField field, int value)
{
    if (field != SchedField::Year)
        return (*this)[field].Set(value);
    if (value < kFirstYear || value > kLastYear)
        return false;
    m_year = value;
    return true;
}

void CSchedSets::SetFromTime(SchedTime time)
{
    const WallTime wall = ToWallTime(time);
    SetField(SchedField::Minute, wall.minute);
    SetField(SchedField::Hour, wall.hour);
    SetField(SchedField::Day, wall.day);
    SetField(SchedField::Month, wall.month);
    SetField(SchedField::Weekday, wall.GetWeekday());
    m_year = wall.year;
}

void CSchedSets::FillEmptyFields()
{
    for (CSchedBitField& field : m_fields) {
        if (field.IsEmpty())
            field.SetAll();
    }
}

SchedTime CSchedSets::NextOccurrence(SchedTime from, const TimeZone& zone) const
{
    WallTime wall = ToWallTime(from, zone);
    int lastYear = std::max(wall.year, kLastSearchedYear);
    if (m_year != kEveryYear) {
        lastYear = std::min(m_year, kLastYear);
        if (m_year > wall.year)
            wall = {m_year};
    }
    for (; wall.year <= lastYear; wall = {wall.year + 1}) {
        if (AdvanceWithinYear(wall))
            return FromWallTime(wall, StartOfMinute(from), zone);
    }
    return kNever;
}

SchedTime CSchedSets::NextAfter(SchedTime time, const TimeZone& zone) const
{
    const SchedTime nextMinute = time + kSecondsPerMinute;
    const SchedTime turnedBack = std::max(zone(time) - zone(nextMinute), SchedTime{0});
    return NextOccurrence(nextMinute + turnedBack, zone);
}

bool CSchedSets::AdvanceWithinYear(WallTime& wall) const
{
    for (; wall.month < kMonthsPerYear; wall = {wall.year, wall.month + 1}) {
        if (!(*this)[SchedField::Month].Test(wall.month))
            continue;
        for (; wall.day < DaysInMonth(wall.month, wall.year); wall = {wall.year, wall.month, wall.day + 1}) {
            if (MatchesDate(wall) && AdvanceWithinDay(wall))
                return true;
        }
    }
    return false;
}

bool CSchedSets::MatchesDate(const WallTime& wall) const
{
    const CSchedBitField& days = (*this)[SchedField::Day];
    const bool isLastDay = wall.day == DaysInMonth(wall.month, wall.year) - 1;
    return (days.Test(wall.day) || (isLastDay && days.Test(kLastDayOfMonth))) &&
           (*this)[SchedField::Weekday].Test(wall.GetWeekday());
}

bool CSchedSets::AdvanceWithinDay(WallTime& wall) const
{
    const CSchedBitField& hours = (*this)[SchedField::Hour];
    for (int hour = hours.NextSet(wall.hour - 1); hour != CSchedBitField::kNone; hour = hours.NextSet(hour)) {
        const int firstMinute = hour == wall.hour ? wall.minute : 0;
        const int minute = (*this)[SchedField::Minute].NextSet(firstMinute - 1);
        if (minute != CSchedBitField::kNone) {
            wall.hour = hour;
            wall.minute = minute;
            return true;
        }
    }
    return false;
}
