/*
 * Converts stored notes to editable paragraph lists and back, builds block paragraphs, and does
 * the run arithmetic that edits and inline styles rest on. The functions hand back new values and
 * keep no state between calls. Offsets count UTF-16 units with an attachment worth one, and
 * measuring, splitting and styling share that count through runLength. A style over several
 * paragraphs is first cut by selectedRanges into one range per text paragraph, then tested or
 * applied run by run.
 */
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include "FeatureUI/NoteEditor/NoteEditorTransform_p.h"

#include <algorithm>

namespace vantle::NoteEditorTransform {

namespace {

constexpr char16_t replacementCharacter = 0xFFFD;
constexpr char16_t objectReplacementCharacter = 0xFFFC;

// Units [from, to) of `text`. A surrogate pair cut in two by either edge leaves
// U+FFFD in place of its lone half, so the piece stays valid text of the same length.
QString slice(const QString& text, qsizetype from, qsizetype to)
{
    QString piece = text.mid(from, to - from);
    // The edge checks below read text.at(from) and text.at(to - 1), so they need at least one unit
    // inside the range.
    if (piece.isEmpty())
        return piece;
    // With "a", a two-unit emoji and "b", slice(0, 2) gives "a" plus U+FFFD and slice(2, 4) gives
    // U+FFFD plus "b": two units each, as asked for.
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

} // namespace

namespace detail {

QList<NoteRun> emptyRunList()
{
    return { NoteRun {} };
}

// Gives an empty list one default run, so whoever takes the result can count on a first and a last
// run.
QList<NoteRun> orEmptyRun(QList<NoteRun> runs)
{
    return runs.isEmpty() ? emptyRunList() : runs;
}

bool validIndex(const Paragraphs& paragraphs, qint64 index)
{
    return index >= 0 && index < paragraphs.size();
}

// Checks only the paragraph indexes and their order. Offsets may still lie outside the text or run
// backwards within one paragraph; selectedRanges clamps them.
bool validSpan(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to)
{
    return validIndex(paragraphs, from.paragraph) && validIndex(paragraphs, to.paragraph) && from.paragraph <= to.paragraph;
}

} // namespace detail

// --- inline style helpers -----------------------------------------------------

StyleTest fieldIsOn(StyleField field)
{
    // The field is a pointer to a NoteRun member and is captured by value, so the returned test
    // can outlive this call.
    return [field](const NoteRun& run) { return run.*field; };
}

RunChange settingField(StyleField field, bool value)
{
    return [field, value](NoteRun& run) { run.*field = value; };
}

// Passing nullopt takes the emphasis away.
RunChange settingEmphasis(std::optional<NoteEmphasis> emphasis)
{
    return [emphasis](NoteRun& run) { run.emphasis = emphasis; };
}

// --- conversion --------------------------------------------------------------

Paragraphs makeParagraphs(const NoteDocument& document)
{
    Paragraphs paragraphs;
    paragraphs.reserve(document.paragraphs.size());
    // Ids are made afresh here, so converting the same document twice gives paragraphs that don't
    // match by id.
    for (const NoteParagraph& paragraph : document.paragraphs)
        paragraphs.append(
            NoteEditorParagraph(QUuid::createUuid(), paragraph.style, paragraph.indent, paragraph.isBlockQuote, paragraph.runs));
    return paragraphs;
}

// The ids are dropped, since a stored paragraph has no place for them; style, indent, quote and
// runs carry over unchanged.
NoteDocument makeDocument(const Paragraphs& paragraphs)
{
    NoteDocument document;
    document.paragraphs.reserve(paragraphs.size());
    for (const NoteEditorParagraph& paragraph : paragraphs)
        document.paragraphs.append(NoteParagraph { paragraph.style, paragraph.indent, paragraph.isBlockQuote, paragraph.runs });
    return document;
}

// Numbered, numbered, body, numbered gives 1, 2, none, 1. Indent plays no part in the count.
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
    // A later insert replaces an earlier one under the same identifier, so the order of visits
    // matters: later documents win over earlier ones, and the editor's paragraphs, visited last,
    // win over both.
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

// A new table starts as two rows of two empty cells.
NoteEditorParagraph tableParagraph()
{
    return tableParagraph(NoteTable({ { QString(), QString() }, { QString(), QString() } }, std::nullopt, std::nullopt));
}

// A divider has no attachment: it is a body paragraph whose text is dividerText(), so it measures
// as many units as that text.
NoteEditorParagraph dividerParagraph()
{
    return NoteEditorParagraph(
        QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { NoteRun::plain(NoteParagraph::dividerText()) });
}

NoteEditorParagraph fileParagraph(const QUrl& url, NoteAttachment::Kind kind, const QString& typeUTI)
{
    QString path = url.path();
    // A folder's path may end in a slash, which would leave the name empty: "/a/Photos/" must
    // yield "Photos". The size check keeps a bare "/" from being chopped to nothing.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.typeUTI = typeUTI;
    // Without a slash lastIndexOf gives -1, so mid(0) takes the whole path as the name.
    attachment.altText = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    attachment.pending = NoteAttachment::Pending::file(url);
    NoteRun run;
    run.attachment = std::move(attachment);
    return NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { run });
}

// --- history support ----------------------------------------------------------

std::optional<QUuid> typedParagraph(const Paragraphs& before, const Paragraphs& after)
{
    // The lists are compared index by index, which means nothing once a paragraph was added or
    // removed.
    if (before.size() != after.size())
        return std::nullopt;
    std::optional<QUuid> typed;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const NoteEditorParagraph& a = before.at(i);
        const NoteEditorParagraph& b = after.at(i);
        if (a == b)
            continue;
        // A second changed paragraph means the edit was more than typing in one place.
        if (typed)
            return std::nullopt;
        // Typing changes the text and nothing else. A change of runs that leaves the text equal,
        // such as bold, is not typing either.
        if (a.id != b.id || !(a.style == b.style) || a.indent != b.indent || a.isBlockQuote != b.isBlockQuote
            || a.plainText() == b.plainText())
            return std::nullopt;
        typed = a.id;
    }
    // Still empty when the two lists are equal.
    return typed;
}

