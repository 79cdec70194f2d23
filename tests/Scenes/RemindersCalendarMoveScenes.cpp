/*
 * Supplies one week of the reminders calendar, with time slots on, for the scenes that catch a
 * block in the middle of a move. The constructor fills a recording host with preferences, lists
 * and reminders, and QML reads that host through a singleton. The reminders have fixed dates in
 * December 2026 while the current time comes from the fixture, so the two have to agree for them
 * to fall in the current week.
 */
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/RecordingCalendarHost.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimeZone>

namespace vantle {

namespace {

// The week of Wednesday 16 December with time slots over a recording host:
// a few timed blocks (two overlapping on Wednesday) and date-only chips, for
// a block caught mid-move by the scenes.
class RemindersCalendarMoveScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::RemindersCalendarHost* host READ host CONSTANT FINAL)

public:
    explicit RemindersCalendarMoveScene(const QDateTime& now)
        : m_host(CalendarHelper(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en_US")), Weekday::sunday), now)
    {
        m_host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("week"));
        m_host.defaults().setBool(PreferenceKey::remindersCalendarTimeSlots.name, true);
        const auto list = [](const char* id, const char* title, const char* colour) {
            CalendarSummary summary;
            summary.id = QString::fromLatin1(id);
            summary.title = QString::fromLatin1(title);
            summary.colorHex = QString::fromLatin1(colour);
            return summary;
        };
        m_host.setLists({ list("home", "Home", "#0A84FF"), list("work", "Work", "#FF9F0A"), list("errands", "Errands", "#30D158") });
        const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
        // Wall time in Berlin is turned into UTC. The zone is one hour ahead in December, so 14:30
        // on the 16th is stored as 13:30 UTC.
        const auto at = [&](int day, int hour, int minute) {
            return ReminderDue::dateTime(QDateTime(QDate(2026, 12, day), QTime(hour, minute), zone).toUTC());
        };
        QList<Reminder> reminders;
        // Due comes before start, the reverse of the order in time: the retro passes 12:00 and
        // then 11:00 and lasts from 11:00 to 12:00. Without a start the reminder has only its due.
        const auto add = [&](const char* id, const QString& title, const char* listID, std::optional<ReminderDue> due,
                             std::optional<ReminderDue> start = std::nullopt) {
            Reminder reminder;
            reminder.id = { QString::fromLatin1(id), std::nullopt };
            reminder.title = title;
            reminder.listID = QString::fromLatin1(listID);
            reminder.due = std::move(due);
            reminder.start = std::move(start);
            reminders.append(reminder);
        };
        add("retro", QStringLiteral("Team retro"), "work", at(14, 12, 0), at(14, 11, 0));
        add("dentist", QStringLiteral("Call the dentist"), "home", at(15, 10, 0), at(15, 9, 30));
        add("report", QStringLiteral("Send the quarterly report"), "work", at(16, 14, 30), at(16, 13, 0));
        // Runs from 13:30 to 14:00, wholly inside the report's 13:00 to 14:30, so the two blocks
        // have to share the width of Wednesday.
        add("budget", QStringLiteral("Review the budget"), "work", at(16, 14, 0), at(16, 13, 30));
        add("bank", QStringLiteral("Call the bank"), "errands", at(17, 10, 30), at(17, 10, 0));
        // Date-only reminders have no hour to be placed at, so they appear apart from the timed
        // blocks.
        add("plants", QStringLiteral("Water the plants"), "home", ReminderDue::date({ 2026, 12, 16 }));
        add("tickets", QStringLiteral("Book train tickets"), "errands", ReminderDue::date({ 2026, 12, 17 }));
        add("gift", QStringLiteral("Buy a gift for Anna"), "errands", ReminderDue::date({ 2026, 12, 18 }));
        m_host.setReminders(reminders);
    }

    [[nodiscard]] RemindersCalendarHost* host() { return &m_host; }

private:
    test::RecordingCalendarHost m_host;
};

// Compares whole names, so a new move scene has to be added here before it gets this host.
const SceneHookRegistration remindersCalendarMoveScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene != QLatin1String("reminders-calendar-grid-move") && scene != QLatin1String("reminders-calendar-drag-lane"))
        return;
    // Made from the fixture's clock and kept before the scene object is built, so both work from
    // the same time.
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    auto holder = std::make_shared<RemindersCalendarMoveScene>(fixture.clock()->now());
    qmlRegisterSingletonInstance("Vantle.Scenes.RemindersCalendarMove", 1, 0, "MoveScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "RemindersCalendarMoveScenes.moc"
