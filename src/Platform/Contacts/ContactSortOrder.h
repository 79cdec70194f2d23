#pragma once

namespace vantle {

// How the user files contacts: by given name ("John Doe") or by family name
// ("Doe John"). Stored in the user defaults under "contacts.sortOrder" as
// "givenName" or "familyName"; anything else reads as given name.
enum class ContactSortOrder { givenName, familyName };

} // namespace vantle