// --- run arithmetic -----------------------------------------------------------

qint64 runLength(const NoteRun& run)
{
    // An attachment counts as one unit whatever its text holds.
    return run.attachment ? 1 : run.text.size();
}

qint64 unitLength(const QList<NoteRun>& runs)
{
    qint64 length = 0;
    for (const NoteRun& run : runs)
        length += runLength(run);
    return length;
}

// Yields exactly unitLength(runs) entries, so an offset into the runs is also an index into this
// list.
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
        // An empty run sitting right at the offset lands in the first part. An offset past the end
        // puts everything there, and the second list comes back empty.
        if (offset >= e) {
            result.first.append(run);
        } else if (p >= offset) {
            result.second.append(run);
        } else {
            // The offset lies strictly inside the run here, so the run has at least two units and
            // can't be an attachment.
            const qsizetype k = offset - p;
            result.first.append(withText(run, slice(run.text, 0, k)));
            result.second.append(withText(run, slice(run.text, k, run.text.size())));
        }
        p = e;
    }
    return result;
}

// Runs with an attachment never match, not even each other, so mergedRuns can't fold one into its
// neighbour's text.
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

// Drops runs with neither text nor attachment, but leaves one empty run when nothing else remains.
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
        // Only a real overlap counts, so empty runs and an empty range have no say; with no
        // overlap at all the answer stays false.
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
    // One range cuts at most its first and its last run, adding no more than two pieces.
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
            // For "hello" at p = 0 and the range 1 to 3, head is 1 and tail is 3: "h" and "lo"
            // keep their style, "el" takes the change.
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
    // Joins pieces that the change made alike again, so repeated styling doesn't pile up
    // fragments.
    return mergedRuns(output);
}

QList<ParagraphRange> selectedRanges(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to)
{
    QList<ParagraphRange> result;
    if (!validSpan(paragraphs, from, to))
        return result;
    for (qint64 index = from.paragraph; index <= to.paragraph; ++index) {
        const NoteEditorParagraph& paragraph = paragraphs.at(index);
        // Blocks get no range, so the result may hold fewer entries than the span has paragraphs;
        // each entry carries its index for that reason.
        if (paragraph.isBlock())
            continue;
        const qint64 length = unitLength(paragraph.runs);
        const qint64 lower = index == from.paragraph ? std::clamp<qint64>(from.offset, 0, length) : 0;
        qint64 upper = index == to.paragraph ? std::clamp<qint64>(to.offset, 0, length) : length;
        // Happens when both ends are in one paragraph and the offsets run backwards: 4 to 2
        // becomes the empty range 4 to 4.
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
        // An empty range would read as off and spoil the answer for the rest, as when a selection
        // ends at offset 0 of the next paragraph.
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
    // Styling changes runs but neither adds nor removes paragraphs, so indexes taken from the
    // input stay right for the copy.
    for (const ParagraphRange& pair : selectedRanges(paragraphs, from, to)) {
        NoteEditorParagraph& paragraph = result[pair.index];
        paragraph.runs = applyingInlineStyle(paragraph.runs, pair.range, change);
    }
    return result;
}

} // namespace vantle::NoteEditorTransform
