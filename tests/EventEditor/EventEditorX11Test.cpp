// The hour strip under a real X server over a host that records every
// proposal and writes it back, as the editor does: pointer drags, clicks and
// hover arrive through XTEST as a user's do.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/TestSupport.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <memory>

// Two fixtures each load a small QML host window from a string, drive it with xdotool and read the
// outcome from properties of the host. The strip's host collects proposed times in two parallel
// lists and feeds them back, so that a drag works on the times it has just proposed. The repeat
// editor's host does the same with a rule and a count of edits. Input is given in screen
// coordinates, so a fixture waits for the window to be active, and the strip's for its first
// scroll, before a test begins.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Past the double-click interval, so that the next press is a click of its own.
int pastDoubleClickMs()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
}

// 400 points wide: an hour is 100 points. 8:00 to 11:00 opens on column 8
// (7:30 to 11:30).
const char* const kStripWindow = R"(
import QtQuick
import Vantle.EventEditor

Window {
    id: host
    x: 40; y: 40; width: 520; height: 260; visible: true

    property date start: new Date(2026, 11, 16, 8, 0)
    property date end: new Date(2026, 11, 16, 11, 0)
    property var starts: []
    property var ends: []
    property int taps: 0

    function reset(startHour, endHour) {
        start = new Date(2026, 11, 16, startHour, 0);
        end = new Date(2026, 11, 16, endHour, 0);
        starts = [];
        ends = [];
        taps = 0;
    }

    EventTimelineStrip {
        objectName: "strip"
        x: 60; y: 40; width: 400
        start: host.start
        end: host.end
        title: "Design review"
        onTapBlock: host.taps++
        onChangeProposed: (start, end) => {
            host.starts = host.starts.concat([start]);
            host.ends = host.ends.concat([end]);
            host.start = start;
            host.end = end;
        }
    }
}
)";

// Positions on the strip follow from 100 points an hour with columns centred on their hour: a time
// lies at (hour + 0.5) * 100. So 8:00 is at 850 and 9:00 at 950, and an offset of 800 shows 800 to
// 1200, which is 7:30 to 11:30.
class EventEditorX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // Off the window, so no test starts hovering what the last one left the pointer on.
        ASSERT_TRUE(pointerTo(QPointF(5, 700)));
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        component.setData(kStripWindow, QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
        scroller = named("timelineScroller");
        block = named("timelineBlock");
        ASSERT_TRUE(scroller && block);
        // The strip scrolls to the event after it is made. Positions taken before it has arrived
        // would point at other hours.
        ASSERT_TRUE(spinUntil([&] { return scroller->property("contentX").toDouble() == 800; }));
    }

    void TearDown() override
    {
        // drag() can return early with the button still down, and the X server would keep it
        // pressed into the next test.
        xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
        // The window goes before the engine that its objects belong to.
        root.reset();
        engine.reset();
    }

    [[nodiscard]] QQuickItem* named(const char* name) const
    {
        return test::findItemNamed(window->contentItem(), QString::fromLatin1(name));
    }
    [[nodiscard]] QPointF globalAt(QQuickItem* item, QPointF local) const { return window->mapToGlobal(item->mapToScene(local)); }
    [[nodiscard]] QPointF centreOf(QQuickItem* item) const { return globalAt(item, QPointF(item->width() / 2, item->height() / 2)); }
    // Reads one of the host's JavaScript arrays, "starts" or "ends". Both grow by one entry for
    // each proposal, so equal indexes belong together.
    [[nodiscard]] QList<QDateTime> dates(const char* name) const
    {
        QList<QDateTime> result;
        for (const QVariant& value : root->property(name).toList())
            result.append(value.toDateTime());
        return result;
    }
    [[nodiscard]] int proposals() const { return int(root->property("starts").toList().size()); }
    // Local time, like the host's `new Date(2026, 11, 16, ...)`. JavaScript counts months from 0,
    // so its 11 is the 12 used here.
    [[nodiscard]] QDateTime local(int hour, int minute = 0) const { return QDateTime(QDate(2026, 12, 16), QTime(hour, minute)); }
    // Presses at `from`, moves `dx` in steps of `step` points, releases.
    bool drag(QPointF from, double dx, double step)
    {
        // Each move handled before the next is sent, so none is merged with the next.
        if (!pointerTo(from) || !inputDelivered() || !xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") }))
            return false;
        // A drag of 100 in steps of 10 makes ten moves, and one of -400 in steps of 20 makes
        // twenty. The last move lands exactly on from + dx. `step` must be positive, and a
        // distance shorter than one step gives no move at all, just a press and a release.
        const int steps = int(std::abs(dx) / step);
        for (int i = 1; i <= steps; ++i) {
            if (!pointerTo(from + QPointF(dx * i / steps, 0)) || !inputDelivered())
                return false;
        }
        return xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }) && inputDelivered();
    }
    // Where an animated scroll comes to rest.
    double settledOffset()
    {
        // An offset read while the scroll is still running would be some value on the way.
        EXPECT_TRUE(test::waitUntilSettled(window));
        return scroller->property("contentX").toDouble();
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
    QQuickItem* scroller = nullptr;
    QQuickItem* block = nullptr;
};

