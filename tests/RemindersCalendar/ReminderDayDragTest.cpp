#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"
#include "CalendarTestData.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/Reminders/AllDayReminderOrder.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "support/FakeFocusTimeline.h"
#include "support/RecordingCalendarHost.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// A week (Sunday 1 to Saturday 7 March 2026) 700 wide: a lane of day frames
// 100 wide from y 0 to 100, the hour grid below it, all 24 hours in view
// from y 120, the period arrows above. Hours are 54.4 high (rows of 32).
struct DragFixture {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(berlin(2026, 3, 4, 10));
    std::shared_ptr<FakeFocusTimeline> timeline = std::make_shared<FakeFocusTimeline>();
    RecordingCalendarHost host { berlinCalendar(), berlin(2026, 3, 4, 10) };
    RemindersCalendarController controller { { &host, clock, timeline } };
    ReminderDayDrag drag;
    QQuickItem root;
    std::vector<std::unique_ptr<QQuickItem>> items;
    QList<DragPianoSound::Cue> cues;

    explicit DragFixture(Weekday first = Weekday::sunday, QDateTime anchor = berlin(2026, 3, 4, 10))
    {
        host.setCalendar(berlinCalendar(first));
        host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("week"));
        host.setAnchor(anchor);
        drag.setController(&controller);
        drag.setMetrics(32, 4, true);
        drag.setCuePlayer([this](DragPianoSound::Cue cue, double) { cues.append(cue); });
        root.setSize({ 700, 1500 });
        controller.tracker()->setRoot(&root);
        controller.tracker()->setBounds({ 700, 1500 });
        const QList<QDateTime> days = controller.weekDays();
        for (int i = 0; i < days.size(); ++i) {
            const QDate day = berlinCalendar().localDay(days[i]);
            place(ReminderDragTracker::Kind::Day, day, {}, QRectF(i * 100, 0, 100, 100));
            place(ReminderDragTracker::Kind::GridDay, day, {}, QRectF(i * 100, 120, 100, 24 * 54.4));
        }
        place(ReminderDragTracker::Kind::GridViewport, {}, {}, QRectF(0, 120, 700, 1320));
        place(ReminderDragTracker::Kind::Chevron, {}, QStringLiteral("1"), QRectF(660, -40, 30, 30));
    }

    QQuickItem* place(ReminderDragTracker::Kind kind, QDate day, const QString& id, const QRectF& frame)
    {
        items.push_back(std::make_unique<QQuickItem>(&root));
        QQuickItem* item = items.back().get();
        item->setPosition(frame.topLeft());
        item->setSize(frame.size());
        controller.tracker()->registerItem(kind, day.isValid() ? day.toString(Qt::ISODate) : QString(), id, item);
        return item;
    }

    // The point at a time of a day's grid column (0 = Sunday).
    static QPointF gridPoint(int column, int hour, int minute, int second = 0)
    {
        return { column * 100 + 50.0, 120 + (hour + minute / 60.0 + second / 3600.0) * 54.4 };
    }

    const ReminderFlight& flight() const { return *controller.flight(); }
};

Reminder timed(const QString& id, const QDateTime& due, std::optional<QDateTime> start = std::nullopt)
{
    Reminder r = calendarReminder(id, ReminderDue::dateTime(due));
    if (start)
        r.start = ReminderDue::dateTime(*start);
    return r;
}

} // namespace

TEST(ReminderDayDrag, TheCardKeepsItsGrabbedSpotAndStaysInside)
{
    DragFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    ASSERT_TRUE(f.controller.flight());
    EXPECT_EQ(f.flight().position, QPointF(350, 20));
    EXPECT_DOUBLE_EQ(f.flight().scale, ReminderDayDrag::kLiftScale);
    EXPECT_EQ(f.cues, QList { DragPianoSound::Cue::pickUp });
    f.timeline->advance(16);
    f.drag.updateDrag({ 350, 15 });
    EXPECT_EQ(f.flight().position, QPointF(380, 20));
    // Past the right edge the centre stops half a card in; the target keeps following.
    f.drag.updateDrag({ 2000, 15 });
    EXPECT_EQ(f.flight().position.x(), 660);
    // A second pick-up while the card exists is ignored.
    f.drag.beginDrag("a", "lane", false, QRectF(0, 0, 10, 10), QPointF(5, 5));
    EXPECT_EQ(f.flight().homeFrame, QRectF(310, 10, 80, 20));
    EXPECT_EQ(ReminderDayDrag::clamped({ 5, 5 }, { 80, 20 }, { 0, 600 }), QPointF(5, 5));
    EXPECT_EQ(ReminderDayDrag::clamped({ 5, 5 }, { 800, 20 }, { 700, 600 }), QPointF(350, 10));
}

TEST(ReminderDayDrag, GridHoverSnapsToQuarterHoursAndCarriesTheEstimate)
{
    const struct {
        int estimate;
        int hour, minute;
        QTime start, due;
    } cases[] = {
        { 10, 14, 0, QTime(14, 0), QTime(14, 15) },
        { 60, 14, 0, QTime(14, 0), QTime(15, 0) },
        { 60, 14, 7, QTime(14, 0), QTime(15, 0) },
        { 60, 14, 8, QTime(14, 15), QTime(15, 15) },
        { 60, 23, 30, QTime(23, 30), QTime(23, 59) },
    };
    for (const auto& c : cases) {
        DragFixture f;
        f.host.estimateMinutes = c.estimate;
        f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag(DragFixture::gridPoint(4, c.hour, c.minute));
        SCOPED_TRACE(c.start.toString().toStdString());
        ASSERT_TRUE(f.flight().hoverStart);
        EXPECT_EQ(*f.flight().hoverStart->asDateTime(), berlin(2026, 3, 5, c.start.hour(), c.start.minute()));
        EXPECT_EQ(*f.flight().hoverDue->asDateTime(), berlin(2026, 3, 5, c.due.hour(), c.due.minute()));
        EXPECT_EQ(f.flight().hoverDay, kMarch5);
    }
}

