#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// An item that knows the device pixel ratio of the window it is in, for
// drawing images at the screen's pixel size (a symbol, an icon). The ratio
// comes from one follower per window, which alone watches the window's
// screen; an item only hears the window it joins and that follower. Reading
// the ratio through a screen attached to every item instead ties each item to
// the screen, and taking one such item away then walks every other item's ties.
// Before its first window the ratio is the primary screen's; out of a
// window it keeps the last one's. Main thread only.
class PixelRatioItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal devicePixelRatio READ devicePixelRatio NOTIFY devicePixelRatioChanged FINAL)

public:
    explicit PixelRatioItem(QQuickItem* parent = nullptr);

    [[nodiscard]] qreal devicePixelRatio() const { return m_ratio; }

signals:
    void devicePixelRatioChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void follow(QQuickWindow* window);
    void setRatio(qreal ratio);

    qreal m_ratio = 1;
    QMetaObject::Connection m_following;
};

} // namespace vantle