TEST_F(EventEditorX11, ABlockDragProposesEveryStepNothingAtReleaseThenReCentres)
{
    // 100 points are one hour, so each move of 10 points stands for six minutes.
    ASSERT_TRUE(drag(centreOf(block), 100, 10));
    const QList<QDateTime> starts = dates("starts");
    const QList<QDateTime> ends = dates("ends");
    QStringList shown;
    for (const QDateTime& start : starts)
        shown.append(start.toString(QStringLiteral("hh:mm")));
    ASSERT_GE(starts.size(), 8) << "one proposal per pointer movement: " << shown.join(u' ').toStdString();
    EXPECT_EQ(starts.last(), local(9)) << starts.last().toString().toStdString();
    EXPECT_EQ(ends.last(), local(12));
    for (qsizetype i = 1; i < starts.size(); ++i) {
        // Equal neighbours are allowed: the start may stand still between two pointer movements,
        // but it must not run back.
        EXPECT_GE(starts[i], starts[i - 1]);
        EXPECT_EQ(starts[i].secsTo(ends[i]), 3 * 3600) << "the length is kept";
    }
    // Moves of six minutes never hit 8:45 exactly, so finding it shows that the proposals are
    // rounded to a step.
    EXPECT_TRUE(starts.contains(local(8, 30)) && starts.contains(local(8, 45))) << "each step on the way";
    // Taken before the strip comes to rest, so that a proposal made by its own scrolling would
    // raise the count afterwards.
    const int atRelease = proposals();
    // The strip's re-centring played out: it proposed nothing on the way.
    EXPECT_TRUE(test::waitUntilSettled(window));
    EXPECT_EQ(proposals(), atRelease) << "nothing at release";
    // 9:00 to 12:00 ends past the window (11:30): the strip comes back to column 9.
    EXPECT_DOUBLE_EQ(settledOffset(), 900);
}

TEST_F(EventEditorX11, HandleDragsKeepFifteenMinutes)
{
    // The end handle's part over the block.
    QQuickItem* endHandle = named("endHandle");
    ASSERT_TRUE(endHandle && endHandle->isVisible());
    // 400 points to the left is four hours, which would put the end at 7:00, before the start. It
    // has to stop a quarter of an hour after 8:00.
    ASSERT_TRUE(drag(centreOf(endHandle), -400, 20));
    QList<QDateTime> starts = dates("starts");
    QList<QDateTime> ends = dates("ends");
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_EQ(starts.last(), local(8)) << "the start stays: " << starts.last().toString().toStdString();
    EXPECT_EQ(ends.last(), local(8, 15));

    // The start handle's part outside the block, which only the handle takes.
    QMetaObject::invokeMethod(root.get(), "reset", Q_ARG(QVariant, 8), Q_ARG(QVariant, 11));
    spinFor(pastDoubleClickMs()); // no double click: the time itself is what counts
    QQuickItem* startHandle = named("startHandle");
    ASSERT_TRUE(startHandle && startHandle->isVisible());
    // Pressed three points in from the handle's left edge, where the block does not reach. Four
    // hours to the right would carry the start to 12:00, past the end, so it stops at 10:45.
    ASSERT_TRUE(drag(globalAt(startHandle, QPointF(3, startHandle->height() / 2)), 400, 20));
    starts = dates("starts");
    ends = dates("ends");
    ASSERT_FALSE(starts.isEmpty());
    EXPECT_EQ(starts.last(), local(10, 45)) << starts.last().toString().toStdString();
    EXPECT_EQ(ends.last(), local(11)) << "the end stays";
}

