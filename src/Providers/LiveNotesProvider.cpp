/*
 * Reads notes from the Notes database when it opens and its schema checks out, and otherwise from
 * an in-memory snapshot filled by the listAll script. Each read asks openReader() on m_queue and,
 * without a reader, refreshes the m_limited fields and answers from them. Creating notes,
 * replacing bodies and pinning try the native client first; the first two can fall back to
 * scripts, while moving, deleting and creating folders go by script alone. Finished writes end in
 * announce(), and backend errors leave as ProviderError through the mapped() overloads. Watchers
 * and a timer report outside changes.
 */
#include "Providers/LiveNotesProvider.h"

#include "AppleScriptBridge/AppleScriptBridge.h"
#include "AppleScriptBridge/AppleScriptError.h"
#include "AppleScriptBridge/ProviderScripts.h"
#include "AppleScriptBridge/ScriptProviderError.h"
#include "CoreModels/NoteHTMLError.h"
#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesKitError.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "NotesKitBridge/NotesSharedClient.h"
#include "NotesStoreReader/NoteStoreError.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Platform/SerialQueue.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/NotesChangeWatcher.h"
#include "Providers/NotesSyncLauncher.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace vantle {

using namespace std::chrono_literals;

namespace {

// The name the script backend has to be registered under, as notesRunning() looks it up with this
// text.
const QString notesApplication = QStringLiteral("Notes");
// Limits the script calls that write or show something. Native client calls are not given a
// timeout here.
constexpr auto writeTimeout = 10s;
// Counted in user-perceived characters, so the string may hold more than 200 UTF-16 units.
constexpr qsizetype snippetLength = 200;

// Fills in the textual identifier and leaves the other two fields empty. Lookups and comparisons
// in the snapshot therefore use appleScriptID alone.
NotesObjectID scriptID(const QString& text)
{
    return NotesObjectID { text, std::nullopt, std::nullopt };
}

AppleScriptValue text(const QString& value)
{
    return AppleScriptValue::string(value);
}

// The list items that are lists of at least `minimum` items, each item checked by `accept`.
template<class Accept> QList<const AppleScriptValue::List*> rows(const AppleScriptValue::List& list, size_t minimum, Accept accept)
{
    // Holds pointers into the given list, which must stay alive and unchanged while the result is
    // used.
    QList<const AppleScriptValue::List*> result;
    for (const AppleScriptValue& item : list) {
        const AppleScriptValue::List* row = item.listValue();
        // The order matters: a null row or a short one is rejected before accept() runs, since
        // accept() indexes without checking the size.
        if (row && row->size() >= minimum && accept(*row))
            result.append(row);
    }
    return result;
}

bool isText(const AppleScriptValue& value)
{
    return value.kind() == AppleScriptValue::Kind::string;
}

bool isInteger(const AppleScriptValue& value)
{
    return value.kind() == AppleScriptValue::Kind::integer;
}

// The script counts seconds in local wall-clock time from local midnight of
// 1 January 1970; the instant is the one whose local time reads that.
QDateTime fromLocalSeconds(qint64 seconds)
{
    // UTC serves only as a neutral way to split the count into date and time. For example, 36000
    // reads 10:00 on 1 January 1970; taken as local time in a zone two hours ahead of UTC, that is
    // the instant 08:00 UTC.
    const QDateTime wallClock = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return QDateTime(wallClock.date(), wallClock.time(), Qt::LocalTime).toUTC();
}

// The first `count` user-perceived characters.
QString leadingCharacters(const QString& text, qsizetype count)
{
    // Steps over grapheme clusters, so an emoji built from several code points counts once and is
    // not cut in half.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    while (taken < count) {
        // A negative result means the text ended before the count was reached. With "abc" and a
        // count of 200, three steps succeed and the fourth returns the whole text; with a count of
        // 2 the loop ends at position 2 and gives "ab".
        if (finder.toNextBoundary() < 0)
            return text;
        ++taken;
    }
    return text.left(finder.position());
}

// Gives a set, so comparing two of them ignores order and duplicates, and does not notice a
// changed name.
template<class T> QSet<QString> identifiers(const QList<T>& items)
{
    QSet<QString> result;
    for (const T& item : items)
        result.insert(item.id.appleScriptID);
    return result;
}

