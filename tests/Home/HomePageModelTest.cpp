// The home page's model over the service container's mocks.
#include "FeatureUI/Home/HomePageModel.h"
#include "CoreModels/ProviderError.h"
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "HomeTestSupport.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// A page over the harness's mock providers, with a test clock, the Berlin calendar and a counter
// in place of the completion sound. The page comes last because it is built from the members above
// it and has to be destroyed before them; its sound callback holds this fixture's address.
struct PageFixture {
    ServicesHarness harness;
    NavigationModel navigation { [c = harness.clock] { return c->now(); } };
    int sounds = 0;
    std::unique_ptr<HomePageModel> page = std::make_unique<HomePageModel>(
        *harness.services, navigation, *harness.defaults, harness.clock, [] { return berlinCalendar(); }, [this] { ++sounds; });

    // Calls of the agenda's loads: each show reads the calendar access once.
    [[nodiscard]] int shows() const { return int(harness.calendar->recordedCalls().count(QStringLiteral("events(in:calendarIDs:)"))); }
    // Counts the calls that reach the provider, so a toggle the page drops by itself does not show
    // up here.
    [[nodiscard]] int completions() const { return int(harness.reminders->recordedCalls().count(QStringLiteral("setCompleted(_:_:)"))); }
};

} // namespace

TEST(HomePageModel, EachActionShowsThePeriodOnce)
{
    PageFixture f;
    EXPECT_EQ(f.page->rangeText(), u"day");
    EXPECT_EQ(f.page->weekStart(), 0);
    EXPECT_TRUE(f.page->playsCompletionSound());
    EXPECT_FALSE(f.page->showsOverdue());
    // Runs the event loop for a while, so that a load queued by the constructor would have been
    // counted by now.
    spinFor(20);
    EXPECT_EQ(f.shows(), 0) << "nothing starts before the page shows";
    f.page->appear();
    ASSERT_TRUE(spinUntil([&] { return f.page->agenda()->hasLoaded(); }));
    const int first = f.shows();
    EXPECT_EQ(first, 1);

    // A day tile writes the date, then the range; the range menu the other way round.
    f.page->setRangeText(QStringLiteral("month"));
    ASSERT_TRUE(spinUntil([&] { return f.shows() == first + 1; }));
    // Changes the date and, from month back to day, the range as well, yet may load only once. The
    // fixed wait matters: waiting until the count is reached would end at the first load and miss
    // a second one.
    f.page->selectDay(f.harness.clock->now().addDays(3));
    spinFor(30);
    EXPECT_EQ(f.shows(), first + 2);
    EXPECT_EQ(f.page->rangeText(), u"day");
    // Choosing a range also brings the focus back to now, from the day three days ahead. Again two
    // changes and one load.
    f.page->chooseRange(QStringLiteral("week"));
    spinFor(30);
    EXPECT_EQ(f.shows(), first + 3);
    EXPECT_EQ(f.navigation.focusedDate(), f.harness.clock->now());

    // The filter and the overdue switch never reach the agenda.
    f.page->setFilterText(QStringLiteral("notes"));
    f.page->setShowsOverdue(true);
    spinFor(30);
    EXPECT_EQ(f.shows(), first + 3);
    EXPECT_EQ(f.page->cards(), QStringList { QStringLiteral("notes") });
    // A text that is no filter, here because of its capital letter, leaves the current filter in
    // place.
    f.page->setFilterText(QStringLiteral("Notes"));
    EXPECT_EQ(f.page->filterText(), u"notes");

    // Another first weekday, and another time of the same day, each show once more.
    f.harness.defaults->setInteger(QStringLiteral("calendar.weekStart"), 2);
    spinFor(30);
    EXPECT_EQ(f.shows(), first + 4);
    f.navigation.setFocusedDate(f.navigation.focusedDate().addSecs(60));
    spinFor(30);
    EXPECT_EQ(f.shows(), first + 5);
}

