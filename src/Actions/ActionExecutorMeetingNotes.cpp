// Meeting notes: reopen the note linked to an event, or make one from the
// template in the meeting-notes folder, log it, link it and, when the user
// wants it, name it in the event's own notes.
#include "Actions/ActionError.h"
#include "Actions/ActionExecutor.h"
#include "Actions/ActionItemRefs_p.h"
#include "Actions/MeetingNoteGate_p.h"
#include "Persistence/AppSettingKey.h"
#include "Persistence/LinkStore.h"
#include "Persistence/SettingsStore.h"
#include "Platform/CapturedTask.h"
#include "Providers/CalendarProviding.h"
#include "Providers/CalendarWriting.h"
#include "Providers/NotesProviding.h"
#include "Providers/NotesWriting.h"

#include <QCoroSignal>
#include <QUuid>

namespace vantle {

QCoro::Task<ActionOutcome> ActionExecutor::performCreateMeetingNote(
    EventID eventID, ActivityEntry::Origin origin, std::optional<QString> groupID)
{
    const std::optional<CalendarEvent> event = co_await m_calendarReading->event(eventID);
    if (!event)
        throw ActionError::notFound();
    const QString key = event->id.storageKey();

    // Two requests for one event would each miss the other's link and make
    // two notes; the later one waits and then finds the first one's note.
    while (const std::shared_ptr<MeetingNoteGate> busy = m_meetingNoteGates.value(key))
        co_await qCoro(busy.get(), &MeetingNoteGate::released);
    const auto gate = std::make_shared<MeetingNoteGate>();
    m_meetingNoteGates.insert(key, gate);

    QCoro::Task<ActionOutcome> creation = createMeetingNote(eventID, *event, origin, std::move(groupID));
    const Captured<ActionOutcome> created = co_await captured(std::move(creation));
    m_meetingNoteGates.remove(key);
    Q_EMIT gate->released();
    created.rethrow();
    co_return *created;
}

QCoro::Task<ActionOutcome> ActionExecutor::createMeetingNote(
    EventID eventID, CalendarEvent event, ActivityEntry::Origin origin, std::optional<QString> groupID)
{
    const ItemRef eventItem = ActionItemRefs::event(event.id);

    const QList<ItemLink> links = co_await m_links->links(eventItem);
    for (const ItemLink& link : links) {
        const ItemRef& other = link.otherEnd(eventItem);
        if (other.kind != ItemKind::note)
            continue;
        std::optional<NoteSummary> existing;
        try {
            const NotesObjectID linkedNote { other.id, std::nullopt, std::nullopt };
            existing = co_await fetchNoteSummary(linkedNote);
        } catch (const std::exception&) {
            // The newest linked note is gone: make a new one.
        }
        if (existing)
            co_return ActionOutcome { std::nullopt, other, QString::fromUtf8("Opened meeting note '%1'").arg(existing->title), false,
                true };
        break;
    }

    // A blank name (the settings field cleared) means the usual folder: a
    // folder named "" or "  " is one nobody could find again.
    QString folderName = m_settings->value<QString>(AppSettingKey::notesMeetingNotesFolderName);
    if (folderName.trimmed().isEmpty())
        folderName = QString::fromLatin1(kDefaultMeetingNotesFolderName);
    const QList<NoteAccount> accounts = co_await m_notesReading->accounts();
    if (accounts.isEmpty())
        throw ActionError::notFound();
    const NoteAccount& account = accounts.first();
    const QList<NoteFolder> folders = co_await m_notesReading->folders();
    std::optional<NoteFolder> folder;
    for (const NoteFolder& candidate : folders) {
        if (candidate.name == folderName && candidate.accountID == account.id) {
            folder = candidate;
            break;
        }
    }
    if (!folder) {
        NoteFolder made = co_await m_notesWriting->createFolder(folderName, account.id);
        folder = std::move(made);
    }

    const QString title = meetingNoteTitle(event);
    const NoteDraft draft { meetingNoteTemplate(title, event), folder->id };
    const QString group = groupID ? *groupID : QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();

    const NotesObjectID created = co_await m_notesWriting->createNote(draft);
    const NoteSnapshot snapshot = co_await takeNewNoteSnapshot(created, draft);
    Record noteRecord;
    noteRecord.item = ActionItemRefs::note(created);
    noteRecord.summary = QString::fromUtf8("Created meeting note '%1'").arg(title);
    noteRecord.afterJSON = recordedJson(snapshot, noteRecord.item, noteRecord.summary);
    const Tail noteTail { Action::createMeetingNote(eventID).typeName(), origin, group };
    const ActionOutcome outcome = co_await record(noteTail, noteRecord);

    co_await m_links->link(eventItem, noteRecord.item, m_now());

    const bool writeLink = m_settings->value<bool>(AppSettingKey::notesWriteLinkIntoEventNotes);
    if (!writeLink)
        co_return outcome;

    // The note's line goes over the event as stored now, not over the copy
    // read before the note was made: another program may have saved the
    // event meanwhile, and the notes are the only field this writes.
    const std::optional<CalendarEvent> current = co_await m_calendarReading->event(eventID);
    if (!current)
        co_return outcome;
    EventDraft eventDraft = EventDraft::from(*current);
    QStringList lines;
    if (current->notes && !current->notes->isEmpty())
        lines.append(*current->notes);
    lines.append(QString::fromUtf8("Vantle note: ") + title);
    eventDraft.notes = lines.join(QLatin1Char('\n'));
    const CalendarEvent updated = co_await m_calendarWriting->updateEvent(eventID, eventDraft, EventSpan::thisEvent);
    Record eventRecord;
    eventRecord.item = ActionItemRefs::event(updated.id);
    eventRecord.summary = QString::fromUtf8("Linked meeting note into '%1'").arg(updated.title);
    eventRecord.beforeJSON = recordedJson(*current, eventRecord.item, eventRecord.summary);
    eventRecord.afterJSON = recordedJson(updated, eventRecord.item, eventRecord.summary);
    const Tail eventTail { Action::updateEvent(eventID, eventDraft, EventSpan::thisEvent).typeName(), origin, group };
    co_await record(eventTail, eventRecord);
    co_return outcome;
}

} // namespace vantle

#include "moc_MeetingNoteGate_p.cpp"
