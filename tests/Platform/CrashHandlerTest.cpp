/*
 * Crashes child processes in several ways and checks what the installed handler leaves in the
 * report folder. crashChild forks, installs the handler in the child only and returns the child's
 * wait status; the parent then reads the folder through CrashHandler::pendingReports. Each test
 * sets up a temporary XDG environment and creates the folder first, because the child is handed a
 * ready path.
 */
#include "Platform/Reporting/CrashHandler.h"
#include "Platform/Paths.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantle {
namespace {

struct CrashCase {
    const char* name;
    // Called in the child only. It must end the process: if it returned, the child would exit with
    // 0 and WIFSIGNALED would be false in the parent.
    void (*crash)();
    int signal;
    const char* cause;
};

void crashBySegv()
{
    // volatile keeps the store below from being optimized away as unused.
    volatile int* nowhere = nullptr;
    *nowhere = 1;
}
void crashByAbort()
{
    std::abort();
}
void crashByFpe()
{
    // Raised directly because an integer division by zero is undefined in C++ and does not trap on
    // every CPU.
    std::raise(SIGFPE);
}
void crashByUncaughtException()
{
    throw std::runtime_error("nobody catches this");
}

const CrashCase kCrashCases[] = {
    { "segv", crashBySegv, SIGSEGV, "cause: SIGSEGV (11)" },
    { "abort", crashByAbort, SIGABRT, "cause: SIGABRT (6)" },
    { "fpe", crashByFpe, SIGFPE, "cause: SIGFPE (8)" },
    // The abort that follows must not write a second report.
    { "terminate", crashByUncaughtException, SIGABRT, "cause: uncaught exception" },
};

// Runs `crash` in a child with the handler installed; returns how it ended.
int crashChild(const QString& folder, void (*crash)(), bool enabled)
{
    // Both byte arrays are built before the fork, so the child only hands over ready pointers. Its
    // copies stay alive until it dies, because this function never returns in the child.
    const QByteArray path = QFile::encodeName(folder);
    const QByteArray header = CrashHandler::header(QStringLiteral("1.2.3"), QStringLiteral("CI"));
    const pid_t child = fork();
    if (child == 0) {
        CrashHandler::installPrepared(path.constData(), header.constData(), enabled);
        // noexcept: an exception ends here, as an uncaught one would, not in the test framework.
        [](void (*run)()) noexcept { run(); }(crash);
        // Reached only if crash returns. _exit skips exit handlers and does not flush output
        // buffers copied from the parent, which would otherwise print twice.
        _exit(0);
    }
    int status = 0;
    // Blocks until the child is gone, so whatever it wrote is in the folder before a test looks
    // there.
    waitpid(child, &status, 0);
    return status;
}

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const CrashCase& crash, std::ostream* out)
{
    *out << crash.name;
}

class CrashHandlerTest : public ::testing::TestWithParam<CrashCase>
{
};

TEST_P(CrashHandlerTest, LeavesOneReportAndDiesByTheSignal)
{
    test::TemporaryXdg xdg;
    const QString folder = Paths::crashReportsDir();
    ASSERT_TRUE(Paths::ensureDirectory(folder, 0700));

    const int status = crashChild(folder, GetParam().crash, true);
    // WTERMSIG has a meaning only for a child killed by a signal, hence the ASSERT before it.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);

    const QStringList reports = CrashHandler::pendingReports(folder);
    ASSERT_EQ(reports.size(), 1);
    QFile report(reports.constFirst());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("version: 1.2.3\nbuild: CI\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String(GetParam().cause))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("frames:\n")));
    struct stat info {
    };
    ASSERT_EQ(::stat(QFile::encodeName(reports.constFirst()).constData(), &info), 0);
    // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashHandlerTest, ::testing::ValuesIn(kCrashCases),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST(CrashHandlerPolicy, WritesNothingWhileReportsAreRefusedAndDeleteRemovesPendingOnes)
{
    test::TemporaryXdg xdg;
    const QString folder = Paths::crashReportsDir();
    ASSERT_TRUE(Paths::ensureDirectory(folder, 0700));

    // With reports disabled the process must still die by SIGABRT; only the file is left out.
    const int refused = crashChild(folder, crashByAbort, false);
    ASSERT_TRUE(WIFSIGNALED(refused));
    EXPECT_EQ(WTERMSIG(refused), SIGABRT);
    EXPECT_TRUE(CrashHandler::pendingReports(folder).isEmpty());

    // Two crashes must give two files, so the second report may not replace the first.
    crashChild(folder, crashByAbort, true);
    crashChild(folder, crashByFpe, true);
    EXPECT_EQ(CrashHandler::pendingReports(folder).size(), 2);
    CrashHandler::deleteUnsent(folder);
    EXPECT_TRUE(CrashHandler::pendingReports(folder).isEmpty());
}

} // namespace
} // namespace vantle
