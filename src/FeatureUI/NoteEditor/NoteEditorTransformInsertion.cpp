/*
 * Edits note paragraphs by value and works out where the caret goes afterwards. An edit cuts the
 * run lists at unit offsets with splitRuns, joins the kept pieces with the new ones, and passes
 * the result through mergedRuns and nonEmpty. Plain text is first cut into lines and then takes
 * the same path as styled lines, where continuation makes the added paragraphs. In an edited list
 * the paragraph where the edit starts keeps its id and the added ones get fresh ids, and
 * caretAfterChange relies on those ids to tell whether two texts can be compared.
 */
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include "FeatureUI/NoteEditor/NoteEditorTransform_p.h"

#include <algorithm>

namespace vantle::NoteEditorTransform {

namespace {

// A pasted indent can be any integer; the plain text writes at most this many tabs.
constexpr qint64 maximumPlainTextTabs = 100;

} // namespace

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
            // Steps over the LF of a CR LF pair; otherwise "a\r\nb" would give "a", "" and "b".
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(QChar(c));
        }
    }
    // What follows the last break is a line too, so the result is never empty: "" gives one empty
    // line, and "a\n" gives "a" and "".
    result.append(line);
    return result;
}

QList<QList<NoteRun>> runLines(const QList<NoteRun>& runs)
{
    // One line is open from the start, so result.last() is valid for the first run, and an empty
    // run list gives one empty line.
    QList<QList<NoteRun>> result(1);
    for (const NoteRun& run : runs) {
        if (run.attachment) {
            result.last().append(run);
            continue;
        }
        const QStringList parts = lines(run.text);
        for (qsizetype k = 0; k < parts.size(); ++k) {
            // Part 0 still belongs to the line the earlier runs began; each later part opens a new
            // one. A bold "ab\nc" followed by a plain "d" gives [ab] and [c, d].
            if (k > 0)
                result.append(QList<NoteRun> {});
            NoteRun piece = run;
            piece.text = parts.at(k);
            // Empty pieces are left out, so a blank line is an empty run list.
            if (!piece.text.isEmpty())
                result.last().append(piece);
        }
    }
    return result;
}

TextInsertion insertingText(const QString& text, const NoteEditorParagraph& paragraph, UnitRange replacing)
{
    QList<QList<NoteRun>> parts;
    // Each line becomes a single plain run and takes no style from its neighbours. Empty text
    // still gives one line, which turns the call into a removal of `replacing`.
    for (const QString& line : lines(text))
        parts.append(QList<NoteRun> { NoteRun::plain(line) });
    return insertingLines(parts, paragraph, replacing);
}

TextInsertion insertingLines(const QList<QList<NoteRun>>& parts, const NoteEditorParagraph& paragraph, UnitRange replacing)
{
    const qint64 length = unitLength(paragraph.runs);
    // The lower end is clamped first and then bounds the upper one, so a reversed range shrinks to
    // an insertion point at `lower`.
    const qint64 lower = std::clamp<qint64>(replacing.lower, 0, length);
    const qint64 upper = std::clamp<qint64>(replacing.upper, lower, length);
    const QList<NoteRun> before = splitRuns(paragraph.runs, lower).first;
    const QList<NoteRun> after = splitRuns(paragraph.runs, upper).second;

    TextInsertion result;
    NoteEditorParagraph first = paragraph;
    // Covers an empty list as well: value(0) then returns no runs and only the replaced range goes
    // away.
    if (parts.size() <= 1) {
        const QList<NoteRun> inserted = parts.value(0);
        first.runs = nonEmpty(mergedRuns(before + inserted + after));
        result.paragraphs = { first };
        result.caret = lower + unitLength(inserted);
        return result;
    }
    // With several lines the text before the range stays with the first and the text after it
    // moves to the last. Inserting "x" and "y" at offset 2 of "abcd" gives "abx" and "ycd", with
    // the caret at 1.
    first.runs = nonEmpty(mergedRuns(before + parts.front()));
    result.paragraphs.append(first);
    for (qsizetype k = 1; k < parts.size(); ++k) {
        QList<NoteRun> runs = parts.at(k);
        if (k == parts.size() - 1)
            runs += after;
        // Each paragraph continues the one made just before it, so lines inserted into a heading
        // go on as body text, and those after a ticked checklist item start unticked.
        result.paragraphs.append(continuation(result.paragraphs.last(), nonEmpty(mergedRuns(runs))));
    }
    result.caret = unitLength(parts.last());
    return result;
}

