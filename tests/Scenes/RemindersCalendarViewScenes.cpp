/*
 * Provides the reminders calendar in two settings. For the standalone scenes a recording host is
 * filled with a fixed December 2026, shown as month or week, and handed to QML as a singleton. For
 * the main window scenes the reminders go into the fixture's shared provider, dated relative to
 * its clock, while the standard preferences and the navigation model bring up the calendar. Both
 * hooks first make and keep a pinned clock from the fixture's, so the data and the views share one
 * idea of today.
 */
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/RecordingCalendarHost.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimeZone>

namespace vantle {

namespace {

// The reminders calendar over a recording host: a December with today
// (Wednesday 16), days outside the month, undated reminders, long titles
// and a day fuller than its cell. With `busyGrid`, the week's hour grid also
// holds three overlapping blocks, a long one and a ten-minute one.
class RemindersCalendarViewScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::RemindersCalendarHost* host READ host CONSTANT FINAL)

public:
    RemindersCalendarViewScene(const QDateTime& now, const QString& range, bool timeSlots, bool busyGrid)
        : m_host(CalendarHelper(QTimeZone(QByteArrayLiteral("Europe/Berlin")), QLocale(QStringLiteral("en_US")), Weekday::sunday), now)
    {
        m_host.defaults().setString(PreferenceKey::remindersCalendarRange.name, range);
        m_host.defaults().setBool(PreferenceKey::remindersCalendarTimeSlots.name, timeSlots);
        const auto list = [](const char* id, const char* title, const char* colour) {
            CalendarSummary summary;
            summary.id = QString::fromLatin1(id);
            summary.title = QString::fromLatin1(title);
            summary.colorHex = QString::fromLatin1(colour);
            return summary;
        };
        m_host.setLists({ list("home", "Home", "#0A84FF"), list("work", "Work", "#FF9F0A"), list("errands", "Errands", "#30D158") });
        const QTimeZone zone(QByteArrayLiteral("Europe/Berlin"));
        // Ids count up in the order of the add calls: r1 for the plants, r2 for the dentist and so
        // on. The overdue entry at the end relies on this.
        int serial = 0;
        QList<Reminder> reminders;
        const auto add = [&](const QString& title, const char* listID, std::optional<ReminderDue> due, bool completed = false) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r%1").arg(++serial), std::nullopt };
            reminder.title = title;
            reminder.listID = QString::fromLatin1(listID);
            reminder.due = std::move(due);
            reminder.isCompleted = completed;
            reminders.append(reminder);
        };
        const auto day = [](int month, int d) { return ReminderDue::date({ 2026, month, d }); };
        // Takes Berlin wall time and stores UTC, so 9:30 on 16 December becomes 8:30 UTC.
        const auto at = [&](int month, int d, int hour, int minute) {
            return ReminderDue::dateTime(QDateTime(QDate(2026, month, d), QTime(hour, minute), zone).toUTC());
        };
        // Five of the reminders that every scene gets fall on the 16th, timed and date-only, one
        // of them completed. Together they overfill the day's cell in the month.
        add(QStringLiteral("Water the plants"), "home", day(12, 16));
        add(QStringLiteral("Call the dentist about moving Tuesday's appointment to the week after next"), "home", at(12, 16, 9, 30));
        add(QStringLiteral("Send the quarterly report"), "work", at(12, 16, 14, 0));
        add(QStringLiteral("Book train tickets"), "errands", day(12, 16));
        add(QStringLiteral("Pick up the dry cleaning"), "errands", day(12, 16), true);
        add(QStringLiteral("Team retro"), "work", at(12, 14, 11, 0));
        add(QStringLiteral("Renew the passport before the trip in January"), "home", day(12, 18));
        add(QStringLiteral("Buy a gift for Anna"), "errands", day(12, 19));
        add(QStringLiteral("Pay rent"), "home", day(12, 1));
        add(QStringLiteral("Plan next year's budget"), "work", day(12, 31));
        // 1 December 2026 is a Tuesday, so with weeks starting on Sunday the first row of the
        // month begins on 29 November and this reminder lands in a cell outside the month.
        add(QStringLiteral("Return the library books"), "errands", day(11, 30));
        add(QStringLiteral("Order new ink"), "work", day(1, 2));
        // No due at all, once open and once completed, so these belong to no day.
        add(QStringLiteral("Sort the photos"), "home", std::nullopt);
        add(QStringLiteral("Learn a few words of Portuguese"), "home", std::nullopt, true);
        if (busyGrid) {
            // Start comes first and due second here, so 13, 0, 14, 30 means 13:00 to 14:30.
            const auto timed = [&](const QString& title, const char* listID, int d, int startHour, int startMinute, int hour, int minute) {
                add(title, listID, at(12, d, hour, minute));
                // Adding sets only the due, so the start is filled in on the element just
                // appended. This holds only while add appends exactly one reminder at the end.
                reminders.last().start = at(12, d, startHour, startMinute);
            };
            // Overlaps the lunch from 13:00 to 13:15, and the quarterly report is due at 14:00
            // inside it. The newsletter takes two and a half hours and the stretch ten minutes,
            // for the longest and the shortest block.
            timed(QStringLiteral("Design review of the new onboarding screens"), "work", 16, 13, 0, 14, 30);
            timed(QStringLiteral("Lunch with Sam"), "home", 16, 12, 30, 13, 15);
            timed(QStringLiteral("Write the newsletter"), "work", 15, 10, 0, 12, 30);
            timed(QStringLiteral("Stretch"), "home", 17, 11, 0, 11, 10);
            timed(QStringLiteral("Gym"), "errands", 17, 17, 0, 18, 0);
        }
        m_host.setReminders(reminders);
        // r11 is the eleventh add call, the library books of 30 November. A reminder inserted
        // before it would move the mark to another one, so new entries belong after it or this id
        // has to change too.
        m_host.overdueIDs = { QStringLiteral("r11") };
    }

    [[nodiscard]] RemindersCalendarHost* host() { return &m_host; }
    // A drag resting on a period arrow keeps its page for the picture: the wait for the turn ends.
    Q_INVOKABLE static void holdThePage(vantle::RemindersCalendarController* controller)
    {
        // Without a controller the call does nothing. Otherwise the waiting task is dropped and
        // not replaced, so it has to be called once the drag already rests on the arrow; earlier
        // there is no wait to end.
        if (controller)
            controller->tracker()->springTask.reset();
    }

