/*
 * Checks the helpers that decide what the home page shows: card layout and titles, prefilled
 * drafts, the choice of recent notes, the split of reminders into due and overdue, and the range
 * of the day strip. They are called without an object, on plain values and fixed Berlin times, so
 * the results do not hang on the real clock. The prefills also read stored defaults, kept here in
 * a temporary folder that goes away with the test.
 */
#include "FeatureUI/Home/HomeDeck.h"
#include "CoreModels/Alarm.h"
#include "FeatureUI/Home/HomeDays.h"
#include "FeatureUI/Home/HomeReminderLists.h"
#include "FeatureUI/Home/RecentNotes.h"
#include "HomeTestSupport.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

TEST(HomeDeck, CardsAndLayout)
{
    EXPECT_EQ(HomeDeck::cards(HomeContentFilter::all), (QList { HomeCard::events, HomeCard::reminders, HomeCard::notes }));
    EXPECT_EQ(HomeDeck::cards(HomeContentFilter::notes), QList { HomeCard::notes });
    struct Case {
        double width;
        qsizetype cards;
        bool sideBySide;
    };
    // A card needs 260 of width: 780 / 3 is exactly 260 and fits, 779.5 / 3 is about 259.8 and
    // does not. A width that is not a number stacks the cards.
    const Case cases[] = { { 780, 3, true }, { 779.5, 3, false }, { 260, 1, true }, { 259.5, 1, false }, { 520, 2, true },
        { std::numeric_limits<double>::quiet_NaN(), 1, false } };
    for (const Case& c : cases)
        EXPECT_EQ(HomeDeck::sideBySide(c.width, c.cards), c.sideBySide) << c.width << " for " << c.cards;
    // Raw values match by exact case, so a stored text in another spelling gives no filter at all.
    EXPECT_FALSE(fromRawValue<HomeContentFilter>(u"All"));
    EXPECT_EQ(fromRawValue<HomeContentFilter>(u"events"), HomeContentFilter::events);
}

TEST(HomeDeck, TitlesAndCaptions)
{
    EXPECT_EQ(HomeDeck::eventsTitle(QStringLiteral("Today's")), u"Today's Events");
    EXPECT_EQ(HomeDeck::remindersTitle(QStringLiteral("This Week's")), u"This Week's Reminders");
    EXPECT_EQ(HomeDeck::eventsTitle(std::nullopt), u"Events");
    EXPECT_EQ(HomeDeck::remindersTitle(std::nullopt), u"Reminders");
    // The caption names the period only when the titles cannot: with "Today's" in the title it
    // would say the same thing twice.
    EXPECT_EQ(HomeDeck::caption(QStringLiteral("Today's"), QStringLiteral("Today")), std::nullopt);
    EXPECT_EQ(HomeDeck::caption(std::nullopt, QStringLiteral("Mar 3 \u2013 Mar 9")), QStringLiteral("Mar 3 \u2013 Mar 9"));
}

