#pragma once

#include "CoreModels/JsonCoding.h"
#include "CoreModels/NoteTable.h"

#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace vantle {

// One attachment of a note body; it stands in the document as one run.
struct NoteAttachment {
    enum class Kind {
        table,
        image,
        drawing,
        scan,
        audio,
        video,
        pdf,
        file,
        urlCard,
        hashtag,
        mention,
        calculation,
        unknown,
    };

    // An attachment that exists only in this application so far.
    struct Pending {
        // A new table; its contents are the attachment's `table`.
        struct Table {
            friend bool operator==(const Table&, const Table&) = default;
        };
        // A file to attach, read from this URL when the note is saved.
        struct File {
            QUrl url;
            friend bool operator==(const File&, const File&) = default;
        };

        std::variant<Table, File> value;

        [[nodiscard]] static Pending table() { return { Table {} }; }
        [[nodiscard]] static Pending file(QUrl url) { return { File { std::move(url) } }; }

        friend bool operator==(const Pending&, const Pending&) = default;
    };

    // Preferred display size, numbered as the notes library records it.
    enum class ViewSize {
        small = 1,
        medium = 2,
        large = 0,
    };

    Kind kind = Kind::unknown;
    QString typeUTI; // "com.apple.notes.table" for a table
    std::optional<QString> identifier;
    std::optional<QString> altText;
    std::optional<Pending> pending;
    std::optional<NoteTable> table;
    std::optional<ViewSize> viewSize;
    std::optional<QUrl> previewURL;

    // How the attachment shows in plain text: a table's cells (tab between
    // cells, line feed between rows), else the alternative text (even empty),
    // else "[<kind>]".
    [[nodiscard]] QString displayText() const;

    friend bool operator==(const NoteAttachment&, const NoteAttachment&) = default;
};

template<> struct EnumTraits<NoteAttachment::Kind> {
    static constexpr const char* name = "Kind";
    static constexpr std::array cases {
        std::pair { NoteAttachment::Kind::table, "table" },
        std::pair { NoteAttachment::Kind::image, "image" },
        std::pair { NoteAttachment::Kind::drawing, "drawing" },
        std::pair { NoteAttachment::Kind::scan, "scan" },
        std::pair { NoteAttachment::Kind::audio, "audio" },
        std::pair { NoteAttachment::Kind::video, "video" },
        std::pair { NoteAttachment::Kind::pdf, "pdf" },
        std::pair { NoteAttachment::Kind::file, "file" },
        std::pair { NoteAttachment::Kind::urlCard, "urlCard" },
        std::pair { NoteAttachment::Kind::hashtag, "hashtag" },
        std::pair { NoteAttachment::Kind::mention, "mention" },
        std::pair { NoteAttachment::Kind::calculation, "calculation" },
        std::pair { NoteAttachment::Kind::unknown, "unknown" },
    };
};

template<> struct EnumTraits<NoteAttachment::ViewSize> {
    static constexpr const char* name = "ViewSize";
    static constexpr std::array cases {
        std::pair { NoteAttachment::ViewSize::small, 1 },
        std::pair { NoteAttachment::ViewSize::medium, 2 },
        std::pair { NoteAttachment::ViewSize::large, 0 },
    };
};

[[nodiscard]] size_t qHash(const NoteAttachment::Pending& value, size_t seed = 0);
[[nodiscard]] size_t qHash(const NoteAttachment& value, size_t seed = 0);

// {"table":{}} or {"file":{"_0":<URL>}}.
[[nodiscard]] nlohmann::json toJson(const NoteAttachment::Pending& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteAttachment::Pending& value, const JsonCoding& coding = {});
[[nodiscard]] nlohmann::json toJson(const NoteAttachment& value, const JsonCoding& coding = {});
void fromJson(const nlohmann::json& json, NoteAttachment& value, const JsonCoding& coding = {});

} // namespace vantle
