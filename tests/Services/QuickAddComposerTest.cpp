/*
 * Turns lines of typed text into event drafts, likely kinds and previews, and checks the results
 * against fixed dates and strings. The current time, the selected day, the known lists and the
 * calendar are passed in with the calls, so the results do not hang on the machine's clock or
 * locale. Most checks share one now, Wednesday 10:00 in Berlin, which gives words such as tomorrow
 * and Friday a known date. The fixture keeps preferences in a temporary folder of its own, so an
 * event length stored by one test does not reach the next. Expected instants are written as
 * wall-clock time and converted to UTC.
 */
#include "FeatureUI/Services/QuickAddComposer.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The locale and first weekday are fixed here, so expected texts such as "Tue, Jan 5" do not
// change with the settings of the machine that runs the tests.
CalendarHelper zone(const char* id)
{
    return CalendarHelper(QTimeZone(id), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday);
}

const CalendarHelper& berlin()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid in all tests.
    static const CalendarHelper calendar = zone("Europe/Berlin");
    return calendar;
}

// Wall-clock time in Berlin, as an instant.
QDateTime local(int y, int mo, int d, int h, int mi, int s = 0)
{
    // Berlin is at UTC+1 in December, so local(2026, 12, 16, 10, 0) is 09:00 UTC. QDateTime
    // compares instants, so a draft held in another time zone still equals the expected value.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone("Europe/Berlin")).toUTC();
}

class QuickAddComposerTest : public ::testing::Test
{
protected:
    // Must stay above defaults: members are built in the order they are declared, and defaults
    // takes its path from this folder. They are destroyed in reverse, so the folder is removed
    // last.
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    // Wed 2026-12-16 10:00 in Berlin.
    const QDateTime now = local(2026, 12, 16, 10, 0);
};

} // namespace

TEST_F(QuickAddComposerTest, UndatedEventsStartAtTheNextWholeHourOrNineOnTheDay)
{
    const EventDraft atTen = QuickAddComposer::eventDraft(QStringLiteral("Write report"), now, std::nullopt, berlin(), defaults);
    EXPECT_EQ(atTen.title, QStringLiteral("Write report"));
    // A now that is exactly on the hour moves on to the next one: 10:00 gives 11:00, not 10:00.
    EXPECT_EQ(atTen.start, local(2026, 12, 16, 11, 0));
    // No length is stored yet, so this is the built-in one of an hour.
    EXPECT_EQ(atTen.end, atTen.start.addSecs(3600));
    EXPECT_FALSE(atTen.isAllDay);
    EXPECT_FALSE(atTen.location);
    EXPECT_FALSE(atTen.calendarID);
    EXPECT_TRUE(atTen.alarms.isEmpty());
    EXPECT_EQ(atTen.availability, EventAvailability::busy);

    // A stored length replaces the built-in hour: 30 minutes are the 1800 seconds expected below.
    defaults.setInteger(QStringLiteral("calendar.defaultEventMinutes"), 30);
    // The selected day is passed as its midnight. With no time in the text the event starts at
    // 9:00 on that day, and the hour of now plays no part.
    const QDateTime day = local(2026, 12, 18, 0, 0);
    const EventDraft onDay = QuickAddComposer::eventDraft(QStringLiteral("Write report"), now, day, berlin(), defaults);
    EXPECT_EQ(onDay.start, local(2026, 12, 18, 9, 0));
    EXPECT_EQ(onDay.end, onDay.start.addSecs(1800));
}

