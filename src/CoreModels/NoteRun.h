#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NoteAttachment.h"
#include "CoreModels/NoteEmphasis.h"

#include <QString>

#include <optional>

namespace vantle {

// A stretch of text with one styling, or one attachment (then `text` is not
// what the plain text shows).
struct NoteRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<QString> link;
    std::optional<NoteEmphasis> emphasis;
    std::optional<NoteAttachment> attachment;
    // Styling this model cannot hold (a text colour, a baseline offset).
    bool hasUnsupportedStyling = false;

    // A run of text without any styling.
    [[nodiscard]] static NoteRun plain(QString text)
    {
        NoteRun run;
        run.text = std::move(text);
        return run;
    }

    friend bool operator==(const NoteRun&, const NoteRun&) = default;
};

[[nodiscard]] size_t qHash(const NoteRun& value, size_t seed = 0);

[[nodiscard]] nlohmann::json toJson(const NoteRun& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteRun& value, const JsonCoding& coding = {});

} // namespace vantle
