#include "AppleScriptBridge/ProviderScripts.h"

namespace vantle {

namespace ProviderScripts {

QString notesScript()
{
    // listAll carries its structure in nested lists only (no delimiters to
    // escape): {accounts, folders, notes}; dates are whole seconds from local
    // midnight of 1 January 1970, and one unreadable property of a note falls
    // back for that note alone.
    return QStringLiteral(R"script(on ping()
    return true
end ping

on defaultFolder()
    tell application "Notes"
        with timeout of 15 seconds
            return (id of folder "Notes" of default account) as string
        end timeout
    end tell
end defaultFolder

on listAll()
    set epoch to current date
    set year of epoch to 1970
    set month of epoch to January
    set day of epoch to 1
    set time of epoch to 0
    set accountRows to {}
    set folderRows to {}
    set noteRows to {}
    tell application "Notes"
        with timeout of 60 seconds
            repeat with acct in accounts
                set accountID to (id of acct) as string
                set end of accountRows to {accountID, name of acct}
                repeat with fldr in folders of acct
                    set end of folderRows to {(id of fldr) as string, name of fldr, accountID}
                end repeat
                repeat with aNote in notes of acct
                    set folderID to ""
                    try
                        set folderID to (id of container of aNote) as string
                    end try
                    set isLocked to false
                    try
                        set isLocked to password protected of aNote
                    end try
                    set bodyText to ""
                    if not isLocked then
                        try
                            set bodyText to plaintext of aNote
                        end try
                    end if
                    set createdSeconds to 0
                    try
                        set createdSeconds to (creation date of aNote) - epoch
                    end try
                    set modifiedSeconds to 0
                    try
                        set modifiedSeconds to (modification date of aNote) - epoch
                    end try
                    if isLocked then
                        set lockedNumber to 1
                    else
                        set lockedNumber to 0
                    end if
                    set end of noteRows to {(id of aNote) as string, name of aNote, folderID, accountID, createdSeconds, modifiedSeconds, bodyText, lockedNumber}
                end repeat
            end repeat
        end timeout
    end tell
    return {accountRows, folderRows, noteRows}
end listAll

on createNote(folderID, bodyHTML)
    tell application "Notes"
        with timeout of 30 seconds
            set targetFolder to folder id folderID
            set newNote to make new note at targetFolder with properties {body:bodyHTML}
            return (id of newNote) as string
        end timeout
    end tell
end createNote

on setBody(noteID, bodyHTML, expectedText)
    tell application "Notes"
        with timeout of 30 seconds
            set targetNote to note id noteID
            if expectedText is not missing value and (plaintext of targetNote) is not expectedText then
                error "The note changed in Notes" number 1005
            end if
            set body of targetNote to bodyHTML
        end timeout
    end tell
    return "ok"
end setBody

on moveNote(noteID, folderID)
    tell application "Notes"
        with timeout of 30 seconds
            move note id noteID to folder id folderID
        end timeout
    end tell
    return "ok"
end moveNote

on deleteNote(noteID)
    tell application "Notes"
        with timeout of 30 seconds
            delete note id noteID
        end timeout
    end tell
    return "ok"
end deleteNote

on showInNotes(noteID)
    tell application "Notes"
        activate
        try
            show note id noteID
        end try
    end tell
    return "ok"
end showInNotes

on createFolder(folderName, accountID)
    tell application "Notes"
        with timeout of 15 seconds
            set acct to account id accountID
            set newFolder to make new folder at acct with properties {name:folderName}
            return (id of newFolder) as string
        end timeout
    end tell
end createFolder
)script");
}

QString remindersFlagScript()
{
    // Eight lines, four spaces per level, no final line feed.
    return QStringLiteral("on setFlagged(reminderID, flagValue)\n"
                          "    tell application \"Reminders\"\n"
                          "        with timeout of 15 seconds\n"
                          "            set flagged of reminder id reminderID to flagValue\n"
                          "        end timeout\n"
                          "    end tell\n"
                          "    return true\n"
                          "end setFlagged");
}

} // namespace ProviderScripts
} // namespace vantle
