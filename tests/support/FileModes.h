#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace vantle::test {

// The permission bits of `path`, or -1 when it does not exist.
inline int modeOf(const QString& path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 0777);
}

} // namespace vantle::test
