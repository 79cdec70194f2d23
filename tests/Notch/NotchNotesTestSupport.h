#pragma once

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/ProviderError.h"
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "Platform/Clock.h"
#include "Platform/WakeScheduler.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "Providers/NotesProviding.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QObject>

#include <memory>
#include <vector>

namespace vantle::notchnotes {

// The same number gives an equal id each time, so tests can name a note by its number alone.
inline NotesObjectID noteID(int n)
{
    return NotesObjectID { QStringLiteral("x-coredata://mock/ICNote/p%1").arg(n), std::nullopt, std::nullopt };
}

inline NoteParagraph paragraphOf(NoteParagraph::Style style, const QString& text)
{
    NoteParagraph paragraph;
    paragraph.style = style;
    paragraph.runs = { NoteRun::plain(text) };
    return paragraph;
}

inline NoteDocument documentOf(const QStringList& lines)
{
    NoteDocument document;
    for (const QString& line : lines)
        document.paragraphs.append(paragraphOf(NoteParagraph::Style::body(), line));
    return document;
}

// Leaves the folder id and pin at their defaults; without a date the note counts as undated.
inline NoteSummary summaryOf(int n, const QString& title, std::optional<QDateTime> modified)
{
    NoteSummary summary;
    summary.id = noteID(n);
    summary.title = title;
    summary.snippet = title + QStringLiteral(" snippet");
    summary.modificationDate = modified;
    return summary;
}

// Wakes only when the test says the time has come.
class NotesFakeWakes final : public WakeScheduler
{
public:
    // Shared between the scheduler's list and the handle, so that a cancelled wake can still be
    // inspected, for example for its delay.
    struct Wake {
        std::chrono::milliseconds delay;
        std::function<void()> callback;
        bool cancelled = false;
    };

    class Pending final : public WakeScheduler::Pending
    {
    public:
        explicit Pending(std::shared_ptr<Wake> wake)
            : m_wake(std::move(wake))
        { }
        // Dropping the handle is the way to cancel a wake. Replacing a handle with a new one
        // therefore leaves just the newer wake live.
        ~Pending() override { m_wake->cancelled = true; }

    private:
        std::shared_ptr<Wake> m_wake;
    };

    std::unique_ptr<WakeScheduler::Pending> after(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        auto wake = std::make_shared<Wake>(Wake { delay, std::move(callback) });
        wakes.push_back(wake);
        return std::make_unique<Pending>(wake);
    }

    // Fired wakes are no longer in the list, so this counts those neither cancelled nor fired.
    [[nodiscard]] int live() const
    {
        return int(std::count_if(wakes.begin(), wakes.end(), [](const auto& wake) { return !wake->cancelled; }));
    }

    // Runs the wakes that are still due, once each.
    void fireLive()
    {
        // The list is emptied before any callback runs. A callback may schedule a new wake, which
        // would otherwise grow the vector during the loop; this way it waits for the next call.
        const auto current = std::exchange(wakes, {});
        for (const auto& wake : current) {
            // Checked just before each call, so a wake cancelled by an earlier callback in the
            // same round does not run.
            if (!wake->cancelled && wake->callback)
                wake->callback();
        }
    }

    std::vector<std::shared_ptr<Wake>> wakes;
};

// Something a test opens when it wants a held call to go on.
class NotesGate : public QObject
{
    Q_OBJECT

public:
    // Resumes only the calls waiting at this moment. The gate keeps no open state, so a call that
    // starts waiting later needs another open().
    void open() { emit opened(); }

signals:
    void opened();
};

// The mock's reads, with the cloud-sync requests counted and the body reads
// optionally held until the test opens the gate.
class NotesProbe final : public NotesProviding
{
public:
    explicit NotesProbe(std::shared_ptr<MockNotesProvider> inner)
        : mock(std::move(inner))
    { }

