#include "FeatureUI/Settings/SettingsPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSceneStorage.h"
#include "FeatureUI/Settings/AppVersion.h"
#include "FeatureUI/Settings/SettingsSections.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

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

    for (const char* unknown : { "ReleaseNotes", "Release Notes", "" }) {
        navigation.setPendingSettingsSection(QString::fromUtf8(unknown));
        EXPECT_FALSE(navigation.pendingSettingsSection()) << unknown;
        EXPECT_EQ(page.selected(), QStringLiteral("releaseNotes")) << unknown;
    }
}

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
    const QVariantList groups = SettingsPageModel(static_cast<NavigationModel*>(nullptr)).groups();
    ASSERT_EQ(groups.size(), 3);
    QStringList system;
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
        NavigationModel navigation;
        NavigationSceneStorage storage(navigation, defaults);
        SettingsPageModel(&navigation).select(QStringLiteral("notch"));
    }
    NavigationModel restored;
    NavigationSceneStorage::restore(restored, defaults);
    EXPECT_EQ(restored.settingsSection(), QStringLiteral("notch"));
}

TEST(SettingsVersion, EveryPageShowsOneTextAndMakesUpNoPart)
{
    AppVersion& version = *AppVersion::instance();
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
    version.override(std::nullopt, std::nullopt);
    EXPECT_EQ(version.version(), QCoreApplication::applicationVersion());
}
