/*
 * Describes a folder by its identifiers, name and kind, and gives the kinds the names used for
 * them as text. Folders form a tree through `parentID`, but hold only identifiers, so finding the
 * parent or the account is left to the caller.
 */
#pragma once

#include "CoreModels/EnumTraits.h"
#include "CoreModels/JsonCoding.h"
#include "CoreModels/NotesObjectID.h"

#include <QString>

#include <optional>

namespace vantle {

// A folder of a notes account; `parentID` is absent at the top of the account.
struct NoteFolder {
    enum class Kind {
        regular,
        recentlyDeleted,
        smart,
    };

    NotesObjectID id;
    QString name;
    NotesObjectID accountID;
    std::optional<NotesObjectID> parentID;
    Kind kind = Kind::regular;

    // Compares every field, so a renamed or moved folder is not equal to its earlier value;
    // compare `id` to ask whether two values mean the same folder.
    friend bool operator==(const NoteFolder&, const NoteFolder&) = default;
};

// A new kind needs an entry here as well as in the enum.
template<> struct EnumTraits<NoteFolder::Kind> {
    static constexpr const char* name = "Kind";
    static constexpr std::array cases {
        std::pair { NoteFolder::Kind::regular, "regular" },
        std::pair { NoteFolder::Kind::recentlyDeleted, "recentlyDeleted" },
        std::pair { NoteFolder::Kind::smart, "smart" },
    };
};

[[nodiscard]] size_t qHash(const NoteFolder& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const NoteFolder& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteFolder& value, const JsonCoding& coding = {});

} // namespace vantle
