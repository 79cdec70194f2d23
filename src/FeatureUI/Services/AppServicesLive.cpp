#include "Actions/ActionExecutor.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/LinkPreviewFetcher.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Focus/FocusFinishNotice.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/AppServicesOwned_p.h"
#include "FeatureUI/Services/CalendarAppLauncher.h"
#include "FeatureUI/Services/StartupError.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "PermissionCenter/LivePermissionProbe.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ClipboardStore.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Autostart/LoginItemService.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "Providers/ContactStoreActor.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/LiveCalendarProvider.h"
#include "Providers/LiveContactsProvider.h"
#include "Providers/LiveNotesProvider.h"
#include "Providers/LiveRemindersProvider.h"
#include "RemindersStore/ReminderExtrasReader.h"

#include <QDBusConnection>

namespace vantle {

namespace {

QCoro::Task<void> rebuildWith(std::shared_ptr<SearchIndexCoordinator> coordinator)
{
    QCoro::Task<void> rebuilding = coordinator->rebuild();
    co_await std::move(rebuilding);
}

QCoro::Task<void> startWith(std::shared_ptr<SearchIndexCoordinator> coordinator)
{
    QCoro::Task<void> starting = coordinator->start();
    co_await std::move(starting);
}

} // namespace

std::unique_ptr<AppServices> AppServices::live(ThemeEngine& theme, std::shared_ptr<LocalNotesStore> notesLibrary)
{
    auto permissions = std::make_unique<PermissionCenter>(std::make_shared<LivePermissionProbe>());

    std::shared_ptr<AppDatabase> database;
    try {
        database = AppDatabase::open(AppDatabase::defaultDatabasePath());
    } catch (const VantleError& error) {
        throw StartupError(AppDatabase::openFailureText(error.errorDescription()));
    }
    auto activityLog = std::make_shared<ActivityLogStore>(*database);
    auto searchIndex = std::make_shared<SearchIndexStore>(*database);
    auto links = std::make_shared<LinkStore>(*database);
    auto settings = std::make_shared<SettingsStore>(database->writer());

    auto calendar = std::make_shared<LiveCalendarProvider>(EventStoreActor::shared());
    auto reminders = std::make_shared<LiveRemindersProvider>(
        EventStoreActor::shared(), ReminderExtrasReader(ReminderExtrasReader::defaultStoresDirectory()), FeatureSwitches::shared());
    auto notes = std::make_shared<LiveNotesProvider>(FeatureSwitches::shared(), std::move(notesLibrary));
    auto contacts = std::make_shared<LiveContactsProvider>(ContactStoreActor::shared());

    // One executor over the container's own providers, so writes and reads
    // share one notes snapshot and one change watcher.
    auto executor = std::make_shared<ActionExecutor>(calendar, reminders, notes, activityLog, links, settings);

    auto services = std::make_unique<AppServices>(
        calendar, reminders, notes, contacts, executor, database, activityLog, *permissions, theme, searchIndex);
    services->m_owned = std::make_unique<Owned>();
    services->m_owned->permissions = std::move(permissions);

    // The focus countdown restores a run that outlived the last quit; a run
    // still pending at quit is handed to the user's service manager, which
    // runs this program again to announce its end.
    auto clock = Clock::system();
    auto notice = std::make_shared<FocusFinishNotice>(QDBusConnection::sessionBus(), AutostartLoginItem::defaultProgram(), clock);
    auto timer = std::make_unique<FocusTimer>(UserDefaults::standard(), clock, WakeScheduler::boottime(), std::move(notice));
    services->adoptFocus(std::make_unique<FocusSession>(std::move(timer)));

    // The clipboard history over its own store in the application database;
    // link previews go through a fetcher of their own (no cookies, no cache).
    // It starts watching when the delegate says so.
    auto catalog = std::make_shared<DesktopAppCatalog>();
    services->m_owned->appCatalog = catalog;
    services->setCalendarApp(std::make_shared<CalendarAppLauncher>(catalog));
    services->m_owned->clipboardSource = std::make_unique<QtClipboardSource>();
    services->feedback().setClipboard(services->m_owned->clipboardSource.get());
    std::shared_ptr<ActiveApplication> activeApplication = ActiveApplication::system(catalog);
    services->adoptClipboard(
        std::make_unique<ClipboardHistory>(std::make_shared<ClipboardStore>(*database), *services->m_owned->clipboardSource,
            UserDefaults::standard(), std::make_shared<LinkPreviewFetcher>(), std::move(activeApplication), clock));

    return services;
}

void AppServices::startWork()
{
    if (!m_owned || m_owned->workStarted)
        return;
    m_owned->workStarted = true;
    permissions().refresh();
    if (m_owned->shutDown)
        return;
    // Its passes let the pages' visible reads go first: a page shown at start
    // is read before the index's first pass asks the store for anything.
    auto coordinator
        = std::make_shared<SearchIndexCoordinator>(calendar(), reminders(), notes(), searchIndex(), Clock::system(), visibleReads());
    m_owned->searchIndexCoordinator = coordinator;
    setRebuildSearchIndex([coordinator] { return rebuildWith(coordinator); });
    startWith(coordinator);
}

} // namespace vantle
