/*
 * Checks the month calendar from its parts up to the whole grid: how an event block looks and when
 * a cached look is rebuilt, the text a dragged event carries, and then the grid's days, chips,
 * clicks, drops and month changes. The grid tests share a fixture that joins a fake provider, a
 * calendar model, a navigation model and the month view model, so a change goes in through the
 * provider or navigation and comes out as rows, titles, sheets or recorded actions. Loading is
 * asynchronous: new provider data or a new focused date reaches the grid only after a reload has
 * been awaited. Time is set by hand and delayed work is queued, so no test waits for a real clock.
 */
#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Calendar/EventBlockLook.h"
#include "FeatureUI/Calendar/MonthDragPayload.h"
#include "FeatureUI/Calendar/MonthViewModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include "../Agenda/AgendaFakes.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;
using Cue = DragPianoSound::Cue;

namespace {

// A fixed zone keeps the expected instants independent of the machine's own zone. Its summer time
// changes also give the October and March cases days of 25 and 23 hours.
const QTimeZone kGridZone("Europe/Berlin");

// Takes Berlin wall time and returns the same instant in UTC, so 16 December 09:00 becomes 08:00Z.
// A day in these tests is therefore Berlin midnight, for example 2026-12-15T23:00:00Z for the
// 16th, and not midnight in UTC.
QDateTime gridBerlin(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), kGridZone).toUTC();
}

// Locale and first weekday are pinned because the expected texts ("Sun", "Monday, Dec 14") and the
// cell numbers below depend on both.
CalendarHelper gridCalendar()
{
    return CalendarHelper(kGridZone, QLocale(QStringLiteral("en_US")), Weekday::sunday);
}

// The id must be a valid storage key, since the parsed result is dereferenced without a check. The
// title repeats the id, which lets the tests compare lists of titles as if they were lists of
// events. For all-day events the end is exclusive: one day runs from its midnight to the next.
CalendarEvent gridEvent(const QString& id, const QDateTime& start, const QDateTime& end, bool allDay = false)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(id);
    event.title = id;
    event.calendarID = QStringLiteral("cal-1");
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    return event;
}

// Stands in for carrying out an action and reports success without changing the provider. A
// performed move therefore stays invisible in the stored data until a test supplies new events.
// The list is taken as a shared pointer by value, so the coroutine keeps it alive.
QCoro::Task<bool> recordPerformed(std::shared_ptr<QList<Action>> into, Action action)
{
    into->append(std::move(action));
    co_return true;
}

// A month grid over a fake provider: the actions performed, the cues played
// and the delayed checks (run by hand) are recorded.
struct MonthGridFixture {
    // Member order matters. The model is built from the harness and the provider, and the view
    // model holds pointers to the model and to navigation. Members are destroyed in reverse, so
    // the view model, declared last, goes first.
    ServicesHarness harness;
    std::shared_ptr<GatedCalendarProvider> provider = std::make_shared<GatedCalendarProvider>();
    CalendarModel model { provider, harness.services->settings(), gridCalendar(), *harness.defaults };
    // Navigation has a fixed clock of its own. Advancing the harness clock affects the view
    // model's sense of now but not navigation's.
    NavigationModel navigation { [] { return gridBerlin(2026, 12, 16, 10); } };
    std::shared_ptr<QList<Action>> performed = std::make_shared<QList<Action>>();
    QList<Cue> cues;
    // Delay in milliseconds and the work to run. Entries stay here after being run, so a test
    // addresses them by the order in which they were queued.
    QList<std::pair<int, std::function<void()>>> checks;
    std::unique_ptr<MonthViewModel> month;

    // Starts on Wednesday 16 December 2026 at 10:00 with the first load already finished, so a
    // test sees a filled grid straight away. The clock, calendars and events have to be in place
    // before the reload that reads them.
    explicit MonthGridFixture(QList<CalendarEvent> events = {})
    {
        harness.clock->set(gridBerlin(2026, 12, 16, 10));
        provider->calendarList = { fakeCalendar(QStringLiteral("cal-1"), QStringLiteral("#FF3B30")) };
        provider->eventList = std::move(events);
        model.setViewMode(CalendarModel::ViewMode::month);
        await(model.reload(navigation.focusedDate()));
        MonthViewModel::Inputs inputs;
        inputs.model = &model;
        inputs.navigation = &navigation;
        // The list is captured by its shared pointer, while the check and cue callbacks below
        // capture the fixture itself. The fixture must therefore stay at one address for as long
        // as the view model lives.
        inputs.perform = [list = performed](Action action) { return recordPerformed(list, std::move(action)); };
        inputs.defaults = harness.defaults.get();
        inputs.clock = harness.clock;
        inputs.after = [this](int ms, std::function<void()> work) { checks.append({ ms, std::move(work) }); };
        inputs.cue = [this](Cue cue) { cues.append(cue); };
        month = std::make_unique<MonthViewModel>(std::move(inputs));
    }
    // Replaces the stored events and reloads around the focused date. To work in another month,
    // set the focused date first, or the reload still asks for the old one.
    void setEvents(QList<CalendarEvent> events)
    {
        provider->eventList = std::move(events);
        await(model.reload(navigation.focusedDate()));
    }
    // Goes through the view model and not the model, so the result includes a move that is shown
    // but not yet stored.
    [[nodiscard]] QStringList titles(const QDateTime& day) const
    {
        QStringList result;
        for (const CalendarEvent& event : month->events(day))
            result << event.title;
        return result;
    }
    // Null when nothing was performed or when the last action is of another kind. The pointer
    // leads into the recorded list, so fetch it again after each further action instead of keeping
    // it.
    [[nodiscard]] const Action::UpdateEvent* lastUpdate() const
    {
        return performed->isEmpty() ? nullptr : std::get_if<Action::UpdateEvent>(&performed->last().payload);
    }
    // The day is that of the chip being dragged, which for an event over several days need not be
    // the day it starts.
    QString payload(const CalendarEvent& event, const QDateTime& day) const { return MonthDragPayload { event.id, day }.encoded(); }
};

} // namespace

