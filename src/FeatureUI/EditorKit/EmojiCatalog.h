#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace vantle {

// The emoji the palette offers: the fully-qualified entries of Unicode's
// emoji-test.txt, in the file's order, with their names and groups. The
// file is outside input, so the reader takes only what it can vouch for:
// lines of hexadecimal scalar values (no surrogates, at most 16), a status
// field and a name; anything else is skipped. Pure.
struct EmojiCatalog {
    struct Entry {
        QString text;
        QString name;
        QString group;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static constexpr int kMaxCodePoints = 16;

    [[nodiscard]] static QList<Entry> parse(QByteArrayView file);
    // "unicode/emoji/emoji-test.txt" under $XDG_DATA_DIRS (the unicode-data package), first found.
    [[nodiscard]] static std::optional<QString> findFile();
    // The entries whose name holds every word of the query (case-insensitive),
    // in catalogue order; an empty query keeps them all.
    [[nodiscard]] static QList<qsizetype> search(const QList<Entry>& entries, QStringView query);
};

} // namespace vantle
