#pragma once

#include "FeatureUI/Contacts/ContactsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

class AppServices;
class ContactsProviding;
class NavigationModel;
class PermissionCenter;
class UserDefaults;

// The contacts page's model and the actions of its access card. The page
// makes one over the installed services, the navigation model and the
// standard user defaults; tests and scenes hand in their own.
class ContactsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::ContactsModel* model READ model CONSTANT FINAL)

public:
    explicit ContactsPageModel(QObject* parent = nullptr);
    ContactsPageModel(std::shared_ptr<ContactsProviding> provider, PermissionCenter& permissions, NavigationModel& navigation,
        UserDefaults& defaults, QObject* parent = nullptr);
    ~ContactsPageModel() override;

    [[nodiscard]] ContactsModel* model() const { return m_model.get(); }

    // The page came on screen: the model starts once.
    Q_INVOKABLE void appear();
    // Asks for access, then reloads whatever the answer; finishes even when the page goes.
    Q_INVOKABLE void grantAccess();
    // Vantle's own permissions page: consent for contacts is ours.
    Q_INVOKABLE void openPermissionSettings();
    Q_INVOKABLE void restart();

private:
    PermissionCenter& m_permissions;
    NavigationModel& m_navigation;
    std::unique_ptr<ContactsModel> m_model;
};

} // namespace vantle
