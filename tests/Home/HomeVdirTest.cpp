/*
 * Runs the home page's agenda model over the live calendar provider and a real .ics file, with
 * fake reminders and a fixed clock. The test writes an event, waits for the model to load it, then
 * rewrites the file and counts how often the model publishes.
 */
#include "../Agenda/AgendaFakes.h"
#include "../Providers/EventStoreFixture.h"
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "Platform/Clock.h"
#include "Providers/LiveCalendarProvider.h"

#include <QSignalSpy>

using namespace vantle;
using namespace vantle::test;

namespace {

class HomeVdir : public EventStoreFixture
{
protected:
    void SetUp() override { grantBoth(); }

    // The UID is fixed, so writing the file again edits the same event. Times are stamped in UTC,
    // which spares the file a time zone block.
    static QString ics(const QString& title, const QDateTime& start, const QDateTime& end)
    {
        const auto stamp = [](const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); };
        return QStringLiteral("BEGIN:VEVENT\nUID:home-1\nDTSTAMP:20240101T000000Z\nDTSTART:%1\nDTEND:%2\nSUMMARY:%3\nEND:VEVENT\n")
            .arg(stamp(start), stamp(end), title);
    }

    std::shared_ptr<LiveCalendarProvider> provider = std::make_shared<LiveCalendarProvider>(*actor);
    std::shared_ptr<FakeRemindersProvider> reminders = std::make_shared<FakeRemindersProvider>();
    CalendarHelper helper { berlin(), QLocale(QStringLiteral("en_US")), Weekday::monday };
};

// Gives an empty text while there is no event, so it can be polled before anything has loaded.
QString firstTitle(const HomeAgendaModel& model)
{
    const auto& days = model.agenda().eventDays;
    return days.isEmpty() || days.first().events.isEmpty() ? QString() : days.first().events.first().title;
}

} // namespace

TEST_F(HomeVdir, AnEditedFilePublishesOnce)
{
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC); // a morning of the fixture's, not the host's
    auto clock = std::make_shared<FixedClock>(now);
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    const QDateTime start = helper.startOfDay(now).addSecs(12 * 3600);
    calendars.writeIcs(home.id, false, QStringLiteral("home-1.ics"), ics(QStringLiteral("Lunch"), start, start.addSecs(1800)));

    HomeAgendaModel model(provider, reminders, clock, JoinRule::SchemeHandled());
    model.show(HomeRange::week, now, helper);
    ASSERT_TRUE(spinUntil([&] { return model.hasLoaded(); }, 10000));
    EXPECT_EQ(firstTitle(model), "Lunch");
    EXPECT_EQ(model.calendarColorHex().value(home.id), home.colorHex);

    // Attached after the first load, so that only the edit's signals are counted.
    QSignalSpy published(&model, &HomeAgendaModel::agendaChanged);
    calendars.writeIcs(home.id, false, QStringLiteral("home-1.ics"), ics(QStringLiteral("Lunch with Bo"), start, start.addSecs(1800)));
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return firstTitle(model) == QLatin1String("Lunch with Bo"); }, 10000));
    // The wait above ends at the first publication; this extra time lets a second one arrive and
    // fail the count.
    spinFor(300);
    EXPECT_EQ(published.count(), 1);
}
