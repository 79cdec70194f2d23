#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The pointing hand over the item it is declared in, while that item is
// enabled and visible: the item's own cursor, with none of a pointer
// handler's hover tracking. For controls made in great numbers, where a
// `HoverHandler` only for the cursor would cost more than the rest.
class HandCursor : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit HandCursor(QObject* parent = nullptr);

    void classBegin() override { }
    void componentComplete() override;
};

} // namespace vantle
