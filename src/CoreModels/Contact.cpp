/*
 * Combines every field that equality compares into one hash; leaving one out would stay correct
 * but make cards that differ only there collide.
 */
#include "CoreModels/Contact.h"

#include "CoreModels/Hashing.h"

namespace vantle {

size_t qHash(const Contact& value, size_t seed)
{
    return hashFields(seed, value.id, value.displayName, value.sortKey, value.isCompany, value.hasImage, value.nickname, value.phoneticName,
        value.previousFamilyName, value.jobTitle, value.department, value.organization, value.phones, value.emails, value.postalAddresses,
        value.urls, value.socialProfiles, value.instantMessages, value.relations, value.birthday, value.dates);
}

} // namespace vantle
