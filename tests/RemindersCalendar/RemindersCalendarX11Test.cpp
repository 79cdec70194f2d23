// The reminders calendar in the assembled main window (the scene under the
// app's menu bar) under an X server, driven by real pointer input (xdotool),
// over a real reminders store in a temporary folder: Reminders in the
// sidebar, the header's calendar segment, then the period bar, the month
// cells and the week's hour grid as a user reaches them.
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "support/LiveRemindersWindowX11.h"

#include <QDir>
#include <QFile>
#include <QQmlExtensionPlugin>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

// Eight date-only reminders on the 10th of this month (more than a cell
// holds), none on the 20th.
class RemindersCalendarX11 : public LiveRemindersWindowX11
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(prepareStore());
        const QDate today = clock->now().date();
        fullDay = QDate(today.year(), today.month(), 10);
        emptyDay = QDate(today.year(), today.month(), 20);
        for (int n = 1; n <= 8; ++n)
            calendars.writeIcs(list.id, true, QStringLiteral("r%1.ics").arg(n),
                QStringLiteral("BEGIN:VTODO\nUID:r%1\nDTSTAMP:20240101T000000Z\nSUMMARY:Errand %1\nDUE;VALUE=DATE:%2\nEND:VTODO\n")
                    .arg(n)
                    .arg(fullDay.toString(QStringLiteral("yyyyMMdd"))));
        calendars.notice();
        ASSERT_NO_FATAL_FAILURE(installLive());
        ASSERT_NO_FATAL_FAILURE(openOnReminders());
    }
    // As the app's next start would: a new window over the same store.
    void relaunch()
    {
        forgetWindow();
        ASSERT_NO_FATAL_FAILURE(openOnReminders());
    }

    RemindersCalendarController* calendar() const
    {
        QQuickItem* view = named(QStringLiteral("remindersCalendar"));
        return view ? view->property("controller").value<RemindersCalendarController*>() : nullptr;
    }
    bool click(QQuickItem* item, int times = 1) { return item && clickAt(item, QPointF(item->width() / 2, item->height() / 2), times); }
    // The header's view switch on the calendar segment, and the view laid out.
    void showCalendar()
    {
        QQuickItem* views = waitFor("viewModeSwitch");
        ASSERT_TRUE(views);
        ASSERT_TRUE(click(findItemNamed(views, "iconSegment1")));
        ASSERT_EQ(frame()->viewMode(), "calendar");
        ASSERT_TRUE(spinUntil([&] { return calendar() && waitFor("periodTitle", 100); }, 5000));
        ASSERT_TRUE(settled());
    }
    QQuickItem* rangeSegment(int index) const { return findItemNamed(named("rangeControl"), QStringLiteral("segment%1").arg(index)); }
    // Presses at `from` (global) and moves to `to` in steps, then lets go.
    void drag(QPointF from, QPointF to, int steps = 12) { ASSERT_TRUE(MainWindowX11::drag(from, to, steps)); }
    // A reminder today from `startHour` to `dueHour` o'clock (local time), written to the store.
    QDateTime today(int hour) const { return QDateTime(clock->now().date(), QTime(hour, 0)); }
    void addBlockToday(const QString& uid, int startHour, int dueHour)
    {
        const auto stamp = [](const QDateTime& time) { return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); };
        calendars.writeIcs(list.id, true, uid + QStringLiteral(".ics"),
            QStringLiteral("BEGIN:VTODO\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:Block %1\nDTSTART:%2\nDUE:%3\n"
                           "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Block\nTRIGGER;VALUE=DATE-TIME:%4\nEND:VALARM\nEND:VTODO\n")
                .arg(uid, stamp(today(startHour)), stamp(today(dueHour)), stamp(today(startHour))));
        calendars.notice();
    }
    std::optional<Reminder> stored(const QString& uid) const
    {
        for (const Reminder& reminder : awaitTask(actor->fetchReminders(ReminderQuery::all(std::nullopt))))
            if (reminder.id.calendarItemIdentifier == uid)
                return reminder;
        return std::nullopt;
    }
    bool storedAt(const QString& uid, const QDateTime& start, const QDateTime& due) const
    {
        const std::optional<Reminder> found = stored(uid);
        return found && found->start == ReminderDue::dateTime(start.toUTC()) && found->due == ReminderDue::dateTime(due.toUTC());
    }
    // The reminder's file as the store holds it now, folded lines read as one.
    QString ics(const QString& uid) const
    {
        QFile file(QDir(calendars.folderOf(list.id, true)).filePath(uid + QStringLiteral(".ics")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n "), QString()) : QString();
    }
    // The week with time slots, scrolled to its opening hour, and the block laid out in today's column.
    QQuickItem* weekBlock(const QString& uid)
    {
        [&] { ASSERT_NO_FATAL_FAILURE(showCalendar()); }();
        if (!click(rangeSegment(0)) || calendar()->rangeName() != "week")
            return nullptr;
        QQuickItem* column = waitFor("gridColumn-" + key(clock->now().date()));
        QQuickItem* block = nullptr;
        if (column)
            spinUntil([&] { return (block = findItemNamed(column, "gridBlock-" + uid)) != nullptr && block->isVisible(); }, 5000);
        return settled() ? block : nullptr;
    }
    static QString key(QDate day) { return day.toString(Qt::ISODate); }
    QString titleText() const { return named("periodTitle") ? named("periodTitle")->property("text").toString() : QString(); }

    QDate fullDay;
    QDate emptyDay;
};

TEST_F(RemindersCalendarX11, MonthDoubleClickCreatesAndTheDaysPopoverEdits)
{
    ASSERT_NO_FATAL_FAILURE(showCalendar());
    const QDate today = clock->now().date();
    EXPECT_EQ(calendar()->rangeName(), "month");
    EXPECT_TRUE(titleText().contains(QString::number(today.year()))) << qPrintable(titleText());
    EXPECT_TRUE(findItemNamed(waitFor("monthCell-" + key(today)), "todayTile")->isVisible()) << "this month, today lit";
    EXPECT_FALSE(named("todayButton")) << "Today is disabled on the current month";

    // A double click on an empty day asks for a new reminder due that day.
    ASSERT_TRUE(click(waitFor("monthCell-" + key(emptyDay)), 2));
    ASSERT_TRUE(spinUntil([&] { return navigation.sheet().has_value(); }, 3000));
    const auto* asked = std::get_if<SheetRequest::NewReminder>(&navigation.sheet()->value);
    ASSERT_TRUE(asked && asked->prefill && asked->prefill->due);
    EXPECT_TRUE(*asked->prefill->due == ReminderDue::date({ emptyDay.year(), emptyDay.month(), emptyDay.day() }));
    EXPECT_FALSE(asked->prefill->start.has_value());
    navigation.setSheet(std::nullopt);
    ASSERT_TRUE(settled());

    // "+N more" opens the day's popover with all eight; a chip there opens its editor.
    QQuickItem* cell = waitFor("monthCell-" + key(fullDay));
    ASSERT_TRUE(cell);
    QQuickItem* more = findItemNamed(cell, "overflowButton");
    ASSERT_TRUE(more && more->isVisible());
    ASSERT_TRUE(click(more));
    QQuickItem* popover = waitFor("dayPopover");
    ASSERT_TRUE(popover);
    EXPECT_EQ(calendar()->expandedDayKey(), key(fullDay));
    QQuickItem* chip = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (chip = findItemNamed(popover, "calendarChip-r8")) != nullptr && chip->isVisible(); }, 3000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(chip));
    ASSERT_TRUE(spinUntil([&] { return navigation.sheet().has_value(); }, 3000));
    const auto* edited = std::get_if<SheetRequest::EditReminder>(&navigation.sheet()->value);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->id.calendarItemIdentifier, QStringLiteral("r8"));
}

