#pragma once

#include "Theming/AppearanceMode.h"
#include "Theming/AppearancePreferences.h"
#include "Theming/ThemeTokens.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

class SystemAppearanceSource;
class ThemeLoader;
class UserDefaults;

// The one live source of the interface's look: both documents, the user's
// appearance preferences (persisted under "appearance." keys), the desktop's
// appearance and accessibility flags, and the tokens resolved from them.
// Tokens are resolved again, and tokensChanged() emitted, after every change
// of an input and on every refresh (even when nothing differs). Stored values
// of the wrong type fall back silently and are never written back.
// Main thread only.
class ThemeEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The theme engine is created at start-up; read it as Theme.engine")

    // Raw-value strings for QML (settings and onboarding pages bind to these).
    Q_PROPERTY(QString mode READ modeText WRITE setModeText NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString accent READ accentText WRITE setAccentText NOTIFY accentChanged FINAL)
    Q_PROPERTY(bool showsIllustrations READ showsIllustrations WRITE setShowsIllustrations NOTIFY showsIllustrationsChanged FINAL)
    Q_PROPERTY(bool showsQuotes READ showsQuotes WRITE setShowsQuotes NOTIFY showsQuotesChanged FINAL)
    Q_PROPERTY(QString textSize READ textSizeText WRITE setTextSizeText NOTIFY textSizeChanged FINAL)
    Q_PROPERTY(QString density READ densityText WRITE setDensityText NOTIFY densityChanged FINAL)
    Q_PROPERTY(
        double sidebarArtworkOpacity READ sidebarArtworkOpacity WRITE setSidebarArtworkOpacity NOTIFY sidebarArtworkOpacityChanged FINAL)
    Q_PROPERTY(QString systemAppearance READ systemAppearanceText NOTIFY systemAppearanceChanged FINAL)
    Q_PROPERTY(QString effectiveAppearance READ effectiveAppearanceText NOTIFY effectiveAppearanceChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY accessibilityChanged FINAL)
    Q_PROPERTY(bool increaseContrast READ increaseContrast NOTIFY accessibilityChanged FINAL)
    Q_PROPERTY(bool reduceTransparency READ reduceTransparency NOTIFY accessibilityChanged FINAL)

