#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace vantle::NoteEditorTransform {

namespace {

using Kind = NoteParagraph::Style::Kind;

constexpr char16_t replacementCharacter = 0xFFFD;
constexpr char16_t objectReplacementCharacter = 0xFFFC;
// A pasted indent can be any integer; the plain text writes at most this many tabs.
constexpr qint64 maximumPlainTextTabs = 100;

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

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

// Units [from, to) of `text`. A surrogate pair cut in two by either edge leaves
// U+FFFD in place of its lone half, so the piece stays valid text of the same length.
QString slice(const QString& text, qsizetype from, qsizetype to)
{
    QString piece = text.mid(from, to - from);
    if (piece.isEmpty())
        return piece;
    if (from > 0 && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
        piece[0] = QChar(replacementCharacter);
    if (to < text.size() && text.at(to - 1).isHighSurrogate() && text.at(to).isLowSurrogate())
        piece[piece.size() - 1] = QChar(replacementCharacter);
    return piece;
}

NoteRun withText(const NoteRun& run, QString text)
{
    NoteRun copy = run;
    copy.text = std::move(text);
    return copy;
}

QList<NoteRun> emptyRunList()
{
    return { NoteRun {} };
}

QList<NoteRun> orEmptyRun(QList<NoteRun> runs)
{
    return runs.isEmpty() ? emptyRunList() : runs;
}

bool isAtCharacterBoundary(const QString& text, qsizetype position)
{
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
    return text.startsWith(prefix) && isAtCharacterBoundary(text, prefix.size());
}

// The run content itself (not an attachment's display text) begins with `prefix`,
// so cutting the prefix away never touches an attachment.
bool unitsBeginWith(const QList<NoteRun>& runs, const QString& prefix)
{
    qsizetype matched = 0;
    for (const NoteRun& run : runs) {
        if (matched == prefix.size())
            return true;
        if (run.attachment)
            return false;
        const qsizetype take = std::min(run.text.size(), prefix.size() - matched);
        if (QStringView(run.text).left(take) != QStringView(prefix).mid(matched, take))
            return false;
        matched += take;
    }
    return matched == prefix.size();
}

std::optional<QString> numberedMarker(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype digits = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype next = finder.toNextBoundary();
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

NoteEditorParagraph continuation(const NoteEditorParagraph& paragraph, QList<NoteRun> runs)
{
    return NoteEditorParagraph(QUuid::createUuid(), continuedStyle(paragraph.style), paragraph.indent,
        isHeadingStyle(paragraph.style) ? false : paragraph.isBlockQuote, std::move(runs));
}

bool validIndex(const Paragraphs& paragraphs, qint64 index)
{
    return index >= 0 && index < paragraphs.size();
}

bool validSpan(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to)
{
    return validIndex(paragraphs, from.paragraph) && validIndex(paragraphs, to.paragraph) && from.paragraph <= to.paragraph;
}

} // namespace

// --- inline style helpers -----------------------------------------------------

StyleTest fieldIsOn(StyleField field)
{
    return [field](const NoteRun& run) { return run.*field; };
}

RunChange settingField(StyleField field, bool value)
{
    return [field, value](NoteRun& run) { run.*field = value; };
}

RunChange settingEmphasis(std::optional<NoteEmphasis> emphasis)
{
    return [emphasis](NoteRun& run) { run.emphasis = emphasis; };
}

// --- conversion --------------------------------------------------------------

Paragraphs makeParagraphs(const NoteDocument& document)
{
    Paragraphs paragraphs;
    paragraphs.reserve(document.paragraphs.size());
    for (const NoteParagraph& paragraph : document.paragraphs)
        paragraphs.append(
            NoteEditorParagraph(QUuid::createUuid(), paragraph.style, paragraph.indent, paragraph.isBlockQuote, paragraph.runs));
    return paragraphs;
}

NoteDocument makeDocument(const Paragraphs& paragraphs)
{
    NoteDocument document;
    document.paragraphs.reserve(paragraphs.size());
    for (const NoteEditorParagraph& paragraph : paragraphs)
        document.paragraphs.append(NoteParagraph { paragraph.style, paragraph.indent, paragraph.isBlockQuote, paragraph.runs });
    return document;
}

QList<std::optional<int>> numbers(const Paragraphs& paragraphs)
{
    QList<std::optional<int>> result;
    result.reserve(paragraphs.size());
    int counter = 0;
    for (const NoteEditorParagraph& paragraph : paragraphs) {
        if (paragraph.style.kind == Kind::numbered) {
            ++counter;
            result.append(counter);
        } else {
            counter = 0;
            result.append(std::nullopt);
        }
    }
    return result;
}

QHash<QString, NoteAttachment> attachmentIndex(const QList<NoteDocument>& documents, const Paragraphs& paragraphs)
{
    QHash<QString, NoteAttachment> index;
    const auto visit = [&index](const QList<NoteRun>& runs) {
        for (const NoteRun& run : runs)
            if (run.attachment && run.attachment->identifier)
                index.insert(*run.attachment->identifier, *run.attachment);
    };
    for (const NoteDocument& document : documents)
        for (const NoteParagraph& paragraph : document.paragraphs)
            visit(paragraph.runs);
    for (const NoteEditorParagraph& paragraph : paragraphs)
        visit(paragraph.runs);
    return index;
}

NoteEditorParagraph tableParagraph(const NoteTable& table)
{
    NoteAttachment attachment;
    attachment.kind = NoteAttachment::Kind::table;
    attachment.typeUTI = QStringLiteral("com.apple.notes.table");
    attachment.pending = NoteAttachment::Pending::table();
    attachment.table = table;
    NoteRun run;
    run.attachment = std::move(attachment);
    return NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { run });
}

NoteEditorParagraph tableParagraph()
{
    return tableParagraph(NoteTable({ { QString(), QString() }, { QString(), QString() } }, std::nullopt, std::nullopt));
}

NoteEditorParagraph dividerParagraph()
{
    return NoteEditorParagraph(
        QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { NoteRun::plain(NoteParagraph::dividerText()) });
}

NoteEditorParagraph fileParagraph(const QUrl& url, NoteAttachment::Kind kind, const QString& typeUTI)
{
    QString path = url.path();
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.typeUTI = typeUTI;
    attachment.altText = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    attachment.pending = NoteAttachment::Pending::file(url);
    NoteRun run;
    run.attachment = std::move(attachment);
    return NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { run });
}