TEST_F(QuickAddComposerTest, EventsStartOnTheWholeMinute)
{
    // "in 2 hours" counts from a now with seconds; the file must not get them.
    const QDateTime withSeconds = local(2026, 12, 16, 10, 0, 32);
    // These texts get their start in different ways: an offset from now, the next whole hour, and
    // a clock time that is written out. The offsets are the ones that could carry the 32 seconds
    // along.
    for (const char* text : { "Call in 2 hours", "Call in 45 minutes", "Call", "Call tomorrow at 3pm" }) {
        const EventDraft draft = QuickAddComposer::eventDraft(QString::fromLatin1(text), withSeconds, std::nullopt, berlin(), defaults);
        EXPECT_EQ(draft.start.time().second(), 0) << text;
        EXPECT_EQ(draft.start.time().msec(), 0) << text;
        EXPECT_EQ(draft.end.time().second(), 0) << text;
    }
    // 10:00:32 plus two hours is 12:00:32. The expected 12:00 shows that the seconds are cut off,
    // since rounding to the nearest minute would give 12:01.
    EXPECT_EQ(QuickAddComposer::eventDraft(QStringLiteral("Call in 2 hours"), withSeconds, std::nullopt, berlin(), defaults).start,
        local(2026, 12, 16, 12, 0));
}

TEST_F(QuickAddComposerTest, NextWholeHourAcrossClockChanges)
{
    // Both times are instants, and zoneID names the zone whose clock decides what a whole hour is.
    struct Row {
        const char* name;
        const char* zoneID;
        QDateTime now;
        QDateTime expected;
    };
    // Kolkata is at UTC+5:30, so its whole hours fall on half past in UTC. 10:00 there is 04:30
    // UTC and the expected 11:00 is 05:30 UTC; rounding in UTC would wrongly stop at 05:00.
    const QTimeZone kolkata("Asia/Kolkata");
    // The two clock-change rows are written in UTC because a Berlin wall-clock time can be missing
    // or mean two instants on those days. In both, 00:30 UTC leads to 01:00 UTC, a step of 30 real
    // minutes.
    const Row rows[] = {
        { "exactly on the hour", "Europe/Berlin", local(2026, 12, 16, 10, 0), local(2026, 12, 16, 11, 0) },
        { "a second past", "Europe/Berlin", local(2026, 12, 16, 10, 0, 1), local(2026, 12, 16, 11, 0) },
        // 02:00 does not exist on the spring-forward day: 01:30 CET is followed by 03:00 CEST.
        { "spring forward", "Europe/Berlin", QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC),
            QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC) },
        // 02:30 CEST: the next minute 0 is the repeated 02:00, now in CET.
        { "fall back", "Europe/Berlin", QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC),
            QDateTime(QDate(2026, 10, 25), QTime(1, 0), Qt::UTC) },
        { "half-hour offset", "Asia/Kolkata", QDateTime(QDate(2026, 12, 16), QTime(10, 0), kolkata).toUTC(),
            QDateTime(QDate(2026, 12, 16), QTime(11, 0), kolkata).toUTC() },
    };
    for (const Row& row : rows)
        EXPECT_EQ(QuickAddComposer::nextWholeHour(row.now, zone(row.zoneID)), row.expected) << row.name;
}

TEST_F(QuickAddComposerTest, LikelyKind)
{
    // Capitalised here and lower case in the texts, so a tag has to match its list without regard
    // to case.
    const QStringList lists { QStringLiteral("Errands") };
    // A tag that names a known list outweighs the date and time, which would otherwise make this
    // an event, as the same text without lists shows next.
    EXPECT_EQ(
        QuickAddComposer::likelyKind(QStringLiteral("Dentist tomorrow at 3pm #errands"), lists, now, berlin()), QuickAddKind::reminder);
    EXPECT_EQ(QuickAddComposer::likelyKind(QStringLiteral("Dentist tomorrow at 3pm #errands"), {}, now, berlin()), QuickAddKind::event);
    // With neither a date nor a time the text counts as a reminder.
    EXPECT_EQ(QuickAddComposer::likelyKind(QStringLiteral("Buy milk"), lists, now, berlin()), QuickAddKind::reminder);
    // Words that ask for a note do not select the note kind; the result is still a reminder.
    EXPECT_EQ(QuickAddComposer::likelyKind(QStringLiteral("New note: ideas"), {}, now, berlin()), QuickAddKind::reminder);
}

