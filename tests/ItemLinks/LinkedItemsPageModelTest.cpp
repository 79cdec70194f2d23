/*
 * Checks the page that lists every stored link, from its filter function up to its row model. The
 * filter is tested alone on hand-built resolved links; the page tests write links and reminders
 * through ServicesHarness and let the page load them, either by appear(), after which it follows
 * the store, or by an awaited reload(). Kind and text filters then narrow the rows without
 * touching the store. Rows are addressed by link id, and their two ends by "a" for the source and
 * "b" for the target.
 */
#include "FeatureUI/ItemLinks/LinkedItemsPageModel.h"

#include "CoreModels/ReminderDraft.h"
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

ResolvedItem end(ItemKind kind, const QString& title, bool exists = true)
{
    // Starts from the resolver's missing item, which brings its own "Deleted …" title. The given
    // title replaces that only for an existing end; for a missing one it serves just as the id.
    ResolvedItem item = ItemRefResolver::missing({ kind, title });
    if (exists)
        item.title = title;
    item.exists = exists;
    return item;
}

ResolvedLink pair(qint64 id, ResolvedItem a, ResolvedItem b)
{
    ResolvedLink link;
    link.link.id = id;
    // Both refs are copied out before the ends are moved below; the other way round they would be
    // read from moved-from objects.
    link.link.source = a.ref;
    link.link.target = b.ref;
    link.a = std::move(a);
    link.b = std::move(b);
    return link;
}

QList<qint64> ids(const QList<ResolvedLink>& links)
{
    QList<qint64> result;
    for (const ResolvedLink& link : links)
        result.append(link.link.id);
    return result;
}

} // namespace

TEST(LinkedItemsFilter, KindAtEitherEndAndTextInEitherTitle)
{
    // An e followed by a combining acute accent, where link 5 has the single composed letter. The
    // two spellings must match the same queries.
    const QString nfdCafe = QStringLiteral("Cafe\u0301 plans");
    // The ids fall from 5 to 2, so the expected lists check that filtering keeps the order as well
    // as which links it keeps.
    const QList<ResolvedLink> links {
        pair(5, end(ItemKind::event, QStringLiteral("Standup")), end(ItemKind::note, QStringLiteral("Caf\u00E9 notes"))),
        pair(4, end(ItemKind::reminder, QStringLiteral("Pay rent")), end(ItemKind::reminder, QStringLiteral("Call bank"))),
        pair(3, end(ItemKind::note, nfdCafe), end(ItemKind::event, QStringLiteral("Gone"), false)),
        pair(2, end(ItemKind::event, QStringLiteral("cafe visit")), end(ItemKind::reminder, QStringLiteral("Book"))),
    };
    struct Case {
        std::optional<ItemKind> kind;
        QString query;
        QList<qint64> kept;
    };
    // An empty kind lets all kinds pass, and a query of white space counts as none. For kind
    // event, link 3 stays through its missing end: a deleted item still has its kind.
    const QList<Case> cases {
        { std::nullopt, QString(), { 5, 4, 3, 2 } },
        { ItemKind::event, QString(), { 5, 3, 2 } },
        { ItemKind::note, QString(), { 5, 3 } },
        { ItemKind::reminder, QString(), { 4, 2 } },
        // The kind at one end, the text at the other.
        { ItemKind::event, QStringLiteral("notes"), { 5 } },
        { std::nullopt, QStringLiteral("  \n "), { 5, 4, 3, 2 } },
        // Case folded, accents kept; composed and decomposed alike.
        { std::nullopt, QStringLiteral("CAFE"), { 2 } },
        { std::nullopt, QStringLiteral("CAF\u00C9"), { 5, 3 } },
        { std::nullopt, QStringLiteral("cafe\u0301"), { 5, 3 } },
        // A missing end matches on its "Deleted …" title.
        { std::nullopt, QStringLiteral("deleted"), { 3 } },
    };
    for (const Case& expected : cases) {
        // Names the query in a failure message, since all cases share one assertion.
        SCOPED_TRACE(expected.query.toStdString());
        EXPECT_EQ(ids(LinkedItemsFilter::apply(links, expected.kind, expected.query)), expected.kept);
    }
}

