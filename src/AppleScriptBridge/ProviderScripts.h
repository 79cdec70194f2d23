#pragma once

#include <QString>

namespace vantle {

// The script texts the providers run through their bridges. The script host
// reads them for their handler declarations and the application each one
// addresses, so the names and parameters here are the contract with the
// backends that stand in for those applications.
namespace ProviderScripts {

// Addressed to "Notes". Handlers, in order: ping(), defaultFolder(),
// listAll(), createNote(folderID, bodyHTML),
// setBody(noteID, bodyHTML, expectedText), moveNote(noteID, folderID),
// deleteNote(noteID), showInNotes(noteID), createFolder(folderName,
// accountID). setBody's expectedText is the note's plain text as last read,
// or missing value; when the note no longer holds it, setBody raises error
// 1005 and changes nothing.
[[nodiscard]] QString notesScript();

// Addressed to "Reminders": setFlagged(reminderID, flagValue), where
// reminderID is "x-apple-reminder://" followed by the calendar item
// identifier; returns true.
[[nodiscard]] QString remindersFlagScript();

} // namespace ProviderScripts
} // namespace vantle
