// The Qt Quick Test runner of the contacts page: every engine gets the
// theme, the symbols, the thumbnails and a probe that makes page models over
// fake providers in each state the page shows.
#include "ContactsFakes.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Contacts/ContactsPageModel.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "support/ContactsSampleBook.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// The QML modules are linked in statically, and the linker would drop plugins that nothing refers
// to. These lines refer to them, so that the imports in the QML tests resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ContactsPlugin)

namespace {

// The object the QML tests call to get a page in a given state. It keeps the pages and their
// providers until its own end, so a test may hold on to a page as long as it likes.
class ContactsProbe : public QObject
{
    Q_OBJECT

public:
    // The clock is fixed, so nothing a page shows can depend on the day of the run. Permissions
    // are granted throughout; a refusal comes from the provider's own access value.
    explicit ContactsProbe(const QString& folder)
        : m_defaults(folder + QStringLiteral("/preferences.json"))
        , m_permissions(std::make_shared<vantle::test::GrantedPermissionProbe>())
        , m_navigation([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC); })
    { }
    ~ContactsProbe() override
    {
        // The "loading" reads end while their pages are still there.
        for (const auto& provider : m_providers)
            provider->releaseAll();
        vantle::test::deliverPostedWork();
    }

    // A page model over a provider in the state named: "loading", "denied",
    // "error", "empty", "one", "many" (1,234 contacts) or "book" (the sample
    // book with its two pins).
    Q_INVOKABLE vantle::ContactsPageModel* page(const QString& state)
    {
        // The state is read by separate checks, not one switch: "empty" matches none of them and
        // simply leaves the provider as it was made, and so does a misspelt name.
        auto provider = std::make_shared<vantle::test::GatedContactsProvider>();
        provider->holdContacts = state == QLatin1String("loading");
        provider->failContacts = state == QLatin1String("error");
        if (state == QLatin1String("denied"))
            provider->access = vantle::ProviderAuthorization::denied;
        if (state == QLatin1String("one"))
            provider->contactList = { vantle::test::person("one", "Ann Lee") };
        if (state == QLatin1String("many")) {
            for (int i = 0; i < 1234; ++i)
                provider->contactList.append(vantle::test::person(QString::number(i), QStringLiteral("Person %1").arg(i)));
        }
        // The pages share one set of preferences, so the pins of an earlier "book" page must go
        // before the next page is made. This comes before the book's own pins are written, or they
        // would be lost.
        m_defaults.remove(QStringLiteral("contacts.pinnedIDs"));
        if (state == QLatin1String("book")) {
            provider->contactList = vantle::test::contactsSampleBook();
            vantle::writeDefault(m_defaults, vantle::PreferenceKey::contactsPinnedIDs, vantle::test::contactsSamplePins());
        }
        m_providers.push_back(provider);
        m_pages.push_back(std::make_unique<vantle::ContactsPageModel>(provider, m_permissions, m_navigation, m_defaults));
        // An object without a parent that an invokable method returns would pass to the JavaScript
        // engine, whose garbage collector could delete it while the unique_ptr still owns it.
        QQmlEngine::setObjectOwnership(m_pages.back().get(), QQmlEngine::CppOwnership);
        return m_pages.back().get();
    }
    // Reads the stored value, not a page's copy, so a test can tell that a pin was really written.
    Q_INVOKABLE QStringList storedPins() const { return vantle::readDefault(m_defaults, vantle::PreferenceKey::contactsPinnedIDs); }

private:
    // The pages are handed the three members above the lists, so they are declared last and
    // destroyed before them.
    vantle::UserDefaults m_defaults;
    vantle::PermissionCenter m_permissions;
    vantle::NavigationModel m_navigation;
    std::vector<std::shared_ptr<vantle::test::GatedContactsProvider>> m_providers;
    std::vector<std::unique_ptr<vantle::ContactsPageModel>> m_pages;
};

// Qt Quick Test finds these slots by name and calls them: the first once the application exists,
// the second for each QML engine, the last when the tests are over.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The temporary directories are in place before an engine is made, so code that looks up a
        // path under them does not reach the user's own files.
        m_xdg = std::make_unique<vantle::test::TemporaryXdg>();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        vantle::ContactThumbnailProvider::install(*engine);
        static_cast<void>(vantle::Theme::instance());
        // Made once and registered again for every engine, so the pages and the stored pins are
        // shared between the test files of a run.
        if (!m_probe)
            m_probe = std::make_unique<ContactsProbe>(m_xdg->root());
        qmlRegisterSingletonInstance("Vantle.ContactsTest", 1, 0, "Probe", m_probe.get());
    }
    void cleanupTestCase()
    {
        vantle::test::deliverPostedWork();
        // Destroyed here while the application still runs, since the probe's destructor releases
        // held reads and delivers the work they post.
        m_probe.reset();
    }

private:
    std::unique_ptr<vantle::test::TemporaryXdg> m_xdg;
    std::unique_ptr<ContactsProbe> m_probe;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(contacts, Setup)

#include "ContactsQuickTestMain.moc"

#include "moc_ContactsFakes.cpp"
