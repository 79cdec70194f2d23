/*
 * Registers the two script backends with the shared ScriptHost on construction and takes them out
 * again on destruction. A null m_notes marks that the Notes half was never registered.
 */
#include "App/ScriptBackends.h"

#include "NotesKitBridge/LocalNotesStore.h"
#include "NotesKitBridge/NotesLibraryError.h"
#include "NotesKitBridge/NotesScriptBackend.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/Scripting/ScriptHost.h"
#include "RemindersStore/RemindersScriptBackend.h"

namespace vantle {

VANTLE_DEFINE_LOG(lcBackends, "App.ScriptBackends")

namespace {
// Used for unregistering only, so they must equal the names the backends register under.
const QString kNotes = QStringLiteral("Notes");
const QString kReminders = QStringLiteral("Reminders");
} // namespace

ScriptBackends::ScriptBackends(QObject* parent)
    : QObject(parent)
{
    ScriptHost& host = ScriptHost::shared();
    RemindersScriptBackend::registerWith(host, CalendarStore::shared());
    // Reminders is already registered at this point, so a library that fails to open costs only
    // the Notes backend and construction still completes.
    try {
        m_notes = std::make_shared<LocalNotesStore>(Paths::notesLibraryFile());
    } catch (const NotesLibraryError& error) {
        qCCritical(lcBackends, "The notes library could not be opened: %s", qUtf8Printable(error.errorDescription()));
        return;
    }
    // Connected before the backend is registered, so no script can ask to show a note while nobody
    // listens.
    connect(m_notes.get(), &LocalNotesStore::showRequested, this, &ScriptBackends::showNoteRequested);
    NotesScriptBackend::registerWith(host, m_notes);
}

ScriptBackends::~ScriptBackends()
{
    ScriptHost& host = ScriptHost::shared();
    host.unregisterBackend(kReminders);
    if (m_notes)
        host.unregisterBackend(kNotes);
}

} // namespace vantle

#include "moc_ScriptBackends.cpp"
