/*
 * Exposes the resolved theme to QML as separate objects, one per kind of token, with typed
 * read-only properties. A group holds a copy of one token struct; its setter replaces the whole
 * struct and emits the inherited changed(), and the getters read from that copy, converting where
 * QML needs another type. The properties of a group share that one signal, so an update makes QML
 * read all bound tokens of the group again. Groups are independent: while one emits, another may
 * still hold earlier tokens. A new token needs a getter and a Q_PROPERTY, since
 * ThemeGroup::value() searches the meta-object.
 */
#pragma once

#include "Theming/ResolvedArtwork.h"
#include "Theming/ThemeDocument.h"
#include "Theming/ThemeGroup.h"
#include "Theming/ThemeTokens.h"

#include <QColor>
#include <QFont>
#include <QVariantList>
#include <QVariantMap>

namespace vantle {

// Theme.colors: the resolved colours, accent applied.
class ThemeColorsGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor canvasTop READ canvasTop NOTIFY changed FINAL)
    Q_PROPERTY(QColor canvasBottom READ canvasBottom NOTIFY changed FINAL)
    Q_PROPERTY(QColor canvasGlow READ canvasGlow NOTIFY changed FINAL)
    Q_PROPERTY(QColor background READ background NOTIFY changed FINAL)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed FINAL)
    Q_PROPERTY(QColor surfaceElevated READ surfaceElevated NOTIFY changed FINAL)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted NOTIFY changed FINAL)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed FINAL)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY changed FINAL)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed FINAL)
    Q_PROPERTY(QColor success READ success NOTIFY changed FINAL)
    Q_PROPERTY(QColor warning READ warning NOTIFY changed FINAL)
    Q_PROPERTY(QColor danger READ danger NOTIFY changed FINAL)
    Q_PROPERTY(QColor nowIndicator READ nowIndicator NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarTop READ sidebarTop NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarBottom READ sidebarBottom NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarText READ sidebarText NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarTextSecondary READ sidebarTextSecondary NOTIFY changed FINAL)
    Q_PROPERTY(QColor sidebarSelection READ sidebarSelection NOTIFY changed FINAL)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY changed FINAL)
    Q_PROPERTY(QColor accentSoft READ accentSoft NOTIFY changed FINAL)
    Q_PROPERTY(QColor selection READ selection NOTIFY changed FINAL)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY changed FINAL)
    Q_PROPERTY(double eventFillOpacity READ eventFillOpacity NOTIFY changed FINAL)
    Q_PROPERTY(QColor notchFill READ notchFill NOTIFY changed FINAL)
    Q_PROPERTY(QColor notchGlow READ notchGlow NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Replaces all the colours before it notifies, so a handler of changed() does not see a mix of
    // old and new ones.
    void setColors(const ResolvedColors& colors);

    // Colours are kept in the theme's own type and become a QColor on each read. Nothing converted
    // is cached, so setColors() has no second copy to bring up to date.
    [[nodiscard]] QColor canvasTop() const { return m_c.canvasTop.toQColor(); }
    [[nodiscard]] QColor canvasBottom() const { return m_c.canvasBottom.toQColor(); }
    [[nodiscard]] QColor canvasGlow() const { return m_c.canvasGlow.toQColor(); }
    [[nodiscard]] QColor background() const { return m_c.background.toQColor(); }
    [[nodiscard]] QColor surface() const { return m_c.surface.toQColor(); }
    [[nodiscard]] QColor surfaceElevated() const { return m_c.surfaceElevated.toQColor(); }
    [[nodiscard]] QColor surfaceMuted() const { return m_c.surfaceMuted.toQColor(); }
    [[nodiscard]] QColor cardBorder() const { return m_c.cardBorder.toQColor(); }
    [[nodiscard]] QColor textPrimary() const { return m_c.textPrimary.toQColor(); }
    [[nodiscard]] QColor textSecondary() const { return m_c.textSecondary.toQColor(); }
    [[nodiscard]] QColor textTertiary() const { return m_c.textTertiary.toQColor(); }
    [[nodiscard]] QColor separator() const { return m_c.separator.toQColor(); }
    [[nodiscard]] QColor success() const { return m_c.success.toQColor(); }
    [[nodiscard]] QColor warning() const { return m_c.warning.toQColor(); }
    [[nodiscard]] QColor danger() const { return m_c.danger.toQColor(); }
    [[nodiscard]] QColor nowIndicator() const { return m_c.nowIndicator.toQColor(); }
    [[nodiscard]] QColor sidebarTop() const { return m_c.sidebarTop.toQColor(); }
    [[nodiscard]] QColor sidebarBottom() const { return m_c.sidebarBottom.toQColor(); }
    [[nodiscard]] QColor sidebarText() const { return m_c.sidebarText.toQColor(); }
    [[nodiscard]] QColor sidebarTextSecondary() const { return m_c.sidebarTextSecondary.toQColor(); }
    [[nodiscard]] QColor sidebarSelection() const { return m_c.sidebarSelection.toQColor(); }
    // No getter here looks at the user's accent choice. Another accent reaches QML only when a
    // newly resolved struct is passed to setColors().
    [[nodiscard]] QColor accent() const { return m_c.accent.toQColor(); }
    [[nodiscard]] QColor accentText() const { return m_c.accentText.toQColor(); }
    [[nodiscard]] QColor accentSoft() const { return m_c.accentSoft.toQColor(); }
    [[nodiscard]] QColor selection() const { return m_c.selection.toQColor(); }
    [[nodiscard]] QColor focusRing() const { return m_c.focusRing.toQColor(); }
    // A plain number among the colours. None of the colour getters applies it, so whoever draws
    // with it has to combine it with a colour.
    [[nodiscard]] double eventFillOpacity() const { return m_c.eventFillOpacity; }
    [[nodiscard]] QColor notchFill() const { return m_c.notchFill.toQColor(); }
    [[nodiscard]] QColor notchGlow() const { return m_c.notchGlow.toQColor(); }

private:
    // Default-constructed until the first setColors(), and that is what QML reads if it gets to
    // the group earlier.
    ResolvedColors m_c;
};

