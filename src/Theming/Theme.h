#pragma once

#include "Theming/ThemeEngine.h"
#include "Theming/ThemeGroups.h"
#include "Theming/ThemeTokens.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The resolved theme as every window reads it: one process-wide object,
// Theme in QML (import Vantle.Theming). Each group is a set of named values
// (Theme.colors.surface, Theme.typography.body, Theme.motion.expand.duration);
// every group property notifies on each token change, so bindings through a
// function (Theme.metrics.space(3)) update on a theme switch too. Without an
// engine it shows the built-in light theme with default preferences. It also
// sets the application palette from the tokens.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(vantle::ThemeEngine* engine READ engine NOTIFY engineChanged FINAL)
    Q_PROPERTY(QString themeID READ themeID NOTIFY tokensChanged FINAL)
    Q_PROPERTY(QString themeName READ themeName NOTIFY tokensChanged FINAL)
    Q_PROPERTY(QString appearance READ appearance NOTIFY tokensChanged FINAL)
    Q_PROPERTY(bool isDark READ isDark NOTIFY tokensChanged FINAL)
    Q_PROPERTY(QString accentID READ accentID NOTIFY tokensChanged FINAL)
    Q_PROPERTY(bool showsQuotes READ showsQuotes NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeColorsGroup* colors READ colors NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemePaletteGroup* palette READ palette NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeTypographyGroup* typography READ typography NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeMetricsGroup* metrics READ metrics NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeLayoutGroup* layout READ layout NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeMaterialsGroup* materials READ materials NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeMotionGroup* motion READ motion NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeNotchGroup* notch READ notch NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeSoundsGroup* sounds READ sounds NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeIconsGroup* icons READ icons NOTIFY tokensChanged FINAL)
    Q_PROPERTY(vantle::ThemeArtworkGroup* artwork READ artwork NOTIFY tokensChanged FINAL)

public:
    [[nodiscard]] static Theme* instance();
    static Theme* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Publishes this engine's tokens from now on (nullptr: the built-in light theme).
    void setEngine(ThemeEngine* engine);
    [[nodiscard]] ThemeEngine* engine() const { return m_engine; }
    [[nodiscard]] const ThemeTokens& tokens() const { return m_tokens; }

    [[nodiscard]] QString themeID() const { return m_tokens.themeID; }
    [[nodiscard]] QString themeName() const { return m_tokens.themeName; }
    [[nodiscard]] QString appearance() const { return rawValue(m_tokens.appearance); }
    [[nodiscard]] bool isDark() const { return m_tokens.appearance == ThemeDocument::Appearance::Dark; }
    [[nodiscard]] QString accentID() const { return rawValue(m_tokens.accentID); }
    [[nodiscard]] bool showsQuotes() const { return m_tokens.showsQuotes; }
    [[nodiscard]] ThemeColorsGroup* colors() const { return m_colors; }
    [[nodiscard]] ThemePaletteGroup* palette() const { return m_palette; }
    [[nodiscard]] ThemeTypographyGroup* typography() const { return m_typography; }
    [[nodiscard]] ThemeMetricsGroup* metrics() const { return m_metrics; }
    [[nodiscard]] ThemeLayoutGroup* layout() const { return m_layout; }
    [[nodiscard]] ThemeMaterialsGroup* materials() const { return m_materials; }
    [[nodiscard]] ThemeMotionGroup* motion() const { return m_motion; }
    [[nodiscard]] ThemeNotchGroup* notch() const { return m_notch; }
    [[nodiscard]] ThemeSoundsGroup* sounds() const { return m_sounds; }
    [[nodiscard]] ThemeIconsGroup* icons() const { return m_icons; }
    [[nodiscard]] ThemeArtworkGroup* artwork() const { return m_artwork; }

signals:
    void tokensChanged();
    void engineChanged();

private:
    explicit Theme(QObject* parent = nullptr);
    void publish(const ThemeTokens& tokens);

    QPointer<ThemeEngine> m_engine;
    QMetaObject::Connection m_connection;
    ThemeTokens m_tokens;
    ThemeColorsGroup* m_colors;
    ThemePaletteGroup* m_palette;
    ThemeTypographyGroup* m_typography;
    ThemeMetricsGroup* m_metrics;
    ThemeLayoutGroup* m_layout;
    ThemeMaterialsGroup* m_materials;
    ThemeMotionGroup* m_motion;
    ThemeNotchGroup* m_notch;
    ThemeSoundsGroup* m_sounds;
    ThemeIconsGroup* m_icons;
    ThemeArtworkGroup* m_artwork;
};

} // namespace vantle
