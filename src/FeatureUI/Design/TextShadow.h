#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The soft drop shadow of the texts of `source` (the item and every visible
// text under it), drawn under them as one image: the glyphs' shape blurred
// with a Gaussian over `radius`, moved by the offsets, in `color`. It takes
// no layer: the texts are drawn directly, with no offscreen pass or program
// of its own, and a changed text costs its one frame (a layer whose content
// changes asks for a second frame after drawing it, which for a clock that
// ticks each second doubles what the window draws at rest).
// Each text casts the lines it shows: its own line breaks, wrapped at its
// width by its wrap mode, at most its maximum line count, at its line height,
// each line aligned, in the size it was fitted to when it shrinks to fit.
// Set `text` to the text shown, so the shadow knows when to draw itself anew;
// it also does when `source` moves or changes size, natural size included
// (a font that arrives late). Place it before `source` (or below it) so the
// texts are drawn over it.
class TextShadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(qreal horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged FINAL)
    Q_PROPERTY(qreal verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged FINAL)

public:
    explicit TextShadow(QQuickItem* parent = nullptr);

    [[nodiscard]] QQuickItem* source() const { return m_source; }
    void setSource(QQuickItem* source);
    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString& text);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] qreal horizontalOffset() const { return m_horizontalOffset; }
    void setHorizontalOffset(qreal offset);
    [[nodiscard]] qreal verticalOffset() const { return m_verticalOffset; }
    void setVerticalOffset(qreal offset);

    // The shadow's image at `ratio` device pixels a point, and where its top
    // left sits in this item's coordinates. Main thread, or the render
    // thread while the main thread waits (as in a sync).
    [[nodiscard]] QImage render(qreal ratio, QPointF* origin) const;

signals:
    void sourceChanged();
    void textChanged();
    void colorChanged();
    void radiusChanged();
    void horizontalOffsetChanged();
    void verticalOffsetChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QPointer<QQuickItem> m_source;
    QMetaObject::Connection m_moves[6];
    QString m_text;
    QColor m_color = QColor::fromRgbF(0, 0, 0, 0.5);
    qreal m_radius = 4;
    qreal m_horizontalOffset = 0;
    qreal m_verticalOffset = 0;
    bool m_stale = true;
};

} // namespace vantle
