/*
 * Drives the notch panel's tabs in a real X11 window with pointer, wheel and key input, and checks
 * the outcome in the panel model, the mock providers and the list of recorded panel actions. A
 * test usually puts its data into the mocks or a store first, chooses a tab, opens the panel by
 * hovering and then acts on items found by object name. Input arrives asynchronously, so expected
 * changes are polled for, while checks that nothing happened first wait for the window to settle.
 * The fixture pins the clock and owns the agenda that the coordinator only points to, which makes
 * its set-up and tear-down order matter.
 */
#include "CoreModels/CalendarEvent.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/ClipboardServices.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "NotchKit/NotchPanel.h"
#include "NotchX11Fixture.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ClipboardStore.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"

#include <QQuickItem>
#include <QScopeGuard>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

// The panel's buttons recorded instead of opening anything.
class NotchTabsX11 : public NotchPanelX11Fixture
{
protected:
    // The clock is pinned before the base set-up so that nothing made there sees the real time.
    // The recording actions come after it, because they are handed to the coordinator.
    void SetUp() override
    {
        // The panel's today is the harness's clock's, as the rows made here.
        pinnedClock.emplace(h.clock);
        NotchPanelX11Fixture::SetUp();
        coordinator->setPanelActions(NotchPanelActions::Functions {
            [this](std::optional<SidebarSection> section, std::optional<ItemSelection> selection) {
                // The stored text of the selection is part of the entry, so a test can check which
                // item was opened: "open reminders " followed by the text for that reminder.
                // Without a selection the entry ends after the section.
                calls << QStringLiteral("open %1").arg(section ? rawValue(*section) : QString())
                        + (selection ? QLatin1Char(' ') + storedText(selection) : QString());
            },
            [this] { calls << QStringLiteral("focus mode"); },
            [this] { calls << QStringLiteral("settings"); },
            [this] { calls << QStringLiteral("quit"); },
            [this] { calls << QStringLiteral("permission settings"); },
        });
    }

    void TearDown() override
    {
        // The coordinator holds a plain pointer to the agenda, so it has to let go before the
        // agenda is destroyed. Tests that never called showAgenda() have nothing to undo here. The
        // clock is released last, as the agenda was made while it was pinned.
        if (agenda) {
            coordinator->setContentInputs(nullptr, nullptr);
            agenda.reset();
        }
        pinnedClock.reset();
    }

    // The local date, matching eventToday(), which builds its start from this date and a local
    // time. A UTC date could be a day off near midnight.
    [[nodiscard]] QDate today() const { return h.clock->now().toLocalTime().date(); }

    // A half-hour event of the harness's calendar today at `at`.
    CalendarEvent eventToday(const QString& title, QTime at)
    {
        EventDraft draft;
        draft.title = title;
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = QDateTime(today(), at);
        draft.end = draft.start.addSecs(1800);
        return await(h.calendar->createEvent(draft));
    }
    // The agenda the application hands the panel (access and colours),
    // loaded, and the calendar tab chosen.
    AgendaModel& showAgenda()
    {
        // Call this after the provider's access and events are set up, as the reload below reads
        // them, and before the panel opens. The fixture keeps the ownership. A test that changes
        // the mocks later has to reload the returned model itself.
        agenda = std::make_unique<AgendaModel>(h.calendar, h.reminders, CalendarHelper::current(), h.clock);
        await(agenda->reload());
        coordinator->setContentInputs(agenda.get(), nullptr);
        model().selectTab(NotchTab::Calendar);
        return *agenda;
    }

    // One entry for each panel action, in the order they were called; starts empty for each test.
    QStringList calls;
    std::unique_ptr<AgendaModel> agenda;
    std::optional<PinnedDefaultClock> pinnedClock;
};

// Asks the provider and not the row on screen, so it shows that the change was really stored. A
// reminder that doesn't exist counts as not completed.
bool isCompleted(MockRemindersProvider& reminders, const ReminderID& id)
{
    const std::optional<Reminder> stored = await(reminders.reminder(id));
    return stored && stored->isCompleted;
}

} // namespace

