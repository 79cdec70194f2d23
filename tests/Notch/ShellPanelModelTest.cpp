/*
 * Drives a NotchPanelModel through its public calls and checks what is left of the selected tab,
 * the quick-add text and request, the search field, the note draft and the selected day. These
 * states are coupled: leaving a tab drops its quick-add draft, beginning a quick add can move to
 * another tab and end a search, and Escape unwinds them one layer at a time. The fixture's model
 * starts on the calendar tab and reads its day from an injected clock, so the expected dates are
 * fixed. Provider calls are awaited, and some tests build their own model where another starting
 * tab matters.
 */
#include "ShellFixture.h"

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Notch/NotchTabModels.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"
#include "ProviderMocks/CallFailures.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <climits>

using namespace vantle;
using vantle::test::await;
using vantle::test::ShellFixture;

namespace {

using ShellPanelModel = ShellFixture;

QList<NotchTab> tabs(std::initializer_list<NotchTab> list)
{
    return QList<NotchTab>(list);
}

} // namespace

TEST_F(ShellPanelModel, StartsOnTheGivenTabWithEverythingOffered)
{
    NotchPanelModel focus(NotchTab::Focus, h.clock, utc());
    EXPECT_EQ(focus.selectedTab(), NotchTab::Focus);
    EXPECT_EQ(focus.visibleTabs().size(), 5);
    EXPECT_TRUE(focus.showsQuote());
    // The day comes from the clock and zone given to the constructor, so this date holds only
    // while the fixture's clock stands on 16 December 2026 in UTC.
    EXPECT_EQ(focus.selectedDay(), QDate(2026, 12, 16));
    EXPECT_FALSE(focus.quickAddKind());
    EXPECT_FALSE(focus.handleEscape());
}

TEST_F(ShellPanelModel, HidingTheSelectedTabSelectsTheFirstOffered)
{
    model->setQuickAddText(QStringLiteral("draft"));
    model->beginQuickAdd(QuickAddKind::event);
    ASSERT_EQ(model->pendingQuickAdd(), QuickAddKind::event);
    // Typed again after the request, so there is surely a draft to lose below, whatever
    // beginQuickAdd did with the first one.
    model->setQuickAddText(QStringLiteral("draft"));

    QSignalSpy visible(model.get(), &NotchPanelModel::visibleTabsChanged);
    // Calendar is selected but not in this list, so the first entry in list order takes over, and
    // the move drops both the typed text and the unanswered request.
    model->setVisibleTabs(tabs({ NotchTab::Notes, NotchTab::Focus }));
    EXPECT_EQ(model->selectedTab(), NotchTab::Notes);
    EXPECT_EQ(model->quickAddText(), QString());
    EXPECT_FALSE(model->pendingQuickAdd());

    // An equal list is silent but still reselects.
    model->selectTab(NotchTab::Calendar);
    // selectTab accepts a tab that is not offered, so Calendar stays selected until this call. The
    // spy's count of 1 is left from the first change of the list.
    model->setVisibleTabs(tabs({ NotchTab::Notes, NotchTab::Focus }));
    EXPECT_EQ(visible.count(), 1);
    EXPECT_EQ(model->selectedTab(), NotchTab::Notes);

    // An empty list has no first tab to fall back on, so the selection stays as it was.
    model->setVisibleTabs({});
    EXPECT_EQ(model->selectedTab(), NotchTab::Notes);
}

TEST_F(ShellPanelModel, SelectingTheSameTabKeepsTheQuickAddText)
{
    model->setQuickAddText(QStringLiteral("Lunch"));
    // The model is already on Calendar. Without an early way out for the same tab, a second click
    // on it would throw away the typed line.
    QSignalSpy selected(model.get(), &NotchPanelModel::selectedTabChanged);
    model->selectTab(NotchTab::Calendar);
    EXPECT_EQ(model->quickAddText(), QStringLiteral("Lunch"));
    EXPECT_EQ(selected.count(), 0);
}

