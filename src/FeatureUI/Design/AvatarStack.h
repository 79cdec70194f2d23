#pragma once

#include "Theming/PaletteHue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The text rules of the avatar stack (the view is AvatarStack.qml): the
// initials shown in a person's circle and the hue the circle is filled with.
// Both depend on the name alone, so a person looks the same in every view
// and on every launch.
class AvatarStack : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Avatars)
    QML_SINGLETON

public:
    explicit AvatarStack(QObject* parent = nullptr);

    // The first user-perceived character of each of the first two pieces of
    // the name split at space, "." and "@", upper-cased; "?" when none.
    Q_INVOKABLE static QString initials(const QString& name);
    // The sum of the name's Unicode scalars (wrapping 64-bit) modulo 7 picks
    // one of seven hues; red, yellow and gray are never used.
    [[nodiscard]] static PaletteHue hue(const QString& name);
    // hue() as its raw name, for the palette lookup in QML.
    Q_INVOKABLE static QString hueName(const QString& name);
};

} // namespace vantle
