// The Qt Quick Test runner of the reminders calendar's views: every engine
// gets the theme, the symbol provider, the module imports and a fixture that
// makes recording hosts over a fixed week and holds drags by hand.
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Theming/Theme.h"
#include "support/RecordingCalendarHost.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTimeZone>
#include <QtQuickTest>

// Statically linked QML plugins need these references; without one, the linker can drop the plugin
// and its import then fails at run time.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersCalendarPlugin)

namespace vantle {
namespace {

// Times are built and read back in this one zone, so results don't depend on the machine's. On 4
// March Berlin is an hour ahead of UTC: 10:00 there is stored as 09:00 UTC.
const QTimeZone kBerlin(QByteArrayLiteral("Europe/Berlin"));

// Today is Wednesday 4 March 2026, 10:00 in Berlin.
class CalendarFixture : public QObject
{
    Q_OBJECT

public:
    // A host showing `range`, with `perDay` date-only reminders on 4 March
    // and titles of `titleLength` characters.
    Q_INVOKABLE vantle::RemindersCalendarHost* makeHost(const QString& range, bool timeSlots, int perDay, int titleLength)
    {
        auto* host = new test::RecordingCalendarHost(CalendarHelper(kBerlin, QLocale(QStringLiteral("en_US")), Weekday::sunday), now());
        // The host has no parent, so the QML engine's garbage collector deletes it. A test must
        // hold a reference to it for as long as it is in use.
        QQmlEngine::setObjectOwnership(host, QQmlEngine::JavaScriptOwnership);
        host->defaults().setString(PreferenceKey::remindersCalendarRange.name, range);
        host->defaults().setBool(PreferenceKey::remindersCalendarTimeSlots.name, timeSlots);
        QList<Reminder> reminders;
        for (int i = 0; i < perDay; ++i) {
            Reminder reminder;
            // Ids run r0, r1, and so on; `holdCard` flies r0, which matches the first reminder
            // here when `perDay` is at least 1.
            reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
            // Pads but never cuts: length 20 adds nine x to the 11 characters of "Reminder 0 ",
            // while length 5 leaves all 11.
            reminder.title = QStringLiteral("Reminder %1 ").arg(i).leftJustified(titleLength, QLatin1Char('x'));
            reminder.listID = QStringLiteral("home");
            reminder.due = ReminderDue::date({ 2026, 3, 4 });
            reminders.append(reminder);
        }
        host->setReminders(reminders);
        return host;
    }
    Q_INVOKABLE int createCount(vantle::RemindersCalendarHost* host) const { return recorder(host)->creates.size(); }
    Q_INVOKABLE QString createdDay(vantle::RemindersCalendarHost* host) const
    {
        const auto& creates = recorder(host)->creates;
        // The empty check must come first, as `last()` needs an element. A timed due also gives
        // "", so a day in the answer proves the due was date-only.
        if (creates.isEmpty() || !creates.last().due.asDate())
            return {};
        const LocalDate day = *creates.last().due.asDate();
        return QDate(int(day.year), int(day.month), int(day.day)).toString(Qt::ISODate);
    }
    // Adds a reminder due on 4 March at `hour`:`minute`, from `startHour` when that is 0 or more.
    Q_INVOKABLE void addTimed(vantle::RemindersCalendarHost* host, const QString& id, int hour, int minute, int startHour) const
    {
        Reminder reminder;
        reminder.id = { id, std::nullopt };
        reminder.title = id;
        reminder.listID = QStringLiteral("home");
        reminder.due = ReminderDue::dateTime(QDateTime(QDate(2026, 3, 4), QTime(hour, minute), kBerlin).toUTC());
        if (startHour >= 0)
            reminder.start = ReminderDue::dateTime(QDateTime(QDate(2026, 3, 4), QTime(startHour, 0), kBerlin).toUTC());
        // The whole list is read, extended and set again, so reminders already on the host stay.
        // Ids aren't checked for duplicates.
        QList<Reminder> reminders = recorder(host)->reminders();
        reminders.append(reminder);
        recorder(host)->setReminders(reminders);
    }
    // The last created reminder's start and due, "2026-03-05 08:00–09:00" in Berlin; "" without a timed start.
    Q_INVOKABLE QString createdSpan(vantle::RemindersCalendarHost* host) const
    {
        const auto& creates = recorder(host)->creates;
        if (creates.isEmpty() || !creates.last().start || !creates.last().start->asDateTime() || !creates.last().due.asDateTime())
            return {};
        const QDateTime start = creates.last().start->asDateTime()->toTimeZone(kBerlin);
        const QDateTime due = creates.last().due.asDateTime()->toTimeZone(kBerlin);
        // Only the start carries its day: a span from 23:00 to 01:00 the next day ends in
        // "23:00–01:00".
        return start.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("\u2013") + due.toString(QStringLiteral("HH:mm"));
    }
    Q_INVOKABLE int editCount(vantle::RemindersCalendarHost* host) const { return recorder(host)->edits.size(); }
    Q_INVOKABLE int rescheduleCount(vantle::RemindersCalendarHost* host) const { return recorder(host)->reschedules.size(); }
    // The day the last reschedule gave its reminder's due.
    Q_INVOKABLE QString rescheduledDay(vantle::RemindersCalendarHost* host) const
    {
        const auto& reschedules = recorder(host)->reschedules;
        // Unlike a create's due, a draft's due is optional, so it is tested before its date is
        // read.
        if (reschedules.isEmpty() || !reschedules.last().draft.due || !reschedules.last().draft.due->asDate())
            return {};
        const LocalDate day = *reschedules.last().draft.due->asDate();
        return QDate(int(day.year), int(day.month), int(day.day)).toString(Qt::ISODate);
    }
    // The last reschedule's start and due as `createdSpan` gives them; the day alone for a date-only due.
    Q_INVOKABLE QString rescheduledSpan(vantle::RemindersCalendarHost* host) const
    {
        const auto& reschedules = recorder(host)->reschedules;
        if (reschedules.isEmpty() || !reschedules.last().draft.due)
            return {};
        const ReminderDraft& draft = reschedules.last().draft;
        // The suffix exposes a start left on a date-only due: "2026-03-05 with a start" won't
        // equal the bare day a test expects.
        if (!draft.due->asDateTime())
            return rescheduledDay(host) + (draft.start ? QStringLiteral(" with a start") : QString());
        const QDateTime due = draft.due->asDateTime()->toTimeZone(kBerlin);
        // A missing or date-only start becomes an invalid QDateTime, which prints as nothing, so
        // the result reads "–09:00".
        const QDateTime start = draft.start && draft.start->asDateTime() ? draft.start->asDateTime()->toTimeZone(kBerlin) : QDateTime();
        return start.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral("\u2013") + due.toString(QStringLiteral("HH:mm"));
    }
    // A card held (or released) over a period arrow (0: none).
    Q_INVOKABLE void holdCard(vantle::RemindersCalendarController* controller, int chevron, bool released) const
    {
        ReminderFlight flight;
        flight.reminder.id = { QStringLiteral("r0"), std::nullopt };
        flight.reminder.due = ReminderDue::date({ 2026, 3, 4 });
        if (chevron != 0)
            flight.hoverChevron = chevron;
        flight.isReleased = released;
        // Each call replaces the whole flight, so a hold followed by a release is two calls. A
        // released flight stays set until `dropCard` clears it.
        controller->setFlight(flight);
    }
    Q_INVOKABLE void dropCard(vantle::RemindersCalendarController* controller) const
    {
        controller->setFlight(std::nullopt);
        controller->tracker()->stampDragEnd();
    }
    // The days whose frames the drags would find, as ISO dates.
    Q_INVOKABLE QStringList dayFrameDays(vantle::RemindersCalendarController* controller) const
    {
        QStringList days;
        // One local copy supplies both iterators; calling `dayFrames()` separately for begin and
        // end could pair iterators of two different containers.
        const auto frames = controller->tracker()->dayFrames();
        for (auto it = frames.cbegin(); it != frames.cend(); ++it)
            days.append(QDate(int(it.key().year), int(it.key().month), int(it.key().day)).toString(Qt::ISODate));
        return days;
    }

private:
    // The cast is unchecked: `host` must be non-null and come from `makeHost`, which creates the
    // recording type.
    static test::RecordingCalendarHost* recorder(RemindersCalendarHost* host) { return static_cast<test::RecordingCalendarHost*>(host); }
    static QDateTime now() { return QDateTime(QDate(2026, 3, 4), QTime(10, 0), kBerlin).toUTC(); }
};

// Qt Quick Test finds these slots by name through the meta-object, so a renamed slot would
// silently stop running. The first runs once the application object exists, the second for each
// QML engine before its tests load.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The same instant as `CalendarFixture::now()`. Change both together, or the default clock
        // and the hosts disagree about today.
        m_pinnedClock.emplace(std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 4), QTime(10, 0), kBerlin).toUTC()));
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        // Registered anew for each engine because a singleton instance is tied to the first engine
        // that uses it. The fixture object is shared, but keeps no state of its own: recordings
        // live in the hosts.
        qmlRegisterSingletonInstance("Vantle.Tests.RemindersCalendar", 1, 0, "Fixture", &m_fixture);
    }

private:
    CalendarFixture m_fixture;
    std::optional<PinnedDefaultClock> m_pinnedClock;
};

} // namespace
} // namespace vantle

// Expands to `main()`, which creates the Setup object and hands it to the runner. The moc include
// below is needed because the Q_OBJECT classes are defined in a .cpp.
QUICK_TEST_MAIN_WITH_SETUP(reminderscalendar, vantle::Setup)

#include "RemindersCalendarQuickTestMain.moc"