TEST(ReminderDayDrag, EachNewDayIsAnnouncedOnceAndTheTiltIsBounded)
{
    DragFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    const auto moves = [&] { return f.cues.count(DragPianoSound::Cue::moveDay); };
    f.drag.updateDrag({ 330, 50 }); // own day: already announced
    EXPECT_EQ(moves(), 0);
    EXPECT_FALSE(f.flight().hoverDue); // no target on its own day
    f.drag.updateDrag({ 420, 50 });
    f.drag.updateDrag({ 430, 50 });
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(f.flight().hoverDue, ReminderDue::date(kMarch5));
    f.drag.updateDrag({ 330, 50 }); // back home plays again
    EXPECT_EQ(moves(), 2);
    f.drag.updateDrag({ 330, 110 }); // between the lane and the grid: nothing
    EXPECT_EQ(moves(), 2);
    EXPECT_FALSE(f.flight().hoverDay);
    // The right edge of a day belongs to the next one (half-open frames).
    f.drag.updateDrag({ 400, 50 });
    EXPECT_EQ(f.flight().hoverDay, kMarch5);

    // A flick: at most 9 degrees; 1 ms apart counts as 1/120 s.
    for (int i = 0; i < 20; ++i) {
        f.timeline->advance(1);
        f.drag.updateDrag({ 100.0 + i * 30, 50 });
        EXPECT_LE(std::abs(f.flight().tilt), ReminderDayDrag::kMaxTilt);
    }
    EXPECT_GT(f.flight().tilt, 8);
}

TEST(ReminderDayDrag, ReleaseOutcomes)
{
    {
        // Over another day: the due moves by days, the card flies to the slot, the landing shows it there.
        DragFixture f;
        f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag({ 450, 50 });
        f.place(ReminderDragTracker::Kind::Slot, QDate(2026, 3, 5), {}, QRectF(402, 40, 96, 20));
        f.drag.releaseDrag();
        ASSERT_EQ(f.host.reschedules.size(), 1);
        EXPECT_EQ(f.host.reschedules[0].draft.due, ReminderDue::date(kMarch5));
        EXPECT_TRUE(f.flight().isReleased);
        EXPECT_EQ(f.flight().position, QPointF(450, 50));
        EXPECT_EQ(f.controller.landings().value(f.flight().reminder.id).due, ReminderDue::date(kMarch5));
        EXPECT_TRUE(f.controller.tracker()->justDropped());
        // A second release does nothing.
        f.drag.releaseDrag();
        EXPECT_EQ(f.host.reschedules.size(), 1);
        // The settle pulse, then the card goes.
        f.timeline->advance(380);
        EXPECT_DOUBLE_EQ(f.flight().scale, 1.08);
        f.timeline->advance(300);
        EXPECT_FALSE(f.controller.flight());
        // The store never confirmed it: after 3 s the landing is withdrawn.
        f.timeline->advance(3000);
        EXPECT_TRUE(f.controller.landings().isEmpty());
    }
    {
        // Over a grid time: start and due of the slot, absolute alarms moved by the due's shift, the card takes the block's place.
        DragFixture f;
        Reminder r = timed("a", berlin(2026, 3, 4, 10));
        r.alarms = { Alarm::absolute(berlin(2026, 3, 4, 9)), Alarm::relative(-600) };
        f.host.setReminders({ r });
        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag(DragFixture::gridPoint(3, 14, 0));
        f.drag.releaseDrag();
        ASSERT_EQ(f.host.reschedules.size(), 1);
        const ReminderDraft& draft = f.host.reschedules[0].draft;
        EXPECT_EQ(draft.start, ReminderDue::dateTime(berlin(2026, 3, 4, 14)));
        EXPECT_EQ(draft.due, ReminderDue::dateTime(berlin(2026, 3, 4, 14, 30)));
        EXPECT_EQ(draft.alarms, (QList { Alarm::absolute(berlin(2026, 3, 4, 13, 30)), Alarm::relative(-600) }));
        EXPECT_EQ(f.flight().style, ReminderChipStyle::block(true)); // half an hour is lower than 0.6 of an hour
        EXPECT_NEAR(f.flight().size.height(), 27.2, 1e-9);
        EXPECT_NEAR(f.flight().position.y(), 120 + 14.25 * 54.4, 1e-9);
    }
    {
        // Over its own day or nothing: nothing saved, home; when home left the screen, shrinks away.
        DragFixture f;
        f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag({ 330, 50 });
        f.drag.releaseDrag();
        EXPECT_TRUE(f.host.reschedules.isEmpty());
        EXPECT_EQ(f.flight().position, QPointF(350, 20));
        f.timeline->advance(380);
        EXPECT_FALSE(f.controller.flight());

        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.controller.shiftPeriod(1);
        f.drag.releaseDrag();
        EXPECT_DOUBLE_EQ(f.flight().opacity, 0);
        EXPECT_DOUBLE_EQ(f.flight().scale, 0.6);
    }
}

TEST(ReminderDayDrag, AnOldRemovalSparesANewDrag)
{
    DragFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    f.drag.releaseDrag();
    f.controller.setFlight(std::nullopt); // the calendar left the screen
    f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    f.timeline->advance(1000);
    ASSERT_TRUE(f.controller.flight());
    EXPECT_FALSE(f.flight().isReleased);
}

