#pragma once

#include "CoreModels/EnumTraits.h"

#include <QString>

namespace vantle {

// The typed keys of the settings table that this layer's users share.
enum class AppSettingKey {
    notesDefaultFolderID, // optional text
    notesMeetingNotesFolderName, // text
    notesWriteLinkIntoEventNotes // Boolean
};

template<> struct EnumTraits<AppSettingKey> {
    static constexpr const char* name = "AppSettingKey";
    static constexpr std::array cases {
        std::pair { AppSettingKey::notesDefaultFolderID, "notes.defaultFolderID" },
        std::pair { AppSettingKey::notesMeetingNotesFolderName, "notes.meetingNotesFolderName" },
        std::pair { AppSettingKey::notesWriteLinkIntoEventNotes, "notes.writeLinkIntoEventNotes" },
    };
};

// The meeting-notes folder's name while none is stored (or a blank one is).
inline constexpr const char* kDefaultMeetingNotesFolderName = "Vantle Meeting Notes";

// The JSON text a key reads as while it has no row.
[[nodiscard]] QString defaultJsonText(AppSettingKey key);

} // namespace vantle
