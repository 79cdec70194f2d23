// The date phrases people type in a week's planning, class by class, each
// read from a fixed Wednesday 26 March 2025, 10:00 in two user zones:
// Berlin (which moves its clocks on the Sunday) and Tokyo.

#include "QuickAdd/QuickAddParser.h"

#include "QuickAddTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace vantle;
using namespace vantle::test;
using Detection = QuickAddParser::PhraseDetection;

namespace {

struct PhraseRow {
    const char* text;
    const char* title;
    // "yyyy-MM-dd HH:mm" on the user's wall clock, or with "Z" in UTC.
    const char* start;
    const char* end;
    bool allDay = false;
    const char* zone = "Europe/Berlin";
    const char* now = "2025-03-26 10:00";
    // A repetition's first day does not need the detector.
    bool rulesToo = false;
};

void PrintTo(const PhraseRow& row, std::ostream* out)
{
    *out << row.text << " [" << row.zone << "]";
}

QDateTime wallTime(const char* text, const QTimeZone& zone)
{
    const QString written = QString::fromLatin1(text);
    const bool utc = written.endsWith(u'Z');
    QDateTime time = QDateTime::fromString(utc ? written.chopped(1) : written, QStringLiteral("yyyy-MM-dd HH:mm"));
    if (utc)
        time.setTimeSpec(Qt::UTC);
    else
        time.setTimeZone(zone);
    return time.toUTC();
}

class Phrases : public testing::TestWithParam<PhraseRow>
{
};

TEST_P(Phrases, ReadAsMeant)
{
    const PhraseRow& row = GetParam();
    const QTimeZone zone(row.zone);
    const CalendarHelper calendar(zone, QLocale(QStringLiteral("en_US")), Weekday::sunday);
    for (const Detection detection : { Detection::enabled, Detection::disabled }) {
        if (detection == Detection::disabled && !row.rulesToo)
            continue;
        SCOPED_TRACE(detection == Detection::enabled ? "with the detector" : "rules only");
        const QuickAddParser parser(wallTime(row.now, zone), calendar, {}, detection);
        const std::optional<ParsedEvent> event = parser.parseEvent(QString::fromUtf8(row.text));
        ASSERT_TRUE(event.has_value());
        EXPECT_EQ(event->title, QString::fromUtf8(row.title));
        EXPECT_EQ(event->start, wallTime(row.start, zone)) << event->start.toTimeZone(zone).toString(Qt::ISODate).toStdString();
        ASSERT_TRUE(event->end.has_value());
        EXPECT_EQ(*event->end, wallTime(row.end, zone)) << event->end->toTimeZone(zone).toString(Qt::ISODate).toStdString();
        EXPECT_EQ(event->isAllDay, row.allDay);
    }
}

constexpr const char* tokyo = "Asia/Tokyo";

// "the day after tomorrow" is two days ahead, and none of it stays in the title.
INSTANTIATE_TEST_SUITE_P(DayAfterTomorrow, Phrases,
    testing::Values(PhraseRow { "Dentist the day after tomorrow", "Dentist", "2025-03-28 00:00", "2025-03-29 00:00", true },
        PhraseRow { "Call day after tomorrow at 3pm", "Call", "2025-03-28 15:00", "2025-03-28 16:00" },
        PhraseRow { "Flight the day after tomorrow 7:45 am", "Flight", "2025-03-28 07:45", "2025-03-28 08:45", false, tokyo }));

// A clock time without a day is its next occurrence; so is tonight's midnight.
INSTANTIATE_TEST_SUITE_P(NextOccurrence, Phrases,
    testing::Values(PhraseRow { "Release tonight at midnight", "Release", "2025-03-27 00:00", "2025-03-27 01:00" },
        PhraseRow { "Release today at midnight", "Release", "2025-03-27 00:00", "2025-03-27 01:00", false, tokyo },
        PhraseRow { "Deploy at midnight", "Deploy", "2025-03-27 00:00", "2025-03-27 01:00", false, tokyo },
        PhraseRow { "Lunch at noon", "Lunch", "2025-03-26 12:00", "2025-03-26 13:00" },
        PhraseRow { "Lunch at noon", "Lunch", "2025-03-27 12:00", "2025-03-27 13:00", false, tokyo, "2025-03-26 13:00" },
        PhraseRow { "Standup 9am", "Standup", "2025-03-27 09:00", "2025-03-27 10:00", false, tokyo },
        PhraseRow { "Movie tonight at 8", "Movie", "2025-03-26 20:00", "2025-03-26 21:00" }));

// A weekday with a month date (and a time) is one date; a weekday that
// disagrees does not move it (4 March 2026 is a Wednesday, 8 February a Sunday).
INSTANTIATE_TEST_SUITE_P(WeekdayAndDate, Phrases,
    testing::Values(PhraseRow { "Review Thursday, March 27 at 10:30am", "Review", "2025-03-27 10:30", "2025-03-27 11:30" },
        PhraseRow { "Sync Thursday, March 4 at 10:30am", "Sync", "2026-03-04 10:30", "2026-03-04 11:30", false, tokyo },
        PhraseRow { "Dinner Mon 8 Feb 9:00", "Dinner", "2026-02-08 09:00", "2026-02-08 10:00" },
        PhraseRow { "Call Friday, April 4, 2025 at 2pm", "Call", "2025-04-04 14:00", "2025-04-04 15:00", false, tokyo },
        PhraseRow { "Launch Tuesday April 1", "Launch", "2025-04-01 00:00", "2025-04-02 00:00", true },
        PhraseRow { "Talk 10am Tuesday April 1", "Talk", "2025-04-01 10:00", "2025-04-01 11:00", false, tokyo }));

// A zone after a time is read in that zone and the moment shown in the user's.
// Berlin's 10:00 is 09:00Z, Tokyo's 01:00Z; Los Angeles and New York keep
// summer time already.
INSTANTIATE_TEST_SUITE_P(Zones, Phrases,
    testing::Values(PhraseRow { "Call 4pm PST", "Call", "2025-03-26 23:00Z", "2025-03-27 00:00Z" },
        PhraseRow { "Call 4pm PST", "Call", "2025-03-27 08:00", "2025-03-27 09:00", false, tokyo },
        // 10:00 in Berlin is now there, so it is tomorrow's; from Tokyo it is still ahead today.
        PhraseRow { "Standup 10:00 CET", "Standup", "2025-03-27 09:00Z", "2025-03-27 10:00Z" },
        PhraseRow { "Standup 10:00 CET", "Standup", "2025-03-26 09:00Z", "2025-03-26 10:00Z", false, tokyo },
        PhraseRow { "Webinar tomorrow 9am UTC", "Webinar", "2025-03-27 09:00Z", "2025-03-27 10:00Z", false, tokyo },
        PhraseRow { "Call 3pm New York time", "Call", "2025-03-26 19:00Z", "2025-03-26 20:00Z" },
        PhraseRow { "Sync friday 5pm GMT+2", "Sync", "2025-03-28 15:00Z", "2025-03-28 16:00Z", false, tokyo },
        PhraseRow { "Demo friday 9-10:30 (EST)", "Demo", "2025-03-28 13:00Z", "2025-03-28 14:30Z" },
        // Two letters in lower case are a word, not a zone.
        PhraseRow { "Read 3pm pt 2", "Read pt 2", "2025-03-26 15:00", "2025-03-26 16:00" }));

// Ranges of days with the month after both, and ranges of times that leave
// minutes or am and pm out on one side.
INSTANTIATE_TEST_SUITE_P(Ranges, Phrases,
    testing::Values(PhraseRow { "Conference 12-14 April", "Conference", "2025-04-12 00:00", "2025-04-15 00:00", true },
        PhraseRow { "Conference 12 – 14 Apr", "Conference", "2025-04-12 00:00", "2025-04-15 00:00", true, tokyo },
        PhraseRow { "Holiday 28-31 March", "Holiday", "2025-03-28 00:00", "2025-04-01 00:00", true },
        PhraseRow { "Workshop 9-10:30", "Workshop", "2025-03-27 09:00", "2025-03-27 10:30" },
        PhraseRow { "Call 2-3:45pm", "Call", "2025-03-26 14:00", "2025-03-26 15:45", false, tokyo },
        PhraseRow { "Review 10:15-11", "Review", "2025-03-26 10:15", "2025-03-26 11:00" },
        PhraseRow { "Meeting friday 2pm-4", "Meeting", "2025-03-28 14:00", "2025-03-28 16:00", false, tokyo },
        PhraseRow { "Shift friday 22:00-1", "Shift", "2025-03-28 22:00", "2025-03-29 01:00" }));

// Clock words: the sooner half of the day alone, a bare hour's after a day.
INSTANTIATE_TEST_SUITE_P(ClockWords, Phrases,
    testing::Values(PhraseRow { "Call half past 3", "Call", "2025-03-26 15:30", "2025-03-26 16:30" },
        PhraseRow { "Tea quarter to 5", "Tea", "2025-03-26 16:45", "2025-03-26 17:45", false, tokyo },
        PhraseRow { "Lunch quarter past noon", "Lunch", "2025-03-26 12:15", "2025-03-26 13:15" },
        PhraseRow { "Pickup at quarter past 8", "Pickup", "2025-03-26 20:15", "2025-03-26 21:15", false, tokyo },
        PhraseRow { "Call tomorrow at half past 9", "Call", "2025-03-27 09:30", "2025-03-27 10:30" },
        PhraseRow { "Lights out ten to midnight", "Lights out", "2025-03-26 23:50", "2025-03-27 00:50", false, tokyo }));

// Short weekdays, and days named by the month or the weekend around them.
INSTANTIATE_TEST_SUITE_P(NamedDays, Phrases,
    testing::Values(PhraseRow { "Brunch sat", "Brunch", "2025-03-29 00:00", "2025-03-30 00:00", true },
        // Berlin's Sunday has 23 hours.
        PhraseRow { "Hike sun", "Hike", "2025-03-30 00:00", "2025-03-31 00:00", true },
        PhraseRow { "Hike sun 9am", "Hike", "2025-03-30 09:00", "2025-03-30 10:00", false, tokyo },
        PhraseRow { "Review next month", "Review", "2025-04-26 00:00", "2025-04-27 00:00", true },
        PhraseRow { "Invoice end of the month", "Invoice", "2025-03-31 00:00", "2025-04-01 00:00", true, tokyo },
        PhraseRow { "Renew in two weeks", "Renew", "2025-04-09 00:00", "2025-04-10 00:00", true },
        PhraseRow { "Break in an hour", "Break", "2025-03-26 11:00", "2025-03-26 12:00", false, tokyo },
        PhraseRow { "Cabin this weekend", "Cabin", "2025-03-29 00:00", "2025-03-31 00:00", true },
        PhraseRow { "Cabin this weekend", "Cabin", "2025-03-30 00:00", "2025-03-31 00:00", true, tokyo, "2025-03-30 10:00" }));

// A repetition gives its first occurrence and stays in the title.
INSTANTIATE_TEST_SUITE_P(Repetitions, Phrases,
    testing::Values(PhraseRow { "Piano every thursday 5pm", "Piano every thursday", "2025-03-27 17:00", "2025-03-27 18:00", false, tokyo,
                        "2025-03-26 10:00", true },
        PhraseRow { "standup every weekday at 9", "standup every weekday", "2025-03-27 09:00", "2025-03-27 10:00", false, "Europe/Berlin",
            "2025-03-26 10:00", true },
        // Friday's has passed: Monday's.
        PhraseRow { "standup every weekday at 9", "standup every weekday", "2025-03-31 09:00", "2025-03-31 10:00", false, tokyo,
            "2025-03-28 10:00", true },
        // Today's has passed: next week's.
        PhraseRow { "Yoga every wednesday 7am", "Yoga every wednesday", "2025-04-02 07:00", "2025-04-02 08:00", false, "Europe/Berlin",
            "2025-03-26 10:00", true },
        PhraseRow { "Team lunch every friday", "Team lunch every friday", "2025-03-28 00:00", "2025-03-29 00:00", true, tokyo,
            "2025-03-26 10:00", true },
        PhraseRow { "Water plants every day at 8pm", "Water plants every day", "2025-03-26 20:00", "2025-03-26 21:00", false,
            "Europe/Berlin", "2025-03-26 10:00", true }));

TEST(QuickAddPhrases, ARepetitionWithoutAFirstDayGivesNoEvent)
{
    const QuickAddParser parser(pinnedNow(), berlinCalendar(), {});
    EXPECT_FALSE(parser.parseEvent(QStringLiteral("Backups every 2 weeks")).has_value());
    EXPECT_FALSE(parser.parseEvent(QStringLiteral("Smile every time")).has_value());
}

} // namespace
