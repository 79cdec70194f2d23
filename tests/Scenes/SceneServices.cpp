/*
 * Gives a scene the services its views read, built over the fixture's mocks, clock and theme and
 * an in-memory database. The executor and AppServices share the same providers and activity log,
 * so actions and views work on the same data. The objects sit in one SceneServices, which the
 * fixture keeps, while the QML singletons are handed plain pointers into it.
 */
#include "SceneFixture.h"

#include "Actions/ActionExecutor.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/ContactsSampleBook.h"
#include "support/ServicesHarness.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)

namespace vantle {

namespace {

// Lets a scene raise the toast it shows (SceneToasts in Vantle.Scenes).
class SceneToasts : public QObject
{
    Q_OBJECT

public:
    explicit SceneToasts(AppServices& services)
        : m_services(services)
    { }

    Q_INVOKABLE void show(const QString& message, bool undoable, bool isError)
    {
        // Stays empty unless undoable; otherwise the toast carries an undo that does nothing when
        // called.
        std::optional<ToastUndo> undo;
        if (undoable)
            undo = ToastUndo::local([] {});
        // Five minutes outlasts the render's animation steps, 20 of 250 ms (5 s) and at most 8
        // more (2 s).
        m_services.toasts().show(Toast(message, std::move(undo), isError), std::chrono::minutes(5));
    }

private:
    AppServices& m_services;
};

// Members are destroyed in reverse order: toasts before the services it refers to, and services
// before the permissions it was built with.
struct SceneServices {
    std::unique_ptr<PermissionCenter> permissions;
    std::shared_ptr<MockContactsProvider> contacts;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<NavigationModel> navigation;
    std::unique_ptr<SceneToasts> toasts;

    ~SceneServices()
    {
        // Runs before any member is destroyed, so neither singleton is left with a dangling
        // pointer.
        ServicesSingleton::install(nullptr);
        NavigationSingleton::install(nullptr);
    }
};

} // namespace

void installSceneServices(SceneFixture& fixture)
{
    auto scene = std::make_shared<SceneServices>();
    auto database = AppDatabase::inMemory();
    auto log = std::make_shared<ActivityLogStore>(*database);
    auto calendar = fixture.sharedCalendars();
    auto reminders = fixture.sharedReminders();
    auto notes = fixture.sharedNotes();
    // The lambda holds its own share of the clock, so an executor that outlives the fixture can
    // still tell the time.
    auto executor = std::make_shared<ActionExecutor>(calendar, reminders, notes, log, std::make_shared<LinkStore>(*database),
        std::make_shared<SettingsStore>(database->writer()), [clock = fixture.clock()] { return clock->now(); });
    scene->permissions = std::make_unique<PermissionCenter>(std::make_shared<test::GrantedPermissionProbe>());
    scene->contacts = std::make_shared<MockContactsProvider>(
        test::contactsSampleBook(), test::contactsSamplePhotos(), ProviderAuthorization::fullAccess);
    scene->services = std::make_unique<AppServices>(
        calendar, reminders, notes, scene->contacts, executor, database, log, *scene->permissions, fixture.theme());
    scene->navigation = std::make_unique<NavigationModel>([clock = fixture.clock()] { return clock->now(); });
    scene->toasts = std::make_unique<SceneToasts>(*scene->services);
    ServicesSingleton::install(scene->services.get());
    NavigationSingleton::install(scene->navigation.get());
    // Registered again for each fixture, as each has its own toasts object; the scene's QML is
    // loaded after this.
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "SceneToasts", scene->toasts.get());
    // Without this the services would be destroyed on return. The fixture declares its kept
    // objects after its theme, so they are destroyed before it.
    fixture.keep(scene);
}

} // namespace vantle

#include "SceneServices.moc"