// Runs a refresh nobody waits for; its failure is dropped, the next trigger or read tries again.
QCoro::Task<void> refreshIgnoringErrors(LiveNotesProvider* provider)
{
    try {
        // Forced, because the timer's interval equals the snapshot's maximum age. If a script
        // answers two seconds after a tick, the next tick finds a snapshot two seconds too young,
        // and an unforced refresh would skip it. The provider pointer is used only here, before
        // the first wait, as QCoro tasks start at once.
        auto refresh = provider->refreshLimitedIfNeeded(true);
        co_await std::move(refresh);
    } catch (const VantleError&) { }
}

} // namespace

// Shown with the unavailable mode when accessMode() finds that scripting is not permitted.
const QString LiveNotesProvider::kAutomationMessage
    = QStringLiteral("Vantle needs Automation access to Notes. Allow it in Vantle's Settings > Permissions.");

// One complete answer of the listAll script, built apart from the provider's fields so that a
// malformed answer throws before anything is replaced.
struct LiveNotesProvider::Snapshot {
    QList<NoteAccount> accounts;
    QList<NoteFolder> folders;
    // Keyed by appleScriptID, as are the bodies, so one identifier finds both.
    QHash<QString, NoteSummary> summaries;
    // Has entries for unlocked notes only; a locked note has a summary but no body.
    QHash<QString, QString> bodies;

    // What "listAll" answered; throws when it is not three lists. Rows of
    // the wrong shape are skipped.
    static Snapshot parse(const AppleScriptValue& result)
    {
        const AppleScriptValue::List* parts = result.listValue();
        // The size is tested before the indexing, and the later code dereferences these three list
        // pointers without asking again.
        if (!parts || parts->size() != 3 || !(*parts)[0].listValue() || !(*parts)[1].listValue() || !(*parts)[2].listValue())
            throw ProviderError::underlying(QStringLiteral("listAll returned an unexpected shape"));
        Snapshot snapshot;
        // Builds a check that the first count items are strings. It reads that many items
        // unconditionally, so the same number has to be passed to rows() as the minimum.
        const auto texts = [](size_t count) {
            return [count](const AppleScriptValue::List& row) {
                return std::all_of(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(count), isText);
            };
        };
        for (const auto* row : rows(*(*parts)[0].listValue(), 2, texts(2)))
            snapshot.accounts.append(NoteAccount { scriptID(*(*row)[0].stringValue()), *(*row)[1].stringValue() });
        for (const auto* row : rows(*(*parts)[1].listValue(), 3, texts(3))) {
            // The three items are the folder's identifier, its name and its account's identifier.
            // Nothing else is read from the row, so each folder in a snapshot counts as regular.
            snapshot.folders.append(NoteFolder { scriptID(*(*row)[0].stringValue()), *(*row)[1].stringValue(),
                scriptID(*(*row)[2].stringValue()), std::nullopt, NoteFolder::Kind::regular });
        }
        // Items in order: note identifier, title, folder identifier, account identifier, creation
        // seconds, modification seconds, body text and locked flag. The checks here are what
        // permits the unchecked dereferencing in the loop below.
        const auto noteRow = [](const AppleScriptValue::List& row) {
            return isText(row[0]) && isText(row[1]) && isText(row[2]) && isText(row[3]) && isInteger(row[4]) && isInteger(row[5])
                && isText(row[6]) && isInteger(row[7]);
        };
        for (const auto* row : rows(*(*parts)[2].listValue(), 8, noteRow)) {
            const AppleScriptValue::List& item = *row;
            NoteSummary summary;
            summary.id = scriptID(*item[0].stringValue());
            summary.title = *item[1].stringValue();
            // An empty text means no folder. The summary's folderID then stays unset, and the note
            // shows up in an unfiltered list but not under a given folder.
            if (!item[2].stringValue()->isEmpty())
                summary.folderID = scriptID(*item[2].stringValue());
            summary.accountID = scriptID(*item[3].stringValue());
            summary.creationDate = fromLocalSeconds(*item[4].intValue());
            summary.modificationDate = fromLocalSeconds(*item[5].intValue());
            summary.isLocked = *item[7].intValue() != 0;
            const QString& body = *item[6].stringValue();
            // The body of a locked note is neither stored nor used for a snippet, whatever the
            // script sent.
            if (!summary.isLocked) {
                // Only the snippet is shortened: a body of 250 characters gives a snippet of 200,
                // while the full text goes into bodies.
                summary.snippet = leadingCharacters(body, snippetLength);
                snapshot.bodies.insert(summary.id.appleScriptID, body);
            } else {
                // A later row with the same identifier replaces an earlier one, body included.
                snapshot.bodies.remove(summary.id.appleScriptID);
            }
            // Inserting replaces an entry with the same key, so the last of several rows for one
            // note wins.
            snapshot.summaries.insert(summary.id.appleScriptID, summary);
        }
        return snapshot;
    }
};

