/*
 * Checks the calendar page, which joins the calendar model to navigation, search, the agenda rows
 * and the visibility list. The focused date, view mode and week preferences lead to a title and,
 * once the page has appeared, to fetches; the view shown follows only when its events are there.
 * Search text goes to the index, and the hits come back sorted by date, with answers to outdated
 * text dropped. Much of the work lands later on the event loop, so tests wait for a state or a
 * signal before they check.
 */
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using ViewMode = CalendarModel::ViewMode;

namespace {

// Berlin wall time as a UTC moment: 5 March 2025 at 10:00 becomes 09:00 UTC.
QDateTime pageBerlin(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// The page is declared last because it is built from the other members; it is also destroyed
// first, while they still exist.
struct PageFixture {
    ServicesHarness harness;
    // Navigation has its own fixed now in March 2025, while the page reads the harness clock,
    // which stands in December 2026. A test that creates events around the clock's now has to move
    // the focused date there to see them.
    NavigationModel navigation { [] { return pageBerlin(2025, 3, 5, 10); } };
    CalendarPageModel page { *harness.services, navigation, *harness.defaults, harness.clock,
        CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday) };

    // Counts the calls recorded under this exact name, so the string must match what the harness
    // calendar records. Tests compare counts before and after a step to tell whether it caused a
    // fetch.
    int eventFetches() const
    {
        return static_cast<int>(harness.calendar->recordedCalls().count(QStringLiteral("events(in:calendarIDs:)")));
    }
    // "Standup" in "Work", an hour from the clock's now.
    CalendarEvent createStandup()
    {
        // The event runs for half an hour, from 3600 to 5400 seconds after now, in the calendar
        // with id "cal-1".
        EventDraft draft;
        draft.title = QStringLiteral("Standup");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = harness.clock->now().addSecs(3600);
        draft.end = harness.clock->now().addSecs(5400);
        return await(harness.calendar->createEvent(draft));
    }
    // Waits for the index to take the document, so a search started afterwards can find it. The
    // body repeats the title, so a title's words match there as well.
    void index(const QString& key, const QString& title, ItemKind kind = ItemKind::event, std::optional<QDateTime> start = std::nullopt)
    {
        SearchDocument document { { kind, key }, title, QStringLiteral("Body of ") + title, std::nullopt, start, std::nullopt,
            harness.clock->now() };
        await(harness.givenSearchIndex->upsert({ document }));
    }
};

CalendarEvent pageEvent(const QString& id, const QDateTime& start, const QDateTime& end, bool allDay = false)
{
    CalendarEvent event;
    // Dereferenced unchecked, so the id must be a readable storage key, as the plain words used
    // below are. It doubles as the title.
    event.id = *EventID::fromStorageKey(id);
    event.title = id;
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    return event;
}

} // namespace

