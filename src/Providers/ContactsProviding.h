#pragma once

#include "CoreModels/Contact.h"
#include "CoreModels/ProviderAuthorization.h"
#include "Providers/ChangeStream.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace vantle {

// A file of the contacts store that a read could not take in whole, for the
// page to name: a user must not miss contacts unaware.
struct ContactsFileIssue {
    enum class Kind {
        unreadable, // not opened, or no card in it could be read
        tooLarge, // over `limit` bytes, so not read
        cardsOverLimit, // `notRead` cards past the `limit` one file may hold
    };

    QString fileName; // as the user knows it: "<address book>/<file name>"
    Kind kind = Kind::unreadable;
    int notRead = 0;
    qint64 limit = 0;

    friend bool operator==(const ContactsFileIssue&, const ContactsFileIssue&) = default;
};

// Every contact of the store, with the files that could not be read whole.
struct ContactsRead {
    QList<Contact> contacts;
    QList<ContactsFileIssue> issues;
};

// Read access to contacts (there is no writing interface); the shared
// contract is CalendarProviding's.
class ContactsProviding
{
public:
    virtual ~ContactsProviding() = default;

    // The current contacts permission; never asks the user.
    virtual QCoro::Task<ProviderAuthorization> authorizationStatus() = 0;
    // Asks for access; true when granted. May fail.
    virtual QCoro::Task<bool> requestAccess() = 0;
    // Every contact of the store. May fail; a store failure passes through unchanged.
    virtual QCoro::Task<QList<Contact>> contacts() = 0;
    // contacts() with the files it could not read whole; a provider over no
    // files has none to name.
    virtual QCoro::Task<ContactsRead> readContacts()
    {
        auto read = contacts();
        ContactsRead result;
        result.contacts = co_await std::move(read);
        co_return result;
    }
    // The contact's thumbnail image data; nullopt when it has none or it
    // cannot be fetched. Never fails.
    virtual QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) = 0;
    // A new, independent stream that signals every later change. Returns at once.
    virtual ChangeStream changes() = 0;

    // What the contacts page last loaded over this provider, held for the
    // next page over it and gone with it. Opaque to the provider; main
    // thread only.
    [[nodiscard]] std::shared_ptr<void> takeKeptPageState() { return std::exchange(m_keptPageState, nullptr); }
    void keepPageState(std::shared_ptr<void> state) { m_keptPageState = std::move(state); }

protected:
    ContactsProviding() = default;
    ContactsProviding(const ContactsProviding&) = default;
    ContactsProviding& operator=(const ContactsProviding&) = default;

private:
    std::shared_ptr<void> m_keptPageState;
};

} // namespace vantle
