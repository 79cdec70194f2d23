/*
 * Stages the contacts page for scenes named "contacts-..." and turns the main window to its
 * contacts section for "main-window-contacts". ContactsScene starts from the sample book, cuts it
 * down or changes the access as the scene name asks, then wraps or replaces the provider and
 * builds the page model over the result. Two small providers serve single states: one leaves the
 * authorization question open, the other reports file issues beside the contacts.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/ProviderError.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Contacts/ContactsPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/FailingContactsProvider.h"
#include "ProviderMocks/MockContactsProvider.h"
#include "support/ContactsSampleBook.h"
#include "support/ServicesHarness.h"

#include <QQmlEngine>

namespace vantle {

namespace {

// A provider whose first answer never comes: the page before its first load.
class SceneUnansweredContacts final : public ContactsProviding
{
public:
    QCoro::Task<ProviderAuthorization> authorizationStatus() override
    {
        QCoro::Task<void> unanswered = SceneFixture::untilTheSceneEnds();
        // The coroutine suspends here, and fullAccess is returned only if the awaited task
        // finishes. A caller awaiting the status stays pending with it.
        co_await std::move(unanswered);
        co_return ProviderAuthorization::fullAccess;
    }
    // The other overrides answer at once with empty or negative values, so the authorization
    // status is the one call that holds a caller up.
    QCoro::Task<bool> requestAccess() override { co_return false; }
    QCoro::Task<QList<Contact>> contacts() override { co_return QList<Contact> {}; }
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString) override { co_return std::nullopt; }
    ChangeStream changes() override { return {}; }
};

// The sample book as read from a folder where some files could not be read whole.
class SceneContactsWithUnreadFiles final : public ContactsProviding
{
public:
    explicit SceneContactsWithUnreadFiles(std::shared_ptr<ContactsProviding> inner)
        : m_inner(std::move(inner))
    { }
    QCoro::Task<ProviderAuthorization> authorizationStatus() override { return m_inner->authorizationStatus(); }
    QCoro::Task<bool> requestAccess() override { return m_inner->requestAccess(); }
    QCoro::Task<QList<Contact>> contacts() override { return m_inner->contacts(); }
    // The one method that does not simply forward. It reads through the inner provider's
    // contacts() and sets the issues itself, so the full book and the two file issues arrive in
    // the same answer.
    QCoro::Task<ContactsRead> readContacts() override
    {
        auto reading = m_inner->contacts();
        ContactsRead read;
        read.contacts = co_await std::move(reading);
        read.issues = { { QStringLiteral("personal/export-2019.vcf"), ContactsFileIssue::Kind::cardsOverLimit, 80000, 20000 },
            { QStringLiteral("work/broken.vcf"), ContactsFileIssue::Kind::unreadable, 0, 0 } };
        co_return read;
    }
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) override { return m_inner->thumbnail(std::move(contactID)); }
    ChangeStream changes() override { return m_inner->changes(); }

private:
    std::shared_ptr<ContactsProviding> m_inner;
};

// The contacts page of a scene over the sample book, or the book a state needs.
class ContactsScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::ContactsPageModel* page READ page CONSTANT FINAL)

public:
    ContactsScene(SceneFixture& fixture, const QString& scene)
    {
        QList<Contact> book = test::contactsSampleBook();
        ProviderAuthorization access = ProviderAuthorization::fullAccess;
        if (scene == QLatin1String("contacts-empty"))
            book.clear();
        if (scene == QLatin1String("contacts-access"))
            access = ProviderAuthorization::denied;
        // Both scenes cut the book down to the contacts whose ids are listed: "max" and "long" for
        // contacts-phones, "long" and "anna" for contacts-card-long.
        if (scene == QLatin1String("contacts-card-long") || scene == QLatin1String("contacts-phones")) {
            const QStringList shown = scene == QLatin1String("contacts-phones")
                ? QStringList { QStringLiteral("max"), QStringLiteral("long") }
                : QStringList { QStringLiteral("long"), QStringLiteral("anna") };
            QList<Contact> few;
            // Walking the book rather than the id list keeps the book's order, and an id the book
            // lacks adds nothing. std::as_const keeps the loop from detaching the implicitly
            // shared list.
            for (const Contact& contact : std::as_const(book)) {
                if (shown.contains(contact.id))
                    few.append(contact);
            }
            book = few;
        }
        // Held through the interface so that the scenes below can wrap or replace it. Book and
        // access must be final by this point, because the mock is built from them.
        std::shared_ptr<ContactsProviding> provider = std::make_shared<MockContactsProvider>(book, test::contactsSamplePhotos(), access);
        if (scene == QLatin1String("contacts-error")) {
            // The failure is registered under the call name "contacts()", which has to match the
            // name the failing provider looks up. The mock stays underneath as the wrapped
            // provider.
            auto failures = std::make_shared<CallFailures>();
            failures->failAlways(
                QStringLiteral("contacts()"), ProviderError::underlying(QStringLiteral("The address book folder is unreadable.")));
            provider = std::make_shared<FailingContactsProvider>(provider, failures);
        }
        if (scene == QLatin1String("contacts-read-notice"))
            provider = std::make_shared<SceneContactsWithUnreadFiles>(provider);
        // This replaces the mock instead of wrapping it, so the sample book plays no part in the
        // loading scene.
        if (scene == QLatin1String("contacts-loading"))
            provider = std::make_shared<SceneUnansweredContacts>();
        // Pins are written before the page model is built on the same defaults. The two cut-down
        // books go without them, while contacts-empty still gets pins although its book holds no
        // contacts.
        if (scene != QLatin1String("contacts-card-long") && scene != QLatin1String("contacts-phones"))
            writeDefault(fixture.defaults(), PreferenceKey::contactsPinnedIDs, test::contactsSamplePins());
        m_permissions = std::make_unique<PermissionCenter>(std::make_shared<test::GrantedPermissionProbe>());
        // A navigation model of the scene's own, so what the page does with it leaves the
        // installed one alone.
        m_navigation = std::make_unique<NavigationModel>([clock = fixture.clock()] { return clock->now(); });
        m_provider = provider;
        m_page = std::make_unique<ContactsPageModel>(provider, *m_permissions, *m_navigation, fixture.defaults());
        if (scene == QLatin1String("contacts-search-empty"))
            m_page->model()->setSearchText(QStringLiteral("Zebra crossing"));
    }

    [[nodiscard]] ContactsPageModel* page() const { return m_page.get(); }

private:
    std::shared_ptr<ContactsProviding> m_provider;
    // The page model is given the objects behind the next two pointers, so both stay declared
    // above m_page and outlive it.
    std::unique_ptr<PermissionCenter> m_permissions;
    std::unique_ptr<NavigationModel> m_navigation;
    std::unique_ptr<ContactsPageModel> m_page;
};

const SceneHookRegistration contactsScenes([](SceneFixture& fixture, const QString& scene) {
    // Runs ahead of the name checks, so main-window-contacts has the thumbnail provider too,
    // although it builds no ContactsScene.
    ContactThumbnailProvider::install(fixture.engine());
    if (scene == QLatin1String("main-window-contacts")) {
        if (NavigationModel* navigation = NavigationSingleton::instance()->model())
            navigation->setSection(SidebarSection::contacts);
        return;
    }
    if (!scene.startsWith(QLatin1String("contacts-")))
        return;
    auto holder = std::make_shared<ContactsScene>(fixture, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.Contacts", 1, 0, "ContactsScene", holder.get());
    // The fixture's share keeps the scene alive after the hook returns; the QML registration holds
    // a plain pointer.
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "ContactsScenes.moc"
