#pragma once

#include "Theming/ThemeGroup.h"
#include "Theming/ThemeTokens.h"

#include <QColor>

namespace vantle {

// Theme.palette: the ten hues by name, plus their fills and readable foregrounds.
class ThemePaletteGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ThemePaletteGroup(QObject* parent = nullptr)
        : ThemeGroup(this, parent)
    { }

    void setPalette(const ResolvedPalette& palette);
    Q_INVOKABLE QColor color(const QString& hue) const;
    Q_INVOKABLE QColor fill(const QString& hue) const;
    Q_INVOKABLE QColor foreground(const QString& hue) const;

private:
    ResolvedPalette m_palette;
};

} // namespace vantle
