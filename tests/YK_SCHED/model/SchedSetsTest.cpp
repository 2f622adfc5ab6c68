#include "../SchedTestSupport.h"

#include <chrono>
#include <random>

namespace {

using namespace std::chrono;

SchedTime Utc(year_month_day date, int hour, int minute = 0)
{
    return sys_seconds(sys_days(date) + hours(hour) + minutes(minute)).time_since_epoch().count();
}

/// A zone whose clocks go forward by `shift` at one time and back at a later one.
struct SummerTime {
    SchedTime standardOffset;
    SchedTime shift;
    SchedTime start;
    SchedTime end;

    SchedTime operator()(SchedTime time) const { return standardOffset + (time >= start && time < end ? shift : 0); }
};

const SummerTime kEurope{3600, 3600, Utc(2028y / March / 26, 1), Utc(2028y / October / 29, 1)};
const SummerTime kAtMidnight{-4 * 3600, 3600, Utc(2028y / March / 1, 4), Utc(2028y / October / 1, 3)};
const SummerTime kHalfHour{37800, 1800, Utc(2028y / April / 1, 15, 30), Utc(2028y / September / 30, 15)};

bool Matches(const CSchedSets& sets, SchedTime shown)
{
    const sys_days date = floor<days>(sys_seconds(seconds(shown)));
    const year_month_day calendar(date);
    const int dayBit = static_cast<int>(unsigned{calendar.day()}) - 1;
    const bool isLastDay = year_month_day(date + days(1)).day() == 1d;
    return sets[SchedField::Minute].Test(static_cast<int>(shown / 60 % 60)) &&
           sets[SchedField::Hour].Test(static_cast<int>(shown / 3600 % 24)) &&
           (sets[SchedField::Day].Test(dayBit) || (isLastDay && sets[SchedField::Day].Test(31))) &&
           sets[SchedField::Month].Test(static_cast<int>(unsigned{calendar.month()}) - 1) &&
           sets[SchedField::Weekday].Test(static_cast<int>(weekday(date).c_encoding()));
}

/// Watches the wall clock minute by minute, and tests every reading that it reaches or jumps over for the first time.
SchedTime SearchByMinutes(const CSchedSets& sets, SchedTime from, SchedTime until, const SummerTime& zone)
{
    SchedTime time = from - from % 60;
    for (SchedTime untested = time + zone(time); time < until; time += 60) {
        for (; untested <= time + zone(time); untested += 60) {
            if (Matches(sets, untested))
                return time;
        }
    }
    return until;
}

CSchedSets MakeRandomSets(std::mt19937& random)
{
    CSchedSets sets;
    for (const SchedField field :
         {SchedField::Minute, SchedField::Hour, SchedField::Day, SchedField::Month, SchedField::Weekday}) {
        // An empty field is filled below. The dates are left open more often, so that matches lie near the changes.
        const double shares[] = {0.05, 0.5, 0.9, 0, 0, 0, 0, 0};
        std::bernoulli_distribution isSet(shares[random() % (field <= SchedField::Hour ? 4 : 8)]);
        for (int bit = 0; bit < sets[field].GetCount(); ++bit) {
            if (isSet(random))
                sets[field].Set(bit);
        }
    }
    sets.FillEmptyFields();
    return sets;
}

TEST(SchedSets, NextOccurrenceAgreesWithWatchingTheClock)
{
    std::mt19937 random(1);
    for (const SummerTime& zone : {kEurope, kAtMidnight, kHalfHour}) {
        for (int round = 0; round < 1000; ++round) {
            const CSchedSets sets = MakeRandomSets(random);
            const SchedTime spread = round % 3 == 0 ? 200 * kSecondsPerDay : 4 * kSecondsPerHour;
            const SchedTime from = (round % 2 ? zone.start : zone.end) - spread / 2 + random() % spread;
            const SchedTime until = StartOfMinute(from) + 62 * kSecondsPerDay;
            const SchedTime next = sets.NextOccurrence(from, zone);
            ASSERT_EQ(next == kNever ? until : std::min(next, until), SearchByMinutes(sets, from, until, zone))
                << "from " << from << " in round " << round;
        }
    }
}

TEST(SchedSets, DailyTaskRunsOnceOnTheDaysOfTheChange)
{
    const CSchedSets sets = MakeSets("30", "2");
    EXPECT_EQ(sets.NextOccurrence(kEurope.start - kSecondsPerHour, kEurope), kEurope.start);
    const SchedTime first = sets.NextOccurrence(kEurope.end - 2 * kSecondsPerHour, kEurope);
    EXPECT_EQ(first, Utc(2028y / October / 29, 0, 30));
    EXPECT_EQ(sets.NextAfter(first, kEurope), Utc(2028y / October / 30, 1, 30));

    const SchedTime lastSummerMinute = kEurope.end - 60;
    EXPECT_EQ(MakeSets("59", "2").NextAfter(lastSummerMinute, kEurope), Utc(2028y / October / 30, 1, 59));
    EXPECT_EQ(MakeSets("0", "3").NextAfter(lastSummerMinute, kEurope), kEurope.end + kSecondsPerHour);
}

TEST(SchedSets, FollowsMonthEndsAndYears)
{
    const auto next = [](const CSchedSets& sets, year_month_day from) {
        return sets.NextOccurrence(Utc(from, 0), [](SchedTime) { return 0; });
    };
    CSchedSets thirtyFirst;
    thirtyFirst.SetField(SchedField::Day, 30);
    thirtyFirst.FillEmptyFields();
    EXPECT_EQ(next(thirtyFirst, 2030y / April / 1), Utc(2030y / May / 31, 0));
    thirtyFirst.SetField(SchedField::Day, CSchedSets::kLastDayOfMonth);
    EXPECT_EQ(next(thirtyFirst, 2030y / April / 1), Utc(2030y / April / 30, 0));

    EXPECT_EQ(next(MakeSets("0", "0", "29", "2"), 2029y / January / 1), Utc(2032y / February / 29, 0));
    EXPECT_EQ(next(MakeSets("0", "0", "29", "2"), 2036y / March / 1), kNever);
    EXPECT_EQ(next(MakeSets("0", "0", "30", "2"), 2030y / January / 1), kNever);
    EXPECT_EQ(next(CSchedSets(), 2030y / January / 1), kNever);

    CSchedSets fixedYear = MakeSets("0", "0", "1", "3");
    EXPECT_FALSE(fixedYear.SetField(SchedField::Year, 2039));
    EXPECT_TRUE(fixedYear.SetField(SchedField::Year, 2038));
    EXPECT_EQ(next(fixedYear, 2030y / July / 1), Utc(2038y / March / 1, 0));
    EXPECT_EQ(next(fixedYear, 2038y / July / 1), kNever);
    EXPECT_EQ(next(fixedYear, 2039y / January / 1), kNever);
}

TEST(SchedSets, ReadsAndWritesFieldTexts)
{
    using enum SchedField;
    const struct {
        SchedField field;
        const char* typed;
        const char* shown; // null when the text is invalid
    } cases[] = {
        {Hour, "22-2", "0-2,22,23"},
        {Month, "1-5,10", "1-5,10"},
        {Minute, " , 3", "3"},
        {Minute, "", ""},
        {Minute, "0-59", "*"},
        {Minute, "7,*nonsense", "*"},
        {Day, "1-3 6 7", "1-3,6,7"},
        {Day, "31", "#"},
        {Day, "32", "#"},
        {Day, "30-2", "1,2,30-#"},
        {Day, "15,#", "15,#"},
        {Weekday, "0,6", "0,6"},
        {Minute, "5-", nullptr},
        {Minute, "5- 6", nullptr},
        {Minute, "-5", nullptr},
        {Minute, "a", nullptr},
        {Minute, "60", nullptr},
        {Minute, "4294967297", nullptr},
        {Hour, "1-24", nullptr},
        {Hour, "#", nullptr},
        {Day, "0", nullptr},
        {Day, "5#", nullptr},
        {Month, "13", nullptr},
        {Weekday, "7", nullptr},
    };
    for (const auto& [field, typed, shown] : cases) {
        SCOPED_TRACE(typed);
        CSchedSets sets;
        EXPECT_EQ(sets.ParseField(field, typed), shown != nullptr);
        if (shown) {
            EXPECT_STREQ(sets.FormatField(field), shown);
        }
    }
}

} // namespace
