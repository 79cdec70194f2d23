/*
 * Turns CATEGORIES lines into a form libical can parse and turns its output back into list form.
 * On the way in, contentLines unfolds the text and each list is split into one line per value,
 * with escaped commas swapped for a marker. On the way out, lines with the same name and
 * parameters in one component are merged, escaped and folded again. Code that touches the tree in
 * between goes through categoryValue and categoryTag, which use the same marker, so both
 * directions and the tree must agree on it.
 */
#include "Platform/Calendars/ICalText_p.h"

#include <QHash>
#include <QList>

#include <vector>

namespace vantle::ical {

namespace {

// U+FDD0, a noncharacter: reserved for a program's internal use, so no file
// or tag holds it on purpose.
const QByteArray kCommaMarker("\xEF\xB7\x90");
constexpr QChar kCommaMarkerChar(0xFDD0);
constexpr qsizetype kFoldOctets = 75;

using Line = ContentLine;

} // namespace

// Joining the raw parts of the result gives back the input byte for byte, including a last line
// without a line end.
QList<ContentLine> contentLines(const QByteArray& bytes)
{
    QList<ContentLine> result;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        end = end < 0 ? bytes.size() : end + 1;
        QByteArray physical = bytes.mid(at, end - at);
        QByteArray content = physical;
        while (content.endsWith('\n') || content.endsWith('\r'))
            content.chop(1);
        // A blank-led line at the very start has nothing to continue, so it becomes a line of its
        // own; so does an empty line.
        if (!result.isEmpty() && !content.isEmpty() && (content[0] == ' ' || content[0] == '\t')) {
            result.last().text += content.mid(1);
            result.last().raw += physical;
        } else {
            result << Line { content, physical };
        }
        at = end;
    }
    return result;
}