// Hands over empty options apart from the library. The other constructor fills in the path, script
// host and clock; a missing sync launcher stays null and is tested at each use.
LiveNotesProvider::LiveNotesProvider(FeatureSwitches& switches, std::shared_ptr<LocalNotesStore> library, QObject* parent)
    : LiveNotesProvider(Options { {}, std::move(library), nullptr, nullptr, nullptr }, switches, parent)
{ }

LiveNotesProvider::LiveNotesProvider(Options options, FeatureSwitches& switches, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_switches(switches)
    , m_queue(std::make_unique<SerialQueue>(QStringLiteral("LiveNotesProvider")))
{
    // The defaults are settled first, since the bridge below is built from the script host and the
    // queued watcher setup reads the path.
    if (m_options.storePath.isEmpty())
        m_options.storePath = Paths::notesLibraryFile();
    if (!m_options.scriptHost)
        m_options.scriptHost = &ScriptHost::shared();
    if (!m_options.clock)
        m_options.clock = Clock::system();
    m_bridge = std::make_unique<AppleScriptBridge>(ProviderScripts::notesScript(), *m_options.scriptHost);
    // Nothing is opened here; the watchers come once the event loop runs.
    QMetaObject::invokeMethod(this, &LiveNotesProvider::setUpWatchers, Qt::QueuedConnection);
}

// Member destructors would run in reverse order of declaration; resetting the queue by hand ends
// its jobs before the reader goes, whatever that order is.
LiveNotesProvider::~LiveNotesProvider()
{
    // The queue waits for its jobs, which use the reader.
    m_queue.reset();
}

// Errors

ProviderError LiveNotesProvider::mapped(const AppleScriptError& error)
{
    // Built at the first script failure and reused for later ones.
    static const ScriptProviderWording wording { QStringLiteral("Notes"), std::nullopt, NotesScriptBackend::noteChangedError };
    return providerError(error, wording);
}

ProviderError LiveNotesProvider::mapped(const NotesKitError& error)
{
    // Kinds with a matching ProviderError lose their message. The failed kind leaves the switch
    // and keeps its message as an underlying error.
    switch (error.kind()) {
    case NotesKitError::Kind::unavailable:
        // The same error setPinned() gives when there is no client at all, so callers handle one
        // case.
        return ProviderError::notAuthorized();
    case NotesKitError::Kind::notEditable:
        return ProviderError::notEditable();
    case NotesKitError::Kind::failed:
        break;
    case NotesKitError::Kind::notFound:
        return ProviderError::notFound();
    case NotesKitError::Kind::locked:
        return ProviderError::locked();
    case NotesKitError::Kind::conflict:
        return ProviderError::conflict();
    }
    return ProviderError::underlying(error.message());
}

ProviderError LiveNotesProvider::mapped(const NoteStoreError& error)
{
    // Applies to errors raised while reading. Those raised while opening are caught in
    // openReader() and become a reason for limited access instead.
    switch (error.kind()) {
    case NoteStoreError::Kind::locked:
        return ProviderError::locked();
    case NoteStoreError::Kind::notFound:
        return ProviderError::notFound();
    default:
        return ProviderError::underlying(error.errorDescription());
    }
}

// Reading

LiveNotesProvider::Opened LiveNotesProvider::openReader()
{
    // Asked before the kept reader, so switching reads off takes effect at
    // once; the reader stays for when the switch comes back on.
    if (!m_switches.isOn(FeatureSwitch::notesStoreReads))
        return { nullptr, NotesAccessMode::LimitedReason::switchedOff };
    // The reason beside a usable reader is only a filler; accessMode() looks at it when the reader
    // is null.
    if (m_reader)
        return { m_reader.get(), NotesAccessMode::LimitedReason::noFullDiskAccess };
    // Failures are not remembered: access granted later counts at the next read.
    try {
        // Kept in a local until the schema has been verified. If either step throws, the local is
        // destroyed and m_reader stays empty, so an unverified reader is not handed out by a later
        // call.
        auto reader = std::make_unique<NoteStoreReader>(m_options.storePath);
        reader->verifySchema();
        m_reader = std::move(reader);
        return { m_reader.get(), NotesAccessMode::LimitedReason::noFullDiskAccess };
    } catch (const NoteStoreError& error) {
        // A schema mismatch is told apart because the file could be opened but not understood;
        // other store errors are reported as missing disk access.
        const bool mismatch = error.kind() == NoteStoreError::Kind::schemaMismatch;
        return { nullptr, mismatch ? NotesAccessMode::LimitedReason::schemaMismatch : NotesAccessMode::LimitedReason::noFullDiskAccess };
    } catch (...) {
        // Whatever else keeps the file closed counts as missing access.
        return { nullptr, NotesAccessMode::LimitedReason::noFullDiskAccess };
    }
}

// Returns the store's answer, or an empty optional once the snapshot has been brought up to date,
// and the caller then reads the m_limited fields. An empty optional means there was no reader. An
// error from a working reader is thrown and does not lead to the snapshot.
template<class T, class Read> QCoro::Task<std::optional<T>> LiveNotesProvider::fromStoreOrSnapshot(Read read)
{
    // Opening and reading happen in the same job, so the reader pointer is not carried out of the
    // queue.
    auto job = m_queue->run([this, read]() -> std::optional<T> {
        NoteStoreReader* reader = openReader().reader;
        if (!reader)
            return std::nullopt;
        try {
            return read(*reader);
        } catch (const NoteStoreError& error) {
            throw mapped(error);
        }
    });
    std::optional<T> result = co_await job;
    if (!result) {
        // Awaited before returning, so the caller sees the refreshed fields. Unforced, so a run of
        // reads shares one snapshot until it is too old. If the script fails, its error goes to
        // the caller instead of an older snapshot.
        auto refresh = refreshLimitedIfNeeded(false);
        co_await std::move(refresh);
    }
    co_return result;
}

// Tells full, limited and unavailable apart. An open database settles it at once; otherwise a ping
// shows whether scripting is refused.
QCoro::Task<NotesAccessMode> LiveNotesProvider::accessMode()
{
    auto job = m_queue->run([this] { return openReader(); });
    const Opened opened = co_await job;
    if (opened.reader)
        co_return NotesAccessMode::full();
    bool refused = false;
    // With no Notes backend the script would fail to compile for good; that
    // is a failed ping, which still means limited.
    if (notesRunning()) {
        try {
            auto ping = m_bridge->call(QStringLiteral("ping"), {}, 5s);
            co_await std::move(ping);
        } catch (const AppleScriptError& error) {
            // Only a refused permission makes the provider unavailable. A timeout or another
            // script failure leaves it limited, with the reason openReader() gave.
            refused = error.kind() == AppleScriptError::Kind::notPermitted;
        }
    }
    if (refused)
        co_return NotesAccessMode::unavailable(kAutomationMessage);
    co_return NotesAccessMode::limited(opened.reason);
}

QCoro::Task<QList<NoteAccount>> LiveNotesProvider::accounts()
{
    auto stored = fromStoreOrSnapshot<QList<NoteAccount>>([](NoteStoreReader& reader) { return reader.accounts(); });
    std::optional<QList<NoteAccount>> result = co_await std::move(stored);
    // Copied first: the task's return_value moves from a non-const lvalue,
    // and the snapshot must stay.
    if (!result)
        result = m_limitedAccounts;
    co_return *result;
}

QCoro::Task<QList<NoteFolder>> LiveNotesProvider::folders()
{
    auto stored = fromStoreOrSnapshot<QList<NoteFolder>>([](NoteStoreReader& reader) { return reader.folders(); });
    std::optional<QList<NoteFolder>> result = co_await std::move(stored);
    if (!result)
        result = m_limitedFolders;
    co_return *result;
}

QCoro::Task<QList<NoteSummary>> LiveNotesProvider::notes(std::optional<NotesObjectID> folderID)
{
    auto stored = fromStoreOrSnapshot<QList<NoteSummary>>([folderID](NoteStoreReader& reader) { return reader.notes(folderID); });
    std::optional<QList<NoteSummary>> result = co_await std::move(stored);
    if (result)
        co_return *result;
    QList<NoteSummary> summaries;
    // The hash has no defined order, so the summaries come out unsorted.
    for (const NoteSummary& summary : std::as_const(m_limitedSummaries)) {
        // Without a folder each note qualifies. With one, a note lacking a folder is left out, and
        // the identifiers are compared by their script text.
        if (!folderID || (summary.folderID && summary.folderID->appleScriptID == folderID->appleScriptID))
            summaries.append(summary);
    }
    co_return summaries;
}

QCoro::Task<NoteContent> LiveNotesProvider::content(NotesObjectID noteID)
{
    auto stored = fromStoreOrSnapshot<NoteContent>([noteID](NoteStoreReader& reader) {
        // The truncated flag travels with the document, because a body that was not read whole
        // must not become the base of an edit.
        NoteStoreReader::DocumentResult read = reader.documentResult(noteID);
        return NoteContent { std::move(read.document), read.truncated, NoteContent::Source::noteStore };
    });
    std::optional<NoteContent> result = co_await std::move(stored);
    if (result)
        co_return *result;
    // Asked before the body lookup: a locked note has no entry in m_limitedBodies and would
    // otherwise be reported as not found.
    const auto summary = m_limitedSummaries.constFind(noteID.appleScriptID);
    if (summary != m_limitedSummaries.cend() && summary->isLocked)
        throw ProviderError::locked();
    const auto body = m_limitedBodies.constFind(noteID.appleScriptID);
    if (body == m_limitedBodies.cend())
        throw ProviderError::notFound();
    // The snapshot holds plain text only, so formatting is absent here, and the source marks the
    // content as coming from the script.
    co_return NoteContent { NoteDocument::fromPlainText(*body), false, NoteContent::Source::appleScript };
}

QCoro::Task<void> LiveNotesProvider::refreshLimitedIfNeeded(bool force)
{
    // The timer's refreshes run detached: the provider may be gone when a
    // wait ends (the script's answer comes after its destructor), and then
    // the refresh just ends.
    const QPointer<LiveNotesProvider> self(this);
    auto job = m_queue->run([this] { return openReader().reader != nullptr; });
    const bool full = co_await job;
    // self is tested first, as the provider may have been destroyed during the wait. A usable
    // reader makes the snapshot unnecessary, even for a forced refresh.
    if (!self || full)
        co_return;
    if (!force && m_limitedLastRefresh) {
        // A clock set back makes the snapshot stale rather than fresh for ever.
        const qint64 age = m_limitedLastRefresh->msecsTo(m_options.clock->now());
        if (age >= 0 && age < std::chrono::milliseconds(kSnapshotMaxAge).count())
            co_return;
    }
    // The provider never starts the notes app to read it.
    if (!notesRunning())
        co_return;
    auto call = runScript(QStringLiteral("listAll"), {}, 30s);
    const AppleScriptValue result = co_await std::move(call);
    // The left side guards the right: with the provider gone, nothing is parsed or stored. A
    // malformed answer throws before adopt(), so the old snapshot and its time stay and the next
    // read tries again. Subscribers hear about it only when adopt() saw a difference.
    if (self && adopt(Snapshot::parse(result)))
        m_broadcaster.emitChange();
}

// Replaces the snapshot and returns whether it counts as a change. Accounts and folders are
// compared by identifier, notes by identifier and modification date; names and titles are not
// compared.
bool LiveNotesProvider::adopt(Snapshot snapshot)
{
    bool changed = identifiers(snapshot.folders) != identifiers(m_limitedFolders)
        || identifiers(snapshot.accounts) != identifiers(m_limitedAccounts)
        || QSet<QString>(snapshot.summaries.keyBegin(), snapshot.summaries.keyEnd())
            != QSet<QString>(m_limitedSummaries.keyBegin(), m_limitedSummaries.keyEnd());
    // Runs only when the identifier sets are equal, and stops at the first differing date. A note
    // edited from 10:00 to 10:05 is found here, though its identifier is the same.
    for (auto it = snapshot.summaries.cbegin(); !changed && it != snapshot.summaries.cend(); ++it) {
        const auto previous = m_limitedSummaries.constFind(it.key());
        changed = previous == m_limitedSummaries.cend() || previous->modificationDate != it->modificationDate;
    }
    // Done after the comparison, which needs the old values, and also when nothing counted as
    // changed, so that a new folder name still gets in.
    m_limitedAccounts = std::move(snapshot.accounts);
    m_limitedFolders = std::move(snapshot.folders);
    m_limitedSummaries = std::move(snapshot.summaries);
    m_limitedBodies = std::move(snapshot.bodies);
    // The age counts from the moment the answer is stored, not from the start of the script call.
    m_limitedLastRefresh = m_options.clock->now();
    return changed;
}

bool LiveNotesProvider::notesRunning() const
{
    // Here the notes app is the library's script backend: it runs while registered.
    return m_options.scriptHost->hasBackend(notesApplication);
}

ChangeStream LiveNotesProvider::changes()
{
    return m_broadcaster.subscribe();
}

QCoro::Task<void> LiveNotesProvider::requestCloudSync()
{
    // The request is only handed over, not awaited, so the task finishes without waiting for a
    // sync. Without a launcher it does nothing.
    if (m_options.syncLauncher)
        m_options.syncLauncher->requestSync(NotesSyncLauncher::Trigger::browse);
    co_return;
}

QCoro::Task<void> LiveNotesProvider::flushCloudSync()
{
    if (m_options.syncLauncher)
        m_options.syncLauncher->requestSync(NotesSyncLauncher::Trigger::flush);
    co_return;
}

void LiveNotesProvider::setUpWatchers()
{
    // Runs in both modes: what reaches the database reaches subscribers even
    // while it cannot be read.
    m_watcher = new NotesChangeWatcher(
        QFileInfo(m_options.storePath).absolutePath(), 500ms, [this] { m_broadcaster.emitChange(); }, this);
    // Changes made through the shared library inside this process reach the watcher by signal, in
    // addition to what it sees in the directory.
    if (m_options.library)
        connect(m_options.library.get(), &LocalNotesStore::changed, m_watcher, &NotesChangeWatcher::noteInProcessChange);
    // The cast gives null when the process has no GUI application; there is then no activation to
    // follow, and the timer alone drives the refreshes.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshInBackground();
        });
    }
    m_refreshTimer.setInterval(kSnapshotMaxAge);
    connect(&m_refreshTimer, &QTimer::timeout, this, &LiveNotesProvider::refreshInBackground);
    m_refreshTimer.start();
}

