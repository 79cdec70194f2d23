/*
 * Gives the JSON text a setting reads as without a row, so the folder name carries its own quotes.
 */
#include "Persistence/AppSettingKey.h"

namespace vantle {

QString defaultJsonText(AppSettingKey key)
{
    switch (key) {
    case AppSettingKey::notesDefaultFolderID:
        return QStringLiteral("null");
    case AppSettingKey::notesMeetingNotesFolderName:
        // The name inside the quotes repeats kDefaultMeetingNotesFolderName, so change both
        // together.
        return QStringLiteral("\"Vantle Meeting Notes\"");
    case AppSettingKey::notesWriteLinkIntoEventNotes:
        return QStringLiteral("false");
    }
    return QStringLiteral("null");
}

} // namespace vantle
