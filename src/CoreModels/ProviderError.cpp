/*
 * Turns a provider error into the sentence shown to the user and hashes it by the same two fields
 * that equality compares.
 */
#include "CoreModels/ProviderError.h"

#include "CoreModels/Hashing.h"

namespace vantle {

QString ProviderError::errorDescription() const
{
    // Without a default label, a compiler can warn when a new kind has no case here. The return
    // after the switch covers a value outside the enumerators.
    switch (m_kind) {
    // These two kinds are created with their own text; the others carry an empty message and get a
    // fixed sentence.
    case Kind::invalidDraft:
    case Kind::underlying:
        return m_message;
    case Kind::notAuthorized:
        return QStringLiteral("Vantle doesn't have permission to do that.");
    case Kind::notFound:
        return QStringLiteral("The item no longer exists.");
    case Kind::readOnlyCalendar:
        return QStringLiteral("That calendar or list is read-only.");
    case Kind::locked:
        return QStringLiteral("This note is locked. Open it in Notes to change it.");
    case Kind::notEditable:
        return QStringLiteral("This note can't be changed from Vantle. Open it in Notes to edit it.");
    case Kind::conflict:
        return QStringLiteral("The note changed in Notes. Reload it and try again.");
    case Kind::timedOut:
        return QStringLiteral("The other app didn't respond in time.");
    }
    return m_message;
}

size_t qHash(const ProviderError& value, size_t seed)
{
    return hashFields(seed, value.kind(), value.message());
}

} // namespace vantle
