/*
 * Serves a list of contacts and their thumbnails from memory, guarded by an access state that
 * requestAccess can raise. One mutex covers the list, the thumbnails and the state, and changes
 * are stored before the streams are signalled.
 */
#include "ProviderMocks/MockContactsProvider.h"

#include "CoreModels/ProviderError.h"

#include <utility>

namespace vantle {

MockContactsProvider::MockContactsProvider(
    QList<Contact> contacts, QHash<QString, QByteArray> thumbnails, ProviderAuthorization authorization)
    : m_cards(std::move(contacts))
    , m_authorization(authorization)
    , m_thumbnails(std::move(thumbnails))
{ }

QCoro::Task<ProviderAuthorization> MockContactsProvider::authorizationStatus()
{
    std::lock_guard lock(m_mutex);
    // A const view: the task would move a plain member out of the mock.
    co_return std::as_const(m_authorization);
}

QCoro::Task<bool> MockContactsProvider::requestAccess()
{
    std::lock_guard lock(m_mutex);
    // A denied state falls through and returns false; a repeated request after a grant returns
    // true without a second signal.
    if (m_authorization == ProviderAuthorization::notDetermined) {
        m_authorization = ProviderAuthorization::fullAccess;
        m_broadcaster.emitChange();
    }
    co_return m_authorization == ProviderAuthorization::fullAccess;
}

QCoro::Task<QList<Contact>> MockContactsProvider::contacts()
{
    std::lock_guard lock(m_mutex);
    if (m_authorization != ProviderAuthorization::fullAccess)
        throw ProviderError::notAuthorized();
    // The const view keeps the list in the mock, so later reads find it intact.
    co_return std::as_const(m_cards);
}

QCoro::Task<std::optional<QByteArray>> MockContactsProvider::thumbnail(QString contactID)
{
    std::lock_guard lock(m_mutex);
    // The id is looked up among the thumbnails alone, so it need not belong to a listed contact.
    const auto found = m_thumbnails.constFind(contactID);
    if (found == m_thumbnails.constEnd())
        co_return std::nullopt;
    co_return *found;
}

ChangeStream MockContactsProvider::changes()
{
    return m_broadcaster.subscribe();
}

// Thumbnails are kept, including those of contacts no longer listed.
void MockContactsProvider::replaceContacts(QList<Contact> contacts)
{
    std::lock_guard lock(m_mutex);
    m_cards = std::move(contacts);
    m_broadcaster.emitChange();
}

} // namespace vantle
