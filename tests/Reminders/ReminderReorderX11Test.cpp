/*
 * Drives two reorder controls, rows in a list and chips in a strip, in a real X11 window with
 * xdotool's pointer. Each fixture loads a small QML scene over its C++ reorder object and plays
 * the host: a commit changes the order and feeds it back to the model the scene shows. A test
 * presses, moves in steps, looks at the state while the button is down, then releases and checks
 * the order. Input and animation arrive through the event loop, so the steps wait for delivery or
 * for a condition instead of reading results at once.
 */
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Reminders/ListStripReorder.h"
#include "FeatureUI/Reminders/ReminderRowReorder.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>

#include <gtest/gtest.h>

// A statically linked QML module is registered only if its plugin is imported; without this the
// scene's import of Vantle.Reminders would not resolve. The macro belongs at global scope.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

ReminderEntry entry(const QString& key, int depth = 0, const QString& parent = {})
{
    Reminder r;
    r.id = ReminderID { key, std::nullopt };
    r.title = key;
    if (!parent.isEmpty())
        r.parentID = ReminderID { parent, std::nullopt };
    return { r, depth };
}

// What a host does with a commit: the dragged group (a parent with the
// subtasks shown under it) goes to the slot among its siblings.
QList<ReminderEntry> moved(const QList<ReminderEntry>& entries, const ReminderReorderDrag& drag)
{
    QList<QList<ReminderEntry>> groups;
    // A depth of 0 starts a group and deeper rows join the one before. The isEmpty check keeps
    // last() valid when the first row is a subtask.
    for (const ReminderEntry& e : entries)
        if (e.depth == 0 || groups.isEmpty())
            groups.append({ e });
        else
            groups.last().append(e);
    const auto index = [&](const ReminderID& id) {
        return std::find_if(groups.begin(), groups.end(), [&](const QList<ReminderEntry>& g) { return g.first().reminder.id == id; })
            - groups.begin();
    };
    // The group leaves the list first because the slot counts among the siblings without it, and
    // index reads the list as it then stands. drag.id must head a group: for any other id, index
    // gives the group count, which is out of range for takeAt.
    const QList<ReminderEntry> group = groups.takeAt(index(drag.id));
    QList<ReminderID> rest = drag.siblings;
    rest.removeOne(drag.id);
    // Taking A out of A, B, C for slot 1 leaves B, C and inserts before C, giving B, A, C. A slot
    // equal to the number left means the end, after the last sibling, so rest may not be empty.
    const qsizetype at = drag.targetSlot() < rest.size() ? index(rest[drag.targetSlot()]) : index(rest.last()) + 1;
    groups.insert(at, group);
    QList<ReminderEntry> result;
    for (const auto& g : groups)
        result.append(g);
    return result;
}

