#pragma once

#include "CoreModels/NoteDocument.h"
#include "Theming/ThemeTokens.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextDocument;
class QTextCursor;

namespace vantle {

// Run properties the text format has no field for, kept on the character
// formats of the paragraph's document.
namespace NoteRunAttribute {
inline constexpr int link = QTextFormat::UserProperty + 1; // QString: the run's link target
inline constexpr int emphasis = QTextFormat::UserProperty + 2; // int: the NoteEmphasis raw value
inline constexpr int unsupported = QTextFormat::UserProperty + 3; // bool: styling the editor cannot show
// bool: the run's own bold flag, so a bold style font (title, heading) never
// makes its text bold when read back.
inline constexpr int bold = QTextFormat::UserProperty + 4;
inline constexpr int attachment = QTextFormat::UserProperty + 5; // NoteAttachment on an attachment character
} // namespace NoteRunAttribute

// The object type of an attachment character (U+FFFC) in a paragraph document.
inline constexpr int noteAttachmentObjectType = QTextFormat::UserObject + 1;

// The label of an attachment chip: the alternative text, else the kind's
// name; " (added on save)" for one made here and not yet written.
[[nodiscard]] QString chipLabel(const NoteAttachment& attachment);

namespace NoteRunRendering {

// What the rendering reads of the theme.
struct Look {
    QString family; // the body font's family
    double baseSize = 13; // typography.baseSize
    QColor textPrimary, textSecondary, accent, surfaceMuted, separator;
    ResolvedPalette palette;

    [[nodiscard]] static Look from(const ThemeTokens& tokens);
};

[[nodiscard]] QFont font(NoteParagraph::Style style, const Look& look);
[[nodiscard]] QColor highlightColor(NoteEmphasis emphasis, const Look& look);
[[nodiscard]] QString symbol(NoteAttachment::Kind kind);
// The symbol an attachment chip draws before its label: none for a hashtag
// whose label carries its own "#" ("#home", never "# #home").
[[nodiscard]] QString chipSymbol(const NoteAttachment& attachment);

// The character format of one text run, or of one attachment character.
[[nodiscard]] QTextCharFormat format(const NoteRun& run, NoteParagraph::Style style, const Look& look);
// The format an empty paragraph types with: the style font and the primary colour.
[[nodiscard]] QTextCharFormat typingFormat(NoteParagraph::Style style, const Look& look);

// Replaces the document's whole text with the runs (one block).
void write(QTextDocument& document, const QList<NoteRun>& runs, NoteParagraph::Style style, const Look& look);
// Inserts the runs at the cursor.
void insert(QTextCursor& cursor, const QList<NoteRun>& runs, NoteParagraph::Style style, const Look& look);
// The runs of the document, joined where their styling is equal; never empty.
// Text without our bold marker (from elsewhere) takes bold from its weight.
[[nodiscard]] QList<NoteRun> runs(const QTextDocument& document);

// The chip size of an attachment in a paragraph of that font.
[[nodiscard]] QSizeF chipSize(const NoteAttachment& attachment, const QFont& font);
void paintChip(QPainter& painter, const QRectF& rect, const NoteAttachment& attachment, const QFont& font, const Look& look);

} // namespace NoteRunRendering

// Paints attachment characters as chips; installed on each paragraph document.
class NoteAttachmentChipHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    explicit NoteAttachmentChipHandler(QObject* parent = nullptr);

    // Registers one handler on the document's layout (owned by the document).
    static void install(QTextDocument& document);

    void setLook(const NoteRunRendering::Look& look) { m_look = look; }

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position, const QTextFormat& format) override;

private:
    NoteRunRendering::Look m_look;
};

} // namespace vantle

Q_DECLARE_METATYPE(vantle::NoteAttachment)
