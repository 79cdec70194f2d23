#pragma once

#include "CoreModels/NoteFolder.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <string_view>

namespace vantle {

// The names the notes database format gives its objects, shared by the
// reader and the notes library that writes the same format, so both sides
// spell each of them once.
struct NoteStoreSchema {
    // Entity names in Z_PRIMARYKEY; every object row's Z_ENT is one of their
    // numbers, and object identifiers carry the name.
    static constexpr QLatin1String noteEntity { "ICNote" };
    static constexpr QLatin1String accountEntity { "ICAccount" };
    static constexpr QLatin1String folderEntity { "ICFolder" };
    static constexpr QLatin1String attachmentEntity { "ICAttachment" };
    static constexpr QLatin1String inlineAttachmentEntity { "ICInlineAttachment" };

    // Object identifiers are this prefix followed by the primary key:
    // "x-coredata://<store UUID>/<entity name>/p<key>".
    [[nodiscard]] static QString objectIDPrefix(const QString& storeUUID, const QString& entity)
    {
        return QStringLiteral("x-coredata://") + storeUUID + u'/' + entity + QStringLiteral("/p");
    }

    struct Entity {
        qint64 number;
        QLatin1String name;
    };
    // The numbers a library we create gives the entities. A library found on
    // disk may number them differently: readers and writers always resolve
    // the numbers from its Z_PRIMARYKEY.
    static constexpr std::array<Entity, 5> newLibraryEntities { {
        { 3, inlineAttachmentEntity },
        { 5, attachmentEntity },
        { 12, noteEntity },
        { 14, accountEntity },
        { 15, folderEntity },
    } };

    // ZFOLDERTYPE: 0 a regular folder, 1 an account's "Recently Deleted";
    // any other value is a smart folder.
    static constexpr qint64 regularFolderType = 0;
    static constexpr qint64 recentlyDeletedFolderType = 1;
    static constexpr QLatin1String defaultFolderName { "Notes" };
    static constexpr QLatin1String recentlyDeletedFolderName { "Recently Deleted" };

    [[nodiscard]] static constexpr NoteFolder::Kind folderKind(std::optional<qint64> type)
    {
        const qint64 value = type.value_or(regularFolderType);
        if (value == regularFolderType)
            return NoteFolder::Kind::regular;
        if (value == recentlyDeletedFolderType)
            return NoteFolder::Kind::recentlyDeleted;
        return NoteFolder::Kind::smart;
    }

    // Attachment type identifiers (ZTYPEUTI) the format defines itself.
    static constexpr QLatin1String tableTypeUTI { "com.apple.notes.table" };
    static constexpr QLatin1String galleryTypeUTI { "com.apple.notes.gallery" };
    static constexpr QLatin1String inlineTypePrefix { "com.apple.notes.inlinetextattachment." };
    static constexpr QLatin1String hashtagTypeUTI { "com.apple.notes.inlinetextattachment.hashtag" };
    static constexpr QLatin1String mentionTypeUTI { "com.apple.notes.inlinetextattachment.mention" };
    static constexpr QLatin1String calculationTypeUTI { "com.apple.notes.inlinetextattachment.calculateresult" };

    // The mergeable data of a table: its root object's type and the keys of
    // the maps it holds.
    static constexpr std::string_view tableObjectType = "com.apple.notes.ICTable";
    static constexpr std::string_view uuidObjectType = "com.apple.CRDT.NSUUID";
    static constexpr std::string_view tableRowsKey = "crRows";
    static constexpr std::string_view tableColumnsKey = "crColumns";
    static constexpr std::string_view tableCellColumnsKey = "cellColumns";
    static constexpr std::string_view uuidIndexKey = "UUIDIndex";
};

} // namespace vantle
