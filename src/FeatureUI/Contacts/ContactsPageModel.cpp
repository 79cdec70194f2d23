/*
 * Connects the contacts page to the running app. One constructor looks up the installed services
 * and delegates to the other, which takes them as arguments and builds the contacts model it owns.
 * Actions from the page then go to that model, to the navigation model or to the permission
 * center.
 */
#include "FeatureUI/Contacts/ContactsPageModel.h"

#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/UserDefaults.h"

#include <QPointer>

namespace vantle {

namespace {

AppServices& installedServices()
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    Q_ASSERT_X(services, "ContactsPageModel", "the service container is installed before QML loads");
    return *services;
}

NavigationModel& installedNavigation()
{
    NavigationModel* navigation = NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
    Q_ASSERT_X(navigation, "ContactsPageModel", "the navigation model is installed before QML loads");
    return *navigation;
}

} // namespace

ContactsPageModel::ContactsPageModel(QObject* parent)
    : ContactsPageModel(
        installedServices().contacts(), installedServices().permissions(), installedNavigation(), UserDefaults::standard(), parent)
{ }

// The unique_ptr is the contacts model's only owner, so no QObject parent is passed. The
// referenced objects must outlive this one.
ContactsPageModel::ContactsPageModel(std::shared_ptr<ContactsProviding> provider, PermissionCenter& permissions,
    NavigationModel& navigation, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_permissions(permissions)
    , m_navigation(navigation)
    , m_model(std::make_unique<ContactsModel>(std::move(provider), defaults))
{ }

ContactsPageModel::~ContactsPageModel() = default;

void ContactsPageModel::appear()
{
    m_model->start();
}

void ContactsPageModel::grantAccess()
{
    // The pointer is a parameter, not a capture: the coroutine frame keeps parameters, while
    // captures would die with this temporary lambda once the statement ends.
    [](QPointer<ContactsModel> model) -> QCoro::Task<void> {
        auto request = model->requestAccess();
        co_await std::move(request);
        // The page may have gone while the request was pending, taking the model with it.
        if (!model)
            co_return;
        auto reload = model->reload();
        co_await std::move(reload);
    }(QPointer<ContactsModel>(m_model.get()));
}

void ContactsPageModel::openPermissionSettings()
{
    // Set before the switch, so whatever reacts to the section change already finds it.
    m_navigation.setPendingSettingsSection(QStringLiteral("permissions"));
    m_navigation.setSection(SidebarSection::settings);
}

void ContactsPageModel::restart()
{
    m_permissions.relaunchApp();
}

} // namespace vantle

#include "moc_ContactsPageModel.cpp"
