#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sys/stat.h>

using namespace vantle;

namespace {

// Writes `bytes` to `path` (making its folder) and returns the path.
QString writtenFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(UserDefaults, ValuesKeepTheirTypeAcrossReopen)
{
    test::TemporaryXdg xdg;
    const QString file = xdg.path("config/Vantle/preferences.json");
    const QDateTime when = QDateTime::fromString(QStringLiteral("2026-03-29T01:30:00.250Z"), Qt::ISODateWithMs);
    {
        UserDefaults defaults(file);
        defaults.setBool("notch.enabled", true);
        defaults.setInteger("notch.hoverDelayMilliseconds", 250);
        defaults.setDouble("focus.volume", 1.0);
        defaults.setString("calendar.weekStart", "monday");
        defaults.setValue("sidebar.hiddenSections", nlohmann::json::array({ "contacts", "trash" }));
        defaults.setValue("home.filters", nlohmann::json { { "events", true } });
        defaults.setDate("whatsNew.lastShown", when);
    }
    UserDefaults reopened(file);
    EXPECT_EQ(reopened.boolValue("notch.enabled").value, true);
    EXPECT_EQ(reopened.integerValue("notch.hoverDelayMilliseconds").value, 250);
    // 1.0 stays a double: it must not come back as an integer.
    EXPECT_TRUE(reopened.doubleValue("focus.volume").found());
    EXPECT_TRUE(reopened.integerValue("focus.volume").wrongType());
    EXPECT_EQ(reopened.stringValue("calendar.weekStart").value, QStringLiteral("monday"));
    EXPECT_EQ(reopened.arrayValue("sidebar.hiddenSections").value->size(), 2u);
    EXPECT_TRUE(reopened.objectValue("home.filters").found());
    EXPECT_EQ(reopened.dateValue("whatsNew.lastShown").value, when);
    EXPECT_TRUE(reopened.objectValue("whatsNew.lastShown").wrongType()); // a date is not an object

    struct stat info = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(UserDefaults, AbsentWrongTypeAndRegisteredDefaultsAreDistinct)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path("prefs.json"));
    defaults.registerDefaults({ { "a.registered", 5 } });
    defaults.setString("a.text", "x");

    EXPECT_TRUE(defaults.boolValue("a.missing").absent());
    EXPECT_TRUE(defaults.boolValue("a.text").wrongType());
    EXPECT_EQ(defaults.boolValue("a.text").valueOr(true), true);
    EXPECT_EQ(defaults.integerValue("a.registered").value, 5);
    EXPECT_FALSE(defaults.contains("a.registered"));
    EXPECT_TRUE(defaults.doubleValue("a.registered").found()); // an integer reads as a double

    defaults.setValue("a.registered", 7);
    EXPECT_EQ(defaults.integerValue("a.registered").value, 7);
    defaults.remove("a.registered");
    EXPECT_EQ(defaults.integerValue("a.registered").value, 5);
}

TEST(UserDefaults, ChangedFiresOncePerRealChange)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path("prefs.json"));
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setInteger("k", 1);
    defaults.setInteger("k", 1); // unchanged
    defaults.remove("k");
    defaults.remove("k"); // nothing to remove
    defaults.setDouble("d", std::nan("")); // refused
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("k"));
    EXPECT_TRUE(defaults.doubleValue("d").absent());
}