TEST_F(EventEditorX11, AGridDragPansAndSettlesOnAnHourWithTheEventUnmoved)
{
    QQuickItem* grid = named("timelineGrid");
    ASSERT_TRUE(grid);
    // Below the block, left of the accessory: 8:00 at the grid's bottom.
    ASSERT_TRUE(drag(globalAt(grid, QPointF(850, 125)), 160, 20));
    // Dragging the content 160 points to the right lowers the offset from 800 to 640, and the
    // nearest full hour is 600.
    const double offset = settledOffset();
    EXPECT_DOUBLE_EQ(offset, 600) << "640 settles on the nearest hour";
    EXPECT_EQ(proposals(), 0);
    EXPECT_EQ(root->property("start").toDateTime(), local(8));
}

TEST_F(EventEditorX11, AGridClickMovesTheStartAndABlockClickOnlyTaps)
{
    // The parameters of an untyped QML function are QVariants to the meta-object system, so plain
    // ints would not match the method.
    QMetaObject::invokeMethod(root.get(), "reset", Q_ARG(QVariant, 9), Q_ARG(QVariant, 10));
    // 9:00 lies at 950. The block has to be there before its centre is computed for the click.
    ASSERT_TRUE(spinUntil([&] { return block->property("x").toDouble() == 950; }));
    QQuickItem* grid = named("timelineGrid");
    ASSERT_TRUE(pointerTo(centreOf(block)) && inputDelivered() && xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    EXPECT_TRUE(spinUntil([&] { return root->property("taps").toInt() == 1; }));
    // Input is flushed once more after the tap, so that a proposal coming late from the same click
    // would be counted too.
    ASSERT_TRUE(inputDelivered());
    EXPECT_EQ(proposals(), 0) << "a block click never also clicks the grid";

    spinFor(pastDoubleClickMs()); // no double click: the time itself is what counts
    ASSERT_TRUE(
        pointerTo(globalAt(grid, QPointF(1150, 60))) && inputDelivered() && xdotool({ QStringLiteral("click"), QStringLiteral("1") }));
    // The click lies at 1150 on the grid, which is 11:00. The event keeps its length of one hour
    // and so ends at 12:00.
    ASSERT_TRUE(spinUntil([&] { return proposals() == 1; }));
    EXPECT_EQ(dates("starts").last(), local(11));
    EXPECT_EQ(dates("ends").last(), local(12));
    // Still the one tap from before: a click on the grid does not count as one on the block.
    EXPECT_EQ(root->property("taps").toInt(), 1);
}

TEST_F(EventEditorX11, HoverMakesTheBlockOpaque)
{
    QQuickItem* fill = named("blockFill");
    ASSERT_TRUE(fill);
    const auto alpha = [&] { return fill->property("color").value<QColor>().alphaF(); };
    // The block starts out translucent. The limit leaves room for the exact value, while the
    // hovered state has to reach full opacity.
    EXPECT_LT(alpha(), 0.95);
    ASSERT_TRUE(pointerTo(centreOf(block)));
    EXPECT_TRUE(spinUntil([&] { return alpha() == 1.0f; }));
    // 120 points below its centre the pointer is off the block, and the fill has to turn
    // translucent again.
    ASSERT_TRUE(pointerTo(centreOf(block) + QPointF(0, 120)));
    EXPECT_TRUE(spinUntil([&] { return alpha() < 0.95; }));
}

// The compact repeat editor inside a popover, as the reminder screens embed
// it: the host keeps the rule and writes back every edit.
const char* const kRecurrenceWindow = R"(
import QtQuick
import Vantle.Design
import Vantle.EventEditor

Window {
    id: host
    x: 40; y: 40; width: 520; height: 760; visible: true

    property var rule
    property int edits: 0

    Rectangle {
        id: anchorBox
        objectName: "anchorBox"
        x: 100; y: 20; width: 120; height: 30
        StablePopover {
            id: popover
            objectName: "repeatPopover"
            anchorAlignment: Qt.AlignHCenter | Qt.AlignBottom
            content: Component {
                EditorPopoverSurface {
                    implicitWidth: 340
                    implicitHeight: editor.implicitHeight + 24
                    RecurrenceEditor {
                        id: editor
                        objectName: "recurrenceEditor"
                        x: 12; y: 12; width: 316
                        rule: host.rule
                        start: new Date(2026, 11, 16, 9, 30)
                        onEdited: value => { host.rule = value; host.edits++; }
                    }
                }
            }
        }
    }
    function open() { popover.open(); }
}
)";

