#pragma once

#include "framework/Bytes.h"
#include "model/SchedTime.h"

#include <array>
#include <string_view>

/// One bit set of a schedule. Bits count from 0.
class CSchedBitField {
public:
    static constexpr int kNone = -1;

    explicit constexpr CSchedBitField(int count) : m_count(count) {}

    /// Answers false, and changes nothing, when the field has no such bit.
    bool Set(int bit);
    void SetAll();
    bool Test(int bit) const { return (m_bits >> bit & 1) != 0; }
    /// The first set bit after `bit`, or kNone. NextSet(kNone) finds the first of all.
    int NextSet(int bit) const;
    int GetCount() const { return m_count; }
    bool IsEmpty() const { return m_bits == 0; }

    bool operator==(const CSchedBitField&) const = default;

private:
    std::uint64_t m_bits = 0;
    int m_count;
};

enum class SchedField { Minute, Hour, Day, Month, Weekday, Year };

/// A schedule in the manner of a cron line: a time matches when its minute, hour, day, month and weekday are all set.
/// Bit 0 is the 1st of the month, January and Sunday.
class CSchedSets {
public:
    static constexpr std::size_t kStoredSize = 20;
    /// The day bit "#".
    static constexpr int kLastDayOfMonth = 31;
    static constexpr int kEveryYear = 0;
    static constexpr int kFirstYear = 1995;
    static constexpr int kLastYear = 2038;

    static CSchedSets Decode(ByteSpan bytes);
    Bytes Encode() const;

    /// Any field but the year.
    CSchedBitField& operator[](SchedField field) { return m_fields.at(static_cast<std::size_t>(field)); }
    const CSchedBitField& operator[](SchedField field) const { return m_fields.at(static_cast<std::size_t>(field)); }
    int GetYear() const { return m_year; }

    /// Sets one bit, or the year; answers false when the value is out of range.
    bool SetField(SchedField field, int value);
    /// Adds the bits of a time's minute and fixes its year.
    void SetFromTime(SchedTime time);
    /// Makes every field that was left empty mean "any".
    void FillEmptyFields();

    /// The first match in or after the minute of `from`, or kNever. A match in the hour that daylight saving skips
    /// falls on the moment of the jump; the repeated hour is not searched twice.
    SchedTime NextOccurrence(SchedTime from, const TimeZone& zone = GetLocalOffset) const;
    /// The first match that the wall clock shows later than the minute of `time`, or kNever.
    SchedTime NextAfter(SchedTime time, const TimeZone& zone = GetLocalOffset) const;

    /// Adds the bits of a text such as "1-5,10", "22-2", "#" or "*". Answers false at the first error.
    bool ParseField(SchedField field, std::string_view text);
    CString FormatField(SchedField field) const;
    static CString FormatValue(SchedField field, int bit);

    bool operator==(const CSchedSets&) const = default;

private:
    bool MatchesDate(const WallTime& wall) const;
    bool AdvanceWithinDay(WallTime& wall) const;
    bool AdvanceWithinYear(WallTime& wall) const;

    std::array<CSchedBitField, static_cast<std::size_t>(SchedField::Year)> m_fields{
        CSchedBitField(kMinutesPerHour), CSchedBitField(kHoursPerDay), CSchedBitField(kLastDayOfMonth + 1),
        CSchedBitField(kMonthsPerYear), CSchedBitField(kDaysPerWeek)};
    int m_year = kEveryYear;
};