TEST(UserDefaults, CorruptFileIsKeptAsideNotOverwritten)
{
    test::TemporaryXdg xdg;
    // A well-formed file one byte over the limit is refused unread, like a broken one.
    const QByteArray oversized = "{\"k\":\"" + QByteArray(UserDefaults::kMaxFileBytes - 7, 'x') + "\"}";
    ASSERT_EQ(oversized.size(), UserDefaults::kMaxFileBytes + 1);
    for (const QByteArray& bad : { QByteArray("{not json"), QByteArray("[1,2,3]"), oversized }) {
        QDir(xdg.path("c")).removeRecursively();
        const QString file = writtenFile(xdg.path("c/prefs.json"), bad);
        UserDefaults defaults(file);
        EXPECT_FALSE(defaults.lastError().isEmpty());
        EXPECT_TRUE(defaults.keys().isEmpty());
        const QStringList aside = QDir(xdg.path("c")).entryList({ QStringLiteral("prefs.json.corrupt-*") });
        ASSERT_EQ(aside.size(), 1) << bad.left(20).toStdString();
        EXPECT_EQ(defaults.setAside(), xdg.path("c/") + aside.first());
        QFile kept(xdg.path("c/") + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bad);

        defaults.setBool("fresh", true); // the store carries on with a new file
        EXPECT_EQ(UserDefaults(file).boolValue("fresh").value, true);
        EXPECT_EQ(UserDefaults(file).setAside(), std::nullopt);
    }

    // Nor is a file written that the next start would refuse.
    const QString file = xdg.path("c/prefs.json");
    UserDefaults defaults(file);
    defaults.setString("huge", QString(UserDefaults::kMaxFileBytes, QLatin1Char('x')));
    EXPECT_TRUE(defaults.lastError().contains(QStringLiteral("not saved"))) << defaults.lastError().toStdString();
    EXPECT_TRUE(UserDefaults(file).stringValue("huge").absent());
    EXPECT_EQ(UserDefaults(file).boolValue("fresh").value, true);
}

// What a dotfile manager or a sync tool can leave where the file belongs:
// none is read (a pipe would block, a device never ends), each is moved
// aside whole, and the store starts on its defaults and writes a new file.
TEST(UserDefaults, AnythingButARegularFileIsKeptAsideUnread)
{
    test::TemporaryXdg xdg;
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* reason;
    } cases[] = {
        { "pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
            "is a named pipe, not a file" },
        { "device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }, "is a device, not a file" },
        { "folder", [](const QString& path) { return QDir().mkpath(path + QStringLiteral("/inner")); }, "is a folder, not a file" },
        { "dangling link", [](const QString& path) { return QFile::link(QStringLiteral("/nonexistent/prefs.json"), path); },
            "is a link to something that does not exist" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = xdg.path(QString::fromLatin1(c.name));
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/prefs.json");
        ASSERT_TRUE(c.make(file));
        UserDefaults defaults(file);
        defaults.registerDefaults({ { "k", 1 } });
        EXPECT_EQ(defaults.integerValue("k").value, 1);
        EXPECT_TRUE(defaults.lastError().contains(QString::fromLatin1(c.reason))) << defaults.lastError().toStdString();
        const QStringList aside = QDir(folder).entryList({ QStringLiteral("prefs.json.corrupt-*") }, QDir::AllEntries | QDir::System);
        EXPECT_EQ(aside.size(), 1);
        defaults.setBool("fresh", true);
        EXPECT_TRUE(QFileInfo(file).isFile() && !QFileInfo(file).isSymLink());
        EXPECT_EQ(UserDefaults(file).boolValue("fresh").value, true);
    }
}

namespace {

QByteArray nestedArrays(int levels)
{
    return QByteArray(levels, '[') + QByteArray(levels, ']');
}

} // namespace

TEST(UserDefaults, DeeplyNestedFileIsKeptAsideAndDefaultsAnswer)
{
    test::TemporaryXdg xdg;
    // 100,000 levels under one key: copying or writing it recursively overflows the stack.
    const QByteArray deep = "{\"sidebar.hiddenSections\":" + nestedArrays(100000) + ",\"notch.enabled\":false}";
    const QString file = writtenFile(xdg.path("d/prefs.json"), deep);
    UserDefaults defaults(file);
    defaults.registerDefaults({ { "notch.enabled", true } });
    EXPECT_TRUE(defaults.lastError().contains(QStringLiteral("nests deeper"))) << defaults.lastError().toStdString();
    EXPECT_TRUE(defaults.keys().isEmpty());
    EXPECT_EQ(defaults.boolValue("notch.enabled").value, true);
    EXPECT_TRUE(defaults.arrayValue("sidebar.hiddenSections").absent());

    const QStringList aside = QDir(xdg.path("d")).entryList({ QStringLiteral("prefs.json.corrupt-*") });
    ASSERT_EQ(aside.size(), 1);
    QFile kept(xdg.path("d/") + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), deep);

    defaults.setBool("notch.enabled", false); // writes a fresh file
    EXPECT_EQ(UserDefaults(file).boolValue("notch.enabled").value, false);
}

