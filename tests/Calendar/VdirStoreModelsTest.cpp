#include "../Agenda/AgendaFakes.h"
#include "../Providers/EventStoreFixture.h"
#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Calendar/CalendarModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Providers/LiveCalendarProvider.h"

using namespace vantle;
using namespace vantle::test;

namespace {

class VdirStoreModels : public EventStoreFixture
{
protected:
    void SetUp() override { grantBoth(); }

    QString ics(const QString& uid, const QString& title, const QDateTime& start, const QDateTime& end) const
    {
        const auto stamp = [](const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); };
        return QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nDTSTART:%2\nDTEND:%3\nSUMMARY:%4\nEND:VEVENT\n")
            .arg(uid, stamp(start), stamp(end), title);
    }

    std::shared_ptr<LiveCalendarProvider> provider = std::make_shared<LiveCalendarProvider>(*actor);
    std::shared_ptr<FakeRemindersProvider> reminders = std::make_shared<FakeRemindersProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    CalendarHelper helper { berlin(), QLocale(QStringLiteral("en_US")), Weekday::monday };
};

} // namespace

TEST_F(VdirStoreModels, AnOutsideWriteReachesBothModels)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto clock = std::make_shared<FixedClock>(now);
    AgendaModel agenda(provider, reminders, helper, clock);
    CalendarModel calendar(provider, settings, helper, defaults);
    calendar.setViewMode(CalendarModel::ViewMode::agenda);
    agenda.start();
    calendar.start(now);
    ASSERT_TRUE(spinUntil([&] { return agenda.hasLoaded() && calendar.hasLoaded(); }));
    EXPECT_EQ(calendar.access(), ProviderAuthorization::fullAccess);
    EXPECT_TRUE(agenda.events().isEmpty());
    EXPECT_TRUE(calendar.events().isEmpty());
    ASSERT_FALSE(calendar.calendars().isEmpty());

    // Another program drops a file into the calendar's folder.
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    const QDateTime start = helper.startOfDay(now).addSecs(12 * 3600 + 17 * 60);
    calendars.writeIcs(home.id, false, QStringLiteral("outside.ics"),
        ics(QStringLiteral("outside"), QStringLiteral("Written elsewhere"), start, start.addSecs(1800)));
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return agenda.events().size() == 1 && calendar.events().size() == 1; }, 10000));
    EXPECT_EQ(agenda.events().first().title, QStringLiteral("Written elsewhere"));
    EXPECT_EQ(calendar.events().first().title, QStringLiteral("Written elsewhere"));
    EXPECT_EQ(agenda.calendarColorHex().value(home.id), home.colorHex);
}
