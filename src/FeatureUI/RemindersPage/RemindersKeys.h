#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace vantle {

// Whether the reminders page may take the keys into a part of itself (the
// rows as they show, the calendar as it loads): only while nothing holds
// them (the window's own content item, or no item) or something inside
// `region` does. Keys held elsewhere in the window (the sidebar's search,
// an inspector field) stay where they are.
class RemindersKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit RemindersKeys(QObject* parent = nullptr);

    // Read from `region`'s window.
    Q_INVOKABLE [[nodiscard]] static bool areHere(QQuickItem* region);
    [[nodiscard]] static bool areHere(const QQuickItem* focused, const QQuickItem* windowContent, const QQuickItem* region);
};

} // namespace vantle
