#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The theme's fonts carry their own weight; views add medium, semibold or
// bold to them (Fonts.weighted(Theme.typography.body, Font.DemiBold)).
class Fonts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Fonts(QObject* parent = nullptr);

    Q_INVOKABLE static QFont weighted(const QFont& font, int weight);
    // The font at another size in points (symbol glyphs sized off a token).
    Q_INVOKABLE static QFont sized(const QFont& font, double pointSize, int weight);

    // The handwriting face the bootstrap installs (fonts-dancingscript).
    static constexpr const char* bundledHandwritingFamily = "Dancing Script";
    // Each of these families that is not installed draws as the bundled
    // handwriting face, never as the generic sans a missing family would
    // fall back to. Called at start with the themes' handwriting families.
    static void substituteMissingHandwriting(const QStringList& families);
};

} // namespace vantle
