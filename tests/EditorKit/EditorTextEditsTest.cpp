/*
 * Pins two pure functions behind the text fields: one tells whether a field's text is the host's,
 * the host's as displayed, or typed by the user; the other works out which range a pick replaces
 * and where the caret goes.
 */
#include "FeatureUI/EditorKit/EditorTextEdits.h"

#include <gtest/gtest.h>

#include <array>

using namespace vantle;

TEST(EditorTextEditsTest, AChangeOfTheTitleIsTheHostsOwnItsShownFormOrTyped)
{
    using C = EditorTextEdits::Change;
    // A single-paragraph field shows a line break as one space, so two spaces where the host has
    // CRLF count as typing.
    const struct {
        const char* field;
        const char* host;
        bool singleParagraph;
        C expected;
    } cases[] = {
        { "Lunch", "Lunch", true, C::HostText },
        { "", "", true, C::HostText },
        { "Team\nlunch", "Team\nlunch", false, C::HostText },
        { "Team lunch", "Team\nlunch", true, C::HostTextShown },
        { "Team lunch", "Team\r\nlunch", true, C::HostTextShown }, // one space for CRLF
        { "Team  lunch", "Team\r\nlunch", true, C::Typed },
        { "Team lunch", "Team\u2029lunch", true, C::HostTextShown },
        { "Team lunch", "Team\nlunch", false, C::Typed }, // many paragraphs keep their breaks
        { "Lunch!", "Lunch", true, C::Typed },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorTextEdits::change(QString::fromUtf8(c.field), QString::fromUtf8(c.host), c.singleParagraph), c.expected)
            << c.field << " / " << c.host;
}

TEST(EditorTextEditsTest, APickReplacesTheSelectionThenTheNextGoesInAfterIt)
{
    const auto edit = [](int insertAt, int replaceEnd, int length) {
        const QVariantMap map = EditorTextEdits::pick(insertAt, replaceEnd, length);
        return std::array { map.value("from").toInt(), map.value("to").toInt(), map.value("caret").toInt() };
    };
    // "Hello world" with "world" selected, then a two-unit emoji twice.
    EXPECT_EQ(edit(6, 11, 2), (std::array { 6, 11, 8 }));
    // Starts at the caret the first pick left, 6 + 2 = 8, with an empty range, so the second emoji
    // follows the first and doesn't overwrite it.
    EXPECT_EQ(edit(8, 8, 2), (std::array { 8, 8, 10 }));
    // At a caret with nothing selected, nothing is replaced.
    EXPECT_EQ(edit(0, 0, 1), (std::array { 0, 0, 1 }));
}
