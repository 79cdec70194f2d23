#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Walks of the Tab chain that QML items cannot make alone.
class FocusChain : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FocusChain(QObject* parent = nullptr);

    // Moves the keyboard focus out of `region` (a text area made of many
    // Tab stops, where Tab itself edits): to the next Tab stop after it, or
    // the previous one before it. False, and the focus stays, when the
    // chain holds nothing outside the region.
    Q_INVOKABLE static bool leave(QQuickItem* region, bool forward);
};

} // namespace vantle