TEST(EventBlockLook, TintGlyphTextsAndTrailing)
{
    const CalendarHelper cal = gridCalendar();
    // 09:00 to 09:25 is 25 × 60 = 1500 seconds, exactly on the limit. Taking one second off below
    // gives 1499 and the block falls back to one line.
    CalendarEvent event = gridEvent(QStringLiteral("E1"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 9, 25));
    event.title = QStringLiteral("Zyx");
    // The last two digits are the alpha: hex 80 is 128, and 128 / 255 is about 0.502, which the
    // tint must carry over.
    const std::optional<QString> red = QStringLiteral("#FF3B3080");

    // 1500 s is the first two-line duration; compact never has two lines.
    EXPECT_TRUE(EventBlockLook::of(event, red, EventBlockLook::Style::timeline, true, cal).twoLines);
    event.end = event.end.addSecs(-1);
    EXPECT_FALSE(EventBlockLook::of(event, red, EventBlockLook::Style::timeline, true, cal).twoLines);
    event.end = event.start.addSecs(7200);
    EXPECT_FALSE(EventBlockLook::of(event, red, EventBlockLook::Style::compact, true, cal).twoLines);

    // The tint keeps the colour's alpha; the preference off gives the accent
    // but leaves the glyph's hue; a bad colour is the accent and indigo.
    const EventBlockLook coloured = EventBlockLook::of(event, red, EventBlockLook::Style::timeline, true, cal);
    // Has to be an assertion that stops the test, because the next line dereferences the tint.
    ASSERT_TRUE(coloured.tint);
    EXPECT_NEAR(coloured.tint->alphaF(), 128 / 255.0, 0.01);
    const EventBlockLook plain = EventBlockLook::of(event, red, EventBlockLook::Style::timeline, false, cal);
    EXPECT_FALSE(plain.tint);
    EXPECT_EQ(plain.glyphHue, coloured.glyphHue);
    EXPECT_EQ(plain.glyphSymbol, QStringLiteral("calendar"));
    const EventBlockLook broken = EventBlockLook::of(event, QStringLiteral("#nothex"), EventBlockLook::Style::timeline, true, cal);
    EXPECT_FALSE(broken.tint);
    EXPECT_EQ(broken.glyphHue, QStringLiteral("indigo"));
    EXPECT_EQ(coloured.accessibleName, QStringLiteral("Zyx, ") + coloured.timeText);

    // Names, else e-mails; nameless and address-less attendees are left out.
    Participant named;
    named.name = QStringLiteral("Ada");
    Participant mailed;
    mailed.email = QStringLiteral("bo@example.com");
    Participant empty;
    // The empty attendee stands in the middle on purpose: it must drop out without leaving a blank
    // entry or disturbing the order of the other two.
    event.attendees = { named, empty, mailed };
    event.location = QStringLiteral("https://zoom.us/j/1");
    const EventBlockLook busy = EventBlockLook::of(event, red, EventBlockLook::Style::timeline, true, cal);
    EXPECT_EQ(busy.attendeeNames, (QStringList { "Ada", "bo@example.com" }));
    EXPECT_EQ(busy.joinService, QStringLiteral("Zoom"));
    // The same event, with attendees and a join service, shows no trailing part in compact style,
    // so here the style decides and not the data.
    const EventBlockLook compact = EventBlockLook::of(event, red, EventBlockLook::Style::compact, true, cal);
    EXPECT_FALSE(compact.hasTrailing());

    event.isAllDay = true;
    EXPECT_EQ(EventBlockLook::of(event, red, EventBlockLook::Style::compact, true, cal).timeText, QStringLiteral("All day"));
}

