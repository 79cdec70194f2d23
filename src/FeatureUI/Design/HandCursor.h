#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The pointing hand over the item it is declared in, while that item is
// enabled and visible: the item's own cursor, with none of a pointer
// handler's hover tracking. For controls made in great numbers, where a
// `HoverHandler` only for the cursor would cost more than the rest.
//
// Declared in a control, it also gives the control the application's
// locale as it is made. A control with none of its own looks for one by
// asking every item above it for a `locale` property by name, once when it
// is parented and again when it is completed; no window or view sets one,
// so the answer is always the application's.
class HandCursor : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit HandCursor(QObject* parent = nullptr);

    void classBegin() override;
    void componentComplete() override;
};

} // namespace vantle