TEST(UserDefaults, NestingLimitCountsTheTopObject)
{
    test::TemporaryXdg xdg;
    const int limit = UserDefaults::kMaxNestingDepth;
    struct Case {
        int levels; // under the top object
        bool kept;
    };
    for (const Case c : { Case { limit - 1, true }, Case { limit, false } }) {
        QDir(xdg.path("n")).removeRecursively();
        const QString file = writtenFile(xdg.path("n/prefs.json"), "{\"k\":" + nestedArrays(c.levels) + "}");
        UserDefaults loaded(file);
        EXPECT_EQ(loaded.contains("k"), c.kept) << c.levels;

        // A value set in code obeys the same limit, so what is stored can always be written and read back.
        UserDefaults written(xdg.path("n/written.json"));
        written.setValue("k", nlohmann::json::parse(nestedArrays(c.levels).toStdString()));
        EXPECT_EQ(written.contains("k"), c.kept) << c.levels;
        EXPECT_EQ(UserDefaults(xdg.path("n/written.json")).contains("k"), c.kept) << c.levels;
    }
}

TEST(UserDefaults, ReloadSignalsExactlyTheKeysThatChanged)
{
    test::TemporaryXdg xdg;
    const QString file = writtenFile(xdg.path("r/prefs.json"), R"({"same":1,"changed":1,"removed":1})");
    UserDefaults defaults(file);
    writtenFile(file, R"({"same":1,"changed":2,"added":1})");
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.reload();
    QStringList keys;
    for (const QList<QVariant>& arguments : spy)
        keys << arguments.at(0).toString();
    keys.sort();
    EXPECT_EQ(keys, (QStringList { "added", "changed", "removed" }));
    EXPECT_EQ(defaults.integerValue("changed").value, 2);
}

// Another program (a dotfiles sync, an editor) rewrites the file while the
// app runs: its change is read as it lands, and the app's next save keeps it,
// with the app's own key merged over it.
TEST(UserDefaults, AnOutsideRewriteIsTakenAndTheAppsNextSaveKeepsIt)
{
    test::TemporaryXdg xdg;
    const QString file = xdg.path("config/Vantle/preferences.json");
    UserDefaults defaults(file);
    defaults.followFile();
    defaults.setString("calendar.weekStart", "monday");
    defaults.setBool("notch.enabled", true);
    QSignalSpy changes(&defaults, &UserDefaults::changed);

    // Saved the way most programs save: a new file renamed over the old one.
    const auto rewrite = [&](const QByteArray& json) {
        writtenFile(file + ".new", json);
        ASSERT_EQ(std::rename(QFile::encodeName(file + ".new").constData(), QFile::encodeName(file).constData()), 0);
    };
    rewrite(R"({"calendar.weekStart": "sunday", "notch.enabled": true, "theme.mode": "dark"})");
    ASSERT_TRUE(test::spinUntil([&] { return defaults.stringValue("theme.mode").value == QStringLiteral("dark"); }));
    EXPECT_EQ(defaults.stringValue("calendar.weekStart").value, QStringLiteral("sunday"));
    QStringList told;
    for (const QList<QVariant>& change : std::as_const(changes))
        told << change.first().toString();
    told.sort();
    EXPECT_EQ(told, (QStringList { "calendar.weekStart", "theme.mode" }));

    // A rewrite the watch has not told of yet: the app's save merges over it.
    rewrite(R"({"calendar.weekStart": "sunday", "notch.enabled": false, "theme.mode": "dark", "sync.only": 1})");
    defaults.setInteger("notch.hoverDelayMilliseconds", 250);
    UserDefaults reread(file);
    EXPECT_EQ(reread.integerValue("sync.only").value, 1) << "the app's save wrote over the other program's change";
    EXPECT_EQ(reread.boolValue("notch.enabled").value, false);
    EXPECT_EQ(reread.integerValue("notch.hoverDelayMilliseconds").value, 250);
    EXPECT_EQ(defaults.integerValue("sync.only").value, 1);

    // A file caught half written is left for its writer to finish.
    writtenFile(file, R"({"calendar.weekStart": "tues)");
    writtenFile(file, R"({"calendar.weekStart": "tuesday", "sync.only": 1})");
    ASSERT_TRUE(test::spinUntil([&] { return defaults.stringValue("calendar.weekStart").value == QStringLiteral("tuesday"); }));
    EXPECT_FALSE(defaults.setAside());
}