namespace {

class LinkedItemsPage : public ::testing::Test
{
protected:
    void link(const ItemRef& a, const ItemRef& b, int minutesAgo)
    {
        await(harness.services->links()->link(a, b, harness.clock->now().addSecs(-60 * minutesAgo)));
    }

    ServicesHarness harness;
    NavigationModel navigation;
    // Built but not loaded: each test decides whether the page appears or is reloaded by hand.
    LinkedItemsPageModel page { *harness.services, navigation, harness.clock,
        CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::monday) };
};

} // namespace

TEST_F(LinkedItemsPage, ListsEveryLinkNewestFirstAndRemovesOne)
{
    page.appear();
    // The empty message is checked only after a first load has ended, not in the state before it.
    ASSERT_TRUE(spinUntil([&] { return page.reloadCount() == 1; }));
    spinFor(20);
    EXPECT_TRUE(page.isEmpty());
    EXPECT_TRUE(page.emptyMessage().startsWith(QStringLiteral("No linked items yet.")));

    const Reminder milk = harness.addReminder(QStringLiteral("Milk"));
    const ItemRef milkRef { ItemKind::reminder, milk.id.calendarItemIdentifier };
    // Neither this event nor the note below exists in the harness, so both resolve as missing
    // ends.
    const ItemRef event { ItemKind::event, QStringLiteral("ev-gone") };
    const ItemRef note { ItemKind::note, QStringLiteral("x-gone") };
    link(event, milkRef, 30);
    link(note, event, 10);
    // The page has appeared, so the two writes reach it without a reload() call.
    ASSERT_TRUE(spinUntil([&] { return page.resolvedLinks().size() == 2; }));
    // The note's link is 10 minutes old and comes before the 30-minute one, whose target is the
    // reminder.
    EXPECT_EQ(page.resolvedLinks().first().a.ref, note);
    EXPECT_EQ(page.resolvedLinks().last().b.title, QStringLiteral("Milk"));

    page.setTypeFilterText(QStringLiteral("reminder"));
    // Only the older link has a reminder at either end; the other joins a note and an event.
    EXPECT_EQ(page.rows()->count(), 1);
    EXPECT_EQ(page.typeLabel(), QStringLiteral("Reminders"));
    // Added on top of the type filter. The message now differs from the one above, because links
    // exist and only the filters hide them.
    page.setQuery(QStringLiteral("zzz"));
    EXPECT_TRUE(page.isEmpty());
    EXPECT_EQ(page.emptyMessage(), QStringLiteral("No linked items match your filters."));
    page.setQuery(QString());
    // An empty text stands for no type filter, as the label confirms.
    page.setTypeFilterText(QString());
    EXPECT_EQ(page.typeLabel(), QStringLiteral("All Types"));

    // A missing end opens nothing; an existing one is revealed.
    const QString milkRow = QString::number(page.resolvedLinks().last().link.id);
    // The "a" end of this link is the missing event, the "b" end the reminder Milk.
    page.open(milkRow, QStringLiteral("a"));
    EXPECT_FALSE(navigation.selection().has_value());
    page.open(milkRow, QStringLiteral("b"));
    EXPECT_EQ(navigation.selection(), ItemSelection::reminder(milk.id));

    page.unlink(milkRow);
    ASSERT_TRUE(spinUntil([&] { return page.resolvedLinks().size() == 1; }));
    // Asks the store as well, so the row did not merely vanish from the page.
    EXPECT_EQ(await(harness.services->links()->all()).size(), 1);
}

