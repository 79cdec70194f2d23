/*
 * Stands in for the notes provider and the wake timer, so that tests decide when a read finishes
 * and when a delay has passed. A test fills the provider's public lists and flags, starts a read
 * that may stop at the gate, changes the lists meanwhile and then opens the gate to let the old
 * answer through. Delays run on a counter of milliseconds that moves when advance() is called, so
 * no test waits in real time.
 */
#pragma once

#include "CoreModels/ProviderError.h"
#include "Platform/WakeScheduler.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/NotesProviding.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QObject>

#include <algorithm>
#include <memory>
#include <vector>

namespace vantle::test {

inline NotesObjectID nid(const QString& id)
{
    NotesObjectID value;
    value.appleScriptID = id;
    return value;
}

// The snippet is derived from the title, "Plan" giving "Plan text". Without a folder the folderID
// stays unset, and the account is the one the provider lists by default.
inline NoteSummary noteOf(const QString& id, const QString& title, std::optional<QString> folder = std::nullopt)
{
    NoteSummary note;
    note.id = nid(id);
    note.title = title;
    note.snippet = title + QStringLiteral(" text");
    if (folder)
        note.folderID = nid(*folder);
    note.accountID = nid(QStringLiteral("acc"));
    return note;
}

inline NoteFolder folderOf(const QString& id, const QString& name, std::optional<QString> parent = std::nullopt,
    NoteFolder::Kind kind = NoteFolder::Kind::regular, const QString& account = QStringLiteral("acc"))
{
    NoteFolder folder;
    folder.id = nid(id);
    folder.name = name;
    folder.accountID = nid(account);
    if (parent)
        folder.parentID = nid(*parent);
    folder.kind = kind;
    return folder;
}

// Wakes the gated provider's held calls.
class NotesGate : public QObject
{
    Q_OBJECT
public:
    // Resumes every read waiting at this moment. An opening is not remembered, so a read held
    // afterwards waits for the next one.
    void open() { emit opened(); }
signals:
    void opened();
};

// A notes provider over plain lists whose notes and body reads can be held
// until the test opens the gate; each read serves the lists as they were
// when it was called. Failing a list throws a provider error for it.
class GatedNotesProvider final : public NotesProviding
{
public:
    NotesAccessMode mode = NotesAccessMode::full();
    QList<NoteAccount> accountList { NoteAccount { nid(QStringLiteral("acc")), QStringLiteral("On This Computer") } };
    QList<NoteFolder> folderList;
    QList<NoteSummary> noteList;
    QHash<QString, NoteContent> bodies;
    bool failAccounts = false;
    bool failFolders = false;
    bool failNotes = false;
    bool failContent = false;
    int holdNotes = 0; // the next n notes reads wait for the gate
    // Works as holdNotes does, but for body reads.
    int holdContent = 0;
    int notesReads = 0;
    int contentReads = 0;
    int cloudSyncs = 0;
    int streams = 0;
    NotesGate gate;
    ChangeBroadcaster changesSource;

    QCoro::Task<NotesAccessMode> accessMode() override { co_return mode; }
    QCoro::Task<QList<NoteAccount>> accounts() override
    {
        // Thrown inside a coroutine, the error is kept in the task and reaches the caller when it
        // awaits the result.
        if (failAccounts)
            throw ProviderError::underlying(QStringLiteral("accounts unreadable"));
        QList<NoteAccount> list = accountList;
        co_return list;
    }
    QCoro::Task<QList<NoteFolder>> folders() override
    {
        if (failFolders)
            throw ProviderError::underlying(QStringLiteral("folders unreadable"));
        QList<NoteFolder> list = folderList;
        co_return list;
    }
    // The folder argument is ignored: the whole list comes back whatever the caller asks for.
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID>) override
    {
        ++notesReads;
        // The list and the failure flag are copied before the wait. A test can then change both
        // while the read is held, and the read still answers with the old state.
        QList<NoteSummary> list = noteList;
        const bool fail = failNotes;
        if (holdNotes > 0) {
            // Counted down before waiting, so with holdNotes at 1 a second read made meanwhile is
            // not held.
            --holdNotes;
            co_await qCoro(&gate, &NotesGate::opened);
        }
        if (fail)
            throw ProviderError::underlying(QStringLiteral("notes unreadable"));
        co_return list;
    }
    QCoro::Task<NoteContent> content(NotesObjectID noteID) override
    {
        ++contentReads;
        const bool fail = failContent;
        // An id without an entry yields a default-constructed body, not an error.
        NoteContent body = bodies.value(noteID.appleScriptID);
        if (holdContent > 0) {
            --holdContent;
            co_await qCoro(&gate, &NotesGate::opened);
        }
        if (fail)
            throw ProviderError::underlying(QStringLiteral("body unreadable"));
        co_return body;
    }
    ChangeStream changes() override
    {
        ++streams;
        return changesSource.subscribe();
    }
    QCoro::Task<void> requestCloudSync() override
    {
        ++cloudSyncs;
        co_return;
    }
};

// Wakes only when the test steps the time on: `advance(ms)` fires every
// live wake whose delay has passed since it was made.
class SteppedWakes final : public WakeScheduler
{
public:
    struct Wake {
        qint64 due = 0;
        std::function<void()> callback;
        bool cancelled = false;
    };
    class Pending final : public WakeScheduler::Pending
    {
    public:
        explicit Pending(std::shared_ptr<Wake> wake)
            : m_wake(std::move(wake))
        { }
        // Dropping the handle cancels the wake. The record is shared with the scheduler's list, so
        // it stays valid there until advance() clears it out.
        ~Pending() override { m_wake->cancelled = true; }

    private:
        std::shared_ptr<Wake> m_wake;
    };

    std::unique_ptr<WakeScheduler::Pending> after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        // The due time is absolute: a delay of 150 asked for when now is 200 falls due at 350.
        auto wake = std::make_shared<Wake>(Wake { now + delay.count(), std::move(callback) });
        wakes.push_back(wake);
        return std::make_unique<Pending>(wake);
    }

    void advance(qint64 ms)
    {
        now += ms;
        // Iterates over a copy because a callback may call after(), which appends to wakes and
        // could invalidate the iterators. A wake added that way waits for a later advance(), even
        // with a delay of 0.
        const auto current = wakes;
        for (const auto& wake : current) {
            // Checked at each wake's turn, so a callback can still cancel one that comes after it.
            // Due wakes fire in the order they were made, not by due time.
            if (!wake->cancelled && wake->due <= now && wake->callback) {
                // The callback is taken out before it runs, so the wake cannot fire twice, even if
                // the callback steps the time itself.
                auto callback = std::exchange(wake->callback, {});
                callback();
            }
        }
        std::erase_if(wakes, [](const auto& wake) { return wake->cancelled || !wake->callback; });
        deliverPostedWork();
    }
    [[nodiscard]] int live() const
    {
        return int(std::count_if(wakes.begin(), wakes.end(), [](const auto& wake) { return !wake->cancelled && wake->callback; }));
    }

    qint64 now = 0;
    std::vector<std::shared_ptr<Wake>> wakes;
};

} // namespace vantle::test