// Mend: a day target is a move by whole days even when the reminder has a
// timed start; it is lit and previewed as a day, and absolute alarms move by
// calendar days (here over the spring clock change), not by seconds.
TEST(ReminderDayDrag, ADayTargetWithATimedStartMovesByWholeDays)
{
    DragFixture f(Weekday::monday, berlin(2026, 3, 26));
    Reminder r = timed("a", berlin(2026, 3, 28, 10), berlin(2026, 3, 28, 9));
    r.alarms = { Alarm::absolute(berlin(2026, 3, 28, 8)) };
    f.host.setReminders({ r });
    f.drag.beginDrag("a", "lane", false, QRectF(510, 10, 80, 20), QPointF(520, 15));
    f.drag.updateDrag({ 650, 50 }); // Sunday 29 March
    EXPECT_EQ(f.flight().hoverDay, (LocalDate { 2026, 3, 29 }));
    EXPECT_FALSE(f.flight().hoverStart);
    EXPECT_EQ(f.flight().hoverDue, ReminderDue::dateTime(berlin(2026, 3, 29, 10)));
    // The day lists the preview copy.
    EXPECT_EQ(f.controller.byDay().value(LocalDate { 2026, 3, 29 }).size(), 1);
    f.drag.releaseDrag();
    ASSERT_EQ(f.host.reschedules.size(), 1);
    const ReminderDraft& draft = f.host.reschedules[0].draft;
    EXPECT_EQ(draft.start, ReminderDue::dateTime(berlin(2026, 3, 29, 9)));
    EXPECT_EQ(draft.alarms, QList { Alarm::absolute(berlin(2026, 3, 29, 8)) });
}

// Mend: a cancel ends the drag as a release over nothing.
TEST(ReminderDayDrag, ACancelSavesNothingAndFliesHome)
{
    DragFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
    f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    f.drag.updateDrag({ 450, 50 });
    f.drag.cancelDrag();
    EXPECT_TRUE(f.host.reschedules.isEmpty());
    EXPECT_TRUE(f.controller.landings().isEmpty());
    EXPECT_EQ(f.flight().position, QPointF(350, 20));
    f.timeline->advance(380);
    EXPECT_FALSE(f.controller.flight());
}

TEST(ReminderDayDrag, TheOwnDayReorderOpensAGapAndStoresTheOrder)
{
    DragFixture f;
    auto database = AppDatabase::inMemory();
    AllDayReminderOrder order(
        std::make_shared<SettingsStore>(database->writer()), [] { return berlin(2026, 3, 4); }, berlinCalendar());
    f.host.order = &order;
    f.controller.setHost(nullptr);
    f.controller.setHost(&f.host);
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)), calendarReminder("b", ReminderDue::date(kMarch4)),
        calendarReminder("c", ReminderDue::date(kMarch4)), calendarReminder("09:00", ReminderDue::dateTime(berlin(2026, 3, 4, 9))) });
    // The lane's chips of 4 March, one spacing step (4) apart.
    for (int i = 0; i < 3; ++i)
        f.place(ReminderDragTracker::Kind::Card, QDate(2026, 3, 4), QString(QChar('a' + i)), QRectF(310, 10 + i * 24, 80, 20));
    const auto offset = [&](const char* id, const char* day = "2026-03-04") {
        return f.controller.reorderOffset(QString::fromLatin1(id), QString::fromLatin1(day), f.controller.reorderRevision());
    };

    f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    ASSERT_TRUE(f.flight().reorder);
    EXPECT_EQ(f.flight().reorder->siblings.size(), 3); // the timed one stays in the grid
    // Pulled past c's middle: b and c step up, the gap opens at the bottom.
    f.drag.updateDrag({ 320, 67 });
    EXPECT_EQ(f.flight().reorder->targetSlot(), 2);
    EXPECT_DOUBLE_EQ(offset("b"), -24);
    EXPECT_DOUBLE_EQ(offset("a"), 48);
    EXPECT_DOUBLE_EQ(offset("b", "2026-03-05"), 0);
    EXPECT_FALSE(f.flight().hoverDue);
    // Over another day the gap closes; back home it opens again.
    f.drag.updateDrag({ 420, 67 });
    EXPECT_DOUBLE_EQ(offset("b"), 0);
    f.drag.updateDrag({ 320, 67 });
    EXPECT_DOUBLE_EQ(offset("b"), -24);

    f.drag.releaseDrag();
    EXPECT_TRUE(f.host.reschedules.isEmpty());
    EXPECT_EQ(order.orderByDay().value(AllDayReminderOrder::dayKey(kMarch4)), (QStringList { "b", "c", "a" }));
    EXPECT_FALSE(f.flight().reorder);
    EXPECT_DOUBLE_EQ(offset("b"), 0);
    EXPECT_EQ(f.flight().position, QPointF(350, 68)); // into the gap it opened
    QStringList titles;
    for (const Reminder& each : f.controller.byDay().value(kMarch4))
        titles << each.title;
    EXPECT_EQ(titles, (QStringList { "b", "c", "a", "09:00" }));
}

TEST(ReminderDayDrag, NoReorderInTheMonthOrForATimedReminder)
{
    DragFixture f;
    f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)), calendarReminder("b", ReminderDue::date(kMarch4)),
        calendarReminder("t", ReminderDue::dateTime(berlin(2026, 3, 4, 9))) });
    f.place(ReminderDragTracker::Kind::Card, QDate(2026, 3, 4), "a", QRectF(310, 10, 80, 20));
    f.place(ReminderDragTracker::Kind::Card, QDate(2026, 3, 4), "b", QRectF(310, 34, 80, 20));
    f.drag.beginDrag("t", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    EXPECT_FALSE(f.flight().reorder);
    f.drag.cancelDrag();
    f.timeline->advance(1000);
    f.host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("month"));
    f.drag.beginDrag("a", "line", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
    ASSERT_TRUE(f.controller.flight());
    EXPECT_FALSE(f.flight().reorder);
}