// A kept look is the one EventBlockLook::of would give for the same inputs:
// each input that changes makes it again, the calendar's locale included.
TEST(EventBlockLook, CacheMakesALookAgainOnlyWhenItsInputsChange)
{
    const CalendarHelper cal = gridCalendar();
    const CalendarEvent event = gridEvent(QStringLiteral("E1"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10));
    const std::optional<QString> red = QStringLiteral("#FF3B30");
    const auto fresh = [&](const CalendarEvent& e, const std::optional<QString>& hex, EventBlockLook::Style style, bool colours,
                           const CalendarHelper& c) { return EventBlockLook::of(e, hex, style, colours, c).toVariantMap(); };
    // One cache serves all the cases, so what an earlier case left behind can show up in a later
    // one if a changed input goes unnoticed.
    EventBlockLookCache cache;
    // The key is the same on every call. Only a comparison of the inputs can therefore tell the
    // cache that its kept look is out of date. Each lookup sits between begin and end as a pass of
    // its own.
    const auto cached = [&](const CalendarEvent& e, const std::optional<QString>& hex, EventBlockLook::Style style, bool colours,
                            const CalendarHelper& c) {
        cache.begin(c);
        const QVariantMap look = cache.look(QStringLiteral("E1@0"), e, hex, style, colours, c);
        cache.end();
        return look;
    };
    EXPECT_EQ(
        cached(event, red, EventBlockLook::Style::timeline, true, cal), fresh(event, red, EventBlockLook::Style::timeline, true, cal));

    CalendarEvent renamed = event;
    renamed.title = QStringLiteral("Renamed");
    CalendarEvent later = event;
    later.end = later.end.addSecs(1800);
    const CalendarHelper hours24(cal.timeZone(), QLocale(QStringLiteral("de_DE")), cal.firstWeekday());
    // Guards the locale case: if both locales wrote the time alike, a stale look would equal the
    // fresh one and that case would prove nothing.
    ASSERT_NE(fresh(event, red, EventBlockLook::Style::timeline, true, hours24).value("timeText"),
        fresh(event, red, EventBlockLook::Style::timeline, true, cal).value("timeText"));
    struct Case {
        const char* name;
        CalendarEvent event;
        std::optional<QString> hex;
        EventBlockLook::Style style;
        bool colours;
        CalendarHelper calendar;
    };
    // Each case up to the last changes one input from the base look, and neighbouring cases differ
    // from each other, so a look left over from the case before cannot pass. The last returns to
    // the base inputs to show that going back also counts as a change.
    const Case cases[] = {
        { "title", renamed, red, EventBlockLook::Style::timeline, true, cal },
        { "end", later, red, EventBlockLook::Style::timeline, true, cal },
        { "colour", event, QStringLiteral("#34C759"), EventBlockLook::Style::timeline, true, cal },
        { "preference", event, red, EventBlockLook::Style::timeline, false, cal },
        { "style", event, red, EventBlockLook::Style::compact, true, cal },
        { "locale", event, red, EventBlockLook::Style::timeline, true, hours24 },
        { "back to the first", event, red, EventBlockLook::Style::timeline, true, cal },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cached(c.event, c.hex, c.style, c.colours, c.calendar), fresh(c.event, c.hex, c.style, c.colours, c.calendar));
    }
}

TEST(MonthDragPayload, WritesThreeLinesAndReadsThemBack)
{
    // An id made of a base and an occurrence start. Its storage key joins them with a bar and
    // writes the start in UTC, so 09:00 in Berlin reads 08:00:00Z on the second line.
    const EventID id { QStringLiteral("A1B2"), gridBerlin(2026, 12, 16, 9), std::nullopt };
    const MonthDragPayload payload { id, gridBerlin(2026, 12, 16) };
    const QString text = payload.encoded();
    // 2026-12-15T23:00:00Z is 819068400 s after the reference date.
    EXPECT_EQ(text, QStringLiteral("vantle-event\nA1B2|2026-12-16T08:00:00Z\n819068400.0"));
    EXPECT_EQ(MonthDragPayload::decoded(text), payload);
    // Whole numbers keep their ".0" and days before the reference date are negative. The reader is
    // more lenient than the writer: below it takes a plus sign and an exponent, +1e3 being 1000
    // seconds.
    EXPECT_EQ(MonthDragPayload::secondsText(-86400.0), QStringLiteral("-86400.0"));
    EXPECT_EQ(MonthDragPayload::secondsText(0.25), QStringLiteral("0.25"));
    EXPECT_EQ(MonthDragPayload::decoded(QStringLiteral("vantle-event\nX\n+1e3"))->fromDay, MonthDragPayload::fromReferenceSeconds(1000.0));
}

// Any text can be dropped on the grid, so the reader must take exactly three lines, the exact
// marker, a parsable id and a finite number that still gives a date. Spaces around the number,
// hexadecimal and digits outside ASCII are refused as well.
TEST(MonthDragPayload, RefusesAnythingElse)
{
    const char* refused[] = {
        "vantle-event\nA1\n819068400.0\n", // a fourth, empty line
        "Vantle-event\nA1\n819068400.0",
        "vantle-event\n\n819068400.0",
        "vantle-event\nA1|tomorrow\n819068400.0",
        "vantle-event\nA1\n 819068400.0",
        "vantle-event\nA1\n\t1.0",
        "vantle-event\nA1\n",
        "vantle-event\nA1\n1.0x",
        "vantle-event\nA1\ninf",
        "vantle-event\nA1\nnan",
        "vantle-event\nA1\n1e400",
        "vantle-event\nA1\n1e300", // beyond any date
        "vantle-event\nA1\n+-1",
        "vantle-event\nA1\n0x10",
        "vantle-event\nA1\n１",
        "vantle-event\nA1",
        "plain text from elsewhere",
    };
    // Decoded as UTF-8 because one entry holds a full-width digit, which would otherwise arrive as
    // different characters and no longer test that case.
    for (const char* text : refused)
        EXPECT_FALSE(MonthDragPayload::decoded(QString::fromUtf8(text))) << text;
}

