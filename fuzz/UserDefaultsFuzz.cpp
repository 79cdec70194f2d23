#include "Platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// Arbitrary bytes as a whole preferences file: loading, reading every key,
// writing the store back and reloading must never crash, and a bad file must
// be kept aside.

// A deeply nested file needs more than libFuzzer's default 4 KB inputs
// (100,000 levels are 200 KB); -max_len on the command line still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return 0;
    }
    static char maxLen[] = "-max_len=1048576";
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    // After the program name, so a corpus folder stays last.
    arguments.insert(arguments.begin() + 1, maxLen);
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    {
        vantle::UserDefaults defaults(path);
        for (const QString& key : defaults.keys()) {
            (void)defaults.value(key);
            (void)defaults.boolValue(key);
            (void)defaults.stringValue(key);
            (void)defaults.arrayValue(key);
            (void)defaults.objectValue(key);
            (void)defaults.dateValue(key);
        }
        // Writes the whole store back and reads it again.
        defaults.setBool(QStringLiteral("fuzz.written"), true);
        defaults.reload();
        if (defaults.boolValue(QStringLiteral("fuzz.written")).value != true && defaults.lastError().isEmpty())
            abort();
    }
    for (const QString& aside : QDir(dir.path()).entryList({ QStringLiteral("prefs.json.*") }))
        QFile::remove(dir.filePath(aside));
    return 0;
}