TEST(HomeDeck, Prefills)
{
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    const QDateTime now = berlin(2026, 12, 18, 15, 7);
    struct Case {
        const char* name;
        nlohmann::json minutes; // null: no key
        nlohmann::json alert;
        qint64 lengthSeconds;
        QList<Alarm> alarms;
    };
    // Lengths are stored in minutes and checked in seconds: 45 gives 2700, and 3 is raised to 5,
    // hence 300. A missing or non-numeric length falls back to 60 minutes. An alert of 0 is a real
    // alarm at the start, which sets it apart from a missing or negative one.
    const Case cases[] = {
        { "no keys", nullptr, nullptr, 3600, {} },
        { "3 minutes count as 5", 3, nullptr, 300, {} },
        { "a text counts as none", "ninety", nullptr, 3600, {} },
        { "alert at the start", nullptr, 0, 3600, { Alarm::relative(-0.0) } },
        { "a negative alert is none", 45, -5, 2700, {} },
    };
    for (const Case& c : cases) {
        // The cases share one store and a null field writes nothing, so without the removal a
        // value from the case before would be read as this one's.
        defaults.remove(QStringLiteral("calendar.defaultEventMinutes"));
        defaults.remove(QStringLiteral("calendar.defaultAlertMinutes"));
        if (!c.minutes.is_null())
            defaults.setValue(QStringLiteral("calendar.defaultEventMinutes"), c.minutes);
        if (!c.alert.is_null())
            defaults.setValue(QStringLiteral("calendar.defaultAlertMinutes"), c.alert);
        const EventDraft draft = HomeDeck::eventPrefill(now, defaults);
        EXPECT_EQ(draft.start, now) << c.name;
        EXPECT_EQ(draft.start.secsTo(draft.end), c.lengthSeconds) << c.name;
        EXPECT_EQ(draft.alarms, c.alarms) << c.name;
        EXPECT_EQ(draft.calendarID, std::nullopt) << c.name;
        EXPECT_FALSE(draft.isAllDay) << c.name;
        EXPECT_EQ(draft.availability, EventAvailability::busy) << c.name;
    }
    // Set only after the loop, whose cases expect no calendar ID.
    defaults.setString(QStringLiteral("calendar.defaultCalendarID"), QStringLiteral("work"));
    defaults.setString(QStringLiteral("reminders.defaultListID"), QStringLiteral("errands"));
    EXPECT_EQ(HomeDeck::eventPrefill(now, defaults).calendarID, QStringLiteral("work"));
    const ReminderDraft reminder = HomeDeck::reminderPrefill(defaults);
    EXPECT_EQ(reminder.listID, QStringLiteral("errands"));
    EXPECT_EQ(reminder.due, std::nullopt);
    EXPECT_EQ(reminder.priority, ReminderPriority::none);
}

namespace {

// Without a folder name the folder ID stays unset, which stands for a note whose folder is not
// known.
NoteSummary note(const char* id, std::optional<QDateTime> modified, const char* folder = nullptr, bool locked = false)
{
    NoteSummary summary;
    summary.id.appleScriptID = QString::fromLatin1(id);
    summary.modificationDate = std::move(modified);
    if (folder)
        summary.folderID = NotesObjectID { QString::fromLatin1(folder), std::nullopt, std::nullopt };
    summary.isLocked = locked;
    return summary;
}

NoteFolder folder(const char* id, NoteFolder::Kind kind)
{
    NoteFolder result;
    result.id.appleScriptID = QString::fromLatin1(id);
    result.kind = kind;
    return result;
}

QStringList idsOf(const QList<NoteSummary>& notes)
{
    QStringList ids;
    for (const NoteSummary& summary : notes)
        ids << summary.id.appleScriptID;
    return ids;
}

} // namespace

TEST(RecentNotes, Select)
{
    // Two deleted-items folders, so that leaving out the notes of just one of them would show.
    const QList<NoteFolder> folders { folder("inbox", NoteFolder::Kind::regular), folder("trash-a", NoteFolder::Kind::recentlyDeleted),
        folder("trash-b", NoteFolder::Kind::recentlyDeleted) };
    // "locked" has the latest date and still has to go, and "loose" has no folder and still has to
    // stay. What remains is sorted newest first, June before January, with the undated note last.
    const QList<NoteSummary> mixed { note("old", berlin(2026, 1, 1), "inbox"), note("binned", berlin(2026, 12, 1), "trash-b"),
        note("locked", berlin(2026, 12, 2), "inbox", true), note("loose", berlin(2026, 6, 1)), note("undated", std::nullopt, "inbox"),
        note("binned-too", berlin(2026, 11, 1), "trash-a") };
    EXPECT_EQ(idsOf(RecentNotes::select(folders, mixed)), (QStringList { "loose", "old", "undated" }));
    // Folders failed: the trash is listed, the locked note still is not.
    EXPECT_EQ(idsOf(RecentNotes::select({}, mixed)), (QStringList { "binned", "binned-too", "loose", "old", "undated" }));

    // Ten qualifying notes, two undated: the eight newest dated ones.
    QList<NoteSummary> ten;
    // The dates run from 1 to 8 December, so "7" is the newest and the expected order is the
    // reverse of the input.
    for (int i = 0; i < 8; ++i)
        ten << note(QByteArray::number(i).constData(), berlin(2026, 12, 1 + i));
    // The undated notes go in the middle and at the front, where cutting the list to eight before
    // sorting would keep them and lose dated ones.
    ten.insert(3, note("u1", std::nullopt));
    ten.insert(0, note("u2", std::nullopt));
    EXPECT_EQ(idsOf(RecentNotes::select(folders, ten)), (QStringList { "7", "6", "5", "4", "3", "2", "1", "0" }));
    // Fewer dated notes: the undated follow in the provider's order; equal dates keep it too.
    const QList<NoteSummary> few { note("u1", std::nullopt), note("a", berlin(2026, 5, 5)), note("u2", std::nullopt),
        note("b", berlin(2026, 5, 5)) };
    EXPECT_EQ(idsOf(RecentNotes::select(folders, few)), (QStringList { "a", "b", "u1", "u2" }));
}