// Theme.palette: the ten hues by name, plus their fills and readable foregrounds.
class ThemePaletteGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor purple READ purple NOTIFY changed FINAL)
    Q_PROPERTY(QColor indigo READ indigo NOTIFY changed FINAL)
    Q_PROPERTY(QColor blue READ blue NOTIFY changed FINAL)
    Q_PROPERTY(QColor teal READ teal NOTIFY changed FINAL)
    Q_PROPERTY(QColor green READ green NOTIFY changed FINAL)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY changed FINAL)
    Q_PROPERTY(QColor orange READ orange NOTIFY changed FINAL)
    Q_PROPERTY(QColor red READ red NOTIFY changed FINAL)
    Q_PROPERTY(QColor pink READ pink NOTIFY changed FINAL)
    Q_PROPERTY(QColor gray READ gray NOTIFY changed FINAL)
    // All ten, in hue order (purple … gray).
    Q_PROPERTY(QList<QColor> hues READ hues NOTIFY changed FINAL)
    Q_PROPERTY(double fillOpacity READ fillOpacity NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // color(), fill() and foreground() read the new palette too, but QML bindings track property
    // reads, not method calls. A binding that calls one of them and must follow a theme change
    // also has to read a property that notifies, such as teal or fillOpacity.
    void setPalette(const ResolvedPalette& palette);

    [[nodiscard]] QColor purple() const { return m_palette[PaletteHue::Purple].toQColor(); }
    [[nodiscard]] QColor indigo() const { return m_palette[PaletteHue::Indigo].toQColor(); }
    [[nodiscard]] QColor blue() const { return m_palette[PaletteHue::Blue].toQColor(); }
    // Gives the same colour as color("teal"), but the hue is fixed at compile time, so there is no
    // text to match and no fallback to gray.
    [[nodiscard]] QColor teal() const { return m_palette[PaletteHue::Teal].toQColor(); }
    [[nodiscard]] QColor green() const { return m_palette[PaletteHue::Green].toQColor(); }
    [[nodiscard]] QColor yellow() const { return m_palette[PaletteHue::Yellow].toQColor(); }
    [[nodiscard]] QColor orange() const { return m_palette[PaletteHue::Orange].toQColor(); }
    [[nodiscard]] QColor red() const { return m_palette[PaletteHue::Red].toQColor(); }
    [[nodiscard]] QColor pink() const { return m_palette[PaletteHue::Pink].toQColor(); }
    [[nodiscard]] QColor gray() const { return m_palette[PaletteHue::Gray].toQColor(); }
    // Builds and converts a new list on each read. QML code that loops over it does better to keep
    // the list in a variable than to read hues on every pass.
    [[nodiscard]] QList<QColor> hues() const
    {
        QList<QColor> colors;
        // The place in the list is the place in allCases(), so the order of the enum is part of
        // what QML sees: purple is hues[0] and gray, the tenth, is hues[9].
        for (const PaletteHue hue : allCases<PaletteHue>())
            colors.append(m_palette[hue].toQColor());
        return colors;
    }
    // One number for the whole palette, not one per hue, and handed out as stored.
    [[nodiscard]] double fillOpacity() const { return m_palette.fillOpacity; }

    // A hue by its name ("teal"); gray for a name that is no hue.
    Q_INVOKABLE QColor color(const QString& hue) const;
    // Takes the same names as color() and falls back the same way: fill("teal") is the fill of
    // teal, and a name that matches no hue gives the fill of gray, not an invalid colour.
    Q_INVOKABLE QColor fill(const QString& hue) const;
    // Shares the gray fallback, so one unknown name passed to both fill() and foreground() still
    // gives two colours that belong together.
    Q_INVOKABLE QColor foreground(const QString& hue) const;

private:
    // Read by the named properties and by the methods that take a name, so both ways to a colour
    // agree.
    ResolvedPalette m_palette;
};