TEST_F(NotchTabsX11, AReminderRowTintsOnHoverItsCheckboxCompletesAndItsBodyOpens)
{
    ReminderDraft draft;
    draft.title = QStringLiteral("Water the plants");
    draft.listID = QStringLiteral("list-1");
    // Due today, the day the panel has selected when it opens, so the row is in the list without
    // choosing another day.
    draft.due = ReminderDue::dateTime(QDateTime(today(), QTime(23, 30)));
    const Reminder reminder = await(h.reminders->createReminder(draft));
    model().selectTab(NotchTab::Reminders);
    ASSERT_TRUE(hoverToExpand());

    const QString rowName = QStringLiteral("reminderRow-") + reminder.id.calendarItemIdentifier;
    QQuickItem* row = waitFor(rowName);
    ASSERT_TRUE(row);
    // The list's header: the selected day's title.
    EXPECT_TRUE(waitFor(QStringLiteral("notchDayTitle")));
    QQuickItem* tint = find(QStringLiteral("rowTint"));
    ASSERT_TRUE(tint);
    // Fully transparent until pointed at. This is checked before the pointer moves, or the rise in
    // alpha further down would prove nothing.
    EXPECT_EQ(tint->property("color").value<QColor>().alpha(), 0);
    ASSERT_TRUE(notchPointerTo(screenPoint(row)));
    EXPECT_TRUE(spinUntil([&] { return row->property("isHovered").toBool() && tint->property("color").value<QColor>().alpha() > 0; }));

    // The body is clicked before the checkbox, so the check that follows can show that opening a
    // reminder doesn't complete it. In the other order that could no longer be told.
    ASSERT_TRUE(click(QStringLiteral("reminderBody")));
    const QString opened = QStringLiteral("open reminders ") + storedText(ItemSelection::reminder(reminder.id));
    EXPECT_TRUE(spinUntil([&] { return calls.contains(opened); })) << calls.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(isCompleted(*h.reminders, reminder.id));

    ASSERT_TRUE(click(QStringLiteral("reminderCheckbox")));
    EXPECT_TRUE(spinUntil([&] { return isCompleted(*h.reminders, reminder.id); }));
    // Completing is done in place: unlike the settings button, it leaves the panel open.
    EXPECT_TRUE(isExpanded());
}

TEST_F(NotchTabsX11, AnAgendaRowTintsWhilePointedAtAndOpensItsEvent)
{
    h.calendar->setAuthorizationStatus(ProviderAuthorization::fullAccess);
    const CalendarEvent event = eventToday(QStringLiteral("Dentist"), QTime(12, 0));
    showAgenda();
    ASSERT_TRUE(hoverToExpand());

    const QString rowName = QStringLiteral("agendaRow-") + event.id.storageKey();
    QQuickItem* row = waitFor(rowName);
    ASSERT_TRUE(row);
    QQuickItem* fill = nullptr;
    // Looks only at the row's own children, so the fill of another row with the same object name
    // can't be picked up.
    for (QQuickItem* child : row->childItems()) {
        if (child->objectName() == QLatin1String("rowFill"))
            fill = child;
    }
    ASSERT_TRUE(fill);
    const auto alpha = [&] { return fill->property("color").value<QColor>().alpha(); };
    EXPECT_EQ(alpha(), 0);
    ASSERT_TRUE(notchPointerTo(screenPoint(row)));
    EXPECT_TRUE(spinUntil([&] { return row->property("hovered").toBool() && alpha() > 0; }));
    // The point is in the row's coordinates, so a y of -40 lies 40 pixels above its top edge: off
    // the row, to see the tint go again.
    ASSERT_TRUE(notchPointerTo(screenPoint(row, QPointF(row->width() / 2, -40))));
    EXPECT_TRUE(spinUntil([&] { return alpha() == 0; }));

    ASSERT_TRUE(notchClickAt(screenPoint(row)));
    const QString opened = QStringLiteral("open calendar ") + storedText(ItemSelection::event(event.id));
    EXPECT_TRUE(spinUntil([&] { return calls.contains(opened); })) << calls.join(QLatin1Char(',')).toStdString();
}