TEST(CalendarPage, RangeTitles)
{
    PageFixture f;
    struct Case {
        ViewMode mode;
        QDateTime focused;
        int dayCount;
        const char* title;
    };
    // Weeks run from Monday, and titles name the last day shown, not the exclusive end of the
    // range. An agenda covers 14 days: from 27 December its last day is 9 January. The year is
    // written once when both ends share it.
    const Case cases[] = {
        { ViewMode::week, pageBerlin(2025, 3, 5, 10), 7, "Mar 3 – Mar 9, 2025" },
        { ViewMode::week, pageBerlin(2025, 3, 5, 10), 5, "Mar 3 – Mar 7, 2025" },
        { ViewMode::week, pageBerlin(2025, 4, 2), 7, "Mar 31 – Apr 6, 2025" },
        // Across New Year each end names its own year.
        { ViewMode::week, pageBerlin(2025, 12, 31), 7, "Dec 29, 2025 – Jan 4, 2026" },
        { ViewMode::week, pageBerlin(2025, 12, 31), 5, "Dec 29, 2025 – Jan 2, 2026" },
        { ViewMode::week, pageBerlin(2025, 12, 24), 7, "Dec 22 – Dec 28, 2025" },
        { ViewMode::agenda, pageBerlin(2026, 12, 27, 9), 7, "Dec 27, 2026 – Jan 9, 2027" },
        { ViewMode::agenda, pageBerlin(2026, 12, 18, 9), 7, "Dec 18 – Dec 31, 2026" },
        { ViewMode::month, pageBerlin(2025, 3, 15), 7, "March 2025" },
        { ViewMode::agenda, pageBerlin(2025, 3, 3, 18), 7, "Mar 3 – Mar 16, 2025" },
    };
    // One page goes through all the rows, so the title has to follow each change of length, mode
    // and date.
    for (const auto& c : cases) {
        f.harness.defaults->setInteger(PreferenceKey::calendarWeekDayCount.name, c.dayCount);
        f.page.model()->setViewMode(c.mode);
        f.navigation.setFocusedDate(c.focused);
        EXPECT_EQ(f.page.rangeTitle(), QString::fromUtf8(c.title)) << c.title;
    }
    // A week from Sunday.
    f.harness.defaults->setInteger(PreferenceKey::calendarWeekStart.name, 1);
    f.harness.defaults->setInteger(PreferenceKey::calendarWeekDayCount.name, 7);
    f.page.model()->setViewMode(ViewMode::week);
    f.navigation.setFocusedDate(pageBerlin(2025, 4, 2));
    // The same 2 April read "Mar 31 – Apr 6" above with weeks from Monday.
    EXPECT_EQ(f.page.rangeTitle(), QString::fromUtf8("Mar 30 – Apr 5, 2025"));
    f.navigation.setFocusedDate(pageBerlin(2026, 12, 30));
    EXPECT_EQ(f.page.rangeTitle(), QString::fromUtf8("Dec 27, 2026 – Jan 2, 2027"));
}

// A switch keeps the view on screen whole until the new one has its events:
// at every change the views hear of, the title is the shown view's own and
// an agenda on screen still has its rows (no "No events in this range."
// on the way out, no new title over the old view).
TEST(CalendarPage, SwitchesShowTheOldViewWholeUntilTheNewOneHasItsEvents)
{
    PageFixture f;
    // Puts "Standup" within reach of the agenda, week and month views alike, so no view is rightly
    // empty during the switches.
    f.navigation.setFocusedDate(f.harness.clock->now());
    f.createStandup();
    f.page.appear();
    ASSERT_TRUE(spinUntil([&] { return f.page.model()->hasLoaded(); }));

    // Asking for a mode does not show it at once. A switch counts as settled when the page shows
    // the new view and the model holds the events around the focused date.
    const auto settleIn = [&](ViewMode mode) {
        f.page.setViewModeIndex(static_cast<int>(mode));
        return spinUntil([&] {
            return f.page.shownViewModeIndex() == static_cast<int>(mode) && f.page.model()->holdsEventsAround(f.navigation.focusedDate());
        });
    };
    // The first round only learns the settled title of each view. These stay valid as references
    // because the focused date does not move afterwards.
    QHash<int, QString> titles;
    for (const ViewMode mode : { ViewMode::agenda, ViewMode::month, ViewMode::week }) {
        ASSERT_TRUE(settleIn(mode));
        titles.insert(static_cast<int>(mode), f.page.rangeTitle());
    }

    // Problems are collected and compared at the end, so a failure lists each bad moment instead
    // of only the first.
    QStringList wrong;
    // Looks up the title by the view shown, not the one asked for: while a switch is under way the
    // two differ, and the old view must keep its own title and rows.
    const auto check = [&](const char* what) {
        const int shown = f.page.shownViewModeIndex();
        if (f.page.rangeTitle() != titles.value(shown))
            wrong << QStringLiteral("%1: title %2 over view %3").arg(QString::fromLatin1(what), f.page.rangeTitle()).arg(shown);
        if (shown == static_cast<int>(ViewMode::agenda) && f.page.agendaRows()->count() == 0)
            wrong << QStringLiteral("%1: an empty agenda").arg(QString::fromLatin1(what));
    };
    // Goes before what the checks read.
    QObject watch;
    // Sender and receiver live in one thread, so each handler runs inside the emit and sees the
    // page just as a view bound to that signal would. A check after the loop would miss states
    // that last only a moment.
    QObject::connect(&f.page, &CalendarPageModel::rangeTitleChanged, &watch, [&] { check("title"); });
    QObject::connect(&f.page, &CalendarPageModel::shownViewModeIndexChanged, &watch, [&] { check("switch"); });
    QObject::connect(f.page.agendaRows(), &QAbstractItemModel::modelReset, &watch, [&] { check("rows reset"); });
    QObject::connect(f.page.agendaRows(), &QAbstractItemModel::rowsRemoved, &watch, [&] { check("rows removed"); });
    // Every switch between the three, each way, a few times over.
    for (int round = 0; round < 5; ++round) {
        // Starting from the week, where the first round ended, this order passes through all six
        // directed switches between the three views, counting the step from the last entry back to
        // the first.
        for (const ViewMode mode : { ViewMode::agenda, ViewMode::week, ViewMode::month, ViewMode::agenda, ViewMode::month, ViewMode::week })
            ASSERT_TRUE(settleIn(mode)) << static_cast<int>(mode);
    }
    EXPECT_EQ(wrong, QStringList());
    EXPECT_EQ(f.page.agendaRows()->count(), 0) << "a grid on screen keeps no agenda rows";
}