class ReminderReorderX11 : public ::testing::Test
{
protected:
    // ASSERT macros return from the function they stand in, so open has to be void, and a failure
    // ends open but not the test that called it.
    void open(QList<ReminderEntry> rows)
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        entries = std::move(rows);
        reorder.setFrames(&frames);
        // Must equal the ListView's spacing below, since gap and offsets are worked out from it:
        // 36 + 4 makes one row step of 40.
        reorder.setSpacing(4);
        reorder.setSideStretch(8);
        reorder.setCuePlayer([](DragPianoSound::Cue, double) {});
        reorder.setCommit([this](const ReminderReorderDrag& drag) {
            ++commits;
            show(moved(entries, drag));
        });
        show(entries);
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        static_cast<void>(Theme::instance());
        // The scene's bindings resolve these names when it is created, so all three are set before
        // create. The engine does not take ownership of objects set this way; they have to outlive
        // the scene.
        engine.rootContext()->setContextProperty(QStringLiteral("testReorder"), &reorder);
        engine.rootContext()->setContextProperty(QStringLiteral("testFrames"), &frames);
        engine.rootContext()->setContextProperty(QStringLiteral("testRows"), &model);
        QQmlComponent component(&engine);
        // The list is not interactive, so a vertical drag is not taken for a flick. Frames are
        // measured against its contentItem, where the rows start at y 0, 40 and 80. Each card has
        // a TapHandler that logs its key in taps, which shows whether a press came through as a
        // click.
        component.setData(R"(
            import QtQuick
            import Vantle.Reminders
            Window {
                id: window
                property var taps: []
                x: 60; y: 60; width: 420; height: 320
                visible: true
                color: "white"
                ListView {
                    id: list
                    x: 20; y: 20; width: 360; height: 280
                    spacing: 4
                    interactive: false
                    model: testRows
                    Component.onCompleted: testFrames.root = list.contentItem
                    ReminderDropSlot { z: -1; reorder: testReorder }
                    delegate: ReminderReorderRow {
                        id: row
                        required property string title
                        required property int depth
                        objectName: "row_" + key
                        reorder: testReorder
                        width: ListView.view.width
                        height: 36
                        contentItem: Rectangle {
                            color: "#e8ecf4"
                            radius: 6
                            Text { x: 10 + row.depth * 20; anchors.verticalCenter: parent.verticalCenter; text: row.title }
                            TapHandler { onTapped: window.taps = window.taps.concat([row.key]) }
                        }
                    }
                }
            }
        )",
            QUrl(QStringLiteral("qrc:/test/ReminderReorderX11Test.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([this] { return window->isExposed() && window->isActive(); }));
        // Delegates may appear later than the window; the last row's item stands for all of them.
        ASSERT_TRUE(spinUntil([this] { return item("row_" + entries.last().reminder.id.calendarItemIdentifier) != nullptr; }));
        ASSERT_TRUE(waitUntilSettled(window));
    }
    void TearDown() override { root.reset(); }

    // Keeps entries, reorder and model on the same rows; the three have to change together. The
    // parameter is a copy, so show(entries) may pass the member itself.
    void show(QList<ReminderEntry> rows)
    {
        entries = std::move(rows);
        reorder.setEntries(entries);
        QList<KeyedListModel::Row> list;
        for (const ReminderEntry& e : entries)
            list.append({ e.reminder.id.calendarItemIdentifier, { { "title", e.reminder.title }, { "depth", e.depth } } });
        model.setRows(list);
    }
    [[nodiscard]] QStringList order() const
    {
        QStringList keys;
        for (const ReminderEntry& e : entries)
            keys << e.reminder.id.calendarItemIdentifier;
        return keys;
    }

    QQuickItem* item(const QString& name) const { return test::findItemNamed(window->contentItem(), name); }
    // Gives global coordinates, which the pointer is moved in. A missing row gives (0, 0).
    QPoint centreOf(const QString& key) const
    {
        QQuickItem* row = item("row_" + key);
        return row ? row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint() : QPoint();
    }
    // The offset the row's card is drawn at.
    double drawnOffset(const QString& key) const
    {
        QQuickItem* row = item("row_" + key);
        return row ? row->property("drawnOffset").toDouble() : 0;
    }

    // Presses on the row and moves by `by` in steps, still held.
    void press(const QString& key, QPoint by, int steps = 10)
    {
        // Each move handled before the next is sent, so none is merged with
        // the next; the rows at rest around the held one at the end.
        const QPoint from = centreOf(key);
        ASSERT_TRUE(pointerTo(from) && inputDelivered());
        ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }) && inputDelivered());
        // Multiplying before dividing keeps rounding from adding up, and the last step lands
        // exactly on from + by. The button stays down at the end, so each press needs a release.
        for (int step = 1; step <= steps; ++step)
            ASSERT_TRUE(pointerTo(from + by * step / steps) && inputDelivered());
        ASSERT_TRUE(waitUntilSettled(window));
    }
    void release()
    {
        ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }) && inputDelivered());
        // Another window may have taken the focus meanwhile.
        ASSERT_TRUE(waitUntilSettled(window, { .active = false }));
    }

    QList<ReminderEntry> entries;
    KeyedListModel model { { QStringLiteral("title"), QStringLiteral("depth") } };
    ReminderRowFrames frames;
    ReminderRowReorder reorder;
    int commits = 0;
    // Declared after the model, frames and reorder that its context names, so it is destroyed
    // before them. root goes before the engine, and window only points into root.
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(ReminderReorderX11, ARowDragOpensTheGapAndCommits)
{
    open({ entry("A"), entry("B"), entry("C") });
    // A's bottom edge gets to 36 + 62 = 98 at most: past B's middle at 58, but only touching C's
    // at 98, which does not count. The slot is therefore 1.
    press("A", QPoint(0, 62));
    ASSERT_TRUE(reorder.dragging());
    EXPECT_EQ(reorder.targetSlot(), 1);
    EXPECT_TRUE(spinUntil([this] { return drawnOffset("B") == -40; })) << drawnOffset("B");
    QQuickItem* slot = item("reminderDropSlot");
    ASSERT_TRUE(slot);
    EXPECT_TRUE(spinUntil([&] { return slot->opacity() == 1 && slot->y() == 40; })) << slot->y();
    release();
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(order(), (QStringList { "B", "A", "C" }));
    EXPECT_FALSE(reorder.dragging());
    // Every row glides into its new place and rests there.
    EXPECT_TRUE(spinUntil([this] { return drawnOffset("A") == 0 && drawnOffset("B") == 0; }, 3000));
}

