/*
 * Finds a card's properties by exact, case-sensitive name; the pointers lead into the card's own
 * list, so they hold only while it lives unchanged.
 */
#include "Platform/Contacts/VCard.h"

namespace vantle {

QList<const VCardProperty*> VCard::all(const QByteArray& name) const
{
    QList<const VCardProperty*> result;
    for (const VCardProperty& property : properties) {
        if (property.name == name)
            result << &property;
    }
    return result;
}

const VCardProperty* VCard::first(const QByteArray& name) const
{
    for (const VCardProperty& property : properties) {
        if (property.name == name)
            return &property;
    }
    return nullptr;
}

} // namespace vantle
