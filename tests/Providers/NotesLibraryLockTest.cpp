#include "NotesKitBridge/LocalNotesStore.h"
#include "Platform/Paths.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace vantle;

namespace {

// The lock another process holds on `path` that would block a write lock
// over the whole file, asked from this process.
struct flock blockingLock(const QString& path)
{
    struct flock lock {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::fcntl(fd, F_GETLK, &lock), 0);
    ::close(fd);
    return lock;
}

QString readLine(QProcess& process)
{
    while (!process.canReadLine())
        if (!process.waitForReadyRead(20000))
            return {};
    return QString::fromUtf8(process.readLine()).trimmed();
}

} // namespace

// The running application's connections to the notes library keep SQLite's
// locks after the access probe ran, so another program that opens and closes
// the library leaves the log in place, and an edit saved just before a crash
// is still there afterwards.
TEST(NotesLibraryLock, AnotherReaderNeitherTakesTheLogNorLosesAnEditAtACrash)
{
    test::TemporaryXdg xdg;
    const QString library = Paths::notesLibraryFile();
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QStringLiteral(VANTLE_NOTES_LIBRARY_HOLDER), {});
    ASSERT_TRUE(holder.waitForStarted());
    const QString ready = readLine(holder);
    ASSERT_TRUE(ready.startsWith(QLatin1String("ready "))) << ready.toStdString() << " exit " << holder.exitCode();
    const QString note = ready.mid(6);

    const struct flock held = blockingLock(library);
    EXPECT_NE(held.l_type, F_UNLCK);
    EXPECT_EQ(held.l_pid, holder.processId());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(library).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(QFileInfo::exists(library + QStringLiteral("-wal")));

    holder.write("edit kept after the crash\n");
    ASSERT_EQ(readLine(holder), QStringLiteral("saved"));
    ::kill(pid_t(holder.processId()), SIGKILL);
    holder.waitForFinished();

    LocalNotesStore reopened(library);
    EXPECT_EQ(reopened.noteText(note), QStringLiteral("Draft\nkept after the crash\n"));
}
