/*
 * Drives the link picker through its public calls, with a fake search function in place of a real
 * one and a link store from ServicesHarness behind it. Typed text reaches the fake, which logs it
 * and answers from a list the test can swap; the test then reads the picker's rows, the stored
 * links, the toast and the navigation sheet. Searches and writes are coroutines, so the helpers
 * spin the event loop before a result is checked. A test calls open() first, then types, then
 * moves or chooses.
 */
#include "FeatureUI/ItemLinks/LinkPickerModel.h"

#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseConnection.h"
#include "Persistence/DatabasePool.h"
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

const ItemRef kSelf { ItemKind::event, QStringLiteral("ev-self") };

SearchHit hit(ItemKind kind, const QString& id, const QString& title)
{
    SearchHit made;
    made.item = { kind, id };
    made.title = title;
    return made;
}

class LinkPicker : public ::testing::Test
{
protected:
    LinkPicker()
    {
        picker.setSearch([this](QString text) -> QCoro::Task<QList<SearchHit>> {
            searched.append(text);
            // Copied before the wait below, so a held search answers with the hits of the moment
            // it started, even if the test swaps the list meanwhile.
            QList<SearchHit> result = hits;
            if (holdSearch) {
                // Nothing in the search starts the gate: the answer stays out until the test calls
                // gate->start().
                auto released = test::nextTimeout(gate.get());
                co_await std::move(released);
            }
            co_return result;
        });
        gate->setSingleShot(true);
        // A sheet has to be up from the start, since the tests read its disappearance as the sign
        // that the picker closed.
        navigation.setSheet(SheetRequest::linkTo(kSelf));
    }

    void open()
    {
        picker.appear();
        spinFor(20);
    }
    void typeAndWait(const QString& text)
    {
        picker.setQuery(text);
        // Pending covers the wait before a search starts, not its answer: a search held at the
        // gate gets past this line too. The spin after it lets an answer that is not held reach
        // the rows.
        ASSERT_TRUE(spinUntil([&] { return !picker.isSearchPending(); }));
        spinFor(20);
    }
    QList<ItemRef> candidateRefs() const
    {
        QList<ItemRef> refs;
        for (const auto& candidate : picker.candidateList())
            refs.append(candidate.ref);
        return refs;
    }
    QList<ItemLink> storedLinks() { return await(harness.services->links()->links(kSelf)); }

    ServicesHarness harness;
    NavigationModel navigation;
    // Takes the harness and navigation by reference, so it is declared after both and is destroyed
    // before them.
    LinkPickerModel picker { *harness.services, navigation, harness.clock,
        CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::monday) };
    // Four hits, but the second is the picker's own item, so three rows remain: 0 is rem-1, 1 is
    // n-1 and 2 is ev-2. The row numbers in the tests rest on this order.
    QList<SearchHit> hits { hit(ItemKind::reminder, QStringLiteral("rem-1"), QStringLiteral("Pay rent")),
        hit(ItemKind::event, kSelf.id, QStringLiteral("The item itself")),
        hit(ItemKind::note, QStringLiteral("n-1"), QStringLiteral("Notes")),
        hit(ItemKind::event, QStringLiteral("ev-2"), QStringLiteral("Standup")) };
    QStringList searched;
    bool holdSearch = false;
    std::shared_ptr<QTimer> gate = std::make_shared<QTimer>();
};

} // namespace

TEST_F(LinkPicker, OneSearchPerBurstAndTheOwnItemLeftOut)
{
    open();
    EXPECT_EQ(picker.emptyMessage(), QStringLiteral("Type to search for an event, reminder or note."));
    // No spin between this text and the next, so both fall into one burst. Only the last is
    // searched, with its trailing space cut: "pa " arrives as "pa".
    picker.setQuery(QStringLiteral("p"));
    typeAndWait(QStringLiteral("pa "));
    EXPECT_EQ(searched, QStringList { QStringLiteral("pa") });
    EXPECT_EQ(candidateRefs(),
        (QList<ItemRef> { { ItemKind::reminder, QStringLiteral("rem-1") }, { ItemKind::note, QStringLiteral("n-1") },
            { ItemKind::event, QStringLiteral("ev-2") } }));

    // Spaces only: no search, no rows, "No matches.".
    picker.setQuery(QStringLiteral("   "));
    // Checked without spinning: blank text empties the rows and drops the pending state within
    // setQuery() itself.
    EXPECT_EQ(picker.count(), 0);
    EXPECT_FALSE(picker.isSearchPending());
    EXPECT_EQ(picker.emptyMessage(), QStringLiteral("No matches."));
    EXPECT_EQ(searched.size(), 1);
}

TEST_F(LinkPicker, AnAnswerForAnOlderQueryWritesNothing)
{
    open();
    holdSearch = true;
    typeAndWait(QStringLiteral("pay"));
    // The search for "pay" is already waiting at the gate; clearing the flag lets only later
    // searches through.
    holdSearch = false;
    hits = { hit(ItemKind::note, QStringLiteral("n-9"), QStringLiteral("Newer")) };
    typeAndWait(QStringLiteral("payroll"));
    EXPECT_EQ(candidateRefs(), QList<ItemRef> { hits.first().item });
    // The older answer now arrives last, carrying the three default rows. If it were published,
    // n-9 would be replaced.
    gate->start(0);
    spinFor(40);
    EXPECT_EQ(candidateRefs(), QList<ItemRef> { hits.first().item });
}