void LiveNotesProvider::refreshInBackground()
{
    auto task = refreshIgnoringErrors(this); // detached; frees itself when done
}

// Writing

void LiveNotesProvider::announce()
{
    // Subscribers are told first, then the launcher is asked to sync. Callers come here only after
    // the write has succeeded, so a failed write announces nothing.
    m_broadcaster.emitChange();
    if (m_options.syncLauncher)
        m_options.syncLauncher->requestSync(NotesSyncLauncher::Trigger::write);
}

// Null means the native way is closed: createNote() and replace() then turn to scripts, and
// setPinned() refuses.
NotesSharedClient* LiveNotesProvider::openNativeClient()
{
    // Tested before the kept client, so switching off takes effect at the next write while the
    // client stays for later use.
    if (!m_switches.isOn(FeatureSwitch::notesNativeWrites))
        return nullptr;
    if (m_nativeClient)
        return m_nativeClient.get();
    if (!m_options.library)
        return nullptr;
    // A client that cannot open is not remembered; the next write tries again.
    try {
        m_nativeClient = std::make_unique<NotesSharedClient>(m_options.library);
    } catch (const VantleError&) {
        return nullptr;
    }
    return m_nativeClient.get();
}

// Lets the launcher get ready before a script that needs the library; without one it completes at
// once.
QCoro::Task<void> LiveNotesProvider::prepareForAppleScript()
{
    if (m_options.syncLauncher) {
        auto prepare = m_options.syncLauncher->prepareForAppleScript();
        co_await std::move(prepare);
    }
}

