#include "CoreModels/EventDraft.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "NotchKit/NotchPanel.h"
#include "NotchX11Fixture.h"
#include "Persistence/SearchIndexStore.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"

#include <QQuickItem>

using namespace vantle;
using namespace vantle::test;

namespace {

class NotchShellX11 : public NotchPanelX11Fixture
{
};

} // namespace

TEST_F(NotchShellX11, TypingInTheHoveredPanelSearchesTheIndexAndEscapeClearsBeforeCollapsing)
{
    SearchDocument lunch;
    lunch.item = ItemRef { ItemKind::note, QStringLiteral("n-lunch") };
    lunch.title = QStringLiteral("Lunch ideas");
    lunch.body = QStringLiteral("Ramen place on 5th");
    lunch.updatedAt = h.clock->now();
    await(h.givenSearchIndex->upsert({ lunch }));

    ASSERT_TRUE(hoverToExpand());
    // The search field has the focus on appear, so typing goes there at once.
    ASSERT_TRUE(waitForActiveFocus(QStringLiteral("searchField")));
    ASSERT_TRUE(notchType(QStringLiteral("lunch")));
    EXPECT_TRUE(spinUntil([&] { return model().fieldText() == QLatin1String("lunch"); })) << model().fieldText().toStdString();
    EXPECT_TRUE(waitFor(QStringLiteral("notchHit_note:n-lunch")));

    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return model().fieldText().isEmpty(); }));
    EXPECT_TRUE(isExpanded());
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(waitCollapsed());
}

namespace {

std::optional<Reminder> reminderTitled(MockRemindersProvider& reminders, const QString& title)
{
    for (const Reminder& reminder : await(reminders.reminders(ReminderQuery::all(std::nullopt)))) {
        if (reminder.title == title)
            return reminder;
    }
    return std::nullopt;
}

} // namespace

TEST_F(NotchShellX11, CtrlRFocusesTheRemindersFieldReturnCreatesAndEscapeClearsItsTextFirst)
{
    ASSERT_TRUE(hoverToExpand());
    ASSERT_TRUE(notchKey(QStringLiteral("ctrl+r")));
    EXPECT_TRUE(spinUntil([&] { return model().selectedTab() == NotchTab::Reminders; }));
    ASSERT_TRUE(waitForActiveFocus(QStringLiteral("notchQuickAddInput")));

    ASSERT_TRUE(notchType(QStringLiteral("Pay rent")));
    ASSERT_TRUE(spinUntil([&] { return model().quickAddText() == QLatin1String("Pay rent"); })) << model().quickAddText().toStdString();
    ASSERT_TRUE(notchKey(QStringLiteral("Return")));
    EXPECT_TRUE(spinUntil([&] { return reminderTitled(*h.reminders, QStringLiteral("Pay rent")).has_value(); }));
    EXPECT_TRUE(spinUntil([&] { return model().quickAddText().isEmpty(); }));

    // Escape empties the field first and leaves the panel open; the next one collapses it.
    ASSERT_TRUE(click(QStringLiteral("notchQuickAddInput")));
    ASSERT_TRUE(waitForActiveFocus(QStringLiteral("notchQuickAddInput")));
    ASSERT_TRUE(notchType(QStringLiteral("Call")));
    ASSERT_TRUE(spinUntil([&] { return model().quickAddText() == QLatin1String("Call"); }));
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(spinUntil([&] { return model().quickAddText().isEmpty(); }));
    EXPECT_TRUE(isExpanded());
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    EXPECT_TRUE(waitCollapsed());
    EXPECT_FALSE(reminderTitled(*h.reminders, QStringLiteral("Call")));
}