TEST(CalendarPage, SteppingByViewMode)
{
    PageFixture f;
    f.navigation.setFocusedDate(pageBerlin(2025, 3, 27, 10, 30));
    f.page.step(1); // a week across the spring change keeps 10:30
    // 10:30 is 09:30 UTC before the clock change and 08:30 UTC after it, so the step is 167 hours;
    // adding 168 would land on 11:30.
    EXPECT_EQ(f.navigation.focusedDate(), pageBerlin(2025, 4, 3, 10, 30));
    f.page.model()->setViewMode(ViewMode::month);
    f.navigation.setFocusedDate(pageBerlin(2025, 1, 31, 9));
    f.page.step(1);
    // February has no 31st, so the day is cut to the last one of the month and the time of day is
    // kept.
    EXPECT_EQ(f.navigation.focusedDate(), pageBerlin(2025, 2, 28, 9));
    f.navigation.setFocusedDate(pageBerlin(2024, 3, 31, 9));
    f.page.step(-1);
    // The same going backwards, in a leap year: 31 March 2024 gives 29 February.
    EXPECT_EQ(f.navigation.focusedDate(), pageBerlin(2024, 2, 29, 9));
    f.page.model()->setViewMode(ViewMode::agenda);
    f.navigation.setFocusedDate(pageBerlin(2025, 3, 3, 9));
    // The agenda moves by one day, although it shows fourteen.
    f.page.step(-1);
    EXPECT_EQ(f.navigation.focusedDate(), pageBerlin(2025, 3, 2, 9));
    EXPECT_EQ(f.page.rangeTitle(), QString::fromUtf8("Mar 2 – Mar 15, 2025"));
    f.page.goToToday();
    // Today comes from the harness clock, not from navigation's fixed date in March 2025.
    EXPECT_EQ(f.navigation.focusedDate(), f.harness.clock->now());
}

TEST(CalendarPage, KeysAndReloadTriggers)
{
    PageFixture f;
    f.page.appear();
    ASSERT_TRUE(spinUntil([&] { return f.page.model()->hasLoaded(); }));
    // The baseline moves on after each key, so a key is measured only against the fetches before
    // it.
    int fetches = f.eventFetches();
    struct Key {
        int key;
        const char* text;
        bool handled;
        bool reloads;
    };
    // The rows build on one another: "1" finds the week already chosen, so it is handled without a
    // reload, while "2" and "3" each change the mode. Only the small "t" is a page key, which is
    // why the text is passed along with the key code.
    const Key keys[] = {
        { Qt::Key_Right, "", true, true },
        { Qt::Key_Left, "", true, true },
        { Qt::Key_T, "t", true, true }, // today, even when today is shown
        { Qt::Key_T, "T", false, false },
        { Qt::Key_1, "1", true, false }, // already the week
        { Qt::Key_2, "2", true, true },
        { Qt::Key_4, "4", false, false },
        { Qt::Key_3, "3", true, true },
    };
    for (const auto& k : keys) {
        EXPECT_EQ(f.page.handleKey(k.key, QString::fromLatin1(k.text)), k.handled) << k.text << k.key;
        // The result is ignored on purpose: keys that must not reload simply wait out the limit,
        // and the comparison after it decides.
        spinUntil([&] { return f.eventFetches() > fetches; }, 200);
        EXPECT_EQ(f.eventFetches() > fetches, k.reloads) << k.text << k.key;
        fetches = f.eventFetches();
    }
    EXPECT_EQ(f.page.model()->viewMode(), ViewMode::agenda);
    // The week length preference reloads too.
    f.harness.defaults->setInteger(PreferenceKey::calendarWeekDayCount.name, 5);
    ASSERT_TRUE(spinUntil([&] { return f.eventFetches() > fetches; }));

    // While searching the page keys do nothing.
    f.page.setSearchText(QStringLiteral("x"));
    const QDateTime focused = f.navigation.focusedDate();
    EXPECT_FALSE(f.page.handleKey(Qt::Key_Right, QString()));
    EXPECT_FALSE(f.page.handleKey(Qt::Key_1, QStringLiteral("1")));
    EXPECT_EQ(f.navigation.focusedDate(), focused);
}

