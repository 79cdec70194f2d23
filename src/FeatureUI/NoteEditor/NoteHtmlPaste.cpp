/*
 * Turns HTML into note paragraphs by letting Qt's rich text reader parse it and then walking the
 * text blocks that result. Each block becomes one paragraph: its list, if it has one, decides
 * style and indent, and its fragments become the runs. The last two functions work on such a
 * result, one telling whether it holds anything but body paragraphs, the other flattening it to a
 * single run list.
 */
#include "FeatureUI/NoteEditor/NoteHtmlPaste.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUuid>

#include <algorithm>

namespace vantle::NoteHtmlPaste {
namespace {

// A document that never loads resources: HTML from the clipboard or a drop
// may name images anywhere, and reading it must not fetch or open them.
class InertDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// A checkbox marker on the block wins over the format of its list, because a checklist item sits
// in a list that has an ordinary style too: a checked item in a disc list gives checklist(true),
// not bulleted().
NoteParagraph::Style listStyle(const QTextBlock& block, const QTextList& list)
{
    switch (block.blockFormat().marker()) {
    case QTextBlockFormat::MarkerType::Checked:
        return NoteParagraph::Style::checklist(true);
    case QTextBlockFormat::MarkerType::Unchecked:
        return NoteParagraph::Style::checklist(false);
    case QTextBlockFormat::MarkerType::NoMarker:
        break;
    }
    switch (list.format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        return NoteParagraph::Style::numbered();
    default:
        return NoteParagraph::Style::bulleted();
    }
}

QList<NoteRun> runsOf(const QTextBlock& block)
{
    QList<NoteRun> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (format.isImageFormat() || format.objectType() != QTextFormat::NoObject)
            continue;
        // U+FFFC is the character this editor uses for attachments, so it is taken out of foreign
        // text.
        NoteRun run = NoteRun::plain(fragment.text().remove(QChar(0xFFFC)));
        // Weights from 700 up count as bold; a semi-bold 600 does not.
        run.bold = format.fontWeight() >= QFont::Bold;
        run.italic = format.fontItalic();
        run.underline = format.fontUnderline();
        run.strikethrough = format.fontStrikeOut();
        runs.append(run);
    }
    return NoteEditorTransform::mergedRuns(NoteEditorTransform::nonEmpty(runs));
}

} // namespace

NoteEditorTransform::Paragraphs paragraphs(const QString& html)
{
    InertDocument document;
    document.setHtml(html);
    NoteEditorTransform::Paragraphs result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        NoteParagraph::Style style = NoteParagraph::Style::body();
        qint64 indent = 0;
        // Blocks outside a list, headings included, stay body paragraphs with indent 0.
        if (const QTextList* list = block.textList()) {
            style = listStyle(block, *list);
            // The HTML reader gives a top-level list indent 1 and each
            // nested one a level more.
            indent = std::max(0, list->format().indent() - 1);
        }
        // Each paragraph gets a fresh id, so pasting the same HTML twice never repeats one.
        result.append(NoteEditorParagraph(QUuid::createUuid(), style, indent, false, runsOf(block)));
    }
    return result;
}

bool hasListParagraphs(const NoteEditorTransform::Paragraphs& paragraphs)
{
    return std::any_of(paragraphs.cbegin(), paragraphs.cend(),
        [](const NoteEditorParagraph& paragraph) { return paragraph.style != NoteParagraph::Style::body(); });
}

QList<NoteRun> joinedRuns(const NoteEditorTransform::Paragraphs& paragraphs)
{
    QList<NoteRun> runs;
    // The separator goes before every paragraph but the first: "a" and "b" give "a\nb", and a
    // single paragraph gets no newline.
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            runs.append(NoteRun::plain(QStringLiteral("\n")));
        runs += paragraphs.at(i).runs;
    }
    return NoteEditorTransform::mergedRuns(runs);
}

} // namespace vantle::NoteHtmlPaste