QCoro::Task<AppleScriptValue> LiveNotesProvider::runScript(
    QString handler, AppleScriptValue::List arguments, std::chrono::milliseconds timeout)
{
    // Without a Notes backend the script could never compile again; the
    // call fails the way it does with the app not running.
    if (!notesRunning())
        throw mapped(AppleScriptError::appNotRunning());
    AppleScriptValue result;
    try {
        auto call = m_bridge->call(std::move(handler), std::move(arguments), timeout);
        result = co_await std::move(call);
    } catch (const AppleScriptError& error) {
        // Callers thus see a ProviderError for a failed call just as for a missing backend, and
        // need no handling of script errors.
        throw mapped(error);
    }
    co_return result;
}

QCoro::Task<QString> LiveNotesProvider::defaultFolderID()
{
    auto prepare = prepareForAppleScript();
    co_await std::move(prepare);
    auto call = runScript(QStringLiteral("defaultFolder"), {}, 15s);
    const AppleScriptValue result = co_await std::move(call);
    // Null when the script answered with something other than text, so the dereference below needs
    // this test.
    if (!result.stringValue())
        throw ProviderError::underlying(QStringLiteral("unexpected defaultFolder result"));
    co_return *result.stringValue();
}

QCoro::Task<NotesObjectID> LiveNotesProvider::createNote(NoteDraft draft)
{
    // Stays empty when the draft names no folder; the native client is given that as it is, while
    // the script way has to look up a folder.
    const std::optional<QString> folder = draft.folderID ? std::optional(draft.folderID->appleScriptID) : std::nullopt;
    if (NotesSharedClient* client = openNativeClient()) {
        // Note and body are one transaction: a body that cannot be written leaves no empty note.
        QString identifier;
        try {
            auto create = client->createNote(folder, draft.document);
            identifier = co_await std::move(create);
        } catch (const NotesKitError& error) {
            throw mapped(error);
        }
        // Reached only when the native write succeeded. A native failure is thrown and does not
        // fall back to the script, which could otherwise create the note a second time.
        announce();
        co_return scriptID(identifier);
    }

    auto prepare = prepareForAppleScript();
    co_await std::move(prepare);
    QString html;
    try {
        // Converted before any creating script runs, so a document that cannot be expressed as
        // HTML leaves nothing behind.
        html = draft.document.notesHTML();
    } catch (const NoteHTMLError& error) {
        throw ProviderError::invalidDraft(error.errorDescription());
    }
    QString folderText;
    if (folder) {
        folderText = *folder;
    } else {
        // The createNote script takes a folder as text and has no form without one.
        auto lookup = defaultFolderID();
        folderText = co_await std::move(lookup);
    }
    auto call = runScript(QStringLiteral("createNote"), { text(folderText), text(html) }, writeTimeout);
    const AppleScriptValue result = co_await std::move(call);
    if (!result.stringValue())
        throw ProviderError::underlying(QStringLiteral("unexpected createNote result"));
    announce();
    co_return scriptID(*result.stringValue());
}

