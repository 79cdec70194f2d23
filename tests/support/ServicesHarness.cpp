/*
 * Wires a whole AppServices for tests from the bottom up: clock, preferences, theme and
 * permissions, then the mock providers, then wrappers that can make their calls fail, and last the
 * executor and the services, which share those wrappers. The harness keeps the bare mocks as its
 * own members, so a test can reach the data without passing the failure switch. When live notes or
 * contacts are given, the mock is still built, but the services are not connected to it.
 */
#include "support/ServicesHarness.h"

#include "Actions/ActionExecutor.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/FailingCalendarProvider.h"
#include "ProviderMocks/FailingNotesProvider.h"
#include "ProviderMocks/FailingRemindersProvider.h"
#include "Providers/LiveNotesProvider.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/TestSupport.h"

namespace vantle::test {

namespace {

NotesObjectID objectID(const QString& id)
{
    return { id, std::nullopt, std::nullopt };
}

} // namespace

QString ServicesHarness::themeFolder()
{
    return QStringLiteral(VANTLE_THEME_SOURCE_RESOURCES);
}

ServicesHarness::ServicesHarness()
    : ServicesHarness(Options {})
{ }

// Members are built in the order the header declares them, which this list follows: the theme
// needs *defaults and the log needs *database. `failures` is made by its initialiser in the
// header, so it is ready before the body runs.
ServicesHarness::ServicesHarness(Options options)
    : clock(std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC)))
    , defaults(std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("preferences.json"))))
    , theme(std::make_unique<ThemeEngine>(ThemeLoader(themeFolder()), *defaults, nullptr))
    , permissions(std::make_unique<PermissionCenter>(
          options.permissionProbe ? options.permissionProbe : std::make_shared<GrantedPermissionProbe>()))
    , database(AppDatabase::inMemory())
    , log(std::make_shared<ActivityLogStore>(*database))
{
    const CalendarSourceSummary source { QStringLiteral("src-1"), QStringLiteral("On This Computer") };
    // An empty list in the options counts as given and leaves no calendars; only an unset one
    // falls back to "Work".
    calendar = std::make_shared<MockCalendarProvider>(ProviderAuthorization::fullAccess,
        options.calendars.value_or(QList<CalendarSummary> {
            { QStringLiteral("cal-1"), QStringLiteral("Work"), QStringLiteral("#3366FF"), source, CalendarEntity::event, true } }),
        QList<CalendarEvent> {}, std::nullopt, clock);
    // A provider passed in is used as it is: it gets neither the two sample lists nor this
    // harness's clock.
    reminders = options.reminders ? options.reminders
                                  : std::make_shared<MockRemindersProvider>(ProviderAuthorization::fullAccess,
                                      QList<CalendarSummary> { { QStringLiteral("list-1"), QStringLiteral("Tasks"),
                                                                   QStringLiteral("#33AA55"), source, CalendarEntity::reminder, true },
                                          { QStringLiteral("list-2"), QStringLiteral("Errands"), QStringLiteral("#FF9900"), source,
                                              CalendarEntity::reminder, true } },
                                      QList<Reminder> {}, std::nullopt, clock);
    const NoteAccount account { objectID(QStringLiteral("x-account-1")), QStringLiteral("On My Computer") };
    const NoteFolder folderNotes { objectID(QStringLiteral("x-folder-1")), QStringLiteral("Notes"), account.id, std::nullopt,
        NoteFolder::Kind::regular };
    notes = std::make_shared<MockNotesProvider>(QList<NoteAccount> { account }, QList<NoteFolder> { folderNotes },
        QList<MockNotesProvider::Note> {}, QSet<NotesObjectID> {}, NotesAccessMode::full(), clock);
    contacts = std::make_shared<MockContactsProvider>(options.contacts, options.contactPhotos, ProviderAuthorization::fullAccess);

    // The three wrappers are handed the same `failures` object that the harness exposes. Contacts
    // get no such wrapper.
    auto failingCalendar = std::make_shared<FailingCalendarProvider>(calendar, failures);
    auto failingReminders = std::make_shared<FailingRemindersProvider>(reminders, failures);
    auto failingNotes = options.liveNotes ? std::make_shared<FailingNotesProvider>(options.liveNotes, failures)
                                          : std::make_shared<FailingNotesProvider>(notes, failures);
    // The lambda holds its own share of the clock and asks it at each call instead of keeping one
    // time.
    executor = std::make_shared<ActionExecutor>(failingCalendar, failingReminders, failingNotes, log,
        std::make_shared<LinkStore>(*database), std::make_shared<SettingsStore>(database->writer()), [c = clock] { return c->now(); });
    // Otherwise the pointer stays null and is handed to the services that way.
    if (options.withSearchIndex)
        givenSearchIndex = std::make_shared<SearchIndexStore>(*database);
    std::shared_ptr<ContactsProviding> contactsProvider = options.liveContacts ? options.liveContacts : contacts;
    services = std::make_unique<AppServices>(
        failingCalendar, failingReminders, failingNotes, contactsProvider, executor, database, log, *permissions, *theme, givenSearchIndex);
}

// The services go first, while the theme and permissions they were built on still exist. The body
// belongs in this file because the unique_ptr members can only be deleted where their types,
// merely forward-declared in the header, are complete.
ServicesHarness::~ServicesHarness()
{
    services.reset();
}

// Goes to `reminders` and not to the failing wrapper, so a test can still seed data with failures
// switched on.
Reminder ServicesHarness::addReminder(const QString& title, const QString& listID)
{
    ReminderDraft draft;
    draft.title = title;
    draft.listID = listID;
    return await(reminders->createReminder(draft));
}

} // namespace vantle::test
