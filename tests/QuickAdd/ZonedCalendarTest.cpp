/*
 * Compares ZonedCalendar's date arithmetic with ICU's own calendar, over a whole year in five time
 * zones. For each day and clock time, both sides form an instant from the wall time; when they
 * agree, that instant and two shifted ones are turned back into local days and compared again. One
 * reference calendar serves a whole zone, so each helper sets all the state it depends on before
 * reading a result.
 */
#include "QuickAdd/ZonedCalendar_p.h"

#include "CoreModels/CalendarHelper.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <memory>
#include <optional>

using namespace vantle;
using namespace vantle::quickadd;

namespace {

// The parse's calendar arithmetic done by ICU's calendar alone, set up as the
// parse's calendar is: the reference for its quicker paths.
std::unique_ptr<icu::Calendar> zonedReferenceCalendar(const char* zone)
{
    UErrorCode status = U_ZERO_ERROR;
    // The calendar takes ownership of the raw pointer from createTimeZone, so it is not deleted
    // here.
    auto calendar = std::make_unique<icu::GregorianCalendar>(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)), icu::Locale::getRoot(), status);
    // Moving the Julian changeover to the earliest date makes the calendar Gregorian throughout,
    // as QDate is.
    calendar->setGregorianChange(U_DATE_MIN, status);
    // In Berlin, 02:30 on 31 March 2024 does not exist and becomes 03:00 summer time, 01:00 UTC.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // In Berlin, 02:30 on 27 October 2024 happens twice; the first, still in summer time, is 00:30
    // UTC.
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    calendar->setLenient(true);
    return calendar;
}

QDateTime zonedReferenceDate(icu::Calendar& calendar, int year, int month, int day, std::optional<ClockTime> time)
{
    // Removes what an earlier date or setTime left behind. Without it, a call with no time would
    // keep the old hour and minute instead of meaning the start of the day.
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, year);
    // ICU counts months from 0, hence the shift here and the one back in zonedReferenceLocalDate.
    calendar.set(UCAL_MONTH, month - 1);
    calendar.set(UCAL_DATE, day);
    if (time) {
        calendar.set(UCAL_HOUR_OF_DAY, time->hour);
        calendar.set(UCAL_MINUTE, time->minute);
    }
    UErrorCode status = U_ZERO_ERROR;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(calendar.getTime(status)), Qt::UTC);
}

QDate zonedReferenceLocalDate(icu::Calendar& calendar, const QDateTime& instant)
{
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(static_cast<UDate>(instant.toMSecsSinceEpoch()), status);
    return QDate(calendar.get(UCAL_EXTENDED_YEAR, status), calendar.get(UCAL_MONTH, status) + 1, calendar.get(UCAL_DATE, status));
}

} // namespace

// Every day of a year (and the days past each month's end, which carry into
// the next month), at the hours offset changes happen in these zones: a
// skipped hour, a repeated one, a half-hour shift, a change at midnight and a
// whole day skipped (Apia, 30 December 2011).
TEST(ZonedCalendarArithmetic, DatesAndLocalDaysMatchTheCalendarNearAndFarFromOffsetChanges)
{
    struct Zone {
        const char* id;
        int year;
    };
    const Zone zones[] = { { "Europe/Berlin", 2024 }, { "Australia/Lord_Howe", 2024 }, { "America/Santiago", 2024 },
        { "Pacific/Apia", 2011 }, { "UTC", 2024 } };
    const std::optional<ClockTime> times[] = { std::nullopt, ClockTime { 0, 0 }, ClockTime { 1, 30 }, ClockTime { 2, 0 },
        ClockTime { 2, 30 }, ClockTime { 3, 0 }, ClockTime { 23, 59 } };
    for (const Zone& zone : zones) {
        SCOPED_TRACE(zone.id);
        const ZonedCalendar calendar(CalendarHelper(QTimeZone(zone.id), QLocale(QLocale::English), Weekday::sunday));
        const auto reference = zonedReferenceCalendar(zone.id);
        int mismatches = 0;
        // The limit is tested between months only, so a broken zone still reports the rest of its
        // current month before the next zone starts.
        for (int month = 1; month <= 12 && mismatches < 5; ++month) {
            for (int day = 1; day <= 31; ++day) {
                for (const std::optional<ClockTime>& time : times) {
                    // Day 31 is asked of every month: the lenient reference turns 31 February 2024
                    // into 2 March.
                    const QDateTime expected = zonedReferenceDate(*reference, zone.year, month, day, time);
                    const std::optional<QDateTime> formed = calendar.date(zone.year, month, day, time);
                    if (!formed || *formed != expected) {
                        ++mismatches;
                        ADD_FAILURE() << zone.year << "-" << month << "-" << day << " " << (time ? time->hour : -1) << ":"
                                      << (time ? time->minute : 0);
                        continue;
                    }
                    // The shifts cross midnight both ways: 00:00 less an hour falls on the day
                    // before, and 23:59 plus 90 minutes is usually 01:29 on the next.
                    for (const qint64 shift : { qint64(0), qint64(-3600), qint64(5400) }) {
                        const QDateTime instant = expected.addSecs(shift);
                        EXPECT_EQ(calendar.localDate(instant), zonedReferenceLocalDate(*reference, instant))
                            << instant.toString(Qt::ISODate).toStdString();
                    }
                }
            }
        }
    }
}
