#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Whether a drag's point lies in a frame: the minimum x and y edges are
// inside, the maximum edges are not, and an empty frame holds nothing.
[[nodiscard]] bool frameContains(const QRectF& frame, QPointF point);

// The items a drag measures itself against (rows, drop zones, day columns),
// by key. Frames are computed when asked, in the coordinates of `root`, so
// scrolling or relayout never has to be reported; an item that is gone,
// hidden, not laid out yet (no size) or not inside `root` has no frame (an
// empty rectangle).
class DragFrameRegistry : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* root READ root WRITE setRoot NOTIFY rootChanged FINAL)

public:
    explicit DragFrameRegistry(QObject* parent = nullptr);

    [[nodiscard]] QQuickItem* root() const { return m_root; }
    void setRoot(QQuickItem* root);

    // Registers `item` under `key`, replacing what was there; null removes.
    Q_INVOKABLE void setItem(const QString& key, QQuickItem* item);
    // The same, with the frame cut to `clip` (a scrolling viewport): the part
    // scrolled out of it is no frame, so a drop never lands on a cell that is
    // out of sight behind a header.
    Q_INVOKABLE void setClippedItem(const QString& key, QQuickItem* item, QQuickItem* clip);
    Q_INVOKABLE void remove(const QString& key);
    // Removes `key` only while it still names `item`, so a delegate that is
    // destroyed after its replacement registered does not unregister it.
    Q_INVOKABLE void removeItem(const QString& key, QQuickItem* item);

    [[nodiscard]] Q_INVOKABLE QRectF frame(const QString& key) const;
    // Every key with a frame, and its frame.
    [[nodiscard]] QHash<QString, QRectF> frames() const;
    [[nodiscard]] Q_INVOKABLE QStringList keys() const;

signals:
    void rootChanged();

private:
    [[nodiscard]] QRectF frameOf(QQuickItem* item) const;
    [[nodiscard]] QRectF frameOf(const QString& key, QQuickItem* item) const;

    QPointer<QQuickItem> m_root;
    QHash<QString, QPointer<QQuickItem>> m_items;
    QHash<QString, QPointer<QQuickItem>> m_clips;
};

} // namespace vantle