TEST(HomePageModel, StepsAndTexts)
{
    PageFixture f;
    // 16 December 2026, a Wednesday.
    f.page->setRangeText(QStringLiteral("week"));
    // The current week is named in the titles and needs no caption. One step on, the titles turn
    // plain and the caption and the empty messages take over the period's title.
    EXPECT_EQ(f.page->periodTitle(), u"This Week");
    EXPECT_EQ(f.page->eventsTitle(), u"This Week's Events");
    EXPECT_EQ(f.page->caption(), QString());
    f.page->step(1);
    EXPECT_EQ(f.navigation.focusedDate(), f.harness.clock->now().addDays(7));
    EXPECT_EQ(f.page->eventsTitle(), u"Events");
    EXPECT_EQ(f.page->remindersTitle(), u"Reminders");
    EXPECT_EQ(f.page->caption(), f.page->periodTitle());
    EXPECT_EQ(f.page->eventsEmptyMessage(), QStringLiteral("No events in ") + f.page->periodTitle() + u'.');
    EXPECT_EQ(f.page->remindersEmptyMessage(), QStringLiteral("Nothing due in ") + f.page->periodTitle() + u'.');

    // The scrolled day renames the month label and nothing else.
    QSignalSpy label(f.page.get(), &HomePageModel::monthLabelChanged);
    EXPECT_EQ(f.page->monthLabel(), u"Dec 2026");
    f.page->reportScrolledDay(berlin(2027, 1, 4));
    EXPECT_EQ(f.page->monthLabel(), u"Jan 2027");
    EXPECT_EQ(label.count(), 1);
    f.page->reportScrolledDay(berlin(2027, 1, 5));
    EXPECT_EQ(label.count(), 1);
    EXPECT_EQ(f.navigation.focusedDate(), f.harness.clock->now().addDays(7));
    // The 731 tiles around today plus 7, because the selected day is a week ahead and the strip
    // runs on for a year after it.
    EXPECT_EQ(f.page->days()->count(), 738);
    EXPECT_EQ(f.page->dayTooltip(berlin(2026, 1, 5, 12)), u"Monday, January 5, 2026");
    EXPECT_EQ(f.page->dayAccessibleLabel(berlin(2026, 1, 5, 12)), u"Monday, Jan 5, 2026");
    // The index has to point at the tile of the focused day, whose value is the start of that day
    // and not the focused time.
    EXPECT_EQ(f.page->days()->rows().at(f.page->selectedDayIndex()).values.value(QStringLiteral("day")).toDateTime(),
        berlinCalendar().startOfDay(f.navigation.focusedDate()));
}

