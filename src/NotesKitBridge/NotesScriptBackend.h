#pragma once

#include <QDateTime>

#include <memory>

namespace vantle {

class LocalNotesStore;
class ScriptBackend;
class ScriptHost;

// The script host's "Notes" application: the Notes script's nine handlers
// (ping, defaultFolder, listAll, createNote, setBody, moveNote, deleteNote,
// showInNotes, createFolder) run on our notes library. Reads go through the
// notes database reader, so a foreign library can still be listed; writes go
// through the store and fail on a foreign one. An identifier that names
// nothing raises -1728, as the scripted application would.
//
// "setBody" takes an optional third argument, the note's plain text as the
// caller last read it (its paragraphs joined by line feeds). When given, the
// stored text must still be that text when the write begins, inside the
// write itself; otherwise it raises noteChangedError and changes nothing.
class NotesScriptBackend
{
public:
    // The script's own number for a note that changed since it was read
    // (the notes app has none for it).
    static constexpr int noteChangedError = 1005;

    [[nodiscard]] static std::shared_ptr<ScriptBackend> make(std::shared_ptr<LocalNotesStore> store);
    // make() registered with `host` under "Notes".
    static void registerWith(ScriptHost& host, std::shared_ptr<LocalNotesStore> store);

    // Whole seconds from local midnight of 1 January 1970 to `date`'s local
    // wall-clock time (what the script's date arithmetic gives); 0 when it
    // does not fit a script integer.
    [[nodiscard]] static qint32 localSeconds(const QDateTime& date);
};

} // namespace vantle
