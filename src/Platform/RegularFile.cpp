/*
 * Reads a whole file into memory, but only if it is a regular file and within a size limit.
 * openRegularFile() checks the kind before and after opening and hands back a descriptor,
 * readOpenFile() reads from a descriptor up to the limit, and readRegularFile() joins the two and
 * closes it. Failures travel as a status with a text that reads on from a file name, such as "is a
 * folder, not a file".
 */
#include "Platform/RegularFile.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantle {

namespace {

using Status = RegularFileRead::Status;

RegularFileRead failure(Status status, QString error)
{
    RegularFileRead result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a named pipe, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a file");
    return QStringLiteral("is not a regular file");
}

// Uses the largest unit that divides the limit evenly, so no rounding is shown: 1048576 gives "1
// MiB", 1572864 gives "1536 KiB" and 1500 gives "1500 bytes".
QString sizeText(qint64 limit)
{
    if (limit >= 1024 * 1024 && limit % (1024 * 1024) == 0)
        return QStringLiteral("%1 MiB").arg(limit / (1024 * 1024));
    if (limit >= 1024 && limit % 1024 == 0)
        return QStringLiteral("%1 KiB").arg(limit / 1024);
    return QStringLiteral("%1 bytes").arg(limit);
}

} // namespace

QString tooLargeText(qint64 limit)
{
    return QStringLiteral("is larger than %1").arg(sizeText(limit));
}

// Returns a descriptor that the caller must close, or -1 with the reason in the result. On success
// only the status is set; no bytes are read yet.
int openRegularFile(const QString& path, RegularFileRead* result)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {
    };
    // Looked at before the open: opening some devices already does something.
    if (::stat(name.constData(), &info) != 0) {
        // Saved at once, because the lstat() below may overwrite errno.
        const int error = errno;
        struct stat link {
        };
        // stat() follows links and lstat() does not, so a name that only lstat() finds is a
        // dangling link, reported apart from a missing file.
        if (error == ENOENT && ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            *result = failure(Status::notRegular, QStringLiteral("is a link to something that does not exist"));
        else if (error == ENOENT || error == ENOTDIR)
            *result = failure(Status::missing, qt_error_string(error));
        else
            *result = failure(Status::failed, QStringLiteral("could not be read: ") + qt_error_string(error));
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        *result = failure(Status::notRegular, kindOf(info.st_mode));
        return -1;
    }
    int fd = -1;
    // Should a pipe or terminal have taken the file's place, O_NONBLOCK keeps the open from
    // waiting for a writer and O_NOCTTY from gaining a controlling terminal. O_CLOEXEC keeps the
    // descriptor out of programs started later.
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int error = errno;
        *result = error == ENOENT ? failure(Status::missing, qt_error_string(error))
                                  : failure(Status::failed, QStringLiteral("could not be read: ") + qt_error_string(error));
        return -1;
    }
    // What was opened is checked again: the path may have been replaced since.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *result = failure(Status::notRegular, kindOf(info.st_mode));
        ::close(fd);
        return -1;
    }
    result->status = Status::ok;
    return fd;
}

// Reads from the descriptor's current position to the end and leaves it open. The size hint only
// picks the first buffer size, or an early refusal when it exceeds the limit; a negative one means
// unknown.
RegularFileRead readOpenFile(int fd, qint64 limit, qint64 sizeHint)
{
    RegularFileRead result;
    if (sizeHint > limit)
        return failure(Status::tooLarge, tooLargeText(limit));
    QByteArray& bytes = result.bytes;
    // The extra byte leaves room for the read that reports the end. With a limit of 10 and a hint
    // of 4 the buffer is 5 bytes: one read may fill 4, the next returns 0.
    bytes.resize(qBound<qint64>(0, sizeHint, limit) + 1);
    qsizetype used = 0;
    for (;;) {
        // A full buffer means the file may go on past the hint. Growth doubles but stops at limit
        // + 1, so filling that last byte proves the file too large without reading further.
        if (used == bytes.size()) {
            if (used > limit)
                return failure(Status::tooLarge, tooLargeText(limit));
            bytes.resize(std::min<qint64>(qint64(used) * 2, limit + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + used, static_cast<size_t>(bytes.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failure(Status::failed, QStringLiteral("could not be read: ") + qt_error_string(errno));
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    result.status = Status::ok;
    return result;
}

RegularFileRead readRegularFile(const QString& path, qint64 limit)
{
    RegularFileRead result;
    const int fd = openRegularFile(path, &result);
    if (fd < 0)
        return result;
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat info {
    };
    // If fstat() fails, the hint of -1 starts the buffer at one byte and lets it grow.
    return readOpenFile(fd, limit, ::fstat(fd, &info) == 0 ? qint64(info.st_size) : -1);
}

} // namespace vantle
