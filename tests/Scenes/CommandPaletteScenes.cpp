/*
 * Stages the command palette for scenes named "palette-..." and for "main-window-command-palette".
 * The hook at the end filters by scene name, builds a PaletteScene on the installed navigation and
 * registers it for QML. The constructor works in a fixed order: stores and services, index
 * contents, palette model, opening, then the query the scene name asks for. It waits where results
 * come late, so the scene starts with its rows in place.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "Actions/ActionExecutor.h"
#include "FeatureUI/CommandPalette/CommandPaletteModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SearchIndexStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlEngine>

namespace vantle {

namespace {

// The palette of a scene, over services with a search index of their own
// (the notes its note rows find) and the installed navigation.
class PaletteScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::CommandPaletteModel* palette READ palette CONSTANT FINAL)

public:
    PaletteScene(SceneFixture& fixture, NavigationModel& navigation, const QString& scene)
    {
        m_database = AppDatabase::inMemory();
        auto log = std::make_shared<ActivityLogStore>(*m_database);
        auto calendar = fixture.sharedCalendars();
        auto reminders = fixture.sharedReminders();
        auto notes = fixture.sharedNotes();
        // The executor asks the fixture's clock for the time at each call. The lambda captures the
        // clock itself, not the fixture reference, which is only a parameter here.
        auto executor = std::make_shared<ActionExecutor>(calendar, reminders, notes, log, std::make_shared<LinkStore>(*m_database),
            std::make_shared<SettingsStore>(m_database->writer()), [clock = fixture.clock()] { return clock->now(); });
        m_permissions = std::make_unique<PermissionCenter>(std::make_shared<test::GrantedPermissionProbe>());
        m_contacts
            = std::make_shared<MockContactsProvider>(QList<Contact> {}, QHash<QString, QByteArray> {}, ProviderAuthorization::fullAccess);
        m_index = std::make_shared<SearchIndexStore>(*m_database);
        m_services = std::make_unique<AppServices>(
            calendar, reminders, notes, m_contacts, executor, m_database, log, *m_permissions, fixture.theme(), m_index);
        const QDateTime now = fixture.clock()->now();
        // "plan" stands in the title and text of the first note but only in the text of the
        // second, so the palette-notes query has a match of either kind to look for.
        const QList<SearchDocument> documents {
            { { ItemKind::note, QStringLiteral("x-note-plan") }, QStringLiteral("Trip plan"),
                QStringLiteral("Lisbon in spring: flights, the hotel near the river and a plan for each day"), std::nullopt, std::nullopt,
                std::nullopt, now },
            { { ItemKind::note, QStringLiteral("x-note-garden") }, QStringLiteral("Garden"),
                QStringLiteral("Plant the tulips before the first frost; plan the beds"), std::nullopt, std::nullopt, std::nullopt, now },
        };
        // Awaited before the palette exists, so that no query can run against an index still being
        // filled.
        test::await(m_index->upsert(documents));
        // Zone, locale and first weekday are fixed here so that the rows do not follow the
        // machine's settings.
        m_palette = std::make_unique<CommandPaletteModel>(*m_services, navigation, fixture.defaults(), fixture.clock(),
            CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday));
        navigation.setCommandPaletteVisible(true);
        m_palette->open();
        test::spinUntil([this] { return m_palette->rows()->count() > 0; });
        if (scene == QLatin1String("palette-query") || scene == QLatin1String("main-window-command-palette"))
            m_palette->setQuery(QStringLiteral("cal"));
        else if (scene == QLatin1String("palette-lists"))
            m_palette->setQuery(QStringLiteral("milk #"));
        else if (scene == QLatin1String("palette-notes"))
            m_palette->setQuery(QStringLiteral("plan"));
        else if (scene == QLatin1String("palette-empty"))
            m_palette->setQuery(QStringLiteral("\t"));
        // The wait above was already met by the rows of the freshly opened palette. Note hits come
        // from the index after the query is set, so they need a wait of their own.
        if (scene == QLatin1String("palette-notes"))
            test::spinUntil([this] { return !m_palette->noteHits().isEmpty(); });
        // main-window-command-palette types the same "cal" but leaves the selection where the
        // query put it.
        if (scene == QLatin1String("palette-query"))
            m_palette->moveSelection(2);
    }

    ~PaletteScene() override
    {
        // The palette was built on *m_services, so it must go first. Member order would give the
        // same sequence; the explicit resets keep it if the members are ever rearranged.
        m_palette.reset();
        m_services.reset();
    }

    [[nodiscard]] CommandPaletteModel* palette() const { return m_palette.get(); }

private:
    std::shared_ptr<AppDatabase> m_database;
    // AppServices is given the object behind this pointer, so it stays declared above m_services
    // and is destroyed after it.
    std::unique_ptr<PermissionCenter> m_permissions;
    std::shared_ptr<MockContactsProvider> m_contacts;
    std::shared_ptr<SearchIndexStore> m_index;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<CommandPaletteModel> m_palette;
};

const SceneHookRegistration paletteScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("palette-")) && scene != QLatin1String("main-window-command-palette"))
        return;
    NavigationModel* navigation = NavigationSingleton::instance()->model();
    if (!navigation)
        return;
    if (scene == QLatin1String("main-window-command-palette"))
        navigation->setSection(SidebarSection::calendar);
    // Registering a singleton instance does not make the QML engine its owner. Without keep() the
    // scene would be destroyed when this hook returns, leaving QML with a dangling pointer.
    auto holder = std::make_shared<PaletteScene>(fixture, *navigation, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.CommandPalette", 1, 0, "PaletteScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "CommandPaletteScenes.moc"
