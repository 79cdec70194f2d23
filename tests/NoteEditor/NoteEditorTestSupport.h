/*
 * Supplies the short builders the note editor tests use for runs, attachments and paragraphs,
 * along with printers that make failed comparisons readable. The builders stack: imageRun() goes
 * through attachmentOf() and attachmentRun(), and the text form of para() goes through the run
 * form.
 */
#pragma once

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include <QStringList>

#include <ostream>

namespace vantle {

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// NoteRun. A bold "ab" prints as run("ab" b). Links and attachments show their presence alone, so
// two runs with different link targets print alike.
inline void PrintTo(const NoteRun& run, std::ostream* out)
{
    *out << "run(\"" << run.text.toStdString() << "\"" << (run.bold ? " b" : "") << (run.italic ? " i" : "") << (run.underline ? " u" : "")
         << (run.strikethrough ? " s" : "") << (run.link ? " link" : "") << (run.emphasis ? " hl" : "")
         << (run.attachment ? " attachment" : "") << ")";
}

inline void PrintTo(const NoteEditorPosition& position, std::ostream* out)
{
    *out << "(" << position.paragraph << ", " << position.offset << ")";
}

} // namespace vantle

namespace vantle::notetest {

namespace T = NoteEditorTransform;
using Style = NoteParagraph::Style;

inline NoteRun plain(const QString& text)
{
    return NoteRun::plain(text);
}

inline NoteRun bold(const QString& text)
{
    NoteRun run = NoteRun::plain(text);
    run.bold = true;
    return run;
}

inline NoteAttachment attachmentOf(NoteAttachment::Kind kind, std::optional<QString> identifier = std::nullopt)
{
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.typeUTI = QStringLiteral("public.data");
    attachment.identifier = std::move(identifier);
    attachment.altText = QStringLiteral("alt");
    return attachment;
}

// The text is empty by default, which matters: an attachment run that also carries text does not
// make its paragraph attachment-only.
inline NoteRun attachmentRun(NoteAttachment attachment, const QString& text = {})
{
    NoteRun run;
    run.text = text;
    run.attachment = std::move(attachment);
    return run;
}

inline NoteRun imageRun(std::optional<QString> identifier = std::nullopt)
{
    return attachmentRun(attachmentOf(NoteAttachment::Kind::image, std::move(identifier)));
}

// Each call creates a new id, and the id takes part in equality. Two calls with the same arguments
// give unequal paragraphs, so copy one to compare before and after.
inline NoteEditorParagraph para(QList<NoteRun> runs, Style style = Style::body(), qint64 indent = 0, bool quote = false)
{
    return NoteEditorParagraph(QUuid::createUuid(), style, indent, quote, std::move(runs));
}

inline NoteEditorParagraph para(const QString& text, Style style = Style::body(), qint64 indent = 0, bool quote = false)
{
    return para(QList<NoteRun> { plain(text) }, style, indent, quote);
}

inline QStringList texts(const QList<NoteRun>& runs)
{
    QStringList result;
    for (const NoteRun& run : runs)
        result.append(run.text);
    return result;
}

inline QStringList plainTexts(const QList<NoteEditorParagraph>& paragraphs)
{
    QStringList result;
    for (const NoteEditorParagraph& paragraph : paragraphs)
        result.append(paragraph.plainText());
    return result;
}

} // namespace vantle::notetest
