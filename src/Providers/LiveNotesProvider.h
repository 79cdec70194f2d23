#pragma once

#include "AppleScriptBridge/AppleScriptValue.h"
#include "CoreModels/NoteAccount.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/NotesAccessMode.h"
#include "CoreModels/ProviderError.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/NotesProviding.h"
#include "Providers/NotesWriting.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace vantle {

class AppleScriptBridge;
class AppleScriptError;
class Clock;
class FeatureSwitches;
class LocalNotesStore;
class NoteStoreError;
class NoteStoreReader;
class NotesChangeWatcher;
class NotesKitError;
class NotesSharedClient;
class NotesSyncLauncher;
class ScriptHost;
class SerialQueue;

// The live notes provider. It reads in full mode from the notes database
// (while "notes_store_reads" is on and the database opens and passes the
// schema check) or else in limited mode from a snapshot the Notes script's
// "listAll" fills, refreshed at most every 300 s unless forced. Nothing but
// the open reader is remembered between calls, so the mode is decided anew
// on every call.
//
// Writes go the native way (while "notes_native_writes" is on and the native
// client opens) or through the Notes script; a failure on one way is never
// retried on the other. A body replacement, and an append, carry the text
// they were planned against into the write, which refuses with `conflict`
// when the note changed since it was read. Every successful write signals
// changes() and then asks the sync launcher, when there is one, for a sync.
//
// Lives on the thread that made it, which must run an event loop; the
// snapshot is touched only there. Database reads run on the provider's own
// queue. Every error that leaves it is a ProviderError.
class LiveNotesProvider final : public QObject, public NotesProviding, public NotesWriting
{
    Q_OBJECT

public:
    struct Options {
        // The notes database the reader opens.
        QString storePath;
        // The library the native client edits; none leaves only the script way.
        std::shared_ptr<LocalNotesStore> library;
        // Runs the Notes script; the notes app counts as running while it
        // has a "Notes" backend. Must outlive the provider.
        ScriptHost* scriptHost = nullptr;
        // Absent on Linux: the library needs no app launched to sync.
        NotesSyncLauncher* syncLauncher = nullptr;
        // Dates the snapshot's age.
        std::shared_ptr<Clock> clock;
    };

    static constexpr std::chrono::seconds kSnapshotMaxAge { 300 };
    // Shown when the notes app refuses to be scripted.
    static const QString kAutomationMessage;

    // The application's provider: the user's notes library, the shared
    // script host, no sync launcher.
    LiveNotesProvider(FeatureSwitches& switches, std::shared_ptr<LocalNotesStore> library, QObject* parent = nullptr);
    // Empty fields of `options` take those defaults.
    LiveNotesProvider(Options options, FeatureSwitches& switches, QObject* parent = nullptr);
    ~LiveNotesProvider() override;

    QCoro::Task<NotesAccessMode> accessMode() override;
    QCoro::Task<QList<NoteAccount>> accounts() override;
    QCoro::Task<QList<NoteFolder>> folders() override;
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID> folderID) override;
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override;
    ChangeStream changes() override;
    QCoro::Task<void> requestCloudSync() override;
    QCoro::Task<void> flushCloudSync() override;

    QCoro::Task<NotesObjectID> createNote(NoteDraft draft) override;
    QCoro::Task<void> replaceBody(NotesObjectID noteID, NoteDocument document) override;
    QCoro::Task<void> appendText(NotesObjectID noteID, QString text) override;
    QCoro::Task<void> moveNote(NotesObjectID noteID, NotesObjectID folderID) override;
    QCoro::Task<void> deleteNote(NotesObjectID noteID) override;
    QCoro::Task<void> setPinned(NotesObjectID noteID, bool pinned) override;
    QCoro::Task<void> showInNotes(NotesObjectID noteID) override;
    QCoro::Task<NoteFolder> createFolder(QString name, NotesObjectID accountID) override;

    // Replaces the snapshot from "listAll" (limited mode only); `force`
    // ignores its age. Also what the activation and periodic triggers run.
    QCoro::Task<void> refreshLimitedIfNeeded(bool force);

    [[nodiscard]] static ProviderError mapped(const AppleScriptError& error);
    [[nodiscard]] static ProviderError mapped(const NotesKitError& error);
    [[nodiscard]] static ProviderError mapped(const NoteStoreError& error);

private:
    struct Opened {
        NoteStoreReader* reader = nullptr;
        NotesAccessMode::LimitedReason reason = NotesAccessMode::LimitedReason::noFullDiskAccess;
    };
    struct Snapshot;

    // On the queue only.
    Opened openReader();
    // `read` on the database in full mode; in limited mode nullopt, once the
    // snapshot is fresh enough.
    template<class T, class Read> QCoro::Task<std::optional<T>> fromStoreOrSnapshot(Read read);

    void setUpWatchers();
    void refreshInBackground();
    [[nodiscard]] bool notesRunning() const;
    // Replaces the snapshot; true when identifiers or modification dates changed.
    bool adopt(Snapshot snapshot);

    NotesSharedClient* openNativeClient();
    QCoro::Task<void> prepareForAppleScript();
    QCoro::Task<AppleScriptValue> runScript(QString handler, AppleScriptValue::List arguments, std::chrono::milliseconds timeout);
    QCoro::Task<QString> defaultFolderID();
    QCoro::Task<void> replace(NotesObjectID noteID, NoteContent current, NoteDocument document);
    QCoro::Task<void> setBody(NotesObjectID noteID, QString html, QString expectedText);
    void announce();

    Options m_options;
    FeatureSwitches& m_switches;
    std::unique_ptr<AppleScriptBridge> m_bridge;
    ChangeBroadcaster m_broadcaster;
    NotesChangeWatcher* m_watcher = nullptr;
    QTimer m_refreshTimer;

    QList<NoteAccount> m_limitedAccounts;
    QList<NoteFolder> m_limitedFolders;
    QHash<QString, NoteSummary> m_limitedSummaries;
    QHash<QString, QString> m_limitedBodies;
    std::optional<QDateTime> m_limitedLastRefresh;

    std::unique_ptr<NotesSharedClient> m_nativeClient;

    // Touched on m_queue only; declared last so the queue, which waits for
    // its jobs, goes before everything they use.
    std::unique_ptr<NoteStoreReader> m_reader;
    std::unique_ptr<SerialQueue> m_queue;
};

} // namespace vantle