// Finds the first paragraph that differs, moves to one that is not a block, and puts the caret
// behind the changed text there. Gives nothing when `after` is empty or holds only blocks.
std::optional<NoteEditorPosition> caretAfterChange(const Paragraphs& before, const Paragraphs& after)
{
    if (after.isEmpty())
        return std::nullopt;
    qsizetype first = 0;
    while (first < after.size() && first < before.size() && before.at(first) == after.at(first))
        ++first;
    // No paragraph of `after` differs, for example when only trailing ones were removed; the last
    // one is taken.
    if (first == after.size())
        first = after.size() - 1;

    // Searches forward from the change first and only then backward, so the caret lands at or
    // behind the change where it can.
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
    // Another id at this index means there is no old text to compare with, so the caret goes to
    // the end.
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
    // The common end may not reuse units already counted in the common start. For "aa" to "aaa"
    // both counts are 2, the end is cut to 0 and the caret is 3; for "abc" to "abXc" they are 2
    // and 1, which also gives 3.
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
        // A paragraph that is only an attachment is copied as its display text, one body paragraph
        // per line, whatever the offsets are.
        if (copy.isAttachmentOnly()) {
            for (const QString& line : lines(copy.runs.front().attachment->displayText()))
                result.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, { NoteRun::plain(line) }));
            continue;
        }
        QList<NoteRun> runs = copy.runs;
        // The end is cut before the start because both offsets count from the start of the uncut
        // runs. Units 1 to 3 of "hello" become "hel" and then "el".
        if (i == to.paragraph)
            runs = splitRuns(runs, to.offset).first;
        // A copy that starts inside a paragraph is a text fragment, so it drops the list style,
        // indent and quote; from offset 0 they are kept.
        if (i == from.paragraph && from.offset > 0) {
            runs = splitRuns(runs, from.offset).second;
            copy.style = NoteParagraph::Style::body();
            copy.indent = 0;
            copy.isBlockQuote = false;
        }
        // Runs only after the cuts: an attachment counts one unit, and its display text can be
        // longer, which would shift the offsets.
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
    // The joined paragraph keeps the id, style and indent of the first one; from the last only the
    // runs behind `to` survive.
    NoteEditorParagraph joined = paragraphs.at(from.paragraph);
    joined.runs = nonEmpty(mergedRuns(head + tail));
    Paragraphs result = paragraphs;
    // Both end paragraphs are part of the removal, hence the + 1: a span from paragraph 1 to 3
    // removes three and puts one back.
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
    // An empty target takes over the look of the first pasted paragraph. A target with content
    // keeps its own, and only the pasted runs join it.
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
    // Measured before the tail is added, so the caret sits between the pasted text and the text
    // that followed it.
    const qint64 caret = unitLength(last.runs);
    last.runs = nonEmpty(mergedRuns(last.runs + tail));
    replacement.append(last);
    result.remove(at.paragraph);
    for (qsizetype i = 0; i < replacement.size(); ++i)
        result.insert(at.paragraph + i, replacement.at(i));
    // The first pasted paragraph merges into the target, so three pasted at index 4 end at index
    // 6.
    return { result, { at.paragraph + pasted.size() - 1, caret } };
}

// Keeps each paragraph, even one that loses all its runs, and filters only attachment runs: tables
// become new pending ones, and others stay only if their identifier is in `sameNoteAttachments`.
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
                // Without its identifier the pasted table is a new one, not a second reference to
                // the table it was copied from.
                attachment.identifier.reset();
                attachment.pending = NoteAttachment::Pending::table();
                attachment.previewURL.reset();
                clean.runs.append(kept);
                continue;
            }
            // Tested before the identifier, so a run with a pending file is dropped even if its
            // identifier is known.
            if (attachment.pending && std::holds_alternative<NoteAttachment::Pending::File>(attachment.pending->value))
                continue;
            if (!attachment.identifier)
                continue;
            const auto known = sameNoteAttachments.constFind(*attachment.identifier);
            if (known == sameNoteAttachments.constEnd())
                continue;
            attachment.pending.reset();
            // The preview URL comes from the note's own entry and replaces the pasted one.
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
        // Only the list kinds below write the tabs. The clamp also turns a negative indent into
        // none, as a string length needs.
        const QString tabs(std::clamp<qint64>(paragraph.indent, 0, maximumPlainTextTabs), QLatin1Char('\t'));
        // A kind without a case here would add no line at all. A ticked item "milk" at indent 1
        // gives a tab and "- [x] milk".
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
