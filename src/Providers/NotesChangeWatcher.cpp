#include "Providers/NotesChangeWatcher.h"

#include "Platform/Watching/DirectoryWatcher.h"

namespace vantle {

namespace {

// The database sits at the top; attachments and previews live a few levels
// below it (account, media, identifier, file).
constexpr int watchedDepth = 4;

} // namespace

NotesChangeWatcher::NotesChangeWatcher(
    const QString& folder, std::chrono::milliseconds debounce, std::function<void()> onChange, QObject* parent)
    : QObject(parent)
    , m_watcher(std::make_unique<DirectoryWatcher>(DirectoryWatcher::Mode::automatic, debounce))
    , m_onChange(std::move(onChange))
{
    connect(m_watcher.get(), &DirectoryWatcher::changed, this, [this] {
        if (m_onChange)
            m_onChange();
    });
    m_watcher->setRoots({ folder }, watchedDepth);
}

NotesChangeWatcher::~NotesChangeWatcher() = default;

void NotesChangeWatcher::noteInProcessChange()
{
    m_watcher->trigger();
}

bool NotesChangeWatcher::usesInotify() const
{
    return m_watcher->usesInotify();
}

} // namespace vantle

#include "moc_NotesChangeWatcher.cpp"
