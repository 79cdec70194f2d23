/*
 * Reads a Unicode emoji list into entries and searches them by name. parse cuts the bytes into
 * lines, remembers the latest group heading and gives each data line to entry, which checks its
 * status, turns the hexadecimal code points into text through scalarValue and takes the name from
 * the trailing comment. A line that fails a check is dropped and reading goes on. search returns
 * positions in the list, not copies.
 */
#include "FeatureUI/EditorKit/EmojiCatalog.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace vantle {

namespace {

std::optional<char32_t> scalarValue(QByteArrayView hex)
{
    // Six digits are enough for 10FFFF, and the limit keeps value at most FFFFFF, so the sum
    // cannot overflow.
    if (hex.isEmpty() || hex.size() > 6)
        return std::nullopt;
    char32_t value = 0;
    for (const char c : hex) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return value;
}

std::optional<EmojiCatalog::Entry> entry(QByteArrayView line, const QString& group)
{
    // 1F600 ; fully-qualified # 😀 E1.0 grinning face
    const qsizetype semicolon = line.indexOf(';');
    const qsizetype hash = line.indexOf('#');
    // A missing hash is -1, so the second test covers it as well; past this point both sliced
    // ranges are valid.
    if (semicolon < 0 || hash < semicolon)
        return std::nullopt;
    if (line.sliced(semicolon + 1, hash - semicolon - 1).trimmed() != "fully-qualified")
        return std::nullopt;
    QString text;
    int count = 0;
    for (const QByteArrayView part : QByteArrayView(line.first(semicolon)).trimmed().toByteArray().split(' ')) {
        if (part.isEmpty())
            continue;
        const auto value = scalarValue(part);
        // The count rises before the test: 16 code points pass and the 17th drops the whole line.
        if (!value || ++count > EmojiCatalog::kMaxCodePoints)
            return std::nullopt;
        text += QString::fromUcs4(&*value, 1);
    }
    if (count == 0)
        return std::nullopt;
    // The comment repeats the emoji and its version ("E13.1") before the name.
    const QString comment = QString::fromUtf8(line.sliced(hash + 1)).trimmed();
    // For "😀 E1.0 grinning face" the match is the space before E1.0; the next space ends the
    // version, and the rest, grinning face, is the name.
    const qsizetype version = comment.indexOf(QLatin1String(" E"));
    const qsizetype nameStart = version < 0 ? -1 : comment.indexOf(u' ', version + 2);
    if (nameStart < 0)
        return std::nullopt;
    const QString name = comment.sliced(nameStart + 1).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return EmojiCatalog::Entry { text, name, group };
}

} // namespace

QList<EmojiCatalog::Entry> EmojiCatalog::parse(QByteArrayView file)
{
    QList<Entry> entries;
    QString group;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        if (end < 0)
            end = file.size();
        // Trimming also removes the CR of a CRLF line end.
        const QByteArrayView line = file.sliced(start, end - start).trimmed();
        start = end + 1;
        // Must come before the comment test, which would swallow the heading; a subgroup heading
        // does not match and is skipped there.
        if (line.startsWith("# group:")) {
            group = QString::fromUtf8(line.sliced(8)).trimmed();
            continue;
        }
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (auto found = entry(line, group))
            entries.append(std::move(*found));
    }
    return entries;
}

std::optional<QString> EmojiCatalog::findFile()
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("unicode/emoji/emoji-test.txt"));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

QList<qsizetype> EmojiCatalog::search(const QList<Entry>& entries, QStringView query)
{
    const QList<QStringView> words = query.split(u' ', Qt::SkipEmptyParts);
    QList<qsizetype> result;
    result.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString& name = entries.at(i).name;
        bool matches = true;
        for (const QStringView word : words) {
            if (!name.contains(word, Qt::CaseInsensitive)) {
                matches = false;
                break;
            }
        }
        if (matches)
            result.append(i);
    }
    return result;
}

} // namespace vantle
