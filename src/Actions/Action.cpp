/*
 * Derives three things from an action's payload: the name the activity log stores, whether it is a
 * deletion, and a hash that agrees with operator==. Naming and hashing go through std::visit with
 * one lambda for each case, so a new case without its lambda fails to compile. The deletion test
 * is a plain list of types and gives no such help: a new deletion has to be added there by hand.
 */
#include "Actions/Action.h"

#include "CoreModels/Hashing.h"
#include "CoreModels/Overloaded.h"

namespace vantle {

// Picks the name by the type the payload holds, with no fallback for an unknown one. The names are
// stored in the log, so changing one would cut off the entries already written under it.
QString Action::typeName() const
{
    return std::visit(Overloaded {
                          [](const CreateEvent&) { return QStringLiteral("createEvent"); },
                          [](const UpdateEvent&) { return QStringLiteral("updateEvent"); },
                          [](const DeleteEvent&) { return QStringLiteral("deleteEvent"); },
                          [](const CreateReminder&) { return QStringLiteral("createReminder"); },
                          [](const UpdateReminder&) { return QStringLiteral("updateReminder"); },
                          [](const SetReminderCompleted& a) {
                              // One payload type has two names here: completed = true gives
                              // "completeReminder", false gives "uncompleteReminder". Pinning
                              // below follows the same pattern.
                              return a.completed ? QStringLiteral("completeReminder") : QStringLiteral("uncompleteReminder");
                          },
                          [](const DeleteReminder&) { return QStringLiteral("deleteReminder"); },
                          [](const CreateReminderList&) { return QStringLiteral("createReminderList"); },
                          [](const RenameReminderList&) { return QStringLiteral("renameReminderList"); },
                          [](const DeleteReminderList&) { return QStringLiteral("deleteReminderList"); },
                          [](const CreateNote&) { return QStringLiteral("createNote"); },
                          [](const UpdateNoteBody&) { return QStringLiteral("updateNoteBody"); },
                          [](const AppendToNote&) { return QStringLiteral("appendToNote"); },
                          [](const MoveNote&) { return QStringLiteral("moveNote"); },
                          [](const DeleteNote&) { return QStringLiteral("deleteNote"); },
                          [](const SetNotePinned& a) { return a.pinned ? QStringLiteral("pinNote") : QStringLiteral("unpinNote"); },
                          [](const CreateMeetingNote&) { return QStringLiteral("createMeetingNote"); },
                          [](const CreateLinkedReminder&) { return QStringLiteral("createLinkedReminder"); },
                      },
        payload);
}

// True for the same four cases whose type names start with "delete"; keep the two in step. Moving
// a note or unpinning it does not count.
bool Action::isDestructive() const
{
    return std::holds_alternative<DeleteEvent>(payload) || std::holds_alternative<DeleteReminder>(payload)
        || std::holds_alternative<DeleteReminderList>(payload) || std::holds_alternative<DeleteNote>(payload);
}

// Must take in nothing that operator== ignores, or two equal actions could land in different hash
// buckets.
size_t qHash(const Action& value, size_t seed)
{
    HashBuilder hash(seed);
    // The index goes in first because some cases carry the same fields: creating a list named "x"
    // and deleting a list whose id is "x" would otherwise feed the builder the same single string.
    hash.add(value.payload.index());
    std::visit(Overloaded {
                   [&](const Action::CreateEvent& a) { hash.add(a.draft); },
                   [&](const Action::UpdateEvent& a) { hash.addAll(a.id, a.draft, a.span, a.base); },
                   [&](const Action::DeleteEvent& a) { hash.addAll(a.id, a.span); },
                   [&](const Action::CreateReminder& a) { hash.add(a.draft); },
                   [&](const Action::UpdateReminder& a) { hash.addAll(a.id, a.draft, a.base); },
                   [&](const Action::SetReminderCompleted& a) { hash.addAll(a.id, a.completed); },
                   [&](const Action::DeleteReminder& a) { hash.add(a.id); },
                   [&](const Action::CreateReminderList& a) { hash.add(a.name); },
                   [&](const Action::RenameReminderList& a) { hash.addAll(a.listID, a.to); },
                   [&](const Action::DeleteReminderList& a) { hash.add(a.listID); },
                   [&](const Action::CreateNote& a) { hash.add(a.draft); },
                   [&](const Action::UpdateNoteBody& a) { hash.addAll(a.noteID, a.document); },
                   [&](const Action::AppendToNote& a) { hash.addAll(a.noteID, a.text); },
                   [&](const Action::MoveNote& a) { hash.addAll(a.noteID, a.to); },
                   [&](const Action::DeleteNote& a) { hash.add(a.noteID); },
                   [&](const Action::SetNotePinned& a) { hash.addAll(a.noteID, a.pinned); },
                   [&](const Action::CreateMeetingNote& a) { hash.add(a.eventID); },
                   [&](const Action::CreateLinkedReminder& a) { hash.addAll(a.draft, a.linkedTo); },
               },
        value.payload);
    return hash.value();
}

} // namespace vantle