// Resting on a period arrow turns the page every 0.8 s while the card stays
// there; leaving, moving to the other arrow or dropping ends the wait, and a
// turn clears the old page's target so a drop lands on the new page.
TEST(ReminderDayDrag, RestingOnAnArrowTurnsThePage)
{
    const QPointF next(675, -25), previous(25, -25), day(450, 50);
    const auto weekOf = [](const DragFixture& f) { return berlinCalendar().localDay(f.controller.weekDays().front()); };
    {
        DragFixture f;
        f.place(ReminderDragTracker::Kind::Chevron, {}, QStringLiteral("-1"), QRectF(10, -40, 30, 30));
        f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag(day);
        ASSERT_TRUE(f.flight().hoverDay);
        f.drag.updateDrag(next);
        EXPECT_EQ(f.controller.litChevron(), 1);
        f.timeline->advance(799);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 1));
        f.timeline->advance(1);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 8));
        EXPECT_FALSE(f.flight().hoverDay);
        EXPECT_FALSE(f.flight().hoverDue);
        EXPECT_EQ(f.controller.litChevron(), 1);
        f.timeline->advance(800);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 15));

        // Leaving before 0.8 s turns nothing; entering again starts the wait over.
        // (Each turn eases in and out over 0.2 s with micro animations, in no time without.)
        f.drag.updateDrag(day);
        f.timeline->advance(2000);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 15));
        f.drag.updateDrag(next);
        f.timeline->advance(500);
        f.drag.updateDrag(day);
        f.timeline->advance(500);
        f.drag.updateDrag(next);
        f.timeline->advance(500);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 15));

        // Straight onto the other arrow: the first wait ends, the other begins.
        f.drag.updateDrag(previous);
        EXPECT_EQ(f.controller.litChevron(), -1);
        f.timeline->advance(500);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 15));
        f.timeline->advance(300);
        EXPECT_EQ(weekOf(f), QDate(2026, 3, 8));

        // Onto a day of the new page and dropped there.
        f.place(ReminderDragTracker::Kind::Day, QDate(2026, 3, 12), {}, QRectF(400, 0, 100, 100));
        f.drag.updateDrag(day);
        f.drag.releaseDrag();
        ASSERT_EQ(f.host.reschedules.size(), 1);
        EXPECT_EQ(f.host.reschedules[0].draft.due, ReminderDue::date(LocalDate { 2026, 3, 12 }));
    }
    for (const bool micro : { true, false }) {
        DragFixture f;
        f.controller.setProperty("microAnimations", micro);
        f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
        QList<int> eased; // the named animation's duration at each page change, -1 for none
        QObject::connect(&f.controller, &RemindersCalendarController::periodChanged, &f.controller, [&eased, &f] {
            const QVariantMap turn = f.controller.turnAnimation();
            eased.append(turn.isEmpty() ? -1 : Motion::duration(turn));
        });
        f.drag.beginDrag("a", "lane", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag(next);
        f.timeline->advance(1600);
        EXPECT_EQ(eased, (QList { micro ? 200 : -1, micro ? 200 : -1 })) << micro;
        EXPECT_TRUE(f.controller.turnAnimation().isEmpty()); // named only while the change is told
        // The arrows pressed turn the page at once.
        f.controller.shiftPeriod(1);
        EXPECT_EQ(eased.size(), 3);
        EXPECT_EQ(eased.value(2), -1);
    }
    {
        // Dropped on the arrow in the month: the wait ends with the drag.
        DragFixture f;
        f.controller.setRange(RemindersCalendarRange::month);
        f.host.setReminders({ calendarReminder("a", ReminderDue::date(kMarch4)) });
        f.drag.beginDrag("a", "line", false, QRectF(310, 10, 80, 20), QPointF(320, 15));
        f.drag.updateDrag(next);
        f.timeline->advance(800);
        EXPECT_EQ(f.host.anchor().date().month(), 4);
        f.drag.releaseDrag();
        EXPECT_FALSE(f.controller.tracker()->springTask);
        f.timeline->advance(2000);
        EXPECT_EQ(f.host.anchor().date().month(), 4);
        EXPECT_TRUE(f.host.reschedules.isEmpty());
    }
}

