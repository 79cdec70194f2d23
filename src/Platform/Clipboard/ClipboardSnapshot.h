#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// What another program's clipboard offered at one moment: every type it
// named, and the data of the few types the history reads. A type whose data
// went past its read limit is in `oversized` and has no data.
struct ClipboardSnapshot {
    QStringList types;
    QHash<QString, QByteArray> data;
    QSet<QString> oversized;

    [[nodiscard]] bool offers(const QString& type) const { return types.contains(type); }
    [[nodiscard]] std::optional<QByteArray> value(const QString& type) const
    {
        const auto found = data.constFind(type);
        if (found == data.constEnd())
            return std::nullopt;
        return *found;
    }
};

// The types the history reads, in the order it prefers them, and the limits
// above which a read stops.
namespace ClipboardFormats {

inline constexpr qint64 kImageLimit = 31'457'280; // 30 MiB
inline constexpr qint64 kTextLimit = 31'457'280;
inline constexpr qint64 kRichTextLimit = 5'242'880; // 5 MiB

[[nodiscard]] QString uriList(); // text/uri-list
[[nodiscard]] QString gnomeCopiedFiles(); // x-special/gnome-copied-files
[[nodiscard]] QString png(); // image/png
[[nodiscard]] QString tiff(); // image/tiff
[[nodiscard]] QString rtf(); // text/rtf
[[nodiscard]] QString html(); // text/html
[[nodiscard]] QString plainText(); // text/plain;charset=utf-8

// Marker types that other programs put beside content that must not be
// kept (passwords, generated or transient data). Compared exactly.
[[nodiscard]] const QStringList& markers();
[[nodiscard]] bool hasMarker(const QStringList& types);

// The text types, best first: the UTF-8 ones before plain text.
[[nodiscard]] const QStringList& textTypes();

// Which offered types to read, each with its byte limit: files, then the
// first image type, the first text type and the first rich-text type. Nothing
// when a marker is offered.
struct Wanted {
    QString type;
    qint64 limit = 0;
};
[[nodiscard]] QList<Wanted> wanted(const QStringList& offered);

// The local files a uri-list or a copied-files list names, in order; remote
// and malformed entries are skipped.
[[nodiscard]] QStringList localPaths(const QByteArray& list, bool copiedFilesForm);

} // namespace ClipboardFormats

// What a write puts on the clipboard: data under their types, and an image
// that Qt offers in every image format it can write.
struct ClipboardWrite {
    QList<std::pair<QString, QByteArray>> formats;
    std::optional<QByteArray> imageBytes; // decoded and offered as an image
    [[nodiscard]] bool isEmpty() const { return formats.isEmpty() && !imageBytes; }
};

} // namespace vantle
