#pragma once

#include <QString>
#include <QStringList>

namespace vantle {

// Writes a crash report when the process dies of SIGSEGV, SIGABRT, SIGBUS,
// SIGFPE or SIGILL, or of an uncaught exception, then lets the signal kill
// the process as it would have. The handler runs on its own stack (a stack
// overflow still reports) and only makes async-signal-safe calls: one file
// per crash (mode 0600, folder 0700) with the version, the build, the signal
// and the raw stack frames; nothing of the user's data. Reports are written
// only while enabled; the reporting client uploads and deletes them.
class CrashHandler
{
public:
    // Installs the handlers (once per process; later calls only update the
    // folder and texts). `enabled`: whether reports may be written now.
    static void install(const QString& folder, const QString& version, const QString& build, bool enabled);
    // What `install` does after it has made the folder and the header text:
    // for a child process that must not allocate after fork().
    static void installPrepared(const char* folder, const char* header, bool enabled);
    [[nodiscard]] static bool isInstalled();

    static void setEnabled(bool enabled);
    [[nodiscard]] static bool isEnabled();

    // The report files in `folder`, oldest first.
    [[nodiscard]] static QStringList pendingReports(const QString& folder);
    // Removes every report in `folder`.
    static void deleteUnsent(const QString& folder);

    // The header text a report starts with.
    [[nodiscard]] static QByteArray header(const QString& version, const QString& build);
};

} // namespace vantle