TEST(HomeReminderLists, PastDueAndSections)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 18, 15);
    // Past due goes by the day, not the time: on the 18th at 15:00 a reminder due at 09:00 the
    // same day is still due, one from the 17th is past due. Completed and undated reminders never
    // count.
    const Reminder yesterday = homeReminder(QStringLiteral("yesterday"), ReminderDue::date({ 2026, 12, 17 }));
    const Reminder earlierToday = homeReminder(QStringLiteral("earlier today"), ReminderDue::dateTime(berlin(2026, 12, 18, 9)));
    const Reminder todayDate = homeReminder(QStringLiteral("today"), ReminderDue::date({ 2026, 12, 18 }));
    const Reminder doneLastWeek = homeReminder(QStringLiteral("done last week"), ReminderDue::date({ 2026, 12, 10 }), true);
    const Reminder undated = homeReminder(QStringLiteral("undated"), std::nullopt);
    const Reminder agendaOverdue = homeReminder(QStringLiteral("long overdue"), ReminderDue::date({ 2026, 11, 2 }));
    EXPECT_TRUE(HomeReminderLists::isPastDue(yesterday, now, calendar));
    for (const Reminder& reminder : { earlierToday, todayDate, doneLastWeek, undated })
        EXPECT_FALSE(HomeReminderLists::isPastDue(reminder, now, calendar)) << reminder.title.toStdString();

    const QList<Reminder> period { yesterday, earlierToday, todayDate, doneLastWeek, undated };
    // The past-due "yesterday" leaves the due list whatever the switch says; the switch only
    // decides whether it turns up under overdue or nowhere.
    const auto off = HomeReminderLists::build(period, { agendaOverdue }, false, now, calendar, {});
    EXPECT_EQ(titlesOf(off.due), (QStringList { "earlier today", "today", "done last week", "undated" }));
    EXPECT_TRUE(off.overdue.isEmpty());
    const auto on = HomeReminderLists::build(period, { agendaOverdue }, true, now, calendar, {});
    EXPECT_EQ(titlesOf(on.due), titlesOf(off.due));
    // Overdue reminders come from two sources, the separate overdue list and the period itself,
    // and end up in one list: 2 November, then 17 December.
    EXPECT_EQ(titlesOf(on.overdue), (QStringList { "long overdue", "yesterday" }));
    // Only a past-due reminder, switch off: both lists are empty.
    EXPECT_EQ(HomeReminderLists::build({ yesterday }, {}, false, now, calendar, {}), HomeReminderLists::Lists {});
    // Each list goes through the arranging once.
    int arranged = 0;
    // The callback gets each list by value and its result is what is shown, so the input stays as
    // it was. Two calls are expected, one for due and one for overdue.
    const auto reversed = HomeReminderLists::build(period, { agendaOverdue }, true, now, calendar, [&](QList<Reminder> list) {
        ++arranged;
        std::reverse(list.begin(), list.end());
        return list;
    });
    EXPECT_EQ(arranged, 2);
    EXPECT_EQ(titlesOf(reversed.overdue), (QStringList { "yesterday", "long overdue" }));

    EXPECT_EQ(HomeReminderLists::emptyMessage(false, QStringLiteral("today")), u"Nothing due today.");
    EXPECT_EQ(HomeReminderLists::emptyMessage(true, QStringLiteral("in Mar 3 \u2013 Mar 9")),
        QStringLiteral("Nothing overdue or due in Mar 3 \u2013 Mar 9."));
    EXPECT_EQ(HomeReminderLists::sectionHeader(QStringLiteral("Overdue"), 3), QStringLiteral("Overdue \u00B7 3"));
}

