/*
 * Changes the style, indent, quote and list markers of single paragraphs, and splits or joins
 * them. Each function copies its paragraph, alters the copy and returns it, so the id survives
 * except in the second half of a split, which continuation creates. The optional results are empty
 * when a rule does not apply. Two kinds of list live side by side: real list styles, and lettered
 * lists, which are body paragraphs whose marker is part of the text and is recognised by
 * letteredPrefix. Markers are matched on whole characters and on typed runs, so that cutting one
 * away cannot split a character or remove an attachment.
 */
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include "FeatureUI/NoteEditor/NoteEditorTransform_p.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <limits>

namespace vantle::NoteEditorTransform {

namespace {

// Stops at the limits of qint64 instead of overflowing. Two numbers overflow only when their signs
// agree, so the sign of b tells which limit was passed.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// Splits the kinds into text and list styles; isListStyle is its exact complement, so a kind
// missing from the switch would count as a list.
bool isTextStyle(NoteParagraph::Style style)
{
    switch (style.kind) {
    case Kind::title:
    case Kind::heading:
    case Kind::subheading:
    case Kind::body:
    case Kind::monospaced:
        return true;
    case Kind::bulleted:
    case Kind::dashed:
    case Kind::numbered:
    case Kind::checklist:
        break;
    }
    return false;
}

bool isHeadingStyle(NoteParagraph::Style style)
{
    return style.kind == Kind::title || style.kind == Kind::heading || style.kind == Kind::subheading;
}

bool isListStyle(NoteParagraph::Style style)
{
    return !isTextStyle(style);
}

bool isBodyStyle(NoteParagraph::Style style)
{
    return style.kind == Kind::body;
}

bool isAtCharacterBoundary(const QString& text, qsizetype position)
{
    // Both ends of the text count as boundaries, so a prefix that is the whole text passes.
    if (position <= 0 || position >= text.size())
        return true;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

// `text` begins with `prefix` as whole characters: no character of `text`
// straddles the end of the prefix.
bool beginsWithWhole(const QString& text, const QString& prefix)
{
    // "- " followed by a combining accent fails: the accent forms one character with the space,
    // and that character reaches past the prefix.
    return text.startsWith(prefix) && isAtCharacterBoundary(text, prefix.size());
}

// The run content itself (not an attachment's display text) begins with `prefix`,
// so cutting the prefix away never touches an attachment.
bool unitsBeginWith(const QList<NoteRun>& runs, const QString& prefix)
{
    qsizetype matched = 0;
    for (const NoteRun& run : runs) {
        // Checked before the attachment test, so an attachment right behind a complete prefix does
        // no harm.
        if (matched == prefix.size())
            return true;
        if (run.attachment)
            return false;
        // Compares only as much as this run can supply, so a marker spread over runs, such as a
        // bold "-" and a plain " ", still matches.
        const qsizetype take = std::min(run.text.size(), prefix.size() - matched);
        if (QStringView(run.text).left(take) != QStringView(prefix).mid(matched, take))
            return false;
        matched += take;
    }
    return matched == prefix.size();
}

// Returns the marker with its punctuation and space: "12. milk" gives "12. ", while "1234. " and
// "1.milk" give nothing.
std::optional<QString> numberedMarker(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype digits = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype next = finder.toNextBoundary();
        // A digit counts only if it is a character by itself and ASCII; isDigit alone would also
        // accept the digits of other scripts.
        if (next != start + 1 || !text.at(start).isDigit() || text.at(start).unicode() > 0x7F)
            break;
        ++digits;
        start = next;
    }
    if (digits == 0 || digits > 3)
        return std::nullopt;
    const QString rest = text.mid(digits);
    if (!beginsWithWhole(rest, QStringLiteral(". ")) && !beginsWithWhole(rest, QStringLiteral(") ")))
        return std::nullopt;
    return text.left(digits + 2);
}

} // namespace

namespace detail {

// Makes the paragraph that follows `paragraph`, with a fresh id and the same indent. The quote
// carries on too, except behind a title, heading or subheading.
NoteEditorParagraph continuation(const NoteEditorParagraph& paragraph, QList<NoteRun> runs)
{
    return NoteEditorParagraph(QUuid::createUuid(), continuedStyle(paragraph.style), paragraph.indent,
        isHeadingStyle(paragraph.style) ? false : paragraph.isBlockQuote, std::move(runs));
}

} // namespace detail

// --- paragraph styles and list shortcuts --------------------------------------

NoteEditorParagraph indenting(const NoteEditorParagraph& paragraph, qint64 delta)
{
    NoteEditorParagraph result = paragraph;
    // The indent never goes below zero: indent 1 with delta -3 gives 0.
    result.indent = std::max<qint64>(0, saturatingAdd(paragraph.indent, delta));
    return result;
}

NoteEditorParagraph togglingChecked(const NoteEditorParagraph& paragraph)
{
    NoteEditorParagraph result = paragraph;
    if (result.style.isChecklist())
        result.style.checked = !result.style.checked;
    return result;
}

NoteEditorParagraph togglingStyle(const NoteEditorParagraph& paragraph, NoteParagraph::Style style)
{
    NoteEditorParagraph result = paragraph;
    // Two checklist styles count as the same whether ticked or not, so choosing the checklist
    // style on a ticked item turns the list off.
    if (paragraph.style == style || (paragraph.style.isChecklist() && style.isChecklist())) {
        result.style = NoteParagraph::Style::body();
        result.indent = 0;
        return result;
    }
    result.style = style;
    // Text styles lose the indent, while a change from one list style to another keeps the nesting
    // level.
    if (isTextStyle(style))
        result.indent = 0;
    return result;
}

NoteEditorParagraph togglingChecklist(const NoteEditorParagraph& paragraph)
{
    NoteEditorParagraph result = paragraph;
    if (paragraph.style.isChecklist()) {
        result.style = NoteParagraph::Style::body();
        result.indent = 0;
    } else {
        // A new checklist item starts unticked and keeps the indent it had.
        result.style = NoteParagraph::Style::checklist(false);
    }
    return result;
}

NoteEditorParagraph togglingBlockQuote(const NoteEditorParagraph& paragraph)
{
    NoteEditorParagraph result = paragraph;
    result.isBlockQuote = !paragraph.isBlockQuote;
    return result;
}

// Turns a body paragraph into a list item once its text begins with a marker that `oldText` did
// not begin with. Going from "-milk" to "- milk" gives a dashed item "milk"; later typing in a
// body paragraph that already began with "- " changes nothing. Quoted paragraphs are left alone.
std::optional<NoteEditorParagraph> applyingTypedListShortcut(const NoteEditorParagraph& paragraph, const QString& oldText)
{
    if (!isBodyStyle(paragraph.style) || paragraph.isBlockQuote)
        return std::nullopt;
    const QString text = paragraph.plainText();
    static const std::array<std::pair<QString, NoteParagraph::Style>, 5> markers { {
        { QStringLiteral("- "), NoteParagraph::Style::dashed() },
        { QStringLiteral("* "), NoteParagraph::Style::bulleted() },
        { QStringLiteral("\u2022 "), NoteParagraph::Style::bulleted() },
        { QStringLiteral("[ ]"), NoteParagraph::Style::checklist(false) },
        { QStringLiteral("[] "), NoteParagraph::Style::checklist(false) },
    } };
    std::optional<std::pair<QString, NoteParagraph::Style>> winner;
    for (const auto& marker : markers) {
        if (beginsWithWhole(text, marker.first) && !beginsWithWhole(oldText, marker.first)) {
            winner = marker;
            break;
        }
    }
    if (!winner) {
        // Only the style is set, the typed number is not kept: "7. " also becomes a plain numbered
        // item.
        if (const auto marker = numberedMarker(text); marker && !beginsWithWhole(oldText, *marker))
            winner = std::pair { *marker, NoteParagraph::Style::numbered() };
    }
    // The marker must be typed text: an attachment whose display text looks
    // like one is never cut away.
    if (!winner || !unitsBeginWith(paragraph.runs, winner->first))
        return std::nullopt;
    NoteEditorParagraph result = paragraph;
    result.style = winner->second;
    // The marker is cut by its UTF-16 length, the same unit splitRuns counts in; runs behind it
    // keep their styles.
    result.runs = nonEmpty(splitRuns(paragraph.runs, winner->first.size()).second);
    return result;
}

// Recognises one ASCII letter, "." or ")", and a space at the start of a body paragraph: "b) eggs"
// gives length 3 and the next marker "c) ".
std::optional<LetteredPrefix> letteredPrefix(const NoteEditorParagraph& paragraph)
{
    if (!isBodyStyle(paragraph.style))
        return std::nullopt;
    const QString text = paragraph.plainText();
    if (text.size() < 3)
        return std::nullopt;
    // The first three scalars; any non-ASCII first scalar fails the test, so
    // looking at units suffices once the first is known to be ASCII.
    const char16_t letter = text.at(0).unicode();
    const char16_t punctuation = text.at(1).unicode();
    const bool isLetter = (letter >= u'a' && letter <= u'z') || (letter >= u'A' && letter <= u'Z');
    if (!isLetter || (punctuation != u'.' && punctuation != u')') || text.at(2).unicode() != u' ')
        return std::nullopt;
    // plainText can include an attachment's display text; the marker must be in the text runs,
    // since callers use its length as an offset into them.
    if (!unitsBeginWith(paragraph.runs, text.left(3)))
        return std::nullopt;
    LetteredPrefix prefix;
    prefix.length = 3;
    // One past 'z' or 'Z' is no longer a letter, so the list has no next marker there.
    if (letter != u'z' && letter != u'Z')
        prefix.nextMarker = QString(QChar(char16_t(letter + 1))) + QChar(punctuation) + QLatin1Char(' ');
    return prefix;
}

qint64 contentStart(const NoteEditorParagraph& paragraph)
{
    const auto prefix = letteredPrefix(paragraph);
    return prefix ? prefix->length : 0;
}

std::optional<NoteEditorParagraph> exitingListStyleIfEmpty(const NoteEditorParagraph& paragraph)
{
    // A lettered item that holds only its marker, such as "b. ", loses the marker. It is body text
    // already, so style and indent stay.
    if (const auto prefix = letteredPrefix(paragraph); prefix && prefix->length == unitLength(paragraph.runs)) {
        NoteEditorParagraph result = paragraph;
        result.runs = emptyRunList();
        return result;
    }
    // An empty item of a real list becomes body text at the margin instead.
    if (paragraph.plainText().isEmpty() && isListStyle(paragraph.style)) {
        NoteEditorParagraph result = paragraph;
        result.style = NoteParagraph::Style::body();
        result.indent = 0;
        return result;
    }
    return std::nullopt;
}

NoteParagraph::Style continuedStyle(NoteParagraph::Style style)
{
    if (isHeadingStyle(style))
        return NoteParagraph::Style::body();
    // The tick belongs to one item, so the one that follows a ticked item starts unticked.
    if (style.isChecklist())
        return NoteParagraph::Style::checklist(false);
    return style;
}

// The first half keeps the id, style and tick; the second is a continuation. With
// `continuingLetteredList`, "a. milk" split at 5 gives "a. mi" and "b. lk".
std::pair<NoteEditorParagraph, NoteEditorParagraph> splitParagraph(
    const NoteEditorParagraph& paragraph, qint64 offset, bool continuingLetteredList)
{
    auto [before, after] = splitRuns(paragraph.runs, offset);
    NoteEditorParagraph first = paragraph;
    first.runs = orEmptyRun(before);
    NoteEditorParagraph second = continuation(paragraph, after);
    if (continuingLetteredList) {
        // The marker is read from the unsplit paragraph. A split inside it, at an offset below 3,
        // adds no new marker, because part of the old one moves into the second half.
        if (const auto prefix = letteredPrefix(paragraph); prefix && offset >= prefix->length && prefix->nextMarker) {
            QList<NoteRun> runs { NoteRun::plain(*prefix->nextMarker) };
            runs += after;
            second.runs = mergedRuns(runs);
        }
    }
    return { first, second };
}

std::optional<NoteEditorParagraph> removingLeadingStyle(const NoteEditorParagraph& paragraph)
{
    NoteEditorParagraph result = paragraph;
    // One layer goes per call, the quote before the list style, so a quoted list item needs two
    // calls to become plain body text. An unquoted text style, headings included, gives nothing.
    if (paragraph.isBlockQuote) {
        result.isBlockQuote = false;
        return result;
    }
    if (isListStyle(paragraph.style)) {
        result.style = NoteParagraph::Style::body();
        result.indent = 0;
        return result;
    }
    return std::nullopt;
}

// The first paragraph decides id, style, indent and quote; only the runs of the second are taken
// over.
NoteEditorParagraph merging(const NoteEditorParagraph& first, const NoteEditorParagraph& second)
{
    NoteEditorParagraph result = first;
    result.runs = orEmptyRun(mergedRuns(first.runs + second.runs));
    return result;
}

} // namespace vantle::NoteEditorTransform
