/*
 * Tests the rules that decide what the tabs show: where the calendar list opens, an event's
 * subtitle, overdue reminders, marked days, the strip's days and their wording. The rules take the
 * time and, where days matter, the calendar as arguments, so fixed Berlin dates make the results
 * repeatable. The scroll and subtitle rules run as tables of named cases. The last two tests cover
 * the strip's tile keys, which select a day on the panel model or step to a neighbouring tile.
 */
#include "FeatureUI/Notch/Tabs/NotchTabRules.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/Tabs/NotchStripDays.h"
#include "Platform/Clock.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QDateTime rulesAt(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

CalendarHelper rulesCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// An event on 16 December between two full Berlin hours. The key is the title too, and must parse
// as an event id.
CalendarEvent ruleEvent(const char* key, int startHour, int endHour, bool allDay = false)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(QString::fromLatin1(key));
    event.title = QString::fromLatin1(key);
    event.start = rulesAt(2026, 12, 16, startHour);
    event.end = rulesAt(2026, 12, 16, endHour);
    event.isAllDay = allDay;
    return event;
}

// The hour and minute are the current time on the events' day. An empty target means that the list
// does not scroll.
struct ScrollCase {
    const char* name;
    QList<CalendarEvent> events;
    int hour;
    int minute;
    std::optional<QString> target;
};

class NotchScrollTarget : public testing::TestWithParam<ScrollCase>
{
};

struct SubtitleCase {
    const char* name;
    std::optional<QString> notes;
    std::optional<QString> location;
    std::optional<QUrl> url;
    std::optional<QString> subtitle;
};

class NotchRowSubtitle : public testing::TestWithParam<SubtitleCase>
{
};

// A meeting link the rules recognise: it becomes "Video call", while the ordinary web address in
// the table gives no subtitle.
const QString kMeet = QStringLiteral("https://meet.google.com/abc-defg-hij");

} // namespace

TEST_P(NotchScrollTarget, OpensAtTheCurrentEventOnceOneHasEnded)
{
    const ScrollCase& c = GetParam();
    const std::optional<EventID> target = NotchTabRules::scrollTarget(c.events, rulesAt(2026, 12, 16, c.hour, c.minute));
    // Compares storage keys instead of ids, so the table can name its targets as plain strings.
    EXPECT_EQ(target ? std::optional<QString>(target->storageKey()) : std::nullopt, c.target);
}