TEST(ReminderDayDrag, ResizingAnEdgeSnapsKeepsAQuarterHourAndSaves)
{
    const auto at = [](int hour, int minute) { return berlin(2026, 3, 4, hour, minute); };
    const struct {
        bool topEdge;
        double hours; // the pointer's height in the column, in hours from midnight
        QDateTime start;
        QDateTime due;
    } cases[] = {
        { false, 11 + 37 / 60.0, at(10, 0), at(11, 30) }, { false, 11 + 38 / 60.0, at(10, 0), at(11, 45) },
        { false, 10 + 5 / 60.0, at(10, 0), at(10, 15) }, { false, 30, at(10, 0), at(23, 59) }, // below the column
        { true, 10 + 52 / 60.0, at(10, 45), at(11, 0) }, { true, 10 + 58 / 60.0, at(10, 45), at(11, 0) },
        { true, -3, at(0, 0), at(11, 0) }, // above the column
    };
    for (const auto& c : cases) {
        DragFixture f;
        f.host.setReminders({ timed("a", at(11, 0), at(10, 0)) });
        f.drag.resizeBlock("a", "2026-03-04", c.topEdge, QPointF(1000, 120 + c.hours * 54.4)); // any x: the block's own column
        ASSERT_TRUE(f.controller.gridResize()) << c.hours;
        EXPECT_EQ(f.controller.gridResize()->currentStart, c.start) << c.hours;
        EXPECT_EQ(f.controller.gridResize()->currentDue, c.due) << c.hours;
        EXPECT_TRUE(f.controller.isResizing());
    }

    {
        // Due 15:00 without a start, the bottom edge to 16:00: both times are written, the absolute alarm follows.
        DragFixture f;
        Reminder r = timed("a", at(15, 0));
        r.alarms = { Alarm::absolute(at(14, 45)), Alarm::relative(-600) };
        f.host.setReminders({ r });
        f.drag.resizeBlock("a", "2026-03-04", false, DragFixture::gridPoint(3, 16, 0));
        f.drag.finishResize("a");
        ASSERT_EQ(f.host.reschedules.size(), 1);
        const ReminderDraft& draft = f.host.reschedules[0].draft;
        EXPECT_EQ(draft.start, ReminderDue::dateTime(at(14, 30)));
        EXPECT_EQ(draft.due, ReminderDue::dateTime(at(16, 0)));
        EXPECT_EQ(draft.alarms, (QList { Alarm::absolute(at(15, 45)), Alarm::relative(-600) }));
        EXPECT_TRUE(f.controller.gridResize()->isLanded);
        EXPECT_FALSE(f.controller.isResizing());
        EXPECT_EQ(f.controller.landings().value(r.id).due, ReminderDue::dateTime(at(16, 0)));
        EXPECT_TRUE(f.controller.tracker()->justDropped()); // a click straight after opens nothing
        // Unconfirmed for 3 s: the landing and the resize go, the block shows its stored times.
        f.timeline->advance(3000);
        EXPECT_FALSE(f.controller.gridResize());
        EXPECT_TRUE(f.controller.landings().isEmpty());
    }
    {
        // The top edge alone keeps the alarm.
        DragFixture f;
        Reminder r = timed("a", at(15, 0), at(14, 0));
        r.alarms = { Alarm::absolute(at(14, 45)) };
        f.host.setReminders({ r });
        f.drag.resizeBlock("a", "2026-03-04", true, DragFixture::gridPoint(3, 13, 0));
        f.drag.finishResize("a");
        ASSERT_EQ(f.host.reschedules.size(), 1);
        EXPECT_EQ(f.host.reschedules[0].draft.start, ReminderDue::dateTime(at(13, 0)));
        EXPECT_EQ(f.host.reschedules[0].draft.alarms, (QList { Alarm::absolute(at(14, 45)) }));
    }
    {
        // Released unchanged: nothing written, the state goes at once. Escape mid-resize: the same,
        // never a half-saved resize (a handler going inactive on cancel would otherwise save it).
        DragFixture f;
        f.host.setReminders({ timed("a", at(11, 0), at(10, 0)) });
        f.drag.resizeBlock("a", "2026-03-04", false, DragFixture::gridPoint(3, 11, 5));
        f.drag.finishResize("a");
        EXPECT_FALSE(f.controller.gridResize());
        f.drag.resizeBlock("a", "2026-03-04", false, DragFixture::gridPoint(3, 12, 0));
        f.drag.cancelResize();
        f.drag.finishResize("a");
        EXPECT_FALSE(f.controller.gridResize());
        EXPECT_TRUE(f.host.reschedules.isEmpty());
        // A column not on screen ignores the drag.
        f.drag.resizeBlock("a", "2026-03-20", false, DragFixture::gridPoint(3, 12, 0));
        EXPECT_FALSE(f.controller.gridResize());
    }
}

namespace {

// A block of the fixture's grid: its column's frame at full width less a
// spacing step, as the grid stands a block that has its column to itself.
QRectF blockFrame(int column, double fromHour, double toHour)
{
    return { column * 100 + 2.0, 120 + fromHour * 54.4, 96, std::max(toHour - fromHour, 0.5) * 54.4 };
}

} // namespace

