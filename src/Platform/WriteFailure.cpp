#include "Platform/WriteFailure.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vantle {

namespace {

QString diskFull()
{
    return QStringLiteral("the disk is full");
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString writeFailureText(int systemError)
{
    if (systemError == ENOSPC || systemError == EDQUOT)
        return diskFull();
    return systemText(systemError);
}

int writeFully(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // Nothing written and nothing said: no room left.
        if (wrote == 0)
            return ENOSPC;
        done += wrote;
    }
    return 0;
}

QString writeFailureText(const QFileDevice& file, qint64 written, qint64 wanted, int systemError)
{
    if (systemError == ENOSPC || systemError == EDQUOT)
        return diskFull();
    if (systemError != 0)
        return systemText(systemError);
    const QString reported = file.errorString();
    if (reported == systemText(ENOSPC) || reported == systemText(EDQUOT))
        return diskFull();
    // Cut short with nothing said: the system wrote what room was left.
    const bool unexplained = file.error() == QFileDevice::NoError || reported == QStringLiteral("Unknown error");
    if (unexplained && written >= 0 && written < wanted)
        return diskFull();
    return reported;
}

} // namespace vantle
