#include "Providers/LiveContactsProvider.h"

#include "Providers/ContactStoreActor.h"

namespace vantle {

LiveContactsProvider::LiveContactsProvider(ContactStoreActor& store)
    : m_store(store)
{ }

QCoro::Task<ProviderAuthorization> LiveContactsProvider::authorizationStatus()
{
    const ProviderAuthorization status = co_await m_store.authorizationStatus();
    co_return status;
}

QCoro::Task<bool> LiveContactsProvider::requestAccess()
{
    const bool granted = co_await m_store.requestAccess();
    co_return granted;
}

QCoro::Task<QList<Contact>> LiveContactsProvider::contacts()
{
    QList<Contact> result = co_await m_store.contacts();
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> LiveContactsProvider::thumbnail(QString contactID)
{
    std::optional<QByteArray> result = co_await m_store.thumbnail(std::move(contactID));
    co_return result;
}

ChangeStream LiveContactsProvider::changes()
{
    // The broadcaster subscribes at once and from any thread, so the actor's
    // stream is handed out directly: no forwarding task, and no change between
    // this call and a subscription can slip by.
    return m_store.changes();
}

} // namespace vantle
