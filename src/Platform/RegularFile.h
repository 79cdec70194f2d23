#pragma once

#include <QByteArray>
#include <QString>

namespace vantle {

// One read of a file from the user's folders. Only a regular file is read,
// once links are followed: a named pipe would block the read for ever, a
// device such as /dev/zero never ends, and a folder or a link to nothing has
// no content. Callers treat every failure but `missing` as a damaged file.
struct RegularFileRead {
    enum class Status {
        ok,
        missing, // nothing at the path, not even a link
        notRegular, // a folder, pipe, socket, device or a link to none of these or to nothing
        tooLarge, // more bytes than the limit
        failed, // the system refused the open or the read
    };

    Status status = Status::missing;
    QByteArray bytes; // the whole file when ok
    // Why it was not read, to follow the file's name in a sentence: "is a
    // named pipe, not a file", "is larger than 8 MiB", "could not be read: …".
    QString error;

    [[nodiscard]] bool ok() const { return status == Status::ok; }
    [[nodiscard]] bool missing() const { return status == Status::missing; }
};

// Reads the file at `path` whole when it is a regular file of at most
// `limit` bytes. It is opened without blocking and read to at most `limit`
// plus one byte, so neither a file that grows under the read nor one whose
// size the system reports as 0 can hold it longer than that.
[[nodiscard]] RegularFileRead readRegularFile(const QString& path, qint64 limit);

// Opens `path` for reading when it is a regular file (links followed),
// without blocking and without the file becoming the controlling terminal.
// Returns the descriptor (close-on-exec; the caller closes it), or -1 with
// `result` saying why.
[[nodiscard]] int openRegularFile(const QString& path, RegularFileRead* result);

// Why a file over `limit` bytes is not read, to follow its name: "is larger
// than 4 MiB". The words of every tooLarge read.
[[nodiscard]] QString tooLargeText(qint64 limit);

// Reads the open file `fd` to its end, at most `limit` bytes; `sizeHint` (its
// size when known) sizes the first buffer. A longer file is tooLarge.
[[nodiscard]] RegularFileRead readOpenFile(int fd, qint64 limit, qint64 sizeHint = -1);

} // namespace vantle
