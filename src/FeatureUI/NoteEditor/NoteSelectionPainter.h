#pragma once

#include "FeatureUI/NoteEditor/NoteEditorTransform.h"

#include <QSyntaxHighlighter>

#include <optional>

namespace vantle {

// Paints the part of a paragraph that a selection spanning paragraphs covers,
// as overlay formats of the layout: the runs and the document's own formats
// stay untouched, and the view's native selection stays a caret.
class NoteSelectionPainter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit NoteSelectionPainter(QTextDocument* document);

    void setColors(const QColor& background, const QColor& foreground);
    void setRange(std::optional<NoteEditorTransform::UnitRange> range);
    [[nodiscard]] std::optional<NoteEditorTransform::UnitRange> range() const { return m_range; }

protected:
    void highlightBlock(const QString& text) override;

private:
    std::optional<NoteEditorTransform::UnitRange> m_range;
    QColor m_background;
    QColor m_foreground;
};

} // namespace vantle
