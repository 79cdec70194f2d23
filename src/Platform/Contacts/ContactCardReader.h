#pragma once

#include "Platform/Contacts/ContactCard.h"

#include <optional>

namespace vantle {

struct VCard;
struct VCardProperty;

// Gives the properties of one parsed vCard their meaning as a ContactCard:
// the standard properties of vCard 2.1 to 4.0 and the extensions that common
// address-book programs write (item labels, phonetic and maiden names, the
// company flag, related names, social profiles, messaging handles, dates
// without a year). The identifier is the card's UID, empty when it has none.
// A contact group (KIND:group) is not a contact: nullopt.
class ContactCardReader
{
public:
    [[nodiscard]] static std::optional<ContactCard> read(const VCard& vcard);

    // "1985-04-12", "19850412", "--0412", "--04-12", "---12", "1985-04",
    // "1985", with or without a time part; nullopt for anything else or for
    // out-of-range parts.
    [[nodiscard]] static std::optional<CardDate> parseDate(const QString& text);
};

} // namespace vantle
