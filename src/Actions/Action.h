/*
 * Describes a requested change as a value: a variant holding one of the case structs, built
 * through the static factories and read back by type. Nothing here touches a store; the executor
 * looks at the payload's type, carries the change out and takes the log's action type from it.
 * Cases compare field by field, and the variant compares its index first, so two actions are equal
 * only when both the kind of change and its data match.
 */
#pragma once

#include "CoreModels/EventDraft.h"
#include "CoreModels/EventID.h"
#include "CoreModels/EventSpan.h"
#include "CoreModels/ItemRef.h"
#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteDraft.h"
#include "CoreModels/NotesObjectID.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderID.h"

#include <QString>

#include <optional>
#include <variant>

namespace vantle {

// One change to the user's calendars, reminders, lists or notes, as the
// interface hands it to the executor. The set of cases is closed; each case's
// type name is what the activity log stores, and a name starting "delete"
// marks the entries the trash lists and undo re-creates without a conflict
// check. Actions are never encoded: the log keeps snapshots of items instead.
struct Action {
    // Each case defines its own operator== because std::variant can be compared only when all its
    // alternatives can, and Action's defaulted comparison rests on that.
    struct CreateEvent {
        EventDraft draft;
        friend bool operator==(const CreateEvent&, const CreateEvent&) = default;
    };
    // The executor reads the stored event before it writes, so an id that no longer exists ends in
    // notFound instead of a write.
    struct UpdateEvent {
        EventID id;
        EventDraft draft;
        // How many occurrences of a series the edit reaches. The executor saves it in the undo
        // snapshot along with the id, since the event alone does not tell.
        EventSpan span = EventSpan::thisEvent;
        // What the edit started from: given, only the fields the draft
        // changed from it are written over the event as it is stored now.
        std::optional<EventDraft> base;
        friend bool operator==(const UpdateEvent&, const UpdateEvent&) = default;
    };
    struct DeleteEvent {
        EventID id;
        // Saved with the deleted event's snapshot, so that undo can tell one removed occurrence
        // from a larger part of the series.
        EventSpan span = EventSpan::thisEvent;
        friend bool operator==(const DeleteEvent&, const DeleteEvent&) = default;
    };
    struct CreateReminder {
        ReminderDraft draft;
        friend bool operator==(const CreateReminder&, const CreateReminder&) = default;
    };
    struct UpdateReminder {
        ReminderID id;
        ReminderDraft draft;
        // As UpdateEvent's.
        std::optional<ReminderDraft> base;
        friend bool operator==(const UpdateReminder&, const UpdateReminder&) = default;
    };
    // Sets a state and does not toggle it: completing a reminder that is already completed still
    // asks for completed = true and is logged as "completeReminder".
    struct SetReminderCompleted {
        ReminderID id;
        bool completed = false;
        friend bool operator==(const SetReminderCompleted&, const SetReminderCompleted&) = default;
    };
    struct DeleteReminder {
        ReminderID id;
        friend bool operator==(const DeleteReminder&, const DeleteReminder&) = default;
    };
    // The executor trims the name and refuses one that is blank, so this struct may hold text that
    // never reaches the provider.
    struct CreateReminderList {
        QString name;
        friend bool operator==(const CreateReminderList&, const CreateReminderList&) = default;
    };
    struct RenameReminderList {
        QString listID;
        // The new name, trimmed and checked by the executor in the same way as the name of a new
        // list.
        QString to;
        friend bool operator==(const RenameReminderList&, const RenameReminderList&) = default;
    };
    // Takes the list's reminders with it; the executor reads them before the deletion and saves
    // them in the same snapshot as the list.
    struct DeleteReminderList {
        QString listID;
        friend bool operator==(const DeleteReminderList&, const DeleteReminderList&) = default;
    };
    struct CreateNote {
        // A draft without a folder gets the default folder from the settings when one is set;
        // otherwise the provider is left to choose.
        NoteDraft draft;
        friend bool operator==(const CreateNote&, const CreateNote&) = default;
    };
    // Has no base, unlike the event and reminder edits, so the document replaces the body without
    // being merged with what is stored.
    struct UpdateNoteBody {
        NotesObjectID noteID;
        NoteDocument document;
        friend bool operator==(const UpdateNoteBody&, const UpdateNoteBody&) = default;
    };
    // Can be undone only when the body could be read before the text was added; the executor marks
    // the entry accordingly.
    struct AppendToNote {
        NotesObjectID noteID;
        QString text;
        friend bool operator==(const AppendToNote&, const AppendToNote&) = default;
    };
    struct MoveNote {
        NotesObjectID noteID;
        NotesObjectID to;
        friend bool operator==(const MoveNote&, const MoveNote&) = default;
    };
    struct DeleteNote {
        NotesObjectID noteID;
        friend bool operator==(const DeleteNote&, const DeleteNote&) = default;
    };
    struct SetNotePinned {
        NotesObjectID noteID;
        bool pinned = false;
        friend bool operator==(const SetNotePinned&, const SetNotePinned&) = default;
    };
    // Carries just the event. Its perform step writes its own log entries, so "createMeetingNote"
    // is not the type those entries bear.
    struct CreateMeetingNote {
        EventID eventID;
        friend bool operator==(const CreateMeetingNote&, const CreateMeetingNote&) = default;
    };
    struct CreateLinkedReminder {
        ReminderDraft draft;
        // May be an event, a reminder or a note. A reminder list is refused before the reminder is
        // created, because the links table cannot hold one.
        ItemRef linkedTo;
        friend bool operator==(const CreateLinkedReminder&, const CreateLinkedReminder&) = default;
    };