TEST_F(ShellPanelModel, AdjacentTabClampsAndCountsOnlyChanges)
{
    struct Row {
        const char* name;
        QList<NotchTab> visible;
        NotchTab from;
        int offset;
        NotchTab to;
        // The expected tabSwipeCount: a move that clamping turns into no move at all must not
        // count.
        int counted;
    };
    const QList<NotchTab> all = tabs({ NotchTab::Calendar, NotchTab::Reminders, NotchTab::Notes, NotchTab::Clipboard, NotchTab::Focus });
    // Offsets are positions in the visible list. From Calendar, index 0, an offset of 5 clamps to
    // index 4, Focus. Reminders is index 1, and 1 + INT_MAX does not fit an int, so the clamping
    // must not rest on a plain int sum.
    const Row rows[] = {
        { "next", all, NotchTab::Calendar, 1, NotchTab::Reminders, 1 },
        { "previous", all, NotchTab::Notes, -1, NotchTab::Reminders, 1 },
        { "past the last", all, NotchTab::Focus, 1, NotchTab::Focus, 0 },
        { "before the first", all, NotchTab::Calendar, -1, NotchTab::Calendar, 0 },
        { "far jump clamps", all, NotchTab::Calendar, 5, NotchTab::Focus, 1 },
        { "int max clamps to the last", all, NotchTab::Reminders, INT_MAX, NotchTab::Focus, 1 },
        { "int min clamps to the first", all, NotchTab::Notes, INT_MIN, NotchTab::Calendar, 1 },
        { "among the visible only", tabs({ NotchTab::Calendar, NotchTab::Focus }), NotchTab::Calendar, 1, NotchTab::Focus, 1 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new model for each row starts the swipe count at zero, and its starting tab is in the
        // row's list, so setVisibleTabs does not move it first.
        NotchPanelModel m(row.from, h.clock, utc());
        m.setVisibleTabs(row.visible);
        m.selectAdjacentTab(row.offset);
        EXPECT_EQ(m.selectedTab(), row.to);
        EXPECT_EQ(m.tabSwipeCount(), row.counted);
    }

    // A hidden selection does not move.
    NotchPanelModel hidden(NotchTab::Notes, h.clock, utc());
    // The empty list keeps Notes, the next list moves the selection to Calendar, and selecting
    // Notes by hand then leaves a selected tab without a position in the list for an offset to
    // start from.
    hidden.setVisibleTabs({});
    hidden.setVisibleTabs(tabs({ NotchTab::Calendar }));
    hidden.selectTab(NotchTab::Notes);
    hidden.selectAdjacentTab(1);
    EXPECT_EQ(hidden.selectedTab(), NotchTab::Notes);
    EXPECT_EQ(hidden.tabSwipeCount(), 0);
}

TEST_F(ShellPanelModel, BeginQuickAddClearsTheSearchAndLeavesARequest)
{
    NotchPanelModel m(NotchTab::Focus, h.clock, utc());
    m.setServices(h.services.get());
    m.setFieldText(QStringLiteral("milk"));
    m.search(*h.services);
    // The model counts as searching from the call on, through the delay before the query.
    ASSERT_TRUE(m.isSearching());
    // The kind decides the tab: a reminder moves the model from Focus to Reminders.
    m.beginQuickAdd(QuickAddKind::reminder);
    EXPECT_EQ(m.selectedTab(), NotchTab::Reminders);
    EXPECT_EQ(m.fieldText(), QString());
    EXPECT_TRUE(m.searchResults().isEmpty());
    EXPECT_FALSE(m.isSearching());
    EXPECT_EQ(m.pendingQuickAdd(), QuickAddKind::reminder);
    // The request stays set until it is consumed, so a view that appears only after the tab change
    // can still find it.
    m.consumeQuickAddRequest();
    EXPECT_FALSE(m.pendingQuickAdd());

    // A note opens the composer over an open note, keeping the old draft.
    m.selectTab(NotchTab::Notes);
    m.setEditingNoteID(NotesObjectID { QStringLiteral("x-note-1"), std::nullopt, std::nullopt });
    m.setNoteDraftTitle(QStringLiteral("Earlier"));
    m.beginQuickAdd(QuickAddKind::note);
    EXPECT_FALSE(m.editingNoteID());
    EXPECT_TRUE(m.isComposingNote());
    EXPECT_EQ(m.noteDraftTitle(), QStringLiteral("Earlier"));
    // A note leaves no request behind, since the model has opened the composer itself.
    EXPECT_FALSE(m.pendingQuickAdd());

    // The cleared search still sleeps out its delay: let it wake, find itself
    // stale and end, so its coroutine does not outlive the test.
    vantle::test::spinFor(int(NotchPanelModel::searchDelay.count()) * 2);
}

TEST_F(ShellPanelModel, EscapeClosesTheInnermostThingFirst)
{
    model->setQuickAddText(QStringLiteral("  "));
    model->beginQuickAdd(QuickAddKind::event);
    // White space alone is enough for Escape to have something to close.
    model->setQuickAddText(QStringLiteral("  "));
    // One press clears the text and the pending request together; they are not two layers.
    EXPECT_TRUE(model->handleEscape());
    EXPECT_EQ(model->quickAddText(), QString());
    EXPECT_FALSE(model->pendingQuickAdd());

    model->setFieldText(QStringLiteral("x"));
    EXPECT_TRUE(model->handleEscape());
    EXPECT_EQ(model->fieldText(), QString());

    // The composer flag counts only on the notes tab.
    model->setComposingNote(true);
    // On the calendar tab Escape reports that it did nothing and leaves the composer flag alone,
    // so the composer is still open when the notes tab is selected below.
    EXPECT_FALSE(model->handleEscape());
    EXPECT_TRUE(model->isComposingNote());

    model->selectTab(NotchTab::Notes);
    model->setEditingNoteID(NotesObjectID { QStringLiteral("x-note-1"), std::nullopt, std::nullopt });
    model->setNoteDraftTitle(QStringLiteral("Kept"));
    // Three presses on the notes tab: the first leaves the open note, the second closes the
    // composer and the third finds nothing. The draft title outlives both closings.
    EXPECT_TRUE(model->handleEscape());
    EXPECT_FALSE(model->editingNoteID());
    EXPECT_TRUE(model->isComposingNote());
    EXPECT_TRUE(model->handleEscape());
    EXPECT_FALSE(model->isComposingNote());
    EXPECT_EQ(model->noteDraftTitle(), QStringLiteral("Kept"));
    EXPECT_FALSE(model->handleEscape());
}

TEST_F(ShellPanelModel, ATabsEscapeConsumerComesBeforeTheCascade)
{
    model->setQuickAddText(QStringLiteral("text"));
    bool confirming = true;
    // std::exchange makes the consumer answer true once and false from then on, like a
    // confirmation that the first press dismisses.
    model->setEscapeConsumer(NotchTab::Calendar, [&confirming] { return std::exchange(confirming, false); });
    EXPECT_TRUE(model->contentConsumesEscape());
    EXPECT_EQ(model->quickAddText(), QStringLiteral("text"));
    // The consumer now declines, so the press falls through to the cascade, which clears the text
    // and so still answers true.
    EXPECT_TRUE(model->contentConsumesEscape());
    EXPECT_EQ(model->quickAddText(), QString());
    // Another tab's consumer is not asked.
    model->setEscapeConsumer(NotchTab::Notes, [] { return true; });
    EXPECT_FALSE(model->contentConsumesEscape());
}

TEST_F(ShellPanelModel, NoteDraftTexts)
{
    struct Row {
        const char* name;
        QString title;
        QString body;
        QString savedTitle;
        QString savedBody;
    };
    // Newlines are dropped from both ends of the body, but spaces are not. So
    // "\n\nShopping\nmilk\n" becomes "Shopping\nmilk" and splits into title and body, while in "
    // \nmilk" the spaces are the first line and trim to an empty title.
    const Row rows[] = {
        { "blank title takes the first body line", QStringLiteral("  "), QStringLiteral("\n\nShopping\nmilk\n"), QStringLiteral("Shopping"),
            QStringLiteral("milk") },
        { "a line of spaces gives an empty title", QString(), QStringLiteral("   \nmilk"), QString(), QStringLiteral("milk") },
        { "leading spaces of the body stay", QStringLiteral("Title"), QStringLiteral("  a\n"), QStringLiteral("Title"),
            QStringLiteral("  a") },
        { "the title is trimmed", QStringLiteral(" Plan \n"), QStringLiteral("\nstep\n\n"), QStringLiteral("Plan"),
            QStringLiteral("step") },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto [title, body] = NotchPanelModel::noteDraftTexts(row.title, row.body);
        EXPECT_EQ(title, row.savedTitle);
        EXPECT_EQ(body, row.savedBody);
    }
}

TEST_F(ShellPanelModel, SavingTheDraftClosesTheComposerOnlyOnSuccess)
{
    model->selectTab(NotchTab::Notes);
    model->setComposingNote(true);
    model->setNoteDraftTitle(QStringLiteral(" \t"));
    model->setNoteDraftBody(QStringLiteral("\n "));
    EXPECT_FALSE(model->canSaveNoteDraft());
    // Saving is called although canSaveNoteDraft says no: a blank draft must leave the composer
    // open, not close it as if saved.
    await(model->saveNoteDraft(*h.services));
    EXPECT_TRUE(model->isComposingNote());

    model->setNoteDraftBody(QStringLiteral("Shopping\nmilk"));
    // The failure applies to the next createNote only, so the same draft, still in place, can be
    // saved by the call after it.
    h.failures->failNext(QStringLiteral("createNote(_:)"), ProviderError::notFound());
    await(model->saveNoteDraft(*h.services));
    EXPECT_TRUE(model->isComposingNote());
    EXPECT_EQ(model->noteDraftBody(), QStringLiteral("Shopping\nmilk"));

    await(model->saveNoteDraft(*h.services));
    EXPECT_FALSE(model->isComposingNote());
    EXPECT_EQ(model->noteDraftTitle(), QString());
    EXPECT_EQ(model->noteDraftBody(), QString());
    const QList<NoteSummary> notes = await(h.notes->notes(std::nullopt));
    // The title is still blank, so the stored note takes its title from the first line of the
    // body.
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(), [](const NoteSummary& n) { return n.title == QStringLiteral("Shopping"); }));
}