TEST(HomeReminderLists, DragSiblingsShareTheDueDayAndState)
{
    const Reminder a = homeReminder(QStringLiteral("a"), ReminderDue::date({ 2026, 12, 18 }));
    const Reminder b = homeReminder(QStringLiteral("b"), ReminderDue::date({ 2026, 12, 18 }));
    const Reminder done = homeReminder(QStringLiteral("done"), ReminderDue::date({ 2026, 12, 18 }), true);
    const Reminder other = homeReminder(QStringLiteral("other day"), ReminderDue::date({ 2026, 12, 19 }));
    const Reminder timed = homeReminder(QStringLiteral("timed"), ReminderDue::dateTime(berlin(2026, 12, 18, 9)));
    const Reminder undated = homeReminder(QStringLiteral("undated"), std::nullopt);
    // Siblings share the due date and the completed state and have no time of day. They keep the
    // section's order and include the dragged reminder itself, so dragging "a" or "b" gives the
    // same list. A timed or undated reminder has no siblings, not even itself.
    const QList<Reminder> section { a, timed, done, other, b, undated };
    struct Case {
        const Reminder& dragged;
        QStringList siblings;
    };
    const Case cases[] = {
        { a, { "a", "b" } },
        { b, { "a", "b" } },
        { done, { "done" } },
        { other, { "other day" } },
        { timed, {} },
        { undated, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(titlesOf(HomeReminderLists::dragSiblings(section, c.dragged.id)), c.siblings) << c.dragged.title.toStdString();
    // "b" is due on the same day as "a", but the dragged ID has to be found in the section first.
    EXPECT_TRUE(HomeReminderLists::dragSiblings({ b }, a.id).isEmpty()) << "not in this section";
}

TEST(HomeDays, Ranges)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 18, 15);
    struct Case {
        const char* name;
        QDateTime selected;
        qsizetype count;
        QDateTime first;
        QDateTime last;
    };
    // The strip runs from a year before the earlier of today and the selected day to a year after
    // the later one. For today that is 365 + 1 + 365 = 731 tiles; 400 days ahead the end moves out
    // and gives 365 + 1 + 765 = 1131; 10 days back the start moves and gives 741.
    const Case cases[] = {
        { "today", now, 731, berlin(2025, 12, 18), berlin(2027, 12, 18) },
        { "400 days ahead", *calendar.addingDays(400, now), 1131, berlin(2025, 12, 18), *calendar.addingDays(765, berlin(2026, 12, 18)) },
        { "10 days back", berlin(2026, 12, 8, 9), 741, berlin(2025, 12, 8), berlin(2027, 12, 18) },
        { "18:30 counts by its day", berlin(2026, 12, 18, 18, 30), 731, berlin(2025, 12, 18), berlin(2027, 12, 18) },
    };
    for (const Case& c : cases) {
        const QList<QDateTime> days = HomeDays::days(c.selected, now, calendar);
        // Stops the test on a wrong count, because constFirst() and constLast() must not be called
        // on an empty list.
        ASSERT_EQ(days.size(), c.count) << c.name;
        EXPECT_EQ(days.constFirst(), c.first) << c.name;
        EXPECT_EQ(days.constLast(), c.last) << c.name;
        EXPECT_TRUE(days.contains(calendar.startOfDay(c.selected))) << c.name;
    }
    // Every tile starts its day, over both clock changes.
    const QList<QDateTime> days = HomeDays::days(now, now, calendar);
    // Steps of 24 hours would fail here: the October day of the clock change has 25 hours, so the
    // next tile would start at 23:00 on the same day.
    for (const QDateTime& day : days)
        ASSERT_EQ(calendar.startOfDay(day), day);
    // Day arithmetic that fails (the end of the calendar's range): the selected day alone.
    const QDateTime farEnd = QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::max() - qint64(30) * 86'400'000, Qt::UTC);
    // The selected day lies 30 days before the largest 64-bit millisecond count, so a year after
    // it cannot be expressed. One tile remains, which keeps the selected day on the strip.
    const QList<QDateTime> lone = HomeDays::days(farEnd, now, calendar);
    EXPECT_EQ(lone, QList { calendar.startOfDay(farEnd) });
}