// The pointer back on the notch soon after it collapsed, while the collapse
// still runs or just after it settled, opens the panel again. Today's agenda
// has a row with attendees and a countdown: the content made for each
// opening lays those rows out while the panel is still hidden.
TEST_F(NotchTabsX11, ThePointerBackSoonAfterACollapseOpensThePanelAgain)
{
    h.calendar->setAuthorizationStatus(ProviderAuthorization::fullAccess);
    CalendarEvent event = eventToday(QStringLiteral("Planning"), QTime(23, 0));
    // The attendees are added to the test's copy of the event, which is then stored back under the
    // same id. This has to come before showAgenda(), whose reload reads the event.
    for (const char* name : { "Ada Lovelace", "Grace Hopper", "Alan Turing" }) {
        Participant guest;
        guest.name = QString::fromLatin1(name);
        event.attendees << guest;
    }
    h.calendar->storeEvent(event);
    showAgenda();
    ASSERT_TRUE(waitCollapsed());
    // Taken while the panel is collapsed, since the window has another geometry when open. The
    // point is the middle of the small notch and is reused in each round.
    const QRect collapsed = panel().geometry();
    const QPoint notch(collapsed.center().x(), collapsed.top() + collapsed.height() / 2);
    const QString rowName = QStringLiteral("agendaRow-") + event.id.storageKey();

    // Two cases with three rounds each. In the first the pointer returns as soon as the panel no
    // longer counts as expanded, with the collapse possibly still running; in the second it waits
    // for the collapse to end.
    for (const bool settled : { false, true }) {
        SCOPED_TRACE(settled ? "just after the collapse settled" : "while the collapse runs");
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(hoverToExpand());
            ASSERT_TRUE(waitFor(rowName));
            ASSERT_TRUE(notchPointerTo(away));
            ASSERT_TRUE(spinUntil([&] { return !isExpanded(); }));
            if (settled) {
                ASSERT_TRUE(waitCollapsed());
            }
            ASSERT_TRUE(notchPointerTo(notch));
            ASSERT_TRUE(spinUntil([&] { return isExpanded(); }));
            EXPECT_TRUE(waitFor(rowName));
            // Each round ends fully collapsed, so the next one begins from the same state and not
            // in the middle of a collapse.
            ASSERT_TRUE(notchPointerTo(away));
            ASSERT_TRUE(waitCollapsed());
        }
    }
}

TEST_F(NotchTabsX11, ADayTileClickSelectsAndCentresItsDayAndAHorizontalScrollKeepsTheTab)
{
    ASSERT_TRUE(hoverToExpand());
    QQuickItem* strip = waitFor(QStringLiteral("dateStrip"));
    ASSERT_TRUE(strip);
    // Today centred first, a turn after the strip is laid out.
    ASSERT_TRUE(spinUntil([&] { return strip->property("centredOnce").toBool() && strip->property("contentX").toReal() > 0; }));
    const QDate target = model().selectedDay().addDays(2);
    const QString tileName = QStringLiteral("dayTile-") + target.toString(Qt::ISODate);
    ASSERT_TRUE(click(tileName));
    EXPECT_TRUE(spinUntil([&] { return model().selectedDay() == target; }));
    QQuickItem* tile = find(tileName);
    ASSERT_TRUE(tile);
    // The tile's centre is mapped into the strip's own coordinates, so scrolling is taken into
    // account, and compared with the strip's middle. In a strip 300 wide, anything between 148.5
    // and 151.5 passes, which leaves room for rounding.
    EXPECT_TRUE(spinUntil([&] { return std::abs(tile->mapToItem(strip, QPointF(tile->width() / 2, 0)).x() - strip->width() / 2) < 1.5; }))
        << tile->mapToItem(strip, QPointF(tile->width() / 2, 0)).x() << " of " << strip->width();

    // Sideways wheel clicks over the strip move the strip, not the tab.
    const NotchTab tab = model().selectedTab();
    ASSERT_TRUE(notchPointerTo(screenPoint(strip)));
    // In X11, buttons 6 and 7 are the wheel's left and right clicks. Two to the right and one to
    // the left leave one step to the right, so both directions are tried.
    for (const char* button : { "7", "7", "6" })
        ASSERT_TRUE(notchXdotool({ QStringLiteral("click"), QString::fromLatin1(button) }));
    // Every click delivered and the strip at rest.
    ASSERT_TRUE(waitUntilSettled(&panel(), { .active = false }));
    EXPECT_EQ(model().selectedTab(), tab);
    EXPECT_EQ(model().selectedDay(), target);
    EXPECT_TRUE(isExpanded());
}