// The preview's clock time in each locale's short style: hours and minutes,
// never seconds, in 12 or 24 hours as the locale writes them; LANG=C as the
// POSIX English clock.
TEST_F(QuickAddComposerTest, PreviewTimesAreShortInEveryLocale)
{
    // The expected texts are UTF-8, hence fromUtf8 below. The gap before PM is U+202F, a narrow
    // no-break space, which is easily taken for a plain space when a failure is printed.
    struct Case {
        QLocale locale;
        const char* event;
        const char* reminder;
    };
    const Case cases[] = {
        { QLocale(QStringLiteral("en_US")), "Tomorrow at 12:30\u202FPM", "Due tomorrow at 12:30\u202FPM" },
        { QLocale(QStringLiteral("en_GB")), "Tomorrow at 12:30", "Due tomorrow at 12:30" },
        { QLocale(QStringLiteral("de_DE")), "Tomorrow at 12:30", "Due tomorrow at 12:30" },
        { QLocale::c(), "Tomorrow at 12:30\u202FPM", "Due tomorrow at 12:30\u202FPM" },
    };
    for (const Case& c : cases) {
        // The zone and weekday stay the same, so the locale is all that varies. It shapes the
        // clock time alone: the words remain English, even for de_DE.
        const CalendarHelper calendar(QTimeZone("Europe/Berlin"), c.locale, Weekday::monday);
        const std::string name = c.locale.name().toStdString();
        EXPECT_EQ(
            QuickAddComposer::preview(QuickAddKind::event, QStringLiteral("Lunch tomorrow at 12:30pm"), now, std::nullopt, {}, calendar)
                .detail,
            QString::fromUtf8(c.event))
            << name;
        EXPECT_EQ(
            QuickAddComposer::preview(QuickAddKind::reminder, QStringLiteral("Call tomorrow at 12:30pm"), now, std::nullopt, {}, calendar)
                .detail,
            QString::fromUtf8(c.reminder))
            << name;
    }
}

