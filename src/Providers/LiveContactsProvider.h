#pragma once

#include "Providers/ContactsProviding.h"

namespace vantle {

class ContactStoreActor;

// The contacts provider the application uses: every requirement goes to the
// contacts store actor unchanged; nothing is cached, filtered or mapped here.
class LiveContactsProvider final : public ContactsProviding
{
public:
    explicit LiveContactsProvider(ContactStoreActor& store);

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<Contact>> contacts() override;
    QCoro::Task<ContactsRead> readContacts() override;
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) override;
    ChangeStream changes() override;

private:
    ContactStoreActor& m_store;
};

} // namespace vantle
