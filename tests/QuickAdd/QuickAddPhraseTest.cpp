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
    const char* locale = "en_US";
};

void PrintTo(const PhraseRow& row, std::ostream* out)
{
    *out << row.text << " [" << row.zone << ", " << row.locale << "]";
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
    const CalendarHelper calendar(zone, QLocale(QString::fromLatin1(row.locale)), Weekday::sunday);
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

constexpr const char* berlinZone = "Europe/Berlin";
constexpr const char* pinned = "2025-03-26 10:00";

// Two hours with "from", or next to a day, are a range; "10 to 11" alone
// is ten to eleven. Monday is 31 March, after the clocks went forward.
INSTANTIATE_TEST_SUITE_P(WordedRanges, Phrases,
    testing::Values(PhraseRow { "Standup from 10 to 12 on Monday", "Standup", "2025-03-31 10:00", "2025-03-31 12:00" },
        PhraseRow { "Standup 10 to 12 on Monday", "Standup", "2025-03-31 10:00", "2025-03-31 12:00", false, tokyo },
        PhraseRow { "Review monday 10 to 12", "Review", "2025-03-31 10:00", "2025-03-31 12:00" },
        PhraseRow { "Workshop Friday 9-11", "Workshop", "2025-03-28 09:00", "2025-03-28 11:00" },
        PhraseRow { "Dentist friday 9-10", "Dentist", "2025-03-28 09:00", "2025-03-28 10:00", false, tokyo },
        PhraseRow { "Meeting 9-11 on friday", "Meeting", "2025-03-28 09:00", "2025-03-28 11:00" },
        // An hour of 1 to 7 is the afternoon's, as "at 7" after a day is.
        PhraseRow { "Planning from 2 to 4 tomorrow", "Planning", "2025-03-27 14:00", "2025-03-27 16:00" },
        PhraseRow { "Dinner saturday 7-9", "Dinner", "2025-03-29 19:00", "2025-03-29 21:00" },
        PhraseRow { "Lunch tomorrow from 12 to 1", "Lunch", "2025-03-27 12:00", "2025-03-27 13:00" },
        PhraseRow { "Shift thursday 22-6", "Shift", "2025-03-27 22:00", "2025-03-28 06:00" },
        // Without a day: the range's next occurrence.
        PhraseRow { "Call from 9 to 10", "Call", "2025-03-27 09:00", "2025-03-27 10:00" },
        PhraseRow { "Tea 10 to 11", "Tea", "2025-03-26 10:50", "2025-03-26 11:50" },
        PhraseRow { "Tea 10 to 11", "Tea", "2025-03-26 10:50", "2025-03-26 11:50", false, tokyo }));

// A number over 12 is the day, and the dotted form is always day first,
// whatever the locale; a pair that reads both ways follows the locale.
INSTANTIATE_TEST_SUITE_P(DayFirstDates, Phrases,
    testing::Values(PhraseRow { "Train to Porto 29/12 at 07:40", "Train to Porto", "2025-12-29 07:40", "2025-12-29 08:40" },
        PhraseRow { "Checkup 14.01.2027 09:00", "Checkup", "2027-01-14 09:00", "2027-01-14 10:00" },
        PhraseRow { "Party 31.12. 20:00", "Party", "2025-12-31 20:00", "2025-12-31 21:00", false, tokyo },
        PhraseRow { "Ferry 15/4", "Ferry", "2025-04-15 00:00", "2025-04-16 00:00", true },
        PhraseRow { "Ferry 4/15", "Ferry", "2025-04-15 00:00", "2025-04-16 00:00", true, berlinZone, pinned, false, "en_GB" },
        PhraseRow { "Exam 3.4.", "Exam", "2025-04-03 00:00", "2025-04-04 00:00", true },
        PhraseRow { "Visit 25/03/2026", "Visit", "2026-03-25 00:00", "2026-03-26 00:00", true, tokyo },
        PhraseRow { "Visit 13/1/26", "Visit", "2026-01-13 00:00", "2026-01-14 00:00", true },
        PhraseRow { "Lunch 01.04. 12:30", "Lunch", "2025-04-01 12:30", "2025-04-01 13:30" },
        PhraseRow { "Concert 20.3.2026 at 19:30", "Concert", "2026-03-20 19:30", "2026-03-20 20:30" },
        // Two numbers with one dot are a number, not a date.
        PhraseRow { "Release 2.5 tomorrow", "Release 2.5", "2025-03-27 00:00", "2025-03-28 00:00", true },
        // Ambiguous: the locale's order (5 March has passed: next year's).
        PhraseRow { "Dentist 5/3", "Dentist", "2025-05-03 00:00", "2025-05-04 00:00", true },
        PhraseRow { "Dentist 5/3", "Dentist", "2026-03-05 00:00", "2026-03-06 00:00", true, berlinZone, pinned, false, "en_GB" },
        PhraseRow { "Dentist 7/4 9:00", "Dentist", "2025-04-07 09:00", "2025-04-07 10:00", false, tokyo, pinned, false, "de_DE" }));

// Tonight's hours without am or pm are the evening's; its small hours
// (before 5) are those after midnight.
INSTANTIATE_TEST_SUITE_P(Tonight, Phrases,
    testing::Values(PhraseRow { "Film tonight 8:15", "Film", "2025-03-26 20:15", "2025-03-26 21:15" },
        PhraseRow { "Dinner tonight 7:30", "Dinner", "2025-03-26 19:30", "2025-03-26 20:30", false, tokyo },
        PhraseRow { "Call tonight at 9:45", "Call", "2025-03-26 21:45", "2025-03-26 22:45" },
        PhraseRow { "Deploy tonight 08:15", "Deploy", "2025-03-26 20:15", "2025-03-26 21:15" },
        PhraseRow { "Gig tonight 11:30", "Gig", "2025-03-26 23:30", "2025-03-27 00:30" },
        PhraseRow { "Party tonight 8-11", "Party", "2025-03-26 20:00", "2025-03-26 23:00", false, tokyo },
        PhraseRow { "Film tonight 8:15pm", "Film", "2025-03-26 20:15", "2025-03-26 21:15" },
        PhraseRow { "Show tonight 22:00", "Show", "2025-03-26 22:00", "2025-03-26 23:00" },
        PhraseRow { "Meetup tonight at 6", "Meetup", "2025-03-26 18:00", "2025-03-26 19:00" },
        PhraseRow { "Release tonight 1:30", "Release", "2025-03-27 01:30", "2025-03-27 02:30" },
        PhraseRow { "Film tonite 8:15", "Film", "2025-03-26 20:15", "2025-03-26 21:15", false, tokyo }));

// The shorthand and slips of the relative days read as the word meant.
INSTANTIATE_TEST_SUITE_P(RelativeDayTypos, Phrases,
    testing::Values(PhraseRow { "Call mum tmrw", "Call mum", "2025-03-27 00:00", "2025-03-28 00:00", true },
        PhraseRow { "Dentist tmw 9am", "Dentist", "2025-03-27 09:00", "2025-03-27 10:00" },
        PhraseRow { "Gym tomorow 7pm", "Gym", "2025-03-27 19:00", "2025-03-27 20:00", false, tokyo },
        PhraseRow { "Lunch tommorow at noon", "Lunch", "2025-03-27 12:00", "2025-03-27 13:00" },
        PhraseRow { "Review tommorrow 10:30", "Review", "2025-03-27 10:30", "2025-03-27 11:30" },
        PhraseRow { "Pay rent TMRW", "Pay rent", "2025-03-27 00:00", "2025-03-28 00:00", true, tokyo },
        PhraseRow { "Standup 2day 3pm", "Standup", "2025-03-26 15:00", "2025-03-26 16:00" },
        PhraseRow { "Call 2day", "Call", "2025-03-26 00:00", "2025-03-27 00:00", true },
        PhraseRow { "Drinks tonite", "Drinks", "2025-03-26 20:00", "2025-03-26 21:00" },
        PhraseRow { "Party tonite at 9pm", "Party", "2025-03-26 21:00", "2025-03-26 22:00", false, tokyo }));

// A later weekday with a time is the date; a weekday word before it stays
// in the title. With no such phrase the leftmost weekday is the date.
INSTANTIATE_TEST_SUITE_P(WeekdayInTheTitle, Phrases,
    testing::Values(PhraseRow { "Monday club meeting friday 5pm", "Monday club meeting", "2025-03-28 17:00", "2025-03-28 18:00" },
        PhraseRow { "Monday club meeting 5pm friday", "Monday club meeting", "2025-03-28 17:00", "2025-03-28 18:00", false, tokyo },
        PhraseRow { "Friday lunch crew monday 12:30", "Friday lunch crew", "2025-03-31 12:30", "2025-03-31 13:30" },
        PhraseRow { "Sunday school prep thursday at 7pm", "Sunday school prep", "2025-03-27 19:00", "2025-03-27 20:00" },
        PhraseRow { "Black Friday sale monday 10am", "Black Friday sale", "2025-03-31 10:00", "2025-03-31 11:00", false, tokyo },
        PhraseRow { "Saturday market trip sunday 9am", "Saturday market trip", "2025-03-30 09:00", "2025-03-30 10:00" },
        PhraseRow { "Monday blues talk friday at 3pm for 30 min", "Monday blues talk", "2025-03-28 15:00", "2025-03-28 15:30" },
        PhraseRow { "Friday 5pm drinks", "drinks", "2025-03-28 17:00", "2025-03-28 18:00" },
        PhraseRow { "Tuesday book club", "book club", "2025-04-01 00:00", "2025-04-02 00:00", true },
        PhraseRow { "Call friday about monday", "Call about monday", "2025-03-28 00:00", "2025-03-29 00:00", true, tokyo },
        PhraseRow { "Wednesday meeting", "meeting", "2025-03-26 00:00", "2025-03-27 00:00", true }));

TEST(QuickAddPhrases, ARepetitionWithoutAFirstDayGivesNoEvent)
{
    const QuickAddParser parser(pinnedNow(), berlinCalendar(), {});
    EXPECT_FALSE(parser.parseEvent(QStringLiteral("Backups every 2 weeks")).has_value());
    EXPECT_FALSE(parser.parseEvent(QStringLiteral("Smile every time")).has_value());
}

} // namespace