// Theme.typography: the text styles at the user's text size.
class ThemeTypographyGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QFont display READ display NOTIFY changed FINAL)
    Q_PROPERTY(QFont largeTitle READ largeTitle NOTIFY changed FINAL)
    Q_PROPERTY(QFont title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QFont headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QFont body READ body NOTIFY changed FINAL)
    Q_PROPERTY(QFont bodyEmphasized READ bodyEmphasized NOTIFY changed FINAL)
    Q_PROPERTY(QFont callout READ callout NOTIFY changed FINAL)
    Q_PROPERTY(QFont caption READ caption NOTIFY changed FINAL)
    Q_PROPERTY(QFont mono READ mono NOTIFY changed FINAL)
    Q_PROPERTY(double baseSize READ baseSize NOTIFY changed FINAL)
    Q_PROPERTY(double lineSpacing READ lineSpacing NOTIFY changed FINAL)
    Q_PROPERTY(QString handwritingFamily READ handwritingFamily NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Fonts arrive finished: the group neither reads the text size preference nor scales anything.
    // A new text size reaches QML only through this call.
    void setTypography(const ResolvedTypography& typography);

    // Returned by value. QFont shares its data implicitly, so a read is cheap, and changing the
    // returned font leaves the stored one as it was.
    [[nodiscard]] QFont display() const { return m_t.display; }
    [[nodiscard]] QFont largeTitle() const { return m_t.largeTitle; }
    [[nodiscard]] QFont title() const { return m_t.title; }
    [[nodiscard]] QFont headline() const { return m_t.headline; }
    [[nodiscard]] QFont body() const { return m_t.body; }
    [[nodiscard]] QFont bodyEmphasized() const { return m_t.bodyEmphasized; }
    [[nodiscard]] QFont callout() const { return m_t.callout; }
    [[nodiscard]] QFont caption() const { return m_t.caption; }
    [[nodiscard]] QFont mono() const { return m_t.mono; }
    // None of the font getters uses this number. A struct with a new baseSize but the old fonts
    // would leave the text styles unchanged.
    [[nodiscard]] double baseSize() const { return m_t.baseSize; }
    [[nodiscard]] double lineSpacing() const { return m_t.lineSpacing; }
    // A family name, not a QFont like the styles above, so the reader has to build the font and
    // choose its size.
    [[nodiscard]] QString handwritingFamily() const { return m_t.handwritingFamily; }

private:
    ResolvedTypography m_t;
};

