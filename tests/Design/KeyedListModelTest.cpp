/*
 * Checks which model signals a keyed list sends when its rows are replaced, and covers two helpers
 * beside it: a ticket counter for reloads and a filter showing chosen keys. Tests that count
 * signals fill the model first and attach their spies afterwards, so the first fill is not
 * counted; then they set a second list and compare the key order and the counts. Lists are mostly
 * written as strings in which each character is one row's key.
 */
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/KeyedRowsFilter.h"
#include "FeatureUI/Design/ReloadGeneration.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <random>

using namespace vantle;

namespace {

// Makes one row for each character, with a title joined from key and version: "ab" with version 1
// gives the titles a-1 and b-1. Two calls with the same version give equal values for a shared
// key, so any signal between them comes from order or membership; a different version changes
// every title.
QList<KeyedListModel::Row> rows(const QString& keys, int version = 0)
{
    QList<KeyedListModel::Row> result;
    for (const QChar key : keys)
        result.append({ QString(key), { { QStringLiteral("title"), QStringLiteral("%1-%2").arg(key).arg(version) } } });
    return result;
}

// Joins the keys in row order so that a whole order compares with one literal. The result is
// unambiguous only while each key is a single character.
QString keysOf(const KeyedListModel& model)
{
    QString keys;
    for (const auto& row : model.rows())
        keys += row.key;
    return keys;
}

// Counting starts at construction, so create it after the starting rows are set and before the
// change under test.
struct Signals {
    explicit Signals(KeyedListModel& model)
        : removes(&model, &QAbstractItemModel::rowsRemoved)
        , inserts(&model, &QAbstractItemModel::rowsInserted)
        , moves(&model, &QAbstractItemModel::rowsMoved)
        , changes(&model, &QAbstractItemModel::dataChanged)
        , resets(&model, &QAbstractItemModel::modelReset)
    { }
    QSignalSpy removes, inserts, moves, changes, resets;
};

// The expected numbers are signals, not rows: neighbouring rows that arrive or leave together
// count once. Going from nothing to "abc" is therefore one insert.
struct DiffCase {
    const char* name;
    QString before;
    QString after;
    int removes, inserts, moves;
};

// The fixture holds no state; it only gives the table below a suite to attach to.
class KeyedListModelDiff : public ::testing::TestWithParam<DiffCase>
{
};

} // namespace

TEST_P(KeyedListModelDiff, MinimalSignals)
{
    const DiffCase c = GetParam();
    KeyedListModel model({ QStringLiteral("title") });
    // Checks the model's consistency as its signals arrive, and in Fatal mode aborts the run at
    // the first violation, which the counts alone could miss.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rows(c.before));
    Signals spy(model);
    model.setRows(rows(c.after));
    EXPECT_EQ(keysOf(model), c.after);
    EXPECT_EQ(spy.removes.count(), c.removes);
    EXPECT_EQ(spy.inserts.count(), c.inserts);
    EXPECT_EQ(spy.moves.count(), c.moves);
    // Both lists use version 0, so a surviving key has the same title and must not be reported as
    // changed.
    EXPECT_EQ(spy.changes.count(), 0);
    EXPECT_EQ(spy.resets.count(), 0);
}