private:
    test::RecordingCalendarHost m_host;
};

const SceneHookRegistration remindersCalendarViewScenes([](SceneFixture& fixture, const QString& scene) {
    static const QStringList views { QStringLiteral("reminders-calendar-month"), QStringLiteral("reminders-calendar-month-popover"),
        QStringLiteral("reminders-calendar-month-narrow"), QStringLiteral("reminders-calendar-week"),
        QStringLiteral("reminders-calendar-week-list") };
    // The week's hour grid, and a drag held over the next week's arrow.
    static const QStringList grids { QStringLiteral("reminders-calendar-hour-grid"), QStringLiteral("reminders-calendar-grid-resize"),
        QStringLiteral("reminders-calendar-drag-chevron") };
    // Decides two things further down: a grid scene always shows the week, and it alone gets the
    // extra timed blocks.
    const bool grid = grids.contains(scene);
    if (!views.contains(scene) && !grid)
        return;
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    // The grid names do not contain "week", so the prefix test alone would give them a month.
    const bool week = grid || scene.startsWith(QLatin1String("reminders-calendar-week"));
    // Time slots are on for every scene except the week list. The hour grid gets week, slots and
    // extra blocks, the week list gets week with neither, and the month popover gets month with
    // slots but no extra blocks.
    auto holder = std::make_shared<RemindersCalendarViewScene>(fixture.clock()->now(),
        week ? QStringLiteral("week") : QStringLiteral("month"), scene != QLatin1String("reminders-calendar-week-list"), grid);
    qmlRegisterSingletonInstance("Vantle.Scenes.RemindersCalendar", 1, 0, "CalendarScene", holder.get());
    fixture.keep(holder);
});

