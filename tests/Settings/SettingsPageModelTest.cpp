/*
 * Checks the logic behind the settings page without showing a window. The page model is driven
 * together with a NavigationModel, which holds the section's text and any pending request, while
 * the page model turns that text into a known section. The remaining tests cover what the pages
 * share: the version text, the separators between a card's rows, and where the keyboard focus goes
 * when rows are remade. AppVersion is one instance for the whole process, so its test has to take
 * its overrides back.
 */
#include "FeatureUI/Settings/SettingsPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSceneStorage.h"
#include "FeatureUI/Settings/AppVersion.h"
#include "FeatureUI/Settings/RemadeRowKeys.h"
#include "FeatureUI/Settings/SettingsCardRows.h"
#include "FeatureUI/Settings/SettingsSections.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

// Reading is lenient and writing is strict: an unknown stored text is shown as "general" and left
// as it is, while select() with an unknown name changes nothing.
TEST(SettingsPage, SelectsFromTheStoredTextWithoutRewritingIt)
{
    NavigationModel navigation;
    SettingsPageModel page(&navigation);
    EXPECT_EQ(page.selected(), QStringLiteral("general"));
    EXPECT_EQ(page.title(), QStringLiteral("General"));

    navigation.setSettingsSection(QStringLiteral("Release Notes"));
    EXPECT_EQ(page.selected(), QStringLiteral("general")) << "a title is no raw value";
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("Release Notes"));

    page.select(QStringLiteral("about"));
    EXPECT_EQ(page.selected(), QStringLiteral("about"));
    page.select(QStringLiteral("nothing"));
    EXPECT_EQ(navigation.settingsSection(), QStringLiteral("about"));
}

// A request made before the page exists waits for consumePending(); one made while the page is
// shown is taken at once. In both cases it is cleared, so the same section can be asked for again.
TEST(SettingsPage, ConsumesRequestsOnceAndDropsUnknownOnes)
{
    NavigationModel navigation;
    navigation.setPendingSettingsSection(QStringLiteral("releaseNotes"));
    SettingsPageModel page(&navigation);
    page.consumePending(); // the page came on screen
    EXPECT_EQ(page.selected(), QStringLiteral("releaseNotes"));
    EXPECT_FALSE(navigation.pendingSettingsSection());

    // While shown: at once, and again after it was cleared.
    page.select(QStringLiteral("general"));
    navigation.setPendingSettingsSection(QStringLiteral("releaseNotes"));
    EXPECT_EQ(page.selected(), QStringLiteral("releaseNotes"));
    EXPECT_FALSE(navigation.pendingSettingsSection());

    // Names must match exactly: a different case, the title or an empty text is cleared like any
    // request but leaves the selection alone.
    for (const char* unknown : { "ReleaseNotes", "Release Notes", "" }) {
        navigation.setPendingSettingsSection(QString::fromUtf8(unknown));
        EXPECT_FALSE(navigation.pendingSettingsSection()) << unknown;
        EXPECT_EQ(page.selected(), QStringLiteral("releaseNotes")) << unknown;
    }
}

// With no earlier section the way back is Home. After calendar and then settings, the navigation
// knows the section that was left, and both the title and back() follow it.
TEST(SettingsPage, TheBackRowLeadsWhereSettingsWasOpenedFrom)
{
    NavigationModel navigation;
    SettingsPageModel page(&navigation);
    EXPECT_EQ(page.backTitle(), QStringLiteral("Back to Home"));
    navigation.setSection(SidebarSection::calendar);
    navigation.setSection(SidebarSection::settings);
    EXPECT_EQ(page.backTitle(), QStringLiteral("Back to Calendar"));
    page.back();
    EXPECT_EQ(navigation.section(), SidebarSection::calendar);
}

TEST(SettingsPage, SectionsComeInThreeGroups)
{
    // The cast gives the null pointer the type the constructor expects. The groups are a fixed
    // list and need no navigation.
    const QVariantList groups = SettingsPageModel(static_cast<NavigationModel*>(nullptr)).groups();
    ASSERT_EQ(groups.size(), 3);
    QStringList system;
    // The third group is checked name by name, as its order is the order of the rows; the total of
    // 14 covers the sections of all three.
    for (const QVariant& section : groups[2].toMap().value(QStringLiteral("sections")).toList())
        system << section.toMap().value(QStringLiteral("rawValue")).toString();
    EXPECT_EQ(system, (QStringList { "permissions", "privacy", "feedback", "releaseNotes", "about" }));
    EXPECT_EQ(SettingsSections::all().size(), 14);
}

TEST(SettingsPage, TheSectionIsRememberedPerScene)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    {
        // The storage must exist before the selection, or it would not see the change. Both go at
        // the end of this block, so the later restore has only the preferences to read from.
        NavigationModel navigation;
        NavigationSceneStorage storage(navigation, defaults);
        SettingsPageModel(&navigation).select(QStringLiteral("notch"));
    }
    // A new model starts without the section, so "notch" can have come only from the preferences.
    NavigationModel restored;
    NavigationSceneStorage::restore(restored, defaults);
    EXPECT_EQ(restored.settingsSection(), QStringLiteral("notch"));
}