TEST_F(LinkedItemsPage, AnOlderReloadFinishingLastPublishesNothing)
{
    auto gate = std::make_shared<QTimer>();
    gate->setSingleShot(true);
    int reads = 0;
    int finished = 0;
    page.setReader([&, gate]() -> QCoro::Task<QList<ItemLink>> {
        // Each call keeps its own number: the shared counter moves on while this one is suspended,
        // and testing it after the wait would pick the wrong call.
        const int call = ++reads;
        QCoro::Task<QList<ItemLink>> reading = harness.services->links()->all();
        QList<ItemLink> links = co_await std::move(reading);
        // The links were read before this wait, so the first call comes back late with the empty
        // list it found.
        if (call == 1) {
            auto released = test::nextTimeout(gate.get());
            co_await std::move(released);
        }
        ++finished;
        co_return links;
    });
    // A QCoro task runs as soon as it is called, up to its first suspension, so this reload is
    // call 1. The page has not appeared, and the two reloads of this test remain the only reads.
    QCoro::Task<void> stale = page.reload(); // reads no links, then waits
    link({ ItemKind::event, QStringLiteral("a") }, { ItemKind::note, QStringLiteral("b") }, 1);
    await(page.reload());
    EXPECT_EQ(page.resolvedLinks().size(), 1);
    gate->start(0);
    // The older reload ends last, with no links. Had it published them, both sizes below would be
    // 0.
    await(std::move(stale));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(page.resolvedLinks().size(), 1);
    EXPECT_EQ(page.links().size(), 1);
}

// A reload keeps the rows of links that resolved as before (no change
// reported) and gives a renamed end its new title; a filter shows each kept
// link's own row.
TEST_F(LinkedItemsPage, AReloadRefreshesOnlyTheRowsWhoseEndsChanged)
{
    const Reminder milk = harness.addReminder(QStringLiteral("Milk"));
    const Reminder bread = harness.addReminder(QStringLiteral("Bread"));
    const ItemRef note { ItemKind::note, QStringLiteral("x-gone") };
    // Bread's link is newer than Milk's, so Bread is row 0 and Milk row 1.
    link(note, { ItemKind::reminder, milk.id.calendarItemIdentifier }, 20);
    link({ ItemKind::event, QStringLiteral("ev-gone") }, { ItemKind::reminder, bread.id.calendarItemIdentifier }, 10);
    await(page.reload());
    KeyedListModel& rows = *page.rows();
    ASSERT_EQ(rows.count(), 2);
    // The "b" role holds a map describing the link's target end; its title is what the row
    // displays.
    const auto title
        = [&](int row) { return rows.data(rows.index(row), rows.role(QStringLiteral("b"))).toMap().value("title").toString(); };
    EXPECT_EQ(title(0), QStringLiteral("Bread"));

    QList<int> changed;
    // Connected after the first load, so only later changes are recorded. A reported span is
    // spread into single rows: 1 to 2 adds 1 and 2.
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        for (int row = from.row(); row <= to.row(); ++row)
            changed.append(row);
    });
    await(page.reload());
    EXPECT_TRUE(changed.isEmpty());

    ReminderDraft draft = ReminderDraft::from(milk);
    draft.title = QStringLiteral("Oat milk");
    await(harness.reminders->updateReminder(milk.id, draft));
    await(page.reload());
    // Exactly one entry since the connection: neither the unchanged reload nor Bread's row added
    // any.
    EXPECT_EQ(changed, QList<int> { 1 });
    EXPECT_EQ(title(0), QStringLiteral("Bread"));
    EXPECT_EQ(title(1), QStringLiteral("Oat milk"));

    // Hides Bread's link, so Milk's moves from row 1 to row 0. Key and title must both follow it;
    // a row looked up by its old position would show Bread.
    page.setTypeFilterText(QStringLiteral("note"));
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.data(rows.index(0), rows.role(QStringLiteral("key"))).toString(), QString::number(page.filtered().first().link.id));
    EXPECT_EQ(title(0), QStringLiteral("Oat milk"));
}

TEST(LinkedItemsPageTexts, SubtitleSaysWhatThePageHolds)
{
    EXPECT_EQ(LinkedItemsPageModel::subtitle(), QStringLiteral("Every cross-link between your events, reminders and notes."));
}
