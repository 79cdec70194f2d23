/*
 * Runs `EventRescheduling::save` on a sample event and checks the one action it hands to the
 * perform callback. The fixture supplies preferences in a temporary folder, a queue and a callback
 * that records actions instead of carrying them out. Each case saves, waits for the recorded
 * action, then inspects its draft. A case that saves twice has to empty the record in between.
 */
#include "FeatureUI/Calendar/EventRescheduling.h"

#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

const QDateTime kDropAt(QDate(2026, 12, 17), QTime(14, 0), Qt::UTC);

class Rescheduling : public ::testing::Test
{
protected:
    // Set to 15 so that the alert expected on a timed duplicate is known.
    Rescheduling() { defaults.setInteger(QStringLiteral("calendar.defaultAlertMinutes"), 15); }

    CalendarEvent event() const
    {
        CalendarEvent e;
        e.id = EventID { QStringLiteral("ev-1"), std::nullopt, std::nullopt };
        e.title = QStringLiteral("Review");
        e.calendarID = QStringLiteral("cal-1");
        e.start = QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);
        e.end = e.start.addSecs(3600);
        e.timeZoneIdentifier = QStringLiteral("Europe/Berlin");
        e.location = QStringLiteral("Room 4");
        e.url = QUrl(QStringLiteral("https://example.com/agenda"));
        e.notes = QStringLiteral("Bring slides");
        e.availability = EventAvailability::free;
        return e;
    }
    // The callback holds `this`, so it must not outlive the fixture; it reports success for every
    // action.
    EventPerform perform()
    {
        return [this](Action action) -> QCoro::Task<bool> {
            actions.append(std::move(action));
            co_return true;
        };
    }
    // The one action performed, after the save's task ran.
    Action only()
    {
        // The save may perform its action later, so this spins until one arrives. On a timeout the
        // checks fail and an empty `Action` is returned, as `first()` needs a non-empty list.
        EXPECT_TRUE(spinUntil([&] { return !actions.isEmpty(); }));
        EXPECT_EQ(actions.size(), 1);
        return actions.isEmpty() ? Action {} : actions.first();
    }

    // Declared before `defaults`, whose initializer needs the folder's path.
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    QList<Action> actions;
    RescheduleQueue queue;
};

} // namespace

TEST_F(Rescheduling, ADuplicateGetsTheDefaultAlertOnlyWhenTimed)
{
    ASSERT_FALSE(EventRescheduling::save(event(), kDropAt, kDropAt.addSecs(3600), std::nullopt, true, perform(), defaults, queue));
    const EventDraft timed = std::get<Action::CreateEvent>(only().payload).draft;
    ASSERT_EQ(timed.alarms.size(), 1);
    // 15 minutes become an offset of -900 seconds, negative for before the start.
    EXPECT_EQ(timed.alarms.first(), Alarm::relative(-15 * 60));

    // Without this, `only()` would return the first action at once and count two.
    actions.clear();
    CalendarEvent allDay = event();
    allDay.isAllDay = true;
    allDay.timeZoneIdentifier.reset();
    ASSERT_FALSE(EventRescheduling::save(allDay, kDropAt, kDropAt.addDays(1), std::nullopt, true, perform(), defaults, queue));
    EXPECT_TRUE(std::get<Action::CreateEvent>(only().payload).draft.alarms.isEmpty());
}

TEST_F(Rescheduling, AConversionToTimedKeepsTheZoneAndAMoveKeepsEveryOtherField)
{
    CalendarEvent allDay = event();
    allDay.isAllDay = true;
    // The `false` after the end turns the all-day event into a timed one; `std::nullopt` elsewhere
    // leaves that state alone.
    ASSERT_FALSE(EventRescheduling::save(allDay, kDropAt, kDropAt.addSecs(3600), false, false, perform(), defaults, queue));
    const EventDraft converted = std::get<Action::UpdateEvent>(only().payload).draft;
    EXPECT_FALSE(converted.isAllDay);
    EXPECT_EQ(converted.timeZoneIdentifier, QStringLiteral("Europe/Berlin"));

    actions.clear();
    ASSERT_FALSE(EventRescheduling::save(event(), kDropAt, kDropAt.addSecs(5400), std::nullopt, false, perform(), defaults, queue));
    const auto update = std::get<Action::UpdateEvent>(only().payload);
    // Comparing whole drafts catches any field the move drops; only the times differ, now 14:00 to
    // 15:30.
    EventDraft expected = EventDraft::from(event());
    expected.start = kDropAt;
    expected.end = kDropAt.addSecs(5400);
    EXPECT_EQ(update.draft, expected);
    EXPECT_EQ(update.id, event().id);
    EXPECT_EQ(update.span, EventSpan::thisEvent);
}