// Theme.metrics: the density-scaled metrics, with spacing by step.
class ThemeMetricsGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString density READ density NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList spacing READ spacing NOTIFY changed FINAL)
    Q_PROPERTY(double cornerRadiusSmall READ cornerRadiusSmall NOTIFY changed FINAL)
    Q_PROPERTY(double cornerRadiusMedium READ cornerRadiusMedium NOTIFY changed FINAL)
    Q_PROPERTY(double cornerRadiusLarge READ cornerRadiusLarge NOTIFY changed FINAL)
    Q_PROPERTY(double cornerRadiusXLarge READ cornerRadiusXLarge NOTIFY changed FINAL)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY changed FINAL)
    Q_PROPERTY(double iconSize READ iconSize NOTIFY changed FINAL)
    Q_PROPERTY(double borderWidth READ borderWidth NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // The density and the sizes come in one struct under one changed(), so QML hears of both at
    // once.
    void setMetrics(const ThemeDocument::Metrics& metrics);

    // Text from rawValue(), as with the density property of ThemeEngine, so QML compares strings
    // and needs no enum type.
    [[nodiscard]] QString density() const { return rawValue(m_m.density); }
    // A scale of 4, 8, 12 becomes a list of three numbers, with spacing[1] equal to 8. Reading
    // past the end gives undefined in QML, whereas space() clamps, so space(5) gives 12. The list
    // is built anew on each read, which makes space() the cheaper way to a single step.
    [[nodiscard]] QVariantList spacing() const;
    // The radii sit in a nested struct. Flattening them into one property each lets
    // ThemeGroup::value() find them by a single name such as "cornerRadiusSmall".
    [[nodiscard]] double cornerRadiusSmall() const { return m_m.cornerRadius.small; }
    [[nodiscard]] double cornerRadiusMedium() const { return m_m.cornerRadius.medium; }
    [[nodiscard]] double cornerRadiusLarge() const { return m_m.cornerRadius.large; }
    [[nodiscard]] double cornerRadiusXLarge() const { return m_m.cornerRadius.xlarge; }
    // No getter here scales its value: the metrics arrive with density applied, so a density
    // factor in QML would apply it twice.
    [[nodiscard]] double rowHeight() const { return m_m.rowHeight; }
    [[nodiscard]] double iconSize() const { return m_m.iconSize; }
    [[nodiscard]] double borderWidth() const { return m_m.borderWidth; }

    // The spacing of a step (clamped into the theme's scale).
    Q_INVOKABLE double space(int step) const { return m_m.space(step); }

private:
    // The materials and motion groups use this member name too, for structs of other types.
    ThemeDocument::Metrics m_m;
};

// Theme.layout: the fixed sizes of the window's columns and bars.
class ThemeLayoutGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double sidebarWidth READ sidebarWidth NOTIFY changed FINAL)
    Q_PROPERTY(double topBarHeight READ topBarHeight NOTIFY changed FINAL)
    Q_PROPERTY(double detailColumnWidth READ detailColumnWidth NOTIFY changed FINAL)
    Q_PROPERTY(double listColumnWidth READ listColumnWidth NOTIFY changed FINAL)
    Q_PROPERTY(double sideColumnWidth READ sideColumnWidth NOTIFY changed FINAL)
    Q_PROPERTY(double sidebarCollapsedWidth READ sidebarCollapsedWidth NOTIFY changed FINAL)
    Q_PROPERTY(double windowInset READ windowInset NOTIFY changed FINAL)
    Q_PROPERTY(double sidebarCornerRadius READ sidebarCornerRadius NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Takes the document's own Layout type, not a resolved one, and adjusts nothing for text size
    // or density.
    void setLayout(const ThemeDocument::Layout& layout);

    [[nodiscard]] double sidebarWidth() const { return m_l.sidebarWidth; }
    [[nodiscard]] double topBarHeight() const { return m_l.topBarHeight; }
    [[nodiscard]] double detailColumnWidth() const { return m_l.detailColumnWidth; }
    [[nodiscard]] double listColumnWidth() const { return m_l.listColumnWidth; }
    [[nodiscard]] double sideColumnWidth() const { return m_l.sideColumnWidth; }
    // Offered beside sidebarWidth at all times. The group does not know whether the sidebar is
    // collapsed, so the choice between the two widths is made by the reader.
    [[nodiscard]] double sidebarCollapsedWidth() const { return m_l.sidebarCollapsedWidth; }
    [[nodiscard]] double windowInset() const { return m_l.windowInset; }
    [[nodiscard]] double sidebarCornerRadius() const { return m_l.sidebarCornerRadius; }

private:
    ThemeDocument::Layout m_l;
};