TEST_F(LinkPicker, MoveStopsAtBothEnds)
{
    open();
    picker.move(1); // no rows: nothing
    EXPECT_EQ(picker.selectedIndex(), 0);
    typeAndWait(QStringLiteral("a"));
    picker.move(-1);
    EXPECT_EQ(picker.selectedIndex(), 0);
    // From row 0 the three moves give 1, 2 and 2 again, as row 2 is the last.
    for (int i = 0; i < 3; ++i)
        picker.move(1);
    EXPECT_EQ(picker.selectedIndex(), 2);
    // A new text puts the selection back on the first row.
    picker.setQuery(QStringLiteral("ab"));
    // The reset happens with the text, before any search for "ab" has run.
    EXPECT_EQ(picker.selectedIndex(), 0);
}

TEST_F(LinkPicker, ChooseLinksOnceAndCloses)
{
    // Stored before open(), so that the picker finds it among the existing links.
    await(harness.services->links()->link(kSelf, { ItemKind::note, QStringLiteral("n-1") }, harness.clock->now()));
    open();
    typeAndWait(QStringLiteral("a"));
    EXPECT_TRUE(picker.existingTargets().contains({ ItemKind::note, QStringLiteral("n-1") }));
    // With three rows, -1 and 3 lie just outside the range on either side; neither may link or
    // close anything.
    picker.choose(-1);
    picker.choose(3);
    picker.choose(1); // already linked: nothing, the sheet stays
    spinFor(20);
    EXPECT_EQ(storedLinks().size(), 1);
    EXPECT_TRUE(navigation.sheet().has_value());

    // Linked the other way since the sheet opened: no second link.
    await(harness.services->links()->link({ ItemKind::event, QStringLiteral("ev-2") }, kSelf, harness.clock->now()));
    picker.choose(2);
    // Unlike the row already known as linked, this choice closes the sheet, yet the count stays at
    // two: n-1 and the reversed ev-2.
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    EXPECT_EQ(storedLinks().size(), 2);

    // The last choice cleared the sheet, so it is put back for the next wait to have something to
    // watch.
    navigation.setSheet(SheetRequest::linkTo(kSelf));
    picker.choose(0);
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    const QList<ItemLink> links = storedLinks();
    ASSERT_EQ(links.size(), 3);
    // The link just made comes first in the store's answer, with the picker's item as source and
    // the chosen row as target.
    EXPECT_EQ(links.first().source, kSelf);
    EXPECT_EQ(links.first().target, (ItemRef { ItemKind::reminder, QStringLiteral("rem-1") }));
    EXPECT_FALSE(harness.services->toasts().current().has_value());
}

TEST_F(LinkPicker, AFailedWriteSaysSoAndCloses)
{
    open();
    typeAndWait(QStringLiteral("a"));
    // The trigger aborts inserts only, so reading links still works and the failure comes at the
    // write itself.
    harness.database->writer()->write([](DatabaseConnection& db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse_links BEFORE INSERT ON links BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    });
    picker.choose(0);
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }));
    const auto& toast = harness.services->toasts().current();
    ASSERT_TRUE(toast.has_value());
    EXPECT_TRUE(toast->message.startsWith(QStringLiteral("Couldn't link: "))) << toast->message.toStdString();
    EXPECT_TRUE(toast->isError);
}

TEST(LinkPickerRules, Subtitles)
{
    const CalendarHelper utc(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::monday);
    SearchHit event = hit(ItemKind::event, QStringLiteral("e"), QString());
    EXPECT_EQ(LinkPickerModel::subtitle(event, utc), QStringLiteral("Event"));
    // The date takes the place of the container: "Work" is set as well but does not show. Without
    // a date, as above, only the kind is named.
    event.dateStart = QDateTime(QDate(2026, 12, 16), QTime(9, 30), QTimeZone::utc());
    event.container = QStringLiteral("Work");
    // The escapes are a middle dot and the narrow no-break space between the time and AM; an
    // ordinary space there would not match.
    EXPECT_EQ(LinkPickerModel::subtitle(event, utc), QStringLiteral("Event \u00B7 Dec 16, 2026, 9:30\u202FAM"));
    SearchHit reminder = hit(ItemKind::reminder, QStringLiteral("r"), QString());
    EXPECT_EQ(LinkPickerModel::subtitle(reminder, utc), QStringLiteral("Reminder"));
    SearchHit note = hit(ItemKind::note, QStringLiteral("n"), QString());
    note.container = QStringLiteral("Recipes");
    EXPECT_EQ(LinkPickerModel::subtitle(note, utc), QStringLiteral("Note \u00B7 Recipes"));
}

TEST_F(LinkPicker, UnreadableLinksMarkNothing)
{
    await(harness.services->links()->link(kSelf, { ItemKind::note, QStringLiteral("n-1") }, harness.clock->now()));
    // Renaming the table before open() makes the picker's read of existing links fail. The search
    // does not depend on it, so all three rows must still come, unmarked.
    harness.database->writer()->write([](DatabaseConnection& db) { db.execute(QStringLiteral("ALTER TABLE links RENAME TO links_gone")); });
    open();
    typeAndWait(QStringLiteral("a"));
    EXPECT_TRUE(picker.existingTargets().isEmpty());
    ASSERT_EQ(picker.count(), 3);
    for (const auto& row : picker.candidates()->rows())
        EXPECT_FALSE(row.values.value(QStringLiteral("linked")).toBool());
}
