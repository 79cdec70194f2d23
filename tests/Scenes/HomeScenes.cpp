/*
 * Supplies the home scenes in two ways. Scenes about single rows get a holder whose values are
 * worked out once from hand-made events, reminders and notes; scenes about the whole page get a
 * real HomePageModel over the fixture's mock providers. The hook at the end picks between them by
 * scene name and registers the chosen object as a QML singleton. For the page, navigation,
 * defaults and provider contents are put in place before the model is built, so it starts from the
 * state the scene wants.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/EventDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Home/HomePageModel.h"
#include "FeatureUI/Home/HomeRowText.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "Theming/ThemeEngine.h"

#include <QCoroTask>

#include <QQmlEngine>
#include <QVariantList>

namespace vantle {

namespace {

// A Berlin wall-clock time in December 2026, as UTC. Berlin is then one hour ahead, so
// homeBerlin(16, 0) is 23:00 UTC on the 15th.
QDateTime homeBerlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// `key` must be one that EventID::fromStorageKey accepts, because its result is dereferenced
// directly.
CalendarEvent homeSceneEvent(const char* key, const char* title, const QDateTime& start, const QDateTime& end)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(QString::fromLatin1(key));
    event.title = QString::fromUtf8(title);
    event.calendarID = QStringLiteral("work");
    event.start = start;
    event.end = end;
    return event;
}

Participant homeAttendee(const char* name)
{
    Participant attendee;
    attendee.name = QString::fromUtf8(name);
    return attendee;
}

// The title doubles as the identifier, so reminders used together need different titles.
Reminder homeSceneReminder(const char* title, std::optional<ReminderDue> due)
{
    Reminder reminder;
    reminder.id.calendarItemIdentifier = QString::fromUtf8(title);
    reminder.title = QString::fromUtf8(title);
    reminder.due = std::move(due);
    return reminder;
}

// The rows of the home scenes, worked out as the model works them out.
class HomeScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList eventRows MEMBER m_eventRows CONSTANT FINAL)
    Q_PROPERTY(QVariantList reminderRows MEMBER m_reminderRows CONSTANT FINAL)
    Q_PROPERTY(QVariantList noteRows MEMBER m_noteRows CONSTANT FINAL)
    Q_PROPERTY(QDateTime now MEMBER m_now CONSTANT FINAL)

public:
    // All rows are filled in here, before QML can read them; the properties are CONSTANT and
    // announce no later change.
    explicit HomeScene(const QDateTime& now)
        : m_now(now)
    {
        const CalendarHelper calendar { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday };
        // Rows are worded relative to this day, the start of 16 December in Berlin.
        const QDateTime day = homeBerlin(16, 0);
        // Decides which URL schemes count as handled. A fixed answer, true for facetime alone,
        // keeps the rows the same on every machine.
        const auto handled = [](const QString& scheme) { return scheme == QLatin1String("facetime"); };

        // The end is exclusive: midnight to the next midnight covers just the 16th.
        CalendarEvent allDay = homeSceneEvent("holiday", "Team offsite", day, homeBerlin(17, 0));
        allDay.isAllDay = true;
        allDay.location = QStringLiteral("Lakeside Lodge");
        // Runs from 23:00 on the 15th to 1:00 on the 16th, so it begins before the day being
        // shown.
        CalendarEvent overnight = homeSceneEvent("deploy", "Release night", homeBerlin(15, 23), homeBerlin(16, 1));
        // The text starts after a blank line and an indent and is followed by another line, so a
        // one-line preview has to find its words first.
        overnight.notes = QStringLiteral("\n  Watch the dashboards\nsecond line");
        CalendarEvent ended = homeSceneEvent("standup", "Standup", homeBerlin(16, 9), homeBerlin(16, 9, 15));
        ended.url = QUrl(QStringLiteral("https://meet.google.com/abc-defg-hij"));
        ended.attendees = { homeAttendee("Ada Lovelace"), homeAttendee("Grace Hopper"), homeAttendee("Alan Turing") };
        CalendarEvent planning
            = homeSceneEvent("planning", "Quarterly planning with a title long enough to wrap onto a second line and beyond",
                homeBerlin(16, 11), homeBerlin(16, 12, 30));
        // The colon makes the start of this place look like a URL scheme, though it is ordinary
        // text.
        planning.location = QStringLiteral("Room:204, north wing, third floor");
        planning.notes = QStringLiteral("Budget, hiring and the roadmap");
        planning.attendees = { homeAttendee("Bo Berg"), homeAttendee("Cy Chen") };
        CalendarEvent call = homeSceneEvent("call", "Call with Ann", homeBerlin(16, 15), homeBerlin(16, 15, 30));
        call.url = QUrl(QStringLiteral("facetime:ann@example.com"));
        // The reverse case: a web address in the field meant for a place, next to a link whose
        // scheme is handled.
        call.location = QStringLiteral("https://example.org/not-a-place");
        for (const CalendarEvent& event : { allDay, overnight, ended, planning, call }) {
            QVariantMap values = HomeRowText::values(HomeRowText::event(event, day, calendar, handled));
            // An event holds only its calendar's ID, so the colour is added by hand. Planning gets
            // its own and the other four share one.
            values.insert(QStringLiteral("colorHex"),
                event.id.storageKey() == QLatin1String("planning") ? QStringLiteral("#34C759") : QStringLiteral("#5856D6"));
            m_eventRows.append(values);
        }

        Reminder plain = homeSceneReminder("Buy milk", std::nullopt);
        Reminder tagged = homeSceneReminder("Send the quarterly report to finance", ReminderDue::dateTime(homeBerlin(16, 17)));
        tagged.tags = { QStringLiteral("work"), QStringLiteral("finance"), QStringLiteral("urgent") };
        tagged.isFlagged = true;
        tagged.priority = ReminderPriority::high;
        // Due six days before the 16th, against "Water the plants", which is due on the 16th
        // itself and already completed.
        Reminder overdue = homeSceneReminder("Renew passport", ReminderDue::date({ 2026, 12, 10 }));
        overdue.priority = ReminderPriority::medium;
        overdue.tags = { QStringLiteral("home") };
        Reminder done = homeSceneReminder("Water the plants", ReminderDue::date({ 2026, 12, 16 }));
        done.isCompleted = true;
        done.priority = ReminderPriority::low;
        for (const Reminder& reminder : { plain, tagged, overdue, done }) {
            QVariantMap values = HomeRowText::values(HomeRowText::reminder(reminder, calendar, now));
            // The flag goes by title and is not worked out from the due date, so renaming the
            // passport reminder above means renaming it here too.
            values.insert(QStringLiteral("isOverdue"), reminder.title == QLatin1String("Renew passport"));
            m_reminderRows.append(values);
        }

        NoteSummary recipe;
        recipe.id.appleScriptID = QStringLiteral("n1");
        recipe.title = QStringLiteral("Recipes");
        recipe.snippet = QStringLiteral("Lentil soup, two onions, a carrot and cumin");
        recipe.modificationDate = homeBerlin(16, 9, 40);
        recipe.isPinned = true;
        // Has neither a title nor any snippet text, so its row must manage without both.
        NoteSummary untitled;
        untitled.id.appleScriptID = QStringLiteral("n2");
        untitled.snippet = QString();
        untitled.modificationDate = homeBerlin(15, 18);
        // Carries a snippet although it is locked: if those words appear in the picture, the row
        // is giving away a locked note's text.
        NoteSummary locked;
        locked.id.appleScriptID = QStringLiteral("n3");
        locked.title = QStringLiteral("Passwords");
        locked.snippet = QStringLiteral("never shown");
        locked.isLocked = true;
        for (const NoteSummary& note : { recipe, untitled, locked })
            m_noteRows.append(HomeRowText::values(HomeRowText::note(note, now, calendar)));
    }

private:
    QVariantList m_eventRows;
    QVariantList m_reminderRows;
    QVariantList m_noteRows;
    QDateTime m_now;
};

// The page scenes' model over the fixture's services, defaults and clock,
// set up as each scene names.
class HomePageScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::HomePageModel* page MEMBER m_page CONSTANT FINAL)

public:
    // Needs the services and the navigation model to exist already, as both are dereferenced
    // below. The steps run in order: shared state first, then the model, then what is set on the
    // model itself.
    HomePageScene(SceneFixture& fixture, const QString& scene)
    {
        AppServices* services = ServicesSingleton::instance()->services();
        NavigationModel* navigation = NavigationSingleton::instance()->model();
        const QDateTime now = fixture.clock()->now();
        // The starting point for every page scene; some branches below move it again.
        navigation->setFocusedDate(now);
        UserDefaults& defaults = fixture.defaults();
        // home-today, home-loading and home-range-menu match no branch here and use the fixture as
        // it comes.
        if (scene == QLatin1String("home-week-other")) {
            defaults.setString(QStringLiteral("home.range"), QStringLiteral("week"));
            defaults.setBool(QStringLiteral("home.showsOverdueReminders"), true);
            navigation->setFocusedDate(now.addDays(-7));
            // Last week's events: three days with sections, one title long enough to wrap.
            const struct {
                // Counted back from now. With now on Wednesday 16 December 2026, 9, 7 and 5 give
                // Monday 7, Wednesday 9 and Friday 11, all in the week before. If now were a
                // Monday, 9 days back would fall one week too early.
                int daysBack;
                // Not used for an all-day entry, which starts at midnight.
                int hour;
                const char* title;
                bool allDay;
            } lastWeek[] = { { 9, 9, "Sprint review", false }, { 7, 0, "Company holiday", true },
                { 7, 14, "Design critique of the onboarding flow with the whole product team and guests", false },
                { 5, 16, "Coffee with Mira", false } };
            for (const auto& entry : lastWeek) {
                EventDraft draft;
                draft.title = QString::fromUtf8(entry.title);
                draft.isAllDay = entry.allDay;
                draft.calendarID = QStringLiteral("mock-personal");
                // Timed entries count from the start of the day: hour 9 adds 32400 seconds, and
                // the event lasts one hour. An all-day entry ends at the next day's start.
                const QDateTime day = CalendarHelper::current().startOfDay(now.addDays(-entry.daysBack));
                draft.start = entry.allDay ? day : day.addSecs(entry.hour * 3600);
                draft.end = entry.allDay ? day.addDays(1) : draft.start.addSecs(3600);
                // Blocks until the event is stored, so it is there when the model is built.
                QCoro::waitFor(fixture.calendars().createEvent(draft));
            }
        } else if (scene == QLatin1String("home-month-stacked")) {
            defaults.setString(QStringLiteral("home.range"), QStringLiteral("month"));
        } else if (scene == QLatin1String("home-empty")) {
            // Notes are not tied to the focused date, so moving 400 days ahead is not enough and
            // they are deleted one by one.
            navigation->setFocusedDate(now.addDays(400));
            for (const NoteSummary& note : QCoro::waitFor(fixture.notes().notes(std::nullopt)))
                QCoro::waitFor(fixture.notes().deleteNote(note.id));
        } else if (scene == QLatin1String("home-access")) {
            // Two different ways of lacking read access: calendars are refused outright, while
            // reminders may be written but not read.
            fixture.calendars().setAuthorizationStatus(ProviderAuthorization::denied);
            fixture.reminders().setAuthorizationStatus(ProviderAuthorization::writeOnly);
        } else if (scene == QLatin1String("home-no-quote")) {
            fixture.theme().setShowsQuotes(false);
        } else if (scene == QLatin1String("home-scroller-far")) {
            navigation->setFocusedDate(now.addDays(400));
        }
        // Created as a child of this object, after the branches above have prepared everything it
        // is given.
        m_page = new HomePageModel(
            *services, *navigation, defaults, fixture.clock(), [] { return CalendarHelper::current(); }, [] {}, this);
        // The filter belongs to the model, so it can only be set once the model exists.
        if (scene == QLatin1String("home-filter-notes"))
            m_page->setFilterText(QStringLiteral("notes"));
    }

private:
    HomePageModel* m_page = nullptr;
};

// Decides which singleton a scene gets. A new page scene has to be added here, or the hook gives
// it the row holder and HomePageScene is not registered.
const QStringList& homePageScenes()
{
    static const QStringList names { QStringLiteral("home-today"), QStringLiteral("home-week-other"), QStringLiteral("home-month-stacked"),
        QStringLiteral("home-empty"), QStringLiteral("home-access"), QStringLiteral("home-loading"), QStringLiteral("home-filter-notes"),
        QStringLiteral("home-no-quote"), QStringLiteral("home-range-menu"), QStringLiteral("home-scroller-far") };
    return names;
}

// main-window-home needs no singleton: it only pins the clock and steers navigation to the home
// section.
const SceneHookRegistration homeScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene == QLatin1String("main-window-home")) {
        fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
        if (NavigationModel* navigation = NavigationSingleton::instance()->model()) {
            navigation->setFocusedDate(fixture.clock()->now());
            navigation->setSection(SidebarSection::home);
        }
        return;
    }
    if (!scene.startsWith(QLatin1String("home-")))
        return;
    // Has to come before the row holder below, since the page scenes carry the home- prefix as
    // well.
    if (homePageScenes().contains(scene)) {
        // The clock is pinned before the page is built, and the fixture holds the pin after the
        // hook returns.
        fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
        auto page = std::make_shared<HomePageScene>(fixture, scene);
        qmlRegisterSingletonInstance("Vantle.Scenes.HomePage", 1, 0, "HomePageScene", page.get());
        fixture.keep(page);
        return;
    }
    auto holder = std::make_shared<HomeScene>(fixture.clock()->now());
    qmlRegisterSingletonInstance("Vantle.Scenes.Home", 1, 0, "HomeScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "HomeScenes.moc"
