#pragma once

#include "ProviderMocks/CallFailures.h"
#include "Providers/ContactsProviding.h"

#include <memory>

namespace vantle {

// Wraps a contacts provider so the calls named in `failures` ("contacts()",
// "thumbnail(for:)", ...) throw their error instead of reaching it.
class FailingContactsProvider final : public ContactsProviding
{
public:
    FailingContactsProvider(std::shared_ptr<ContactsProviding> inner, std::shared_ptr<CallFailures> failures);

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    QCoro::Task<bool> requestAccess() override;
    QCoro::Task<QList<Contact>> contacts() override;
    // Fails as contacts() does; otherwise the inner provider's read.
    QCoro::Task<ContactsRead> readContacts() override;
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) override;
    ChangeStream changes() override;

private:
    std::shared_ptr<ContactsProviding> m_inner;
    std::shared_ptr<CallFailures> m_failures;
};

} // namespace vantle