QCoro::Task<void> LiveNotesProvider::replaceBody(NotesObjectID noteID, NoteDocument document)
{
    // Passes a copy of the identifier, which is needed again for the write. The content read here
    // becomes the base the write is checked against.
    auto read = content(noteID);
    NoteContent current = co_await std::move(read);
    auto write = replace(std::move(noteID), std::move(current), std::move(document));
    co_await std::move(write);
}

QCoro::Task<void> LiveNotesProvider::appendText(NotesObjectID noteID, QString text)
{
    auto read = content(noteID);
    NoteContent current = co_await std::move(read);
    // Refused before the paragraph is added; replace() tests the same condition again for its
    // other caller.
    if (!current.canEditInApp())
        throw ProviderError::notEditable();
    // Works on a copy, because the unchanged original has to go along as the expected state.
    NoteDocument document = current.document;
    document.paragraphs.append(NoteParagraph { NoteParagraph::Style::body(), 0, false, { NoteRun::plain(text) } });
    // Planned against what was read here, not read again: a change landing
    // in between is a conflict, not overwritten.
    auto write = replace(std::move(noteID), std::move(current), std::move(document));
    co_await std::move(write);
}

QCoro::Task<void> LiveNotesProvider::replace(NotesObjectID noteID, NoteContent current, NoteDocument document)
{
    // Only a body read whole from the database can be the base of an edit.
    if (!current.canEditInApp())
        throw ProviderError::notEditable();
    if (NotesSharedClient* client = openNativeClient()) {
        try {
            // The client gets both the document that was read and the wanted one, and a conflict
            // it reports is passed on as ProviderError::conflict().
            auto edit = client->replaceDocument(noteID.appleScriptID, current.document, document);
            co_await std::move(edit);
        } catch (const NotesKitError& error) {
            throw mapped(error);
        }
        announce();
        co_return;
    }
    // Checklists, attachments, dashed lists, quotes and unsupported styling
    // only survive the native way.
    if (!current.document.complexity().isSimple() || !document.complexity().isSimple())
        throw ProviderError::notEditable();
    QString html;
    try {
        html = document.notesHTML();
    } catch (const NoteHTMLError&) {
        // The same answer as for a complex document, whereas createNote() reports an invalid draft
        // when its HTML conversion fails.
        throw ProviderError::notEditable();
    }
    auto write = setBody(std::move(noteID), std::move(html), current.document.plainText());
    co_await std::move(write);
}