// --- history support ----------------------------------------------------------

std::optional<QUuid> typedParagraph(const Paragraphs& before, const Paragraphs& after)
{
    if (before.size() != after.size())
        return std::nullopt;
    std::optional<QUuid> typed;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const NoteEditorParagraph& a = before.at(i);
        const NoteEditorParagraph& b = after.at(i);
        if (a == b)
            continue;
        if (typed)
            return std::nullopt;
        if (a.id != b.id || !(a.style == b.style) || a.indent != b.indent || a.isBlockQuote != b.isBlockQuote
            || a.plainText() == b.plainText())
            return std::nullopt;
        typed = a.id;
    }
    return typed;
}

// --- run arithmetic -----------------------------------------------------------

qint64 runLength(const NoteRun& run)
{
    return run.attachment ? 1 : run.text.size();
}

qint64 unitLength(const QList<NoteRun>& runs)
{
    qint64 length = 0;
    for (const NoteRun& run : runs)
        length += runLength(run);
    return length;
}

QList<char16_t> units(const QList<NoteRun>& runs)
{
    QList<char16_t> result;
    result.reserve(unitLength(runs));
    for (const NoteRun& run : runs) {
        if (run.attachment) {
            result.append(objectReplacementCharacter);
            continue;
        }
        for (const QChar c : run.text)
            result.append(c.unicode());
    }
    return result;
}

std::pair<QList<NoteRun>, QList<NoteRun>> splitRuns(const QList<NoteRun>& runs, qint64 offset)
{
    std::pair<QList<NoteRun>, QList<NoteRun>> result;
    qint64 p = 0;
    for (const NoteRun& run : runs) {
        const qint64 length = runLength(run);
        const qint64 e = p + length;
        if (offset >= e) {
            result.first.append(run);
        } else if (p >= offset) {
            result.second.append(run);
        } else {
            const qsizetype k = offset - p;
            result.first.append(withText(run, slice(run.text, 0, k)));
            result.second.append(withText(run, slice(run.text, k, run.text.size())));
        }
        p = e;
    }
    return result;
}

