#pragma once

#include <QLatin1String>
#include <QSize>
#include <QString>

class QByteArray;
class QRegularExpression;

namespace vantle::detail {

// The files the notes library writes beside its database: attachments,
// previews and the temporary copies a new library is built in. Each is made
// with mode 0600 whatever the umask: the library is the user's alone.

// Writes `bytes` to a new file at `path`, mode 0600.
bool writePrivately(const QString& path, const QByteArray& bytes);

// Copies `source` to `target` with mode 0600, whatever mode the source has:
// a copy of the user's file is readable by the user only, as the library is.
bool copyPrivately(const QString& source, const QString& target, bool replace = false);

extern const QLatin1String temporaryInfix;

// A temporary file of ours beside the library: "<library name>.tmp-<8 hex
// digits>", made 0600 and held under an exclusive flock while it lives, so a
// sweep at open never takes a file that is still being written. Removed with
// SQLite's companions unless moved into place.
class TemporaryFile
{
public:
    explicit TemporaryFile(const QString& library);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] const QString& path() const { return m_path; }

    // Renames the file to `target` (same folder) and makes the rename durable.
    void moveTo(const QString& target);

    // Whether `path`, a temporary file of ours, is held by nobody (its maker
    // died or is done with it).
    [[nodiscard]] static bool isAbandoned(const QString& path);

private:
    QString m_path;
    int m_fd = -1;
    bool m_moved = false;
};

// Our identifiers (newIdentifier()) and the preview names we write for them.
const QRegularExpression& identifierPattern();
const QRegularExpression& previewPattern();
QString previewFileName(const QString& identifier, QSize size);

} // namespace vantle::detail
