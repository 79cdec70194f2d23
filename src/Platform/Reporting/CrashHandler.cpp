/*
 * Gathers what a crash report needs while the process still runs normally, so the handlers have
 * little left to do. install() makes the folder and header text, and installPrepared() copies them
 * into static buffers and registers the handlers. Signals enter through onSignal() and uncaught
 * exceptions through onTerminate(); both end in writeReport(), which lets one report through per
 * process. Later runs find the files by the name pattern writeReport() gives them.
 */
#include "Platform/Reporting/CrashHandler.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantle {

namespace {

constexpr int kSignals[] = { SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL };
constexpr int kMaxFrames = 64;
// The signal handler runs on this stack: writeReport() alone keeps a path of 4096 + 64 = 4160
// bytes and 64 frame addresses there.
constexpr std::size_t kAltStackSize = 64 * 1024;

// Written before any crash, read only by the handlers.
char g_folder[4096];
char g_header[512];
std::atomic<bool> g_enabled { false };
std::atomic<bool> g_installed { false };
// Set by the first report: an uncaught exception aborts, and that SIGABRT
// must not write a second one.
std::atomic<bool> g_reported { false };
alignas(16) char g_altStack[kAltStackSize];

static_assert(std::atomic<bool>::is_always_lock_free);

void writeText(int fd, const char* text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= std::size_t(written);
    }
}

// Appends the decimal digits of `value` to `out` (which has room).
char* appendNumber(char* out, unsigned long long value)
{
    // The largest value has 20 digits. They come out lowest first and are copied back to front:
    // 407 is stored as 7, 0, 4. The do loop gives 0 its one digit; the caller adds any final NUL.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    default:
        return "signal";
    }
}

void writeReport(const char* cause, int signal)
{
    // The order matters: a crash while reports are off does not use up g_reported, and exchange()
    // lets only the first of several crashing threads go on.
    if (!g_enabled.load() || g_reported.exchange(true) || g_folder[0] == '\0')
        return;
    // The 64 spare bytes hold the longest name: 7 for "/crash-", 20 + 1 + 20 for two numbers and
    // the dash, and 5 for ".txt" with its NUL, 53 in all.
    char path[sizeof g_folder + 64];
    const std::size_t folderLength = std::strlen(g_folder);
    std::memcpy(path, g_folder, folderLength);
    char* end = path + folderLength;
    std::memcpy(end, "/crash-", 7);
    end = appendNumber(end + 7, static_cast<unsigned long long>(std::time(nullptr)));
    *end++ = '-';
    end = appendNumber(end, static_cast<unsigned long long>(::getpid()));
    std::memcpy(end, ".txt", 5);

    // O_EXCL refuses a path that exists, even as a link, so a report never overwrites another
    // file.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    writeText(fd, g_header);
    writeText(fd, "cause: ");
    writeText(fd, cause);
    if (signal != 0) {
        char number[32];
        char* numberEnd = appendNumber(number, static_cast<unsigned long long>(signal));
        *numberEnd = '\0';
        writeText(fd, " (");
        writeText(fd, number);
        writeText(fd, ")");
    }
    writeText(fd, "\nframes:\n");
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    ::fsync(fd);
    ::close(fd);
}

void onSignal(int signal, siginfo_t*, void*)
{
    writeReport(signalName(signal), signal);
    // SA_RESETHAND put the default action back: the signal, raised again
    // (or the faulting instruction, run again), ends the process by it.
    ::raise(signal);
}

void onTerminate()
{
    // Reporting before abort() records the exception as the cause; the SIGABRT that follows enters
    // onSignal(), which then writes no second report.
    writeReport("uncaught exception", 0);
    std::abort();
}

} // namespace

QByteArray CrashHandler::header(const QString& version, const QString& build)
{
    QByteArray text = "Vantle crash report\nversion: " + version.toUtf8() + "\nbuild: " + build.toUtf8() + "\n";
    // writeText() stops at the first NUL, so one inside the version or build would cut the header
    // short.
    text.replace('\0', ' ');
    return text.left(int(sizeof g_header) - 1);
}

void CrashHandler::install(const QString& folder, const QString& version, const QString& build, bool enabled)
{
    Paths::ensureDirectory(folder, 0700);
    // A folder left by an older run keeps no wider rights than ours.
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    // A folder too long for the buffer gets no reports rather than a cut path.
    const QByteArray encoded = QFile::encodeName(QDir::cleanPath(folder));
    const bool fits = encoded.size() < qsizetype(sizeof g_folder);
    installPrepared(fits ? encoded.constData() : "", header(version, build).constData(), enabled);
}

void CrashHandler::installPrepared(const char* folder, const char* header, bool enabled)
{
    // Copying one byte less than the size leaves the static buffer's last byte 0, so the text
    // stays terminated. The copies come before the g_installed test so that later calls still
    // update them.
    std::strncpy(g_folder, folder, sizeof g_folder - 1);
    std::strncpy(g_header, header, sizeof g_header - 1);
    g_enabled.store(enabled);
    if (g_installed.exchange(true))
        return;
    // backtrace() loads its unwinder on first use, which allocates: not in a handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    stack_t stack {};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {
    };
    action.sa_sigaction = onSignal;
    // SA_ONSTACK moves the handler to g_altStack; after a stack overflow the normal stack has no
    // room for it.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    std::set_terminate(onTerminate);
}

bool CrashHandler::isInstalled()
{
    return g_installed.load();
}

void CrashHandler::setEnabled(bool enabled)
{
    g_enabled.store(enabled);
}

bool CrashHandler::isEnabled()
{
    return g_enabled.load();
}

QStringList CrashHandler::pendingReports(const QString& folder)
{
    const QDir dir(folder);
    QStringList reports;
    // QDir::Time puts the newest first, so Reversed is what makes the oldest come first.
    const QFileInfoList files
        = dir.entryInfoList({ QStringLiteral("crash-*.txt") }, QDir::Files | QDir::NoSymLinks, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files)
        reports << file.absoluteFilePath();
    return reports;
}

void CrashHandler::deleteUnsent(const QString& folder)
{
    for (const QString& report : pendingReports(folder))
        QFile::remove(report);
}

} // namespace vantle
