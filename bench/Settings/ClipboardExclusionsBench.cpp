/*
 * Times one rebuild of the exclusion lists over data built once, before the loop. Desktop files in
 * a temporary folder feed the catalog, while clips, windows and excluded IDs are made in memory
 * with app numbers that only partly overlap. In the loop the list from the clips comes first,
 * because the list from the windows takes it as input.
 */
#include "FeatureUI/Settings/ClipboardSettingsModel.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/RunningApplications.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vantle;

// What the Clipboard settings page computes each time it is drawn, over 500
// clips from 40 apps, a catalog of 60 installed apps and 40 windows: the
// "Copied From" and "Open" lists and the names of 10 excluded apps. The goal
// is one frame (16.7 ms).
void BM_ClipboardExclusionLists(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString applications = folder.filePath(QStringLiteral("applications"));
    QDir().mkpath(applications);
    for (int i = 0; i < 60; ++i) {
        QFile file(applications + QStringLiteral("/org.example.App%1.desktop").arg(i));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the catalog");
            return;
        }
        // The single arg(i) fills each %1, so file 7 gets the name App 7 and the window class
        // app-7. The file closes as each pass ends, so its text is on disk before the catalog is
        // built.
        file.write(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=App %1\nName[de]=Programm %1\nExec=true\nStartupWMClass=app-%1\n")
                .arg(i)
                .toUtf8());
    }
    const DesktopAppCatalog catalog(QStringList { applications });

    QList<ClipboardItem> clips;
    for (int i = 0; i < 500; ++i) {
        ClipboardItem clip;
        clip.id = 500 - i;
        clip.text = QStringLiteral("clip %1").arg(i);
        // 7 and 40 share no factor, so 40 clips in a row name 40 different apps: clips 0, 1 and 6
        // come from apps 0, 7 and 2.
        clip.sourceBundleID = QStringLiteral("org.example.App%1").arg((i * 7) % 40);
        clip.sourceAppName = QStringLiteral("App %1").arg((i * 7) % 40);
        clips << clip;
    }
    QList<ClientWindow> windows;
    // Every fourth window has a class that no desktop file declares, such as tool-3; the other 30
    // fall between app-20 and app-58.
    for (int i = 0; i < 40; ++i)
        windows << ClientWindow { i % 4 == 3 ? QStringLiteral("tool-%1").arg(i) : QStringLiteral("app-%1").arg(i + 20), i % 9 != 0,
            i % 11 == 0 };
    QStringList excludedIDs;
    // Apps 0 to 45 in steps of 5; 40 and 45 occur in no clip, only in the catalog.
    for (int i = 0; i < 10; ++i)
        excludedIDs << QStringLiteral("org.example.App%1").arg(i * 5);
    const ClipboardExcludedApps excluded(excludedIDs.join(QLatin1Char(',')));

    for (auto _ : state) {
        const QList<ExcludableApp> copied = ClipboardSettingsModel::copiedFromApps(clips, excluded, QStringLiteral("com.vantle.app"));
        const QList<RunningApplication> running = RunningApplications::fromWindows(windows, catalog, QStringLiteral("en_US"));
        const QList<ExcludableApp> open = ClipboardSettingsModel::openApps(running, excluded, QStringLiteral("com.vantle.app"), copied);
        QStringList names;
        for (const QString& id : excluded.bundleIDs())
            names << ClipboardSettingsModel::displayName(id, &catalog, clips, QStringLiteral("en_US"));
        benchmark::DoNotOptimize(open);
        benchmark::DoNotOptimize(names);
    }
}
BENCHMARK(BM_ClipboardExclusionLists)->Unit(benchmark::kMillisecond);

} // namespace
