#include "Platform/Watching/ChangeJournal.h"

#include "Platform/Logging.h"
#include "Platform/Watching/InotifyEvents.h"

#include <QFile>

#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantle {

namespace {

constexpr uint32_t kJournalMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB
    | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// File systems whose contents can change without a local notice: network
// shares and FUSE mounts (sshfs, cloud folders).
bool changesElsewhere(const QByteArray& folder)
{
    struct statfs info {
    };
    if (::statfs(folder.constData(), &info) != 0)
        return true;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL: // NFS
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x517BUL: // SMB
    case 0x65735546UL: // FUSE
    case 0x01021997UL: // 9P
    case 0x564C: // NCP
    case 0x73757245UL: // Coda
    case 0x5346414FUL: // AFS
        return true;
    default:
        return false;
    }
}

} // namespace

ChangeJournal::ChangeJournal()
    : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (m_fd < 0)
        qCWarning(lcPlatform) << "inotify unavailable, calendar folders are checked file by file:" << std::strerror(errno);
}

ChangeJournal::~ChangeJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ChangeJournal::watch(const QString& folder)
{
    if (m_fd < 0)
        return false;
    if (m_watchByFolder.contains(folder))
        return true;
    const QByteArray encoded = QFile::encodeName(folder);
    if (changesElsewhere(encoded))
        return false;
    const int wd = inotify_add_watch(m_fd, encoded.constData(), kJournalMask);
    if (wd < 0)
        return false;
    // Two names for one folder (a link to it) share one watch: the later
    // name is the one reported.
    if (const auto known = m_folderByWatch.constFind(wd); known != m_folderByWatch.cend())
        m_watchByFolder.remove(*known);
    m_folderByWatch.insert(wd, folder);
    m_watchByFolder.insert(folder, wd);
    return true;
}

ChangeJournal::Changes ChangeJournal::drain()
{
    Changes changes;
    if (m_fd < 0)
        return changes;
    readInotifyEvents(m_fd, [&](const inotify_event& event) {
        if (event.mask & IN_Q_OVERFLOW) {
            changes.overflowed = true;
            return;
        }
        const auto folder = m_folderByWatch.constFind(event.wd);
        if (folder == m_folderByWatch.cend())
            return;
        if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
            // The watch is gone or follows the folder elsewhere: the
            // folder is watched afresh under its name on next use.
            changes.lost.insert(*folder);
            changes.namesByFolder.remove(*folder);
            if (!(event.mask & IN_IGNORED))
                inotify_rm_watch(m_fd, event.wd);
            m_watchByFolder.remove(*folder);
            m_folderByWatch.erase(folder);
            return;
        }
        if (event.len > 0)
            changes.namesByFolder[*folder].insert(QFile::decodeName(event.name));
    });
    return changes;
}

} // namespace vantle
