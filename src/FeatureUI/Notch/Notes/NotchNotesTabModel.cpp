/*
 * Loads the access mode, folders and note summaries from a notes provider and turns them into
 * sorted card rows. fetch() stores each result through assign(), which signals only a real
 * difference. The signals for notes, folders and list choice, like the minute tick, lead to
 * refreshCards(), which filters and sorts anew and replaces the rows. After each wait fetch()
 * checks that the model still exists and its ticket is current, so an overtaken load stores
 * nothing more.
 */
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"

#include "CoreModels/DateText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "Providers/NotesProviding.h"

#include <QSet>

#include <algorithm>

namespace vantle {

namespace {

// refreshCards() fills its rows under these same names, so a role added here needs a value there.
QStringList cardRoles()
{
    return { QStringLiteral("noteId"), QStringLiteral("title"), QStringLiteral("snippet"), QStringLiteral("isLocked"),
        QStringLiteral("relativeTime"), QStringLiteral("thumbnailURL") };
}

} // namespace

// The clock parameter is moved into the base first, so the minute clock has to take it back
// through this->clock(). A missing or unknown stored list choice becomes the recent list.
NotchNotesTabModel::NotchNotesTabModel(
    std::shared_ptr<NotesProviding> provider, UserDefaults& defaults, std::shared_ptr<Clock> clock, QObject* parent)
    : NotchWatchedModel(CalendarHelper::current(), std::move(clock), parent)
    , m_provider(std::move(provider))
    , m_defaults(defaults)
    , m_minutes(std::make_unique<MinuteClock>(this->clock()))
    , m_list(fromRawValue<NotchNotesList>(readDefault(defaults, PreferenceKey::notchNotesList)).value_or(NotchNotesList::recent))
    , m_cards(cardRoles())
{
    connect(this, &NotchNotesTabModel::notesChanged, this, &NotchNotesTabModel::refreshCards);
    // The filter depends on the folders too: a folder that turns into Recently Deleted hides its
    // notes even when the summaries stay equal.
    connect(this, &NotchNotesTabModel::foldersChanged, this, &NotchNotesTabModel::refreshCards);
    connect(this, &NotchNotesTabModel::listChanged, this, &NotchNotesTabModel::refreshCards);
    // "2 min ago" moves on while the tab stays open, as the other lists' times do.
    connect(m_minutes.get(), &MinuteClock::nowChanged, this, &NotchNotesTabModel::refreshCards);
}

// Defined here, where MinuteClock is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
NotchNotesTabModel::~NotchNotesTabModel() = default;

// Stores before it signals, because the connected slots read the member and must find the new
// value.
template<class T, class Signal> void NotchNotesTabModel::assign(T& member, T value, Signal changed)
{
    if (member == value)
        return;
    member = std::move(value);
    emit(this->*changed)();
}

ChangeStream NotchNotesTabModel::changes()
{
    return m_provider->changes();
}

QCoro::Task<void> NotchNotesTabModel::fetch(ReloadGeneration::Ticket ticket)
{
    // The model can be destroyed during any wait below, hence the guarded pointer. The provider is
    // copied into the coroutine so that it outlives the model if need be.
    QPointer<NotchNotesTabModel> self(this);
    const std::shared_ptr<NotesProviding> provider = m_provider;
    // The pointer is tested first, so isCurrent() is not called on a destroyed model.
    const auto current = [&] { return self && self->isCurrent(ticket); };

    QCoro::Task<NotesAccessMode> reading = provider->accessMode();
    const NotesAccessMode mode = co_await std::move(reading);
    if (!current())
        co_return;
    assign(m_accessMode, mode, &NotchNotesTabModel::accessModeChanged);

    QList<NoteFolder> folders;
    try {
        QCoro::Task<QList<NoteFolder>> listing = provider->folders();
        folders = co_await std::move(listing);
    } catch (...) {
        // A failed listing counts as no folders, and the load still goes on to the notes.
        folders.clear();
    }
    if (!current())
        co_return;
    // Folders go in before the notes, so the card rebuild that follows notesChanged already
    // filters with the new folders.
    assign(m_folders, std::move(folders), &NotchNotesTabModel::foldersChanged);

    QList<NoteSummary> notes;
    try {
        const std::optional<NotesObjectID> everyFolder;
        QCoro::Task<QList<NoteSummary>> listing = provider->notes(everyFolder);
        notes = co_await std::move(listing);
    } catch (...) {
        notes.clear();
    }
    if (!current())
        co_return;
    assign(m_notes, std::move(notes), &NotchNotesTabModel::notesChanged);
    markLoaded(clock()->now());
    // The flag starts true and is not raised again for reloads, so its signal fires once, after
    // the first load that runs to the end.
    assign(m_isLoading, false, &NotchNotesTabModel::isLoadingChanged);
}

QList<NoteSummary> NotchNotesTabModel::notes(NotchNotesList list) const
{
    return notes(m_folders, m_notes, list);
}

// Works only on its arguments: filter, sort, then cut. With 40 notes, 5 of them in Recently
// Deleted, the recent list keeps 35 and shows 30; the pinned list has no limit.
QList<NoteSummary> NotchNotesTabModel::notes(const QList<NoteFolder>& folders, const QList<NoteSummary>& notes, NotchNotesList list)
{
    QSet<QString> deleted;
    for (const NoteFolder& folder : folders) {
        if (folder.kind == NoteFolder::Kind::recentlyDeleted)
            deleted.insert(folder.id.appleScriptID);
    }
    QList<NoteSummary> kept;
    for (const NoteSummary& note : notes) {
        if (list == NotchNotesList::pinned && !note.isPinned)
            continue;
        // A note without a folder cannot be matched to a deleted one and stays in.
        if (note.folderID && deleted.contains(note.folderID->appleScriptID))
            continue;
        kept.append(note);
    }
    // Two undated notes compare false both ways, which makes them equal as the sort requires.
    // Times of 10:00, none, 12:00, none come out as 12:00, 10:00, none, none.
    std::stable_sort(kept.begin(), kept.end(), [](const NoteSummary& a, const NoteSummary& b) {
        // No date counts as the distant past.
        if (!b.modificationDate)
            return a.modificationDate.has_value();
        if (!a.modificationDate)
            return false;
        return *a.modificationDate > *b.modificationDate;
    });
    // Cutting has to wait for the sort; earlier it would drop notes by the provider's order
    // instead of by age.
    if (list == NotchNotesList::recent && kept.size() > recentLimit)
        kept.resize(recentLimit);
    return kept;
}

// Searches the unfiltered notes, so it also finds a note that the cards leave out, such as an
// older one beyond the recent limit.
std::optional<NoteSummary> NotchNotesTabModel::note(const QString& appleScriptID) const
{
    for (const NoteSummary& note : m_notes) {
        if (note.id.appleScriptID == appleScriptID)
            return note;
    }
    return std::nullopt;
}

QString NotchNotesTabModel::bannerText() const
{
    return bannerText(m_accessMode);
}

// Full access matches neither branch and gives the empty text, which means no banner. The message
// for unavailable access is passed on unchanged.
QString NotchNotesTabModel::bannerText(const NotesAccessMode& mode)
{
    if (const auto* limited = std::get_if<NotesAccessMode::Limited>(&mode.value)) {
        switch (limited->reason) {
        case NotesAccessMode::LimitedReason::noFullDiskAccess:
            return QStringLiteral("Limited mode: allow access to the notes library in Vantle's Settings > Permissions.");
        case NotesAccessMode::LimitedReason::schemaMismatch:
            return QStringLiteral("Limited mode: note format changed.");
        case NotesAccessMode::LimitedReason::switchedOff:
            return QStringLiteral("Limited mode: reading the notes library is switched off.");
        }
    }
    if (const auto* unavailable = std::get_if<NotesAccessMode::Unavailable>(&mode.value))
        return unavailable->message;
    return {};
}

void NotchNotesTabModel::setListName(const QString& name)
{
    // An unknown name is mapped to recent before the comparison, so it neither writes nor signals
    // when recent is already chosen.
    const NotchNotesList list = fromRawValue<NotchNotesList>(name).value_or(NotchNotesList::recent);
    if (list == m_list)
        return;
    // Set before the signal, since refreshCards() runs from listChanged() and reads m_list.
    m_list = list;
    writeDefault(m_defaults, PreferenceKey::notchNotesList, rawValue(list));
    emit listChanged();
}

void NotchNotesTabModel::refreshCards()
{
    // One clock reading serves all rows, so their relative times agree with each other.
    const QDateTime now = clock()->now();
    QList<KeyedListModel::Row> rows;
    for (const NoteSummary& note : notes(m_list)) {
        const QString relative = note.modificationDate ? DateText::relativeToMinute(*note.modificationDate, now, calendar()) : QString();
        rows.append({ note.id.appleScriptID,
            {
                { QStringLiteral("noteId"), note.id.appleScriptID },
                { QStringLiteral("title"), note.title },
                { QStringLiteral("snippet"), note.isLocked ? QStringLiteral("Locked") : note.snippet },
                { QStringLiteral("isLocked"), note.isLocked },
                { QStringLiteral("relativeTime"), relative },
                { QStringLiteral("thumbnailURL"), note.thumbnailURL.value_or(QUrl()) },
            } });
    }
    m_cards.setRows(std::move(rows));
}

void NotchNotesTabModel::requestCloudSync()
{
    requestSync(m_provider);
}

// Static, with the provider by value: the caller drops the task, and the request can outlive the
// model because the coroutine holds its own reference.
QCoro::Task<void> NotchNotesTabModel::requestSync(std::shared_ptr<NotesProviding> provider)
{
    QCoro::Task<void> requesting = provider->requestCloudSync();
    co_await std::move(requesting);
}

QString NotchNotesTabModel::noteSelection(const QString& appleScriptID)
{
    // Only the scripting id is known here, so the other two parts of the id stay empty.
    return storedText(ItemSelection::note(NotesObjectID { appleScriptID, std::nullopt, std::nullopt }));
}

void NotchNotesTabModel::openInNotes(const QString& appleScriptID)
{
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    // The container reports a failure as a toast.
    NotesObjectID id { appleScriptID, std::nullopt, std::nullopt };
    // A loaded note supplies its full id; for one not loaded, the id built from the scripting id
    // alone is used.
    if (const auto found = note(appleScriptID))
        id = found->id;
    services->openInNotes(id);
}

} // namespace vantle

#include "moc_NotchNotesTabModel.cpp"