TEST_F(ReminderReorderX11, AParentCarriesItsSubtasks)
{
    open({ entry("P"), entry("p1", 1, "P"), entry("Q") });
    // P and p1 together cover 0–76; 70 further down, their bottom edge is past Q's middle at 98.
    press("P", QPoint(0, 70));
    ASSERT_TRUE(reorder.dragging());
    EXPECT_TRUE(reorder.isLifted("p1"));
    EXPECT_FALSE(reorder.swings()) << "a parent with its subtasks does not tilt";
    EXPECT_NEAR(drawnOffset("p1"), drawnOffset("P"), 1e-9);
    release();
    EXPECT_EQ(order(), (QStringList { "Q", "P", "p1" }));
}

TEST_F(ReminderReorderX11, AThreePointPressClicks)
{
    open({ entry("A"), entry("B") });
    // Three points stay under the distance at which a drag starts, so the press must reach the
    // card's TapHandler.
    press("B", QPoint(0, 3), 3);
    EXPECT_FALSE(reorder.dragging());
    release();
    EXPECT_EQ(root->property("taps").toStringList(), QStringList { "B" });
    EXPECT_EQ(commits, 0);
}

TEST_F(ReminderReorderX11, FocusTakenMidDragLeavesNothingLifted)
{
    open({ entry("A"), entry("B"), entry("C") });
    press("A", QPoint(0, 62));
    ASSERT_TRUE(reorder.dragging());
    QQuickWindow other;
    // Placed to the right of the first window, which ends at x 480, so it takes the focus without
    // covering the held row.
    other.setGeometry(600, 60, 200, 200);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(spinUntil([&] { return other.isActive(); }));
    EXPECT_TRUE(spinUntil([this] { return !reorder.dragging(); }));
    // The button is still down although the drag is over. It has to come up before the next press,
    // and this late release must not commit.
    release();
    EXPECT_EQ(commits, 0);
    EXPECT_EQ(order(), (QStringList { "A", "B", "C" }));
    EXPECT_TRUE(spinUntil([this] { return drawnOffset("A") == 0 && drawnOffset("B") == 0; }, 3000));
    // The list takes the next drag.
    window->requestActivate();
    ASSERT_TRUE(spinUntil([this] { return window->isActive(); }));
    // The mirror of a drag of A by 62: C's top edge gets to 80 - 62 = 18, past B's middle at 58
    // but only touching A's at 18.
    press("C", QPoint(0, -62));
    EXPECT_TRUE(reorder.dragging());
    release();
    EXPECT_EQ(order(), (QStringList { "A", "C", "B" }));
}

