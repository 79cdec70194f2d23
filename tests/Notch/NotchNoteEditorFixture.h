/*
 * Gives the notch editor tests a controller wired to a mock store with three notes, and helpers to
 * drive and read it. The editor reaches the store through a probe, while the helpers read the mock
 * directly. A test usually calls open, edits through the session, lets queued work settle and then
 * compares the editor's texts with the stored ones. A store change reaches the editor when a
 * summary is delivered.
 */
#pragma once

#include "CoreModels/ProviderError.h"
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "FeatureUI/NoteEditor/NoteEditorTransform.h"
#include "NotchNotesTestSupport.h"

#include <gtest/gtest.h>

namespace vantle::notchnotes {

// An editor over the mock notes with a fixed clock, wakes the test fires and
// a perform that records. Note 1 is editable, note 2 locked.
struct NotchEditorFixture {
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::utc(2026, 12, 16, 9, 0));
    std::shared_ptr<NotesFakeWakes> wakes = std::make_shared<NotesFakeWakes>();
    std::shared_ptr<MockNotesProvider> mock;
    std::shared_ptr<NotesProbe> probe;
    std::unique_ptr<RecordingPerform> perform;
    QList<NotesObjectID> openedInNotes;
    // Declared last, so it is destroyed first, while the objects its callbacks use still exist.
    std::unique_ptr<NotchNoteEditorController> editor;

    explicit NotchEditorFixture(const NoteDocument& body = documentOf({ "Hello", "World" }))
    {
        // Note 2 is marked locked twice: by the flag in its summary and by its id in the set given
        // to the provider.
        NoteSummary locked = summaryOf(2, QStringLiteral("Secret"), clock->now());
        locked.isLocked = true;
        mock = std::make_shared<MockNotesProvider>(QList<NoteAccount> {}, QList<NoteFolder> {},
            QList<MockNotesProvider::Note> {
                { summaryOf(1, QStringLiteral("Groceries"), clock->now()), body },
                { locked, documentOf({ "hidden" }) },
                { summaryOf(3, QStringLiteral("Other"), clock->now()), documentOf({ "Other body" }) },
            },
            QSet<NotesObjectID> { locked.id }, NotesAccessMode::full(), clock);
        probe = std::make_shared<NotesProbe>(mock);
        perform = std::make_unique<RecordingPerform>(mock);
        // Must come last, because makeEditor reads the probe and the perform set just above.
        editor = makeEditor();
    }

    // Each call builds a new controller over the same store, clock, wakes and recorder, so a test
    // can put a second editor on the same state.
    [[nodiscard]] std::unique_ptr<NotchNoteEditorController> makeEditor()
    {
        NotchNoteEditorController::Dependencies deps;
        deps.notes = probe;
        deps.perform = perform->function();
        // Captures the fixture's address, so the fixture must stay in place while an editor lives.
        // The coroutine is a static function, whose parameters live in its own frame and not in
        // the lambda.
        deps.openInNotes = [this](NotesObjectID id) -> QCoro::Task<void> { return record(this, std::move(id)); };
        deps.clock = clock;
        deps.wakes = wakes;
        return std::make_unique<NotchNoteEditorController>(deps);
    }

    static QCoro::Task<void> record(NotchEditorFixture* self, NotesObjectID id)
    {
        self->openedInNotes.append(id);
        co_return;
    }

    [[nodiscard]] NoteSummary summary(int n) const
    {
        const QList<NoteSummary> all = test::await(mock->notes(std::nullopt));
        for (const NoteSummary& s : all) {
            if (s.id == noteID(n))
                return s;
        }
        return {};
    }

    // Shows note n and waits for its load.
    void open(int n = 1)
    {
        editor->setNote(summary(n));
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(test::spinUntil([&] { return !editor->isLoading(); }));
    }

    // The notes list reloading after a store change: the editor gets the new summary.
    void deliverSummary(int n = 1) { editor->setNote(summary(n)); }

    // Lets queued work (writes, checks, loads) run.
    static void settle() { test::spinFor(20); }

    [[nodiscard]] QStringList texts() const
    {
        QStringList result;
        for (const NoteEditorParagraph& paragraph : editor->paragraphs())
            result.append(paragraph.plainText());
        return result;
    }

    // What the store holds, as opposed to texts, which shows the editor's unsaved state.
    [[nodiscard]] QStringList storedTexts(int n = 1) const
    {
        const NoteContent content = test::await(mock->content(noteID(n)));
        QStringList result;
        for (const NoteParagraph& paragraph : content.document.paragraphs)
            result.append(paragraph.plainText());
        return result;
    }

    // Types into paragraph 0 as the text view would.
    void type(const QString& text, qsizetype position = 0)
    {
        // Appends at the end and replaces all runs with one plain run, so styles and attachments
        // in that paragraph are lost.
        const QList<NoteRun> runs { NoteRun::plain(editor->paragraphs().at(position).plainText() + text) };
        editor->session()->setRuns(runs, position);
    }
};

} // namespace vantle::notchnotes