TEST(SettingsVersion, EveryPageShowsOneTextAndMakesUpNoPart)
{
    AppVersion& version = *AppVersion::instance();
    // An empty text is an override that says the part is missing, while nullopt means no override.
    // A missing number shows as "?", a missing build drops its brackets: no number with build 340
    // gives "? (340)", and 2.1 without a build gives just "2.1".
    const QList<std::tuple<std::optional<QString>, std::optional<QString>, const char*>> cases {
        { QStringLiteral("2.1"), QStringLiteral("340"), "2.1 (340)" },
        { QString(), QString(), "?" },
        { QStringLiteral("2.1"), QString(), "2.1" },
        { QString(), QStringLiteral("340"), "? (340)" },
    };
    for (const auto& [number, build, shown] : cases) {
        version.override(number, build);
        EXPECT_EQ(version.shownText(), QString::fromUtf8(shown));
    }
    // Lifts the overrides, which would otherwise last into later tests; the version is then the
    // application's own.
    version.override(std::nullopt, std::nullopt);
    EXPECT_EQ(version.version(), QCoreApplication::applicationVersion());
}

// A card's rows in child order need not be in drawn order (a Repeater's rows
// come after the rows written below it); hidden and empty rows count as none.
TEST(SettingsCardRows, SeparatorsLieBetweenTheRowsThatShowFromTheTopDown)
{
    QQuickItem column;
    // From the top down, the rows that show span 0 to 30, 40 to 70 and 120 to 150. The one at 60
    // is hidden and the one at 80 has no height.
    const struct {
        qreal y;
        qreal height;
        bool visible;
    } rows[] = { { 120, 30, true }, { 0, 30, true }, { 60, 30, false }, { 80, 0, true }, { 40, 30, true } };
    for (const auto& r : rows) {
        auto* row = new QQuickItem(&column);
        row->setParentItem(&column);
        row->setY(r.y);
        row->setSize({ 200, r.height });
        row->setVisible(r.visible);
    }
    EXPECT_EQ(SettingsCardRows::shownRows(&column), 3);
    // Each separator lies 5 above the top of the next shown row: 40 - 5 = 35 and 120 - 5 = 115.
    // The second shows that it is not the middle of the gap, which would be 95. Three rows have
    // two separators, with none above the first.
    EXPECT_EQ(SettingsCardRows::separatorOffsets(&column, 5), (QVariantList { 35.0, 115.0 }));
    EXPECT_EQ(SettingsCardRows::shownRows(nullptr), 0);
}

// The page (`view`) in a pane, its rows' actions keyed by "permission".
TEST(RemadeRowKeys, TheKeysFallingToThePageGoBackToTheNewRowOfTheirKey)
{
    using Step = RemadeRowKeys::Step;
    const QString name = QStringLiteral("permissionAction");
    const QString key = QStringLiteral("permission");
    QQuickItem pane;
    auto* view = new QQuickItem(&pane);
    view->setParentItem(&pane);
    // Builds a row with its button inside, so that deleting the row takes the button along, as
    // when the page remakes its rows. The key is a dynamic property, read by name.
    const auto action = [&](const char* permission) {
        auto* row = new QQuickItem(view);
        row->setParentItem(view);
        auto* button = new QQuickItem(row);
        button->setParentItem(row);
        button->setObjectName(name);
        button->setProperty("permission", QString::fromLatin1(permission));
        return button;
    };
    QQuickItem* calendars = action("calendars");
    QQuickItem* contacts = action("contacts");
    // Has the actions' object name but no "permission", so the name alone must not make it one of
    // them.
    auto* namedAlike = new QQuickItem(view);
    namedAlike->setParentItem(view);
    namedAlike->setObjectName(name);
    QQuickItem elsewhere;

    // Focus on the page or on an item around it means that the keys fell there when a row went, so
    // they are handed back. Focus on something else, even a plain row inside the page, means that
    // they moved on, and the held key is forgotten. No focus at all decides nothing.
    const struct {
        const char* what;
        const QQuickItem* focused;
        Step step;
    } cases[] = {
        { "no keys", nullptr, Step::keep },
        { "an action", calendars, Step::hold },
        { "a control of that name without a key", namedAlike, Step::forget },
        { "the page", view, Step::handBack },
        { "its pane", &pane, Step::handBack },
        { "inside the page", calendars->parentItem(), Step::forget },
        { "another part of the window", &elsewhere, Step::forget },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemadeRowKeys::step(c.focused, view, name, key), c.step) << c.what;

    EXPECT_EQ(RemadeRowKeys::control(view, name, key, QStringLiteral("contacts")), contacts);
    // Takes the button with it, so `calendars` must not be used from here on. Until a new row is
    // made, the lookup has to answer null.
    delete calendars->parentItem();
    EXPECT_EQ(RemadeRowKeys::control(view, name, key, QStringLiteral("calendars")), nullptr);
    QQuickItem* remade = action("calendars");
    EXPECT_EQ(RemadeRowKeys::control(view, name, key, QStringLiteral("calendars")), remade);
    // An empty key finds nothing, although namedAlike has no key either and could seem to match.
    EXPECT_EQ(RemadeRowKeys::control(view, name, key, QString()), nullptr);
}