QCoro::Task<void> LiveNotesProvider::setBody(NotesObjectID noteID, QString html, QString expectedText)
{
    auto prepare = prepareForAppleScript();
    co_await std::move(prepare);
    // The expected text is compared inside the write, so a change made since
    // the body was read fails the write instead of being lost.
    auto call = runScript(QStringLiteral("setBody"), { text(noteID.appleScriptID), text(html), text(expectedText) }, writeTimeout);
    // The script's answer is not used; a failure throws here, so the announcement below is
    // skipped.
    co_await std::move(call);
    announce();
}

QCoro::Task<void> LiveNotesProvider::moveNote(NotesObjectID noteID, NotesObjectID folderID)
{
    auto prepare = prepareForAppleScript();
    co_await std::move(prepare);
    // Both identifiers go in their script form. There is no native attempt first, so this needs
    // the script backend even when the database is open.
    auto call = runScript(QStringLiteral("moveNote"), { text(noteID.appleScriptID), text(folderID.appleScriptID) }, writeTimeout);
    co_await std::move(call);
    announce();
}

QCoro::Task<void> LiveNotesProvider::deleteNote(NotesObjectID noteID)
{
    auto prepare = prepareForAppleScript();
    co_await std::move(prepare);
    auto call = runScript(QStringLiteral("deleteNote"), { text(noteID.appleScriptID) }, writeTimeout);
    co_await std::move(call);
    announce();
}

