#pragma once

#include "Platform/Contacts/VCardProperty.h"

#include <QByteArray>
#include <QList>

namespace vantle {

// One BEGIN:VCARD ... END:VCARD block as read, before any meaning is given to
// its properties (that is ContactCardReader's job).
struct VCard {
    QByteArray version; // "2.1", "3.0", "4.0" or empty when the card names none
    QList<VCardProperty> properties;

    // The properties called `name` (upper case), in order.
    [[nodiscard]] QList<const VCardProperty*> all(const QByteArray& name) const;
    [[nodiscard]] const VCardProperty* first(const QByteArray& name) const;

    friend bool operator==(const VCard&, const VCard&) = default;
};

} // namespace vantle