    QCoro::Task<NotesAccessMode> accessMode() override { return mock->accessMode(); }
    QCoro::Task<QList<NoteAccount>> accounts() override { return mock->accounts(); }
    QCoro::Task<QList<NoteFolder>> folders() override { return mock->folders(); }
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID> folderID) override { return mock->notes(std::move(folderID)); }
    QCoro::Task<NoteContent> content(NotesObjectID id) override { return held(this, std::move(id)); }
    ChangeStream changes() override { return mock->changes(); }
    QCoro::Task<void> requestCloudSync() override
    {
        ++syncRequests;
        co_return;
    }
    QCoro::Task<void> flushCloudSync() override
    {
        ++flushes;
        co_return;
    }

    std::shared_ptr<MockNotesProvider> mock;
    // Each held read waits on a gate of its own, opened by the test in any order.
    bool holdContent = false;
    // Held by pointer so that a gate keeps its address when a later read makes the vector grow; a
    // suspended read is still waiting on that object.
    std::vector<std::unique_ptr<NotesGate>> gates;
    bool truncate = false;
    int failContent = 0;
    int contentReads = 0;
    int syncRequests = 0;
    int flushes = 0;

private:
    // A static coroutine with the id taken by value, so the id lives in the coroutine frame while
    // the read is held.
    static QCoro::Task<NoteContent> held(NotesProbe* self, NotesObjectID id)
    {
        // Counted before the gate, so a read that is held or fails is included.
        ++self->contentReads;
        if (self->holdContent) {
            self->gates.push_back(std::make_unique<NotesGate>());
            auto opened = qCoro(self->gates.back().get(), &NotesGate::opened);
            co_await std::move(opened);
        }
        // Looked at only after the gate opens, so a test can still decide to fail a read that is
        // already held. With 1, this read throws and the next one succeeds.
        if (self->failContent > 0) {
            --self->failContent;
            throw ProviderError::notFound();
        }
        QCoro::Task<NoteContent> reading = self->mock->content(std::move(id));
        NoteContent content = co_await std::move(reading);
        // Can only add the truncated mark; a body the mock itself reports as truncated stays so.
        content.isTruncated = content.isTruncated || self->truncate;
        co_return content;
    }
};

// The container's perform as the editor sees it: records each action, writes
// note bodies into the mock, and fails or holds on request.
class RecordingPerform
{
public:
    explicit RecordingPerform(std::shared_ptr<MockNotesProvider> mock)
        : m_mock(std::move(mock))
    { }

    // The returned function captures this object by pointer, so the recorder must live as long as
    // the editor that calls it.
    NotchNoteEditorController::Perform function()
    {
        return [this](Action action) { return run(this, std::move(action)); };
    }

    // Lists the bodies in the order they were requested, including those of writes that failed or
    // are still held. Other kinds of action are skipped.
    [[nodiscard]] QList<NoteDocument> writtenBodies() const
    {
        QList<NoteDocument> bodies;
        for (const Action& action : actions) {
            if (const auto* update = std::get_if<Action::UpdateNoteBody>(&action.payload))
                bodies.append(update->document);
        }
        return bodies;
    }

    std::vector<Action> actions;
    bool fail = false;
    bool hold = false;
    // One gate serves every held action, so opening it releases them together, unlike the probe's
    // gate per read.
    NotesGate gate;
    int finished = 0;

private:
    static QCoro::Task<std::optional<ActionOutcome>> run(RecordingPerform* self, Action action)
    {
        // Recorded before the hold and the failure check, so a test can see that a write was
        // requested while it is still waiting.
        self->actions.push_back(action);
        if (self->hold) {
            auto opened = qCoro(&self->gate, &NotesGate::opened);
            co_await std::move(opened);
        }
        ++self->finished;
        // A failure ends here without touching the mock, so the stored body stays as it was, and
        // the empty result tells the editor so.
        if (self->fail)
            co_return std::nullopt;
        if (const auto* update = std::get_if<Action::UpdateNoteBody>(&action.payload)) {
            QCoro::Task<void> replacing = self->m_mock->replaceBody(update->noteID, update->document);
            co_await std::move(replacing);
        }
        co_return ActionOutcome {};
    }

    std::shared_ptr<MockNotesProvider> m_mock;
};

} // namespace vantle::notchnotes
