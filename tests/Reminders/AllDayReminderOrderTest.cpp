/*
 * Exercises the hand-made order of date-only reminders: how it is applied to a list, changed by
 * moves, pruned and stored. Two maps keyed by day carry the state, one with ordered IDs and one
 * linking a date-only reminder to the timed reminder it sits under. Tests set these maps or call a
 * move, then check the resulting lists, the maps and the JSON text in the settings. A fixed clock
 * and a UTC calendar keep the days and the pruning cutoff the same on any machine.
 */
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"

#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

Reminder dayReminder(const char* id, LocalDate day, bool completed = false)
{
    Reminder reminder;
    reminder.id = { QString::fromLatin1(id), std::nullopt };
    reminder.title = QString::fromLatin1(id);
    reminder.due = ReminderDue::date(day);
    reminder.isCompleted = completed;
    return reminder;
}

Reminder timedReminder(const char* id, bool completed = false)
{
    Reminder reminder;
    reminder.id = { QString::fromLatin1(id), std::nullopt };
    reminder.title = QString::fromLatin1(id);
    // 09:00 UTC falls on kMay1 in the fixture's calendar, so a timed reminder shares its day with
    // the date-only ones and differs from them just by having a time.
    reminder.due = ReminderDue::dateTime(QDateTime(QDate(2025, 5, 1), QTime(9, 0), QTimeZone::utc()));
    reminder.isCompleted = completed;
    return reminder;
}

QStringList idsOf(const QList<Reminder>& reminders)
{
    QStringList ids;
    for (const Reminder& reminder : reminders)
        ids << reminder.id.calendarItemIdentifier;
    return ids;
}

QList<ReminderID> reminderIDs(std::initializer_list<const char*> ids)
{
    QList<ReminderID> result;
    for (const char* id : ids)
        result.append({ QString::fromLatin1(id), std::nullopt });
    return result;
}

constexpr LocalDate kMay1 { 2025, 5, 1 };
constexpr LocalDate kMay2 { 2025, 5, 2 };

// Instances from make() share one settings store over an in-memory database, so a second instance
// can read what an earlier one wrote. The members depend on their order: settings is initialised
// from database and must stay below it.
struct OrderFixture {
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    QDateTime now = QDateTime(QDate(2025, 5, 1), QTime(12, 0), QTimeZone::utc());
    CalendarHelper calendar { QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::sunday };

    std::unique_ptr<AllDayReminderOrder> make()
    {
        // The clock lambda holds a pointer to the fixture, so the fixture has to outlive the order
        // it makes. It reads now at the time of the call, so changing the member would move the
        // clock of an existing instance too.
        return std::make_unique<AllDayReminderOrder>(
            settings, [this] { return now; }, calendar);
    }
};

// The stored map is keyed by ISO day text, and expected lists the IDs in the order they should
// come out.
struct ArrangeCase {
    const char* name;
    AllDayReminderOrder::OrderMap stored;
    QList<Reminder> input;
    QStringList expected;
};

class AllDayArranged : public testing::TestWithParam<ArrangeCase>
{
};

} // namespace

// Sorting stays inside a stretch of neighbouring date-only reminders with the same day and
// completion state. Whatever breaks the stretch keeps its place, so a stored order cannot carry a
// reminder across it.
TEST_P(AllDayArranged, OrdersOnlyRunsOfOneDayAndState)
{
    OrderFixture f;
    auto order = f.make();
    order->setOrderByDay(GetParam().stored);
    EXPECT_EQ(idsOf(order->arranged(GetParam().input)), GetParam().expected);
}

