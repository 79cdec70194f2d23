#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Where the pill of a segmented control goes: behind the selected segment,
// placed from the segments' implicit sizes (which follow a change of
// selection at once, not the row's deferred layout).
class SegmentedPill : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SegmentedPill(QObject* parent = nullptr);

    // `sizes` holds each segment's implicit size in order, null for one not
    // made yet (a row's segments may be made over several frames, out of
    // order). The pill is { shown: true, x, width, height }: `inset` plus
    // the widths before the selected segment, and that segment's size. It is
    // { shown: false } with no segment selected, or while the selected one
    // or one before it is not made: the last one made places it.
    Q_INVOKABLE [[nodiscard]] static QVariant place(const QVariantList& sizes, int index, double inset);
    // The same over a Repeater of the segments, from its items.
    Q_INVOKABLE [[nodiscard]] static QVariant placeIn(QObject* segments, int index, double inset);
};

} // namespace vantle
