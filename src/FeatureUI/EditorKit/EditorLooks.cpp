/*
 * Works out the colours and border width of one editor control from its part, its state flags, an
 * optional tint and the theme. Views call look, which reads the theme's colour group into a plain
 * Colors table, turns a transparent tint into none and hands both to of. There one switch on the
 * part picks the result, and several parts simply take the shared resting look. No state is kept,
 * so equal arguments give equal looks.
 */
#include "FeatureUI/EditorKit/EditorLooks.h"

#include "Theming/ThemeGroups.h"

namespace vantle {

namespace {

QColor faded(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

} // namespace

EditorLooks::EditorLooks(QObject* parent)
    : QObject(parent)
{ }

EditorLook EditorLooks::of(Part part, int state, const QColor& tint, const Colors& c)
{
    const bool isSelected = state & Selected;
    const bool isHovered = state & Hovered;
    const bool isFocused = state & Focused;
    const bool isDisabled = state & Disabled;
    const bool tinted = tint.isValid();
    // Controls at rest: a neutral surface and a border on their inner edge.
    const QColor neutralFill = c.dark ? c.surfaceMuted : c.surfaceElevated;
    const QColor restingBorder = c.dark ? c.cardBorder : faded(c.textTertiary, 0.3);
    const EditorLook resting { neutralFill, restingBorder, c.borderWidth, c.textPrimary };

    switch (part) {
    case Part::Pill: {
        const QColor selectionTint = tinted ? tint : c.accent;
        EditorLook look;
        // Without tint or selection, hovering swaps the two surfaces, and each appearance starts
        // from the other one: light rests on surfaceElevated and hovers to surfaceMuted, dark
        // rests on surfaceMuted and hovers to surfaceElevated. Selection is tested first in each
        // chain, so a selected pill ignores hover.
        if (isSelected)
            look.fill = faded(selectionTint, c.dark ? 0.42 : 0.14);
        else if (tinted)
            look.fill = faded(tint, isHovered ? (c.dark ? 0.2 : 0.14) : (c.dark ? 0.13 : 0.08));
        else
            look.fill = isHovered == c.dark ? c.surfaceElevated : c.surfaceMuted;
        if (isSelected)
            look.border = selectionTint;
        else if (tinted)
            look.border = faded(tint, 0.35);
        else if (isHovered)
            look.border = faded(c.textTertiary, 0.6);
        else
            look.border = restingBorder;
        look.borderWidth = isSelected ? 1.5 : c.borderWidth;
        look.foreground = isSelected ? (c.dark ? QColor(Qt::white) : selectionTint) : c.textPrimary;
        look.shadow = isSelected ? faded(selectionTint, c.dark ? 0.35 : 0.18) : QColor(Qt::transparent);
        return look;
    }
    case Part::Chip:
        return { isSelected ? (tinted ? tint : c.accent) : c.surfaceMuted, restingBorder, isSelected ? 0.0 : c.borderWidth,
            isSelected ? c.accentText : c.textPrimary };
    case Part::CircleButton:
        if (tinted)
            return { faded(tint, 0.18), faded(tint, 0.6), c.borderWidth, tint };
        return resting;
    case Part::CancelButton:
    case Part::DayStrip:
        return resting;
    case Part::SaveButton:
        if (isDisabled)
            return { faded(c.accent, 0.22), Qt::transparent, 0, c.textTertiary, Qt::transparent };
        return { c.accent, Qt::transparent, 0, c.accentText, faded(c.accent, 0.25) };
    case Part::NoteCard:
        return { neutralFill, isFocused ? c.accent : restingBorder, isFocused ? 1.5 : c.borderWidth, c.textPrimary };
    case Part::FieldBackground:
        return { c.surfaceMuted, isFocused ? c.accent : restingBorder, isFocused ? 2.0 : c.borderWidth, c.textPrimary };
    case Part::TitleField:
        return { c.surfaceElevated, faded(c.accent, isFocused ? 1 : 0.45), isFocused ? 1.5 : 1.0, c.textPrimary,
            faded(c.accent, isFocused ? 0.3 : 0) };
    case Part::TimeBox:
        return { c.surfaceMuted, isFocused ? c.accent : restingBorder, c.borderWidth, c.textPrimary };
    case Part::SegmentToggle:
        return { c.surfaceMuted, restingBorder, c.borderWidth, c.textPrimary };
    case Part::StripChevron:
        return { c.surfaceElevated, restingBorder, c.borderWidth, c.textPrimary };
    }
    // Reached only when part holds a value outside the enumerators, since each of them returns
    // above.
    return resting;
}

EditorLook EditorLooks::look(Part part, int state, const QColor& tint, QObject* colors, bool dark, double borderWidth) const
{
    // The cast gives null for a null object as well as for another type; the look is then the
    // default one, with invalid colours, no border width and a transparent shadow.
    const auto* group = qobject_cast<ThemeColorsGroup*>(colors);
    if (!group)
        return {};
    // A clear tint is no tint: QML has no absent colour.
    const QColor shownTint = tint.isValid() && tint.alpha() > 0 ? tint : QColor();
    // Filled by position, so the order here must follow the members of Colors.
    const Colors table { dark, borderWidth, group->accent(), group->accentText(), group->surfaceMuted(), group->surfaceElevated(),
        group->cardBorder(), group->textPrimary(), group->textTertiary() };
    return of(part, state, shownTint, table);
}

} // namespace vantle

#include "moc_EditorLooks.cpp"