// In "removeTwoRuns" a, d and f are not neighbours, hence three removals. In "mixed" a and e leave
// and x and y arrive, all apart: two removals and two inserts. The survivors b, c, d, f must
// become f, b, d, c; b and d can stay in order, so two moves are enough. The first field becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tables, KeyedListModelDiff,
    ::testing::Values(DiffCase { "same", "abcd", "abcd", 0, 0, 0 }, DiffCase { "fromEmpty", "", "abc", 0, 1, 0 },
        DiffCase { "toEmpty", "abc", "", 1, 0, 0 }, DiffCase { "removeRun", "abcdef", "abef", 1, 0, 0 },
        DiffCase { "removeTwoRuns", "abcdef", "bce", 3, 0, 0 }, DiffCase { "insertRun", "af", "abcf", 0, 1, 0 },
        DiffCase { "firstToEnd", "abcde", "bcdea", 0, 0, 1 }, DiffCase { "lastToFront", "abcde", "eabcd", 0, 0, 1 },
        DiffCase { "swap", "abcd", "abdc", 0, 0, 1 }, DiffCase { "reverse", "abcd", "dcba", 0, 0, 3 },
        DiffCase { "mixed", "abcdef", "fxbdyc", 2, 2, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

// The same model goes through three updates, each built on the rows the last one left, so the
// order of the steps matters.
TEST(KeyedListModel, ChangedValuesEmitDataChangedOnly)
{
    KeyedListModel model({ QStringLiteral("title"), QStringLiteral("done") });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(rows(QStringLiteral("abcd")));
    Signals spy(model);
    auto next = rows(QStringLiteral("abcd"));
    next[1].values[QStringLiteral("title")] = QStringLiteral("changed");
    next[2].values[QStringLiteral("title")] = QStringLiteral("changed too");
    model.setRows(next);
    ASSERT_EQ(spy.changes.count(), 1); // one contiguous run
    EXPECT_EQ(spy.changes.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(spy.changes.at(0).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(spy.moves.count() + spy.inserts.count() + spy.removes.count(), 0);
    EXPECT_EQ(model.data(model.index(1), model.role(QStringLiteral("title"))).toString(), QStringLiteral("changed"));
    // The key can be read through a role of its own, although only title and done were given to
    // the constructor.
    EXPECT_EQ(model.data(model.index(3), model.role(QStringLiteral("key"))).toString(), QStringLiteral("d"));
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), QByteArrayLiteral("title"));
    // The signal names only the roles that changed, so a view updates only
    // those, and the row's whole values, which a delegate may hold.
    const int values = model.role(QStringLiteral("values"));
    // The lists are compared in order: the changed role comes first, the one for the whole values
    // map last.
    EXPECT_EQ(spy.changes.at(0).at(2).value<QList<int>>(), (QList<int> { model.role(QStringLiteral("title")), values }));
    EXPECT_EQ(model.data(model.index(2), values).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("changed too"));

    // A value that appears, changed after a move: the changed role alone again.
    spy.changes.clear();
    // Edits a copy of the rows. Moving row 0 to position 3 turns abcd into bcda, so index 1 below
    // is c in its new place, and the change must be reported at that new row.
    auto moved = model.rows();
    moved.move(0, 3);
    moved[1].values[QStringLiteral("done")] = true;
    model.setRows(moved);
    EXPECT_EQ(keysOf(model), QStringLiteral("bcda"));
    ASSERT_EQ(spy.changes.count(), 1);
    EXPECT_EQ(spy.changes.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(spy.changes.at(0).at(2).value<QList<int>>(), (QList<int> { model.role(QStringLiteral("done")), values }));

    // Neighbours that changed different roles: each names its own, so a row
    // that only moved is not told that its neighbour's other value changed.
    spy.changes.clear();
    // Row b gets a new title, while c goes from done true to false and d gains a done value. All
    // three are neighbours, but only c and d share the same changed role, so the expected ranges
    // are row 0 and rows 1 to 2.
    auto both = model.rows();
    both[0].values[QStringLiteral("title")] = QStringLiteral("retitled");
    both[1].values[QStringLiteral("done")] = false;
    both[2].values[QStringLiteral("done")] = true;
    model.setRows(both);
    ASSERT_EQ(spy.changes.count(), 2);
    EXPECT_EQ(spy.changes.at(0).at(1).toModelIndex().row(), 0);
    EXPECT_EQ(spy.changes.at(0).at(2).value<QList<int>>(), (QList<int> { model.role(QStringLiteral("title")), values }));
    EXPECT_EQ(spy.changes.at(1).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(spy.changes.at(1).at(1).toModelIndex().row(), 2);
    EXPECT_EQ(spy.changes.at(1).at(2).value<QList<int>>(), (QList<int> { model.role(QStringLiteral("done")), values }));
}

// Views keep selection and current item in persistent indexes, so a surviving row must carry its
// index along. Here b and d leave, x arrives, and a, c and e end at rows 3, 1 and 0.
TEST(KeyedListModel, PersistentIndexesFollowMoves)
{
    KeyedListModel model({ QStringLiteral("title") });
    model.setRows(rows(QStringLiteral("abcde")));
    const QPersistentModelIndex a = model.index(0), c = model.index(2), e = model.index(4);
    model.setRows(rows(QStringLiteral("ecxa")));
    EXPECT_EQ(a.row(), 3);
    EXPECT_EQ(c.row(), 1);
    EXPECT_EQ(e.row(), 0);
    EXPECT_EQ(model.data(a, model.role(QStringLiteral("key"))).toString(), QStringLiteral("a"));
}

TEST(KeyedListModel, RandomPermutationsReachTheTargetWithFewestMoves)
{
    // The fixed seed makes a failing round repeat on the next run with the same library.
    std::mt19937 random(7);
    KeyedListModel model({ QStringLiteral("title") });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QString alphabet = QStringLiteral("abcdefghijklmnop");
    for (int round = 0; round < 200; ++round) {
        QString before = alphabet, after = alphabet;
        std::shuffle(before.begin(), before.end(), random);
        std::shuffle(after.begin(), after.end(), random);
        // Cuts each list to 0 to 15 of the 16 letters, so the rounds mix removals, inserts and
        // moves, and either list may be empty.
        before.truncate(static_cast<qsizetype>(random() % 16));
        after.truncate(static_cast<qsizetype>(random() % 16));
        model.setRows(rows(before));
        // Made anew in each round after the starting rows are set, so the moves that led to them
        // are not counted.
        QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
        model.setRows(rows(after));
        ASSERT_EQ(keysOf(model), after) << before.toStdString();
        // Rows kept in order stay put: moves = survivors - longest kept run.
        QList<int> order;
        // Lists, in the old order, the new position of each surviving key. Rows that need not move
        // form an increasing sequence in it: "abcd" to "dcba" gives 3, 2, 1, 0, whose longest
        // increasing run is 1, leaving 3 moves.
        for (const QChar k : before)
            if (after.contains(k))
                order.append(static_cast<int>(after.indexOf(k)));
        // best[i] is the length of the longest increasing sequence ending at i, gaps allowed. The
        // quadratic search is cheap for at most 15 entries and works out the expected count apart
        // from the model.
        QList<int> best(order.size(), 1);
        int longest = order.isEmpty() ? 0 : 1;
        for (int i = 0; i < order.size(); ++i)
            for (int j = 0; j < i; ++j)
                if (order[j] < order[i]) {
                    best[i] = std::max(best[i], best[j] + 1);
                    longest = std::max(longest, best[i]);
                }
        EXPECT_EQ(moves.count(), order.size() - longest);
    }
}

// The third row repeats the key a with another title; it must neither add a row nor overwrite the
// first one's value.
TEST(KeyedListModel, RepeatedKeysKeepTheFirstRow)
{
    KeyedListModel model({ QStringLiteral("title") });
    auto list = rows(QStringLiteral("aba"), 1);
    list[2].values[QStringLiteral("title")] = QStringLiteral("second a");
    model.setRows(list);
    EXPECT_EQ(keysOf(model), QStringLiteral("ab"));
    EXPECT_EQ(model.data(model.index(0), model.role(QStringLiteral("title"))).toString(), QStringLiteral("a-1"));
}

// Each begin makes the tickets before it stale, so a slow reload can tell that its result is
// outdated. After invalidate not even the newest ticket is current, until begin hands out another.
TEST(ReloadGeneration, OnlyTheLatestTicketApplies)
{
    ReloadGeneration generation;
    const auto first = generation.begin();
    EXPECT_TRUE(generation.isCurrent(first));
    const auto second = generation.begin();
    EXPECT_FALSE(generation.isCurrent(first)); // the older reload finished late
    EXPECT_TRUE(generation.isCurrent(second));
    generation.invalidate();
    EXPECT_FALSE(generation.isCurrent(second));
    EXPECT_TRUE(generation.isCurrent(generation.begin()));
}

// Thousands of moves or scattered insertions would each pass over the list:
// past the limit the change is one reset, with the rows in their new order.
TEST(KeyedListModel, AChangeTooLargeToAnimateIsOneReset)
{
    // Reversing n distinct rows is the costliest reorder: only one can stay put, so it takes n - 1
    // moves.
    const auto numbered = [](int count, bool reversed) {
        QList<KeyedListModel::Row> result;
        for (int i = 0; i < count; ++i) {
            const int n = reversed ? count - 1 - i : i;
            result.append({ QString::number(n), { { QStringLiteral("title"), n } } });
        }
        return result;
    };
    KeyedListModel model({ QStringLiteral("title") });
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(numbered(KeyedListModel::maximumSteps, false));
    {
        // Scoped so that these spies are gone before the model is refilled for the second half.
        Signals spies(model);
        model.setRows(numbered(KeyedListModel::maximumSteps, true)); // one fewer move than rows: still row by row
        EXPECT_EQ(spies.resets.count(), 0);
        EXPECT_EQ(spies.moves.count(), KeyedListModel::maximumSteps - 1);
    }
    model.setRows(numbered(1000, false));
    Signals spies(model);
    // This would need 999 moves, which is past the limit, so no single move may be announced.
    model.setRows(numbered(1000, true));
    EXPECT_EQ(spies.resets.count(), 1);
    EXPECT_EQ(spies.moves.count(), 0);
    EXPECT_EQ(model.rows(), numbered(1000, true));
}

// Rows of another list: one reset, however much they share with the ones
// shown, so a view keeps no row of the list before.
TEST(KeyedListModel, ResetRowsStartsOverInOneReset)
{
    KeyedListModel model({ QStringLiteral("title") });
    model.setRows(rows(QStringLiteral("abc")));
    Signals spies(model);
    QSignalSpy counts(&model, &KeyedListModel::countChanged);
    QSignalSpy sets(&model, &KeyedListModel::rowsSet);
    // The last b repeats a key and is dropped, leaving three rows as before. That is why
    // countChanged stays silent while rowsSet still fires once.
    auto list = rows(QStringLiteral("bcab"), 1);
    model.resetRows(list);
    EXPECT_EQ(spies.resets.count(), 1);
    EXPECT_EQ(spies.removes.count() + spies.inserts.count() + spies.moves.count() + spies.changes.count(), 0);
    EXPECT_EQ(keysOf(model), QStringLiteral("bca")) << "a repeated key keeps its first row";
    EXPECT_EQ(counts.count(), 0);
    EXPECT_EQ(sets.count(), 1);
}

namespace {

// Finds the role number by its name in the filter's own roleNames, so it does not depend on how
// the source numbers its roles.
QString keysOf(const KeyedRowsFilter& filter)
{
    QString keys;
    for (int i = 0; i < filter.rowCount(); ++i)
        keys += filter.index(i, 0).data(filter.roleNames().key("key")).toString();
    return keys;
}

} // namespace

// A day cell's chips: only the rows whose keys it shows, in the list's order,
// and a changed set moves no delegate that stays.
TEST(KeyedRowsFilter, KeepsTheShownKeysInTheListsOrderAndChangesOnlyWhatLeftOrJoined)
{
    KeyedListModel model({ QStringLiteral("title") });
    model.setRows(rows(QStringLiteral("abcdef")));
    KeyedRowsFilter filter;
    QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(filter.count(), 0);
    filter.setSource(&model);
    // The keys are given out of list order, and z is in no row: the filter must answer in the
    // list's order and ignore the unknown key.
    filter.setKeys({ QStringLiteral("e"), QStringLiteral("b"), QStringLiteral("z") });
    EXPECT_EQ(keysOf(filter), u"be");
    EXPECT_EQ(filter.index(1, 0).data(filter.roleNames().key("title")).toString(), u"e-0");

    QSignalSpy removes(&filter, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserts(&filter, &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
    filter.setKeys({ QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("e") });
    EXPECT_EQ(keysOf(filter), u"bce");
    // Only c is new among the keys, so b and e must stay without being removed and inserted again.
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(removes.count(), 0);
    // The list changing under it: a shown row leaves, another comes in.
    model.setRows(rows(QStringLiteral("acdefg"), 1));
    // The keys are still b, c and e: b has left the list, and the new g is not among them, so c
    // and e remain, now with version 1 titles.
    EXPECT_EQ(keysOf(filter), u"ce");
    EXPECT_EQ(filter.index(0, 0).data(filter.roleNames().key("title")).toString(), u"c-1");
    EXPECT_EQ(resets.count(), 0);
}
