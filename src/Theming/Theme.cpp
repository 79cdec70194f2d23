#include "Theming/Theme.h"

#include "Theming/ThemeArtworkGroup.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeMetricsGroup.h"
#include "Theming/ThemePaletteGroup.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QVariantMap>

namespace vantle {

namespace {

QColor qt(const ThemeColor& c)
{
    return c.toQColor();
}

QVariantMap animation(const ResolvedAnimation& a)
{
    return { { QStringLiteral("duration"), a.durationMilliseconds() }, { QStringLiteral("easingType"), static_cast<int>(a.easing) },
        { QStringLiteral("overshoot"), a.overshoot }, { QStringLiteral("spring"), a.kind == ResolvedAnimation::Kind::Spring },
        { QStringLiteral("response"), a.response }, { QStringLiteral("dampingFraction"), a.dampingFraction } };
}

QVariantHash colorValues(const ResolvedColors& c)
{
    return { { QStringLiteral("canvasTop"), qt(c.canvasTop) }, { QStringLiteral("canvasBottom"), qt(c.canvasBottom) },
        { QStringLiteral("canvasGlow"), qt(c.canvasGlow) }, { QStringLiteral("background"), qt(c.background) },
        { QStringLiteral("surface"), qt(c.surface) }, { QStringLiteral("surfaceElevated"), qt(c.surfaceElevated) },
        { QStringLiteral("surfaceMuted"), qt(c.surfaceMuted) }, { QStringLiteral("cardBorder"), qt(c.cardBorder) },
        { QStringLiteral("textPrimary"), qt(c.textPrimary) }, { QStringLiteral("textSecondary"), qt(c.textSecondary) },
        { QStringLiteral("textTertiary"), qt(c.textTertiary) }, { QStringLiteral("separator"), qt(c.separator) },
        { QStringLiteral("success"), qt(c.success) }, { QStringLiteral("warning"), qt(c.warning) },
        { QStringLiteral("danger"), qt(c.danger) }, { QStringLiteral("nowIndicator"), qt(c.nowIndicator) },
        { QStringLiteral("sidebarTop"), qt(c.sidebarTop) }, { QStringLiteral("sidebarBottom"), qt(c.sidebarBottom) },
        { QStringLiteral("sidebarText"), qt(c.sidebarText) }, { QStringLiteral("sidebarTextSecondary"), qt(c.sidebarTextSecondary) },
        { QStringLiteral("sidebarSelection"), qt(c.sidebarSelection) }, { QStringLiteral("accent"), qt(c.accent) },
        { QStringLiteral("accentText"), qt(c.accentText) }, { QStringLiteral("accentSoft"), qt(c.accentSoft) },
        { QStringLiteral("selection"), qt(c.selection) }, { QStringLiteral("focusRing"), qt(c.focusRing) },
        { QStringLiteral("eventFillOpacity"), c.eventFillOpacity }, { QStringLiteral("notchFill"), qt(c.notchFill) },
        { QStringLiteral("notchGlow"), qt(c.notchGlow) } };
}

QVariantHash typographyValues(const ResolvedTypography& t)
{
    return { { QStringLiteral("display"), t.display }, { QStringLiteral("largeTitle"), t.largeTitle }, { QStringLiteral("title"), t.title },
        { QStringLiteral("headline"), t.headline }, { QStringLiteral("body"), t.body },
        { QStringLiteral("bodyEmphasized"), t.bodyEmphasized }, { QStringLiteral("callout"), t.callout },
        { QStringLiteral("caption"), t.caption }, { QStringLiteral("mono"), t.mono }, { QStringLiteral("baseSize"), t.baseSize },
        { QStringLiteral("lineSpacing"), t.lineSpacing }, { QStringLiteral("handwritingFamily"), t.handwritingFamily } };
}

QVariantHash layoutValues(const ThemeDocument::Layout& l)
{
    return { { QStringLiteral("sidebarWidth"), l.sidebarWidth }, { QStringLiteral("topBarHeight"), l.topBarHeight },
        { QStringLiteral("detailColumnWidth"), l.detailColumnWidth }, { QStringLiteral("listColumnWidth"), l.listColumnWidth },
        { QStringLiteral("sideColumnWidth"), l.sideColumnWidth }, { QStringLiteral("sidebarCollapsedWidth"), l.sidebarCollapsedWidth },
        { QStringLiteral("windowInset"), l.windowInset }, { QStringLiteral("sidebarCornerRadius"), l.sidebarCornerRadius } };
}

QVariantHash materialValues(const ResolvedMaterials& m)
{
    return { { QStringLiteral("panelMaterial"), rawValue(m.panelMaterial) },
        { QStringLiteral("isSolid"), m.panelMaterial == ThemeDocument::PanelMaterial::Solid },
        { QStringLiteral("blurRadius"), m.blurRadius }, { QStringLiteral("opacity"), m.opacity },
        { QStringLiteral("shadow"), rawValue(m.shadow) }, { QStringLiteral("shadowColor"), qt(m.shadowColor) },
        { QStringLiteral("shadowRadius"), m.shadowRadius() }, { QStringLiteral("shadowYOffset"), m.shadowYOffset() } };
}

QVariantHash motionValues(const ResolvedMotion& m)
{
    return { { QStringLiteral("expand"), animation(m.expand) }, { QStringLiteral("collapse"), animation(m.collapse) },
        { QStringLiteral("quick"), animation(m.quick) }, { QStringLiteral("expandDuration"), m.expandDuration },
        { QStringLiteral("collapseDuration"), m.collapseDuration }, { QStringLiteral("hoverDelay"), m.hoverDelay },
        { QStringLiteral("enableMicroAnimations"), m.enableMicroAnimations }, { QStringLiteral("reduceMotion"), m.reduceMotion } };
}

QVariantHash notchValues(const ThemeDocument::Notch& n)
{
    return { { QStringLiteral("expandedWidth"), n.expandedWidth }, { QStringLiteral("heightToday"), n.expandedHeight.today },
        { QStringLiteral("heightCalendar"), n.expandedHeight.calendar }, { QStringLiteral("heightReminders"), n.expandedHeight.reminders },
        { QStringLiteral("heightNotes"), n.expandedHeight.notes }, { QStringLiteral("heightFocus"), n.expandedHeight.focus },
        { QStringLiteral("collapsedCornerRadius"), n.collapsedCornerRadius },
        { QStringLiteral("expandedCornerRadius"), n.expandedCornerRadius }, { QStringLiteral("virtualNotchWidth"), n.virtualNotchWidth },
        { QStringLiteral("virtualNotchHeight"), n.virtualNotchHeight } };
}

QVariantHash soundValues(const ThemeDocument::Sounds& s)
{
    return { { QStringLiteral("volume"), s.volume }, { QStringLiteral("complete"), s.complete }, { QStringLiteral("create"), s.create },
        { QStringLiteral("delete"), s.delete_ }, { QStringLiteral("undo"), s.undo }, { QStringLiteral("error"), s.error },
        { QStringLiteral("voiceStart"), s.voiceStart }, { QStringLiteral("voiceStop"), s.voiceStop },
        { QStringLiteral("expand"), s.expand }, { QStringLiteral("collapse"), s.collapse } };
}

QVariantHash iconValues(const ThemeDocument::Icons& i)
{
    return { { QStringLiteral("symbolWeight"), rawValue(i.symbolWeight) },
        { QStringLiteral("symbolRenderingMode"), rawValue(i.symbolRenderingMode) },
        { QStringLiteral("checkboxStyle"), rawValue(i.checkboxStyle) } };
}

// System controls and window chrome follow the theme, not the desktop.
void applyPalette(const ResolvedColors& c)
{
    if (!qGuiApp)
        return;
    const ThemeColor& b = c.background;
    const auto solid = [&b](const ThemeColor& colour) { return colour.composited(b).toQColor(); };
    QPalette palette;
    palette.setColor(QPalette::Window, solid(c.background));
    palette.setColor(QPalette::WindowText, solid(c.textPrimary));
    palette.setColor(QPalette::Base, solid(c.surfaceElevated));
    palette.setColor(QPalette::AlternateBase, solid(c.surfaceMuted));
    palette.setColor(QPalette::Text, solid(c.textPrimary));
    palette.setColor(QPalette::PlaceholderText, solid(c.textTertiary));
    palette.setColor(QPalette::Button, solid(c.surfaceElevated));
    palette.setColor(QPalette::ButtonText, solid(c.textPrimary));
    palette.setColor(QPalette::Highlight, solid(c.accent));
    palette.setColor(QPalette::HighlightedText, solid(c.accentText));
    palette.setColor(QPalette::Link, solid(c.accent));
    palette.setColor(QPalette::Mid, solid(c.separator));
    palette.setColor(QPalette::ToolTipBase, solid(c.surfaceElevated));
    palette.setColor(QPalette::ToolTipText, solid(c.textPrimary));
    palette.setColor(QPalette::Disabled, QPalette::Text, solid(c.textTertiary));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, solid(c.textTertiary));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, solid(c.textTertiary));
    QGuiApplication::setPalette(palette);
}

} // namespace

