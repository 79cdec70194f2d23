#include "SearchIndexing/NoteIndexer.h"

#include "Platform/SerialQueue.h"
#include "Providers/NotesProviding.h"

#include <coroutine>
#include <type_traits>

namespace vantle {

namespace {

// What the body loads of one fetch share with the pass that waits for them.
// Everything runs on the pass's thread, so no lock is needed.
struct LoadRun {
    std::shared_ptr<NotesProviding> notes;
    QList<NoteSummary> queue;
    qsizetype next = 0;
    int outstanding = 0;
    int finishedUnseen = 0; // loads that ended since the pass last looked
    QList<NoteIndexer::Loaded> loaded;
    std::coroutine_handle<> waiter;
};

// Suspends the pass until a load has finished.
struct LoadFinished {
    LoadRun* run;
    bool await_ready() const noexcept { return run->finishedUnseen > 0 || run->outstanding == 0; }
    void await_suspend(std::coroutine_handle<> handle) const { run->waiter = handle; }
    void await_resume() const noexcept { }
};
static_assert(std::is_trivially_destructible_v<LoadFinished>);

QCoro::Task<void> loadOne(std::shared_ptr<LoadRun> run, NoteSummary summary)
{
    std::optional<NoteContent> content;
    try {
        auto body = co_await run->notes->content(summary.id);
        content = std::move(body);
    } catch (...) {
        // A locked, vanished or unreadable note is left out of this pass.
    }
    if (content)
        run->loaded.append({ std::move(summary), std::move(*content) });
    --run->outstanding;
    ++run->finishedUnseen;
    // Resumed through the event loop, so a load that ends at once never
    // re-enters the pass from inside its own start.
    if (run->waiter)
        SerialQueue::resumeOn(SerialQueue::threadContext(), std::exchange(run->waiter, {}));
}

void startNext(const std::shared_ptr<LoadRun>& run)
{
    if (run->next >= run->queue.size())
        return;
    const NoteSummary& summary = run->queue[run->next++];
    ++run->outstanding;
    auto task = loadOne(run, summary); // detached; frees itself when done
    Q_UNUSED(task);
}

} // namespace

NoteIndexer::NoteIndexer(
    std::shared_ptr<NotesProviding> notes, std::shared_ptr<SearchIndexStore> store, int contentConcurrency, std::shared_ptr<Clock> clock)
    : SignatureIndexer(ItemKind::note, std::move(store))
    , m_notes(std::move(notes))
    , m_contentConcurrency(std::max(1, contentConcurrency))
    , m_clock(std::move(clock))
{ }

SearchDocument NoteIndexer::document(
    const NoteSummary& summary, const NoteContent& content, const std::optional<QString>& folderName, const QDateTime& now)
{
    return SearchDocument {
        ItemRef { ItemKind::note, summary.id.appleScriptID },
        summary.title,
        content.document.plainText(),
        folderName,
        std::nullopt,
        std::nullopt,
        summary.modificationDate.value_or(now),
        !summary.modificationDate.has_value(),
    };
}

QCoro::Task<QList<NoteIndexer::Loaded>> NoteIndexer::fetchContents(
    std::shared_ptr<NotesProviding> notes, QList<NoteSummary> summaries, int width, std::function<bool()> stopping)
{
    if (summaries.isEmpty())
        co_return QList<Loaded> {};
    auto run = std::make_shared<LoadRun>();
    run->notes = std::move(notes);
    run->queue = std::move(summaries);
    for (int i = 0; i < std::max(1, width); ++i)
        startNext(run);
    for (;;) {
        // Each finished load starts exactly one more, so the width stays full.
        while (run->finishedUnseen > 0) {
            --run->finishedUnseen;
            if (stopping && stopping())
                run->next = run->queue.size();
            startNext(run);
        }
        if (run->outstanding == 0 && run->next >= run->queue.size())
            break;
        co_await LoadFinished { run.get() };
    }
    co_return std::move(run->loaded);
}

QCoro::Task<bool> NoteIndexer::hasAccess()
{
    const NotesAccessMode mode = co_await m_notes->accessMode();
    co_return !std::holds_alternative<NotesAccessMode::Unavailable>(mode.value);
}

QCoro::Task<NoteIndexer::Folders> NoteIndexer::readFolders()
{
    QList<NoteFolder> folders;
    try {
        auto listed = co_await m_notes->folders();
        folders = std::move(listed);
    } catch (...) {
        folders.clear();
    }
    Folders result;
    result.names = namesByID(
        folders, [](const NoteFolder& f) { return f.id.appleScriptID; }, [](const NoteFolder& f) { return f.name; });
    for (const NoteFolder& folder : folders) {
        if (folder.kind == NoteFolder::Kind::recentlyDeleted)
            result.recentlyDeleted.insert(folder.id.appleScriptID);
    }
    co_return result;
}

QCoro::Task<NoteIndexer::Fetch> NoteIndexer::fetch(std::optional<Signatures> previous)
{
    const Folders folders = co_await readFolders();
    const QHash<QString, QString>& folderNames = folders.names;
    const QList<NoteSummary> summaries = co_await m_notes->notes(std::nullopt);
    Fetch result;
    QList<NoteSummary> toLoad;
    for (const NoteSummary& summary : summaries) {
        // A deleted note is found nowhere, as no list but Recently Deleted shows it.
        if (summary.isLocked || (summary.folderID && folders.recentlyDeleted.contains(summary.folderID->appleScriptID)))
            continue;
        const QString& key = summary.id.appleScriptID;
        const Signature current { summary.modificationDate };
        if (previous && previous->contains(key) && previous->value(key) == current)
            result.indexed.insert(key, current);
        else
            toLoad.append(summary);
    }
    const QList<Loaded> loaded = co_await fetchContents(m_notes, std::move(toLoad), m_contentConcurrency, [this] { return isStopping(); });
    const QDateTime now = m_clock->now();
    for (const auto& [summary, content] : loaded) {
        result.indexed.insert(summary.id.appleScriptID, Signature { summary.modificationDate });
        const std::optional<QString> folder = summary.folderID ? nameFor(folderNames, summary.folderID->appleScriptID) : std::nullopt;
        result.docs.append(document(summary, content, folder, now));
    }
    co_return result;
}

ChangeStream NoteIndexer::providerChanges()
{
    return m_notes->changes();
}

} // namespace vantle