TEST(MonthGrid, DaysOfTheGridAndTheWeekStart)
{
    MonthGridFixture f;
    // There are six rows whatever the month needs, so the grid has 42 cells and cell n is n days
    // after the first one.
    ASSERT_EQ(f.month->rowCount(), 6);
    // December 2026 begins on a Tuesday: from Sunday the grid starts on Nov 29.
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2026, 11, 29));
    EXPECT_EQ(f.month->weekdayNames().first(), QStringLiteral("Sun"));
    // Stored week starts count from 1 for Sunday, so 2 is Monday and 3 is Tuesday. The values 0
    // and 8 lie outside 1 to 7 and give Sunday here.
    const struct {
        qint64 weekStart;
        QDateTime first;
        const char* name;
    } cases[] = {
        { 2, gridBerlin(2026, 11, 30), "Mon" }, { 0, gridBerlin(2026, 11, 29), "Sun" }, { 8, gridBerlin(2026, 11, 29), "Sun" },
        { 3, gridBerlin(2026, 12, 1), "Tue" }, // a month beginning on the first weekday has no leading days
    };
    for (const auto& c : cases) {
        // A new week start shows in the grid at once, with no reload. A new focused month, further
        // down, does have to wait for its events.
        f.harness.defaults->setInteger(PreferenceKey::calendarWeekStart.name, c.weekStart);
        EXPECT_EQ(f.month->grid()[0][0].date, c.first) << c.weekStart;
        EXPECT_EQ(f.month->weekdayNames().first(), QString::fromLatin1(c.name)) << c.weekStart;
        EXPECT_EQ(f.month->rowCount(), 6);
    }
    // February 2026 from Sunday fills four rows; the last two are March.
    // Until its events are in, the grid keeps December on screen.
    f.harness.defaults->setInteger(PreferenceKey::calendarWeekStart.name, 1);
    f.navigation.setFocusedDate(gridBerlin(2026, 2, 10));
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2026, 11, 29));
    await(f.model.reload(f.navigation.focusedDate()));
    ASSERT_EQ(f.month->rowCount(), 6);
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2026, 2, 1));
    EXPECT_FALSE(f.month->grid()[4][0].isInCurrentMonth);
    // The first cell is 1 February and this is cell 5 × 7 + 6 = 41, so 41 days later: 14 March.
    EXPECT_EQ(f.month->grid()[5][6].date, gridBerlin(2026, 3, 14));
}

TEST(MonthGrid, EventsOfADayAndTheirChips)
{
    const QDateTime monday = gridBerlin(2026, 12, 14);
    MonthGridFixture f({
        gridEvent(QStringLiteral("late"), gridBerlin(2026, 12, 14, 15), gridBerlin(2026, 12, 14, 16)),
        gridEvent(QStringLiteral("same1"), gridBerlin(2026, 12, 14, 9), gridBerlin(2026, 12, 14, 10)),
        gridEvent(QStringLiteral("same2"), gridBerlin(2026, 12, 14, 9), gridBerlin(2026, 12, 14, 11)),
        gridEvent(QStringLiteral("allday"), monday, gridBerlin(2026, 12, 15), true),
        gridEvent(QStringLiteral("span"), gridBerlin(2026, 12, 14, 10), gridBerlin(2026, 12, 16, 11)),
        gridEvent(QStringLiteral("midnight"), gridBerlin(2026, 12, 13, 22), monday),
    });
    // All-day events come first, then the rest by start. The two that start at 09:00 keep the
    // order they were supplied in. "midnight" is absent because an event that ends exactly when
    // the day begins does not belong to that day.
    EXPECT_EQ(f.titles(monday), (QStringList { "allday", "same1", "same2", "span", "late" }));
    EXPECT_EQ(f.titles(gridBerlin(2026, 12, 15)), (QStringList { "span" }));
    EXPECT_EQ(f.titles(gridBerlin(2026, 12, 13)), (QStringList { "midnight" }));

    const CalendarEvent span = f.model.events()[4];
    // Counts calendar days from the event's first day, starting at 0, so an event from the 14th to
    // the 16th has the indices 0, 1 and 2.
    EXPECT_EQ(f.month->dayIndex(span, monday), 0);
    EXPECT_EQ(f.month->dayIndex(span, gridBerlin(2026, 12, 16)), 2);

    // Monday the 14th is the third row's second cell: three chips and "+2 more".
    const int cell = 15;
    const KeyedListModel& cells = *f.month->cells();
    EXPECT_EQ(cells.rows()[cell].values.value("overflowText").toString(), QStringLiteral("+2 more"));
    // Tuesday holds only "span", so nothing is hidden and the text is empty, not "+0 more".
    EXPECT_EQ(cells.rows()[cell + 1].values.value("overflowText").toString(), QString());
    int mondayChips = 0;
    QSet<QString> keys;
    for (const KeyedListModel::Row& row : f.month->chips()->rows()) {
        keys.insert(row.key);
        if (row.values.value("cell").toInt() == cell)
            ++mondayChips;
    }
    EXPECT_EQ(mondayChips, 3);
    // The number after # is the day index. On Monday "span" is the fourth event and falls under
    // "+2 more", so its first chips to appear are those of Tuesday and Wednesday.
    EXPECT_TRUE(keys.contains(QStringLiteral("span#1")) && keys.contains(QStringLiteral("span#2")));
    // Today (Wed 16) is marked.
    EXPECT_TRUE(cells.rows()[17].values.value("isToday").toBool());
    EXPECT_FALSE(cells.rows()[16].values.value("isToday").toBool());

    // "+2 more" opens the day's whole list, in the cell's order; a click on
    // one shows its details; closing another day leaves it open.
    f.month->openDayList(cell);
    EXPECT_EQ(f.month->expandedCell(), cell);
    EXPECT_EQ(f.month->dayListTitle(cell), QStringLiteral("Monday, Dec 14"));
    QStringList listed;
    for (const QVariant& row : f.month->dayList(cell))
        listed << row.toMap().value("look").toMap().value("title").toString();
    EXPECT_EQ(listed, (QStringList { "allday", "same1", "same2", "span", "late" }));
    // The day list passes storage keys to its click handler, while the grid's chips pass row keys
    // such as "span#1". The two are not interchangeable.
    const QString late = f.month->dayList(cell).last().toMap().value("storageKey").toString();
    f.month->clickListedEvent(late);
    EXPECT_EQ(f.navigation.selection(), ItemSelection::event(*EventID::fromStorageKey(late)));
    f.month->closeDayList(cell + 1);
    EXPECT_EQ(f.month->expandedCell(), cell);
    f.month->closeDayList(cell);
    EXPECT_EQ(f.month->expandedCell(), -1);
}

