#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"
#include "CalendarTestData.h"
#include "FeatureUI/Design/Motion.h"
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