TEST_F(RemindersCalendarX11, WeekPagingTimeSlotsAndARelaunchKeepsBoth)
{
    ASSERT_NO_FATAL_FAILURE(showCalendar());
    const QString month = titleText();

    // Week: this week's title, the switch in the bar, the hour grid under the lane.
    ASSERT_TRUE(click(rangeSegment(0)));
    ASSERT_EQ(calendar()->rangeName(), "week");
    EXPECT_EQ(UserDefaults::standard().stringValue(PreferenceKey::remindersCalendarRange.name).value, QStringLiteral("week"));
    const QString thisWeek = titleText();
    EXPECT_NE(thisWeek, month);
    EXPECT_TRUE(waitFor("hourGridSlot"));
    EXPECT_TRUE(named("weekHeaderCell-" + key(clock->now().date())));

    // Next week, then Today back.
    ASSERT_TRUE(click(waitFor("nextPeriod")));
    EXPECT_FALSE(calendar()->showsCurrentPeriod());
    EXPECT_NE(titleText(), thisWeek);
    ASSERT_TRUE(click(waitFor("todayButton")));
    EXPECT_TRUE(calendar()->showsCurrentPeriod());
    EXPECT_EQ(titleText(), thisWeek);

    // Time Slots off: the week lists each day's reminders, and the choice is stored.
    ASSERT_TRUE(click(waitFor("timeSlotsSwitch")));
    EXPECT_FALSE(calendar()->showsTimeSlots());
    EXPECT_FALSE(UserDefaults::standard().boolValue(PreferenceKey::remindersCalendarTimeSlots.name).value.value_or(true));
    EXPECT_TRUE(waitFor("weekList"));
    EXPECT_FALSE(named("hourGridSlot"));

    ASSERT_NO_FATAL_FAILURE(relaunch());
    EXPECT_EQ(frame()->viewMode(), "calendar");
    ASSERT_TRUE(spinUntil([&] { return calendar() && waitFor("periodTitle", 100); }, 5000));
    EXPECT_EQ(calendar()->rangeName(), "week");
    EXPECT_FALSE(calendar()->showsTimeSlots());
    EXPECT_TRUE(waitFor("weekList"));
    EXPECT_EQ(titleText(), thisWeek);
}

