/*
 * Builds an ActionExecutor on mock calendar, reminders and notes providers, an in-memory database
 * and a fixed clock, for tests that perform and undo actions. The executor reaches the mocks
 * through failing wrappers that share one failures object, while the fixture keeps the bare mocks.
 * The add helpers therefore seed data directly, past both the executor and the wrappers, whereas
 * perform and undo take the full path. Entries are read back from the same log the executor was
 * given.
 */
#include "ExecutorFixture.h"

#include "Persistence/ActivityLogStore.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "support/TestSupport.h"

namespace vantle::test {

NotesObjectID noteID(const QString& id)
{
    return { id, std::nullopt, std::nullopt };
}

// Built on the first call and then shared by every fixture in the process, so the reference stays
// valid after a fixture is gone. Its account identifier must match the account made in the
// constructor.
const NoteFolder& ExecutorFixture::notesFolder()
{
    static const NoteFolder folder { noteID(QStringLiteral("x-folder-1")), QStringLiteral("Notes"), noteID(QStringLiteral("x-account-1")),
        std::nullopt, NoteFolder::Kind::regular };
    return folder;
}

// A second folder in the same account, with its own identifier, so a note can be moved between two
// known folders.
const NoteFolder& ExecutorFixture::archiveFolder()
{
    static const NoteFolder folder { noteID(QStringLiteral("x-folder-2")), QStringLiteral("Archive"), noteID(QStringLiteral("x-account-1")),
        std::nullopt, NoteFolder::Kind::regular };
    return folder;
}

// The log, links and settings initialisers dereference database, and members are initialised in
// declaration order, so database has to be declared ahead of those three.
ExecutorFixture::ExecutorFixture()
    : clock(std::make_shared<FixedClock>(utc(2025, 3, 3, 8, 0)))
    , database(AppDatabase::inMemory())
    , log(std::make_shared<ActivityLogStore>(*database))
    , links(std::make_shared<LinkStore>(*database))
    , settings(std::make_shared<SettingsStore>(database->writer()))
{
    const CalendarSourceSummary source { QStringLiteral("src-1"), QStringLiteral("Local") };
    calendar = std::make_shared<MockCalendarProvider>(ProviderAuthorization::fullAccess,
        QList<CalendarSummary> {
            { QStringLiteral("cal-1"), QStringLiteral("Work"), QStringLiteral("#0000FF"), source, CalendarEntity::event, true } },
        QList<CalendarEvent> {}, std::nullopt, clock);
    reminders = std::make_shared<MockRemindersProvider>(ProviderAuthorization::fullAccess,
        QList<CalendarSummary> {
            { QStringLiteral("list-1"), QStringLiteral("Tasks"), QStringLiteral("#00FF00"), source, CalendarEntity::reminder, true } },
        QList<Reminder> {}, std::nullopt, clock);
    const NoteAccount account { noteID(QStringLiteral("x-account-1")), QStringLiteral("iCloud") };
    notes = std::make_shared<MockNotesProvider>(QList<NoteAccount> { account }, QList<NoteFolder> { notesFolder(), archiveFolder() },
        QList<MockNotesProvider::Note> {}, QSet<NotesObjectID> {}, NotesAccessMode::full(), clock);
    // The lambda holds its own shared pointer to the clock the mocks use, so executor and
    // providers agree on the time.
    executor = std::make_unique<ActionExecutor>(std::make_shared<FailingCalendarProvider>(calendar, failures),
        std::make_shared<FailingRemindersProvider>(reminders, failures), std::make_shared<FailingNotesProvider>(notes, failures), log,
        links, settings, [c = clock] { return c->now(); });
}

ExecutorFixture::~ExecutorFixture() = default;

ActionOutcome ExecutorFixture::perform(const Action& action, std::optional<QString> groupID)
{
    // Every action performed through the fixture is recorded with the ui origin.
    return await(executor->perform(action, ActivityEntry::Origin::ui, std::move(groupID)));
}

ActivityEntry ExecutorFixture::entry(qint64 id)
{
    const auto found = await(log->entry(id));
    // An unknown id throws, so the test stops here and never dereferences an empty optional.
    if (!found)
        throw std::runtime_error("no such entry");
    return *found;
}

QList<ActivityEntry> ExecutorFixture::allEntries()
{
    return await(log->entries(std::nullopt, std::nullopt, std::nullopt, 1000));
}

void ExecutorFixture::undo(qint64 id, bool force)
{
    await(executor->undo(id, force));
}

// Makes a half-hour event in the one calendar the constructor sets up: 1800 seconds, so a start of
// 09:00 ends at 09:30.
CalendarEvent ExecutorFixture::addEvent(const QString& title, const QDateTime& start)
{
    EventDraft draft;
    draft.title = title;
    draft.calendarID = QStringLiteral("cal-1");
    draft.start = start;
    draft.end = start.addSecs(1800);
    return await(calendar->createEvent(draft));
}

// The constructor creates a single list, list-1.
Reminder ExecutorFixture::addReminder(const QString& title, const QString& listID)
{
    ReminderDraft draft;
    draft.title = title;
    draft.listID = listID;
    return await(reminders->createReminder(draft));
}

MockNotesProvider::Note ExecutorFixture::addNote(const QString& id, const QString& title, const QString& body, const NoteFolder& folder)
{
    // The mock keeps notes as given at construction only, so notes are made
    // through its writer and found again by title.
    const NotesObjectID made = await(notes->createNote(NoteDraft::fromTitle(title, body, folder.id)));
    (void)id;
    const auto summaries = await(notes->notes(std::nullopt));
    for (const NoteSummary& summary : summaries) {
        // The match is on the identifier createNote returned, so two notes with the same title are
        // not confused. The document is fetched only for that match.
        if (summary.id == made)
            return { summary, await(notes->content(made)).document };
    }
    throw std::runtime_error("note not listed");
}

} // namespace vantle::test
