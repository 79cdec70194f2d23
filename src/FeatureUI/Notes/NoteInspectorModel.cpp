/*
 * Loads one note for the inspector and derives its display texts. appear() starts following the
 * provider and calls load(), which publishes in three stages: the summary, the body, then the
 * folder names. Provider changes come back through reloadShown(), and a new note ID on screen
 * through appear(). Each load takes a ticket from m_loads and tests it after every wait, so a
 * newer load or disappear() silences it. The two open actions work from the note ID alone and need
 * no finished load.
 */
#include "FeatureUI/Notes/NoteInspectorModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Notes/InstalledServices_p.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/NotesProviding.h"

#include <QPointer>

namespace vantle {

namespace {

NoteInspectorModel::Seams installedSeams()
{
    AppServices* services = &notes::installedServices();
    NoteInspectorModel::Seams seams;
    seams.notes = services->notes();
    // The closure may outlive the services, so it holds a guarded pointer and does nothing once
    // they are gone.
    QPointer<AppServices> target(services);
    seams.openInNotes = [target](NotesObjectID id) {
        if (!target)
            return;
        // QCoro tasks start at the call and run on after the task object is dropped, so nothing
        // waits for the opening here.
        QCoro::Task<void> opening = target->openInNotes(std::move(id));
        Q_UNUSED(opening);
    };
    seams.now = [] { return MinuteClock::defaultClock()->now(); };
    return seams;
}

// Only the script identifier is filled in. load() uses this ID to find the summary, then reads the
// body with the ID the provider gave.
NotesObjectID inspectedID(const QString& appleScriptID)
{
    NotesObjectID id;
    id.appleScriptID = appleScriptID;
    return id;
}

} // namespace

NoteInspectorModel::NoteInspectorModel(QObject* parent)
    : NoteInspectorModel(installedSeams(), notes::installedNavigation(), parent)
{ }

NoteInspectorModel::NoteInspectorModel(Seams seams, NavigationModel& navigation, QObject* parent)
    : QObject(parent)
    , m_seams(std::move(seams))
    , m_navigation(navigation)
{
    if (!m_seams.now)
        m_seams.now = [] { return MinuteClock::defaultClock()->now(); };
}

NoteInspectorModel::~NoteInspectorModel() = default;

// Off screen this only stores the ID; reading waits for appear().
void NoteInspectorModel::setNoteID(const QString& noteID)
{
    if (noteID == m_noteID)
        return;
    m_noteID = noteID;
    emit noteIDChanged();
    // Handed another note while on screen: that note is loaded.
    if (m_onScreen)
        appear();
}

// Empty means no summary has been found, while a note without a title reads "New Note".
QString NoteInspectorModel::title() const
{
    if (!m_summary)
        return {};
    return m_summary->title.isEmpty() ? QStringLiteral("New Note") : m_summary->title;
}

QString NoteInspectorModel::folderName() const
{
    // Empty also while the folder names are still being read, as they arrive last in load().
    if (!m_summary || !m_summary->folderID)
        return {};
    return m_folderNames.value(m_summary->folderID->appleScriptID);
}

QString NoteInspectorModel::updatedText() const
{
    if (!m_summary || !m_summary->modificationDate)
        return {};
    return DateText::relative(*m_summary->modificationDate, m_seams.now(), m_seams.calendar);
}

QString NoteInspectorModel::previewText() const
{
    return showsPreview() ? m_content->document.plainText() : QString();
}

void NoteInspectorModel::appear()
{
    m_onScreen = true;
    // A note moved, deleted or edited elsewhere shows here as it is now.
    if (!m_follower.isStarted() && m_seams.notes) {
        // The follower is started once per stay on screen, because setNoteID() calls appear()
        // again for each new note. The closure keeps its own share of the provider.
        m_follower.start([notes = m_seams.notes] { return notes->changes(); }, [this] { return reloadShown(); });
    }
    if (m_noteID.isEmpty())
        return;
    QCoro::Task<void> loading = load();
    Q_UNUSED(loading);
}

QCoro::Task<void> NoteInspectorModel::reloadShown()
{
    if (!m_onScreen || m_noteID.isEmpty())
        co_return;
    QCoro::Task<void> loading = load();
    co_await std::move(loading);
}

void NoteInspectorModel::disappear()
{
    // The flag stops later reloads, the follower stops reporting changes, and the invalidated
    // ticket stops loads already waiting. The values last shown stay.
    m_onScreen = false;
    m_follower.stop();
    m_loads.invalidate();
}

QCoro::Task<void> NoteInspectorModel::load()
{
    // The inspector can be destroyed during any wait below, so members are touched again only
    // after current() has tested this pointer and the ticket.
    const QPointer<NoteInspectorModel> self(this);
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    const std::shared_ptr<NotesProviding> notes = m_seams.notes;
    const NotesObjectID id = inspectedID(m_noteID);
    const auto current = [&] { return self && self->m_loads.isCurrent(ticket); };
    if (!notes)
        co_return;

    QCoro::Task<QList<NoteSummary>> listing = notes->notes(std::nullopt);
    const Captured<QList<NoteSummary>> listed = co_await captured(std::move(listing));
    if (!current())
        co_return;
    // Stays empty when the list could not be read or no longer holds the note, which makes
    // hasSummary() false.
    std::optional<NoteSummary> found;
    if (listed) {
        for (const NoteSummary& summary : *listed) {
            if (summary.id == id) {
                found = summary;
                break;
            }
        }
    }
    m_summary = found;
    emit changed();

    // A locked note's body is never asked for.
    if (m_summary && !m_summary->isLocked) {
        QCoro::Task<NoteContent> reading = notes->content(m_summary->id);
        Captured<NoteContent> body = co_await captured(std::move(reading));
        if (!current())
            co_return;
        // A failed read clears the body of an earlier load, so the preview goes away instead of
        // showing old text.
        self->m_content = body ? std::optional<NoteContent>(std::move(*body)) : std::nullopt;
        emit self->changed();
    }

    QCoro::Task<QList<NoteFolder>> folders = notes->folders();
    const Captured<QList<NoteFolder>> readFolders = co_await captured(std::move(folders));
    if (!current())
        co_return;
    QHash<QString, QString> names;
    if (readFolders) {
        for (const NoteFolder& folder : *readFolders) {
            // Should an identifier come twice, the first name stays.
            if (!names.contains(folder.id.appleScriptID))
                names.insert(folder.id.appleScriptID, folder.name);
        }
    }
    self->m_folderNames = std::move(names);
    emit self->changed();
}

void NoteInspectorModel::openInNotesPage()
{
    if (m_noteID.isEmpty())
        return;
    m_navigation.setSection(SidebarSection::notes);
    m_navigation.setSelection(ItemSelection::note(inspectedID(m_noteID)));
}

void NoteInspectorModel::openInNotes()
{
    if (!m_noteID.isEmpty() && m_seams.openInNotes)
        m_seams.openInNotes(inspectedID(m_noteID));
}

} // namespace vantle

#include "moc_NoteInspectorModel.cpp"