TEST_F(NotchShellX11, CtrlDigitsAndQuickAddKeysSwitchTabs)
{
    ASSERT_TRUE(hoverToExpand());
    // By position among the visible tabs.
    const struct {
        const char* keys;
        NotchTab tab;
    } rows[] = {
        { "ctrl+2", NotchTab::Reminders },
        { "ctrl+4", NotchTab::Clipboard },
        { "ctrl+1", NotchTab::Calendar },
        { "ctrl+5", NotchTab::Focus },
        { "ctrl+3", NotchTab::Notes },
        { "ctrl+e", NotchTab::Calendar },
        { "ctrl+n", NotchTab::Notes },
        { "ctrl+r", NotchTab::Reminders },
    };
    for (const auto& row : rows) {
        ASSERT_TRUE(notchKey(QString::fromLatin1(row.keys)));
        EXPECT_TRUE(spinUntil([&] { return model().selectedTab() == row.tab; })) << row.keys;
        EXPECT_TRUE(waitFor(QStringLiteral("notchTabPage_") + rawValue(row.tab))) << row.keys;
    }
    EXPECT_TRUE(model().isComposingNote()); // from ctrl+n
    EXPECT_TRUE(isExpanded());
}

TEST_F(NotchShellX11, AClickInsideTheFrameButOutsideTheShapeReachesTheWindowBeneath)
{
    ASSERT_TRUE(hoverToExpand());
    const QRect frame = panel().geometry();
    ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
    ASSERT_TRUE(waitCollapsed());
    ASSERT_TRUE(notchPointerTo(away));

    // Below the ears and beside the rounded body: in the window's frame, not in its shape.
    const QPoint beside(frame.left() + 3, frame.bottom() - 3);
    KeyProbeWindow beneath(QRect(beside - QPoint(60, 60), QSize(120, 120)));
    ASSERT_TRUE(beneath.started());
    ASSERT_TRUE(hoverToExpand());
    ASSERT_EQ(panel().geometry(), frame);
    ASSERT_TRUE(notchClickAt(beside));
    EXPECT_TRUE(spinUntil([&] { return beneath.buttonPresses() == 1; })) << beneath.buttonPresses();
    EXPECT_TRUE(waitCollapsed());
}

TEST_F(NotchShellX11, AfterACollapseTheWholeNotchIsInTheWindowsShape)
{
    // Without a compositor the window is cut to the outline. The collapse
    // ends by shrinking the window around the small body; the cut must move
    // with it, or the notch is neither drawn nor reachable by the pointer.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(hoverToExpand()) << round;
        ASSERT_TRUE(notchKey(QStringLiteral("Escape")));
        ASSERT_TRUE(notchPointerTo(away));
        ASSERT_TRUE(waitCollapsed());
        // The window server answers the shrink in its own time, and on a
        // busy machine in more than one step: once the content has taken the
        // small size, the cut follows the window and settles inside it.
        ASSERT_TRUE(spinUntil([&] { return panel().contentRoot()->size() == QSizeF(panel().size()); })) << round;
        const auto fits = [&] {
            const QRect window(QPoint(0, 0), panel().size());
            const QRect cut = panel().mask().boundingRect();
            return panel().mask().contains(window.center()) && cut.left() >= 0 && cut.right() <= window.right();
        };
        spinUntil(fits, 2000);
        const QRect window(QPoint(0, 0), panel().size());
        const QRect cut = panel().mask().boundingRect();
        EXPECT_TRUE(panel().mask().contains(window.center()))
            << round << ": the cut " << cut.x() << "," << cut.y() << " " << cut.width() << "x" << cut.height() << " in a window of "
            << window.width() << "x" << window.height();
        EXPECT_TRUE(cut.left() >= 0 && cut.right() <= window.right()) << round;
    }
}