    // In the vocabulary's order; the index is part of equality and hashing.
    using Payload = std::variant<CreateEvent, UpdateEvent, DeleteEvent, CreateReminder, UpdateReminder, SetReminderCompleted,
        DeleteReminder, CreateReminderList, RenameReminderList, DeleteReminderList, CreateNote, UpdateNoteBody, AppendToNote, MoveNote,
        DeleteNote, SetNotePinned, CreateMeetingNote, CreateLinkedReminder>;

    Payload payload;

    // The factories fill the structs by position, so the order of arguments inside the braces must
    // follow the order of the fields. Reordering two fields of the same type, such as listID and
    // to, would still compile and swap their values.
    [[nodiscard]] static Action createEvent(EventDraft draft) { return { CreateEvent { std::move(draft) } }; }
    // Leaving out base asks for the whole draft to be written; passing the draft the editor opened
    // with asks for a merge with the stored event.
    [[nodiscard]] static Action updateEvent(EventID id, EventDraft draft, EventSpan span, std::optional<EventDraft> base = std::nullopt)
    {
        return { UpdateEvent { std::move(id), std::move(draft), span, std::move(base) } };
    }
    [[nodiscard]] static Action deleteEvent(EventID id, EventSpan span) { return { DeleteEvent { std::move(id), span } }; }
    [[nodiscard]] static Action createReminder(ReminderDraft draft) { return { CreateReminder { std::move(draft) } }; }
    // Base works as it does for updateEvent: without it, the whole draft replaces the stored
    // fields.
    [[nodiscard]] static Action updateReminder(ReminderID id, ReminderDraft draft, std::optional<ReminderDraft> base = std::nullopt)
    {
        return { UpdateReminder { std::move(id), std::move(draft), std::move(base) } };
    }
    [[nodiscard]] static Action setReminderCompleted(ReminderID id, bool completed)
    {
        return { SetReminderCompleted { std::move(id), completed } };
    }
    [[nodiscard]] static Action deleteReminder(ReminderID id) { return { DeleteReminder { std::move(id) } }; }
    [[nodiscard]] static Action createReminderList(QString name) { return { CreateReminderList { std::move(name) } }; }
    [[nodiscard]] static Action renameReminderList(QString listID, QString to)
    {
        return { RenameReminderList { std::move(listID), std::move(to) } };
    }
    [[nodiscard]] static Action deleteReminderList(QString listID) { return { DeleteReminderList { std::move(listID) } }; }
    [[nodiscard]] static Action createNote(NoteDraft draft) { return { CreateNote { std::move(draft) } }; }
    [[nodiscard]] static Action updateNoteBody(NotesObjectID noteID, NoteDocument document)
    {
        return { UpdateNoteBody { std::move(noteID), std::move(document) } };
    }
    [[nodiscard]] static Action appendToNote(NotesObjectID noteID, QString text)
    {
        return { AppendToNote { std::move(noteID), std::move(text) } };
    }
    [[nodiscard]] static Action moveNote(NotesObjectID noteID, NotesObjectID to)
    {
        return { MoveNote { std::move(noteID), std::move(to) } };
    }
    [[nodiscard]] static Action deleteNote(NotesObjectID noteID) { return { DeleteNote { std::move(noteID) } }; }
    [[nodiscard]] static Action setNotePinned(NotesObjectID noteID, bool pinned) { return { SetNotePinned { std::move(noteID), pinned } }; }
    [[nodiscard]] static Action createMeetingNote(EventID eventID) { return { CreateMeetingNote { std::move(eventID) } }; }
    [[nodiscard]] static Action createLinkedReminder(ReminderDraft draft, ItemRef linkedTo)
    {
        return { CreateLinkedReminder { std::move(draft), std::move(linkedTo) } };
    }

    // The activity log's action type: one of 20 names (completing and
    // pinning choose their name by the flag).
    [[nodiscard]] QString typeName() const;
    // The four deletions.
    [[nodiscard]] bool isDestructive() const;

    friend bool operator==(const Action&, const Action&) = default;
};

// Declared in the type's own namespace so that QHash and QSet find it by argument-dependent
// lookup.
[[nodiscard]] size_t qHash(const Action& value, size_t seed = 0);

} // namespace vantle
