#include "Providers/LiveContactsProvider.h"

#include "Providers/ContactStoreActor.h"

namespace vantle {

LiveContactsProvider::LiveContactsProvider(ContactStoreActor& store)
    : m_store(store)
{ }

QCoro::Task<ProviderAuthorization> LiveContactsProvider::authorizationStatus()
{
    // Tasks are named (docs/STYLE.md, "GCC 12 and coroutines").
    auto task = m_store.authorizationStatus();
    const ProviderAuthorization status = co_await std::move(task);
    co_return status;
}

QCoro::Task<bool> LiveContactsProvider::requestAccess()
{
    auto task = m_store.requestAccess();
    const bool granted = co_await std::move(task);
    co_return granted;
}

QCoro::Task<QList<Contact>> LiveContactsProvider::contacts()
{
    auto task = m_store.contacts();
    QList<Contact> result = co_await std::move(task);
    co_return result;
}

QCoro::Task<ContactsRead> LiveContactsProvider::readContacts()
{
    auto task = m_store.readContacts();
    ContactsRead result = co_await std::move(task);
    co_return result;
}

QCoro::Task<std::optional<QByteArray>> LiveContactsProvider::thumbnail(QString contactID)
{
    auto task = m_store.thumbnail(contactID);
    std::optional<QByteArray> result = co_await std::move(task);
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
