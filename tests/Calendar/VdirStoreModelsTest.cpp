/*
 * Runs the agenda and calendar models over one live provider and checks that files written
 * straight into a calendar's folder show up in them. Each test builds VEVENT text, writes it
 * through the fixture's `calendars` helper, and spins until the models report loaded or changed
 * before it checks them. One test writes after the models have started and so needs a notice; the
 * other writes first and lets the initial load find the file.
 */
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

    // Returns a bare VEVENT block ending in a newline, so results can be joined into the text of
    // one file, as the partial-read test does.
    QString ics(const QString& uid, const QString& title, const QDateTime& start, const QDateTime& end) const
    {
        // The Z is a quoted literal, not a conversion, so without toUTC() a Berlin time would be
        // written an hour or two off.
        const auto stamp = [](const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")); };
        return QStringLiteral("BEGIN:VEVENT\nUID:%1\nDTSTAMP:20240101T000000Z\nDTSTART:%2\nDTEND:%3\nSUMMARY:%4\nEND:VEVENT\n")
            .arg(uid, stamp(start), stamp(end), title);
    }

    std::shared_ptr<LiveCalendarProvider> provider = std::make_shared<LiveCalendarProvider>(*actor);
    std::shared_ptr<FakeRemindersProvider> reminders = std::make_shared<FakeRemindersProvider>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    // Members initialize in declaration order, so `database` must stay above this line, which
    // calls its writer().
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    UserDefaults defaults { xdg.path(QStringLiteral("preferences.json")) };
    CalendarHelper helper { berlin(), QLocale(QStringLiteral("en_US")), Weekday::monday };
};

} // namespace

TEST_F(VdirStoreModels, AnOutsideWriteReachesBothModels)
{
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC); // a morning of the fixture's, not the host's
    // The agenda takes its time from this clock and the calendar from start(now); both need the
    // same instant to look at the same day.
    auto clock = std::make_shared<FixedClock>(now);
    AgendaModel agenda(provider, reminders, helper, clock);
    CalendarModel calendar(provider, settings, helper, defaults);
    calendar.setViewMode(CalendarModel::ViewMode::agenda);
    agenda.start();
    calendar.start(now);
    // The empty checks below mean something only once both loads have finished.
    ASSERT_TRUE(spinUntil([&] { return agenda.hasLoaded() && calendar.hasLoaded(); }));
    EXPECT_EQ(calendar.access(), ProviderAuthorization::fullAccess);
    EXPECT_TRUE(agenda.events().isEmpty());
    EXPECT_TRUE(calendar.events().isEmpty());
    ASSERT_FALSE(calendar.calendars().isEmpty());

    // Another program drops a file into the calendar's folder.
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    // 09:00 UTC is 10:00 in Berlin in December, so the event starts at 12:17 local time, later the
    // same day, and is stamped 20261216T111700Z.
    const QDateTime start = helper.startOfDay(now).addSecs(12 * 3600 + 17 * 60);
    calendars.writeIcs(home.id, false, QStringLiteral("outside.ics"),
        ics(QStringLiteral("outside"), QStringLiteral("Written elsewhere"), start, start.addSecs(1800)));
    calendars.notice();
    // Waits on both models together, since one may take in the change before the other.
    ASSERT_TRUE(spinUntil([&] { return agenda.events().size() == 1 && calendar.events().size() == 1; }, 10000));
    EXPECT_EQ(agenda.events().first().title, QStringLiteral("Written elsewhere"));
    EXPECT_EQ(calendar.events().first().title, QStringLiteral("Written elsewhere"));
    EXPECT_EQ(agenda.calendarColorHex().value(home.id), home.colorHex);
}

// An exported calendar of many UIDs dropped into a folder shows one event;
// the page's calendar list names the file and why, from the store itself.
TEST_F(VdirStoreModels, AFileReadInPartIsNamedOnItsCalendar)
{
    const QDateTime now(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC); // a morning of the fixture's, not the host's
    CalendarModel calendar(provider, settings, helper, defaults);
    calendar.setViewMode(CalendarModel::ViewMode::agenda);
    const CalendarSummary home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
    const QDateTime start = helper.startOfDay(now).addSecs(12 * 3600);
    // Two UIDs with identical times in one file: the first is shown and the second is counted as
    // the "1 more item" expected below.
    calendars.writeIcs(home.id, false, QStringLiteral("export.ics"),
        ics(QStringLiteral("one"), QStringLiteral("One"), start, start.addSecs(1800))
            + ics(QStringLiteral("two"), QStringLiteral("Two"), start, start.addSecs(1800)));
    calendar.start(now);
    ASSERT_TRUE(spinUntil([&] { return calendar.hasLoaded(); }));
    const auto found = std::find_if(
        calendar.calendars().cbegin(), calendar.calendars().cend(), [&](const CalendarSummary& c) { return c.id == home.id; });
    ASSERT_NE(found, calendar.calendars().cend());
    EXPECT_EQ(found->unreadableFiles,
        QStringList { QStringLiteral("export.ics: the file holds 1 more item with another UID; only the first is shown") });
    EXPECT_EQ(calendar.events().size(), 1);
}
