#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The dial's stateless rules for views that have no dial model: the
// countdown text, the diameter for an offered space and the presets.
class FocusDialRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] QString format(double seconds) const;
    Q_INVOKABLE [[nodiscard]] double diameterFor(double width, double height, bool showsControls) const;
    Q_INVOKABLE [[nodiscard]] QList<int> presets() const;
};

} // namespace vantle