// With B, A, D, C stored and A, B, T, C, D given, T cuts the list in two: A, B becomes B, A and C,
// D becomes D, C. In the last case X matches nothing and B counts at its first place, index 1,
// ahead of A at 2; counting the later B at 3 would put A first.
INSTANTIATE_TEST_SUITE_P(Cases, AllDayArranged,
    testing::Values(ArrangeCase { "nothingStored", {}, { dayReminder("C", kMay1), dayReminder("A", kMay1) }, { "C", "A" } },
        ArrangeCase { "unstoredGoLast", { { "2025-05-01", { "B", "A" } } },
            { dayReminder("A", kMay1), dayReminder("C", kMay1), dayReminder("B", kMay1) }, { "B", "A", "C" } },
        ArrangeCase { "completionSplitsRuns", { { "2025-05-01", { "B", "A" } } },
            { dayReminder("A", kMay1), dayReminder("B", kMay1, true) }, { "A", "B" } },
        ArrangeCase { "timedSplitsRunsEachOrdered", { { "2025-05-01", { "B", "A", "D", "C" } } },
            { dayReminder("A", kMay1), dayReminder("B", kMay1), timedReminder("T"), dayReminder("C", kMay1), dayReminder("D", kMay1) },
            { "B", "A", "T", "D", "C" } },
        ArrangeCase { "daysSplitRuns", { { "2025-05-01", { "B", "A" } }, { "2025-05-02", { "D", "C" } } },
            { dayReminder("A", kMay1), dayReminder("B", kMay1), dayReminder("C", kMay2), dayReminder("D", kMay2) },
            { "B", "A", "D", "C" } },
        ArrangeCase { "goneIDsIgnoredFirstOccurrenceCounts", { { "2025-05-01", { "X", "B", "A", "B" } } },
            { dayReminder("A", kMay1), dayReminder("B", kMay1) }, { "B", "A" } }),
    [](const testing::TestParamInfo<ArrangeCase>& info) { return std::string(info.param.name); });

TEST(AllDayReminderOrder, ListedPutsOpenFirstAndDateOnlyUnderUsableAnchors)
{
    OrderFixture f;
    auto order = f.make();
    const QList<Reminder> day { dayReminder("A", kMay1), timedReminder("T"), dayReminder("B", kMay1), dayReminder("C", kMay1, true),
        timedReminder("U", true), dayReminder("D", kMay1, true) };
    // Open reminders come before completed ones, and without anchors the date-only ones lead each
    // group: A, B, T, then C, D, U.
    EXPECT_EQ(idsOf(order->listed(day, kMay1)), (QStringList { "A", "B", "T", "C", "D", "U" }));

    // B under T; D anchored to T of the other completion state, C to a reminder not listed: both lead their group.
    order->setAnchorsByDay({ { "2025-05-01", { { "B", "T" }, { "D", "T" }, { "C", "gone" } } } });
    // A has no anchor and still leads, while B moves from above T to directly below it. The
    // completed group is unchanged because neither of its anchors can be used there.
    EXPECT_EQ(idsOf(order->listed(day, kMay1)), (QStringList { "A", "T", "B", "C", "D", "U" }));
}

TEST(AllDayReminderOrder, MoveClampsKeepsUnshownIDsAndPersists)
{
    OrderFixture f;
    {
        // The inner scope destroys this instance before the next one is made, so the later checks
        // can pass just from what reached the settings.
        auto order = f.make();
        order->setOrderByDay({ { "2025-05-01", { "Z", "A" } } });
        // Attached after setOrderByDay, so the count of 2 further down covers the two moves alone.
        QSignalSpy changed(order.get(), &AllDayReminderOrder::orderByDayChanged);
        order->move({ QStringLiteral("C"), std::nullopt }, -3, reminderIDs({ "A", "B", "C" }), kMay1);
        // Position -3 is clamped to 0, giving C, A, B for the shown IDs. Z was stored but not
        // shown; it is kept and goes behind them, so reordering a partial list does not lose its
        // place in the map.
        EXPECT_EQ(order->orderByDay().value("2025-05-01"), (QStringList { "C", "A", "B", "Z" }));
        order->move({ QStringLiteral("C"), std::nullopt }, 99, reminderIDs({ "C", "A", "B" }), kMay1);
        // 99 is clamped to the end of the shown IDs, which is still ahead of the unshown Z.
        EXPECT_EQ(order->orderByDay().value("2025-05-01"), (QStringList { "A", "B", "C", "Z" }));
        EXPECT_EQ(changed.count(), 2);
    }
    // A new instance reads both keys back.
    auto reread = f.make();
    EXPECT_EQ(reread->orderByDay().value("2025-05-01"), (QStringList { "A", "B", "C", "Z" }));
    // No anchor was ever set here, yet the key holds an empty object: a move writes the anchors
    // along with the order.
    EXPECT_EQ(f.settings->jsonText(QStringLiteral("reminders.allDayAnchors")), QStringLiteral("{}"));
}

