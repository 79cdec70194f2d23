/*
 * Holds what one row of a notes list needs as a plain value, with equality, hashing and JSON
 * conversion declared beside it.
 */
#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NotesObjectID.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vantle {

// One note as the notes lists show it, without its body.
struct NoteSummary {
    NotesObjectID id;
    QString title;
    QString snippet;
    std::optional<QDateTime> creationDate;
    std::optional<QDateTime> modificationDate;
    std::optional<NotesObjectID> folderID;
    std::optional<NotesObjectID> accountID;
    bool isPinned = false;
    bool isLocked = false;
    QStringList hashtags;
    std::optional<QUrl> thumbnailURL;

    // Identifiers compare by their scripting id alone, so two summaries that differ only in a
    // primary key or UUID inside `id`, `folderID` or `accountID` are equal.
    friend bool operator==(const NoteSummary&, const NoteSummary&) = default;
};

[[nodiscard]] size_t qHash(const NoteSummary& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const NoteSummary& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteSummary& value, const JsonCoding& coding = {});

} // namespace vantle