// A page made but not shown (a view's own, when it is handed another page)
// reads nothing as the date, the mode or the week moves: only once it
// appears.
TEST(CalendarPage, APageReadsNothingBeforeItAppears)
{
    PageFixture f;
    // Date, mode and week length all change first. On a page that has appeared, each of these
    // would bring a fetch.
    f.navigation.setFocusedDate(pageBerlin(2025, 3, 12, 10));
    f.page.model()->setViewMode(ViewMode::month);
    f.harness.defaults->setInteger(PreferenceKey::calendarWeekDayCount.name, 5);
    f.page.appear();
    ASSERT_TRUE(spinUntil([&] { return f.page.model()->hasLoaded(); }));
    // Exactly one fetch, made by appearing; more would mean the earlier changes had been queued
    // up.
    EXPECT_EQ(f.eventFetches(), 1);
}

// Result rows: by date (undated last), the title said once, an all-day
// event's day without a time.
TEST(CalendarPage, SearchRowsReadByDate)
{
    const auto hit = [](const char* id, const char* title, const char* snippet, std::optional<QDateTime> start,
                         std::optional<QDateTime> end = std::nullopt) {
        return SearchHit { { ItemKind::event, QString::fromUtf8(id) }, QString::fromUtf8(title), QString::fromUtf8(snippet), std::nullopt,
            start, end };
    };
    // Not const, because searchRows also sorts the list it is given.
    QList<SearchHit> hits {
        hit("late", "Doctor", "Doctor", pageBerlin(2026, 12, 3, 9, 30), pageBerlin(2026, 12, 3, 10)),
        hit("none", "Doctor notes", "Bring the card", std::nullopt),
        hit("early", "Doctor", "Doctor", pageBerlin(2025, 2, 26), pageBerlin(2025, 2, 27)),
        hit("middle", "Doctor", "Ask about the knee", pageBerlin(2025, 3, 4, 14), pageBerlin(2025, 3, 4, 15)),
        // All day as the store reads it: to the last second of its last day.
        hit("allDay", "Doctor", "Doctor", pageBerlin(2025, 3, 10), pageBerlin(2025, 3, 11).addSecs(-1)),
    };
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    const QList<KeyedListModel::Row> rows = CalendarPageModel::searchRows(hits, calendar);
    struct Row {
        const char* key;
        const char* snippet;
        const char* date;
        const char* accessibleName;
    };
    const Row expected[] = {
        { "early", "", "Feb 26, 2025", "Doctor" },
        { "middle", "Ask about the knee", "Mar 4, 2025, 2:00\u202FPM", "Doctor, Ask about the knee" },
        { "allDay", "", "Mar 10, 2025", "Doctor" },
        { "late", "", "Dec 3, 2026, 9:30\u202FAM", "Doctor" },
        { "none", "Bring the card", "", "Doctor notes, Bring the card" },
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].key, QString::fromUtf8(expected[i].key));
        // Rows and hits must stay in step, since a chosen result is looked up by its position in
        // the hits.
        EXPECT_EQ(hits[i].item.id, QString::fromUtf8(expected[i].key)) << "the hits in the rows' order";
        EXPECT_EQ(rows[i].values.value("snippet").toString(), QString::fromUtf8(expected[i].snippet)) << expected[i].key;
        EXPECT_EQ(rows[i].values.value("dateText").toString(), QString::fromUtf8(expected[i].date)) << expected[i].key;
        EXPECT_EQ(rows[i].values.value("accessibleName").toString(), QString::fromUtf8(expected[i].accessibleName)) << expected[i].key;
    }
}

