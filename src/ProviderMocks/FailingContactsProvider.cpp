#include "ProviderMocks/FailingContactsProvider.h"

namespace vantle {

FailingContactsProvider::FailingContactsProvider(std::shared_ptr<ContactsProviding> inner, std::shared_ptr<CallFailures> failures)
    : m_inner(std::move(inner))
    , m_failures(std::move(failures))
{ }

QCoro::Task<ProviderAuthorization> FailingContactsProvider::authorizationStatus()
{
    m_failures->check(QStringLiteral("authorizationStatus"));
    co_return co_await m_inner->authorizationStatus();
}

QCoro::Task<bool> FailingContactsProvider::requestAccess()
{
    m_failures->check(QStringLiteral("requestAccess()"));
    co_return co_await m_inner->requestAccess();
}

QCoro::Task<QList<Contact>> FailingContactsProvider::contacts()
{
    m_failures->check(QStringLiteral("contacts()"));
    co_return co_await m_inner->contacts();
}

QCoro::Task<std::optional<QByteArray>> FailingContactsProvider::thumbnail(QString contactID)
{
    m_failures->check(QStringLiteral("thumbnail(for:)"));
    co_return co_await m_inner->thumbnail(std::move(contactID));
}

ChangeStream FailingContactsProvider::changes()
{
    return m_inner->changes();
}

} // namespace vantle