namespace {

// A strip of three chips over the bar's reorder; a commit moves the chip in the model.
class ListStripX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        show({ "Home", "Work", "Groceries" });
        reorder.setWidths(&widths);
        reorder.setSpacing(8);
        // The index counts places after the chip is taken out, hence remove, then insert: Home
        // with index 2 goes behind Work and Groceries.
        QObject::connect(&reorder, &ListStripReorder::committed, [this](const QString&, const QString& id, int index) {
            QStringList order = keys;
            order.removeOne(id);
            order.insert(index, id);
            show(order);
        });
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        static_cast<void>(Theme::instance());
        engine.rootContext()->setContextProperty(QStringLiteral("testStrip"), &reorder);
        engine.rootContext()->setContextProperty(QStringLiteral("testWidths"), &widths);
        engine.rootContext()->setContextProperty(QStringLiteral("testChips"), &model);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Vantle.Reminders
            Window {
                id: window
                property var taps: []
                x: 60; y: 60; width: 460; height: 120
                visible: true
                color: "white"
                Row {
                    id: bar
                    objectName: "strip"
                    x: 20; y: 40
                    spacing: 8
                    Component.onCompleted: testWidths.root = bar
                    Repeater {
                        id: chips
                        model: testChips
                        delegate: ListStripReorderChip {
                            id: chip
                            required property string key
                            objectName: "chip_" + key
                            reorder: testStrip
                            section: "lists"
                            chipId: key
                            ids: testKeys
                            width: 60 + key.length * 4
                            height: 28
                            contentItem: Rectangle {
                                radius: 14
                                color: "#dde4f0"
                                Text { anchors.centerIn: parent; text: chip.key }
                                TapHandler { onTapped: window.taps = window.taps.concat([chip.key]) }
                            }
                        }
                    }
                }
            }
        )",
            QUrl(QStringLiteral("qrc:/test/ListStripX11Test.qml")));
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([this] { return window->isExposed() && window->isActive(); }));
        ASSERT_TRUE(spinUntil([this] { return item("chip_Groceries") != nullptr; }));
        ASSERT_TRUE(waitUntilSettled(window));
    }
    void TearDown() override { root.reset(); }

    void show(QStringList order)
    {
        keys = std::move(order);
        QList<KeyedListModel::Row> rows;
        for (const QString& key : keys)
            rows.append({ key, {} });
        model.setRows(rows);
        // The property holds a copy of the list, so it has to be set again after each change; that
        // also makes the chips' ids bindings read it anew.
        engine.rootContext()->setContextProperty(QStringLiteral("testKeys"), keys);
    }
    QQuickItem* item(const QString& name) const { return test::findItemNamed(window->contentItem(), name); }
    QPoint centreOf(const QString& name) const
    {
        QQuickItem* chip = item(name);
        return chip ? chip->mapToGlobal(QPointF(chip->width() / 2, chip->height() / 2)).toPoint() : QPoint();
    }

    QStringList keys;
    KeyedListModel model { {} };
    ListStripChipWidths widths;
    ListStripReorder reorder;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

} // namespace

TEST_F(ListStripX11, AChipDraggedPastTwoCentresCommitsTwo)
{
    const QPoint from = centreOf("chip_Home");
    // Chip widths are 60 plus 4 per letter: Home 0–76, Work 84–160, Groceries 168–264 along the
    // strip, with centres at 38, 122 and 216. Moving by 216 - 38 + 20 = 198 takes Home past both
    // other centres. The 6 downward make the path slightly slanted, which must not disturb a
    // horizontal reorder.
    const QPoint to = centreOf("chip_Groceries") + QPoint(20, 6);
    ASSERT_TRUE(pointerTo(from) && inputDelivered());
    ASSERT_TRUE(xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }) && inputDelivered());
    for (int step = 1; step <= 10; ++step)
        ASSERT_TRUE(pointerTo(from + (to - from) * step / 10) && inputDelivered());
    ASSERT_TRUE(waitUntilSettled(window));
    ASSERT_TRUE(reorder.dragging());
    EXPECT_LT(item("chip_Work")->property("drawnOffset").toDouble(), 0) << "Work stood aside toward the leading end";
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }) && inputDelivered());
    ASSERT_TRUE(waitUntilSettled(window));
    EXPECT_EQ(keys, (QStringList { "Work", "Groceries", "Home" }));
    EXPECT_FALSE(reorder.dragging());
    EXPECT_TRUE(spinUntil([this] { return item("chip_Home")->property("drawnOffset").toDouble() == 0; }, 3000));

    // A click on a chip still reaches the chip.
    ASSERT_TRUE(pointerTo(centreOf("chip_Work")) && inputDelivered());
    ASSERT_TRUE(xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    // Only Work is in the list, so the drag before left no tap on Home. The wait is needed because
    // the click is sent without waiting for its delivery.
    EXPECT_TRUE(spinUntil([this] { return root->property("taps").toStringList() == QStringList { "Work" }; }));
}
