/*
 * Checks the fill, border, border width, foreground and shadow opacity that EditorLooks::of gives
 * for a part, a state, a tint and a set of colours. Both tests are tables walked by one loop, with
 * expected values built from the same colour set that is passed in, so they pin which role is used
 * and at what opacity, not a particular shade. Each check carries the case's name, since the loop
 * would otherwise hide which row failed.
 */
#include "FeatureUI/EditorKit/EditorLooks.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Takes the colour by value, so the caller's stays as it was. Expected colours are compared with
// ==, which includes the opacity.
QColor alpha(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// The dark and light sets differ in the flag alone, so a difference between a dark and a light row
// comes from the appearance logic. The colours all differ from one another, so a mixed-up role
// shows; 0.75 is the width that rows with a plain border expect back.
EditorLooks::Colors colors(bool dark)
{
    return { dark, 0.75, QColor("#3366ff"), QColor("#ffffff"), QColor("#202020"), QColor("#303030"), QColor("#404040"), QColor("#f0f0f0"),
        QColor("#808080") };
}

} // namespace

TEST(EditorLooks, PillsByStateTintAndAppearance)
{
    using L = EditorLooks;
    const QColor red("#ff0000");
    struct Case {
        const char* name;
        bool dark;
        int state;
        // A default QColor is invalid, and stands for "no tint" in these rows.
        QColor tint;
        QColor fill;
        QColor border;
        double width;
        QColor foreground;
        QColor shadow;
    };
    const auto dark = colors(true);
    const auto light = colors(false);
    // Neutral pills swap surfaces with the appearance: dark goes from muted at rest to elevated on
    // hover, light from elevated to muted. A selected pill has white text in dark but accent text
    // in light.
    const Case cases[] = {
        { "selected, accent, dark", true, L::Selected, {}, alpha(dark.accent, 0.42), dark.accent, 1.5, Qt::white,
            alpha(dark.accent, 0.35) },
        { "selected, accent, light", false, L::Selected, {}, alpha(light.accent, 0.14), light.accent, 1.5, light.accent,
            alpha(light.accent, 0.18) },
        { "tinted, hovered, dark", true, L::Hovered, red, alpha(red, 0.2), alpha(red, 0.35), 0.75, dark.textPrimary, Qt::transparent },
        { "tinted, resting, light", false, L::None, red, alpha(red, 0.08), alpha(red, 0.35), 0.75, light.textPrimary, Qt::transparent },
        { "neutral, resting, dark", true, L::None, {}, dark.surfaceMuted, dark.cardBorder, 0.75, dark.textPrimary, Qt::transparent },
        { "neutral, hovered, dark", true, L::Hovered, {}, dark.surfaceElevated, alpha(dark.textTertiary, 0.6), 0.75, dark.textPrimary,
            Qt::transparent },
        { "neutral, resting, light", false, L::None, {}, light.surfaceElevated, alpha(light.textTertiary, 0.3), 0.75, light.textPrimary,
            Qt::transparent },
        { "neutral, hovered, light", false, L::Hovered, {}, light.surfaceMuted, alpha(light.textTertiary, 0.6), 0.75, light.textPrimary,
            Qt::transparent },
    };
    for (const auto& c : cases) {
        const EditorLook look = L::of(L::Part::Pill, c.state, c.tint, c.dark ? dark : light);
        EXPECT_EQ(look.fill, c.fill) << c.name;
        EXPECT_EQ(look.border, c.border) << c.name;
        EXPECT_EQ(look.borderWidth, c.width) << c.name;
        EXPECT_EQ(look.foreground, c.foreground) << c.name;
        // Opacity alone is compared, because Qt::transparent is black at zero opacity and would
        // not equal another colour at zero.
        EXPECT_EQ(look.shadow.alphaF(), c.shadow.alphaF()) << c.name;
    }
}

TEST(EditorLooks, ChipsButtonsCardsAndFields)
{
    using L = EditorLooks;
    const auto dark = colors(true);
    const auto light = colors(false);
    const QColor green("#00aa00");
    // The resting border in light appearance, shared by the chip, cancel and note card rows.
    const QColor lightRest = alpha(light.textTertiary, 0.3);
    struct Case {
        const char* name;
        L::Part part;
        bool isDark;
        int state;
        QColor tint;
        // Rows that leave out the fifth value are compared with the default shadow of EditorLook.
        EditorLook expected;
    };
    // Focus is not drawn alike everywhere: the note card and the title go to a width of 1.5 and
    // the field to 2, while the time box changes its border colour and stays at 0.75. The selected
    // chip still expects a border colour although its width is 0.
    const Case cases[] = {
        { "chip selected, no tint", L::Part::Chip, false, L::Selected, {}, { light.accent, lightRest, 0, light.accentText } },
        { "chip unselected ignores its tint", L::Part::Chip, true, L::None, green,
            { dark.surfaceMuted, dark.cardBorder, 0.75, dark.textPrimary } },
        { "circle tinted", L::Part::CircleButton, false, L::None, green, { alpha(green, 0.18), alpha(green, 0.6), 0.75, green } },
        { "circle neutral, dark", L::Part::CircleButton, true, L::None, {},
            { dark.surfaceMuted, dark.cardBorder, 0.75, dark.textPrimary } },
        { "cancel, light", L::Part::CancelButton, false, L::None, {}, { light.surfaceElevated, lightRest, 0.75, light.textPrimary } },
        { "save enabled", L::Part::SaveButton, false, L::None, {},
            { light.accent, Qt::transparent, 0, light.accentText, alpha(light.accent, 0.25) } },
        { "save disabled", L::Part::SaveButton, false, L::Disabled, {},
            { alpha(light.accent, 0.22), Qt::transparent, 0, light.textTertiary, Qt::transparent } },
        { "note card focused", L::Part::NoteCard, true, L::Focused, {}, { dark.surfaceMuted, dark.accent, 1.5, dark.textPrimary } },
        { "note card resting, light", L::Part::NoteCard, false, L::None, {},
            { light.surfaceElevated, lightRest, 0.75, light.textPrimary } },
        { "field focused", L::Part::FieldBackground, false, L::Focused, {}, { light.surfaceMuted, light.accent, 2, light.textPrimary } },
        { "title unfocused", L::Part::TitleField, false, L::None, {},
            { light.surfaceElevated, alpha(light.accent, 0.45), 1, light.textPrimary, alpha(light.accent, 0) } },
        { "title focused", L::Part::TitleField, false, L::Focused, {},
            { light.surfaceElevated, light.accent, 1.5, light.textPrimary, alpha(light.accent, 0.3) } },
        { "time box focused", L::Part::TimeBox, true, L::Focused, {}, { dark.surfaceMuted, dark.accent, 0.75, dark.textPrimary } },
        { "strip chevron, dark", L::Part::StripChevron, true, L::None, {},
            { dark.surfaceElevated, dark.cardBorder, 0.75, dark.textPrimary } },
    };
    for (const auto& c : cases) {
        const EditorLook look = L::of(c.part, c.state, c.tint, c.isDark ? dark : light);
        EXPECT_EQ(look.fill, c.expected.fill) << c.name;
        EXPECT_EQ(look.border, c.expected.border) << c.name;
        EXPECT_EQ(look.borderWidth, c.expected.borderWidth) << c.name;
        EXPECT_EQ(look.foreground, c.expected.foreground) << c.name;
        // Compared in steps of 0 to 255, coarser than in the pill test, and again without the hue:
        // the unfocused title may return any fully transparent colour.
        EXPECT_EQ(look.shadow.alpha(), c.expected.shadow.alpha()) << c.name;
    }
}