bool sameStyle(const NoteRun& a, const NoteRun& b)
{
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.strikethrough == b.strikethrough && a.link == b.link
        && a.emphasis == b.emphasis && !a.attachment && !b.attachment && a.hasUnsupportedStyling == b.hasUnsupportedStyling;
}

QList<NoteRun> mergedRuns(const QList<NoteRun>& runs)
{
    QList<NoteRun> result;
    result.reserve(runs.size());
    for (const NoteRun& run : runs) {
        if (!result.isEmpty() && sameStyle(result.last(), run))
            result.last().text += run.text;
        else
            result.append(run);
    }
    return result;
}

QList<NoteRun> nonEmpty(const QList<NoteRun>& runs)
{
    QList<NoteRun> result;
    for (const NoteRun& run : runs)
        if (!run.text.isEmpty() || run.attachment)
            result.append(run);
    return orEmptyRun(std::move(result));
}

// --- inline styles ------------------------------------------------------------

bool isStyleOn(const QList<NoteRun>& runs, UnitRange range, const StyleTest& test)
{
    qint64 p = 0;
    bool answer = false;
    for (const NoteRun& run : runs) {
        const qint64 e = p + runLength(run);
        if (std::max(p, range.lower) < std::min(e, range.upper)) {
            if (run.attachment)
                return false;
            answer = true;
            if (!test(run))
                return false;
        }
        p = e;
    }
    return answer;
}

QList<NoteRun> applyingInlineStyle(const QList<NoteRun>& runs, UnitRange range, const RunChange& change)
{
    QList<NoteRun> output;
    output.reserve(runs.size() + 2);
    qint64 p = 0;
    for (const NoteRun& run : runs) {
        const qint64 length = runLength(run);
        const qint64 e = p + length;
        const qint64 lo = std::max(range.lower, p);
        const qint64 hi = std::min(range.upper, e);
        if (run.attachment || lo >= hi) {
            output.append(run);
        } else {
            const qsizetype head = lo - p;
            const qsizetype tail = hi - p;
            if (head >= 1)
                output.append(withText(run, slice(run.text, 0, head)));
            NoteRun middle = withText(run, slice(run.text, head, tail));
            change(middle);
            output.append(std::move(middle));
            if (tail < length)
                output.append(withText(run, slice(run.text, tail, length)));
        }
        p = e;
    }
    return mergedRuns(output);
}

QList<ParagraphRange> selectedRanges(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to)
{
    QList<ParagraphRange> result;
    if (!validSpan(paragraphs, from, to))
        return result;
    for (qint64 index = from.paragraph; index <= to.paragraph; ++index) {
        const NoteEditorParagraph& paragraph = paragraphs.at(index);
        if (paragraph.isBlock())
            continue;
        const qint64 length = unitLength(paragraph.runs);
        const qint64 lower = index == from.paragraph ? std::clamp<qint64>(from.offset, 0, length) : 0;
        qint64 upper = index == to.paragraph ? std::clamp<qint64>(to.offset, 0, length) : length;
        if (upper < lower)
            upper = lower;
        result.append(ParagraphRange { index, UnitRange { lower, upper } });
    }
    return result;
}

bool isStyleOn(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to, const StyleTest& test)
{
    bool any = false;
    for (const ParagraphRange& pair : selectedRanges(paragraphs, from, to)) {
        if (pair.range.lower == pair.range.upper)
            continue;
        any = true;
        if (!isStyleOn(paragraphs.at(pair.index).runs, pair.range, test))
            return false;
    }
    return any;
}

Paragraphs applyingInlineStyle(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to, const RunChange& change)
{
    Paragraphs result = paragraphs;
    for (const ParagraphRange& pair : selectedRanges(paragraphs, from, to)) {
        NoteEditorParagraph& paragraph = result[pair.index];
        paragraph.runs = applyingInlineStyle(paragraph.runs, pair.range, change);
    }
    return result;
}

// --- paragraph styles and list shortcuts --------------------------------------

