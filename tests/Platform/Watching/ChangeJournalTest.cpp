#include "Platform/Watching/ChangeJournal.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantle;

// Notices are there the moment the change is made, with no event loop
// between: the journal is read, not waited for.
TEST(ChangeJournal, NamesWhatChangedAndLosesFoldersThatGo)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("work/deeper")));
    const QString work = dir.filePath(QStringLiteral("work"));
    test::writeFile(QDir(work).filePath(QStringLiteral("a.ics")), "old");

    ChangeJournal journal;
    ASSERT_TRUE(journal.isRunning());
    ASSERT_TRUE(journal.watch(work));
    EXPECT_TRUE(journal.drain().isEmpty());

    test::writeFile(QDir(work).filePath(QStringLiteral("a.ics")), "new");
    test::writeFile(QDir(work).filePath(QStringLiteral("b.ics")), "made");
    ASSERT_TRUE(QFile::rename(QDir(work).filePath(QStringLiteral("b.ics")), QDir(work).filePath(QStringLiteral("c.ics"))));
    // Deeper folders are not watched.
    test::writeFile(QDir(work).filePath(QStringLiteral("deeper/d.ics")), "deep");
    ChangeJournal::Changes changes = journal.drain();
    EXPECT_FALSE(changes.overflowed);
    EXPECT_TRUE(changes.lost.isEmpty());
    EXPECT_EQ(
        changes.namesByFolder.value(work), (QSet<QString> { QStringLiteral("a.ics"), QStringLiteral("b.ics"), QStringLiteral("c.ics") }));
    EXPECT_EQ(changes.namesByFolder.size(), 1);
    EXPECT_TRUE(journal.drain().isEmpty()) << "each notice is handed out once";

    // A folder moved away is no longer watched under its name; watched again
    // once it is back.
    const QString moved = dir.filePath(QStringLiteral("moved"));
    ASSERT_TRUE(QDir().rename(work, moved));
    changes = journal.drain();
    EXPECT_TRUE(changes.lost.contains(work));
    EXPECT_FALSE(journal.isWatching(work));
    test::writeFile(QDir(moved).filePath(QStringLiteral("e.ics")), "after");
    EXPECT_TRUE(journal.drain().namesByFolder.isEmpty());
    ASSERT_TRUE(QDir().rename(moved, work));
    ASSERT_TRUE(journal.watch(work));
    ASSERT_TRUE(QDir(work).removeRecursively());
    EXPECT_TRUE(journal.drain().lost.contains(work));
    EXPECT_FALSE(journal.watch(work)) << "a folder that is not there cannot be watched";
}