// Theme.materials: the panels' material and shadow.
class ThemeMaterialsGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString panelMaterial READ panelMaterial NOTIFY changed FINAL)
    Q_PROPERTY(bool isSolid READ isSolid NOTIFY changed FINAL)
    Q_PROPERTY(double blurRadius READ blurRadius NOTIFY changed FINAL)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed FINAL)
    Q_PROPERTY(QString shadow READ shadow NOTIFY changed FINAL)
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY changed FINAL)
    Q_PROPERTY(double shadowRadius READ shadowRadius NOTIFY changed FINAL)
    Q_PROPERTY(double shadowYOffset READ shadowYOffset NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Material, blur, opacity and shadow change in one step, so a panel that updates on changed()
    // does not pair a new material with the old shadow.
    void setMaterials(const ResolvedMaterials& materials);

    [[nodiscard]] QString panelMaterial() const { return rawValue(m_m.panelMaterial); }
    // Compares the enum, so QML can branch on a bool and does not depend on how the solid material
    // is spelled in panelMaterial.
    [[nodiscard]] bool isSolid() const { return m_m.panelMaterial == ThemeDocument::PanelMaterial::Solid; }
    // Not tied to isSolid: the stored radius is returned for a solid panel as well.
    [[nodiscard]] double blurRadius() const { return m_m.blurRadius; }
    [[nodiscard]] double opacity() const { return m_m.opacity; }
    [[nodiscard]] QString shadow() const { return rawValue(m_m.shadow); }
    [[nodiscard]] QColor shadowColor() const { return m_m.shadowColor.toQColor(); }
    // The radius and the offset are worked out by methods of ResolvedMaterials, unlike blurRadius,
    // which is a stored field. A change to how they are derived belongs there and reaches QML
    // through these getters.
    [[nodiscard]] double shadowRadius() const { return m_m.shadowRadius(); }
    [[nodiscard]] double shadowYOffset() const { return m_m.shadowYOffset(); }

private:
    ResolvedMaterials m_m;
};

// Theme.motion: the three animations (each a map Motion and Transaction
// play: duration, easingType, overshoot, spring, response, dampingFraction)
// and the motion preferences.
class ThemeMotionGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap expand READ expand NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap collapse READ collapse NOTIFY changed FINAL)
    Q_PROPERTY(QVariantMap quick READ quick NOTIFY changed FINAL)
    Q_PROPERTY(double expandDuration READ expandDuration NOTIFY changed FINAL)
    Q_PROPERTY(double collapseDuration READ collapseDuration NOTIFY changed FINAL)
    Q_PROPERTY(double hoverDelay READ hoverDelay NOTIFY changed FINAL)
    Q_PROPERTY(bool enableMicroAnimations READ enableMicroAnimations NOTIFY changed FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // The animation maps are built from the struct when they are read. QML that kept a map from
    // before this call still holds the old values and has to read the property again.
    void setMotion(const ResolvedMotion& motion);

    // expand, collapse and quick all go through animation(), so their maps have the same keys and
    // one can stand in for another.
    [[nodiscard]] QVariantMap expand() const { return animation(m_m.expand); }
    [[nodiscard]] QVariantMap collapse() const { return animation(m_m.collapse); }
    [[nodiscard]] QVariantMap quick() const { return animation(m_m.quick); }
    // A field of its own, not taken from the expand map. It is returned without a change of unit,
    // whereas the duration in the map goes through durationMilliseconds().
    [[nodiscard]] double expandDuration() const { return m_m.expandDuration; }
    [[nodiscard]] double collapseDuration() const { return m_m.collapseDuration; }
    [[nodiscard]] double hoverDelay() const { return m_m.hoverDelay; }
    [[nodiscard]] bool enableMicroAnimations() const { return m_m.enableMicroAnimations; }
    // Neither this flag nor enableMicroAnimations alters what expand, collapse and quick return.
    // Any adjustment for reduced motion has to be in the struct before setMotion() gets it.
    [[nodiscard]] bool reduceMotion() const { return m_m.reduceMotion; }

private:
    // Turns one animation into a map that QML can read without knowing the C++ type; static, since
    // it needs nothing but its argument. Kind Spring gives spring = true and still carries
    // duration, easingType and overshoot; any other kind gives spring = false and still carries
    // response and dampingFraction.
    [[nodiscard]] static QVariantMap animation(const ResolvedAnimation& a);

    ResolvedMotion m_m;
};

