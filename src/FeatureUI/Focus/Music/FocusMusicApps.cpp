#include "FeatureUI/Focus/Music/FocusMusicApps.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace vantle {
namespace {

qint64 monotonicNow()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

bool isWebAppOf(const QString& desktopID, FocusMusicService service)
{
    const std::optional<QString> appID = FocusMusic::chromeAppID(service);
    return appID && desktopID.contains(QLatin1Char('-') + *appID + QLatin1Char('-'));
}

} // namespace

FocusMusicApps::FocusMusicApps(QStringList directories, Now now, Reader reader)
    : m_now(now ? std::move(now) : Now(monotonicNow))
    , m_reader(reader ? std::move(reader) : Reader([](const QStringList& folders) { return DesktopAppCatalog(folders); }))
    , m_directories(directories)
    , m_catalog(std::move(directories))
    , m_loadedAt(m_now())
    , m_watcher(std::make_unique<QFutureWatcher<std::optional<DesktopAppCatalog>>>())
{
    QObject::connect(m_watcher.get(), &QFutureWatcherBase::finished, m_watcher.get(), [this] {
        std::optional<DesktopAppCatalog> catalog = m_watcher->result();
        if (catalog)
            m_catalog = std::move(*catalog);
        m_loadedAt = m_now();
        m_webLinkHandlers.reset();
        m_reading = false;
    });
}

FocusMusicApps::~FocusMusicApps() = default;

void FocusMusicApps::refreshIfStale() const
{
    if (m_reading || m_now() - m_loadedAt < kCatalogLifetimeMs)
        return;
    m_reading = true;
    m_watcher->setFuture(QtConcurrent::run([reader = m_reader, folders = m_directories]() -> std::optional<DesktopAppCatalog> {
        try {
            return reader(folders);
        } catch (...) {
            return std::nullopt; // keep the last catalog; the next poll after the lifetime tries again
        }
    }));
}

const DesktopAppCatalog& FocusMusicApps::catalog() const
{
    refreshIfStale();
    return m_catalog;
}

QStringList FocusMusicApps::installed(FocusMusicService service) const
{
    refreshIfStale();
    QStringList ids;
    for (const QString& id : FocusMusic::desktopIdentifiers(service)) {
        if (m_catalog.entry(id))
            ids << id;
    }
    for (const DesktopEntry& entry : m_catalog.entries()) {
        if (isWebAppOf(entry.id, service) && !ids.contains(entry.id))
            ids << entry.id;
    }
    return ids;
}

std::optional<QString> FocusMusicApps::preferred(FocusMusicService service, const QList<MprisPlayer>& players) const
{
    const QStringList ids = installed(service);
    for (const QString& id : ids) {
        for (const MprisPlayer& player : players) {
            if (identifiers(player).contains(id))
                return id;
        }
    }
    if (ids.isEmpty())
        return std::nullopt;
    return ids.constFirst();
}

bool FocusMusicApps::isRunning(FocusMusicService service, const QList<MprisPlayer>& players) const
{
    for (const MprisPlayer& player : players) {
        if (isOwnPlayer(player, service))
            return true;
    }
    return false;
}

const QSet<QString>& FocusMusicApps::webLinkHandlers() const
{
    refreshIfStale();
    if (!m_webLinkHandlers) {
        QSet<QString> ids;
        for (const DesktopEntry& entry : m_catalog.entries()) {
            if (entry.mimeTypes.contains(QLatin1String("x-scheme-handler/https")))
                ids.insert(entry.id);
        }
        m_webLinkHandlers = std::move(ids);
    }
    return *m_webLinkHandlers;
}

QString FocusMusicApps::name(const MprisPlayer& player) const
{
    for (const QString& id : { player.desktopEntry, player.cgroupDesktopID }) {
        if (id.isEmpty())
            continue;
        if (const std::optional<QString> installedName = catalog().installedName(id))
            return *installedName;
    }
    if (!player.identity.isEmpty())
        return player.identity;
    return player.token;
}

QStringList FocusMusicApps::identifiers(const MprisPlayer& player)
{
    QStringList ids;
    const auto add = [&ids](const QString& id) {
        if (!id.isEmpty() && !ids.contains(id))
            ids << id;
    };
    add(player.desktopEntry);
    add(player.cgroupDesktopID);
    add(player.token);
    const qsizetype instance = player.token.indexOf(QLatin1String(".instance"));
    if (instance > 0)
        add(player.token.left(instance));
    add(player.identity);
    return ids;
}

bool FocusMusicApps::isOwnPlayer(const MprisPlayer& player, FocusMusicService service)
{
    const QStringList& own = FocusMusic::desktopIdentifiers(service);
    const QStringList ids = identifiers(player);
    for (const QString& id : ids) {
        if (own.contains(id))
            return true;
    }
    return isWebAppOf(player.desktopEntry, service) || isWebAppOf(player.cgroupDesktopID, service);
}

const QStringList& FocusMusicApps::browserTokens()
{
    static const QStringList tokens { QStringLiteral("chromium"), QStringLiteral("chrome"), QStringLiteral("google-chrome"),
        QStringLiteral("brave"), QStringLiteral("vivaldi"), QStringLiteral("opera"), QStringLiteral("msedge"), QStringLiteral("firefox"),
        QStringLiteral("librewolf"), QStringLiteral("waterfox"), QStringLiteral("epiphany"), QStringLiteral("falkon"),
        QStringLiteral("plasma-browser-integration") };
    return tokens;
}

} // namespace vantle
