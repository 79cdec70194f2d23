#pragma once

#include "Theming/PaletteHue.h"

#include <QColor>
#include <QHashFunctions>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The glyph guessed for a calendar, list, event, reminder or note from its
// name by a fixed keyword table, and the palette hue or colour of a stored
// calendar colour. Pure functions: nothing fails, throws or logs.
class CategoryGlyph : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Glyph {
        QString symbol;
        PaletteHue hue = PaletteHue::Gray;
        bool operator==(const Glyph&) const = default;
    };

    explicit CategoryGlyph(QObject* parent = nullptr);

    // The glyph of the first row with a keyword the lower-cased name
    // contains (rows in table order, keywords in row order), else `fallback`.
    [[nodiscard]] static Glyph glyph(const QString& name, const Glyph& fallback);
    // glyph() with "list.bullet" in indigo as the fallback.
    [[nodiscard]] static Glyph listGlyph(const QString& name);
    // The palette hue nearest to a stored "#RRGGBB[AA]" colour; indigo when
    // there is none or it cannot be read. Ties keep the earlier hue.
    [[nodiscard]] static PaletteHue nearestHue(const std::optional<QString>& hex);
    // The stored colour itself (its alpha as opacity), else `fallback`.
    [[nodiscard]] static QColor calendarColor(const std::optional<QString>& hex, const QColor& fallback);

    // For QML: { symbol, hue } with the hue's raw name; an empty or
    // unknown hex reads as none.
    Q_INVOKABLE static QVariantMap glyphFor(const QString& name, const QString& fallbackSymbol, const QString& fallbackHue);
    Q_INVOKABLE static QVariantMap listGlyphFor(const QString& name);
    Q_INVOKABLE static QString nearestHueFor(const QVariant& hex);
    Q_INVOKABLE static QColor calendarColorFor(const QVariant& hex, const QColor& fallback);
};

inline size_t qHash(const CategoryGlyph::Glyph& glyph, size_t seed = 0)
{
    return qHashMulti(seed, glyph.symbol, rawValue(glyph.hue));
}

} // namespace vantle