QCoro::Task<void> LiveNotesProvider::setPinned(NotesObjectID noteID, bool pinned)
{
    // Pinning has no script way.
    NotesSharedClient* client = openNativeClient();
    // The client is missing when the switch is off, when no library was given or when opening it
    // failed; all three give the same error.
    if (!client)
        throw ProviderError::notAuthorized();
    try {
        auto pin = client->setPinned(pinned, noteID.appleScriptID);
        co_await std::move(pin);
    } catch (const NotesKitError& error) {
        throw mapped(error);
    }
    announce();
}

QCoro::Task<void> LiveNotesProvider::showInNotes(NotesObjectID noteID)
{
    // Showing changes no data: nothing to announce.
    auto call = runScript(QStringLiteral("showInNotes"), { text(noteID.appleScriptID) }, writeTimeout);
    co_await std::move(call);
}

QCoro::Task<NoteFolder> LiveNotesProvider::createFolder(QString name, NotesObjectID accountID)
{
    auto prepare = prepareForAppleScript();
    co_await std::move(prepare);
    auto call = runScript(QStringLiteral("createFolder"), { text(name), text(accountID.appleScriptID) }, writeTimeout);
    const AppleScriptValue result = co_await std::move(call);
    // A text answer is taken as the new folder's identifier; anything else leaves no way to name
    // the folder.
    if (!result.stringValue())
        throw ProviderError::underlying(QStringLiteral("unexpected createFolder result"));
    announce();
    // Put together from the script's identifier and the caller's own arguments, not read back from
    // the library.
    co_return NoteFolder { scriptID(*result.stringValue()), name, accountID, std::nullopt, NoteFolder::Kind::regular };
}

} // namespace vantle

#include "moc_LiveNotesProvider.cpp"
