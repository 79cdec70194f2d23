#pragma once

#include "CoreModels/NoteDocument.h"
#include "FeatureUI/NoteEditor/NoteEditorParagraph.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <utility>

// The pure rules of note editing: values in, values out, no state. Offsets
// count UTF-16 code units of the run texts, an attachment run counting one;
// ranges are half-open. Inputs the callers never pass (indexes outside the
// list, spans out of order) give the input back, or nothing.
namespace vantle::NoteEditorTransform {

using Paragraphs = QList<NoteEditorParagraph>;

struct UnitRange {
    qint64 lower = 0;
    qint64 upper = 0;
    friend bool operator==(const UnitRange&, const UnitRange&) = default;
};

struct ParagraphRange {
    qint64 index = 0;
    UnitRange range;
    friend bool operator==(const ParagraphRange&, const ParagraphRange&) = default;
};

using StyleTest = std::function<bool(const NoteRun&)>;
using RunChange = std::function<void(NoteRun&)>;
using StyleField = bool NoteRun::*;

// The test "the field is on" and the change "set the field to value".
[[nodiscard]] StyleTest fieldIsOn(StyleField field);
[[nodiscard]] RunChange settingField(StyleField field, bool value);
[[nodiscard]] RunChange settingEmphasis(std::optional<NoteEmphasis> emphasis);

// A body paragraph's lettered marker ("a. ", "B) ").
struct LetteredPrefix {
    qint64 length = 3;
    std::optional<QString> nextMarker; // none after 'z' or 'Z'
    friend bool operator==(const LetteredPrefix&, const LetteredPrefix&) = default;
};

struct Insertion {
    Paragraphs paragraphs;
    NoteEditorPosition caret;
};

struct TextInsertion {
    Paragraphs paragraphs;
    qint64 caret = 0; // in the last returned paragraph
};

// --- conversion --------------------------------------------------------------
[[nodiscard]] Paragraphs makeParagraphs(const NoteDocument& document);
[[nodiscard]] NoteDocument makeDocument(const Paragraphs& paragraphs);
[[nodiscard]] QList<std::optional<int>> numbers(const Paragraphs& paragraphs);
[[nodiscard]] QHash<QString, NoteAttachment> attachmentIndex(const QList<NoteDocument>& documents, const Paragraphs& paragraphs);
[[nodiscard]] NoteEditorParagraph tableParagraph(const NoteTable& table);
[[nodiscard]] NoteEditorParagraph tableParagraph();
[[nodiscard]] NoteEditorParagraph dividerParagraph();
[[nodiscard]] NoteEditorParagraph fileParagraph(const QUrl& url, NoteAttachment::Kind kind, const QString& typeUTI);

// --- history support ----------------------------------------------------------
// The one paragraph whose text changed in place, when that is all that changed.
[[nodiscard]] std::optional<QUuid> typedParagraph(const Paragraphs& before, const Paragraphs& after);

// --- run arithmetic -----------------------------------------------------------
[[nodiscard]] qint64 runLength(const NoteRun& run);
[[nodiscard]] qint64 unitLength(const QList<NoteRun>& runs);
[[nodiscard]] QList<char16_t> units(const QList<NoteRun>& runs);
[[nodiscard]] std::pair<QList<NoteRun>, QList<NoteRun>> splitRuns(const QList<NoteRun>& runs, qint64 offset);
[[nodiscard]] QList<NoteRun> mergedRuns(const QList<NoteRun>& runs);
[[nodiscard]] QList<NoteRun> nonEmpty(const QList<NoteRun>& runs);
[[nodiscard]] bool sameStyle(const NoteRun& a, const NoteRun& b);

// --- inline styles ------------------------------------------------------------
[[nodiscard]] bool isStyleOn(const QList<NoteRun>& runs, UnitRange range, const StyleTest& test);
[[nodiscard]] QList<NoteRun> applyingInlineStyle(const QList<NoteRun>& runs, UnitRange range, const RunChange& change);
[[nodiscard]] bool isStyleOn(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to, const StyleTest& test);
[[nodiscard]] Paragraphs applyingInlineStyle(
    const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to, const RunChange& change);
[[nodiscard]] QList<ParagraphRange> selectedRanges(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to);

// --- paragraph styles and list shortcuts --------------------------------------
[[nodiscard]] NoteEditorParagraph indenting(const NoteEditorParagraph& paragraph, qint64 delta);
[[nodiscard]] NoteEditorParagraph togglingChecked(const NoteEditorParagraph& paragraph);
[[nodiscard]] NoteEditorParagraph togglingStyle(const NoteEditorParagraph& paragraph, NoteParagraph::Style style);
[[nodiscard]] NoteEditorParagraph togglingChecklist(const NoteEditorParagraph& paragraph);
[[nodiscard]] NoteEditorParagraph togglingBlockQuote(const NoteEditorParagraph& paragraph);
[[nodiscard]] std::optional<NoteEditorParagraph> applyingTypedListShortcut(const NoteEditorParagraph& paragraph, const QString& oldText);
[[nodiscard]] std::optional<NoteEditorParagraph> exitingListStyleIfEmpty(const NoteEditorParagraph& paragraph);
[[nodiscard]] std::pair<NoteEditorParagraph, NoteEditorParagraph> splitParagraph(
    const NoteEditorParagraph& paragraph, qint64 offset, bool continuingLetteredList);
[[nodiscard]] qint64 contentStart(const NoteEditorParagraph& paragraph);
[[nodiscard]] std::optional<NoteEditorParagraph> removingLeadingStyle(const NoteEditorParagraph& paragraph);
[[nodiscard]] NoteEditorParagraph merging(const NoteEditorParagraph& first, const NoteEditorParagraph& second);
[[nodiscard]] std::optional<LetteredPrefix> letteredPrefix(const NoteEditorParagraph& paragraph);
// The style of a paragraph made behind one of `style` (Return, inserted lines).
[[nodiscard]] NoteParagraph::Style continuedStyle(NoteParagraph::Style style);

// --- insertion and caret --------------------------------------------------------
[[nodiscard]] TextInsertion insertingText(const QString& text, const NoteEditorParagraph& paragraph, UnitRange replacing);
// As insertingText, with lines of styled runs (pasted rich text keeps its styles).
[[nodiscard]] TextInsertion insertingLines(const QList<QList<NoteRun>>& lines, const NoteEditorParagraph& paragraph, UnitRange replacing);
[[nodiscard]] std::optional<NoteEditorPosition> caretAfterChange(const Paragraphs& before, const Paragraphs& after);

// --- copy, delete, paste ----------------------------------------------------------
[[nodiscard]] Paragraphs copiedParagraphs(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to);
[[nodiscard]] Paragraphs deleting(const Paragraphs& paragraphs, NoteEditorPosition from, NoteEditorPosition to);
[[nodiscard]] Insertion inserting(const Paragraphs& pasted, const Paragraphs& paragraphs, NoteEditorPosition at);
[[nodiscard]] NoteDocument sanitizingPasted(const NoteDocument& pasted, const QHash<QString, NoteAttachment>& sameNoteAttachments);
[[nodiscard]] QString plainText(const Paragraphs& paragraphs);

// The text cut at "\n", "\r", U+2028 and U+2029, CR LF counting once.
[[nodiscard]] QStringList lines(const QString& text);
// Runs cut into lines at the same breaks, each piece keeping its run's style.
[[nodiscard]] QList<QList<NoteRun>> runLines(const QList<NoteRun>& runs);

} // namespace vantle::NoteEditorTransform