TEST(ReminderDayDrag, AMovedBlockFollowsByQuarterHoursAndLandsOnTheHoveredDay)
{
    const auto at = [](int day, double hours) { return berlin(2026, 3, day, int(hours), int(std::lround((hours - int(hours)) * 60))); };
    const struct {
        const char* name;
        double fromHour, toHour; // the block on Wednesday 4 March
        QPointF by; // the pointer's movement
        int column; // where it lands: 3 Wednesday, 4 Thursday
        double startHour, dueHour;
    } cases[] = {
        { "down 1.3 hours: 11:18 snaps to 11:15", 10, 11, { 0, 70.72 }, 3, 11.25, 12.25 },
        { "up 1.3 hours: 08:42 snaps to 08:45", 10, 11, { 0, -70.72 }, 3, 8.75, 9.75 },
        { "half-way takes the later quarter", 10, 11, { 0, 7.5 / 60 * 54.4 }, 3, 10.25, 11.25 },
        { "sideways onto Thursday", 10, 11, { 100, 0 }, 4, 10, 11 },
        { "held inside the day, its length kept", 22, 23.5, { 0, 54.4 }, 3, 22 + 29 / 60.0, 23 + 59 / 60.0 },
        // Mend: counted from the day before, the landing would leap to 22:59.
        { "pulled above midnight stops at 00:00", 0.5, 1.5, { 0, -50 }, 3, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragFixture f;
        f.host.setReminders({ timed("a", at(4, c.toHour), at(4, c.fromHour)) });
        const QRectF frame = blockFrame(3, c.fromHour, c.toHour);
        const QPointF press = frame.center();
        f.drag.beginGridMove("a", "2026-03-04", false, frame, press);
        ASSERT_TRUE(f.controller.gridMove());
        EXPECT_TRUE(f.controller.isGridMoving());
        EXPECT_TRUE(f.controller.gridBlock("2026-03-04", "a", 100, 32, 4, 0).value("moved").toBool()); // hidden while carried
        f.drag.updateGridMove(press + c.by);
        const GridMoveOperation move = *f.controller.gridMove();
        EXPECT_EQ(move.position, frame.center() + c.by);
        const QDateTime start = at(1 + c.column, c.startHour), due = at(1 + c.column, c.dueHour);
        const std::optional<ReminderGrid::Span> landing = f.controller.gridMoveLanding(move);
        ASSERT_TRUE(landing);
        EXPECT_EQ(landing->start, start);
        EXPECT_EQ(landing->due, due);
        // The hovered column's outline previews the same times.
        const QString day = QDate(2026, 3, 1 + c.column).toString(Qt::ISODate);
        EXPECT_NEAR(f.controller.gridLandingSlot(day, 100, 32, 4, 0).value("y").toDouble(), c.startHour * 54.4, 1e-6);

        f.drag.finishGridMove();
        ASSERT_EQ(f.host.reschedules.size(), 1);
        EXPECT_EQ(f.host.reschedules[0].draft.start, ReminderDue::dateTime(start));
        EXPECT_EQ(f.host.reschedules[0].draft.due, ReminderDue::dateTime(due));
        EXPECT_EQ(
            f.controller.landings().value(move.reminder.id), (DueLanding { ReminderDue::dateTime(start), ReminderDue::dateTime(due) }));
        EXPECT_TRUE(f.controller.gridLandingSlot(day, 100, 32, 4, 0).isEmpty()); // the outline goes at the drop
        // The copy flies into the new block's frame; then the move clears and the block shows at its landing.
        EXPECT_EQ(f.controller.gridMove()->position, blockFrame(c.column, c.startHour, c.dueHour).center());
        EXPECT_TRUE(f.controller.gridMove()->isLanded);
        EXPECT_EQ(f.cues.back(), DragPianoSound::Cue::drop);
        EXPECT_TRUE(f.controller.tracker()->justDropped());
        f.drag.finishGridMove(); // the block's own end finds it landed
        EXPECT_EQ(f.host.reschedules.size(), 1);
        f.timeline->advance(ReminderDayDrag::kSettleMs - 1);
        EXPECT_TRUE(f.controller.gridMove());
        f.timeline->advance(1);
        EXPECT_FALSE(f.controller.gridMove());
    }
}

// A block without a start is saved with the start of its block; absolute
// alarms follow the due, relative ones stay. Dropped into the lane it turns
// date-only with no start and (mend) its absolute alarms move by the whole
// days to the lane's day, so they ring on the day it now stands on.
TEST(ReminderDayDrag, AMovedBlockKeepsItsAlarmsWithItsDue)
{
    {
        DragFixture f;
        Reminder r = timed("a", berlin(2026, 3, 4, 14, 30));
        r.alarms = { Alarm::absolute(berlin(2026, 3, 4, 14)), Alarm::relative(-600) };
        f.host.setReminders({ r });
        const QRectF frame = blockFrame(3, 14, 14.5);
        f.drag.beginGridMove("a", "2026-03-04", true, frame, frame.center());
        EXPECT_EQ(f.controller.gridMove()->reminder.start, ReminderDue::dateTime(berlin(2026, 3, 4, 14)));
        f.drag.updateGridMove(frame.center() + QPointF(0, 27.2));
        f.drag.finishGridMove();
        ASSERT_EQ(f.host.reschedules.size(), 1);
        const ReminderDraft& draft = f.host.reschedules[0].draft;
        EXPECT_EQ(draft.start, ReminderDue::dateTime(berlin(2026, 3, 4, 14, 30)));
        EXPECT_EQ(draft.due, ReminderDue::dateTime(berlin(2026, 3, 4, 15)));
        EXPECT_EQ(draft.alarms, (QList { Alarm::absolute(berlin(2026, 3, 4, 14, 30)), Alarm::relative(-600) }));
    }
    {
        // Saturday 28 March 10:00 into Sunday's lane, across the clock change: the alarm keeps 09:00.
        DragFixture f(Weekday::monday, berlin(2026, 3, 26));
        Reminder r = timed("a", berlin(2026, 3, 28, 11), berlin(2026, 3, 28, 10));
        r.alarms = { Alarm::absolute(berlin(2026, 3, 28, 9)), Alarm::relative(-600) };
        r.notes = QStringLiteral("kept");
        f.host.setReminders({ r });
        const QRectF frame = blockFrame(5, 10, 11);
        f.drag.beginGridMove("a", "2026-03-28", false, frame, frame.center());
        f.drag.updateGridMove({ 640, 50 });
        EXPECT_EQ(f.controller.gridMove()->laneDay, (LocalDate { 2026, 3, 29 }));
        EXPECT_FALSE(f.controller.gridMove()->hoverDay);
        EXPECT_TRUE(f.controller.isDropTarget("2026-03-29")); // the lane day lights
        EXPECT_FALSE(f.controller.isDropTarget("2026-03-28"));
        EXPECT_EQ(f.cues.back(), DragPianoSound::Cue::moveDay);
        f.drag.finishGridMove();
        ASSERT_EQ(f.host.reschedules.size(), 1);
        const ReminderDraft& draft = f.host.reschedules[0].draft;
        EXPECT_FALSE(draft.start);
        EXPECT_EQ(draft.due, ReminderDue::date(LocalDate { 2026, 3, 29 }));
        EXPECT_EQ(draft.alarms, (QList { Alarm::absolute(berlin(2026, 3, 29, 9)), Alarm::relative(-600) }));
        EXPECT_EQ(draft.notes, QStringLiteral("kept"));
        EXPECT_EQ(f.controller.landings().value(r.id), (DueLanding { std::nullopt, ReminderDue::date(LocalDate { 2026, 3, 29 }) }));
        // The reminder stands in Sunday's lane at once; the copy shrinks and fades where it is.
        EXPECT_EQ(titlesOf(f.controller.byDay().value(LocalDate { 2026, 3, 29 })), QStringList { "a" });
        EXPECT_DOUBLE_EQ(f.controller.gridMove()->scale, 0.85);
        EXPECT_DOUBLE_EQ(f.controller.gridMove()->opacity, 0);
    }
}

TEST(ReminderDayDrag, AMoveWithNothingToSaveFliesHomeOrFadesAway)
{
    const QRectF frame = blockFrame(3, 10, 11);
    {
        // Released at its own times: the drop cue, nothing written, home.
        DragFixture f;
        f.host.setReminders({ timed("a", berlin(2026, 3, 4, 11), berlin(2026, 3, 4, 10)) });
        f.drag.beginGridMove("a", "2026-03-04", false, frame, frame.center());
        EXPECT_EQ(f.cues, QList { DragPianoSound::Cue::pickUp });
        // The first step finds its own column: a change of target, announced once.
        f.drag.updateGridMove(frame.center() + QPointF(0, 3));
        f.drag.updateGridMove(frame.center() + QPointF(0, 5));
        EXPECT_EQ(f.cues.count(DragPianoSound::Cue::moveDay), 1);
        f.drag.finishGridMove();
        EXPECT_TRUE(f.host.reschedules.isEmpty());
        EXPECT_TRUE(f.controller.landings().isEmpty());
        EXPECT_EQ(f.cues.back(), DragPianoSound::Cue::drop);
        EXPECT_EQ(f.controller.gridMove()->position, frame.center());
        EXPECT_EQ(f.drag.block().value("animation"), "spring");
        f.timeline->advance(ReminderDayDrag::kSettleMs);
        EXPECT_FALSE(f.controller.gridMove());
    }
    {
        // Over nothing (right of the week); a second pick-up meanwhile; Escape.
        DragFixture f;
        f.host.setReminders({ timed("a", berlin(2026, 3, 4, 11), berlin(2026, 3, 4, 10)), timed("b", berlin(2026, 3, 5, 11)) });
        f.drag.beginGridMove("a", "2026-03-04", false, frame, frame.center());
        f.drag.beginGridMove("b", "2026-03-05", false, blockFrame(4, 10.5, 11), { 450, 700 }); // one move at a time
        EXPECT_EQ(f.controller.gridMove()->reminder.id.calendarItemIdentifier, "a");
        f.drag.updateGridMove({ 750, 800 });
        EXPECT_FALSE(f.controller.gridMove()->hoverDay);
        f.drag.finishGridMove();
        EXPECT_TRUE(f.host.reschedules.isEmpty());
        EXPECT_EQ(f.controller.gridMove()->position, frame.center());
        f.timeline->advance(ReminderDayDrag::kSettleMs);
        f.drag.beginGridMove("a", "2026-03-04", false, frame, frame.center());
        f.drag.updateGridMove({ 450, 800 });
        EXPECT_TRUE(f.controller.gridMove()->hoverDay);
        f.drag.cancelGridMove();
        f.drag.finishGridMove();
        EXPECT_TRUE(f.host.reschedules.isEmpty());
        EXPECT_EQ(f.controller.gridMove()->position, frame.center());
    }
    {
        // Resting on the next arrow turns the week after 0.8 s; released there, with its day gone, the copy fades.
        DragFixture f;
        f.host.setReminders({ timed("a", berlin(2026, 3, 4, 11), berlin(2026, 3, 4, 10)) });
        f.drag.beginGridMove("a", "2026-03-04", false, frame, frame.center());
        f.drag.updateGridMove({ 450, 800 });
        f.drag.updateGridMove({ 675, -25 });
        EXPECT_EQ(f.controller.litChevron(), 1);
        EXPECT_FALSE(f.controller.gridMove()->hoverDay);
        f.timeline->advance(RemindersCalendarController::kFlipIntervalMs);
        EXPECT_EQ(berlinCalendar().localDay(f.controller.weekDays().front()), QDate(2026, 3, 8));
        f.drag.finishGridMove();
        EXPECT_FALSE(f.controller.tracker()->springTask);
        EXPECT_EQ(f.controller.litChevron(), 0);
        EXPECT_TRUE(f.host.reschedules.isEmpty());
        EXPECT_DOUBLE_EQ(f.controller.gridMove()->scale, 0.85);
        EXPECT_DOUBLE_EQ(f.controller.gridMove()->opacity, 0);
    }
}

// A landing goes when the store shows exactly its dates, or 3 s after the
// drop that wrote it; a later drop of the same reminder governs alone.
TEST(ReminderDayDrag, LandingsAreReleasedByTheirDatesOrWithdrawnByTheirOwnTimeOut)
{
    const auto dropOnThursday = [](DragFixture& f, const QString& id, const QRectF& from) {
        f.drag.beginGridMove(id, "2026-03-04", false, from, from.center());
        f.drag.updateGridMove(from.center() + QPointF(100, 0));
        f.drag.finishGridMove();
        f.timeline->advance(ReminderDayDrag::kSettleMs);
    };
    Reminder a = timed("a", berlin(2026, 3, 4, 11), berlin(2026, 3, 4, 10));
    Reminder b = timed("b", berlin(2026, 3, 4, 15), berlin(2026, 3, 4, 14));
    {
        // One of two confirmed: it goes at once; the other keeps its own time-out.
        DragFixture f;
        f.host.setReminders({ a, b });
        dropOnThursday(f, "a", blockFrame(3, 10, 11));
        f.timeline->advance(1000);
        dropOnThursday(f, "b", blockFrame(3, 14, 15));
        Reminder saved = a;
        saved.start = ReminderDue::dateTime(berlin(2026, 3, 5, 10));
        saved.due = ReminderDue::dateTime(berlin(2026, 3, 5, 11));
        f.host.setReminders({ saved, b });
        EXPECT_EQ(f.controller.landings().keys(), QList { b.id });
        f.timeline->advance(3000 - ReminderDayDrag::kSettleMs - 1); // to 3 s after b's drop
        EXPECT_EQ(f.controller.landings().keys(), QList { b.id });
        f.timeline->advance(1);
        EXPECT_TRUE(f.controller.landings().isEmpty());
        // b is back at its stored times.
        EXPECT_NEAR(f.controller.gridBlock("2026-03-04", "b", 100, 32, 4, 0).value("y").toDouble(), 14 * 54.4, 1e-6);
    }
    {
        // The due confirmed with another start, or the reminder gone from the store: both wait for the time-out.
        DragFixture f;
        f.host.setReminders({ a, b });
        dropOnThursday(f, "a", blockFrame(3, 10, 11));
        dropOnThursday(f, "b", blockFrame(3, 14, 15));
        Reminder other = a;
        other.start = ReminderDue::dateTime(berlin(2026, 3, 5, 9));
        other.due = ReminderDue::dateTime(berlin(2026, 3, 5, 11));
        f.host.setReminders({ other });
        EXPECT_EQ(f.controller.landings().size(), 2);
        EXPECT_EQ(titlesOf(f.controller.byDay().value(kMarch5)), QStringList { "a" }); // at its landing, 10:00
        f.timeline->advance(3000);
        EXPECT_TRUE(f.controller.landings().isEmpty());
    }
    {
        // Two drops of one reminder within 3 s: the first time-out finds another landing and leaves it.
        DragFixture f;
        f.host.setReminders({ a });
        dropOnThursday(f, "a", blockFrame(3, 10, 11));
        f.timeline->advance(1000);
        const QRectF landed = blockFrame(4, 10, 11);
        f.drag.beginGridMove("a", "2026-03-05", false, landed, landed.center());
        f.drag.updateGridMove(landed.center() + QPointF(0, 54.4));
        f.drag.finishGridMove();
        const DueLanding second { ReminderDue::dateTime(berlin(2026, 3, 5, 11)), ReminderDue::dateTime(berlin(2026, 3, 5, 12)) };
        EXPECT_EQ(f.controller.landings().value(a.id), second);
        f.timeline->advance(3000 - 1000 - ReminderDayDrag::kSettleMs);
        EXPECT_EQ(f.controller.landings().value(a.id), second);
        f.timeline->advance(1000 + ReminderDayDrag::kSettleMs - 1);
        EXPECT_EQ(f.controller.landings().value(a.id), second);
        f.timeline->advance(1);
        EXPECT_TRUE(f.controller.landings().isEmpty());
    }
    {
        // A landing that arrived in time: its time-out touches no move begun after it.
        DragFixture f;
        f.host.setReminders({ a });
        dropOnThursday(f, "a", blockFrame(3, 10, 11));
        Reminder saved = a;
        saved.start = ReminderDue::dateTime(berlin(2026, 3, 5, 10));
        saved.due = ReminderDue::dateTime(berlin(2026, 3, 5, 11));
        f.host.setReminders({ saved });
        EXPECT_TRUE(f.controller.landings().isEmpty());
        const QRectF landed = blockFrame(4, 10, 11);
        f.drag.beginGridMove("a", "2026-03-05", false, landed, landed.center());
        f.timeline->advance(3000);
        ASSERT_TRUE(f.controller.gridMove());
        EXPECT_TRUE(f.controller.isGridMoving());
    }
}

// The landing's leaving moves its reminder: released by the store with a
// 0.35 s spring, withdrawn by its time-out with a 0.4 s one, told to the
// views' Transaction; without micro animations both move it at once.
TEST(ReminderDayDrag, ALandingLeavesWithItsSpringOrAtOnceWithoutMicroAnimations)
{
    struct Case {
        bool micro;
        bool confirmed;
        QVariantMap spring;
    };
    const Reminder a = timed("a", berlin(2026, 3, 4, 11), berlin(2026, 3, 4, 10));
    Reminder saved = a;
    saved.start = ReminderDue::dateTime(berlin(2026, 3, 5, 10));
    saved.due = ReminderDue::dateTime(berlin(2026, 3, 5, 11));
    for (const Case& c : { Case { true, true, Motion::spring(0.35, 0.8) }, Case { true, false, Motion::spring(0.4, 0.75) },
             Case { false, true, {} }, Case { false, false, {} } }) {
        SCOPED_TRACE(testing::Message() << "micro " << c.micro << " confirmed " << c.confirmed);
        DragFixture f;
        f.host.setReminders({ a });
        f.controller.setProperty("microAnimations", c.micro);
        const QRectF from = blockFrame(3, 10, 11);
        f.drag.beginGridMove("a", "2026-03-04", false, from, from.center());
        f.drag.updateGridMove(from.center() + QPointF(100, 0));
        f.drag.finishGridMove();
        f.timeline->advance(ReminderDayDrag::kSettleMs);
        ASSERT_EQ(f.controller.landings().size(), 1);
        // What each regroup ran inside, as a view's Behavior would see it.
        QList<std::pair<bool, int>> seen;
        QObject::connect(&f.controller, &RemindersCalendarController::daysChanged, &f.controller, [&] {
            seen.append({ Transaction::instance()->active(), Transaction::instance()->duration() });
        });
        if (c.confirmed)
            f.host.setReminders({ saved });
        else
            f.timeline->advance(3000);
        EXPECT_TRUE(f.controller.landings().isEmpty());
        ASSERT_FALSE(seen.isEmpty());
        const std::pair<bool, int> landing = seen.first();
        EXPECT_EQ(landing.first, c.micro);
        if (c.micro) {
            EXPECT_EQ(landing.second, Motion::duration(c.spring));
            EXPECT_EQ(Transaction::instance()->easing(), Motion::easing(c.spring));
        }
        // Only the landing's own change runs inside it.
        EXPECT_FALSE(Transaction::instance()->active());
        for (qsizetype i = 1; i < seen.size(); ++i)
            EXPECT_FALSE(seen[i].first);
    }
}
