#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vantle {

// Which rows of a settings card show, and where the separator lines between
// them lie. A row shows while it is visible with a size: a hidden row, an
// empty one or a Repeater itself counts as none, and a Repeater's rows count
// one by one.
class SettingsCardRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsCardRows(QObject* parent = nullptr);

    // The rows of `column` (its children) that show.
    Q_INVOKABLE [[nodiscard]] static int shownRows(QQuickItem* column);
    // One offset in `column` per line between two rows that show, `gap`
    // above the lower row's top, from the top down.
    Q_INVOKABLE [[nodiscard]] static QVariantList separatorOffsets(QQuickItem* column, qreal gap);
};

} // namespace vantle