TEST(MonthGrid, NeighbouringMonthsDaysShowAllTheirEvents)
{
    // January 2027 (weeks from Sunday) opens with 27–31 December and ends
    // with 1–6 February; each of those days lists its own events, not only
    // those that reach into January.
    QList<CalendarEvent> events;
    for (int day = 27; day <= 31; ++day)
        events << gridEvent(QStringLiteral("dec%1").arg(day), gridBerlin(2026, 12, day, 9), gridBerlin(2026, 12, day, 10));
    for (int hour = 10; hour < 18; ++hour)
        events << gridEvent(QStringLiteral("eve%1").arg(hour), gridBerlin(2026, 12, 31, hour), gridBerlin(2026, 12, 31, hour, 30));
    events << gridEvent(QStringLiteral("feb6"), gridBerlin(2027, 2, 6, 9), gridBerlin(2027, 2, 6, 10));
    // The fixture first loads December, so January's grid below comes from a second load and must
    // bring in the neighbouring days' events itself.
    MonthGridFixture f(events);
    f.navigation.setFocusedDate(gridBerlin(2027, 1, 15, 12));
    await(f.model.reload(f.navigation.focusedDate()));
    for (int day = 27; day <= 30; ++day)
        EXPECT_EQ(f.titles(gridBerlin(2026, 12, day)), QStringList { QStringLiteral("dec%1").arg(day) }) << day;
    // The 31st has its own "dec31" and eight "eve" events from 10:00 to 17:00, nine in all. It is
    // cell 4 of a grid starting on the 27th, and with three chips shown, six are left for the
    // overflow text checked below.
    EXPECT_EQ(f.titles(gridBerlin(2026, 12, 31)).size(), 9);
    EXPECT_EQ(f.titles(gridBerlin(2027, 2, 6)), QStringList { QStringLiteral("feb6") });
    EXPECT_EQ(f.month->cells()->rows()[4].values.value("overflowText").toString(), QStringLiteral("+6 more"));
}

// Every cell of the grid as the view gets it: its day, and the chips and
// "+N more" of exactly that day's events among `truth`.
void expectEveryCellShowsItsDay(const MonthGridFixture& f, const QList<CalendarEvent>& truth, const char* when)
{
    const CalendarHelper cal = gridCalendar();
    QHash<int, QStringList> chipsByCell;
    // Collects the chips in row order, so the comparison below also checks their order within a
    // cell, not just which ones are there.
    for (const KeyedListModel::Row& row : f.month->chips()->rows())
        chipsByCell[row.values.value("cell").toInt()] << row.values.value("storageKey").toString();
    const QList<KeyedListModel::Row>& cells = f.month->cells()->rows();
    ASSERT_EQ(cells.size(), 42) << when;
    for (int index = 0; index < 42; ++index) {
        const QDateTime day = f.month->grid()[index / 7][index % 7].date;
        ASSERT_EQ(cells[index].key, day.toString(Qt::ISODate)) << when;
        EXPECT_EQ(cells[index].values.value("dayNumber").toInt(), cal.localDay(day).day()) << when;
        QList<CalendarEvent> ofDay;
        // Steps by a calendar day and not by 86400 seconds: March's grid contains 28 March 2027,
        // which has only 23 hours in Berlin.
        const QDateTime next = *cal.addingDays(1, day);
        // An event belongs to a day it overlaps, with both ends exclusive: one ending at the day's
        // midnight or starting at the next is left out.
        for (const CalendarEvent& event : truth)
            if (event.start < next && event.end > day)
                ofDay << event;
        std::stable_sort(ofDay.begin(), ofDay.end(),
            [](const CalendarEvent& a, const CalendarEvent& b) { return a.isAllDay != b.isAllDay ? a.isAllDay : a.start < b.start; });
        QStringList expected;
        for (const CalendarEvent& event : ofDay.mid(0, MonthViewModel::kMaxChips))
            expected << event.id.storageKey();
        EXPECT_EQ(chipsByCell.value(index), expected) << when << ", " << day.toString(Qt::ISODate).toStdString();
        const qsizetype more = ofDay.size() - expected.size();
        EXPECT_EQ(cells[index].values.value("overflowText").toString(), more > 0 ? QStringLiteral("+%1 more").arg(more) : QString())
            << when << ", " << day.toString(Qt::ISODate).toStdString();
    }
    // A chip's key, handed on from the last month's chips or not, opens its own event.
    for (const KeyedListModel::Row& row : f.month->chips()->rows()) {
        f.month->clickChip(row.key);
        EXPECT_EQ(f.navigation.selection(), ItemSelection::event(*EventID::fromStorageKey(row.values.value("storageKey").toString())))
            << when << ", " << row.key.toStdString();
    }
}

