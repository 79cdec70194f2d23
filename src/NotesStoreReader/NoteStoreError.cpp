/*
 * Builds the log text of an error: the name of its kind, then the one payload that kind carries,
 * so locked and notFound give the bare name.
 */
#include "NotesStoreReader/NoteStoreError.h"

namespace vantle {

QString NoteStoreError::errorDescription() const
{
    switch (m_kind) {
    case Kind::cannotOpen:
        return QStringLiteral("cannotOpen: ") + m_message;
    case Kind::schemaMismatch:
        return QStringLiteral("schemaMismatch: ") + m_missing.join(QStringLiteral(", "));
    case Kind::decodeFailed:
        return QStringLiteral("decodeFailed: ") + m_message;
    case Kind::sqlite:
        return QStringLiteral("sqlite: ") + m_message;
    case Kind::locked:
        return QStringLiteral("locked");
    case Kind::notFound:
        // Leaves the switch for the shared return below it.
        break;
    }
    return QStringLiteral("notFound");
}

} // namespace vantle