TEST_F(ShellPanelModel, TheTabModelsHolderIsMadeOnce)
{
    NotchTabModels& first = model->tabModels(*h.services);
    EXPECT_EQ(&model->tabModels(*h.services), &first);
    // The overload without services only hands out the holder, so it is asked after the other one
    // has made it.
    EXPECT_EQ(model->tabModels(), &first);
}

// The tabs' data spans the panel's days around its clock's today, years
// from any machine's date here, not the days around the machine's.
TEST_F(ShellPanelModel, TheTabModelsLoadTheDaysAroundThePanelsClock)
{
    const QDateTime today(QDate(2031, 5, 14), QTime(12, 0), Qt::UTC);
    // The clock is moved before tabModels first makes the holder. It reads 9:00, the event starts
    // at 12:00 and the reminder is due at 18:00, all on the same UTC day.
    h.clock->set(today.addSecs(-3 * 3600));
    EventDraft event;
    event.title = QStringLiteral("Dentist");
    event.calendarID = QStringLiteral("cal-1");
    event.start = today;
    event.end = today.addSecs(1800);
    await(h.calendar->createEvent(event));
    ReminderDraft reminder;
    reminder.title = QStringLiteral("Water the plants");
    reminder.listID = QStringLiteral("list-1");
    reminder.due = ReminderDue::dateTime(today.addSecs(6 * 3600));
    await(h.reminders->createReminder(reminder));

    // This local hides the tabs() helper for the rest of the test.
    NotchTabModels& tabs = model->tabModels(*h.services);
    await(tabs.calendar()->load());
    await(tabs.reminders()->load());
    const QList<CalendarEvent>& events = tabs.calendar()->events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const CalendarEvent& e) { return e.title == QStringLiteral("Dentist"); }));
    const QList<Reminder>& reminders = tabs.reminders()->reminders();
    EXPECT_TRUE(
        std::any_of(reminders.begin(), reminders.end(), [](const Reminder& r) { return r.title == QStringLiteral("Water the plants"); }));
}

TEST_F(ShellPanelModel, DaysAreWholeDaysAndNotifyOnChange)
{
    QSignalSpy day(model.get(), &NotchPanelModel::selectedDayChanged);
    // 23:00 on the 16th is still the day already selected, so nothing is signalled.
    model->selectDay(at(16, 23), utc());
    EXPECT_EQ(day.count(), 0);
    // No day is given when the selected one is today; another day comes back without the time it
    // was picked with, as at(17) below shows for 15:00.
    EXPECT_EQ(model->quickAddDay(at(16, 9), utc()), std::nullopt);
    model->selectDay(at(17, 15), utc());
    EXPECT_EQ(day.count(), 1);
    EXPECT_EQ(model->quickAddDay(at(16, 9), utc()), at(17));
    model->resetDayToToday(at(16, 9), utc());
    EXPECT_EQ(model->selectedDay(), QDate(2026, 12, 16));
}