// A block pulled by its middle an hour down moves: DTSTART and DUE move by
// the hour in the store, the alarm with them; the toast's Undo puts all of
// it back. Its bottom strip pulled an hour down then moves only its DUE.
TEST_F(RemindersCalendarX11, BlockMovedThenUndoneFromTheToastThenResizedByItsBottomEdge)
{
    QStringList toasts;
    // Connected for this test's body only: a toast shown during the teardown finds no list gone.
    const QObject listening;
    QObject::connect(&live->services->toasts(), &ToastCenter::currentChanged, &listening, [&] {
        if (const auto& current = live->services->toasts().current())
            toasts.append(current->message);
    });
    addBlockToday(QStringLiteral("m1"), 10, 11);
    QQuickItem* block = weekBlock(QStringLiteral("m1"));
    ASSERT_TRUE(block);
    const double hour = block->height(); // an hour's block
    const QPointF middle = centreOf(block);
    ASSERT_NO_FATAL_FAILURE(drag(middle, middle + QPointF(0, hour)));
    ASSERT_TRUE(spinUntil([&] { return storedAt("m1", today(11), today(12)); }, 5000)) << ics("m1").toStdString();
    const std::optional<Reminder> moved = stored("m1");
    ASSERT_TRUE(moved && moved->alarms.size() == 1);
    EXPECT_TRUE(moved->alarms[0] == Alarm::absolute(today(11).toUTC())) << ics("m1").toStdString();
    // The block stands at its new hour once the move has settled.
    ASSERT_TRUE(spinUntil([&] { return !calendar()->hasDragState(); }, 3000));
    block = findItemNamed(waitFor("gridColumn-" + key(clock->now().date())), "gridBlock-m1");
    ASSERT_TRUE(block);
    EXPECT_NEAR(centreOf(block).y(), middle.y() + hour, 1.5);

    ASSERT_TRUE(spinUntil([&] { return !toasts.isEmpty(); }, 5000));
    // Aimed once the toast has slid in.
    QQuickItem* undo = waitFor("toastUndo");
    ASSERT_TRUE(undo);
    ASSERT_TRUE(click(undo));
    ASSERT_TRUE(spinUntil([&] { return storedAt("m1", today(10), today(11)); }, 5000)) << ics("m1").toStdString();
    EXPECT_TRUE(stored("m1")->alarms[0] == Alarm::absolute(today(10).toUTC()));

    // The bottom strip, an hour down, once the calendar shows the undone hour: the start stays.
    ASSERT_TRUE(spinUntil(
        [&] {
            block = findItemNamed(named("gridColumn-" + key(clock->now().date())), "gridBlock-m1");
            return block && std::abs(centreOf(block).y() - middle.y()) < 1.5;
        },
        5000));
    ASSERT_TRUE(settled());
    QQuickItem* grip = findItemNamed(block, "gridDueGrip");
    ASSERT_TRUE(grip);
    const QPointF edge = centreOf(grip);
    ASSERT_NO_FATAL_FAILURE(drag(edge, edge + QPointF(0, hour)));
    ASSERT_TRUE(spinUntil([&] { return storedAt("m1", today(10), today(12)); }, 5000)) << ics("m1").toStdString();
}

