/*
 * Feeds two sources of change, inotify notices and periodic snapshots, into trigger(), whose two
 * timers both end in emitBurst(). The descriptor decides the source: while m_fd is negative,
 * usesInotify() is false and refresh() starts polling instead of adding watches. Nothing is
 * observed until setRoots() has supplied folders. m_folderByWatch and m_levelsLeftByFolder mirror
 * the kernel's watch list, so a watch that comes or goes must be entered in or dropped from both.
 */
#include "Platform/Watching/DirectoryWatcher.h"

#include "Platform/Logging.h"
#include "Platform/Watching/InotifyEvents.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace vantle {

namespace {

constexpr uint32_t kWatchMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB
    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
constexpr std::chrono::milliseconds kDefaultPoll(5000);

} // namespace

DirectoryWatcher::DirectoryWatcher(QObject* parent)
    : DirectoryWatcher(Mode::automatic, std::chrono::milliseconds(250), parent)
{ }

DirectoryWatcher::DirectoryWatcher(Mode mode, std::chrono::milliseconds debounce, QObject* parent)
    : QObject(parent)
    , m_mode(mode)
    , m_debounce(debounce)
{
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(m_debounce);
    m_maxWaitTimer.setSingleShot(true);
    m_maxWaitTimer.setInterval(m_debounce * 10);
    connect(&m_quietTimer, &QTimer::timeout, this, &DirectoryWatcher::emitBurst);
    connect(&m_maxWaitTimer, &QTimer::timeout, this, &DirectoryWatcher::emitBurst);
    m_pollTimer.setInterval(kDefaultPoll);
    connect(&m_pollTimer, &QTimer::timeout, this, &DirectoryWatcher::poll);

    if (m_mode == Mode::automatic) {
        // Non-blocking is required: readInotifyEvents() reads until a read yields nothing, which
        // on a blocking descriptor would stall the event loop.
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0) {
            qCWarning(lcPlatform) << "inotify unavailable, falling back to rescans:" << std::strerror(errno);
        } else {
            m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
            connect(m_notifier.get(), &QSocketNotifier::activated, this, &DirectoryWatcher::readNotices);
        }
    }
}

DirectoryWatcher::~DirectoryWatcher()
{
    // The notifier must go while its descriptor is still open, or the event loop would be left
    // polling a closed or reused number.
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

void DirectoryWatcher::setRoots(const QStringList& roots, int depth)
{
    m_roots = roots;
    m_depth = qMax(0, depth);
    clearWatches();
    refresh();
}

void DirectoryWatcher::setPollInterval(std::chrono::milliseconds interval)
{
    m_pollTimer.setInterval(interval);
}

void DirectoryWatcher::refresh()
{
    if (usesInotify()) {
        for (const QString& root : std::as_const(m_roots))
            addWatches(QDir::cleanPath(root), m_depth);
    } else {
        // Taken as the baseline without a signal, so the first poll does not report contents that
        // were already there.
        m_lastSnapshot = snapshot();
        if (!m_roots.isEmpty() && !m_pollTimer.isActive())
            m_pollTimer.start();
    }
}

void DirectoryWatcher::trigger()
{
    // Restarting pushes the quiet deadline back, while the maximum wait keeps running from the
    // first trigger. At a 250 ms debounce, triggers every 100 ms keep postponing the quiet timer,
    // and the other fires after 2500 ms.
    m_quietTimer.start();
    if (!m_maxWaitTimer.isActive())
        m_maxWaitTimer.start();
}

void DirectoryWatcher::addWatches(const QString& folder, int levelsLeft)
{
    if (!QFileInfo(folder).isDir())
        return;
    // A known folder is entered again only with more levels left. With depth 1 and the roots /a
    // and /a/b, /a/b is first stored with 0 and then raised to 1, so its new subfolders get
    // watched too.
    if (auto known = m_levelsLeftByFolder.constFind(folder); known == m_levelsLeftByFolder.cend() || *known < levelsLeft) {
        const int wd = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kWatchMask);
        if (wd < 0) {
            qCWarning(lcPlatform) << "cannot watch" << folder << std::strerror(errno);
            return;
        }
        m_folderByWatch.insert(wd, folder);
        m_levelsLeftByFolder.insert(folder, levelsLeft);
    }
    if (levelsLeft <= 0)
        return;
    const QDir dir(folder);
    // Runs for known folders as well, which is how refresh() finds subfolders that appeared
    // unnoticed. Skipping links avoids cycles.
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
        addWatches(dir.filePath(sub), levelsLeft - 1);
}

void DirectoryWatcher::clearWatches()
{
    // Each removal queues an IN_IGNORED notice, so replacing watched roots is itself followed by a
    // changed() signal.
    for (auto it = m_folderByWatch.cbegin(); it != m_folderByWatch.cend(); ++it)
        inotify_rm_watch(m_fd, it.key());
    m_folderByWatch.clear();
    m_levelsLeftByFolder.clear();
}

void DirectoryWatcher::readNotices()
{
    bool any = false;
    readInotifyEvents(m_fd, [&](const inotify_event& event) {
        any = true;
        // Empty for a descriptor no longer in the map and for a queue overflow; such notices still
        // count towards the trigger below.
        const QString folder = m_folderByWatch.value(event.wd);
        if (event.mask & IN_IGNORED) {
            m_folderByWatch.remove(event.wd);
            m_levelsLeftByFolder.remove(folder);
            return;
        }
        if ((event.mask & IN_ISDIR) && (event.mask & (IN_CREATE | IN_MOVED_TO)) && event.len > 0 && !folder.isEmpty()) {
            const int levelsLeft = m_levelsLeftByFolder.value(folder, 0);
            if (levelsLeft > 0)
                addWatches(QDir(folder).filePath(QFile::decodeName(event.name)), levelsLeft - 1);
        }
    });
    if (any)
        trigger();
}

QByteArray DirectoryWatcher::snapshot() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    std::function<void(const QString&, int)> visit = [&](const QString& folder, int levelsLeft) {
        const QDir dir(folder);
        // Sorted by name, because the digest depends on the order in which entries are added.
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        hash.addData(QFile::encodeName(folder));
        for (const QFileInfo& info : entries) {
            hash.addData(QFile::encodeName(info.fileName()));
            const qint64 stamp[2] = { info.size(), info.lastModified().toMSecsSinceEpoch() };
            hash.addData(QByteArrayView(reinterpret_cast<const char*>(stamp), sizeof stamp));
            if (info.isDir() && !info.isSymLink() && levelsLeft > 0)
                visit(info.filePath(), levelsLeft - 1);
        }
    };
    for (const QString& root : m_roots)
        visit(root, m_depth);
    return hash.result();
}

void DirectoryWatcher::poll()
{
    const QByteArray now = snapshot();
    if (now == m_lastSnapshot)
        return;
    m_lastSnapshot = now;
    trigger();
}

void DirectoryWatcher::emitBurst()
{
    // Both stop before the signal: the timer still running would announce the same burst twice,
    // and a listener that calls trigger() starts a fresh burst.
    m_quietTimer.stop();
    m_maxWaitTimer.stop();
    emit changed();
}

} // namespace vantle

#include "moc_DirectoryWatcher.cpp"
