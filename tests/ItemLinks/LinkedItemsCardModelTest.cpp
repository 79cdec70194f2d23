/*
 * Checks the card that lists the items linked to one item, against a real link store from
 * ServicesHarness. Tests write links straight to the store, let appear() or setItem() start a
 * load, and spin until the resolved rows are there. HeldReads wraps the store's reader so that one
 * item's read can end after a newer one. While a read is under way the rows may still belong to
 * the previous item, which is why rowsItem() is checked beside the rows.
 */
#include "FeatureUI/ItemLinks/LinkedItemsCardModel.h"

#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/LinkStore.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/TimerWait.h"

#include <QTimer>

#include <QCoroSignal>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

const ItemRef kEvent { ItemKind::event, QStringLiteral("ev-1") };
const ItemRef kOtherEvent { ItemKind::event, QStringLiteral("ev-2") };
const ItemRef kReminder { ItemKind::reminder, QStringLiteral("rem-1") };
const ItemRef kNote { ItemKind::note, QStringLiteral("x-note-1") };

class LinkedItemsCard : public ::testing::Test
{
protected:
    LinkedItemsCard() { card.setItem(kEvent); }

    void link(const ItemRef& a, const ItemRef& b, int minutesAgo)
    {
        // A larger number means an older link: 30 gives a time 1800 seconds before the harness
        // clock. The tests set the order of the rows this way.
        await(harness.services->links()->link(a, b, harness.clock->now().addSecs(-60 * minutesAgo)));
    }
    QList<ItemRef> shownRefs() const
    {
        QList<ItemRef> refs;
        for (const ResolvedItem& item : card.resolved())
            refs.append(item.ref);
        return refs;
    }
    QList<ItemRef> storedLinks(const ItemRef& of) { return others(await(harness.services->links()->links(of)), of); }
    // Reduces each link to the end that is not the given item, whichever of source or target that
    // is, and keeps the order of the links.
    static QList<ItemRef> others(const QList<ItemLink>& links, const ItemRef& of)
    {
        QList<ItemRef> refs;
        for (const ItemLink& link : links)
            refs.append(link.otherEnd(of));
        return refs;
    }

    ServicesHarness harness;
    NavigationModel navigation;
    LinkedItemsCardModel card { *harness.services, navigation, harness.clock,
        CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::monday) };
};

// Reads the store, but holds the reads of one item until released.
struct HeldReads {
    std::shared_ptr<QTimer> gate = std::make_shared<QTimer>();
    std::optional<ItemRef> held;
    // Counts reads that ran to their end, held ones included. A test waits on it to know that a
    // stale read has really come back.
    int finished = 0;

    HeldReads() { gate->setSingleShot(true); }
    LinkedItemsCardModel::Reader reader(AppServices& services)
    {
        // The coroutine uses this object and the services by reference, so both have to live until
        // its last read has ended.
        return [this, &services](ItemRef item) -> QCoro::Task<QList<ItemLink>> {
            QCoro::Task<QList<ItemLink>> reading = services.links()->links(item);
            QList<ItemLink> links = co_await std::move(reading);
            // Tested after the store has answered, so a held read carries the links as they were
            // before the wait. An empty optional equals no item and holds nothing.
            if (held == item) {
                auto released = test::nextTimeout(gate.get());
                co_await std::move(released);
            }
            ++finished;
            co_return links;
        };
    }
};

} // namespace

TEST_F(LinkedItemsCard, ListsTheOtherEndsNewestFirstAndFollowsTheStore)
{
    link(kEvent, kReminder, 30);
    link(kNote, kEvent, 10); // stored with the card's item as target
    link(kOtherEvent, kNote, 5); // not the card's
    card.appear();
    ASSERT_TRUE(spinUntil([&] { return card.resolved().size() == 2; }));
    // The note's link is 10 minutes old and the reminder's 30, so the note comes first, though it
    // is stored as the source.
    EXPECT_EQ(shownRefs(), (QList<ItemRef> { kNote, kReminder }));
    EXPECT_EQ(card.rows()->count(), 2);
    // Missing ends keep their rows.
    EXPECT_FALSE(card.resolved().first().exists);

    // A link made elsewhere arrives.
    link(kEvent, kOtherEvent, 0);
    // No call to the card in between: the write alone makes it load again.
    ASSERT_TRUE(spinUntil([&] { return card.resolved().size() == 3; }));
    EXPECT_EQ(shownRefs().first(), kOtherEvent);

    card.requestLink();
    EXPECT_EQ(navigation.sheet(), SheetRequest::linkTo(kEvent));
}

