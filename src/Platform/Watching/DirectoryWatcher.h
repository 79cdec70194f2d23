#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

class QSocketNotifier;

namespace vantle {

// Watches folder trees for changes and reports each burst of activity as one
// `changed` signal, emitted once the tree has been quiet for the debounce
// interval (a trailing debounce; a steady stream of writes still yields a
// signal at least every ten intervals so readers never starve).
//
// Each root is watched together with its subfolders down to `depth` levels
// (depth 1: the root and its direct subfolders, the shape of a vdir root).
// Folders created later inside that depth are picked up as they appear;
// a root that does not exist yet is picked up by `refresh()`.
//
// inotify is used when the kernel offers it; otherwise, or when the watcher
// is built in polling mode, the trees are rescanned on a timer and compared by
// entry names, sizes and modification times.
class DirectoryWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Mode { automatic, polling };

    explicit DirectoryWatcher(QObject* parent = nullptr);
    DirectoryWatcher(Mode mode, std::chrono::milliseconds debounce, QObject* parent = nullptr);
    ~DirectoryWatcher() override;

    // Replaces the watched roots.
    void setRoots(const QStringList& roots, int depth = 1);
    [[nodiscard]] QStringList roots() const { return m_roots; }

    // Re-reads the trees and watches folders that appeared without a notice.
    void refresh();

    // Starts (or extends) a burst by hand, e.g. after a write of our own that
    // must be announced even where file notices are slow.
    void trigger();

    [[nodiscard]] bool usesInotify() const { return m_fd >= 0; }
    [[nodiscard]] std::chrono::milliseconds debounce() const { return m_debounce; }
    void setPollInterval(std::chrono::milliseconds interval);

signals:
    void changed();

private:
    void readNotices();
    void addWatches(const QString& folder, int levelsLeft);
    void clearWatches();
    void poll();
    [[nodiscard]] QByteArray snapshot() const;
    void emitBurst();

    Mode m_mode;
    std::chrono::milliseconds m_debounce;
    QStringList m_roots;
    int m_depth = 1;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QHash<int, QString> m_folderByWatch;
    QHash<QString, int> m_levelsLeftByFolder;
    QTimer m_quietTimer;
    QTimer m_maxWaitTimer;
    QTimer m_pollTimer;
    QByteArray m_lastSnapshot;
};

} // namespace vantle