TEST_F(QuickAddComposerTest, Previews)
{
    const QStringList lists { QStringLiteral("Errands") };
    const QuickAddPreview event
        = QuickAddComposer::preview(QuickAddKind::event, QStringLiteral("Lunch tomorrow at 1pm"), now, std::nullopt, lists, berlin());
    EXPECT_EQ(event.title, QStringLiteral("Lunch"));
    EXPECT_EQ(event.detail, QStringLiteral("Tomorrow at 1:00\u202FPM"));

    const QuickAddPreview undated
        = QuickAddComposer::preview(QuickAddKind::event, QStringLiteral("Plan"), now, std::nullopt, lists, berlin());
    // An event without a date still shows a day and a time, unlike the undated reminder below,
    // which is just "Due today".
    EXPECT_TRUE(undated.detail.startsWith(QStringLiteral("Today at "))) << undated.detail.toStdString();

    const QuickAddPreview allDay
        = QuickAddComposer::preview(QuickAddKind::event, QStringLiteral("Holiday friday"), now, std::nullopt, lists, berlin());
    // A day named in the text without a time makes an all-day event. A day that is merely selected
    // gives a 9:00 start instead, as the first test shows.
    EXPECT_EQ(allDay.detail, QStringLiteral("Friday, all day"));

    const QuickAddPreview today
        = QuickAddComposer::preview(QuickAddKind::reminder, QStringLiteral("Buy milk"), now, std::nullopt, lists, berlin());
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(today, (QuickAddPreview { QStringLiteral("Buy milk"), QStringLiteral("Due today") }));

    const QuickAddPreview listed
        = QuickAddComposer::preview(QuickAddKind::reminder, QStringLiteral("Stamps tomorrow #errands"), now, std::nullopt, lists, berlin());
    EXPECT_EQ(listed.title, QStringLiteral("Stamps"));
    EXPECT_TRUE(listed.detail.startsWith(QStringLiteral("Due tomorrow \u00B7 "))) << listed.detail.toStdString();
    // Takes all that follows the first separator. Lower-casing it leaves open whether the list
    // shows as typed or as stored.
    EXPECT_EQ(listed.detail.section(QStringLiteral(" \u00B7 "), 1).toLower(), QStringLiteral("errands"));

    // The chip names the title that will be written and a range's end.
    const QuickAddPreview ranges[] = {
        { QStringLiteral("Team lunch"), QStringLiteral("Friday at 12:00\u202FPM \u2013 1:30\u202FPM") },
        { QStringLiteral("Ski trip"), QStringLiteral("Friday \u2013 Sunday, all day") },
        { QStringLiteral("Night shift"), QStringLiteral("Today at 10:00\u202FPM \u2013 Tomorrow at 6:00\u202FAM") },
        { QStringLiteral("Yoga every tuesday"), QString() },
    };
    // Matched by index with the expected previews above, so both arrays must keep the same order
    // and length. December 18 is the Friday after now. In 22:00-06:00 the end is earlier than the
    // start, so it falls on the next day.
    const char* lines[]
        = { "Team lunch dec 18 12:00-13:30", "Ski trip dec 18 - dec 20", "Night shift 22:00-06:00", "Yoga every tuesday 7am" };
    for (size_t i = 0; i < std::size(lines); ++i) {
        const QuickAddPreview range
            = QuickAddComposer::preview(QuickAddKind::event, QString::fromUtf8(lines[i]), now, std::nullopt, lists, berlin());
        EXPECT_EQ(range.title, ranges[i].title) << lines[i];
        // A null detail marks a row where the title alone is checked, as for the repeating event.
        if (!ranges[i].detail.isNull()) {
            EXPECT_EQ(range.detail, ranges[i].detail) << lines[i];
        }
    }

    // Relative words count from the selected day.
    const QuickAddPreview fromDay = QuickAddComposer::preview(
        QuickAddKind::reminder, QStringLiteral("Stamps tomorrow"), now, local(2026, 12, 17, 0, 0), lists, berlin());
    // The selected day is Thursday the 17th, so tomorrow is Friday the 18th. The label is still
    // worded from now, the 16th; counting from now throughout would give "Due tomorrow".
    EXPECT_EQ(fromDay.detail, QStringLiteral("Due Friday"));

    // Leading blank lines are skipped, so the title is the first line that has text.
    EXPECT_EQ(QuickAddComposer::preview(QuickAddKind::note, QStringLiteral("\n\nFirst line\nSecond"), now, std::nullopt, lists, berlin()),
        (QuickAddPreview { QStringLiteral("First line"), QStringLiteral("New note") }));
}

TEST_F(QuickAddComposerTest, DueDescriptions)
{
    EXPECT_EQ(QuickAddComposer::dueDescription(ReminderDue::date({ 2026, 12, 17 }), now, berlin()), QStringLiteral("tomorrow"));
    // Three days ahead is near enough for the bare weekday.
    EXPECT_EQ(QuickAddComposer::dueDescription(ReminderDue::date({ 2026, 12, 19 }), now, berlin()), QStringLiteral("Saturday"));
    // Twenty days ahead is shown as a date, and the year is left out although it differs from that
    // of now.
    EXPECT_EQ(QuickAddComposer::dueDescription(ReminderDue::date({ 2027, 1, 5 }), now, berlin()), QStringLiteral("Tue, Jan 5"));
    const QString withTime = QuickAddComposer::dueDescription(ReminderDue::dateTime(local(2026, 12, 16, 15, 0)), now, berlin());
    EXPECT_TRUE(withTime.startsWith(QStringLiteral("today at 3:00"))) << withTime.toStdString();
}