Theme::Theme(QObject* parent)
    : QObject(parent)
    , m_colors(new ThemeGroup(this))
    , m_palette(new ThemePaletteGroup(this))
    , m_typography(new ThemeGroup(this))
    , m_metrics(new ThemeMetricsGroup(this))
    , m_layout(new ThemeGroup(this))
    , m_materials(new ThemeGroup(this))
    , m_motion(new ThemeGroup(this))
    , m_notch(new ThemeGroup(this))
    , m_sounds(new ThemeGroup(this))
    , m_icons(new ThemeGroup(this))
    , m_artwork(new ThemeArtworkGroup(this))
{
    publish(ThemeTokens::resolve(ThemeDocument::builtInLight(), AppearancePreferences {}, AccessibilityOverrides::none()));
}

Theme* Theme::instance()
{
    static Theme* theme = new Theme(qApp);
    return theme;
}

Theme* Theme::create(QQmlEngine*, QJSEngine*)
{
    Theme* theme = instance();
    // Every QML engine shares the one object; none of them may delete it.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

void Theme::setEngine(ThemeEngine* engine)
{
    if (engine == m_engine)
        return;
    disconnect(m_connection);
    m_engine = engine;
    if (engine) {
        m_connection = connect(engine, &ThemeEngine::tokensChanged, this, [this] {
            if (m_engine)
                publish(m_engine->tokens());
        });
        publish(engine->tokens());
    } else {
        publish(ThemeTokens::resolve(ThemeDocument::builtInLight(), AppearancePreferences {}, AccessibilityOverrides::none()));
    }
    emit engineChanged();
}

void Theme::publish(const ThemeTokens& tokens)
{
    m_tokens = tokens;
    m_colors->insert(colorValues(tokens.colors));
    m_palette->setPalette(tokens.palette);
    m_typography->insert(typographyValues(tokens.typography));
    m_metrics->setMetrics(tokens.metrics);
    m_layout->insert(layoutValues(tokens.layout));
    m_materials->insert(materialValues(tokens.materials));
    m_motion->insert(motionValues(tokens.motion));
    m_notch->insert(notchValues(tokens.notch));
    m_sounds->insert(soundValues(tokens.sounds));
    m_icons->insert(iconValues(tokens.icons));
    m_artwork->setArtwork(tokens.artwork);
    applyPalette(tokens.colors);
    emit tokensChanged();
}

} // namespace vantle

#include "moc_Theme.cpp"
