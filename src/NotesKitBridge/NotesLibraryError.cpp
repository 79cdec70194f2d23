/*
 * Builds the library's recurring errors by pairing a fixed kind with a ready English sentence, so
 * that callers can sort failures by kind and pass the sentence on.
 */
#include "NotesKitBridge/NotesLibraryError.h"

namespace vantle {

NotesLibraryError NotesLibraryError::noteNotFound(const QString& identifier)
{
    return { Kind::notFound, QStringLiteral("Note %1 not found").arg(identifier) };
}

// Shares its kind with a missing note, so a script gets the same error number for both and only
// the sentence tells them apart.
NotesLibraryError NotesLibraryError::folderNotFound(const QString& identifier)
{
    return { Kind::notFound, QStringLiteral("Folder %1 not found").arg(identifier) };
}

NotesLibraryError NotesLibraryError::noteLocked()
{
    return { Kind::locked, QStringLiteral("This note is locked") };
}

NotesLibraryError NotesLibraryError::noteChanged()
{
    return { Kind::conflict, QStringLiteral("The note changed in Notes") };
}

NotesLibraryError NotesLibraryError::readOnlyLibrary()
{
    return { Kind::unavailable, QStringLiteral("This notes library was not made by Vantle and stays read-only") };
}

NotesLibraryError NotesLibraryError::readOnlyFile(const QString& path)
{
    return { Kind::failed, QStringLiteral("The notes library %1 is read-only, so the change can't be saved").arg(path) };
}

} // namespace vantle
