/*
 * Checks the values tied to the notch's tabs, quick-add kinds and panel sizes against literals
 * written here, so a changed text, order or raw value fails a test. One table covers the tabs,
 * with one row per enumerator; the other tests probe parsing, the mapping between kinds and tabs,
 * and the limits of the shortcut digits. The tests share no state and can run in any order.
 */
#include "FeatureUI/Notch/NotchTab.h"
#include "FeatureUI/Notch/NotchTabInfo.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

struct ShellTabRow {
    NotchTab tab;
    const char* raw;
    const char* title;
    const char* symbol;
    PaletteHue hue;
    std::optional<QuickAddKind> kind;
};

} // namespace

TEST(ShellTabs, EachTabsTextsHueAndKind)
{
    // Rows stand in the order of allCases, because row i is compared with case i. A reordered
    // enumeration fails even if each text is still right.
    const ShellTabRow rows[] = {
        { NotchTab::Calendar, "calendar", "Calendar", "calendar", PaletteHue::Blue, QuickAddKind::event },
        { NotchTab::Reminders, "reminders", "Reminders", "checkmark.circle", PaletteHue::Green, QuickAddKind::reminder },
        { NotchTab::Notes, "notes", "Notes", "note.text", PaletteHue::Yellow, QuickAddKind::note },
        { NotchTab::Clipboard, "clipboard", "Clipboard", "list.clipboard", PaletteHue::Orange, std::nullopt },
        { NotchTab::Focus, "focus", "Focus", "timer", PaletteHue::Purple, std::nullopt },
    };
    const auto all = allCases<NotchTab>();
    // This has to stop the test, not just note a failure: the loop runs to all.size() and would
    // read past rows if the enumeration were longer.
    ASSERT_EQ(all.size(), std::size(rows));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const ShellTabRow& row = rows[i];
        SCOPED_TRACE(row.raw);
        EXPECT_EQ(all[i], row.tab);
        EXPECT_EQ(rawValue(row.tab), QLatin1String(row.raw));
        EXPECT_EQ(tabTitle(row.tab), QLatin1String(row.title));
        EXPECT_EQ(tabSymbol(row.tab), QLatin1String(row.symbol));
        EXPECT_EQ(tabHue(row.tab), row.hue);
        EXPECT_EQ(tabQuickAddKind(row.tab), row.kind);
    }
}

TEST(ShellTabs, RawValuesMatchExactly)
{
    EXPECT_EQ(fromRawValue<NotchTab>(QStringLiteral("notes")), NotchTab::Notes);
    // Parsing is case-sensitive: "Calendar" differs from the raw value "calendar" only in its
    // capital and gives no tab.
    EXPECT_EQ(fromRawValue<NotchTab>(QStringLiteral("Calendar")), std::nullopt);
    EXPECT_EQ(fromRawValue<NotchTab>(QString()), std::nullopt);
    EXPECT_EQ(fromRawValue<QuickAddKind>(QStringLiteral("Event")), std::nullopt);
    EXPECT_EQ(fromRawValue<NotchPanelSize>(QStringLiteral("large")), NotchPanelSize::Large);
}

TEST(ShellTabs, KindsLeadBackToTheirTab)
{
    // The trip starts from the kinds because the mapping is not complete the other way: Clipboard
    // and Focus have no kind.
    for (QuickAddKind kind : { QuickAddKind::event, QuickAddKind::reminder, QuickAddKind::note })
        EXPECT_EQ(tabQuickAddKind(quickAddTab(kind)), kind);
    EXPECT_EQ(quickAddKeyEquivalent(QuickAddKind::event), QLatin1Char('e'));
    EXPECT_EQ(quickAddKeyEquivalent(QuickAddKind::reminder), QLatin1Char('r'));
    EXPECT_EQ(quickAddKeyEquivalent(QuickAddKind::note), QLatin1Char('n'));
    EXPECT_EQ(quickAddSymbol(QuickAddKind::reminder), QStringLiteral("checkmark.circle.badge.plus"));
}

TEST(ShellTabs, PlaceholdersUseTypographicMarks)
{
    const QString event = quickAddPlaceholder(QuickAddKind::event);
    // QString counts UTF-16 units, and each curly quote is one, so changing the wording changes
    // this number.
    EXPECT_EQ(event.size(), 48);
    EXPECT_EQ(event.count(QChar(0x201C)), 1);
    EXPECT_EQ(event.count(QChar(0x201D)), 1);
    EXPECT_FALSE(event.contains(QLatin1Char('"')));
    // The ending is the single ellipsis character U+2026; three full stops would fail.
    EXPECT_TRUE(quickAddPlaceholder(QuickAddKind::note).endsWith(QChar(0x2026)));
}

TEST(ShellTabs, PanelSizesInPickerOrder)
{
    const auto sizes = allCases<NotchPanelSize>();
    ASSERT_EQ(sizes.size(), 3U);
    EXPECT_EQ(panelSizeDisplayName(sizes[0]), QStringLiteral("Compact"));
    EXPECT_DOUBLE_EQ(panelSizeScale(sizes[0]), 0.88);
    EXPECT_DOUBLE_EQ(panelSizeScale(sizes[1]), 1.0);
    EXPECT_DOUBLE_EQ(panelSizeScale(sizes[2]), 1.14);
}

TEST(ShellTabs, ShortcutDigitsStopAtNine)
{
    EXPECT_EQ(NotchTabInfo::positionKey(0), QStringLiteral("1"));
    EXPECT_EQ(NotchTabInfo::positionKey(8), QStringLiteral("9"));
    // Positions count from zero, so 0 gives "1" and 8 gives "9". Position 12 would be "13", which
    // is no single digit, and is held at "9".
    EXPECT_EQ(NotchTabInfo::positionKey(12), QStringLiteral("9"));
    EXPECT_EQ(NotchTabInfo::quickAddKind(QStringLiteral("focus")), QString());
}