public:
    static constexpr double defaultSidebarArtworkOpacity = AppearancePreferences::defaultSidebarArtworkOpacity;

    // Loads light, then dark; throws the loader's ThemeLoaderError when either
    // fails (light first, so dark is then never read). With no `system` the
    // engine reports a light desktop without accessibility flags and follows
    // nothing; otherwise it reads `system` now and refreshes on its changed().
    ThemeEngine(const ThemeLoader& loader, UserDefaults& defaults, SystemAppearanceSource* system, QObject* parent = nullptr);
    ~ThemeEngine() override;

    // The application's engine: the theme resources, the standard preferences
    // and the desktop's appearance. Any failure stops the process with the
    // loader's error text (there is no fallback theme).
    [[nodiscard]] static std::unique_ptr<ThemeEngine> createForApplication(QObject* parent = nullptr);

    [[nodiscard]] const ThemeTokens& tokens() const { return m_tokens; }
    [[nodiscard]] const ThemeDocument& lightDocument() const { return m_light; }
    [[nodiscard]] const ThemeDocument& darkDocument() const { return m_dark; }
    [[nodiscard]] ThemeDocument::Appearance systemAppearance() const { return m_systemAppearance; }
    [[nodiscard]] AccessibilityOverrides accessibility() const { return m_accessibility; }
    [[nodiscard]] ThemeDocument::Appearance effectiveAppearance() const;
    [[nodiscard]] AppearancePreferences preferences() const;

    [[nodiscard]] AppearanceMode mode() const { return m_mode; }
    [[nodiscard]] AccentPaletteID accent() const { return m_accent; }
    [[nodiscard]] bool showsIllustrations() const { return m_showsIllustrations; }
    [[nodiscard]] bool showsQuotes() const { return m_showsQuotes; }
    [[nodiscard]] TextSizePreference textSize() const { return m_textSize; }
    [[nodiscard]] DensityPreference density() const { return m_density; }
    [[nodiscard]] double sidebarArtworkOpacity() const { return m_sidebarArtworkOpacity; }

    void setMode(AppearanceMode mode);
    void setAccent(AccentPaletteID accent);
    void setShowsIllustrations(bool shows);
    void setShowsQuotes(bool shows);
    void setTextSize(TextSizePreference size);
    void setDensity(DensityPreference density);
    // A value that is not finite is refused: it could never compare equal and
    // the preference file cannot hold it.
    void setSidebarArtworkOpacity(double opacity);

    // The explicit mode opposite to the effective appearance (never back to system).
    Q_INVOKABLE void toggleLightDark();
    // Reads the desktop again and resolves new tokens.
    Q_INVOKABLE void refreshSystemState();
    // The tokens the light or dark document gives with the current preferences
    // and accessibility flags; changes nothing.
    [[nodiscard]] ThemeTokens previewTokens(ThemeDocument::Appearance appearance) const;
    // An accent palette's colour in the document of the effective appearance (swatches).
    [[nodiscard]] ThemeColor accentColor(AccentPaletteID accent) const;
    Q_INVOKABLE QColor accentSwatch(const QString& accent) const;

    // For engines built without a desktop source.
    void applySystemAppearanceForTesting(ThemeDocument::Appearance appearance);
    void applyAccessibilityOverridesForTesting(AccessibilityOverrides overrides);

    [[nodiscard]] QString modeText() const { return rawValue(m_mode); }
    void setModeText(const QString& text);
    [[nodiscard]] QString accentText() const { return rawValue(m_accent); }
    void setAccentText(const QString& text);
    [[nodiscard]] QString textSizeText() const { return rawValue(m_textSize); }
    void setTextSizeText(const QString& text);
    [[nodiscard]] QString densityText() const { return rawValue(m_density); }
    void setDensityText(const QString& text);
    [[nodiscard]] QString systemAppearanceText() const { return rawValue(m_systemAppearance); }
    [[nodiscard]] QString effectiveAppearanceText() const { return rawValue(effectiveAppearance()); }
    [[nodiscard]] bool reduceMotion() const { return m_accessibility.reduceMotion; }
    [[nodiscard]] bool increaseContrast() const { return m_accessibility.increaseContrast; }
    [[nodiscard]] bool reduceTransparency() const { return m_accessibility.reduceTransparency; }

signals:
    void tokensChanged();
    void modeChanged();
    void accentChanged();
    void showsIllustrationsChanged();
    void showsQuotesChanged();
    void textSizeChanged();
    void densityChanged();
    void sidebarArtworkOpacityChanged();
    void systemAppearanceChanged();
    void effectiveAppearanceChanged();
    void accessibilityChanged();

private:
    void readPreferences();
    void recomputeTokens();
    void assignSystemAppearance(ThemeDocument::Appearance appearance);
    void assignAccessibility(AccessibilityOverrides overrides);
    template<class T, class Signal, class Store> void assign(T& field, T value, Signal changed, Store store);

    ThemeDocument m_light;
    ThemeDocument m_dark;
    UserDefaults& m_defaults;
    QPointer<SystemAppearanceSource> m_system;
    ThemeTokens m_tokens;
    ThemeDocument::Appearance m_systemAppearance = ThemeDocument::Appearance::Light;
    AccessibilityOverrides m_accessibility;
    AppearanceMode m_mode = AppearanceMode::System;
    AccentPaletteID m_accent = AccentPaletteID::Indigo;
    bool m_showsIllustrations = true;
    bool m_showsQuotes = true;
    TextSizePreference m_textSize = TextSizePreference::Standard;
    DensityPreference m_density = DensityPreference::Standard;
    double m_sidebarArtworkOpacity = defaultSidebarArtworkOpacity;
};

} // namespace vantle
