#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace vantle {

// Why a write to `file` failed, to follow "could not be saved: ". A full
// disk is named as such, whether the system said so (`systemError`, an errno
// of a call Qt did not make, such as fsync) or only cut the write short
// (`written` below `wanted`), where Qt has no error to report.
[[nodiscard]] QString writeFailureText(const QFileDevice& file, qint64 written, qint64 wanted, int systemError = 0);
// Why a call on a file failed, from its errno: "the disk is full" for a full
// disk or quota, else the system's own words.
[[nodiscard]] QString writeFailureText(int systemError);

// Writes all of `bytes` to `fd`, straight to the system (no buffer of ours
// holds back a failure until later): 0, or the errno of the write that
// failed. A write the system cut short is followed by another for the rest,
// which names the cause.
[[nodiscard]] int writeFully(int fd, const QByteArray& bytes);

} // namespace vantle