namespace {

bool isCategories(const QByteArray& text)
{
    static const QByteArray name("CATEGORIES");
    if (text.size() <= name.size() || qstrnicmp(text.constData(), name.constData(), name.size()) != 0)
        return false;
    // The size test above makes this index valid. Requiring ':' or ';' here keeps longer names
    // such as "CATEGORIES-X" from matching.
    const char next = text[name.size()];
    return next == ':' || next == ';';
}

// Where the value starts: after the first colon outside a quoted parameter.
qsizetype valueColon(const QByteArray& text)
{
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

bool blank(const QByteArray& value)
{
    return value.trimmed().isEmpty();
}

// Splits a list at its unescaped commas; an escaped comma becomes the
// marker, every other escape stays for libical to read.
QList<QByteArray> splitValues(const QByteArray& list)
{
    QList<QByteArray> result;
    QByteArray current;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const char c = list[i];
        if (c == '\\' && i + 1 < list.size()) {
            if (list[i + 1] == ',')
                current += kCommaMarker;
            else
                current += list.mid(i, 2);
            // Skips the escaped character, so in "a\\,b" the second backslash is used up by the
            // first and the comma still separates.
            ++i;
        } else if (c == ',') {
            // Blank entries are dropped: "a,,b" gives two values, and a list of commas alone gives
            // none.
            if (!blank(current))
                result << current;
            current.clear();
        } else {
            current += c;
        }
    }
    if (!blank(current))
        result << current;
    return result;
}

// libical writes one value without escaping commas or semicolons; the list
// form needs both escaped.
QByteArray escapedValue(const QByteArray& written)
{
    QByteArray result;
    result.reserve(written.size() + 4);
    for (qsizetype i = 0; i < written.size(); ++i) {
        const char c = written[i];
        // A pair that is already escaped is copied whole, so its backslash is not escaped twice.
        if (c == '\\' && i + 1 < written.size()) {
            result += written.mid(i, 2);
            ++i;
        } else if (c == ',' || c == ';') {
            result += '\\';
            result += c;
        } else if (written.mid(i, kCommaMarker.size()) == kCommaMarker) {
            result += "\\,";
            i += kCommaMarker.size() - 1;
        } else {
            result += c;
        }
    }
    return result;
}

// Folds at 75 octets, never inside a UTF-8 sequence.
QByteArray folded(const QByteArray& line)
{
    QByteArray result;
    qsizetype start = 0;
    qsizetype limit = kFoldOctets;
    while (line.size() - start > limit) {
        qsizetype cut = start + limit;
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to where that
        // character starts. The lower bound keeps at least one octet per round, so malformed input
        // cannot loop forever.
        while (cut > start + 1 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        result += line.mid(start, cut - start);
        result += "\r\n ";
        start = cut;
        // Later lines begin with a blank that counts towards the 75 octets: 160 ASCII octets are
        // cut into 75, 74 and 11.
        limit = kFoldOctets - 1;
    }
    result += line.mid(start);
    result += "\r\n";
    return result;
}

bool startsWithKeyword(const QByteArray& text, const char* keyword)
{
    return qstrnicmp(text.constData(), keyword, qstrlen(keyword)) == 0;
}

} // namespace

// "CATEGORIES:a\,b,c" becomes two lines, the first holding a, marker, b and the second c, each
// repeating the parameters.
QByteArray splitCategoryLines(const QByteArray& bytes)
{
    if (!bytes.contains("CATEGORIES") && !bytes.toUpper().contains("CATEGORIES"))
        return bytes;
    QByteArray result;
    result.reserve(bytes.size() + 64);
    for (const Line& line : contentLines(bytes)) {
        const qsizetype colon = isCategories(line.text) ? valueColon(line.text) : -1;
        const QList<QByteArray> values = colon >= 0 ? splitValues(line.text.mid(colon + 1)) : QList<QByteArray>();
        // Other lines, and category lines without a usable value, pass through with their original
        // folding and line ends.
        if (values.isEmpty()) {
            result += line.raw;
            continue;
        }
        for (const QByteArray& value : values) {
            result += line.text.left(colon + 1);
            result += value;
            result += "\r\n";
        }
    }
    return result;
}

QByteArray joinCategoryLines(const QByteArray& bytes)
{
    if (!bytes.contains("CATEGORIES"))
        return bytes;
    struct Joined {
        qsizetype piece;
        QByteArray prefix;
        QList<QByteArray> values;
    };
    std::vector<QByteArray> pieces;
    std::vector<Joined> joined;
    // One map per open component: a property's name and parameters to its joined line.
    QList<QHash<QByteArray, size_t>> open { {} };
    for (const Line& line : contentLines(bytes)) {
        if (startsWithKeyword(line.text, "BEGIN:"))
            open.append(QHash<QByteArray, size_t>());
        else if (startsWithKeyword(line.text, "END:") && open.size() > 1)
            open.removeLast();
        // Runs after the BEGIN and END handling, so a nested component's categories never merge
        // with its parent's. The outermost map is never removed, which keeps open.last() valid
        // even after a stray END.
        const qsizetype colon = isCategories(line.text) ? valueColon(line.text) : -1;
        if (colon < 0) {
            pieces.push_back(line.raw);
            continue;
        }
        // Parameters are part of the key, so lines that differ in them stay separate.
        const QByteArray prefix = line.text.left(colon);
        const QByteArray value = escapedValue(line.text.mid(colon + 1));
        auto& here = open.last();
        if (auto found = here.constFind(prefix); found != here.constEnd()) {
            joined[*found].values << value;
            continue;
        }
        here.insert(prefix, joined.size());
        // Reserves an empty piece where the first line stood; it is filled once all values are
        // known. Indexes are stored because both vectors may reallocate as they grow.
        joined.push_back(Joined { static_cast<qsizetype>(pieces.size()), prefix, { value } });
        pieces.emplace_back();
    }
    for (const Joined& j : joined)
        pieces[static_cast<size_t>(j.piece)] = folded(j.prefix + ':' + j.values.join(','));
    QByteArray result;
    result.reserve(bytes.size());
    for (const QByteArray& piece : pieces)
        result += piece;
    return result;
}

// Only commas are replaced here; joinCategoryLines later writes the marker as an escaped comma.
QByteArray categoryValue(const QString& tag)
{
    QByteArray value = tag.toUtf8();
    value.replace(',', kCommaMarker);
    return value;
}

// A null value gives an empty tag.
QString categoryTag(const char* value)
{
    QString tag = value ? QString::fromUtf8(value) : QString();
    tag.replace(kCommaMarkerChar, QLatin1Char(','));
    return tag;
}

} // namespace vantle::ical
