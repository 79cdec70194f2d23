/*
 * Checks how settings that may hold any JSON are turned into usable values: typed defaults with a
 * fallback and a clamp, lists of folder roots, and colour strings. The first two read through a
 * UserDefaults object on a file in a temporary folder, made anew for each test, while the colour
 * test calls a plain function. Input of the wrong shape gives the fallback, a shorter list or no
 * value.
 */
#include "Platform/DefaultsKey.h"
#include "Platform/ColorHex.h"
#include "Platform/VdirRoots.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantle;

namespace {

class DefaultsKeyTest : public ::testing::Test
{
protected:
    // Must stay above defaults, whose initializer asks it for a path. Members are destroyed in
    // reverse order, so the folder outlives the store.
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
};

} // namespace

TEST_F(DefaultsKeyTest, ReadsTheStoredValueClampedOrTheAbsentValue)
{
    // The key carries its name, the value for an absent or unusable entry, and a function applied
    // to a stored number.
    const DefaultsKey<qint64> minutes { QStringLiteral("test.minutes"), 60,
        [](qint64 v) { return std::clamp(v, qint64(5), qint64(100)); } };
    EXPECT_EQ(readDefault(defaults, minutes), 60);
    struct Row {
        nlohmann::json stored;
        qint64 read;
    };
    // 30.0 counts as a whole number and 30.5 does not. Text, booleans and arrays are not
    // converted. 1e19 is beyond the qint64 maximum of about 9.2e18, so it reads as the absent
    // value 60 and is not clamped to 100.
    const Row rows[] = { { 30, 30 }, { 1, 5 }, { 1000, 100 }, { 30.0, 30 }, { 30.5, 60 }, { "30", 60 }, { true, 60 }, { 1e19, 60 },
        { nlohmann::json::array(), 60 } };
    for (const Row& row : rows) {
        defaults.setValue(minutes.name, row.stored);
        EXPECT_EQ(readDefault(defaults, minutes), row.read) << row.stored.dump();
    }

    // A registered default answers like a stored value.
    const DefaultsKey<bool> flag { QStringLiteral("test.flag"), true };
    defaults.registerDefaults({ { "test.flag", false } });
    EXPECT_FALSE(readDefault(defaults, flag));

    const DefaultsKey<QStringList> names { QStringLiteral("test.names"), {} };
    writeDefault(defaults, names, QStringList { QStringLiteral("a"), QStringLiteral("b") });
    EXPECT_EQ(readDefault(defaults, names), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));

    const DefaultsKey<std::optional<double>> since { QStringLiteral("test.since"), std::nullopt };
    writeDefault(defaults, since, std::optional<double>(12.5));
    EXPECT_EQ(readDefault(defaults, since), 12.5);
    // Writing an empty optional removes the key instead of storing a null.
    writeDefault(defaults, since, std::optional<double>());
    EXPECT_FALSE(defaults.contains(since.name));
}

TEST_F(DefaultsKeyTest, VdirRootsAreAbsoluteCleanedAndReadOnce)
{
    const DefaultsKey<nlohmann::json> key { QStringLiteral("test.roots"), nlohmann::json::array() };
    EXPECT_TRUE(readVdirRoots(defaults, key, { QStringLiteral("/home/u/cal") }).isEmpty());
    // Two of the eight entries survive. "/srv/a/../b" is cleaned to "/srv/b", which makes the
    // later "/srv/b" a duplicate, and "/home/u/cal" is left out because the call passes it as a
    // path to skip.
    defaults.setValue(key.name, nlohmann::json::parse(R"(["/srv/a/../b", "relative", {"path": "/srv/team", "title": "Team", "synced": true},
            {"path": 3}, "/srv/b", "/home/u/cal", {"title": "no path"}, 7])"));
    const QList<VdirRoot> roots = readVdirRoots(defaults, key, { QStringLiteral("/home/u/cal") });
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots[0].path, QStringLiteral("/srv/b"));
    EXPECT_TRUE(roots[0].title.isEmpty());
    EXPECT_FALSE(roots[0].synced);
    EXPECT_EQ(roots[1].path, QStringLiteral("/srv/team"));
    EXPECT_EQ(roots[1].title, QStringLiteral("Team"));
    EXPECT_TRUE(roots[1].synced);
    // A bare string is not taken as a list of one, although it holds an absolute path.
    defaults.setString(key.name, QStringLiteral("/srv/x"));
    EXPECT_TRUE(readVdirRoots(defaults, key).isEmpty());
}

TEST(ColorHexTest, OneRuleForEveryStore)
{
    EXPECT_EQ(normalizedColorHex(QStringLiteral("#1a2B3c")), QStringLiteral("#1A2B3C"));
    // Outer whitespace is trimmed, a missing # is added, and the last two of eight digits are
    // dropped.
    EXPECT_EQ(normalizedColorHex(QStringLiteral(" 1a2b3cff\n")), QStringLiteral("#1A2B3C"));
    // After at most one #, only six or eight hex digits pass. "+1A2B3" and "0x1A2B" have six
    // characters and could get through a lenient number parser, so each character has to be a hex
    // digit.
    for (const char* bad : { "", "#1A2B3", "##1A2B3C", "#1A2B3G", "red", "+1A2B3", "#0x1A2B", "#1A2B3C4", "#1A2B3C4D5E" })
        EXPECT_EQ(normalizedColorHex(QString::fromLatin1(bad)), std::nullopt) << bad;
}
