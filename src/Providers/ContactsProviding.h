#pragma once

#include "CoreModels/Contact.h"
#include "CoreModels/ProviderAuthorization.h"
#include "Providers/ChangeStream.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace vantle {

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
    // The contact's thumbnail image data; nullopt when it has none or it
    // cannot be fetched. Never fails.
    virtual QCoro::Task<std::optional<QByteArray>> thumbnail(QString contactID) = 0;
    // A new, independent stream that signals every later change. Returns at once.
    virtual ChangeStream changes() = 0;

protected:
    ContactsProviding() = default;
    ContactsProviding(const ContactsProviding&) = default;
    ContactsProviding& operator=(const ContactsProviding&) = default;
};

} // namespace vantle