// Theme.notch: the notch panel's sizes, one expanded height per tab.
class ThemeNotchGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double expandedWidth READ expandedWidth NOTIFY changed FINAL)
    Q_PROPERTY(double heightToday READ heightToday NOTIFY changed FINAL)
    Q_PROPERTY(double heightCalendar READ heightCalendar NOTIFY changed FINAL)
    Q_PROPERTY(double heightReminders READ heightReminders NOTIFY changed FINAL)
    Q_PROPERTY(double heightNotes READ heightNotes NOTIFY changed FINAL)
    Q_PROPERTY(double heightFocus READ heightFocus NOTIFY changed FINAL)
    Q_PROPERTY(double collapsedCornerRadius READ collapsedCornerRadius NOTIFY changed FINAL)
    Q_PROPERTY(double expandedCornerRadius READ expandedCornerRadius NOTIFY changed FINAL)
    Q_PROPERTY(double virtualNotchWidth READ virtualNotchWidth NOTIFY changed FINAL)
    Q_PROPERTY(double virtualNotchHeight READ virtualNotchHeight NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Copies the document's sizes as they are; the current tab and the state of the panel play no
    // part here.
    void setNotch(const ThemeDocument::Notch& notch);

    [[nodiscard]] double expandedWidth() const { return m_n.expandedWidth; }
    // The heights live in a nested expandedHeight struct, and one flat property per tab lets a
    // binding name its height directly. A further tab needs a field there, plus a getter and a
    // Q_PROPERTY here.
    [[nodiscard]] double heightToday() const { return m_n.expandedHeight.today; }
    [[nodiscard]] double heightCalendar() const { return m_n.expandedHeight.calendar; }
    [[nodiscard]] double heightReminders() const { return m_n.expandedHeight.reminders; }
    [[nodiscard]] double heightNotes() const { return m_n.expandedHeight.notes; }
    [[nodiscard]] double heightFocus() const { return m_n.expandedHeight.focus; }
    // Both radii can be read at any time, so QML can animate from one to the other without asking
    // the group for the panel's state.
    [[nodiscard]] double collapsedCornerRadius() const { return m_n.collapsedCornerRadius; }
    [[nodiscard]] double expandedCornerRadius() const { return m_n.expandedCornerRadius; }
    // Returned whatever the screen is like, as the group does not look at it. When the virtual
    // width and height apply is for the reader to decide.
    [[nodiscard]] double virtualNotchWidth() const { return m_n.virtualNotchWidth; }
    [[nodiscard]] double virtualNotchHeight() const { return m_n.virtualNotchHeight; }

private:
    ThemeDocument::Notch m_n;
};

// Theme.sounds: the volume and each cue's sound file name.
class ThemeSoundsGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double volume READ volume NOTIFY changed FINAL)
    Q_PROPERTY(QString complete READ complete NOTIFY changed FINAL)
    Q_PROPERTY(QString create READ create NOTIFY changed FINAL)
    Q_PROPERTY(QString delete READ deleteSound NOTIFY changed FINAL)
    Q_PROPERTY(QString undo READ undo NOTIFY changed FINAL)
    Q_PROPERTY(QString error READ error NOTIFY changed FINAL)
    Q_PROPERTY(QString voiceStart READ voiceStart NOTIFY changed FINAL)
    Q_PROPERTY(QString voiceStop READ voiceStop NOTIFY changed FINAL)
    Q_PROPERTY(QString expand READ expand NOTIFY changed FINAL)
    Q_PROPERTY(QString collapse READ collapse NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Stores file names and a volume; this call neither loads nor plays a sound.
    void setSounds(const ThemeDocument::Sounds& sounds);

    // The group offers this one volume and none per cue.
    [[nodiscard]] double volume() const { return m_s.volume; }
    [[nodiscard]] QString complete() const { return m_s.complete; }
    [[nodiscard]] QString create() const { return m_s.create; }
    // delete is a C++ keyword, so the getter and the struct field carry other names while QML
    // still reads Theme.sounds.delete. ThemeGroup::value() goes by the property name: "delete"
    // finds this token, "deleteSound" finds nothing.
    [[nodiscard]] QString deleteSound() const { return m_s.delete_; }
    [[nodiscard]] QString undo() const { return m_s.undo; }
    [[nodiscard]] QString error() const { return m_s.error; }
    [[nodiscard]] QString voiceStart() const { return m_s.voiceStart; }
    [[nodiscard]] QString voiceStop() const { return m_s.voiceStop; }
    // A sound file name, unlike expand in the motion group, which is a map describing an
    // animation.
    [[nodiscard]] QString expand() const { return m_s.expand; }
    [[nodiscard]] QString collapse() const { return m_s.collapse; }

private:
    ThemeDocument::Sounds m_s;
};