TEST(MonthGrid, AStepKeepsTheOldMonthWholeUntilTheNewOneIsInAndNoCellKeepsAnotherDaysEvents)
{
    // Busy days in every grid from December to March, an event across the
    // turn of January and February (its chips stay theirs and change cells)
    // and one across the turn of the year.
    QList<CalendarEvent> events;
    // Every third day gets offset % 5 events, so the counts run 0, 3, 1, 4, 2 and repeat. That
    // mixes empty days, days that just fill the three chips and days with "+1 more". The last
    // offset, 129, is 3 April, inside March's grid.
    for (int offset = 0; offset < 130; offset += 3) {
        const QDateTime day = *gridCalendar().addingDays(offset, gridBerlin(2026, 11, 25));
        for (int hour = 9; hour < 9 + offset % 5; ++hour)
            events << gridEvent(QStringLiteral("d%1h%2").arg(offset).arg(hour), day.addSecs(hour * 3600), day.addSecs(hour * 3600 + 1800));
    }
    events << gridEvent(QStringLiteral("turn"), gridBerlin(2027, 1, 29, 15), gridBerlin(2027, 2, 2, 10));
    events << gridEvent(QStringLiteral("newyear"), gridBerlin(2026, 12, 30), gridBerlin(2027, 1, 3), true);
    // Sorted by start so that the order among equals matches what the helper expects. The two long
    // events were added last and would otherwise be out of place.
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    MonthGridFixture f(events);
    expectEveryCellShowsItsDay(f, events, "December");
    // Set only after the fixture exists, because its constructor waits for a load that would never
    // end while events are held back.
    f.provider->holdEvents = true;
    // Returns the reload still running. A QCoro task starts as soon as it is called, so the
    // request has already reached the provider when this returns and lastCall can give its index.
    const auto step = [&](const QDateTime& date) {
        f.navigation.setFocusedDate(date);
        return f.model.reload(date);
    };
    const auto lastCall = [&] { return static_cast<int>(f.provider->eventRanges.size()) - 1; };

    // One step: December stays whole while January loads.
    QCoro::Task<void> january = step(gridBerlin(2027, 1, 15, 12));
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2026, 11, 29));
    expectEveryCellShowsItsDay(f, events, "while January loads");
    f.provider->release(lastCall());
    await(std::move(january));
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2026, 12, 27));
    expectEveryCellShowsItsDay(f, events, "January");

    // Two quick steps: the overtaken February shows nothing of itself; March comes whole.
    QCoro::Task<void> february = step(gridBerlin(2027, 2, 15, 12));
    // Keep the index now: the step to March makes a further request, after which lastCall no
    // longer means February's.
    const int februaryCall = lastCall();
    QCoro::Task<void> march = step(gridBerlin(2027, 3, 15, 12));
    // February is released while March is still held, so this answer belongs to a month that is no
    // longer focused. Its task must still finish, or the await would hang, but the grid must stay
    // on January, whose first cell is 27 December.
    f.provider->release(februaryCall);
    await(std::move(february));
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2026, 12, 27));
    expectEveryCellShowsItsDay(f, events, "after the overtaken February");
    f.provider->release(lastCall());
    await(std::move(march));
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2027, 2, 28));
    expectEveryCellShowsItsDay(f, events, "March");

    // Back to February, whose grid shares its last weeks with March's.
    QCoro::Task<void> back = step(gridBerlin(2027, 2, 10, 12));
    f.provider->release(lastCall());
    await(std::move(back));
    EXPECT_EQ(f.month->grid()[0][0].date, gridBerlin(2027, 1, 31));
    expectEveryCellShowsItsDay(f, events, "February");
}

TEST(MonthGrid, ClicksNavigate)
{
    MonthGridFixture f({ gridEvent(QStringLiteral("E1"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10)) });
    const QString chip = f.month->chips()->rows().first().key;
    f.month->clickChip(chip);
    ASSERT_TRUE(f.navigation.sheet());
    EXPECT_EQ(f.navigation.sheet()->eventDetailsID(), f.model.events().first().id);
    f.month->doubleClickChip(chip);
    // The edit sheet replaces the details sheet that the single click opened. Neither click moves
    // the focused date, which still has the fixture's 10:00.
    EXPECT_EQ(*f.navigation.sheet(), SheetRequest::editEvent(f.model.events().first().id));
    EXPECT_EQ(f.navigation.focusedDate(), gridBerlin(2026, 12, 16, 10));

    // A trailing day focuses that day and clears the selection.
    f.month->clickCell(40);
    EXPECT_EQ(f.navigation.focusedDate(), gridBerlin(2027, 1, 8));
    EXPECT_FALSE(f.navigation.selection());
}

TEST(MonthGrid, ProposesAnEventAtTheNextHour)
{
    MonthGridFixture f;
    // The day comes from the argument and the hour from the clock, rounded up: 14:35 gives 15:00.
    // At 23:40 the next hour would fall on the following day, so the start stays at 23:00, and the
    // one-hour event ends at midnight.
    const struct {
        QDateTime now;
        QDateTime proposed;
    } cases[] = {
        { gridBerlin(2026, 12, 16, 14, 35), gridBerlin(2026, 12, 20, 15) },
        { gridBerlin(2026, 12, 16, 9, 5), gridBerlin(2026, 12, 20, 10) },
        { gridBerlin(2026, 12, 16, 23, 40), gridBerlin(2026, 12, 20, 23) },
    };
    for (const auto& c : cases) {
        f.harness.clock->set(c.now);
        f.month->openNewEvent(gridBerlin(2026, 12, 20));
        ASSERT_TRUE(f.navigation.sheet());
        const auto* request = std::get_if<SheetRequest::NewEvent>(&f.navigation.sheet()->value);
        ASSERT_TRUE(request && request->prefill);
        EXPECT_EQ(request->prefill->start, c.proposed);
        EXPECT_EQ(request->prefill->start.secsTo(request->prefill->end), 3600);
        EXPECT_FALSE(request->prefill->isAllDay);
        EXPECT_EQ(f.navigation.focusedDate(), gridBerlin(2026, 12, 20));
    }
}

