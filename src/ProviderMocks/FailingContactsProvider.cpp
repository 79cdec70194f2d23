/*
 * Runs a failure check ahead of each contacts coroutine, then hands the call to the wrapped
 * provider and returns its result. A throw from the check ends the coroutine before the inner call
 * starts, and the caller gets the error on awaiting the task. Change streams come straight from
 * the inner provider.
 */
#include "ProviderMocks/FailingContactsProvider.h"

namespace vantle {

FailingContactsProvider::FailingContactsProvider(std::shared_ptr<ContactsProviding> inner, std::shared_ptr<CallFailures> failures)
    : m_inner(std::move(inner))
    , m_failures(std::move(failures))
{ }

QCoro::Task<ProviderAuthorization> FailingContactsProvider::authorizationStatus()
{
    // This key has no parentheses, unlike the others here.
    m_failures->check(QStringLiteral("authorizationStatus"));
    auto result = co_await m_inner->authorizationStatus();
    co_return result;
}

QCoro::Task<bool> FailingContactsProvider::requestAccess()
{
    m_failures->check(QStringLiteral("requestAccess()"));
    auto result = co_await m_inner->requestAccess();
    co_return result;
}

QCoro::Task<QList<Contact>> FailingContactsProvider::contacts()
{
    m_failures->check(QStringLiteral("contacts()"));
    auto result = co_await m_inner->contacts();
    co_return result;
}

QCoro::Task<ContactsRead> FailingContactsProvider::readContacts()
{
    // Uses the key of contacts(), so no failure can be aimed at this read alone.
    m_failures->check(QStringLiteral("contacts()"));
    auto result = co_await m_inner->readContacts();
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> FailingContactsProvider::thumbnail(QString contactID)
{
    m_failures->check(QStringLiteral("thumbnail(for:)"));
    auto result = co_await m_inner->thumbnail(std::move(contactID));
    co_return result;
}

ChangeStream FailingContactsProvider::changes()
{
    return m_inner->changes();
}

} // namespace vantle