TEST(CalendarPage, SearchListsEveryHitByDateOpeningAtTheFirstUpcoming)
{
    // 120 weekly occurrences whose rank runs against their dates (the later
    // ones name the term more often): a cut by rank would keep only the late ones.
    PageFixture f;
    QList<SearchDocument> documents;
    const QDateTime first = pageBerlin(2025, 1, 6, 9);
    for (int week = 0; week < 120; ++week) {
        // Occurrences lie exactly seven days apart from 6 January 2025. Week 0 has the term once
        // in its body, week 119 twelve times.
        const QDateTime start = first.addDays(7 * week);
        documents.append({ { ItemKind::event, QStringLiteral("doc-%1").arg(week) }, QStringLiteral("Doctor"),
            QStringLiteral("Doctor ").repeated(1 + week / 10), std::nullopt, start, start.addSecs(3600), f.harness.clock->now() });
    }
    // Stored latest first, so neither rank nor order of insertion could give the expected order by
    // chance.
    std::reverse(documents.begin(), documents.end());
    await(f.harness.givenSearchIndex->upsert(documents));

    // Made before the text is set, so that the delivery cannot slip past it.
    QSignalSpy delivered(&f.page, &CalendarPageModel::searchHitsDelivered);
    f.page.setSearchText(QStringLiteral("doctor"));
    ASSERT_TRUE(spinUntil([&] { return delivered.count() == 1; }));
    const QList<SearchHit>& hits = f.page.searchHits();
    ASSERT_EQ(hits.size(), 120);
    // Strictly rising dates also rule out duplicates. The dereferences hold because each document
    // was given a start.
    for (qsizetype i = 1; i < hits.size(); ++i)
        ASSERT_LT(*hits[i - 1].dateStart, *hits[i].dateStart) << i;
    EXPECT_EQ(f.page.searchResults()->count(), 120);

    // The clock stands at Dec 16, 2026 09:00 UTC: the Monday after is week 102.
    EXPECT_EQ(f.page.firstUpcomingHit(), 102);
    // 714 days after 6 January 2025 is 21 December 2026. Week 101, on 14 December, is already over
    // by the clock.
    EXPECT_EQ(hits[102].dateStart, first.addDays(7 * 102));
}