TEST(MonthGrid, MovesByCalendarDays)
{
    // 2026-10-25 ends summer time in Berlin.
    const CalendarEvent timed = gridEvent(QStringLiteral("T"), gridBerlin(2026, 10, 23, 9, 30), gridBerlin(2026, 10, 23, 10, 15));
    const CalendarEvent twoDay = gridEvent(QStringLiteral("S"), gridBerlin(2026, 10, 12, 10), gridBerlin(2026, 10, 13, 11));
    const CalendarEvent allDay = gridEvent(QStringLiteral("A"), gridBerlin(2026, 10, 24), gridBerlin(2026, 10, 25), true);
    MonthGridFixture f;
    // Must come before setEvents, which loads around the focused date. From December, these
    // October events would not be on the grid.
    f.navigation.setFocusedDate(gridBerlin(2026, 10, 15));
    f.setEvents({ timed, twoDay, allDay });

    EXPECT_TRUE(f.month->drop(gridBerlin(2026, 10, 26), { f.payload(timed, gridBerlin(2026, 10, 23)) }));
    ASSERT_TRUE(f.lastUpdate());
    // The wall time is kept, not the elapsed time: from 23 to 26 October at 09:30 is 73 hours
    // because of the extra hour on the 25th. Adding three times 24 hours would land at 08:30.
    EXPECT_EQ(f.lastUpdate()->draft.start, gridBerlin(2026, 10, 26, 9, 30));
    EXPECT_EQ(f.lastUpdate()->draft.start.secsTo(f.lastUpdate()->draft.end), 45 * 60);
    EXPECT_EQ(f.lastUpdate()->span, EventSpan::thisEvent);

    // The second day's chip one cell later moves the whole event by one day.
    EXPECT_TRUE(f.month->drop(gridBerlin(2026, 10, 14), { f.payload(twoDay, gridBerlin(2026, 10, 13)) }));
    EXPECT_EQ(f.lastUpdate()->draft.start, gridBerlin(2026, 10, 13, 10));
    EXPECT_EQ(f.lastUpdate()->draft.end, gridBerlin(2026, 10, 14, 11));

    // Across the 25-hour day an all-day event still covers exactly one day.
    EXPECT_TRUE(f.month->drop(gridBerlin(2026, 10, 25), { f.payload(allDay, gridBerlin(2026, 10, 24)) }));
    EXPECT_EQ(f.lastUpdate()->draft.start, gridBerlin(2026, 10, 25));
    // The moved day lasts 25 hours. Keeping the old length of 24 hours would end the event at
    // 23:00 on the 25th.
    EXPECT_EQ(f.lastUpdate()->draft.end, gridBerlin(2026, 10, 26));
    EXPECT_TRUE(f.lastUpdate()->draft.isAllDay);
}

TEST(MonthGrid, RefusedDropsChangeNothing)
{
    const CalendarEvent event = gridEvent(QStringLiteral("E1"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10));
    MonthGridFixture f({ event });
    const QDateTime day = gridBerlin(2026, 12, 16);

    // Outside text: highlight while over a cell, no cue, refused on drop.
    f.month->dragTarget(day, true);
    EXPECT_EQ(f.month->dropTargetCell(), 17);
    EXPECT_FALSE(f.month->drop(day, { QStringLiteral("hello") }));
    // The drop clears the highlight even though it was refused, so no cell stays lit after a
    // failed drag.
    EXPECT_EQ(f.month->dropTargetCell(), -1);
    EXPECT_TRUE(f.cues.isEmpty());
    EXPECT_FALSE(f.month->drop(day, {}));

    // Back on its own day: the drop cue, then nothing.
    const QString text = f.month->pickUp(event, day);
    EXPECT_FALSE(f.month->drop(day, { text }));
    EXPECT_EQ(f.cues, (QList<Cue> { Cue::pickUp, Cue::drop }));
    // An event no longer loaded.
    const CalendarEvent gone = gridEvent(QStringLiteral("gone"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10));
    // The payload is well formed and the day differs, so only the lookup of the event among the
    // loaded ones can refuse it.
    EXPECT_FALSE(f.month->drop(gridBerlin(2026, 12, 17), { f.payload(gone, day) }));
    EXPECT_TRUE(f.performed->isEmpty());
    EXPECT_FALSE(f.month->landing());
}

TEST(MonthGrid, CuesFollowTheDrag)
{
    const CalendarEvent event = gridEvent(QStringLiteral("E1"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10));
    MonthGridFixture f({ event });
    const QDateTime day = gridBerlin(2026, 12, 16);
    f.month->pickUp(event, day);
    f.harness.clock->advance(300);
    f.month->pickUp(event, day); // within half a second: silent
    f.harness.clock->advance(600);
    // 900 milliseconds after the first pick-up and 600 after the silent one, so past the half
    // second whichever of the two it is counted from.
    f.month->pickUp(event, day);
    EXPECT_EQ(f.cues, (QList<Cue> { Cue::pickUp, Cue::pickUp }));

    f.cues.clear();
    f.month->dragTarget(day, true); // the noted day: silent
    f.month->dragTarget(gridBerlin(2026, 12, 17), true);
    // Entering the new cell may be reported before leaving the old one. Leaving must therefore
    // clear the target only if it still names that cell, or the highlight on the 17th would
    // vanish.
    f.month->dragTarget(day, false); // leaving a cell that no longer holds the target keeps it
    EXPECT_EQ(f.month->dropTargetDate(), gridBerlin(2026, 12, 17));
    f.month->dragTarget(gridBerlin(2026, 12, 18), true);
    // The same cell reported twice gives one cue, which leaves two: one for the 17th and one for
    // the 18th.
    f.month->dragTarget(gridBerlin(2026, 12, 18), true);
    EXPECT_EQ(f.cues, (QList<Cue> { Cue::moveDay, Cue::moveDay }));
}

