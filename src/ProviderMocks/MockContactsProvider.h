#pragma once

#include "Providers/ChangeBroadcaster.h"
#include "Providers/ContactsProviding.h"

#include <QHash>

#include <mutex>

namespace vantle {

// An in-memory contacts provider serving the contacts, thumbnails and access
// state it was made with; it records nothing. Unlike the other mocks it
// enforces access: contacts() needs full access. Granting access from
// "not determined" and replacing the contacts each signal once.
class MockContactsProvider final : public ContactsProviding
{
public:
    MockContactsProvider(QList<Contact> contacts, QHash<QString, QByteArray> thumbnails, ProviderAuthorization authorization);
    MockContactsProvider(const MockContactsProvider&) = delete;
    MockContactsProvider& operator=(const MockContactsProvider&) = delete;

    QCoro::Task<ProviderAuthorization> authorizationStatus() override;
    // "Not determined" becomes full access (one signal); every other state
    // stays. True when access is now full.
    QCoro::Task<bool> requestAccess() override;
    // The contacts exactly as given, in that order; `notAuthorized` without full access.
    QCoro::Task<QList<Contact>> contacts() override;
    // Whatever access state and contact list.
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) override;
    ChangeStream changes() override;

    // Replaces the list wholesale and signals once, even when nothing changed.
    void replaceContacts(QList<Contact> contacts);

private:
    mutable std::mutex m_mutex;
    QList<Contact> m_cards;
    ProviderAuthorization m_authorization;
    QHash<QString, QByteArray> m_thumbnails;
    ChangeBroadcaster m_broadcaster;
};

} // namespace vantle