TEST(HomePageModel, RecentNotesFollowTheProvider)
{
    PageFixture f;
    f.page->appear();
    ASSERT_TRUE(spinUntil([&] { return f.page->notesLoadCount() == 1; }));
    EXPECT_EQ(f.page->notes()->count(), 0);
    // Two changes: two more loads, one after the other.
    NoteDraft first = NoteDraft::fromTitle(QStringLiteral("First"), QString(), std::nullopt);
    await(f.harness.notes->createNote(first));
    await(f.harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Second"), QString(), std::nullopt)));
    ASSERT_TRUE(spinUntil([&] { return f.page->notesLoadCount() == 3; }));
    // Leaves time for a load too many, which the wait above would not notice.
    spinFor(30);
    EXPECT_EQ(f.page->notesLoadCount(), 3);
    EXPECT_EQ(f.page->notes()->count(), 2);

    // folders() throws: the notes still list. notes() throws: the list empties, and the next change loads again.
    f.harness.failures->failNext(QStringLiteral("folders()"), ProviderError::underlying(QStringLiteral("down")));
    await(f.page->loadNotes());
    EXPECT_EQ(f.page->notes()->count(), 2);
    f.harness.failures->failNext(QStringLiteral("notes(inFolder:)"), ProviderError::underlying(QStringLiteral("down")));
    await(f.page->loadNotes());
    EXPECT_EQ(f.page->notes()->count(), 0);
    // The failed load emptied the page's list but not the provider, so the next load brings back
    // the first two notes along with the third.
    await(f.harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Third"), QString(), std::nullopt)));
    ASSERT_TRUE(spinUntil([&] { return f.page->notes()->count() == 3; }));

    // Gone from the screen: no more loads.
    f.page->disappear();
    const int loads = f.page->notesLoadCount();
    await(f.harness.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Fourth"), QString(), std::nullopt)));
    spinFor(50);
    EXPECT_EQ(f.page->notesLoadCount(), loads);
}

TEST(HomePageModel, TheCardsListHoldsBothSectionsWithTheirEnds)
{
    PageFixture f;
    const QDate today = f.harness.clock->now().date();
    // Due by date, without a time, so that the hour of the test clock plays no part in what is
    // overdue.
    const auto dueOn = [&](const QString& title, QDate day) {
        Reminder reminder = f.harness.addReminder(title);
        ReminderDraft draft = ReminderDraft::from(reminder);
        draft.due = ReminderDue::date({ day.year(), day.month(), day.day() });
        await(f.harness.reminders->updateReminder(reminder.id, draft));
    };
    dueOn(QStringLiteral("Late"), today.addDays(-3));
    dueOn(QStringLiteral("First"), today);
    dueOn(QStringLiteral("Second"), today);
    // With the switch off "Late" would be in neither section and the wait for three rows would run
    // out.
    f.page->setShowsOverdue(true);
    f.page->appear();
    ASSERT_TRUE(spinUntil([&] { return f.page->reminderRows()->count() == 3; }));
    const QList<KeyedListModel::Row>& rows = f.page->reminderRows()->rows();
    // Overdue rows come first, then the due ones. "Late" is alone in its section and so both its
    // first and its last row; "First" and "Second" hold one end each.
    const auto flags = [&](qsizetype i) {
        return std::pair(rows[i].values.value(QStringLiteral("firstOfSection")).toBool(),
            rows[i].values.value(QStringLiteral("lastOfSection")).toBool());
    };
    EXPECT_EQ(rows[0].key, f.page->overdueRows()->rows().constFirst().key);
    EXPECT_EQ(flags(0), std::pair(true, true));
    EXPECT_EQ(flags(1), std::pair(true, false));
    EXPECT_EQ(flags(2), std::pair(false, true));
    EXPECT_EQ(rows[2].key, f.page->dueRows()->rows().constLast().key);
}

TEST(HomePageModel, ADoubleToggleCompletesOnce)
{
    PageFixture f;
    Reminder reminder = f.harness.addReminder(QStringLiteral("Repeat me"));
    ReminderDraft draft = ReminderDraft::from(reminder);
    // An hour from now is still today, so the reminder is in the due rows as soon as the page has
    // loaded.
    draft.due = ReminderDue::dateTime(f.harness.clock->now().addSecs(3600));
    await(f.harness.reminders->updateReminder(reminder.id, draft));
    f.page->appear();
    ASSERT_TRUE(spinUntil([&] { return f.page->dueRows()->count() == 1; }));
    // Copied before the toggles, which may change the rows it is read from.
    const QString key = f.page->dueRows()->rows().constFirst().key;
    const int before = f.completions();
    // The event loop does not run between the two calls, so the second one arrives while the first
    // is still under way. It has to be dropped: it must neither reach the provider nor play the
    // sound again.
    f.page->toggleReminder(key);
    f.page->toggleReminder(key);
    ASSERT_TRUE(spinUntil([&] { return f.completions() > before; }));
    // The wait above ends with the first completion; this one gives a second the time to arrive.
    spinFor(50);
    EXPECT_EQ(f.completions(), before + 1);
    EXPECT_EQ(f.sounds, 1);
}

TEST(HomePageModel, AddButtonsSetTheirRequests)
{
    PageFixture f;
    f.page->newEvent();
    ASSERT_TRUE(f.navigation.sheet());
    // Read before newReminder() below, which puts its own request in the place of this one. With
    // no stored length the event lasts the default hour, 3600 seconds.
    const auto* event = std::get_if<SheetRequest::NewEvent>(&f.navigation.sheet()->value);
    ASSERT_TRUE(event && event->prefill);
    EXPECT_EQ(event->prefill->start, f.harness.clock->now());
    EXPECT_EQ(event->prefill->start.secsTo(event->prefill->end), 3600);
    f.page->newReminder();
    EXPECT_TRUE(std::get_if<SheetRequest::NewReminder>(&f.navigation.sheet()->value));

    // The note is made asynchronously, so the move to the notes section is waited for; only then
    // is the new note selected.
    f.page->createNote();
    ASSERT_TRUE(spinUntil([&] { return f.navigation.section() == SidebarSection::notes; }));
    ASSERT_TRUE(f.navigation.selection() && f.navigation.selection()->asNote());
}

TEST(HomePageModel, TheClockTicksEachSecondOfItsClock)
{
    PageFixture f;
    // 09:00:00 UTC is 10:00:00 in Berlin.
    EXPECT_EQ(f.page->clockText(), QStringLiteral("10:00:00\u202fAM"));
    // The accessible value leaves out the seconds that the visible text shows.
    EXPECT_EQ(f.page->clockAccessibleValue(), QStringLiteral("10:00\u202fAM"));
    f.harness.clock->advance(1000);
    ASSERT_TRUE(spinUntil([&] { return f.page->clockText() == QStringLiteral("10:00:01\u202fAM"); }, 2000));
    // The band's texts are today's whatever day is shown.
    const QString chip = f.page->dateChip();
    // In the day range this moves the shown day five days on, which must not touch the chip.
    f.page->step(5);
    EXPECT_EQ(f.page->dateChip(), chip);
    EXPECT_EQ(chip, u"Wed, Dec 16, 2026");
    EXPECT_EQ(f.page->timeOfDaySymbol(), u"sun.max.fill");

    // Out of sight nothing ticks; shown again it reads the time at once.
    f.page->setClockShown(false);
    EXPECT_FALSE(f.page->clockTicking());
    f.harness.clock->advance(5000);
    // Expected to run out: the clock has moved on, but the hidden text must stay as it was for the
    // whole wait.
    EXPECT_FALSE(spinUntil([&] { return f.page->clockText() != QStringLiteral("10:00:01\u202fAM"); }, 100));
    f.page->setClockShown(true);
    // Checked without running the event loop, so showing the clock has to update the text itself
    // and not leave it to the next tick: 10:00:01 plus 5 seconds.
    EXPECT_EQ(f.page->clockText(), QStringLiteral("10:00:06\u202fAM"));
    EXPECT_TRUE(f.page->clockTicking());
}