NoteEditorParagraph indenting(const NoteEditorParagraph& paragraph, qint64 delta)
{
    NoteEditorParagraph result = paragraph;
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
    if (paragraph.style == style || (paragraph.style.isChecklist() && style.isChecklist())) {
        result.style = NoteParagraph::Style::body();
        result.indent = 0;
        return result;
    }
    result.style = style;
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
        if (const auto marker = numberedMarker(text); marker && !beginsWithWhole(oldText, *marker))
            winner = std::pair { *marker, NoteParagraph::Style::numbered() };
    }
    // The marker must be typed text: an attachment whose display text looks
    // like one is never cut away.
    if (!winner || !unitsBeginWith(paragraph.runs, winner->first))
        return std::nullopt;
    NoteEditorParagraph result = paragraph;
    result.style = winner->second;
    result.runs = nonEmpty(splitRuns(paragraph.runs, winner->first.size()).second);
    return result;
}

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
    if (!unitsBeginWith(paragraph.runs, text.left(3)))
        return std::nullopt;
    LetteredPrefix prefix;
    prefix.length = 3;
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
    if (const auto prefix = letteredPrefix(paragraph); prefix && prefix->length == unitLength(paragraph.runs)) {
        NoteEditorParagraph result = paragraph;
        result.runs = emptyRunList();
        return result;
    }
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
    if (style.isChecklist())
        return NoteParagraph::Style::checklist(false);
    return style;
}

std::pair<NoteEditorParagraph, NoteEditorParagraph> splitParagraph(
    const NoteEditorParagraph& paragraph, qint64 offset, bool continuingLetteredList)
{
    auto [before, after] = splitRuns(paragraph.runs, offset);
    NoteEditorParagraph first = paragraph;
    first.runs = orEmptyRun(before);
    NoteEditorParagraph second = continuation(paragraph, after);
    if (continuingLetteredList) {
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

NoteEditorParagraph merging(const NoteEditorParagraph& first, const NoteEditorParagraph& second)
{
    NoteEditorParagraph result = first;
    result.runs = orEmptyRun(mergedRuns(first.runs + second.runs));
    return result;
}

// --- insertion and caret --------------------------------------------------------

QStringList lines(const QString& text)
{
    QStringList result;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029) {
            result.append(line);
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(QChar(c));
        }
    }
    result.append(line);
    return result;
}

QList<QList<NoteRun>> runLines(const QList<NoteRun>& runs)
{
    QList<QList<NoteRun>> result(1);
    for (const NoteRun& run : runs) {
        if (run.attachment) {
            result.last().append(run);
            continue;
        }
        const QStringList parts = lines(run.text);
        for (qsizetype k = 0; k < parts.size(); ++k) {
            if (k > 0)
                result.append(QList<NoteRun> {});
            NoteRun piece = run;
            piece.text = parts.at(k);
            if (!piece.text.isEmpty())
                result.last().append(piece);
        }
    }
    return result;
}

TextInsertion insertingText(const QString& text, const NoteEditorParagraph& paragraph, UnitRange replacing)
{
    QList<QList<NoteRun>> parts;
    for (const QString& line : lines(text))
        parts.append(QList<NoteRun> { NoteRun::plain(line) });
    return insertingLines(parts, paragraph, replacing);
}

TextInsertion insertingLines(const QList<QList<NoteRun>>& parts, const NoteEditorParagraph& paragraph, UnitRange replacing)
{
    const qint64 length = unitLength(paragraph.runs);
    const qint64 lower = std::clamp<qint64>(replacing.lower, 0, length);
    const qint64 upper = std::clamp<qint64>(replacing.upper, lower, length);
    const QList<NoteRun> before = splitRuns(paragraph.runs, lower).first;
    const QList<NoteRun> after = splitRuns(paragraph.runs, upper).second;

    TextInsertion result;
    NoteEditorParagraph first = paragraph;
    if (parts.size() <= 1) {
        const QList<NoteRun> inserted = parts.value(0);
        first.runs = nonEmpty(mergedRuns(before + inserted + after));
        result.paragraphs = { first };
        result.caret = lower + unitLength(inserted);
        return result;
    }
    first.runs = nonEmpty(mergedRuns(before + parts.front()));
    result.paragraphs.append(first);
    for (qsizetype k = 1; k < parts.size(); ++k) {
        QList<NoteRun> runs = parts.at(k);
        if (k == parts.size() - 1)
            runs += after;
        result.paragraphs.append(continuation(result.paragraphs.last(), nonEmpty(mergedRuns(runs))));
    }
    result.caret = unitLength(parts.last());
    return result;
}

