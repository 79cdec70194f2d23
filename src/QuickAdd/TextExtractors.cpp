/*
 * Pulls the smaller pieces out of a quick-add line and tidies what is left into a title. The
 * duration, place and priority extractors share one path: a cheap look for the literal part, then
 * the pattern, then the cut. The list extractor compares words with the known names instead of
 * using a pattern. Cuts leave gaps and dangling words such as "at" behind, so the title step has
 * to come after them.
 */
#include "QuickAdd/TextExtractors_p.h"

#include "QuickAdd/IcuRegex_p.h"
#include "QuickAdd/TextNumbers_p.h"

#include <QSet>

#include <algorithm>
#include <string_view>

using namespace Qt::StringLiterals;

namespace vantle::quickadd {

namespace {

// The closing word boundary stops a short unit from matching the start of a longer word: "for 5
// months" is not read as 5 "m".
const IcuRegex& durationRegex()
{
    static const IcuRegex regex(uR"(\bfor\s+(\d+)\s*(minutes|minute|mins|min|m|hours|hour|hrs|hr|h)\b)");
    return regex;
}

// The leftmost connector wins and takes the rest: "at Roma @ noon" gives the place "Roma @ noon".
const IcuRegex& locationRegex()
{
    // The look-behind keeps "sam@example.com" from reading as a place.
    static const IcuRegex regex(uR"((?:\bat\s+|(?<!\w)@\s*)(.+)$)");
    return regex;
}

// Takes at most three marks, so "!!!!" gives level 3 and leaves one "!" in the text.
const IcuRegex& priorityRegex()
{
    static const IcuRegex regex(u"!{1,3}");
    return regex;
}

bool isStrayConnector(QStringView word)
{
    // Lower-casing never shortens a text, so only words of two or three
    // letters can be one; ASCII ones are compared without a lower-cased copy.
    if (word.size() < 2 || word.size() > 3)
        return false;
    if (std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        char folded[3] {};
        for (qsizetype i = 0; i < word.size(); ++i) {
            const char c = static_cast<char>(word[i].unicode());
            folded[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
        }
        const std::string_view text(folded, static_cast<size_t>(word.size()));
        return text == "on" || text == "at" || text == "in" || text == "for";
    }
    static const QSet<QString> connectors { u"on"_s, u"at"_s, u"in"_s, u"for"_s };
    return connectors.contains(word.toString().toLower());
}

QString trimmed(const QString& text)
{
    return text.trimmed();
}

// Simple case folding: letters that differ only in case compare equal,
// letters with different diacritics do not.
bool equalIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The patterns below are only run over a text that holds their literal part.
static bool holds(const QString& text, QStringView word)
{
    return containsWord(text, word, true);
}

std::optional<qint64> extractDuration(QString& text)
{
    if (!holds(text, u"for") || !hasAsciiDigit(text))
        return std::nullopt;
    const std::optional<RegexMatch> match = durationRegex().firstMatch(text);
    if (!match)
        return std::nullopt;
    const std::optional<qint64> count = asciiInteger(match->captured(text, 1));
    if (!count)
        return std::nullopt;
    // Units that begin with "h" are hours and all others in the pattern are minutes: "for 2 hrs"
    // gives 7200, "for 30 min" gives 1800.
    const bool hours = match->captured(text, 2).toLower().startsWith(u'h');
    const std::optional<qint64> seconds = checkedProduct(*count, hours ? 3600 : 60);
    if (!seconds)
        return std::nullopt;
    // The cut waits until nothing can fail any more, which keeps the text whole on each early
    // return. The captures above also need the uncut text, as their offsets point into it.
    text.remove(match->start(), match->length());
    return seconds;
}

std::optional<QString> extractLocation(QString& text)
{
    if (!text.contains(u'@') && !holds(text, u"at"))
        return std::nullopt;
    const std::optional<RegexMatch> match = locationRegex().firstMatch(text);
    if (!match)
        return std::nullopt;
    const QString place = trimmed(match->captured(text, 1));
    // Reached by a line ending in "@ ": the pattern gives the space back to the group so that it
    // can match, and trimming leaves nothing.
    if (place.isEmpty())
        return std::nullopt;
    text.remove(match->start(), match->length());
    return place;
}

int extractPriorityLevel(QString& text)
{
    if (!text.contains(u'!'))
        return 0;
    const std::optional<RegexMatch> match = priorityRegex().firstMatch(text);
    if (!match)
        return 0;
    text.remove(match->start(), match->length());
    return static_cast<int>(match->length());
}

std::optional<QString> extractListName(QString& text, const QStringList& knownLists)
{
    const qsizetype hash = text.indexOf(u'#');
    if (hash < 0)
        return std::nullopt;
    // A word after the "#" and the offset just past it, which tells how far to cut once a name has
    // matched.
    struct Token {
        QString text;
        qsizetype end;
    };
    QList<Token> tokens;
    for (qsizetype i = hash + 1; i < text.size();) {
        if (text.at(i).isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < text.size() && !text.at(i).isSpace())
            ++i;
        tokens.append({ text.mid(start, i - start), i });
    }
    if (tokens.isEmpty())
        return std::nullopt;

    struct Candidate {
        QString name;
        QStringList words;
    };
    QList<Candidate> candidates;
    candidates.reserve(knownLists.size());
    for (const QString& name : knownLists)
        candidates.append({ name, name.split(u' ', Qt::SkipEmptyParts) });
    // Names with more words are tried first, so "#Work Travel" picks "Work Travel" even when
    // "Work" is also known. The stable sort keeps the caller's order among names of equal word
    // count.
    std::stable_sort(
        candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.words.size() > b.words.size(); });

    for (const Candidate& candidate : std::as_const(candidates)) {
        // A name without words would match any text and then ask for token -1 below.
        if (candidate.words.isEmpty() || tokens.size() < candidate.words.size())
            continue;
        bool matches = true;
        for (qsizetype i = 0; i < candidate.words.size() && matches; ++i)
            matches = equalIgnoringCase(candidate.words.at(i), tokens.at(i).text);
        if (matches) {
            // In "buy milk #Work Travel now" the "#" is at 9 and "Travel" ends at 21, so 12
            // characters go. The two spaces left side by side are collapsed by the title step.
            text.remove(hash, tokens.at(candidate.words.size() - 1).end - hash);
            return candidate.name;
        }
    }
    return std::nullopt;
}

QString cleanTitle(const QString& text, const QString& fallback)
{
    // Collapse every run of whitespace to one space. QChar::isSpace is the
    // Unicode White_Space property, the regular expression \s of the grammar.
    QString title;
    {
        const QString kept = trimmed(text);
        title.reserve(kept.size());
        bool inRun = false;
        for (const QChar c : kept) {
            if (c.isSpace()) {
                inRun = true;
                continue;
            }
            if (inRun)
                title += u' ';
            inRun = false;
            title += c;
        }
    }

    // Strips connectors from the end one at a time: "Lunch on at" becomes "Lunch on", then
    // "Lunch".
    for (qsizetype space = title.lastIndexOf(u' '); space >= 0 && isStrayConnector(QStringView(title).mid(space + 1));
         space = title.lastIndexOf(u' '))
        title.truncate(space);
    // A lone connector has no space for either loop to find, so it is handled here.
    if (isStrayConnector(title))
        title.clear();
    // The last word is no connector by now, so this loop stops at a real word at the latest.
    for (qsizetype space = title.indexOf(u' '); space >= 0 && isStrayConnector(QStringView(title).left(space)); space = title.indexOf(u' '))
        title.remove(0, space + 1);
    title = trimmed(title);
    // The fallback is only trimmed; its inner whitespace and connectors stay.
    return title.isEmpty() ? trimmed(fallback) : title;
}

} // namespace vantle::quickadd
