#pragma once

#include <QHash>
#include <QSet>
#include <QString>

namespace vantle {

// The change notices of a few folders, read when their reader asks rather
// than as they arrive. The kernel queues a notice before the call that made
// the change returns, so a reader that drains the journal before trusting
// what it cached of a folder learns of every change finished by then — the
// debounced DirectoryWatcher, which tells listeners, may not have spoken yet.
//
// Only a folder's own entries are watched, not deeper. A folder on a network
// or FUSE file system is refused: changes made elsewhere never reach inotify
// there. Not thread-safe: one thread owns it.
class ChangeJournal
{
public:
    ChangeJournal();
    ~ChangeJournal();
    ChangeJournal(const ChangeJournal&) = delete;
    ChangeJournal& operator=(const ChangeJournal&) = delete;

    // False when inotify could not be had: nothing is ever watched.
    [[nodiscard]] bool isRunning() const { return m_fd >= 0; }

    // Starts watching the folder; true when it is watched (already or now).
    bool watch(const QString& folder);
    [[nodiscard]] bool isWatching(const QString& folder) const { return m_watchByFolder.contains(folder); }

    struct Changes {
        // The kernel dropped notices: anything in any folder may have changed.
        bool overflowed = false;
        // Entry names per watched folder that notices named.
        QHash<QString, QSet<QString>> namesByFolder;
        // Folders that went, moved or changed themselves: no longer watched.
        QSet<QString> lost;

        [[nodiscard]] bool isEmpty() const { return !overflowed && namesByFolder.isEmpty() && lost.isEmpty(); }
    };
    // Every notice queued since the last drain; never waits.
    [[nodiscard]] Changes drain();

private:
    int m_fd = -1;
    QHash<int, QString> m_folderByWatch;
    QHash<QString, int> m_watchByFolder;
};

} // namespace vantle