TEST(AllDayReminderOrder, MoveOfAnIDNotInTheListChangesAndWritesNothing)
{
    OrderFixture f;
    auto order = f.make();
    QSignalSpy changed(order.get(), &AllDayReminderOrder::orderByDayChanged);
    order->move({ QStringLiteral("X"), std::nullopt }, 0, reminderIDs({ "A", "B" }), kMay1);
    // An empty list takes the same way out as a list without the ID, even though position 0 would
    // otherwise be acceptable.
    order->move({ QStringLiteral("X"), std::nullopt }, 0, {}, kMay1);
    EXPECT_EQ(changed.count(), 0);
    // The key being absent, rather than holding an empty map, shows that the early exit comes
    // before the write.
    EXPECT_FALSE(f.settings->jsonText(QStringLiteral("reminders.allDayOrder")).has_value());
}

TEST(AllDayReminderOrder, ListedMoveRecordsTheNearestTimedReminderAbove)
{
    OrderFixture f;
    auto order = f.make();
    const QList<Reminder> listed { timedReminder("T"), dayReminder("A", kMay1), dayReminder("B", kMay1), timedReminder("U") };
    // B dropped below A, which follows T: the anchor is T.
    order->moveListed({ QStringLiteral("B"), std::nullopt }, 2, listed, kMay1);
    // Index 2 counts timed rows as well: T, A, B, U. Looking up from B, A is date-only and is
    // skipped, so T becomes the anchor.
    EXPECT_EQ(order->anchorsByDay().value("2025-05-01").value("B"), QStringLiteral("T"));
    // The order map takes the date-only IDs alone; T and U are left out of it.
    EXPECT_EQ(order->orderByDay().value("2025-05-01"), (QStringList { "A", "B" }));
    // Moved to the top: no anchor, and the emptied day is pruned before the write.
    order->moveListed({ QStringLiteral("B"), std::nullopt }, 0, listed, kMay1);
    EXPECT_FALSE(order->anchorsByDay().contains("2025-05-01"));
    EXPECT_EQ(order->orderByDay().value("2025-05-01"), (QStringList { "B", "A" }));
    EXPECT_EQ(f.settings->jsonText(QStringLiteral("reminders.allDayAnchors")), QStringLiteral("{}"));
}

TEST(AllDayReminderOrder, PruningDropsDaysBeforeTheCutoffAndEmptyAnchorMaps)
{
    OrderFixture f;
    auto order = f.make();
    // March 2 is 60 days before the fixture's May 1 and stays, while March 1, at 61 days, goes.
    // The empty list on April 1 is kept, in contrast to the empty anchor map on April 2 below.
    order->setOrderByDay({ { "2025-03-01", { "old" } }, { "2025-03-02", { "kept" } }, { "2025-04-01", {} } });
    order->setAnchorsByDay({ { "2025-03-01", { { "a", "t" } } }, { "2025-04-02", {} }, { "2025-04-03", { { "b", "t" } } } });
    // This move adds 2025-05-01 to the order keys. It adds no anchor, since nothing timed is above
    // A.
    order->move({ QStringLiteral("A"), std::nullopt }, 0, reminderIDs({ "A" }), kMay1);
    EXPECT_EQ(order->orderByDay().keys(), (QStringList { "2025-03-02", "2025-04-01", "2025-05-01" }));
    EXPECT_EQ(order->anchorsByDay().keys(), (QStringList { "2025-04-03" }));
}

TEST(AllDayReminderOrder, UnreadableStoredValuesStartEmptyIndependently)
{
    OrderFixture f;
    // The array is cut short and does not parse. The anchors stored next to it are valid and must
    // survive, so one bad value may not discard the other.
    f.settings->setJsonText(QStringLiteral("[1,2"), QStringLiteral("reminders.allDayOrder"));
    f.settings->setJsonText(QStringLiteral("{\"2025-05-01\":{\"a\":\"t\"}}"), QStringLiteral("reminders.allDayAnchors"));
    auto order = f.make();
    EXPECT_TRUE(order->orderByDay().isEmpty());
    EXPECT_EQ(order->anchorsByDay().value("2025-05-01").value("a"), QStringLiteral("t"));
    // Year, month and day are padded with zeros, so for four-digit years comparing keys as text
    // gives the same result as comparing dates.
    EXPECT_EQ(order->dayKey({ 7, 3, 9 }), QStringLiteral("0007-03-09"));
}