// A target needs an event that has ended and another that has not. At 10:30 "a" (9 to 10) is over,
// so the list opens at "b". At 8:30 nothing has ended, and at 12:30 nothing is left. An end equal
// to the current time counts as ended, hence the 10:00 case. In the last case "a" is running but
// no event has ended, so there is no target.
INSTANTIATE_TEST_SUITE_P(Cases, NotchScrollTarget,
    testing::Values(ScrollCase { "betweenEvents", { ruleEvent("a", 9, 10), ruleEvent("b", 11, 12) }, 10, 30, QStringLiteral("b") },
        ScrollCase { "beforeAny", { ruleEvent("a", 9, 10), ruleEvent("b", 11, 12) }, 8, 30, std::nullopt },
        ScrollCase { "afterAll", { ruleEvent("a", 9, 10), ruleEvent("b", 11, 12) }, 12, 30, std::nullopt },
        ScrollCase { "inProgressWins", { ruleEvent("a", 7, 8), ruleEvent("b", 9, 10) }, 9, 30, QStringLiteral("b") },
        ScrollCase { "endedAtTheMinute", { ruleEvent("a", 9, 10), ruleEvent("b", 11, 12) }, 10, 0, QStringLiteral("b") },
        ScrollCase { "allDaySkipped", { ruleEvent("d", 0, 23, true), ruleEvent("a", 9, 10) }, 9, 30, std::nullopt }),
    [](const testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

TEST_P(NotchRowSubtitle, NotesThenLocationThenVideoCall)
{
    const SubtitleCase& c = GetParam();
    CalendarEvent event = ruleEvent("e", 9, 10);
    event.notes = c.notes;
    event.location = c.location;
    event.url = c.url;
    EXPECT_EQ(NotchTabRules::subtitle(event), c.subtitle);
}

// The first non-empty line of the notes wins unless it is a link; then the notes are passed over
// entirely, so "more" is not used and the location is next. Line breaks include U+0085, U+2028,
// U+2029 and CR LF. Spaces within the chosen line are kept, and an empty location counts as none.
INSTANTIATE_TEST_SUITE_P(Cases, NotchRowSubtitle,
    testing::Values(
        SubtitleCase { "agendaOverLink", QStringLiteral("Agenda\n") + kMeet, std::nullopt, std::nullopt, QStringLiteral("Agenda") },
        SubtitleCase {
            "linkLineGivesLocation", kMeet + QStringLiteral("\nmore"), QStringLiteral("Room 4"), std::nullopt, QStringLiteral("Room 4") },
        SubtitleCase { "linkLineAlone", kMeet, std::nullopt, std::nullopt, QStringLiteral("Video call") },
        SubtitleCase { "linkLocation", std::nullopt, kMeet, std::nullopt, QStringLiteral("Video call") },
        SubtitleCase { "notesFirstAfterEmptyLines", QStringLiteral("\n\nBring slides"), QStringLiteral("Room 4"), std::nullopt,
            QStringLiteral("Bring slides") },
        SubtitleCase { "webAddressHidden", std::nullopt, QStringLiteral("https://example.com/office"), std::nullopt, std::nullopt },
        SubtitleCase {
            "nextLineSeparator", QStringLiteral("\u0085\u2028First\u2029Second"), std::nullopt, std::nullopt, QStringLiteral("First") },
        SubtitleCase { "untrimmed", QStringLiteral("  Spaced  \r\nx"), std::nullopt, std::nullopt, QStringLiteral("  Spaced  ") },
        SubtitleCase { "emptyLocation", std::nullopt, QString(), std::nullopt, std::nullopt },
        SubtitleCase { "urlFieldOnly", std::nullopt, std::nullopt, QUrl(kMeet), QStringLiteral("Video call") },
        SubtitleCase { "nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt }),
    [](const testing::TestParamInfo<SubtitleCase>& info) { return std::string(info.param.name); });

// A due date without a time stays open through its whole day, even at 23:59, and is overdue from
// the next day. A due time is overdue once it lies strictly in the past: a minute ago is, this
// very instant is not. Completed and undated reminders are not overdue.
TEST(NotchTabRules, OverdueAtTheInstantAndByDay)
{
    const CalendarHelper calendar = rulesCalendar();
    const QDateTime now = rulesAt(2026, 12, 16, 8);
    const auto due = [](std::optional<ReminderDue> value, bool completed = false) {
        Reminder reminder;
        reminder.due = std::move(value);
        reminder.isCompleted = completed;
        return reminder;
    };
    EXPECT_FALSE(NotchTabRules::isOverdue(due(ReminderDue::date({ 2026, 12, 16 })), rulesAt(2026, 12, 16, 23, 59), calendar));
    EXPECT_TRUE(NotchTabRules::isOverdue(due(ReminderDue::date({ 2026, 12, 15 })), now, calendar));
    EXPECT_TRUE(NotchTabRules::isOverdue(due(ReminderDue::dateTime(now.addSecs(-60))), now, calendar));
    EXPECT_FALSE(NotchTabRules::isOverdue(due(ReminderDue::dateTime(now)), now, calendar));
    EXPECT_FALSE(NotchTabRules::isOverdue(due(ReminderDue::date({ 2026, 12, 1 }), true), now, calendar));
    EXPECT_FALSE(NotchTabRules::isOverdue(due(std::nullopt), now, calendar));
}

TEST(NotchTabRules, ReminderMarksSkipCompletedUndatedAndOutOfSpan)
{
    const CalendarHelper calendar = rulesCalendar();
    const QDateTime now = rulesAt(2026, 12, 16, 10);
    // For 16 December this runs from 2 December up to, but not including, 15 February 2027.
    const NotchWeek::Interval range = NotchWeek::stripRange(now, calendar);
    const auto reminder = [](std::optional<ReminderDue> value, bool completed = false) {
        Reminder r;
        r.due = std::move(value);
        r.isCompleted = completed;
        return r;
    };
    // Three of the seven survive. 10 December is past but inside the span, and 20 December at
    // 23:30 counts for its Berlin day. 14 February is the last day of the span, while 15 February
    // is already its exclusive end. The completed, the undated and the November reminder drop out.
    const QList<Reminder> reminders { reminder(ReminderDue::date({ 2026, 12, 10 })),
        reminder(ReminderDue::dateTime(rulesAt(2026, 12, 20, 23, 30))), reminder(ReminderDue::date({ 2026, 12, 11 }), true),
        reminder(std::nullopt), reminder(ReminderDue::date({ 2026, 11, 1 })), reminder(ReminderDue::date({ 2027, 2, 15 })),
        reminder(ReminderDue::date({ 2027, 2, 14 })) };
    const QSet<QDate> marked = NotchTabRules::markedDates(NotchTabRules::markedReminderDays(reminders, range, calendar), calendar);
    EXPECT_EQ(marked, (QSet<QDate> { QDate(2026, 12, 10), QDate(2026, 12, 20), QDate(2027, 2, 14) }));
    // A marked element that is not the start of its day marks nothing.
    EXPECT_TRUE(NotchTabRules::markedDates({ rulesAt(2026, 12, 16, 1) }, calendar).isEmpty());
}

// The strip starts 14 days before today, so today sits at index 14 and the last of the 75 days is
// 60 days ahead. 25 October lasts 25 hours in Berlin: adding 24 hours to its midnight gives 23:00
// on the same date, so stepping by seconds would repeat a day.
TEST(NotchTabRules, StripHasSeventyFiveConsecutiveDaysAcrossDaylightSaving)
{
    const CalendarHelper calendar = rulesCalendar();
    // Berlin leaves summer time on 25 October 2026.
    const QList<QDate> days = NotchTabRules::stripDays(rulesAt(2026, 10, 20, 23, 30), calendar);
    ASSERT_EQ(days.size(), 75);
    EXPECT_EQ(days.first(), QDate(2026, 10, 6));
    EXPECT_EQ(days[14], QDate(2026, 10, 20));
    EXPECT_EQ(days.last(), QDate(2026, 12, 19));
    for (qsizetype i = 1; i < days.size(); ++i)
        EXPECT_EQ(days[i - 1].addDays(1), days[i]);
}

// Today and tomorrow have words of their own, and Saturday, three days ahead, goes by its weekday.
// A past day gets its date: even yesterday reads "on Tue, Dec 15".
TEST(NotchTabRules, DayPhrases)
{
    const CalendarHelper calendar = rulesCalendar();
    const QDateTime now = rulesAt(2026, 12, 16, 10); // a Wednesday
    EXPECT_EQ(NotchTabRules::dayPhrase(QDate(2026, 12, 16), now, calendar), QStringLiteral("today"));
    EXPECT_EQ(NotchTabRules::dayPhrase(QDate(2026, 12, 17), now, calendar), QStringLiteral("tomorrow"));
    EXPECT_EQ(NotchTabRules::dayPhrase(QDate(2026, 12, 19), now, calendar), QStringLiteral("on Saturday"));
    EXPECT_EQ(NotchTabRules::dayPhrase(QDate(2026, 12, 15), now, calendar), QStringLiteral("on Tue, Dec 15"));
}

// The limit is inclusive and grows with the step: a step of 12 needs 316 + 12 = 328 points, so 328
// shows the controls and 327.5 does not.
TEST(NotchTabRules, FocusControlsNeedThreeHundredSixteenPointsPlusAStep)
{
    EXPECT_TRUE(NotchTabRules::showsControls(316 + 12, 12));
    EXPECT_FALSE(NotchTabRules::showsControls(316 + 12 - 0.5, 12));
    EXPECT_TRUE(NotchTabRules::showsControls(400, 12));
}

TEST(NotchStripDaysSelect, ATileKeySelectsItsDayOnThePanelModel)
{
    // The panel model takes the day as a moment in its own calendar, here
    // one far west of UTC, where the tile's local midnight is the day before.
    const CalendarHelper honolulu(QTimeZone("Pacific/Honolulu"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    // The clock reads 11:00 UTC, which is 01:00 on 16 December in Honolulu. Midnight of the 19th
    // in Berlin would be 13:00 on the 18th there, so passing on such a moment would select the
    // wrong day.
    NotchPanelModel panel(NotchTab::Calendar, std::make_shared<FixedClock>(rulesAt(2026, 12, 16, 12)), honolulu);
    EXPECT_TRUE(NotchStripDays::select(&panel, QStringLiteral("2026-12-19")));
    EXPECT_EQ(panel.selectedDay(), QDate(2026, 12, 19));
    EXPECT_FALSE(NotchStripDays::select(&panel, QStringLiteral("2026-12-19"))); // already selected
    // A key that is not a date is refused and leaves the earlier selection in place, as the next
    // check confirms.
    EXPECT_FALSE(NotchStripDays::select(&panel, QStringLiteral("not a day")));
    EXPECT_EQ(panel.selectedDay(), QDate(2026, 12, 19));
}

// The strip's arrow keys: a tile on from the day's, held within the window;
// a day the window lacks starts from today.
TEST(NotchStripDaysSelect, AnArrowMovesToTheNeighbouringTile)
{
    NotchStripDays strip;
    // Needed before days() is read, because the window is laid out around this moment.
    strip.setNow(rulesAt(2026, 12, 16, 12));
    // The ends are read from the strip itself, so the edge checks do not depend on the window's
    // length.
    const QString first = strip.days().first().toMap().value(QStringLiteral("key")).toString();
    const QString last = strip.days().last().toMap().value(QStringLiteral("key")).toString();
    EXPECT_EQ(strip.steppedKey(QStringLiteral("2026-12-16"), 1), QStringLiteral("2026-12-17"));
    EXPECT_EQ(strip.steppedKey(QStringLiteral("2026-12-16"), -1), QStringLiteral("2026-12-15"));
    EXPECT_EQ(strip.steppedKey(first, -1), first);
    EXPECT_EQ(strip.steppedKey(last, 1), last);
    // The step is not added in this case: the result is today's tile, not the one after it.
    EXPECT_EQ(strip.steppedKey(QStringLiteral("1999-01-01"), 1), strip.todayKey());
}
