// A save that the system cuts short or refuses says why, whatever the size
// and whichever call failed; nothing half-written is left behind.
#include "Platform/Calendars/CalendarStoreEngineFiles_p.h"
#include "Platform/WriteFailure.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vantle;

namespace {

// Runs `job` in a child process (whose limits and mounts are its own) and
// returns what it wrote back; "skip: …" when the child could not set up.
template<class Job> std::string inChild(Job job)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return "skip: no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        const std::string said = job();
        [[maybe_unused]] const ssize_t wrote = ::write(pipeFds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, size_t(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Sizes below and above any write buffer: a device that refuses every write,
// and a file size limit that lets the first 4 KiB through and then refuses.
TEST(CalendarShortWrites, EveryFailedWriteNamesItsCause)
{
    for (const qsizetype size : { qsizetype(100), qsizetype(5000), qsizetype(20000) }) {
        SCOPED_TRACE(size);
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(writeFailureText(writeFully(fd, QByteArray(size, 'x'))), QStringLiteral("the disk is full"));
        ::close(fd);

        test::TemporaryXdg xdg;
        const QString path = xdg.path("item.ics");
        const std::string said = inChild([&] {
            const rlimit limit { 4096, 4096 };
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return std::string("skip: no limit");
            return saveFile(path, QByteArray(size, 'x')).toStdString();
        });
        if (size <= 4096) {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(said, std::strerror(EFBIG));
            EXPECT_EQ(leftovers(xdg.root()), QStringList()) << "a cut-short save left its temporary file";
        }
    }
}

// A file system with 4 KiB left: 5,000 bytes are cut short and the rest
// refused, which is a full disk. Needs a mount of its own, so it runs only
// where the test may make one.
TEST(CalendarShortWrites, AFullSmallFileSystemIsAFullDisk)
{
    test::TemporaryXdg xdg;
    const QString folder = xdg.path("small");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string said = inChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("skip: no mount namespace");
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=8k") != 0)
            return std::string("skip: no tmpfs mount");
        QFile filler(folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly) || filler.write(QByteArray(4096, 'f')) != 4096 || !filler.flush())
            return std::string("skip: could not fill");
        filler.close();
        return saveFile(folder + QStringLiteral("/item.ics"), QByteArray(5000, 'x')).toStdString();
    });
    if (said.rfind("skip:", 0) == 0)
        GTEST_SKIP() << said;
    EXPECT_EQ(said, "the disk is full");
}

// The last step, the rename over the old file, names its cause too.
TEST(CalendarShortWrites, AFailedReplaceNamesItsCause)
{
    test::TemporaryXdg xdg;
    const QString path = xdg.path("item.ics");
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
    const QString said = saveFile(path, QByteArray("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(said == QString::fromLocal8Bit(std::strerror(EISDIR)) || said == QString::fromLocal8Bit(std::strerror(ENOTEMPTY)))
        << said.toStdString();
    EXPECT_EQ(leftovers(xdg.root()), QStringList());
}
