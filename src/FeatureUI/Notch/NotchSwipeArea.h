#pragma once

#include "FeatureUI/Notch/NotchTabSwipeController.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Marks an item as a place where no tab swipe may begin:
// `NotchSwipe.excluded: true` (the date strip does this).
class NotchSwipeAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool excluded READ excluded WRITE setExcluded NOTIFY excludedChanged FINAL)

public:
    explicit NotchSwipeAttached(QObject* parent);
    ~NotchSwipeAttached() override;

    [[nodiscard]] bool excluded() const { return m_excluded; }
    void setExcluded(bool excluded);

    // The scene rectangles of the shown excluded items in a window.
    [[nodiscard]] static QList<QRectF> excludedFrames(const QWindow* window);

signals:
    void excludedChanged();

private:
    bool m_excluded = false;
};

class NotchSwipe : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("attached only")
    QML_ATTACHED(NotchSwipeAttached)

public:
    static NotchSwipeAttached* qmlAttachedProperties(QObject* object) { return new NotchSwipeAttached(object); }
};

// Reports two-finger horizontal swipes over its window (`swiped(direction)`),
// while it is enabled and in a window. With `boundsOnly` a gesture must begin
// inside this item and the exclusions do not apply; otherwise it may begin
// anywhere in the window outside the excluded items.
class NotchSwipeArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool boundsOnly READ boundsOnly WRITE setBoundsOnly NOTIFY boundsOnlyChanged FINAL)

public:
    explicit NotchSwipeArea(QQuickItem* parent = nullptr);

    [[nodiscard]] bool boundsOnly() const { return m_boundsOnly; }
    void setBoundsOnly(bool boundsOnly);
    [[nodiscard]] NotchTabSwipeController& controller() { return m_controller; }

signals:
    void boundsOnlyChanged();
    void swiped(int direction);

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;

private:
    void sync();

    NotchTabSwipeController m_controller;
    bool m_boundsOnly = false;
};

} // namespace vantle
