/*
 * Runs a table of expected looks through EventEditorLooks::of and compares fill, border, border
 * width, foreground and shadow one by one. Both palettes come from one helper and hold the same
 * colours, differing in the dark flag alone, so a light and a dark row of the same part can differ
 * only through that flag. Each row picks its palette by its own dark field, and its name is
 * printed with a failed check.
 */
#include "FeatureUI/EventEditor/EventEditorLooks.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

QColor faded(QColor color, double opacity)
{
    // Sets the alpha outright instead of scaling the one the colour had, so the opacities in the
    // table are final values. The colour came in by value, which leaves the palette entry it was
    // read from untouched.
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// The ten colours are all different, so a look that takes the wrong role fails the comparison
// instead of matching by chance. The values are positional and have to follow the order in which
// Colors takes them.
EventEditorLooks::Colors eventColors(bool dark)
{
    return { dark, 0.75, QColor("#3366ff"), QColor("#ffffff"), QColor("#101010"), QColor("#202020"), QColor("#303030"), QColor("#404040"),
        QColor("#505050"), QColor("#f0f0f0"), QColor("#a0a0a0"), QColor("#808080") };
}

} // namespace

// Each part in the states and appearance its Part names: fill, border and
// its width, the text or symbol colour and the shadow.
TEST(EventEditorLooks, PartsByStateAndAppearance)
{
    using L = EventEditorLooks;
    const QColor hue("#ff9500");
    // Transparent is a valid colour with alpha 0, and QColor does not compare it equal to a
    // default-constructed, invalid one. Rows that expect no fill or border therefore have to say
    // clear, not {}.
    const QColor clear(Qt::transparent);
    struct Case {
        const char* name;
        L::Part part;
        bool dark;
        // A set of flags that can be combined: the row with Selected | Hovered expects the
        // selected fill of 0.16 and the 1.5 border, so selection wins over hover.
        int state;
        // Left as {} this is an invalid colour, which stands for no hue. The selected "show as"
        // row without one expects textSecondary for its fill, border and text.
        QColor tint;
        EditorLook look;
    };
    const auto d = eventColors(true);
    const auto l = eventColors(false);
    // Expected values are written as palette roles, not literal colours, so the palette can change
    // without touching the rows. A row that ends before the shadow expects the default shadow of
    // EditorLook. Where light and dark follow different rules there is a row for each: a resting
    // field is bordered by textTertiary at 0.3 in light, but by the plain cardBorder in dark.
    const Case cases[] = {
        { "field, light", L::Part::FieldChrome, false, L::None, {},
            { l.surfaceElevated, faded(l.textTertiary, 0.3), 0.75, l.textPrimary } },
        { "field, dark", L::Part::FieldChrome, true, L::None, {}, { d.surfaceMuted, d.cardBorder, 0.75, d.textPrimary } },
        { "field focused, light", L::Part::FieldChrome, false, L::Focused, {}, { l.surfaceElevated, l.accent, 1.5, l.textPrimary } },
        { "field focused, dark", L::Part::FieldChrome, true, L::Focused, {}, { d.surfaceMuted, d.accent, 1.5, d.textPrimary } },
        { "duration pill, light", L::Part::DurationPill, false, L::None, {},
            { l.surfaceElevated, faded(l.textTertiary, 0.3), 0.75, l.textPrimary, faded(Qt::black, 0.08) } },
        { "duration pill, dark", L::Part::DurationPill, true, L::None, {},
            { d.surfaceElevated, d.cardBorder, 0.75, d.textPrimary, faded(Qt::black, 0.35) } },
        { "options label disabled", L::Part::OptionsFieldLabel, true, L::Disabled, {},
            { d.surfaceMuted, d.cardBorder, 0.75, d.textTertiary } },
        { "checkbox off, light", L::Part::Checkbox, false, L::None, {},
            { l.surfaceElevated, faded(l.textTertiary, 0.6), 1.5, l.accentText } },
        { "checkbox off, dark", L::Part::Checkbox, true, L::None, {}, { d.surfaceMuted, faded(d.textTertiary, 0.6), 1.5, d.accentText } },
        { "checkbox on", L::Part::Checkbox, true, L::Selected, {}, { d.accent, d.accent, 1.5, d.accentText } },
        { "radio off", L::Part::RadioMark, false, L::None, {}, { clear, faded(l.textTertiary, 0.7), 1.5, l.textPrimary } },
        { "radio on", L::Part::RadioMark, false, L::Selected, {}, { l.accent, l.accent, 1.5, l.textPrimary } },
        { "step button disabled", L::Part::StepButton, false, L::Disabled, {}, { clear, clear, 0, l.textTertiary } },
        { "alert row hovered, light", L::Part::AlertRow, false, L::Hovered, {}, { l.surfaceMuted, clear, 0, l.textPrimary } },
        { "alert row hovered, dark", L::Part::AlertRow, true, L::Hovered, {}, { d.surfaceElevated, clear, 0, d.textPrimary } },
        { "alert row resting", L::Part::AlertRow, true, L::None, {}, { clear, clear, 0, d.textPrimary } },
        { "amount field, light", L::Part::AmountField, false, L::None, {},
            { l.surfaceMuted, faded(l.textTertiary, 0.3), 0.75, l.textPrimary } },
        { "show as, light", L::Part::ShowAs, false, L::None, hue, { faded(hue, 0.06), clear, 0, l.textPrimary } },
        { "show as, dark", L::Part::ShowAs, true, L::None, hue, { faded(hue, 0.08), clear, 0, d.textPrimary } },
        { "show as hovered", L::Part::ShowAs, true, L::Hovered, hue, { faded(hue, 0.12), clear, 0, d.textPrimary } },
        { "show as selected, light", L::Part::ShowAs, false, L::Selected | L::Hovered, hue, { faded(hue, 0.16), hue, 1.5, hue } },
        { "show as selected, dark: the title stays primary", L::Part::ShowAs, true, L::Selected, hue,
            { faded(hue, 0.3), hue, 1.5, d.textPrimary } },
        { "show as without a hue: grey", L::Part::ShowAs, false, L::Selected, {},
            { faded(l.textSecondary, 0.16), l.textSecondary, 1.5, l.textSecondary } },
        { "card, light", L::Part::EditorCard, false, L::None, {},
            { l.background, faded(l.textTertiary, 0.18), 1, l.textPrimary, faded(Qt::black, 0.12) } },
        { "card, dark", L::Part::EditorCard, true, L::None, {}, { d.background, d.cardBorder, 1, d.textPrimary, faded(Qt::black, 0.45) } },
        { "tile, light", L::Part::HeaderTile, false, L::None, hue, { faded(hue, 0.10), faded(hue, 0.14), 1, hue } },
        { "tile, dark", L::Part::HeaderTile, true, L::None, hue, { faded(hue, 0.20), faded(hue, 0.30), 1, hue } },
        { "block resting, light", L::Part::TimelineBlock, false, L::None, hue,
            { faded(hue, 0.94), clear, 0, l.accentText, faded(hue, 0.35) } },
        { "block hovered, dark", L::Part::TimelineBlock, true, L::Hovered, hue, { hue, clear, 0, d.accentText, faded(hue, 0.5) } },
        { "block dragged", L::Part::TimelineBlock, false, L::Selected, hue, { hue, clear, 0, l.accentText, faded(hue, 0.35) } },
        { "page button, light", L::Part::PageButton, false, L::None, {},
            { l.surfaceElevated, faded(l.textTertiary, 0.3), 0.75, l.textSecondary } },
        { "quarter lines, dark", L::Part::GridQuarterLine, true, L::None, {}, { clear, clear, 0.5, faded(d.separator, 0.25) } },
        { "hour lines, light", L::Part::GridHourLine, false, L::None, {}, { clear, clear, 1, faded(l.textTertiary, 0.4) } },
        { "gradient, dark", L::Part::GridGradient, true, L::None, {}, { faded(d.textPrimary, 0.035), clear, 0, d.textPrimary } },
    };
    // The checks are EXPECTs, so one wrong row does not hide the rows after it.
    for (const Case& c : cases) {
        const EditorLook look = L::of(c.part, c.state, c.tint, c.dark ? d : l);
        EXPECT_EQ(look.fill, c.look.fill) << c.name;
        EXPECT_EQ(look.border, c.look.border) << c.name;
        EXPECT_DOUBLE_EQ(look.borderWidth, c.look.borderWidth) << c.name;
        EXPECT_EQ(look.foreground, c.look.foreground) << c.name;
        EXPECT_EQ(look.shadow, c.look.shadow) << c.name;
    }
}
