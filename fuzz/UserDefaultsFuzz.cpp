#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// Arbitrary bytes as a preferences file: loading must never crash, and a bad
// file must be kept aside.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    vantle::UserDefaults defaults(path);
    (void)defaults.boolValue(QStringLiteral("a"));
    (void)defaults.dateValue(QStringLiteral("b"));
    for (const QString& aside : QDir(dir.path()).entryList({QStringLiteral("prefs.json.corrupt-*")}))
        QFile::remove(dir.filePath(aside));
    return 0;
}