TEST_F(NotchTabsX11, ACircleButtonTakesClicksOnlyInsideItsCircle)
{
    ASSERT_TRUE(hoverToExpand());
    QQuickItem* settings = waitFor(QStringLiteral("notchSettingsButton"));
    ASSERT_TRUE(settings);
    // The panel may still be settling after it opened: the corner is taken
    // once the panel stands still, or the click could miss the panel.
    ASSERT_TRUE(waitUntilSettled(&panel(), { .active = false }));
    // One pixel in from the corner of the button's bounding square. With a button 28 wide, the
    // centre is at 14,14 and this point about 18.4 away from it, outside the radius of 14.
    const QPoint corner = screenPoint(settings, QPointF(1, 1));
    // The square's corner lies outside the circle.
    ASSERT_TRUE(notchClickAt(corner));
    // The click delivered and drawn: nothing was called.
    ASSERT_TRUE(waitUntilSettled(&panel(), { .active = false }));
    EXPECT_TRUE(calls.isEmpty()) << calls.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(isExpanded());
    ASSERT_TRUE(click(QStringLiteral("notchSettingsButton")));
    // Compares the whole list, so it also shows that the earlier click in the corner added no
    // entry, not even a late one.
    EXPECT_TRUE(spinUntil([&] { return calls == QStringList { QStringLiteral("settings") }; }));
    // Settings open elsewhere, so the panel collapses first.
    EXPECT_TRUE(waitCollapsed());
}

TEST_F(NotchTabsX11, CtrlKPutsTheFocusIntoTheHeaderSearchField)
{
    ASSERT_TRUE(hoverToExpand());
    // The search field has the focus when the panel opens, so the focus is first moved to the
    // quick-add field. Otherwise ctrl+k would have nothing to do and the test would pass without
    // it.
    ASSERT_TRUE(notchKey(QStringLiteral("ctrl+e")));
    ASSERT_TRUE(waitForActiveFocus(QStringLiteral("notchQuickAddInput")));
    ASSERT_TRUE(notchKey(QStringLiteral("ctrl+k")));
    ASSERT_TRUE(waitForActiveFocus(QStringLiteral("searchField")));
    ASSERT_TRUE(notchType(QStringLiteral("plants")));
    EXPECT_TRUE(spinUntil([&] { return model().fieldText() == QLatin1String("plants"); })) << model().fieldText().toStdString();
    // The typed text must not reach the field that had the focus before.
    EXPECT_TRUE(model().quickAddText().isEmpty());
}

