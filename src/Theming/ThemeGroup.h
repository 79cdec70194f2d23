#pragma once

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// One group of theme tokens as QML sees it (Theme.colors.surface): named
// values that only the theme changes; writes from QML are refused.
class ThemeGroup : public QQmlPropertyMap
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ThemeGroup(QObject* parent = nullptr)
        : QQmlPropertyMap(this, parent)
    { }

protected:
    template<class Derived>
    ThemeGroup(Derived* derived, QObject* parent)
        : QQmlPropertyMap(derived, parent)
    { }

    QVariant updateValue(const QString& key, const QVariant&) override { return value(key); }
};

} // namespace vantle