TEST(MonthGrid, LandingShowsTheMoveUntilTheDataOrTheCheck)
{
    const CalendarEvent event = gridEvent(QStringLiteral("E1"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10));
    MonthGridFixture f({ event });
    const QDateTime from = gridBerlin(2026, 12, 16);
    const QDateTime to = gridBerlin(2026, 12, 18);
    const QString chipBefore = f.month->chips()->rows().first().key;

    ASSERT_TRUE(f.month->drop(to, { f.payload(event, from) }));
    // The provider still stores the 16th, so the chip's absence here comes from the view model
    // laying the pending move over the loaded events.
    EXPECT_TRUE(f.titles(from).isEmpty());
    EXPECT_EQ(f.titles(to), (QStringList { "E1" }));
    // The chip keeps its identity in its new cell, so it glides there.
    EXPECT_EQ(f.month->chips()->rows().first().key, chipBefore);
    // The 18th is 19 days after 29 November. The row's key stays the same because the chip shows
    // the same event and the same day index, and only its cell value changes.
    EXPECT_EQ(f.month->chips()->rows().first().values.value("cell").toInt(), 19);
    ASSERT_EQ(f.checks.size(), 1);
    EXPECT_EQ(f.checks[0].first, 3000);

    // Nothing changed after three seconds: back to the stored day.
    f.checks[0].second();
    EXPECT_FALSE(f.month->landing());
    EXPECT_EQ(f.titles(from), (QStringList { "E1" }));

    // A newer drop makes the older check a no-op; a change of the data releases at once.
    ASSERT_TRUE(f.month->drop(to, { f.payload(event, from) }));
    // The payload still names the 16th although the chip is shown on the 18th, and the move is
    // measured from the payload's day, which gives the 19th.
    ASSERT_TRUE(f.month->drop(gridBerlin(2026, 12, 19), { f.payload(event, from) }));
    // Entry 0 was used up above, so entry 1 belongs to the first of these two drops. If it still
    // acted, it would end the landing of the second one too early.
    f.checks[1].second();
    EXPECT_TRUE(f.month->landing());
    CalendarEvent saved = event;
    saved.start = gridBerlin(2026, 12, 19, 9);
    saved.end = gridBerlin(2026, 12, 19, 10);
    f.setEvents({ saved });
    EXPECT_FALSE(f.month->landing());
    EXPECT_EQ(f.titles(gridBerlin(2026, 12, 19)), (QStringList { "E1" }));
}

TEST(MonthGrid, RepeatingEventWaitsForTheSpan)
{
    // The id carries the occurrence's start in UTC, 08:00Z for 09:00 in Berlin, which tells this
    // occurrence apart from others of the series.
    CalendarEvent event = gridEvent(QStringLiteral("R|2026-12-16T08:00:00Z"), gridBerlin(2026, 12, 16, 9), gridBerlin(2026, 12, 16, 10));
    // A default rule is enough: having any rule at all makes a drop ask for the span first.
    event.recurrence = RecurrenceRule {};
    MonthGridFixture f({ event });
    const QDateTime from = gridBerlin(2026, 12, 16);
    const QDateTime to = gridBerlin(2026, 12, 17);
    // Choice 2 cancels: it sends nothing and takes the chip back at once, whereas the two real
    // spans keep it in its new cell until the data or the check.
    const struct {
        int choice;
        std::optional<EventSpan> span;
        bool landingAfter;
    } cases[] = {
        { 0, EventSpan::thisEvent, true },
        { 1, EventSpan::futureEvents, true },
        { 2, std::nullopt, false },
    };
    for (const auto& c : cases) {
        f.performed->clear();
        f.checks.clear();
        // The first two cases leave the moved chip in place, so it has to be released before the
        // next drop starts from the stored day.
        f.month->releaseLanding();
        ASSERT_TRUE(f.month->drop(to, { f.payload(event, from) }));
        EXPECT_TRUE(f.month->hasPendingReschedule());
        EXPECT_EQ(f.titles(to).size(), 1);
        // The drop returns true and the chip already moves, yet nothing may be sent before a span
        // is chosen.
        EXPECT_TRUE(f.performed->isEmpty());
        f.month->chooseSpan(c.choice);
        EXPECT_FALSE(f.month->hasPendingReschedule());
        EXPECT_EQ(bool(f.month->landing()), c.landingAfter) << c.choice;
        if (c.span) {
            ASSERT_TRUE(f.lastUpdate());
            EXPECT_EQ(f.lastUpdate()->span, *c.span);
            EXPECT_EQ(f.lastUpdate()->draft.start, gridBerlin(2026, 12, 17, 9));
            EXPECT_EQ(f.checks.size(), 1);
        } else {
            EXPECT_TRUE(f.performed->isEmpty());
        }
    }
    // Dismissed without a choice: no update, the three-second check starts.
    f.checks.clear();
    ASSERT_TRUE(f.month->drop(to, { f.payload(event, from) }));
    f.month->dismissSpanDialog();
    // The list is not cleared after the loop. It is empty here because the last case, the
    // cancelled one, cleared it and then performed nothing.
    EXPECT_TRUE(f.performed->isEmpty());
    EXPECT_EQ(f.checks.size(), 1);
}