// A block pulled up into another day's lane column loses its time: a
// date-only DUE on that day and no DTSTART; Escape mid-move saves nothing.
TEST_F(RemindersCalendarX11, BlockDraggedIntoTheLaneBecomesDateOnlyAndEscapeSavesNothing)
{
    addBlockToday(QStringLiteral("m2"), 10, 11);
    QQuickItem* block = weekBlock(QStringLiteral("m2"));
    ASSERT_TRUE(block);
    const QStringList days = [&] {
        QStringList all;
        for (const QVariant& day : calendar()->weekDayList())
            all << day.toString();
        return all;
    }();
    const QString here = key(clock->now().date());
    const QString other = days.indexOf(here) + 1 < days.size() ? days[days.indexOf(here) + 1] : days[days.indexOf(here) - 1];
    QQuickItem* lane = waitFor("laneColumn-" + other);
    ASSERT_TRUE(lane);
    const QPointF from = centreOf(block);

    // Escape while held over the lane: the copy flies home, nothing is written.
    ASSERT_TRUE(hold(from, centreOf(lane)));
    EXPECT_TRUE(calendar()->isGridMoving());
    EXPECT_TRUE(calendar()->isDropTarget(other));
    ASSERT_TRUE(keys(QStringLiteral("Escape")));
    EXPECT_FALSE(calendar()->isGridMoving());
    ASSERT_TRUE(xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") }));
    // The copy home and the window at rest: a write the release started would be in the file.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(storedAt("m2", today(10), today(11))) << ics("m2").toStdString();

    ASSERT_TRUE(spinUntil([&] { return !calendar()->hasDragState(); }, 3000));
    block = findItemNamed(waitFor("gridColumn-" + here), "gridBlock-m2");
    ASSERT_TRUE(block);
    ASSERT_NO_FATAL_FAILURE(drag(centreOf(block), centreOf(lane)));
    const QString due = QStringLiteral("DUE;VALUE=DATE:") + QDate::fromString(other, Qt::ISODate).toString(QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(spinUntil([&] { return ics("m2").contains(due); }, 5000)) << ics("m2").toStdString();
    EXPECT_FALSE(ics("m2").contains(QStringLiteral("DTSTART"))) << ics("m2").toStdString();
    // The alarm moves with it to that day, at its own time.
    const std::optional<Reminder> laned = stored("m2");
    ASSERT_TRUE(laned && laned->alarms.size() == 1);
    EXPECT_TRUE(laned->alarms[0] == Alarm::absolute(QDateTime(QDate::fromString(other, Qt::ISODate), QTime(10, 0)).toUTC()))
        << ics("m2").toStdString();
    // The reminder now stands in that day's lane.
    EXPECT_TRUE(spinUntil([&] { return findItemNamed(waitFor("laneColumn-" + other), "calendarChip-m2") != nullptr; }, 3000));
}

// A landing that leaves moves its block back with a spring the eye can
// follow (the time-out's withdrawal, as an unconfirmed write ends), and
// lands at the stored hour; without micro animations it moves in one step.
TEST_F(RemindersCalendarX11, AWithdrawnLandingSpringsTheBlockBackToItsStoredHour)
{
    addBlockToday(QStringLiteral("s1"), 10, 11);
    QQuickItem* block = weekBlock(QStringLiteral("s1"));
    ASSERT_TRUE(block);
    RemindersCalendarController* controller = calendar();
    const std::optional<Reminder> reminder = controller->reminder(QStringLiteral("s1"));
    ASSERT_TRUE(reminder);
    const double home = block->y();
    const double hour = block->height();
    const DueLanding landing { ReminderDue::dateTime(today(12).toUTC()), ReminderDue::dateTime(today(13).toUTC()) };
    const QString column = "gridColumn-" + key(clock->now().date());
    const auto blockNow = [&] { return findItemNamed(named(column), QStringLiteral("gridBlock-s1")); };

    for (const bool micro : { true, false }) {
        SCOPED_TRACE(micro ? "micro animations" : "no micro animations");
        controller->setProperty("microAnimations", micro);
        // As a drop writes it: the block stands at its landing, two hours down, at once.
        controller->setLanding(reminder->id, landing);
        ASSERT_TRUE(spinUntil([&] { return (block = blockNow()) && std::abs(block->y() - (home + 2 * hour)) < 0.5; }, 2000));
        ASSERT_TRUE(settled());
        // Where the block stands at every frame, until it comes to rest.
        QList<double> path;
        const QMetaObject::Connection recording = QObject::connect(window.get(), &QQuickWindow::afterAnimating, window.get(), [&] {
            if ((block = blockNow()))
                path.append(block->y());
        });
        controller->removeLanding(reminder->id);
        const bool rested = settled();
        QObject::disconnect(recording);
        ASSERT_TRUE(rested);
        ASSERT_FALSE(path.isEmpty());
        // On the way (or overshooting home, as a spring may): neither where it stood nor where it lands.
        const qsizetype between = std::count_if(
            path.cbegin(), path.cend(), [&](double y) { return std::abs(y - home) > 1 && std::abs(y - (home + 2 * hour)) > 1; });
        QStringList seen;
        for (double y : path)
            seen << QString::number(y - home, 'f', 1);
        // One frame on the way already tells a spring from a step: a machine
        // busy with other work draws fewer frames over the same spring.
        if (micro)
            EXPECT_GE(between, 1) << "the block jumped: " << seen.join(' ').toStdString();
        else
            EXPECT_EQ(between, 0);
        EXPECT_NEAR(path.last(), home, 0.5);
    }
}

} // namespace
} // namespace vantle::test
