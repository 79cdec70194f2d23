#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace vantle {

class DirectoryWatcher;

// Watches the folder that holds the notes database (the database, its
// write-ahead log, attachment files below it) and calls back once a burst of
// changes has been quiet for the debounce interval. Writes made in this
// process join the same burst through noteInProcessChange(), so a commit seen
// both ways still gives one call. A folder that cannot be watched leaves the
// watcher silent; nothing is reported.
class NotesChangeWatcher : public QObject
{
    Q_OBJECT

public:
    NotesChangeWatcher(
        const QString& folder, std::chrono::milliseconds debounce, std::function<void()> onChange, QObject* parent = nullptr);
    ~NotesChangeWatcher() override;

    // A commit of the notes library in this process (its `changed` signal).
    void noteInProcessChange();

    [[nodiscard]] bool usesInotify() const;

private:
    std::unique_ptr<DirectoryWatcher> m_watcher;
    std::function<void()> m_onChange;
};

} // namespace vantle
