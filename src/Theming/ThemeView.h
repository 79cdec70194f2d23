/*
 * Exposes one token set to QML, as plain properties read from the stored copy and as group objects
 * for the larger sections. The view resolves nothing itself: C++ code hands finished tokens to
 * publish(), and QML only reads. Properties share one change signal, so a publish re-evaluates
 * every binding that reads them, also where the value stayed the same.
 */
#pragma once

#include "Theming/ThemeGroups.h"
#include "Theming/ThemeTokens.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// One set of resolved tokens as QML reads them, in typed groups
// (colors.surface, typography.body, metrics.space(3)). The Theme singleton is
// the window's set; a ThemeScope hands a subtree the set of another
// appearance (the sidebar's dark one) through the same type, so a view reads
// its tokens the same way whichever set it draws with.
class ThemeView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read the window's tokens as Theme, a subtree's as ThemeScope.theme")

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
    // Until the first publish() the properties show the defaults of ThemeTokens, such as an empty
    // theme ID and the Indigo accent.
    explicit ThemeView(QObject* parent = nullptr);

    // Refers to the stored set, which publish() overwrites in place; copy it to compare the tokens
    // before and after a publish.
    [[nodiscard]] const ThemeTokens& tokens() const { return m_tokens; }

    [[nodiscard]] QString themeID() const { return m_tokens.themeID; }
    [[nodiscard]] QString themeName() const { return m_tokens.themeName; }
    // QML gets the text form of the enum; isDark compares the enum itself, so it does not depend
    // on that spelling.
    [[nodiscard]] QString appearance() const { return rawValue(m_tokens.appearance); }
    [[nodiscard]] bool isDark() const { return m_tokens.appearance == ThemeDocument::Appearance::Dark; }
    [[nodiscard]] QString accentID() const { return rawValue(m_tokens.accentID); }
    [[nodiscard]] bool showsQuotes() const { return m_tokens.showsQuotes; }
    // The group getters return the same pointer for the whole life of the view, so QML may hold on
    // to a group across publishes.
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

    // Shows these tokens from now on; every group notifies, then tokensChanged().
    void publish(const ThemeTokens& tokens);

signals:
    // Comes last in a publish, when the stored tokens and the groups agree. A handler that needs
    // several groups at once should wait for this signal instead of a single group's.
    void tokensChanged();

private:
    // Written only by publish(), which keeps it in step with the groups below.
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
