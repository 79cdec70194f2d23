// The notch tabs' scenes: a panel model on today, the agenda and tab models
// over mocks holding a day of events and reminders, and timers for the
// focus tab, as the singleton NotchTabScenes.
#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchRemindersTabModel.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "SceneItems.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace vantle {

namespace {

// A Berlin wall-clock time on a fixed day, returned in UTC. In December Berlin is an hour ahead,
// so berlinToday(9, 30) is 08:30 UTC. The day is not read from the clock: it counts as today only
// while the fixture's clock stands on that date.
QDateTime berlinToday(int hour, int minute = 0, int dayOffset = 0)
{
    return QDateTime(QDate(2026, 12, 16).addDays(dayOffset), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

CalendarEvent sceneEvent(const QString& key, const QString& title, const QDateTime& start, const QDateTime& end,
    const QString& calendar = QStringLiteral("work"))
{
    CalendarEvent event;
    // The key has to be one that fromStorageKey() accepts, since the result is dereferenced at
    // once.
    event.id = *EventID::fromStorageKey(key);
    event.title = title;
    event.calendarID = calendar;
    event.start = start;
    event.end = end;
    return event;
}

// Without today's events two others remain, one two days ahead and one three days back, so the
// empty scene shows a free day in a calendar that is not itself empty.
QList<CalendarEvent> dayOfEvents(bool withToday)
{
    QList<CalendarEvent> events;
    if (withToday) {
        // An all-day event runs from midnight to the next midnight, Berlin time, so its end
        // already lies on the following date.
        CalendarEvent offsite = sceneEvent(QStringLiteral("offsite"), QStringLiteral("Team offsite"), berlinToday(0), berlinToday(0, 0, 1));
        offsite.isAllDay = true;
        events << offsite;
        CalendarEvent standup = sceneEvent(QStringLiteral("standup"), QStringLiteral("Standup"), berlinToday(8, 30), berlinToday(8, 45));
        standup.location = QStringLiteral("Room 4");
        events << standup;
        CalendarEvent review
            = sceneEvent(QStringLiteral("review"), QStringLiteral("Design review"), berlinToday(9, 30), berlinToday(10, 30));
        // The meeting link is put in the notes only, so anything that offers to join the call has
        // to find it in that text.
        review.notes = QStringLiteral("https://meet.google.com/abc-defg-hij");
        for (const char* name : { "Ana Ruiz", "Ben Okafor", "Chen Li", "Dana Fox" }) {
            Participant attendee;
            attendee.name = QString::fromUtf8(name);
            review.attendees << attendee;
        }
        events << review;
        CalendarEvent lunch = sceneEvent(
            QStringLiteral("lunch"), QStringLiteral("Lunch with Sam"), berlinToday(12, 30), berlinToday(13, 30), QStringLiteral("home"));
        lunch.location = QStringLiteral("Café Nord");
        events << lunch;
        events << sceneEvent(QStringLiteral("gym"), QStringLiteral("Gym"), berlinToday(18), berlinToday(19), QStringLiteral("home"));
    }
    // The offsets put these on 18 and 13 December, outside the day shown but within reach of a
    // view of several days.
    events << sceneEvent(QStringLiteral("dentist"), QStringLiteral("Dentist"), berlinToday(9, 0, 2), berlinToday(10, 0, 2));
    events << sceneEvent(QStringLiteral("retro"), QStringLiteral("Retro"), berlinToday(14, 0, -3), berlinToday(15, 0, -3));
    return events;
}

// The callback is discarded and never runs, so the focus timer stays in the state the settings
// gave it.
class NotchSceneWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

// Does nothing on purpose, so that a scene with a running timer schedules no notification.
class NotchSceneNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

// One set of mocks feeds all the models: the agenda reads both events and reminders, the two tab
// models one each. They therefore show the same day, and a change to the sample data reaches every
// scene built on it.
class NotchTabScenes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::NotchPanelModel* panel READ panel CONSTANT FINAL)
    Q_PROPERTY(vantle::AgendaModel* agenda READ agenda CONSTANT FINAL)
    Q_PROPERTY(vantle::NotchCalendarTabModel* calendarTab READ calendarTab CONSTANT FINAL)
    Q_PROPERTY(vantle::NotchRemindersTabModel* remindersTab READ remindersTab CONSTANT FINAL)
    Q_PROPERTY(vantle::FocusTimer* focusTimer READ focusTimer CONSTANT FINAL)

public:
    // Builds every model for every scene, whichever tab is shown; the name only alters the data,
    // the access and the timer. The providers come first because the models are constructed over
    // them.
    NotchTabScenes(SceneFixture& fixture, const QString& scene)
    {
        const std::shared_ptr<FixedClock>& clock = fixture.clock();
        const CalendarHelper calendar = CalendarHelper::current();
        // Only this scene leaves calendar access undecided. Reminders have full access throughout.
        const ProviderAuthorization calendarAccess
            = scene == QLatin1String("notch-calendar-access") ? ProviderAuthorization::notDetermined : ProviderAuthorization::fullAccess;
        m_calendars = std::make_shared<MockCalendarProvider>(calendarAccess,
            QList<CalendarSummary> { sceneCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3B82F6")),
                sceneCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#22C55E")) },
            dayOfEvents(scene != QLatin1String("notch-calendar-empty")), QStringLiteral("work"), clock);

        // Here empty means no reminders on any day, unlike the empty calendar scene, which keeps
        // events on other days.
        QList<Reminder> reminders;
        if (scene != QLatin1String("notch-reminders-empty")) {
            // The due times cover the cases a list has to tell apart: 08:00 and 17:30 today, two
            // due today without a time, one five days overdue (11 December) and one three days
            // ahead (19 December).
            Reminder call
                = sceneReminder(QStringLiteral("call"), QStringLiteral("Call the landlord"), ReminderDue::dateTime(berlinToday(8)));
            call.tags = { QStringLiteral("home"), QStringLiteral("urgent") };
            // The only reminder given a list of its own; the others take the helper's default.
            Reminder report = sceneReminder(QStringLiteral("report"), QStringLiteral("Send weekly report"),
                ReminderDue::date({ 2026, 12, 16 }), QStringLiteral("work"));
            report.isFlagged = true;
            reminders << call << report
                      << sceneReminder(QStringLiteral("plants"), QStringLiteral("Water the plants"), ReminderDue::date({ 2026, 12, 16 }))
                      << sceneReminder(
                             QStringLiteral("gift"), QStringLiteral("Buy a birthday gift"), ReminderDue::dateTime(berlinToday(17, 30)))
                      << sceneReminder(QStringLiteral("taxes"), QStringLiteral("File the tax return"), ReminderDue::date({ 2026, 12, 11 }))
                      << sceneReminder(
                             QStringLiteral("tickets"), QStringLiteral("Book train tickets"), ReminderDue::date({ 2026, 12, 19 }));
        }
        m_reminders = std::make_shared<MockRemindersProvider>(ProviderAuthorization::fullAccess,
            QList<CalendarSummary> { sceneCalendar(QStringLiteral("tasks"), QStringLiteral("Tasks"), QStringLiteral("#F97316")),
                sceneCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3B82F6")) },
            reminders, QStringLiteral("tasks"), clock, calendar);

        // On the tab the scene shows, so the shell's field reads that tab's placeholder.
        m_panel = std::make_unique<NotchPanelModel>(
            scene.startsWith(QLatin1String("notch-reminders")) ? NotchTab::Reminders : NotchTab::Calendar);
        // The day comes from the fixture's clock, so the panel opens on the sample day and not on
        // the day the scene is rendered.
        m_panel->resetDayToToday(clock->now());
        m_agenda = std::make_unique<AgendaModel>(m_calendars, m_reminders, calendar, clock);
        // The loads are awaited one by one, so the models are filled before the object is
        // registered with QML.
        test::await(m_agenda->reload());
        m_calendarTab = std::make_unique<NotchCalendarTabModel>(m_calendars, calendar, clock);
        test::await(m_calendarTab->load());
        m_remindersTab = std::make_unique<NotchRemindersTabModel>(m_reminders, calendar, clock);
        // The loading scene just never starts the load, which leaves the model as it is before its
        // first data.
        if (scene != QLatin1String("notch-reminders-loading"))
            test::await(m_remindersTab->load());

        m_defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("focus.json")));
        // Milliseconds divided by 1000 give seconds with a fraction, the unit the end time is
        // stored in.
        const double now = double(clock->now().toMSecsSinceEpoch()) / 1000.0;
        // 1500 seconds are 25 minutes, and an end 1122 seconds ahead leaves 18:42. The paused
        // timer has 754 seconds, 12:34. In all other scenes nothing is stored and the timer starts
        // from empty settings.
        if (scene == QLatin1String("notch-focus-running")) {
            m_defaults->setString(QStringLiteral("focus.timer.state"), QStringLiteral("running"));
            m_defaults->setDouble(QStringLiteral("focus.timer.duration"), 1500);
            m_defaults->setDouble(QStringLiteral("focus.timer.endsAt"), now + 1122);
        } else if (scene == QLatin1String("notch-focus-paused")) {
            m_defaults->setString(QStringLiteral("focus.timer.state"), QStringLiteral("paused"));
            m_defaults->setDouble(QStringLiteral("focus.timer.duration"), 1500);
            m_defaults->setDouble(QStringLiteral("focus.timer.remaining"), 754);
        }
        // Constructed after the settings are written, as it is given them by reference and has to
        // come up in the stored state.
        m_timer
            = std::make_unique<FocusTimer>(*m_defaults, clock, std::make_shared<NotchSceneWakes>(), std::make_shared<NotchSceneNotices>());
    }

    // The getters lend pointers that this object goes on owning. None is null, since the
    // constructor makes all five.
    [[nodiscard]] NotchPanelModel* panel() const { return m_panel.get(); }
    [[nodiscard]] AgendaModel* agenda() const { return m_agenda.get(); }
    [[nodiscard]] NotchCalendarTabModel* calendarTab() const { return m_calendarTab.get(); }
    [[nodiscard]] NotchRemindersTabModel* remindersTab() const { return m_remindersTab.get(); }
    [[nodiscard]] FocusTimer* focusTimer() const { return m_timer.get(); }

private:
    std::shared_ptr<MockCalendarProvider> m_calendars;
    std::shared_ptr<MockRemindersProvider> m_reminders;
    std::unique_ptr<NotchPanelModel> m_panel;
    std::unique_ptr<AgendaModel> m_agenda;
    std::unique_ptr<NotchCalendarTabModel> m_calendarTab;
    std::unique_ptr<NotchRemindersTabModel> m_remindersTab;
    // Folder, settings and timer are declared in this order so that they are destroyed in reverse:
    // the timer before the settings it refers to, and those before the folder with their file.
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<FocusTimer> m_timer;
};

// Takes each notch scene except the bare collapsed and expanded ones, which therefore get none of
// this sample data.
const SceneHookRegistration notchTabsRegistration([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("notch-")) || scene == QLatin1String("notch-collapsed") || scene == QLatin1String("notch-expanded"))
        return;
    // The views' default clock and the countdown ticker are both pinned before the models are
    // built, so that what the views compute for themselves agrees with the models' day.
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    fixture.keep(std::make_shared<PinnedClockOf<CountdownTicker>>(fixture.clock()));
    auto scenes = std::make_shared<NotchTabScenes>(fixture, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.NotchTabs", 1, 0, "NotchTabScenes", scenes.get());
    // The registration holds only a raw pointer, so this shared one has to stay with the fixture.
    fixture.keep(scenes);
});

} // namespace

} // namespace vantle

#include "NotchTabsScenes.moc"
