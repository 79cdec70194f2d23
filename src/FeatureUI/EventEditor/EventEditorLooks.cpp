/*
 * Maps a control part, its state flags, an optional tint and the theme colours to the fill,
 * border, text colour and shadow to draw. Views enter through look, which reads the theme group
 * into a plain table and passes it to of, where the choice is made without touching any theme
 * object. Colours shared by several parts are worked out once, ahead of the switch.
 */
#include "FeatureUI/EventEditor/EventEditorLooks.h"

#include "Theming/ThemeGroups.h"

namespace vantle {

namespace {

QColor faded(QColor color, double opacity)
{
    // Scales the alpha the colour already has instead of replacing it: a colour at 0.5 faded by
    // 0.3 ends at 0.15, so a translucent theme colour stays translucent.
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QColor black(double opacity)
{
    return QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity));
}

} // namespace

EventEditorLooks::EventEditorLooks(QObject* parent)
    : QObject(parent)
{ }

EditorLook EventEditorLooks::of(Part part, int state, const QColor& tint, const Colors& c)
{
    // Flags combine, so a state of 3 is Selected and Hovered together; each part reads just the
    // flags that matter to it.
    const bool isSelected = state & Selected;
    const bool isHovered = state & Hovered;
    const bool isFocused = state & Focused;
    const bool isDisabled = state & Disabled;
    const QColor clear(Qt::transparent);
    // The editor's bordered surfaces share one look.
    const QColor neutralFill = c.dark ? c.surfaceMuted : c.surfaceElevated;
    const QColor restingBorder = c.dark ? c.cardBorder : faded(c.textTertiary, 0.3);
    // The values are positional: fill, border, border width, text colour, then an optional shadow.
    const EditorLook resting { neutralFill, restingBorder, c.borderWidth, c.textPrimary };
    // Without a tint the tinted parts draw in the theme's grey text colour.
    const QColor hue = tint.isValid() ? tint : c.textSecondary;

    switch (part) {
    case Part::FieldChrome:
        if (isFocused)
            return { neutralFill, c.accent, 1.5, c.textPrimary };
        return resting;
    case Part::DurationPill:
        return { c.surfaceElevated, restingBorder, c.borderWidth, c.textPrimary, black(c.dark ? 0.35 : 0.08) };
    case Part::OptionsFieldLabel:
        return { neutralFill, restingBorder, c.borderWidth, isDisabled ? c.textTertiary : c.textPrimary };
    case Part::Checkbox:
        if (isSelected)
            return { c.accent, c.accent, 1.5, c.accentText };
        return { neutralFill, faded(c.textTertiary, 0.6), 1.5, c.accentText };
    case Part::RadioMark:
        // The unselected mark keeps a clear fill, so whatever lies behind it shows through the
        // ring.
        return { isSelected ? c.accent : clear, isSelected ? c.accent : faded(c.textTertiary, 0.7), 1.5, c.textPrimary };
    case Part::Stepper:
        return resting;
    case Part::StepButton:
        return { clear, clear, 0, isDisabled ? c.textTertiary : c.textPrimary };
    case Part::AlertRow:
        // The hover fill is the opposite surface to neutralFill in both appearances, so a hovered
        // row stands out from the neutral boxes.
        return { isHovered ? (c.dark ? c.surfaceElevated : c.surfaceMuted) : clear, clear, 0, c.textPrimary };
    case Part::AmountField:
        return { c.surfaceMuted, restingBorder, c.borderWidth, c.textPrimary };
    case Part::ShowAs: {
        // Selection wins over hover. In the light appearance the fill is 0.16 when selected, 0.12
        // when hovered and 0.06 at rest.
        const double fill = isSelected ? (c.dark ? 0.3 : 0.16) : isHovered ? 0.12 : (c.dark ? 0.08 : 0.06);
        // Selected text takes the hue in the light appearance only; in the dark one it stays in
        // the primary text colour.
        return { faded(hue, fill), isSelected ? hue : clear, isSelected ? 1.5 : 0, isSelected && !c.dark ? hue : c.textPrimary };
    }
    case Part::EditorCard:
        return { c.background, c.dark ? c.cardBorder : faded(c.textTertiary, 0.18), 1, c.textPrimary, black(c.dark ? 0.45 : 0.12) };
    case Part::HeaderTile:
        return { faded(hue, c.dark ? 0.20 : 0.10), faded(hue, c.dark ? 0.30 : 0.14), 1, hue };
    case Part::TimelineBlock:
        return { faded(hue, isHovered || isSelected ? 1 : 0.94), clear, 0, c.accentText, faded(hue, c.dark ? 0.5 : 0.35) };
    case Part::PageButton:
        return { c.surfaceElevated, restingBorder, c.borderWidth, c.textSecondary };
    case Part::GridQuarterLine:
        // Grid lines carry their colour in the text colour slot and their thickness in the border
        // width, with fill and border left clear.
        return { clear, clear, 0.5, faded(c.separator, c.dark ? 0.25 : 0.3) };
    case Part::GridHourLine:
        return { clear, clear, 1, faded(c.textTertiary, c.dark ? 0.45 : 0.4) };
    case Part::GridGradient:
        return { faded(c.textPrimary, c.dark ? 0.035 : 0.025), clear, 0, c.textPrimary };
    }
    // Reached when the part's number matches no enumerator, which gives the shared resting look.
    return resting;
}

EditorLook EventEditorLooks::look(Part part, int state, const QColor& tint, QObject* colors, bool dark, double borderWidth) const
{
    // The cast gives null for a null pointer or an object of another type, and the view then gets
    // a default look.
    const auto* group = qobject_cast<ThemeColorsGroup*>(colors);
    if (!group)
        return {};
    // A clear tint is no tint: QML has no absent colour.
    const QColor shownTint = tint.isValid() && tint.alpha() > 0 ? tint : QColor();
    // Filled by position, so this order must follow the member order of Colors. Most members are
    // QColor, so a swapped pair would still compile and show the wrong colours.
    const Colors table { dark, borderWidth, group->accent(), group->accentText(), group->background(), group->surfaceMuted(),
        group->surfaceElevated(), group->cardBorder(), group->separator(), group->textPrimary(), group->textSecondary(),
        group->textTertiary() };
    return of(part, state, shownTint, table);
}

} // namespace vantle

#include "moc_EventEditorLooks.cpp"
