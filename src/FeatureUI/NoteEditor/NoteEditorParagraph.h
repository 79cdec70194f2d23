#pragma once

#include "CoreModels/NoteParagraph.h"

#include <QList>
#include <QUuid>

#include <compare>
#include <optional>

namespace vantle {

// One paragraph as the note editors edit it: a stored paragraph plus an
// identity that lasts while the note is open, so rows, focus, the selection
// and the undo history can recognise it across snapshots.
struct NoteEditorParagraph {
    QUuid id;
    NoteParagraph::Style style;
    qint64 indent = 0;
    bool isBlockQuote = false;
    // Never empty: an empty paragraph holds one empty plain run.
    QList<NoteRun> runs { NoteRun {} };

    NoteEditorParagraph() = default;
    // An empty `runs` is stored as one empty plain run.
    NoteEditorParagraph(QUuid id, NoteParagraph::Style style, qint64 indent, bool isBlockQuote, QList<NoteRun> runs);

    // Exactly one run, holding an attachment and no text.
    [[nodiscard]] bool isAttachmentOnly() const;
    [[nodiscard]] std::optional<NoteAttachment> image() const;

    // The table of a table paragraph. Writing is ignored unless this is one;
    // writing nothing is ignored too. Everything else of the attachment stays.
    [[nodiscard]] std::optional<NoteTable> table() const;
    void setTable(const std::optional<NoteTable>& table);

    // The display size of an image paragraph; writes elsewhere are ignored.
    [[nodiscard]] std::optional<NoteAttachment::ViewSize> imageViewSize() const;
    void setImageViewSize(std::optional<NoteAttachment::ViewSize> size);

    // A text style over runs that form a divider line; the quote flag plays no part.
    [[nodiscard]] bool isDivider() const;
    // Shown as a block (image, table, file, divider) rather than as text.
    [[nodiscard]] bool isBlock() const { return isAttachmentOnly() || isDivider(); }

    // The runs' texts joined, attachments giving their display text.
    [[nodiscard]] QString plainText() const;

    // Identity included: equal content under different ids is unequal.
    friend bool operator==(const NoteEditorParagraph&, const NoteEditorParagraph&) = default;
};

[[nodiscard]] size_t qHash(const NoteEditorParagraph& value, size_t seed = 0);

// A caret position: paragraph index and offset in text units (UTF-16 code
// units, an attachment counting one).
struct NoteEditorPosition {
    qint64 paragraph = 0;
    qint64 offset = 0;

    friend bool operator==(const NoteEditorPosition&, const NoteEditorPosition&) = default;
    friend auto operator<=>(const NoteEditorPosition&, const NoteEditorPosition&) = default;
};

[[nodiscard]] size_t qHash(const NoteEditorPosition& value, size_t seed = 0);

} // namespace vantle
