#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// One group of theme tokens as QML sees it (Theme.colors.surface): typed,
// read-only properties that only the theme changes, so tools that check QML
// know every token and its type.
class ThemeGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    // The token of that name, as QML reads it (invalid when the group has none).
    [[nodiscard]] QVariant value(const QString& key) const;

signals:
    // Every token of the group may have changed.
    void changed();
};

} // namespace vantle