TEST_F(LinkedItemsCard, UnlinkDeletesTheLinkAndReloadsTwice)
{
    link(kEvent, kReminder, 30);
    card.appear();
    ASSERT_TRUE(spinUntil([&] { return card.resolved().size() == 1; }));
    // Lets the loads started by appear() finish, or a late one would be counted among the unlink's
    // two.
    spinFor(20);
    const int before = card.reloadCount();
    card.unlink(LinkedItemsCardModel::rowKey(kReminder));
    ASSERT_TRUE(spinUntil([&] { return card.isEmpty() && card.reloadCount() == before + 2; }));
    // The wait above ends as soon as the count is right; this spin would bring out a third reload.
    spinFor(30);
    EXPECT_EQ(card.reloadCount(), before + 2); // its own and the change stream's
    EXPECT_TRUE(storedLinks(kEvent).isEmpty());
}

TEST_F(LinkedItemsCard, AnOlderReloadFinishingLastPublishesNothing)
{
    link(kEvent, kReminder, 30);
    link(kOtherEvent, kNote, 30);
    HeldReads reads;
    reads.held = kEvent;
    card.setReader(reads.reader(*harness.services));
    card.appear(); // held
    card.setItem(kOtherEvent);
    // Only kEvent is held, so the second item's read overtakes the first and its single row
    // appears.
    ASSERT_TRUE(spinUntil([&] { return card.resolved().size() == 1; }));
    EXPECT_EQ(shownRefs(), QList<ItemRef> { kNote });
    reads.held.reset();
    reads.gate->start(0);
    // Two reads have ended: the one for kOtherEvent and then the released one for kEvent, whose
    // reminder must not replace the note.
    ASSERT_TRUE(spinUntil([&] { return reads.finished == 2; }));
    spinFor(20);
    EXPECT_EQ(shownRefs(), QList<ItemRef> { kNote });
    EXPECT_EQ(card.rowsItem(), kOtherEvent);
}

TEST_F(LinkedItemsCard, AStaleRowUnlinksTheItemItWasLoadedFor)
{
    // Both events link the reminder; the card shows the first event's rows
    // while the second event's read is held.
    link(kEvent, kReminder, 30);
    link(kOtherEvent, kReminder, 30);
    HeldReads reads;
    card.setReader(reads.reader(*harness.services));
    card.appear();
    ASSERT_TRUE(spinUntil([&] { return card.resolved().size() == 1; }));
    // Set before the second item's read gets past the store; otherwise that read would end and the
    // card would already show the new rows.
    reads.held = kOtherEvent;
    card.setItem(kOtherEvent);
    EXPECT_EQ(card.rowsItem(), kEvent);
    // The row key names only the reminder, which both events link. Which link goes therefore
    // depends on the item the rows were loaded for, not on the item set last.
    card.unlink(LinkedItemsCardModel::rowKey(kReminder));
    ASSERT_TRUE(spinUntil([&] { return storedLinks(kEvent).isEmpty(); }));
    EXPECT_EQ(storedLinks(kOtherEvent), QList<ItemRef> { kReminder });
    // The held read and the unlink's reload.
    reads.held.reset();
    reads.gate->start(0);
    ASSERT_TRUE(spinUntil([&] { return reads.finished == 3 && card.rowsItem() == kOtherEvent; }));
    EXPECT_EQ(shownRefs(), QList<ItemRef> { kReminder });
}

TEST_F(LinkedItemsCard, OpensOnlyExistingItems)
{
    const Reminder milk = harness.addReminder(QStringLiteral("Milk"));
    // Built from the id of a reminder that exists in the harness, so this end resolves; kReminder
    // has no such record and its row is marked missing.
    const ItemRef milkRef { ItemKind::reminder, milk.id.calendarItemIdentifier };
    link(kEvent, milkRef, 20);
    link(kEvent, kReminder, 10);
    card.appear();
    ASSERT_TRUE(spinUntil([&] { return card.resolved().size() == 2; }));
    card.open(LinkedItemsCardModel::rowKey(kReminder)); // missing: nothing
    EXPECT_FALSE(navigation.selection().has_value());
    card.open(LinkedItemsCardModel::rowKey(milkRef));
    // Opening selects the reminder and also switches the sidebar to its section.
    EXPECT_EQ(navigation.selection(), ItemSelection::reminder(milk.id));
    EXPECT_EQ(navigation.section(), SidebarSection::reminders);
}