std::optional<NoteEditorPosition> caretAfterChange(const Paragraphs& before, const Paragraphs& after)
{
    if (after.isEmpty())
        return std::nullopt;
    qsizetype first = 0;
    while (first < after.size() && first < before.size() && before.at(first) == after.at(first))
        ++first;
    if (first == after.size())
        first = after.size() - 1;

    std::optional<qsizetype> chosen;
    for (qsizetype i = first; i < after.size() && !chosen; ++i)
        if (!after.at(i).isBlock())
            chosen = i;
    for (qsizetype i = first - 1; i >= 0 && !chosen; --i)
        if (!after.at(i).isBlock())
            chosen = i;
    if (!chosen)
        return std::nullopt;

    const qsizetype c = *chosen;
    const QList<char16_t> newUnits = units(after.at(c).runs);
    const qint64 newLength = newUnits.size();
    if (c >= before.size() || before.at(c).id != after.at(c).id)
        return NoteEditorPosition { c, newLength };
    const QList<char16_t> oldUnits = units(before.at(c).runs);
    const qint64 oldLength = oldUnits.size();
    const qint64 shorter = std::min(oldLength, newLength);
    qint64 prefix = 0;
    while (prefix < shorter && oldUnits.at(prefix) == newUnits.at(prefix))
        ++prefix;
    qint64 suffix = 0;
    while (suffix < shorter && oldUnits.at(oldLength - 1 - suffix) == newUnits.at(newLength - 1 - suffix))
        ++suffix;
    const qint64 offset = std::max(prefix, newLength - std::min(suffix, shorter - prefix));
    return NoteEditorPosition { c, offset };
}

// --- copy, delete, paste ----------------------------------------------------------

Paragraphs copiedParagraphs(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to)
{
    Paragraphs result;
    if (!validSpan(paragraphs, from, to) || to < from)
        return result;
    for (qint64 i = from.paragraph; i <= to.paragraph; ++i) {
        NoteEditorParagraph copy = paragraphs.at(i);
        copy.id = QUuid::createUuid();
        if (copy.isAttachmentOnly()) {
            for (const QString& line : lines(copy.runs.front().attachment->displayText()))
                result.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { NoteRun::plain(line) }));
            continue;
        }
        QList<NoteRun> runs = copy.runs;
        if (i == to.paragraph)
            runs = splitRuns(runs, to.offset).first;
        if (i == from.paragraph && from.offset > 0) {
            runs = splitRuns(runs, from.offset).second;
            copy.style = NoteParagraph::Style::body();
            copy.indent = 0;
            copy.isBlockQuote = false;
        }
        for (NoteRun& run : runs) {
            if (run.attachment) {
                run.text = run.attachment->displayText();
                run.attachment.reset();
            }
        }
        copy.runs = nonEmpty(mergedRuns(runs));
        result.append(copy);
    }
    return result;
}

Paragraphs deleting(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to)
{
    if (!validSpan(paragraphs, from, to) || to < from)
        return paragraphs;
    const QList<NoteRun> head = splitRuns(paragraphs.at(from.paragraph).runs, from.offset).first;
    const QList<NoteRun> tail = splitRuns(paragraphs.at(to.paragraph).runs, to.offset).second;
    NoteEditorParagraph joined = paragraphs.at(from.paragraph);
    joined.runs = nonEmpty(mergedRuns(head + tail));
    Paragraphs result = paragraphs;
    result.remove(from.paragraph, to.paragraph - from.paragraph + 1);
    result.insert(from.paragraph, joined);
    return result;
}