TEST_F(NotchTabsX11, EscapeClosesTheDeleteQuestionFirstAndThenThePanel)
{
    auto database = AppDatabase::inMemory();
    auto store = std::make_shared<ClipboardStore>(*database);
    FakeClipboardSource source;
    ClipboardHistory history(store, source, *h.defaults, nullptr, std::make_shared<FixedActiveApplication>(), h.clock);
    ClipboardCapture capture;
    capture.kind = ClipboardKind::text;
    capture.text = QStringLiteral("Harbour-Guest");
    capture.contentHash = QStringLiteral("t1");
    capture.sourceAppName = QStringLiteral("Notes");
    const qint64 id = await(store->record(capture, h.clock->now()));
    // The capture was written straight to the store, past the history, so the history has to read
    // it before the tab can list it.
    await(history.reload());
    ClipboardServices::instance()->setHistory(&history);
    // The service keeps a plain pointer to a local object. The guard is declared after the history
    // and so runs before it is destroyed, also when a failed ASSERT leaves the test early.
    const auto unset = qScopeGuard([] { ClipboardServices::instance()->setHistory(nullptr); });

    model().selectTab(NotchTab::Clipboard);
    ASSERT_TRUE(hoverToExpand());
    // The row's name carries the id the store returned: with an id of 1 it is "clipRow-1".
    QQuickItem* row = waitFor(QStringLiteral("clipRow-%1").arg(id));
    ASSERT_TRUE(row);
    // Asked as the row's delete button asks (that button hides while
    // pointed at, so it is not clicked here).
    QQuickItem* view = row;
    // Climbs from the row to the nearest ancestor with a `confirming` property, the one that has
    // requestDelete. If there is none, the loop ends on null and the next line fails the test.
    while (view && !view->property("confirming").isValid())
        view = view->parentItem();
    ASSERT_TRUE(view);
    // An untyped parameter of a QML function is a QVariant to the meta-object system, so the
    // argument has to be passed as one or the method isn't found.
    ASSERT_TRUE(QMetaObject::invokeMethod(view, "requestDelete", Q_ARG(QVariant, row->property("model"))));
    QQuickItem* question = nullptr;
    // Looked up again at each poll, because the item may not exist yet when the question is asked.
    // The pointer found last is used further down to see it close.
    ASSERT_TRUE(spinUntil([&] {
        question = find(QStringLiteral("deleteConfirmation"));
        return question && question->isVisible();
    }));

    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return !question->isVisible(); }));
    EXPECT_TRUE(isExpanded());
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(waitCollapsed());
    // Read from the store and not from the list on screen, so a deletion that the view doesn't
    // show yet would still be noticed.
    EXPECT_EQ(await(store->items()).size(), 1) << "nothing was deleted";
}

TEST_F(NotchTabsX11, TheCalendarPromptOpensThePermissionSettingsAndTheTabFollowsAGrant)
{
    // Set before the agenda loads, so the tab opens with the prompt in place of the day's events.
    h.calendar->setAuthorizationStatus(ProviderAuthorization::denied);
    AgendaModel& shown = showAgenda();
    ASSERT_TRUE(hoverToExpand());

    QQuickItem* button = waitFor(QStringLiteral("promptButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->property("text").toString(), QStringLiteral("Open Settings"));
    ASSERT_TRUE(click(QStringLiteral("promptButton")));
    EXPECT_TRUE(spinUntil([&] { return calls.contains(QStringLiteral("permission settings")); }))
        << calls.join(QLatin1Char(',')).toStdString();
    // The list's contains() compares whole entries, so "permission settings" doesn't count as
    // "settings". This shows that the prompt leads to the permissions and not to the general
    // settings.
    EXPECT_FALSE(calls.contains(QStringLiteral("settings")));
    // The main window takes over, so the panel collapses first.
    EXPECT_TRUE(waitCollapsed());

    // Granted on the permissions page: the tab shows the day's events.
    h.calendar->setAuthorizationStatus(ProviderAuthorization::fullAccess);
    const CalendarEvent event = eventToday(QStringLiteral("Dentist"), QTime(12, 0));
    // The same agenda object is still set as the panel's input, so reloading it is enough for the
    // reopened tab to show the new access and the event.
    await(shown.reload());
    ASSERT_TRUE(hoverToExpand());
    EXPECT_TRUE(waitFor(QStringLiteral("agendaRow-") + event.id.storageKey()));
}