TEST(CalendarPage, FirstUpcomingHit)
{
    const QDateTime now = pageBerlin(2025, 3, 5, 10);
    const auto hit = [](std::optional<QDateTime> start, std::optional<QDateTime> end = std::nullopt) {
        return SearchHit { { ItemKind::event, QStringLiteral("e") }, {}, {}, std::nullopt, start, end };
    };
    struct Case {
        const char* name;
        QList<SearchHit> hits;
        int expected;
    };
    // The expected value is an index into hits sorted by date, or -1 for an empty list. When all
    // dated hits are past, the latest of them wins over the undated one behind it. A hit that
    // began a minute ago and ends in a minute still counts as upcoming.
    const Case cases[] = {
        { "none", {}, -1 },
        { "all past: the latest", { hit(now.addDays(-3)), hit(now.addDays(-1)), hit(std::nullopt) }, 1 },
        { "one running now counts", { hit(now.addDays(-3)), hit(now.addSecs(-60), now.addSecs(60)), hit(now.addDays(1)) }, 1 },
        { "undated only", { hit(std::nullopt) }, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarPageModel::firstUpcoming(c.hits, now), c.expected) << c.name;
}

TEST(CalendarPage, SearchEventsOnlyAndDropsStaleHits)
{
    PageFixture f;
    // The key includes the occurrence's date, so choosing the hit later has to recover the full
    // event id, not just "evt-1".
    const QString key = EventID { QStringLiteral("evt-1"), pageBerlin(2025, 6, 12, 9), std::nullopt }.storageKey();
    f.index(key, QStringLiteral("Budget review"), ItemKind::event, pageBerlin(2025, 6, 12, 9));
    f.index(QStringLiteral("evt-2"), QStringLiteral("Budget draft"));
    f.index(QStringLiteral("rem-1"), QStringLiteral("Budget reminder"), ItemKind::reminder);
    f.index(QStringLiteral("rem-2"), QStringLiteral("Groceries"), ItemKind::reminder);
    // Watches the result model through all the changes below; in this mode it logs broken model
    // rules instead of failing the test.
    QAbstractItemModelTester tester(f.page.searchResults(), QAbstractItemModelTester::FailureReportingMode::Warning);

    // Blanks around the word do not spoil the search. Three documents contain "budget", but the
    // reminder is left out, which makes two hits.
    f.page.setSearchText(QStringLiteral("  budget "));
    EXPECT_TRUE(f.page.isSearching());
    ASSERT_TRUE(spinUntil([&] { return f.page.searchHits().size() == 2; }));
    EXPECT_EQ(f.page.searchResults()->count(), 2);

    f.page.setSearchText(QStringLiteral("groceries"));
    ASSERT_TRUE(spinUntil([&] { return f.page.searchHits().isEmpty(); })); // reminders only: nothing

    // Blanks: not searching, the list empties.
    f.page.setSearchText(QStringLiteral("budget"));
    ASSERT_TRUE(spinUntil([&] { return f.page.searchHits().size() == 2; }));
    f.page.setSearchText(QStringLiteral("   "));
    EXPECT_FALSE(f.page.isSearching());
    ASSERT_TRUE(spinUntil([&] { return f.page.searchHits().isEmpty(); }));
    f.page.setSearchText(QStringLiteral("\tbudget\n"));
    EXPECT_TRUE(f.page.isSearching()); // a line break is text

    // Two searches in flight: only the one of the text in the field lands.
    f.page.setSearchText(QStringLiteral("budget"));
    f.page.setSearchText(QStringLiteral("review"));
    ASSERT_TRUE(spinUntil([&] { return f.page.searchHits().size() == 1; }));
    // Leaves time for the overtaken search to come back; its two hits must not replace the one
    // already shown.
    spinFor(50);
    ASSERT_EQ(f.page.searchHits().size(), 1);
    EXPECT_EQ(f.page.searchHits()[0].title, QStringLiteral("Budget review"));

    // Choosing it moves the focus, shows the details and ends search mode; the field stays open.
    f.page.toggleSearchField();
    f.page.selectSearchHit(0);
    EXPECT_EQ(f.navigation.focusedDate(), pageBerlin(2025, 6, 12, 9));
    ASSERT_TRUE(f.navigation.sheet().has_value());
    EXPECT_EQ(
        f.navigation.sheet(), SheetRequest::eventDetails(EventID { QStringLiteral("evt-1"), pageBerlin(2025, 6, 12, 9), std::nullopt }));
    EXPECT_EQ(f.page.searchText(), QString());
    EXPECT_FALSE(f.page.isSearching());
    EXPECT_TRUE(f.page.showSearchField());

    // A hit that names no event does nothing; one without a start leaves the focus.
    SearchHit bad;
    // This key does not parse as an event id. The search text staying in place shows that the
    // selection stopped before changing anything.
    bad.item = { ItemKind::event, QStringLiteral("|") };
    f.page.setSearchText(QStringLiteral("budget"));
    f.page.selectSearchHit(bad);
    EXPECT_EQ(f.page.searchText(), QStringLiteral("budget"));
    SearchHit undated;
    undated.item = { ItemKind::event, QStringLiteral("evt-2") };
    // Navigation still selects the event; only the move to a date is left out, as there is none to
    // go to.
    const QDateTime before = f.navigation.focusedDate();
    f.page.selectSearchHit(undated);
    EXPECT_EQ(f.navigation.focusedDate(), before);
    EXPECT_EQ(f.navigation.selection(), ItemSelection::event(*EventID::fromStorageKey(QStringLiteral("evt-2"))));

    // Closing the field empties the text.
    f.page.setSearchText(QStringLiteral("budget"));
    f.page.toggleSearchField();
    EXPECT_FALSE(f.page.showSearchField());
    EXPECT_EQ(f.page.searchText(), QString());
    EXPECT_FALSE(f.page.isSearching());

    // The index answers in order: once a later search is back, the page's
    // own have landed (and been dropped), so none outlives the fixture.
    await(f.harness.givenSearchIndex->search(QStringLiteral("budget"), std::nullopt, 1));
}

TEST(CalendarPage, ClosingASheetClearsOnlyAnEventSelection)
{
    PageFixture f;
    // Showing the details sets both the sheet and the selection, and closing the sheet takes the
    // selection with it. A reminder selected by other means must survive the same closing.
    const EventID event { QStringLiteral("evt-1"), std::nullopt, std::nullopt };
    f.navigation.showEventDetails(event);
    f.navigation.setSheet(std::nullopt);
    EXPECT_EQ(f.navigation.selection(), std::nullopt);
    f.navigation.setSelection(ItemSelection::reminder({ QStringLiteral("rem-1"), std::nullopt }));
    f.navigation.setSheet(SheetRequest::newEvent());
    f.navigation.setSheet(std::nullopt);
    EXPECT_TRUE(f.navigation.selection().has_value());
    f.page.addEvent();
    EXPECT_EQ(f.navigation.sheet(), SheetRequest::newEvent());
}

TEST(CalendarPage, AgendaGroupsByStartDay)
{
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
    // An event is listed once, under the day it starts: "before" runs from 1 to 4 March but
    // belongs to the 1st, and "overnight" to the 3rd.
    const QList<CalendarEvent> events {
        pageEvent(QStringLiteral("before"), pageBerlin(2025, 3, 1, 9), pageBerlin(2025, 3, 4, 9)),
        pageEvent(QStringLiteral("at8"), pageBerlin(2025, 3, 3, 8), pageBerlin(2025, 3, 3, 9)),
        pageEvent(QStringLiteral("sameStartA"), pageBerlin(2025, 3, 3, 10), pageBerlin(2025, 3, 3, 11)),
        pageEvent(QStringLiteral("sameStartB"), pageBerlin(2025, 3, 3, 10), pageBerlin(2025, 3, 3, 12)),
        pageEvent(QStringLiteral("allDay"), pageBerlin(2025, 3, 3), pageBerlin(2025, 3, 4), true),
        pageEvent(QStringLiteral("overnight"), pageBerlin(2025, 3, 3, 22), pageBerlin(2025, 3, 4, 2)),
        // The next day from its first moment, the day after to its last,
        // then days on both sides of the spring clock change.
        pageEvent(QStringLiteral("midnight"), pageBerlin(2025, 3, 4), pageBerlin(2025, 3, 4, 1)),
        pageEvent(QStringLiteral("late"), pageBerlin(2025, 3, 5, 23, 59), pageBerlin(2025, 3, 6)),
        pageEvent(QStringLiteral("saturday"), pageBerlin(2025, 3, 29, 12), pageBerlin(2025, 3, 29, 13)),
        pageEvent(QStringLiteral("sunday"), pageBerlin(2025, 3, 30, 23, 30), pageBerlin(2025, 3, 31)),
        pageEvent(QStringLiteral("monday"), pageBerlin(2025, 3, 31, 0, 30), pageBerlin(2025, 3, 31, 1)),
        // Out of order: joins its day, in start order there.
        pageEvent(QStringLiteral("early"), pageBerlin(2025, 3, 1, 7), pageBerlin(2025, 3, 1, 8)),
    };
    QStringList shown;
    // A group holds indexes into the list passed in, not events, so that list must stay unchanged
    // while the groups are in use.
    for (const auto& group : CalendarPageModel::groupedByDay(events, calendar)) {
        QStringList titles;
        for (const qsizetype index : group.events)
            titles << events[index].title;
        shown << calendar.localDay(group.day).toString(Qt::ISODate) + QLatin1Char(':') + titles.join(QLatin1Char(','));
        // Each group's day must be the first moment of that local day, also on 30 March, which has
        // only 23 hours, and on the day after it.
        EXPECT_EQ(group.day, calendar.startOfDay(calendar.localDay(group.day))) << titles.join(QLatin1Char(',')).toStdString();
    }
    // Days without events, such as 2 March, get no group. Within a day the start decides: "allDay"
    // begins at midnight and so leads, and "early" moves ahead of "before" though it came last in
    // the input.
    EXPECT_EQ(shown,
        (QStringList { "2025-03-01:early,before", "2025-03-03:allDay,at8,sameStartA,sameStartB,overnight", "2025-03-04:midnight",
            "2025-03-05:late", "2025-03-29:saturday", "2025-03-30:sunday", "2025-03-31:monday" }));

    // The page's rows follow the model and the selection.
    PageFixture f;
    QAbstractItemModelTester tester(f.page.agendaRows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(f.page.agendaRows()->count(), 0);
    f.page.appear();
    f.page.model()->setViewMode(ViewMode::agenda);
    f.navigation.setFocusedDate(f.harness.clock->now());
    const CalendarEvent created = f.createStandup();
    // The row appears only after a fetch has brought the new event back, so it has to be waited
    // for.
    ASSERT_TRUE(spinUntil([&] { return f.page.agendaRows()->count() == 1; }));
    const auto& row = f.page.agendaRows()->rows().first();
    // The draft named no colour; the row takes it from the event's calendar.
    EXPECT_EQ(row.values.value("colorHex").toString(), QStringLiteral("#3366FF"));
    EXPECT_FALSE(row.values.value("isSelected").toBool());
    // Opening the details selects the event, and its row has to show that without another fetch
    // being waited for.
    f.page.showEventDetails(row.key);
    EXPECT_TRUE(f.page.agendaRows()->rows().first().values.value("isSelected").toBool());
    f.page.editEvent(row.key);
    EXPECT_EQ(f.navigation.sheet(), SheetRequest::editEvent(created.id));
}

// A calendar whose store could not read some of its files says so on its row
// of the visibility popover, and in the row's spoken name.
TEST(CalendarPage, TheVisibilityRowsNameUnreadableFiles)
{
    const CalendarSourceSummary source { QStringLiteral("src-1"), QStringLiteral("On This Computer") };
    CalendarSummary work { QStringLiteral("cal-1"), QStringLiteral("Work"), QStringLiteral("#3366FF"), source, CalendarEntity::event,
        true };
    CalendarSummary home { QStringLiteral("cal-2"), QStringLiteral("Home"), QStringLiteral("#33AA55"), source, CalendarEntity::event,
        true };
    CalendarSummary team { QStringLiteral("cal-3"), QStringLiteral("Team"), QStringLiteral("#FF9900"), source, CalendarEntity::event,
        true };
    home.unreadableFiles = { QStringLiteral("huge.ics: the file is larger than 4 MiB") };
    team.unreadableFiles = { QStringLiteral("a.ics: the file could not be read"), QStringLiteral("b.ics: the file could not be read") };
    // The calendars must be set before the harness is built, so this test puts its own page
    // together instead of using the fixture, which builds a harness with default options.
    ServicesHarness::Options options;
    options.calendars = QList<CalendarSummary> { work, home, team };
    ServicesHarness harness(options);
    NavigationModel navigation { [] { return pageBerlin(2025, 3, 5, 10); } };
    CalendarPageModel page { *harness.services, navigation, *harness.defaults, harness.clock,
        CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday) };
    page.appear();
    // Three calendars under one shared source give four rows, one more than there are calendars.
    ASSERT_TRUE(spinUntil([&] { return page.visibilityRows()->count() == 4; }));

    // Looked up by title, so the checks do not depend on the order of the rows.
    QHash<QString, QVariantMap> rows;
    for (const KeyedListModel::Row& row : page.visibilityRows()->rows())
        rows.insert(row.values.value("title").toString(), row.values);
    // Without unreadable files the problem text is empty, and the spoken name stops after the
    // visibility.
    EXPECT_EQ(rows["Work"].value("problem").toString(), QString());
    EXPECT_EQ(rows["Work"].value("accessibleName").toString(), QStringLiteral("Work, shown"));
    EXPECT_EQ(rows["Home"].value("problem").toString(), QStringLiteral("Could not read huge.ics: the file is larger than 4 MiB"));
    EXPECT_EQ(rows["Home"].value("accessibleName").toString(),
        QStringLiteral("Home, shown, Could not read huge.ics: the file is larger than 4 MiB"));
    // With several files the row gives their number and quotes only the first; a single file, as
    // for "Home", is quoted without a count.
    EXPECT_EQ(
        rows["Team"].value("problem").toString(), QStringLiteral("Could not read 2 files, among them a.ics: the file could not be read"));
}
