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
class NotesScriptBackend
{
public:
    [[nodiscard]] static std::shared_ptr<ScriptBackend> make(std::shared_ptr<LocalNotesStore> store);
    // make() registered with `host` under "Notes".
    static void registerWith(ScriptHost& host, std::shared_ptr<LocalNotesStore> store);

    // Whole seconds from local midnight of 1 January 1970 to `date`'s local
    // wall-clock time (what the script's date arithmetic gives); 0 when it
    // does not fit a script integer.
    [[nodiscard]] static qint32 localSeconds(const QDateTime& date);
};

} // namespace vantle
