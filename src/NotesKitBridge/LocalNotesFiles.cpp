/*
 * Creates, copies and renames the private files that lie beside the notes database, and defines
 * the names by which leftovers are recognised later. Plain writes and copies report failure with
 * false and remove what they had begun. TemporaryFile throws instead, and keeps its descriptor
 * open for its whole life because the lock hangs on it.
 */
#include "NotesKitBridge/LocalNotesFiles_p.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantle::detail {

namespace {

// A write may take only part of the data or be interrupted by a signal, so the loop goes on from
// the first byte not yet written. Size 0 succeeds without a call.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Opens `path` for writing with mode 0600 whatever the umask: a new file
// only, or also an existing one when `replace`.
int openPrivately(const QString& path, bool replace)
{
    // O_EXCL fails when the name is already in use, and O_NOFOLLOW refuses a symbolic link as the
    // last part of the path.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (replace ? O_TRUNC : O_EXCL);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0600);
    // The mode given to open() counts only for a file it creates, so an existing file that is
    // replaced gets its mode here.
    if (fd >= 0 && ::fchmod(fd, 0600) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Writes `bytes` to a new file at `path`, mode 0600.
bool writePrivately(const QString& path, const QByteArray& bytes)
{
    const int fd = openPrivately(path, false);
    if (fd < 0)
        return false;
    const bool ok = writeAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // Only a file made by this call is removed: if the name was taken, the open failed and the
    // function has already returned.
    if (!ok)
        QFile::remove(path);
    return ok;
}

// Copies `source` to `target` with mode 0600, whatever mode the source has:
// a copy of the user's file is readable by the user only, as the library is.
bool copyPrivately(const QString& source, const QString& target, bool replace)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const int fd = openPrivately(target, replace);
    if (fd < 0)
        return false;
    bool ok = true;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    while (ok) {
        const qint64 read = input.read(buffer.data(), buffer.size());
        if (read == 0)
            break;
        // A read error gives -1, which ends the loop as a failure rather than as the end of the
        // file.
        ok = read > 0 && writeAll(fd, buffer.constData(), read);
    }
    ok = ok && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
        QFile::remove(target);
    return ok;
}

const QLatin1String temporaryInfix(".tmp-");

namespace {
const char* const sqliteCompanions[] = { "-journal", "-wal", "-shm" };
} // namespace

TemporaryFile::TemporaryFile(const QString& library)
{
    // A taken name gives EEXIST and another random one is tried, 16 times at most. Other errors
    // end the loop at once, with errno kept for the message.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_path = library + temporaryInfix + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        throw std::runtime_error(std::string("a temporary file beside the notes library could not be made: ") + strerror(errno));
    ::fchmod(m_fd, 0600);
    ::flock(m_fd, LOCK_EX);
}

TemporaryFile::~TemporaryFile()
{
    // The names are removed before the descriptor is closed, so the lock lasts until they are
    // gone.
    if (!m_moved) {
        QFile::remove(m_path);
        for (const char* suffix : sqliteCompanions)
            QFile::remove(m_path + QLatin1String(suffix));
    }
    ::close(m_fd);
}

void TemporaryFile::moveTo(const QString& target)
{
    // The content is synced before the rename, so a crash cannot leave the target name on data
    // that had not reached the disk.
    if (::fsync(m_fd) != 0 || ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(target).constData()) != 0)
        throw std::runtime_error(std::string("the new notes library could not be put in place: ") + strerror(errno));
    m_moved = true;
    // The new name is an entry of the folder, so the folder is synced too. Failing to open it is
    // no error, as the rename is already done.
    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool TemporaryFile::isAbandoned(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // An flock belongs to the open file description, not to the process, so this second descriptor
    // meets the maker's lock even within one process. Closing it gives up a lock won here.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

const QRegularExpression& identifierPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return pattern;
}

// Capture 1 is the identifier, which the sweep looks up among those the database names.
const QRegularExpression& previewPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12})-1-[0-9]+x[0-9]+-0\\.png$"));
    return pattern;
}

QString previewFileName(const QString& identifier, QSize size)
{
    return QStringLiteral("%1-1-%2x%3-0.png").arg(identifier).arg(size.width()).arg(size.height());
}

} // namespace vantle::detail
