#include "FeatureUI/Focus/Music/FocusMusicApps.h"
#include "FeatureUI/Focus/Music/FocusMusicOwner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantle;

namespace {

// 30 players: browsers on other sites, desktop players of other services
// and one web player of the service, with a few dozen installed apps.
void BM_FocusMusicCurrentPlayer(benchmark::State& state)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("applications"));
    for (int i = 0; i < 40; ++i) {
        QFile file(folder.filePath(QStringLiteral("applications/org.example.App%1.desktop").arg(i)));
        (void)file.open(QIODevice::WriteOnly);
        file.write(QByteArray("[Desktop Entry]\nType=Application\nName=App\nExec=/bin/true\n")
            + (i % 5 == 0 ? "MimeType=text/html;x-scheme-handler/https;\n" : ""));
    }
    const FocusMusicApps apps({ folder.filePath(QStringLiteral("applications")) }, [] { return qint64(0); });
    QList<MprisPlayer> players;
    for (int i = 0; i < 30; ++i) {
        MprisPlayer player;
        player.busName = QStringLiteral("org.mpris.MediaPlayer2.player%1").arg(i);
        player.token = i % 3 == 0 ? QStringLiteral("chromium.instance%1").arg(i) : QStringLiteral("player%1").arg(i);
        player.desktopEntry = QStringLiteral("org.example.App%1").arg(i);
        player.identity = QStringLiteral("Player %1").arg(i);
        player.url = i == 29 ? QStringLiteral("https://music.youtube.com/watch") : QStringLiteral("https://example.org/%1").arg(i);
        player.playback = MprisPlayback(i % 3);
        player.changeOrder = quint64(i);
        players << player;
    }
    for (auto _ : state) {
        std::optional<MprisPlayer> current = FocusMusicOwner::current(players, FocusMusicService::YouTubeMusic, apps);
        benchmark::DoNotOptimize(current);
    }
}
// Within one frame (16.7 ms); it runs on every poll and player change.
BENCHMARK(BM_FocusMusicCurrentPlayer)->Unit(benchmark::kMicrosecond);

} // namespace