// The popover's content is a Component, so the editor and its chips do not exist until the popover
// opens. The test therefore waits for items by name, and SetUp keeps no pointers to them.
class RecurrenceEditorX11 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // Below the window, which asks for y 40 and a height of 760.
        ASSERT_TRUE(pointerTo(QPointF(5, 900)));
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        QQmlComponent component(engine.get());
        component.setData(kRecurrenceWindow, QUrl());
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_TRUE(window);
        window->requestActivate();
        ASSERT_TRUE(spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));
    }
    void TearDown() override
    {
        root.reset();
        engine.reset();
    }
    [[nodiscard]] QQuickItem* named(const char* name) const { return findItemNamed(window->contentItem(), QString::fromLatin1(name)); }
    bool click(QQuickItem* item)
    {
        // Clicked where it stands once the window is at rest, and taken.
        return item && waitUntilSettled(window)
            && pointerTo(window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))))
            && xdotool({ QStringLiteral("click"), QStringLiteral("1") }) && inputDelivered();
    }
    // Looked up at each call and null while the popover has no editor, so conditions that wait on
    // it test the pointer first.
    [[nodiscard]] QObject* model() const
    {
        QQuickItem* editor = named("recurrenceEditor");
        return editor ? editor->property("model").value<QObject*>() : nullptr;
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

TEST_F(RecurrenceEditorX11, ADayToggleAndAnEndDateInThePopover)
{
    QMetaObject::invokeMethod(root.get(), "open");
    ASSERT_TRUE(spinUntil([&] { return named("repeatChipWeekly") != nullptr; }));
    ASSERT_TRUE(click(named("repeatChipWeekly")));
    ASSERT_TRUE(spinUntil([&] { return model() && model()->property("weekly").toBool(); }));
    ASSERT_TRUE(click(named("dayToggleFr")));
    ASSERT_TRUE(spinUntil([&] { return model()->property("onDays").toList().size() == 1; }));
    // Days are numbered from Sunday as 1, which makes Friday 6.
    EXPECT_EQ(model()->property("onDays").toList().first().toInt(), 6) << "Friday";
    // One edit came from the weekly chip and one from the day. The host writes each rule back, and
    // that must not count as a further edit.
    EXPECT_EQ(root->property("edits").toInt(), 2) << "one edit per click";

    ASSERT_TRUE(click(named("endChip1")));
    ASSERT_TRUE(spinUntil([&] { return named("endDatePill") && named("endDatePill")->isVisible(); }));
    ASSERT_TRUE(click(named("endDatePill")));
    ASSERT_TRUE(spinUntil([&] { return named("endDatePicker") != nullptr; }));
    ASSERT_TRUE(waitUntilSettled(window));
    // The 24th of the shown month (December 2026).
    QQuickItem* grid = findItemNamed(named("endDatePicker"), QStringLiteral("dayGrid"));
    ASSERT_TRUE(grid);
    QQuickItem* day24 = nullptr;
    // Children without modelData, such as a repeater, give an empty map and do not match. Disabled
    // days are passed over, since a click on one could not pick a date.
    for (QQuickItem* cell : grid->childItems()) {
        const QVariantMap data = cell->property("modelData").toMap();
        if (data.value(QStringLiteral("number")).toString() == QLatin1String("24") && !data.value(QStringLiteral("isDisabled")).toBool())
            day24 = cell;
    }
    ASSERT_TRUE(day24);
    // Counted afresh, because choosing the kind of end above may have been an edit as well.
    const int before = root->property("edits").toInt();
    ASSERT_TRUE(click(day24));
    ASSERT_TRUE(spinUntil([&] { return root->property("edits").toInt() == before + 1; }));
    // Compares the day alone; the time of day within the end date is left open.
    EXPECT_EQ(model()->property("endDate").toDateTime().date(), QDate(2026, 12, 24));
    EXPECT_TRUE(named("endDatePicker")) << "a pick leaves the date popover open";
}

} // namespace
