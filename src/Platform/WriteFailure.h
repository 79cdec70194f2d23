#pragma once

#include <QFileDevice>
#include <QString>

namespace vantle {

// Why a write to `file` failed, to follow "could not be saved: ". A full
// disk is named as such, whether the system said so (`systemError`, an errno
// of a call Qt did not make, such as fsync) or only cut the write short
// (`written` below `wanted`), where Qt has no error to report.
[[nodiscard]] QString writeFailureText(const QFileDevice& file, qint64 written, qint64 wanted, int systemError = 0);

} // namespace vantle
