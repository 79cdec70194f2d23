#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A preference read happens on every binding evaluation that consults it.
static void BM_UserDefaultsTypedRead(benchmark::State& state)
{
    QTemporaryDir dir;
    vantle::UserDefaults defaults(dir.filePath(QStringLiteral("prefs.json")));
    for (int i = 0; i < 200; ++i)
        defaults.setInteger(QStringLiteral("key.%1").arg(i), i);
    const QString key = QStringLiteral("key.100");
    for (auto _ : state)
        benchmark::DoNotOptimize(defaults.integerValue(key));
}
BENCHMARK(BM_UserDefaultsTypedRead);
