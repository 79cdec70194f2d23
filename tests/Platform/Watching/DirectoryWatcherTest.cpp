#include "Platform/Watching/DirectoryWatcher.h"
#include "support/TestFiles.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;
using vantle::test::writeFile;

namespace {

// One burst of outside writes: a new file, an in-place rewrite, a new
// collection folder with a file in it, and a metadata file.
void writeBurst(const QString& root)
{
    const QDir dir(root);
    writeFile(dir.filePath(QStringLiteral("work/a.ics")), "BEGIN:VCALENDAR\r\n");
    writeFile(dir.filePath(QStringLiteral("work/a.ics")), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    ASSERT_TRUE(dir.mkpath(QStringLiteral("home")));
    writeFile(dir.filePath(QStringLiteral("home/b.ics")), "x");
    writeFile(dir.filePath(QStringLiteral("work/displayname")), "Work");
}

} // namespace

class DirectoryWatcherModes : public ::testing::TestWithParam<DirectoryWatcher::Mode>
{
};

TEST_P(DirectoryWatcherModes, AnOutsideBurstYieldsOneDebouncedSignal)
{
    test::TemporaryXdg xdg;
    const QString root = xdg.path(QStringLiteral("calendars"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/work")));

    DirectoryWatcher watcher(GetParam(), 150ms);
    watcher.setPollInterval(40ms);
    watcher.setRoots({ root }, 1);
    if (GetParam() == DirectoryWatcher::Mode::polling) {
        EXPECT_FALSE(watcher.usesInotify());
    }
    QSignalSpy spy(&watcher, &DirectoryWatcher::changed);

    writeBurst(root);
    ASSERT_TRUE(test::spinUntil([&] { return spy.count() > 0; }));
    // Nothing else happens: no second signal for the same burst.
    test::spinFor(600);
    EXPECT_EQ(spy.count(), 1);

    // A folder created during the burst is watched from then on.
    writeFile(root + QStringLiteral("/home/c.ics"), "y");
    ASSERT_TRUE(test::spinUntil([&] { return spy.count() == 2; }));
}

INSTANTIATE_TEST_SUITE_P(Platform, DirectoryWatcherModes,
    ::testing::Values(DirectoryWatcher::Mode::automatic, DirectoryWatcher::Mode::polling),
    [](const auto& info) { return info.param == DirectoryWatcher::Mode::polling ? "polling" : "inotify"; });

TEST(DirectoryWatcher, TriggerAnnouncesOurOwnWritesOnce)
{
    DirectoryWatcher watcher(DirectoryWatcher::Mode::automatic, 50ms);
    QSignalSpy spy(&watcher, &DirectoryWatcher::changed);
    watcher.trigger();
    watcher.trigger();
    ASSERT_TRUE(test::spinUntil([&] { return spy.count() == 1; }));
    test::spinFor(200);
    EXPECT_EQ(spy.count(), 1);
}
