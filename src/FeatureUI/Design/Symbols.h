#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The symbol table as QML reads it: whether a name can be drawn (what the
// list-icon picker asks before offering a symbol) and every known name.
class Symbols : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QStringList names READ names CONSTANT FINAL)
    Q_PROPERTY(QString fallbackSource READ fallbackSource CONSTANT FINAL)

public:
    explicit Symbols(QObject* parent = nullptr);

    [[nodiscard]] static QStringList names();
    // The fallback glyph's file, for showing it on purpose.
    [[nodiscard]] static QString fallbackSource();
    Q_INVOKABLE static bool contains(const QString& name);
};

} // namespace vantle