// Theme.icons: how symbols and checkboxes are drawn.
class ThemeIconsGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString symbolWeight READ symbolWeight NOTIFY changed FINAL)
    Q_PROPERTY(QString symbolRenderingMode READ symbolRenderingMode NOTIFY changed FINAL)
    Q_PROPERTY(QString checkboxStyle READ checkboxStyle NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    void setIcons(const ThemeDocument::Icons& icons);

    // The icon settings are enums in the document and text in QML. Since the text comes from
    // rawValue(), renaming a raw value also changes the strings QML has to compare with.
    [[nodiscard]] QString symbolWeight() const { return rawValue(m_i.symbolWeight); }
    [[nodiscard]] QString symbolRenderingMode() const { return rawValue(m_i.symbolRenderingMode); }
    [[nodiscard]] QString checkboxStyle() const { return rawValue(m_i.checkboxStyle); }

private:
    ThemeDocument::Icons m_i;
};

// Theme.artwork: the image name of each slot, "" when the slot shows nothing.
class ThemeArtworkGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed FINAL)
    Q_PROPERTY(double sidebarOpacity READ sidebarOpacity NOTIFY changed FINAL)
    Q_PROPERTY(QString sidebar READ sidebar NOTIFY changed FINAL)
    Q_PROPERTY(QString hero READ hero NOTIFY changed FINAL)
    Q_PROPERTY(QString scenery READ scenery NOTIFY changed FINAL)
    Q_PROPERTY(QString brandMark READ brandMark NOTIFY changed FINAL)

public:
    using ThemeGroup::ThemeGroup;
    // Swaps the enabled flag, the sidebar opacity and the names behind all slots together, so a
    // single changed() covers them.
    void setArtwork(const ResolvedArtwork& artwork);

    // slotName() does not check this flag. Whether a slot still has a name while artwork is off is
    // settled by ResolvedArtwork.
    [[nodiscard]] bool isEnabled() const { return m_artwork.isEnabled; }
    // The only opacity offered here; hero, scenery and brandMark have no counterpart.
    [[nodiscard]] double sidebarOpacity() const { return m_artwork.sidebarOpacity; }
    // The slot properties and name() both end in slotName(), so Theme.artwork.hero and
    // Theme.artwork.name("hero") give the same text. As a property, this one also notifies
    // bindings.
    [[nodiscard]] QString sidebar() const { return slotName(ArtworkSlot::Sidebar); }
    [[nodiscard]] QString hero() const { return slotName(ArtworkSlot::Hero); }
    [[nodiscard]] QString scenery() const { return slotName(ArtworkSlot::Scenery); }
    [[nodiscard]] QString brandMark() const { return slotName(ArtworkSlot::BrandMark); }

    // "sidebar", "hero", "scenery" or "brandMark".
    Q_INVOKABLE QString name(const QString& slot) const;

private:
    // The lookup gives an optional, but the properties are plain strings, so a missing image
    // becomes an empty string. QML treats that as false, which makes a simple test on the name
    // enough.
    [[nodiscard]] QString slotName(ArtworkSlot slot) const { return m_artwork.name(slot).value_or(QString()); }

    ResolvedArtwork m_artwork;
};

} // namespace vantle
