#include "Persistence/ApplicationSupportStore.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantle {

namespace {

bool writeAll(int fd, const QByteArray& value)
{
    qsizetype written = 0;
    while (written < value.size()) {
        const ssize_t n = ::write(fd, value.constData() + written, size_t(value.size() - written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        written += n;
    }
    return true;
}

} // namespace

ApplicationSupportStore::ApplicationSupportStore(const QString& subdirectory, Base where)
{
    const QString base = where == Base::Cache ? Paths::cacheHome() : Paths::dataHome();
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return; // no private location: reads find nothing, writes fail
    const QString directory = QDir::cleanPath(base + QLatin1Char('/') + subdirectory);
    if (QDir::isAbsolutePath(subdirectory) || !Paths::isInside(base, directory) || directory == QDir::cleanPath(base))
        return; // no folder: reads find nothing, writes fail silently
    m_directory = directory;
    if (Paths::ensureDirectory(m_directory, 0700))
        ::chmod(QFile::encodeName(m_directory).constData(), 0700);
}

std::optional<QString> ApplicationSupportStore::fileFor(const QString& key) const
{
    if (m_directory.isEmpty())
        return std::nullopt;
    // A key is a file name: no separators, "." or "..", so it cannot leave the folder.
    return Paths::child(m_directory, key);
}

bool ApplicationSupportStore::isAvailable() const
{
    return !m_directory.isEmpty() && QFileInfo(m_directory).isDir();
}

std::optional<QByteArray> ApplicationSupportStore::read(const QString& key) const
{
    const auto path = fileFor(key);
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool ApplicationSupportStore::write(const QString& key, const QByteArray& value)
{
    const auto path = fileFor(key);
    if (!path)
        return false;
    // The temporary file is created 0600, so the value is never readable by
    // others, and then renamed over the old file in one step.
    QByteArray temporary = QFile::encodeName(m_directory + QStringLiteral("/.") + key + QStringLiteral(".XXXXXX"));
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, value) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok)
        ok = ::rename(temporary.constData(), QFile::encodeName(*path).constData()) == 0;
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

void ApplicationSupportStore::remove(const QString& key)
{
    if (const auto path = fileFor(key))
        ::unlink(QFile::encodeName(*path).constData());
}

} // namespace vantle
