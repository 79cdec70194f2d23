#include "FeatureUI/CommandPalette/CommandPaletteModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/SearchIndexStore.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

struct PaletteFixture {
    ServicesHarness harness;
    NavigationModel navigation;
    CommandPaletteModel palette { *harness.services, navigation, *harness.defaults, harness.clock,
        CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday) };

    PaletteFixture()
    {
        navigation.setCommandPaletteVisible(true);
        palette.open();
    }
    void indexNote(const QString& id, const QString& title)
    {
        SearchDocument document { { ItemKind::note, id }, title, QStringLiteral("Body of ") + title, std::nullopt, std::nullopt,
            std::nullopt, harness.clock->now() };
        await(harness.givenSearchIndex->upsert({ document }));
    }
};

} // namespace

TEST(CommandPaletteModel, SelectionWrapsAndRunsInDisplayOrder)
{
    PaletteFixture f;
    const int n = int(f.palette.items().size());
    ASSERT_GT(n, 0);
    EXPECT_EQ(f.palette.selectedIndex(), 0);
    f.palette.moveSelection(-1);
    EXPECT_EQ(f.palette.selectedIndex(), n - 1);
    f.palette.moveSelection(1);
    EXPECT_EQ(f.palette.selectedIndex(), 0);

    // Return on the first row: "Home" runs, then the palette closes.
    f.navigation.setSection(SidebarSection::notes);
    f.palette.runSelected();
    EXPECT_EQ(f.navigation.section(), SidebarSection::home);
    EXPECT_FALSE(f.navigation.isCommandPaletteVisible());
}

// Return runs the row the window last drew selected, not one the model
// chose since from keys the window has not yet shown; a click runs its row.
TEST(CommandPaletteModel, ReturnRunsTheRowTheWindowShowed)
{
    PaletteFixture f;
    QQuickWindow window;
    window.resize(120, 80);
    f.palette.setShownIn(&window);
    window.show();
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { ++frames; });
    f.palette.setQuery(QStringLiteral("calendar"));
    ASSERT_EQ(f.palette.items().value(0).id, QStringLiteral("goto.calendar"));
    window.update();
    ASSERT_TRUE(spinUntil([&] { return frames > 0; }));

    // Typed on before the next frame: the model is ahead of the window.
    f.palette.setQuery(QStringLiteral("settings"));
    ASSERT_NE(f.palette.items().value(0).id, QStringLiteral("goto.calendar"));
    f.palette.runSelected();
    EXPECT_EQ(f.navigation.section(), SidebarSection::calendar);
    EXPECT_FALSE(f.navigation.isCommandPaletteVisible());

    // A click runs its own row, whatever the frame showed selected.
    f.navigation.setCommandPaletteVisible(true);
    f.navigation.setSection(SidebarSection::notes);
    f.palette.open();
    f.palette.setQuery(QString());
    ASSERT_EQ(f.palette.items().value(0).id, QStringLiteral("goto.home"));
    window.update();
    const int before = frames;
    ASSERT_TRUE(spinUntil([&] { return frames > before; }));
    f.palette.runRow(QStringLiteral("goto.calendar"));
    EXPECT_EQ(f.navigation.section(), SidebarSection::calendar);
}

TEST(CommandPaletteModel, NoRowsRunNothing)
{
    PaletteFixture f;
    // A tab trims to nothing (no create rows) and is in no catalogue text.
    f.palette.setQuery(QStringLiteral("\t"));
    EXPECT_TRUE(f.palette.isEmpty());
    f.palette.moveSelection(1);
    EXPECT_EQ(f.palette.selectedIndex(), 0);
    f.palette.runSelected();
    f.palette.runRow(QStringLiteral("goto.home"));
    EXPECT_TRUE(f.navigation.isCommandPaletteVisible());
}

TEST(CommandPaletteModel, ClickSelectsThenRuns)
{
    PaletteFixture f;
    f.palette.runRow(QStringLiteral("goto.calendar"));
    EXPECT_EQ(f.navigation.section(), SidebarSection::calendar);
    EXPECT_FALSE(f.navigation.isCommandPaletteVisible());
}

TEST(CommandPaletteModel, ListRowRewritesTheQueryAndStaysOpen)
{
    PaletteFixture f;
    ASSERT_TRUE(spinUntil([&] { return f.palette.query().isEmpty() && f.palette.rows()->count() > 0; }));
    f.palette.setQuery(QStringLiteral("milk #Err"));
    ASSERT_TRUE(spinUntil([&] { return !f.palette.items().isEmpty() && f.palette.items().first().group == CommandGroup::lists; }));
    f.palette.runSelected();
    EXPECT_EQ(f.palette.query(), QStringLiteral("milk #Errands "));
    EXPECT_TRUE(f.navigation.isCommandPaletteVisible());
    EXPECT_EQ(f.palette.selectedIndex(), 0);
    EXPECT_EQ(f.palette.items().first().id, QStringLiteral("create.reminder"));
}

TEST(CommandPaletteModel, OneSearchPerBurstAndStaleAnswersDropped)
{
    PaletteFixture f;
    f.indexNote(QStringLiteral("x-note-1"), QStringLiteral("Abc plan"));
    for (const char* typed : { "a", "ab", "abc" })
        f.palette.setQuery(QString::fromLatin1(typed));
    ASSERT_TRUE(spinUntil([&] { return !f.palette.noteHits().isEmpty(); }));
    EXPECT_EQ(f.palette.searchCount(), 1);
    EXPECT_EQ(f.palette.noteHits().first().item.id, QStringLiteral("x-note-1"));

    // Spaces clear the hits at once and search nothing.
    f.palette.setQuery(QStringLiteral("   "));
    EXPECT_TRUE(f.palette.noteHits().isEmpty());
    QTest::qWait(CommandPaletteModel::kSearchDelayMs * 2);
    EXPECT_EQ(f.palette.searchCount(), 1);

    // A search that answers after the query changed shows nothing: the
    // query changes the moment the search for "abc" has gone out.
    f.palette.setQuery(QString());
    QObject::connect(
        &f.palette, &CommandPaletteModel::noteSearchStarted, &f.palette, [&f] { f.palette.setQuery(QStringLiteral("xyz")); },
        Qt::SingleShotConnection);
    f.palette.setQuery(QStringLiteral("abc"));
    ASSERT_TRUE(spinUntil([&] { return f.palette.query() == QStringLiteral("xyz"); }));
    QTest::qWait(CommandPaletteModel::kSearchDelayMs / 2);
    EXPECT_TRUE(f.palette.noteHits().isEmpty());
}
