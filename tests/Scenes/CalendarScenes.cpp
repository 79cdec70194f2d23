/*
 * Builds a complete calendar page for each calendar scene: a mock provider with fixed events, an
 * in-memory database, services, navigation and the page model. Reminders, notes, theme, defaults
 * and clock come from the fixture, while the rest belongs to the scene. The scene name selects the
 * events, the access level, the search documents and finally the view mode and selection. The hook
 * registers the finished object with QML and hands it to the fixture to keep.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "Actions/ActionExecutor.h"
#include "FeatureUI/Calendar/CalendarPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlEngine>

namespace vantle {

namespace {

// Takes a wall time in December 2026 in Berlin and returns it in UTC. Berlin is one hour ahead in
// winter, so day 16 at 9:30 becomes 08:30 UTC.
QDateTime sceneBerlin(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// Titles and locations are decoded as UTF-8, which names such as Café need; identifiers are plain
// ASCII. A null location leaves the field unset.
CalendarEvent sceneEvent(const char* id, const char* title, const char* calendar, const QDateTime& start, const QDateTime& end,
    bool allDay = false, const char* location = nullptr)
{
    CalendarEvent event;
    event.id.calendarItemIdentifier = QString::fromLatin1(id);
    event.title = QString::fromUtf8(title);
    event.calendarID = QString::fromLatin1(calendar);
    event.start = start;
    event.end = end;
    event.isAllDay = allDay;
    if (location)
        event.location = QString::fromUtf8(location);
    return event;
}

// The page of a calendar scene, over a calendar store and a search index of its own.
class CalendarScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::CalendarPageModel* page READ page CONSTANT FINAL)

public:
    CalendarScene(SceneFixture& fixture, const QString& scene)
    {
        // These two scenes keep their calendars and lose only the events, so an empty page is not
        // the same as one without calendars.
        const bool empty = scene == QLatin1String("calendar-agenda-empty") || scene == QLatin1String("calendar-search-empty");
        const CalendarSourceSummary local { QStringLiteral("local"), QStringLiteral("On This Computer") };
        const CalendarSourceSummary work { QStringLiteral("work"), QStringLiteral("Acme Corp") };
        // The colours are uneven on purpose of coverage: two have six digits, one has eight, and
        // one is not a colour at all, so the page has to cope with each form.
        QList<CalendarSummary> calendars {
            { QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#34C759"), local, CalendarEntity::event, true },
            { QStringLiteral("family"), QStringLiteral("Family"), QStringLiteral("#FF9500CC"), local, CalendarEntity::event, true },
            { QStringLiteral("team"), QStringLiteral("Team"), QStringLiteral("#3478F6"), work, CalendarEntity::event, true },
            { QStringLiteral("holidays"), QStringLiteral("Holidays"), QStringLiteral("not a colour"), work, CalendarEntity::event, false },
        };
        // An exported calendar dropped into a folder: its row says so.
        if (scene == QLatin1String("calendar-visibility"))
            calendars[1].unreadableFiles
                = { QStringLiteral("export.ics: the file holds 41 more items with other UIDs; only the first is shown") };
        QList<CalendarEvent> events;
        // Scenes further down pick events by position, so new ones must not be inserted ahead of
        // those. All-day events end at midnight after their last day: the market runs from day 16
        // at 0:00 to day 17 at 0:00 and covers one day.
        if (!empty) {
            events = {
                sceneEvent("e1", "Team Standup", "team", sceneBerlin(16, 9, 30), sceneBerlin(16, 9, 45), false, "Room 4"),
                sceneEvent("e2", "Lunch with Sam", "home", sceneBerlin(16, 12, 30), sceneBerlin(16, 13, 30), false, "Café Lindner"),
                sceneEvent("e3", "Christmas market", "family", sceneBerlin(16, 0, 0), sceneBerlin(17, 0, 0), true),
                sceneEvent("e4", "Quarterly planning review with the whole product and design group", "team", sceneBerlin(17, 14),
                    sceneBerlin(17, 16)),
                sceneEvent("e5", "Dentist", "home", sceneBerlin(18, 8, 15), sceneBerlin(18, 9), false, "123 Main St"),
                sceneEvent("e6", "Office party", "holidays", sceneBerlin(18, 18), sceneBerlin(18, 23)),
                sceneEvent("e7", "Flight to Lisbon", "family", sceneBerlin(21, 7, 5), sceneBerlin(21, 10, 40)),
            };
        }
        // The week, month and recurring scenes add their events after the seven above, which puts
        // the first added one, g1, at index 7.
        const bool grid = scene.startsWith(QLatin1String("calendar-week")) || scene.startsWith(QLatin1String("calendar-month"))
            || scene == QLatin1String("calendar-recurring");
        if (grid) {
            // Runs from 9:00 to 10:30 and so overlaps the 1:1 from 10:00 to 11:00 by half an hour,
            // which makes the grid place two events side by side.
            CalendarEvent review
                = sceneEvent("g1", "Design review", "team", sceneBerlin(16, 9), sceneBerlin(16, 10, 30), false, "https://zoom.us/j/123456");
            CalendarEvent oneOnOne = sceneEvent("g2", "1:1 with Alex", "team", sceneBerlin(16, 10), sceneBerlin(16, 11));
            for (const char* name : { "Alex Kim", "Maria Lopez", "Sam Lee", "Jo Park" }) {
                Participant person;
                person.name = QString::fromLatin1(name);
                oneOnOne.attendees.append(person);
            }
            // Shapes that strain a grid: an all-day event over days 14, 15 and 16, a call from
            // 22:00 to 1:00 across midnight, and a coffee of 20 minutes. The lesson on day 3 and
            // the demo on day 10 fall outside the week of Monday 14 and show in the month.
            events << review << oneOnOne << sceneEvent("g3", "Anna's Birthday", "family", sceneBerlin(16, 0), sceneBerlin(17, 0), true)
                   << sceneEvent("g4", "Conference", "team", sceneBerlin(14, 0), sceneBerlin(17, 0), true)
                   << sceneEvent("g5", "Gym", "home", sceneBerlin(15, 7), sceneBerlin(15, 8))
                   << sceneEvent("g6", "Late call", "team", sceneBerlin(19, 22), sceneBerlin(20, 1))
                   << sceneEvent("g7", "Coffee", "home", sceneBerlin(16, 15), sceneBerlin(16, 15, 20))
                   << sceneEvent("g8", "Book club", "family", sceneBerlin(16, 19), sceneBerlin(16, 21))
                   << sceneEvent("g9", "Piano lesson", "home", sceneBerlin(3, 17), sceneBerlin(3, 18))
                   << sceneEvent("g10", "Sprint demo", "team", sceneBerlin(10, 15), sceneBerlin(10, 16));
            CalendarEvent weekly = sceneEvent("g11", "Weekly sync", "team", sceneBerlin(15, 11), sceneBerlin(15, 12));
            // The occurrence start equals the event's own start, which marks this as one
            // occurrence of a series; the rule itself keeps its default values.
            weekly.id.occurrenceStart = sceneBerlin(15, 11);
            weekly.recurrence = RecurrenceRule {};
            events << weekly;
        }
        // The denied scene still passes the full event list to the provider, so what the page
        // shows there depends on the access level and not on missing data.
        const ProviderAuthorization access
            = scene == QLatin1String("calendar-access") ? ProviderAuthorization::denied : ProviderAuthorization::fullAccess;
        m_calendar = std::make_shared<MockCalendarProvider>(access, calendars, events, QStringLiteral("home"), fixture.clock());
        // The log, link store and search index are built on a reference to this database, so the
        // scene holds it for as long as they are in use.
        m_database = AppDatabase::inMemory();
        auto log = std::make_shared<ActivityLogStore>(*m_database);
        auto calendar = m_calendar;
        auto reminders = fixture.sharedReminders();
        auto notes = fixture.sharedNotes();
        // The callback captures the clock itself rather than the fixture, and action times follow
        // the scene's clock instead of the system's.
        auto executor = std::make_shared<ActionExecutor>(calendar, reminders, notes, log, std::make_shared<LinkStore>(*m_database),
            std::make_shared<SettingsStore>(m_database->writer()), [clock = fixture.clock()] { return clock->now(); });
        m_permissions = std::make_unique<PermissionCenter>(std::make_shared<test::GrantedPermissionProbe>());
        m_contacts
            = std::make_shared<MockContactsProvider>(QList<Contact> {}, QHash<QString, QByteArray> {}, ProviderAuthorization::fullAccess);
        m_index = std::make_shared<SearchIndexStore>(*m_database);
        m_services = std::make_unique<AppServices>(
            calendar, reminders, notes, m_contacts, executor, m_database, log, *m_permissions, fixture.theme(), m_index);
        // Stored before the page model is made, so the hidden calendar is already in the settings
        // when the page first reads them.
        if (scene == QLatin1String("calendar-visibility"))
            m_services->settings()->setJsonText(QStringLiteral(R"(["team"])"), QStringLiteral("calendar.hiddenCalendarIDs"));
        // The documents are written by hand, not indexed from the events above. The last has
        // neither start nor end, which covers a hit without a date. The empty search scene gets no
        // documents.
        if (scene == QLatin1String("calendar-search")) {
            const QList<SearchDocument> documents {
                { { ItemKind::event, QStringLiteral("e4") }, QStringLiteral("Quarterly planning review"),
                    QStringLiteral("Agenda: roadmap, hiring plan and the planning of the offsite"), QStringLiteral("Team"),
                    sceneBerlin(17, 14), sceneBerlin(17, 16), fixture.clock()->now() },
                // All day, as the store reads one: to the last second of its day.
                { { ItemKind::event, QStringLiteral("e6") }, QStringLiteral("Planning day"), QString(), QStringLiteral("Team"),
                    sceneBerlin(18, 0), sceneBerlin(19, 0).addSecs(-1), fixture.clock()->now() },
                { { ItemKind::event, QStringLiteral("e9") }, QStringLiteral("Planning poker"),
                    QStringLiteral("Sprint planning for the app"), QStringLiteral("Team"), std::nullopt, std::nullopt,
                    fixture.clock()->now() },
            };
            // The index must be filled before the search text is set below, or the query could run
            // against an empty index.
            test::await(m_index->upsert(documents));
        }
        m_navigation = std::make_unique<NavigationModel>([clock = fixture.clock()] { return clock->now(); });
        m_page = std::make_unique<CalendarPageModel>(*m_services, *m_navigation, fixture.defaults(), fixture.clock(),
            CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday));
        if (scene.startsWith(QLatin1String("calendar-agenda")) || scene == QLatin1String("calendar-narrow")
            || scene == QLatin1String("calendar-visibility"))
            m_page->model()->setViewMode(CalendarModel::ViewMode::agenda);
        // The prefix takes in the empty search scene too, so both look for the same word and
        // differ only in what there is to find.
        if (scene.startsWith(QLatin1String("calendar-search"))) {
            m_page->model()->setViewMode(CalendarModel::ViewMode::agenda);
            m_page->toggleSearchField();
            m_page->setSearchText(QStringLiteral("planning"));
        }
        // Index 1 is the lunch, e2. The name is compared in full because the empty agenda scene
        // shares the prefix and has no event to index.
        if (scene == QLatin1String("calendar-agenda"))
            m_navigation->showEventDetails(events[1].id);
        if (scene.startsWith(QLatin1String("calendar-month")))
            m_page->model()->setViewMode(CalendarModel::ViewMode::month);
        if (scene == QLatin1String("calendar-week-today-first"))
            fixture.defaults().setInteger(QStringLiteral("calendar.weekStart"), 4);
        // Index 7 is the design review, g1, the first of the grid events. It exists here because
        // this scene name also matches the grid prefix.
        if (scene == QLatin1String("calendar-week"))
            m_navigation->setSelection(ItemSelection::event(events[7].id));
    }

    // The page was built from references to the navigation and services, so it goes first. Reverse
    // member order gives the same sequence; spelling it out keeps it right if the fields are
    // rearranged.
    ~CalendarScene() override
    {
        m_page.reset();
        m_navigation.reset();
        m_services.reset();
    }

    [[nodiscard]] CalendarPageModel* page() const { return m_page.get(); }

private:
    std::shared_ptr<MockCalendarProvider> m_calendar;
    std::shared_ptr<AppDatabase> m_database;
    // Passed by reference to the services, so it has to stay declared above them.
    std::unique_ptr<PermissionCenter> m_permissions;
    std::shared_ptr<MockContactsProvider> m_contacts;
    std::shared_ptr<SearchIndexStore> m_index;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<NavigationModel> m_navigation;
    std::unique_ptr<CalendarPageModel> m_page;
};

// Unlike scenes that use the installed services, this one needs none in place, because the holder
// builds its own.
const SceneHookRegistration calendarScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("calendar-")))
        return;
    auto holder = std::make_shared<CalendarScene>(fixture, scene);
    // QML gets a bare pointer here; the shared pointer given to the fixture is what keeps the page
    // alive after the hook returns.
    qmlRegisterSingletonInstance("Vantle.Scenes.Calendar", 1, 0, "CalendarScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "CalendarScenes.moc"