// The assembled main window on the reminders page in calendar mode: this
// month (or this week, with its hour grid) over the shared store, a full
// day, timed and date-only reminders, one without a due.
const SceneHookRegistration mainWindowCalendarScene([](SceneFixture& fixture, const QString& scene) {
    const bool week = scene == QLatin1String("main-window-reminders-calendar-week");
    if (scene != QLatin1String("main-window-reminders-calendar") && !week)
        return;
    // Checked before anything is written, so without a navigation model the preferences and the
    // store stay as they were.
    NavigationModel* navigation = NavigationSingleton::instance()->model();
    if (!navigation)
        return;
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    // These go to the standard defaults, not to a host's, because the assembled window is not
    // built over a recording host. They are set before the section changes, so the page finds them
    // when it opens.
    UserDefaults::standard().setString(PreferenceKey::remindersViewMode.name, QStringLiteral("calendar"));
    UserDefaults::standard().setString(PreferenceKey::remindersCalendarRange.name, week ? QStringLiteral("week") : QStringLiteral("month"));
    UserDefaults::standard().setBool(PreferenceKey::remindersCalendarTimeSlots.name, true);
    const std::shared_ptr<MockRemindersProvider>& provider = fixture.sharedReminders();
    const QList<CalendarSummary> lists = test::await(provider->lists());
    const QDateTime now = fixture.clock()->now();
    const auto add = [&](const QString& title, std::optional<ReminderDue> due, int listIndex) {
        ReminderDraft draft;
        draft.title = title;
        // The remainder keeps the index in range: index 1 picks the second list when there are two
        // and falls back to the first when there is only one. The empty check comes first, since a
        // remainder by zero is undefined.
        draft.listID = lists.isEmpty() ? QString() : lists.at(listIndex % lists.size()).id;
        draft.due = std::move(due);
        // Waits for each creation, so the reminders are stored in the order written here and are
        // all there before the page is shown.
        static_cast<void>(test::await(provider->createReminder(draft)));
    };
    const auto day = [&](int offset) {
        const QDate date = now.date().addDays(offset);
        return ReminderDue::date({ date.year(), date.month(), date.day() });
    };
    // Hours are added to the current time, not to midnight: with a clock at 10:00, offset 0 and 4
    // hours give 14:00 today, and offset -2 and 1 hour give 11:00 two days ago. A clock late in
    // the evening would push the later ones into the next day.
    const auto at = [&](int offset, int hours) { return ReminderDue::dateTime(now.addDays(offset).addSecs(hours * 3600)); };
    add(QStringLiteral("Water the plants"), day(0), 0);
    add(QStringLiteral("Send the quarterly report to the whole finance team"), at(0, 4), 1);
    add(QStringLiteral("Book train tickets"), day(0), 1);
    add(QStringLiteral("Call the dentist"), at(0, 6), 0);
    add(QStringLiteral("Buy a gift for Anna"), day(0), 1);
    add(QStringLiteral("Team retro"), at(-2, 1), 0);
    add(QStringLiteral("Renew the passport"), day(2), 0);
    // With a clock on 16 December the offsets -15 and 15 reach the 1st and the 31st. On other days
    // they can fall in a neighbouring month.
    add(QStringLiteral("Pay rent"), day(-15), 1);
    add(QStringLiteral("Plan next year's budget"), day(15), 0);
    add(QStringLiteral("Sort the photos"), std::nullopt, 0);
    // Comes last, when preferences and reminders are in place, so the page opens on the finished
    // data.
    navigation->setSection(SidebarSection::reminders);
});

} // namespace

} // namespace vantle

#include "RemindersCalendarViewScenes.moc"
