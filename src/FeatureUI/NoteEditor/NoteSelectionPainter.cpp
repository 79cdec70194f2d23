/*
 * Overlays a colour on the part of each text block that a document-wide range covers. Changes to
 * the range or colours start a rehighlight, which calls highlightBlock block by block.
 */
#include "FeatureUI/NoteEditor/NoteSelectionPainter.h"

#include <QTextBlock>

namespace vantle {

NoteSelectionPainter::NoteSelectionPainter(QTextDocument* document)
    : QSyntaxHighlighter(document)
    , m_background(QColor(0x3b, 0x82, 0xf6, 0x66))
{ }

void NoteSelectionPainter::setColors(const QColor& background, const QColor& foreground)
{
    m_background = background;
    m_foreground = foreground;
    if (m_range)
        rehighlight();
}

void NoteSelectionPainter::setRange(std::optional<NoteEditorTransform::UnitRange> range)
{
    // An empty or reversed range becomes no range, so it equals an already cleared state and
    // repaints nothing.
    if (range && range->upper <= range->lower)
        range.reset();
    if (range == m_range)
        return;
    m_range = range;
    rehighlight();
}

void NoteSelectionPainter::highlightBlock(const QString& text)
{
    if (!m_range)
        return;
    const qint64 start = currentBlock().position();
    // Clips document offsets to this block: range 5 to 20, with a block at 10 holding 6
    // characters, gives 0 to 6.
    const qint64 lower = std::max<qint64>(m_range->lower - start, 0);
    const qint64 upper = std::min<qint64>(m_range->upper - start, text.size());
    if (upper <= lower)
        return;
    QTextCharFormat format;
    format.setBackground(m_background);
    if (m_foreground.isValid())
        format.setForeground(m_foreground);
    setFormat(int(lower), int(upper - lower), format);
}

} // namespace vantle