Insertion inserting(const Paragraphs& pasted, const Paragraphs& paragraphs, NoteEditorPosition at)
{
    if (pasted.isEmpty() || !validIndex(paragraphs, at.paragraph))
        return { paragraphs, at };
    const NoteEditorParagraph& target = paragraphs.at(at.paragraph);
    const auto [head, tail] = splitRuns(target.runs, at.offset);
    NoteEditorParagraph merged = target;
    if (unitLength(target.runs) == 0) {
        merged.style = pasted.front().style;
        merged.indent = pasted.front().indent;
        merged.isBlockQuote = pasted.front().isBlockQuote;
    }
    Paragraphs result = paragraphs;
    if (pasted.size() == 1) {
        merged.runs = nonEmpty(mergedRuns(head + pasted.front().runs + tail));
        result[at.paragraph] = merged;
        const qint64 offset = std::clamp<qint64>(at.offset, 0, unitLength(target.runs));
        return { result, { at.paragraph, offset + unitLength(pasted.front().runs) } };
    }
    merged.runs = nonEmpty(mergedRuns(head + pasted.front().runs));
    Paragraphs replacement { merged };
    for (qsizetype i = 1; i + 1 < pasted.size(); ++i) {
        NoteEditorParagraph middle = pasted.at(i);
        middle.id = QUuid::createUuid();
        replacement.append(middle);
    }
    NoteEditorParagraph last = pasted.last();
    last.id = QUuid::createUuid();
    const qint64 caret = unitLength(last.runs);
    last.runs = nonEmpty(mergedRuns(last.runs + tail));
    replacement.append(last);
    result.remove(at.paragraph);
    for (qsizetype i = 0; i < replacement.size(); ++i)
        result.insert(at.paragraph + i, replacement.at(i));
    return { result, { at.paragraph + pasted.size() - 1, caret } };
}

NoteDocument sanitizingPasted(const NoteDocument& pasted, const QHash<QString, NoteAttachment>& sameNoteAttachments)
{
    NoteDocument result;
    result.paragraphs.reserve(pasted.paragraphs.size());
    for (const NoteParagraph& paragraph : pasted.paragraphs) {
        NoteParagraph clean { paragraph.style, paragraph.indent, paragraph.isBlockQuote, {} };
        for (const NoteRun& run : paragraph.runs) {
            if (!run.attachment) {
                clean.runs.append(run);
                continue;
            }
            NoteRun kept = run;
            NoteAttachment& attachment = *kept.attachment;
            if (attachment.kind == NoteAttachment::Kind::table) {
                if (!attachment.table)
                    continue;
                attachment.identifier.reset();
                attachment.pending = NoteAttachment::Pending::table();
                attachment.previewURL.reset();
                clean.runs.append(kept);
                continue;
            }
            if (attachment.pending && std::holds_alternative<NoteAttachment::Pending::File>(attachment.pending->value))
                continue;
            if (!attachment.identifier)
                continue;
            const auto known = sameNoteAttachments.constFind(*attachment.identifier);
            if (known == sameNoteAttachments.constEnd())
                continue;
            attachment.pending.reset();
            attachment.previewURL = known->previewURL;
            clean.runs.append(kept);
        }
        result.paragraphs.append(clean);
    }
    return result;
}

QString plainText(const Paragraphs& paragraphs)
{
    const QList<std::optional<int>> listNumbers = numbers(paragraphs);
    QStringList lineTexts;
    lineTexts.reserve(paragraphs.size());
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const NoteEditorParagraph& paragraph = paragraphs.at(i);
        const QString text = paragraph.plainText();
        const QString tabs(std::clamp<qint64>(paragraph.indent, 0, maximumPlainTextTabs), QLatin1Char('\t'));
        switch (paragraph.style.kind) {
        case Kind::title:
        case Kind::heading:
        case Kind::subheading:
        case Kind::body:
        case Kind::monospaced:
            lineTexts.append(text);
            break;
        case Kind::bulleted:
            lineTexts.append(tabs + QStringLiteral("\u2022 ") + text);
            break;
        case Kind::dashed:
            lineTexts.append(tabs + QStringLiteral("- ") + text);
            break;
        case Kind::numbered:
            lineTexts.append(tabs + QString::number(listNumbers.at(i).value_or(1)) + QStringLiteral(". ") + text);
            break;
        case Kind::checklist:
            lineTexts.append(tabs + (paragraph.style.checked ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] ")) + text);
            break;
        }
    }
    return lineTexts.join(QLatin1Char('\n'));
}

} // namespace vantle::NoteEditorTransform
