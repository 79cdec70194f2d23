/*
 * Matches a typed query against the icon sections and finds the emoji in free text. filter()
 * brings the query and each item's words to the same lower-cased, composed form and then does a
 * plain substring test, taking the words for emoji from ICU through emojiName(). The names are
 * cached in a table owned by ListIconCatalog, which ties filter() to the main thread.
 */
#include "FeatureUI/Reminders/ListIconSearch.h"

#include <QChar>

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace vantle::ListIconSearch {

namespace {

// The tab is tested by itself because its Unicode category is control, not space separator; line
// feeds share that category and so stay.
bool trimmable(QChar c)
{
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

icu::UnicodeString unicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

QString fromUnicode(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString unicodeNames(const QString& emoji)
{
    UErrorCode status = U_ZERO_ERROR;
    // Built at the first call and kept for the whole run. If ICU cannot create it, it stays null
    // and every name is empty.
    static const std::unique_ptr<icu::Transliterator> names(
        icu::Transliterator::createInstance(icu::UnicodeString(u"Any-Name"), UTRANS_FORWARD, status));
    if (!names)
        return {};
    icu::UnicodeString text = unicode(emoji);
    names->transliterate(text);
    QString result = fromUnicode(text);
    // ICU writes U+1F600 as \N{GRINNING FACE}; the two replacements leave the name between spaces,
    // still in capitals, which filter() lowers.
    result.replace(QStringLiteral("\\N{"), QStringLiteral(" "));
    result.replace(QLatin1Char('}'), QLatin1Char(' '));
    return result;
}

} // namespace

QString needle(const QString& query)
{
    qsizetype start = 0, end = query.size();
    while (start < end && trimmable(query[start]))
        ++start;
    while (end > start && trimmable(query[end - 1]))
        --end;
    return canonicalComposed(query.mid(start, end - start).toLower());
}

QString emojiName(const QString& emoji)
{
    QHash<QString, QString>& cache = ListIconCatalog::emojiNames();
    if (const auto found = cache.constFind(emoji); found != cache.constEnd())
        return *found;
    const QString name = unicodeNames(emoji);
    // An empty name is stored too, so a failed derivation is not repeated.
    cache.insert(emoji, name);
    return name;
}

QList<ListIconCatalog::Section> filter(const QList<ListIconCatalog::Section>& sections, const QString& query)
{
    const QString wanted = needle(query);
    QList<ListIconCatalog::Section> result;
    for (const ListIconCatalog::Section& section : sections) {
        if (wanted.isEmpty()) {
            if (!section.items.isEmpty())
                result.append(section);
            continue;
        }
        const QString title = section.title.toLower();
        ListIconCatalog::Section kept { section.title, {} };
        for (const ListIcon& icon : section.items) {
            // The title is part of each item's text, so a query found in the title keeps the whole
            // section. A symbol named "a.b" is searched as "a b".
            const QString words = icon.isSymbol() ? QString(icon.text).replace(QLatin1Char('.'), QLatin1Char(' ')) : emojiName(icon.text);
            if (canonicalComposed((words + QLatin1Char(' ') + title).toLower()).contains(wanted))
                kept.items.append(icon);
        }
        if (!kept.items.isEmpty())
            result.append(std::move(kept));
    }
    return result;
}

std::optional<QString> pickedEmoji(const QString& text)
{
    const QStringList characters = ListIconCatalog::characters(text);
    for (auto it = characters.crbegin(); it != characters.crend(); ++it) {
        const QString& character = *it;
        const char32_t first = character.at(0).isHighSurrogate() && character.size() > 1
            ? QChar::surrogateToUcs4(character.at(0), character.at(1))
            : char32_t(character.at(0).unicode());
        const int scalars = int(character.toUcs4().size());
        // Digits have the Emoji property too, so a lone "1" is refused as a single scalar without
        // Emoji_Presentation, while its keycap form has three scalars and passes. Scalars are
        // counted because U+1F600 alone already takes two UTF-16 units.
        if (u_hasBinaryProperty(UChar32(first), UCHAR_EMOJI_PRESENTATION)
            || (u_hasBinaryProperty(UChar32(first), UCHAR_EMOJI) && scalars > 1))
            return character;
    }
    return std::nullopt;
}

} // namespace vantle::ListIconSearch