namespace {

// An event in the mock calendar with its search document, as the indexer
// would write it.
CalendarEvent indexedEvent(ServicesHarness& h, const QString& title)
{
    h.calendar->setAuthorizationStatus(ProviderAuthorization::fullAccess);
    EventDraft draft;
    draft.title = title;
    draft.calendarID = QStringLiteral("cal-1");
    draft.start = h.clock->now().addDays(1);
    draft.end = draft.start.addSecs(1800);
    const CalendarEvent event = await(h.calendar->createEvent(draft));
    SearchDocument document;
    document.item = ItemRef { ItemKind::event, event.id.storageKey() };
    document.title = title;
    document.updatedAt = h.clock->now();
    await(h.givenSearchIndex->upsert({ document }));
    return event;
}

// Deletes the event from the store and, as the indexer does, its document.
void deleteIndexed(ServicesHarness& h, const CalendarEvent& event)
{
    await(h.givenSearchIndex->remove({ ItemRef { ItemKind::event, event.id.storageKey() } }));
    await(h.calendar->deleteEvent(event.id, EventSpan::thisEvent));
}

} // namespace

TEST_F(NotchShellX11, SearchHitsFollowDeletionsWhileShownAndWhenThePanelOpensAgain)
{
    const CalendarEvent standup = indexedEvent(h, QStringLiteral("Standup review"));
    const CalendarEvent retro = indexedEvent(h, QStringLiteral("Standup retro"));
    const QString standupRow = QStringLiteral("notchHit_event:") + standup.id.storageKey();
    const QString retroRow = QStringLiteral("notchHit_event:") + retro.id.storageKey();

    ASSERT_TRUE(hoverToExpand());
    ASSERT_TRUE(waitForActiveFocus(QStringLiteral("searchField")));
    ASSERT_TRUE(notchType(QStringLiteral("standup")));
    ASSERT_TRUE(waitFor(standupRow));
    ASSERT_TRUE(waitFor(retroRow));

    // Deleted while the hits show: its row goes, the other stays.
    deleteIndexed(h, standup);
    EXPECT_TRUE(spinUntil([&] { return find(standupRow) == nullptr || !find(standupRow)->isVisible(); }, 5000))
        << "a deleted event stays listed";
    EXPECT_TRUE(find(retroRow));

    // Deleted while the panel is closed, the query kept: reopening searches again.
    ASSERT_TRUE(notchPointerTo(away));
    ASSERT_TRUE(waitCollapsed());
    ASSERT_EQ(model().fieldText(), QStringLiteral("standup"));
    ASSERT_TRUE(h.givenSearchIndex);
    await(h.givenSearchIndex->remove({ ItemRef { ItemKind::event, retro.id.storageKey() } }));
    ASSERT_TRUE(hoverToExpand());
    EXPECT_TRUE(spinUntil([&] { return model().searchResults().isEmpty() && !model().isSearching(); }, 5000))
        << "the reopened panel lists a hit the index no longer has";
    EXPECT_TRUE(waitFor(QStringLiteral("notchSearchEmpty")));
}

// A second toggle while the panel still makes its content for the first one
// (two quick presses of the hotkey, two "--toggle-notch" starts): the panel
// stays collapsed, and the making runs to its end before the content goes.
// Cancelled part-way, the incubation deleted half-made objects whose bindings
// still ran on them, and the app crashed.
TEST_F(NotchShellX11, ASecondToggleWhileTheContentIsMadeLetsTheMakingFinish)
{
    const auto contentStatus = [&] {
        auto* loader = panel().contentRoot()->findChild<QQuickItem*>(QStringLiteral("notchContent"));
        return loader ? loader->property("status").toInt() : -1;
    };
    constexpr int null = 0; // Loader.Null and Loader.Loading
    constexpr int loading = 2;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(waitCollapsed());
        ASSERT_TRUE(spinUntil([&] { return contentStatus() == null; })) << contentStatus();
        coordinator->toggle();
        ASSERT_TRUE(spinUntil([&] { return contentStatus() == loading; })) << contentStatus();
        coordinator->toggle();
        EXPECT_EQ(contentStatus(), loading);
        // Made, then gone, and the panel never opened.
        ASSERT_TRUE(spinUntil([&] { return contentStatus() == null; })) << contentStatus();
        EXPECT_FALSE(isExpanded());
    }
    // The next toggle opens on complete content.
    coordinator->toggle();
    EXPECT_TRUE(spinUntil([&] { return isExpanded() && NotchWindowCoordinator::contentComplete(panel()); }));
}
