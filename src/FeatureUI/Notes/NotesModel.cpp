/*
 * Keeps the notes list behind the notes page. start() follows the provider's changes, which lead
 * after a pause to load(); load() reads everything and hands it to publish(). The setters and
 * search results change one input and have rebuildDisplayed() work out the filtered, sorted rows
 * from all inputs together. m_lastNotesRead holds the notes as the provider gave them, while
 * m_notes also carries moves, deletes and pins shown ahead of the provider. Tickets let only the
 * newest load and the newest search take effect.
 */
#include "FeatureUI/Notes/NotesModel.h"

#include "Actions/Action.h"
#include "CoreModels/LocaleText.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/AppServices.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/NotesProviding.h"

#include <algorithm>
#include <numeric>

namespace vantle {

namespace {

// Stands in for a missing date, so such a note counts as older than any dated one. Half the
// smallest 64-bit value lies far below real dates and still leaves room before the range ends.
QDateTime distantPast()
{
    return QDateTime::fromMSecsSinceEpoch(std::numeric_limits<qint64>::min() / 2, Qt::UTC);
}

bool isRecentlyDeleted(const NoteFolder& folder)
{
    return folder.kind == NoteFolder::Kind::recentlyDeleted;
}

// Plain (code point) order of names, as the folder menu wants it.
void sortByPlainName(QList<NoteFolder>& folders)
{
    // Stable, so folders with equal names keep the order they came in. The comparison minds case:
    // "Zoo" comes before "apple".
    std::stable_sort(folders.begin(), folders.end(), [](const NoteFolder& a, const NoteFolder& b) { return a.name < b.name; });
}

// Walks depth first: each child is followed by its own subtree before the next sibling. With A and
// B under the parent and C under A, the output is A, C, B. The emitted set is shared by the whole
// walk and also keeps out folders the caller has put into it beforehand.
void appendChildren(const QString& parentID, const QList<NoteFolder>& folders, QSet<QString>& emitted, QList<NoteFolder>& out)
{
    QList<NoteFolder> direct;
    for (const NoteFolder& folder : folders) {
        if (folder.parentID && folder.parentID->appleScriptID == parentID && !emitted.contains(folder.id.appleScriptID))
            direct.append(folder);
    }
    sortByPlainName(direct);
    for (const NoteFolder& folder : std::as_const(direct)) {
        // A folder reached twice (parent links in a cycle) is emitted once.
        if (emitted.contains(folder.id.appleScriptID))
            continue;
        emitted.insert(folder.id.appleScriptID);
        out.append(folder);
        appendChildren(folder.id.appleScriptID, folders, emitted, out);
    }
}

// The hash so far enters each step, so the order of calls counts: a title and a snippet that swap
// their texts give a different fingerprint.
quint64 mix(quint64 hash, size_t value)
{
    // A 64-bit multiply-xorshift step: every field changes every later bit.
    hash ^= quint64(value) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 33);
}

// A present ID mixes a 1 before its own hash and a missing one mixes a 0, so an ID that happens to
// hash to 0 is still told from no ID.
quint64 mixOptionalID(quint64 hash, const std::optional<NotesObjectID>& id)
{
    if (!id)
        return mix(hash, 0);
    return mix(mix(hash, 1), qHash(id->appleScriptID));
}

QVariant modifiedValue(const NoteSummary& note)
{
    return note.modificationDate ? QVariant(*note.modificationDate) : QVariant();
}

// The keys must match the names given to the list model in the constructor. The row carries the
// title twice, once with the "New Note" fallback for display and once as stored, and at most four
// tags: a note with six hashtags shows its first four.
KeyedListModel::Row rowOf(const NoteSummary& note)
{
    QString thumbnail;
    // Only local pictures reach the row; any other address leaves the thumbnail empty.
    if (note.thumbnailURL && note.thumbnailURL->isLocalFile())
        thumbnail = note.thumbnailURL->toString();
    return { note.id.appleScriptID,
        { { QStringLiteral("noteID"), note.id.appleScriptID },
            { QStringLiteral("title"), note.title.isEmpty() ? QStringLiteral("New Note") : note.title },
            { QStringLiteral("storedTitle"), note.title }, { QStringLiteral("snippet"), note.snippet },
            { QStringLiteral("modified"), modifiedValue(note) }, { QStringLiteral("isPinned"), note.isPinned },
            { QStringLiteral("isLocked"), note.isLocked }, { QStringLiteral("tags"), QStringList(note.hashtags.mid(0, 4)) },
            { QStringLiteral("thumbnail"), thumbnail } } };
}

} // namespace

QString title(NotesFilter filter)
{
    switch (filter) {
    case NotesFilter::all:
        return QStringLiteral("All Notes");
    case NotesFilter::pinned:
        return QStringLiteral("Pinned");
    case NotesFilter::recentlyEdited:
        return QStringLiteral("Recently Edited");
    }
    return {};
}

QString title(NotesSortOption option)
{
    switch (option) {
    case NotesSortOption::recent:
        return QStringLiteral("Recent");
    case NotesSortOption::title:
        return QStringLiteral("Title");
    case NotesSortOption::created:
        return QStringLiteral("Created");
    }
    return {};
}

NotesModel::Seams NotesModel::systemSeams()
{
    Seams seams;
    // The views' clock, which scenes pin.
    seams.now = [] { return MinuteClock::defaultClock()->now(); };
    seams.wakes = WakeScheduler::boottime();
    // Read at each canPin() call, not once at start, so the answer follows the switch.
    seams.nativeWrites = [] { return FeatureSwitches::shared().isOn(FeatureSwitch::notesNativeWrites); };
    return seams;
}

// Finds at most 50 notes, which also limits how many notes a search can show. The failure for a
// missing index is thrown inside the coroutine, so it surfaces where the task is awaited, and
// runSearch() treats it as no hits.
NotesModel::Search NotesModel::indexSearch(std::shared_ptr<SearchIndexStore> index)
{
    return [index](QString text) -> QCoro::Task<QList<SearchHit>> {
        if (!index)
            throw std::runtime_error("no search index");
        // A lambda's captures stay in the closure and are not copied into the coroutine, so the
        // index is used only before the first wait.
        QCoro::Task<QList<SearchHit>> searching = index->search(std::move(text), QSet<ItemKind> { ItemKind::note }, 50);
        QList<SearchHit> hits = co_await std::move(searching);
        co_return hits;
    };
}

// A missing clock or wake scheduler is replaced by the system one, so the other methods call them
// without a test. The native-writes seam may stay empty, and canPin() allows for that.
NotesModel::NotesModel(std::shared_ptr<NotesProviding> provider, Search search, Seams seams, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_search(std::move(search))
    , m_seams(std::move(seams))
    , m_displayed(std::make_unique<KeyedListModel>(
          QStringList { "noteID", "title", "storedTitle", "snippet", "modified", "isPinned", "isLocked", "tags", "thumbnail" }))
{
    if (!m_seams.now)
        m_seams.now = [] { return MinuteClock::defaultClock()->now(); };
    if (!m_seams.wakes)
        m_seams.wakes = WakeScheduler::boottime();
}

NotesModel::~NotesModel()
{
    // The pending wakes die with their handles; a stream destroyed with the
    // model ends its wait with false.
    m_reloadWake.reset();
    m_searchWake.reset();
    // Loads and searches still waiting hold tickets that no longer count from here on.
    m_loads.invalidate();
    m_searches.invalidate();
}

// One word per access state; full is what remains when the mode is neither limited nor
// unavailable.
QString NotesModel::accessText() const
{
    if (std::holds_alternative<NotesAccessMode::Limited>(m_accessMode.value))
        return QStringLiteral("limited");
    if (std::holds_alternative<NotesAccessMode::Unavailable>(m_accessMode.value))
        return QStringLiteral("unavailable");
    return QStringLiteral("full");
}

QString NotesModel::limitedReasonText() const
{
    if (const auto* limited = std::get_if<NotesAccessMode::Limited>(&m_accessMode.value)) {
        switch (limited->reason) {
        case NotesAccessMode::LimitedReason::noFullDiskAccess:
            return QStringLiteral("noFullDiskAccess");
        case NotesAccessMode::LimitedReason::schemaMismatch:
            return QStringLiteral("schemaMismatch");
        case NotesAccessMode::LimitedReason::switchedOff:
            return QStringLiteral("switchedOff");
        }
    }
    return {};
}

QString NotesModel::unavailableMessage() const
{
    if (const auto* unavailable = std::get_if<NotesAccessMode::Unavailable>(&m_accessMode.value))
        return unavailable->message;
    return {};
}

bool NotesModel::canPin() const
{
    // Pinning needs full access and native writes switched on; without a seam to ask, the switch
    // counts as on.
    return m_accessMode.isFull() && (!m_seams.nativeWrites || m_seams.nativeWrites());
}

void NotesModel::start()
{
    if (m_started)
        return;
    m_started = true;
    // Subscribed before the first load, so a change made while it reads is not missed.
    m_follower.start([this] { return m_provider->changes(); }, ChangeFollower::calling([this] { scheduleDebouncedReload(); }));
    QCoro::Task<void> first = reload();
    Q_UNUSED(first);
    // The lambda captures nothing and takes the provider as a parameter, because parameters are
    // copied into the coroutine and live as long as it does. The sync can therefore outlast the
    // model, and captured() keeps its failure from being thrown here.
    [](std::shared_ptr<NotesProviding> provider) -> QCoro::Task<void> {
        QCoro::Task<void> syncing = provider->requestCloudSync();
        co_await captured(std::move(syncing));
    }(m_provider);
}

// Assigning the new wake drops the old handle and with it the old wake. A burst of changes thus
// ends in one load, reloadDebounce after the last of them.
void NotesModel::scheduleDebouncedReload()
{
    QPointer<NotesModel> self(this);
    m_reloadWake = m_seams.wakes->after(reloadDebounce, [self] {
        if (!self)
            return;
        // A conditional load, since a change of the provider need not touch anything the page
        // shows.
        QCoro::Task<void> loading = self->load(true);
        Q_UNUSED(loading);
    });
}

// Uses no member of the model, so the model may be destroyed while it waits. The reads run one
// after another and fail separately: a failed list stays unset, which publish() takes as "keep the
// last value", while the others still count.
QCoro::Task<NotesModel::Read> NotesModel::readAll(std::shared_ptr<NotesProviding> provider)
{
    Read read;
    QCoro::Task<NotesAccessMode> mode = provider->accessMode();
    const Captured<NotesAccessMode> readMode = co_await captured(std::move(mode));
    // The mode has no unset state: failing to read it counts as unavailable, with an empty
    // message.
    read.mode = readMode ? *readMode : NotesAccessMode::unavailable(QString());
    QCoro::Task<QList<NoteAccount>> accounts = provider->accounts();
    Captured<QList<NoteAccount>> readAccounts = co_await captured(std::move(accounts));
    if (readAccounts)
        read.accounts = std::move(*readAccounts);
    QCoro::Task<QList<NoteFolder>> folders = provider->folders();
    Captured<QList<NoteFolder>> readFolders = co_await captured(std::move(folders));
    if (readFolders)
        read.folders = std::move(*readFolders);
    QCoro::Task<QList<NoteSummary>> notes = provider->notes(std::nullopt);
    Captured<QList<NoteSummary>> readNotes = co_await captured(std::move(notes));
    if (readNotes)
        read.notes = std::move(*readNotes);
    co_return read;
}

// Publishes even when the read equals the last one. setPinned() and discardPending() depend on
// that to undo what was shown ahead of the provider.
QCoro::Task<void> NotesModel::reload()
{
    return load(false);
}

// With conditional set, a read that matches the last published fingerprint and mode is dropped
// before it reaches publish(), which spares the page a comparison of whole lists.
QCoro::Task<void> NotesModel::load(bool conditional)
{
    // Overlapping loads publish only while no later one began, and all at
    // once: an older read finishing last must not put a moved note back.
    const QPointer<NotesModel> self(this);
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    QCoro::Task<Read> reading = readAll(m_provider);
    Read read = co_await std::move(reading);
    if (!self || !self->m_loads.isCurrent(ticket))
        co_return;
    if (conditional) {
        // A failed list keeps its last value, so it is compared as that value.
        const Fingerprint print = fingerprint(read.notes.value_or(self->m_lastNotesRead), read.folders.value_or(self->m_folders));
        // Pending placements force a publish even for an unchanged read, because only there are
        // they tested against the new list and their lifetime.
        if (self->m_lastFingerprint && *self->m_lastFingerprint == print && read.mode == self->m_accessMode && self->m_placements.isEmpty())
            co_return;
    }
    self->publish(std::move(read));
}

// Stores all parts of the read before the first signal, so a slot that reads another property
// already finds the new value. Lists that failed to load keep their old contents.
void NotesModel::publish(Read read)
{
    if (read.notes)
        m_lastNotesRead = *read.notes;
    // Made from the notes as read, without placements, since load() compares it with a raw read.
    // It must come before the folders are moved out of the read below.
    m_lastFingerprint = fingerprint(m_lastNotesRead, read.folders.value_or(m_folders));
    const bool modeChanged = !(read.mode == m_accessMode);
    m_accessMode = read.mode;
    bool foldersChanged = false;
    bool accountsChanged = false;
    if (read.accounts && *read.accounts != m_accounts) {
        m_accounts = std::move(*read.accounts);
        accountsChanged = true;
    }
    if (read.folders && *read.folders != m_folders) {
        m_folders = std::move(*read.folders);
        foldersChanged = true;
    }
    // Starts from the raw list rather than m_notes, so a placement that has ended leaves no trace
    // and the note returns to where the provider has it.
    QList<NoteSummary> applied = applyingPending(m_lastNotesRead, m_placements, m_seams.now());
    const bool notesChanged = applied != m_notes;
    if (notesChanged) {
        m_notes = std::move(applied);
        // Rows are cached by note ID alone, so any change of the notes has to empty the cache or
        // old titles would stay on screen.
        m_rowCache.clear();
    }
    const bool loadedNow = !m_hasLoaded;
    m_hasLoaded = true;
    if (modeChanged)
        emit accessModeChanged();
    // Written with this-> because the local flag of the same name hides the signal.
    if (accountsChanged)
        emit this->accountsChanged();
    if (foldersChanged)
        emit this->foldersChanged();
    if (notesChanged)
        emit this->notesChanged();
    if (loadedNow)
        emit hasLoadedChanged();
    // Folders matter here too: they decide which notes lie below the selected folder and which are
    // in the recently deleted one.
    if (notesChanged || foldersChanged)
        rebuildDisplayed();
}

QCoro::Task<NoteContent> NotesModel::content(NotesObjectID noteID)
{
    // The coroutine holds its own share of the provider, so the read can finish after the model is
    // gone. Errors reach the caller.
    const std::shared_ptr<NotesProviding> provider = m_provider;
    QCoro::Task<NoteContent> reading = provider->content(std::move(noteID));
    NoteContent body = co_await std::move(reading);
    co_return body;
}

// Shows the new pin at once, then performs the action and reads the list again. The note may be
// absent from the list or already have that pin state; the action is performed all the same.
QCoro::Task<void> NotesModel::setPinned(NotesObjectID noteID, bool pinned, AppServices& services)
{
    const QPointer<NotesModel> self(this);
    const auto found = std::find_if(m_notes.begin(), m_notes.end(), [&](const NoteSummary& note) { return note.id == noteID; });
    if (found != m_notes.end() && found->isPinned != pinned) {
        found->isPinned = pinned;
        // Only this note's row is stale, so the other cached rows are kept. It has to go before
        // the rebuild, which would otherwise reuse the row with the old pin.
        m_rowCache.remove(found->id.appleScriptID);
        emit notesChanged();
        rebuildDisplayed();
    }
    const Action action = Action::setNotePinned(noteID, pinned);
    QCoro::Task<std::optional<ActionOutcome>> performing = services.perform(action);
    co_await std::move(performing);
    if (!self)
        co_return;
    // Must be the unconditional load. After a refused pin the provider's list is the same as
    // before, so a conditional load would find its fingerprint unchanged and leave the wrong pin
    // on screen.
    QCoro::Task<void> reloading = self->reload();
    co_await std::move(reloading);
}

void NotesModel::setFilter(NotesFilter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    emit filterChanged();
    rebuildDisplayed();
}

void NotesModel::setFilterText(const QString& text)
{
    // Text that names no filter leaves the current one in place; the two text setters for sorting
    // do the same.
    if (const std::optional<NotesFilter> filter = fromRawValue<NotesFilter>(text))
        setFilter(*filter);
}

void NotesModel::setSortOption(NotesSortOption option)
{
    if (option == m_sortOption)
        return;
    m_sortOption = option;
    emit sortOptionChanged();
    rebuildDisplayed();
}

void NotesModel::setSortOptionText(const QString& text)
{
    if (const std::optional<NotesSortOption> option = fromRawValue<NotesSortOption>(text))
        setSortOption(*option);
}

void NotesModel::setCreatedOrder(NotesSortOrder order)
{
    if (order == m_createdOrder)
        return;
    m_createdOrder = order;
    emit createdOrderChanged();
    // The other sort options ignore this order, so it is only stored for the next time notes are
    // sorted by creation.
    if (m_sortOption == NotesSortOption::created)
        rebuildDisplayed();
}

void NotesModel::setCreatedOrderText(const QString& text)
{
    if (const std::optional<NotesSortOrder> order = fromRawValue<NotesSortOrder>(text))
        setCreatedOrder(*order);
}

void NotesModel::setSelectedFolderID(std::optional<NotesObjectID> folderID)
{
    // Same means both unset, or both set and equal. The presence test comes first, so the values
    // are compared only when both exist.
    const bool same = folderID.has_value() == m_selectedFolderID.has_value() && (!folderID || *folderID == *m_selectedFolderID);
    if (same)
        return;
    m_selectedFolderID = std::move(folderID);
    emit selectedFolderIDChanged();
    rebuildDisplayed();
}

QString NotesModel::selectedFolderIDText() const
{
    return m_selectedFolderID ? m_selectedFolderID->appleScriptID : QString();
}

void NotesModel::setSelectedFolderIDText(const QString& text)
{
    // Empty text stands for no selection, which is how selectedFolderIDText() writes it.
    if (text.isEmpty()) {
        setSelectedFolderID(std::nullopt);
        return;
    }
    // A known folder's complete ID is preferred to one built from the text.
    for (const NoteFolder& folder : std::as_const(m_folders)) {
        if (folder.id.appleScriptID == text) {
            setSelectedFolderID(folder.id);
            return;
        }
    }
    // The folder may not be loaded yet, so the selection is kept with the script identifier alone
    // rather than refused.
    NotesObjectID id;
    id.appleScriptID = text;
    setSelectedFolderID(id);
}

void NotesModel::setSearchText(const QString& text)
{
    if (text != m_searchText) {
        m_searchText = text;
        emit searchTextChanged();
    }
    // Runs for an unchanged text as well, so setting the same text again repeats the search.
    scheduleSearch();
}

// Each call cancels the waiting search and makes older tickets stale, even when the new text is
// blank. Typing "a" and then "ab" within the pause searches only for "ab"; if "a" was already
// running, its hits are dropped on arrival.
void NotesModel::scheduleSearch()
{
    m_searchWake.reset();
    // A ticket per text: hits for a text no longer in the field are dropped,
    // since a search already waiting on the index cannot be called back.
    const ReloadGeneration::Ticket ticket = m_searches.begin();
    if (m_searchText.trimmed().isEmpty()) {
        // No result set means no search at all and every note passes. An empty set means a search
        // without hits, and no note passes.
        setSearchResults(std::nullopt);
        return;
    }
    QPointer<NotesModel> self(this);
    m_searchWake = m_seams.wakes->after(searchDebounce, [self, text = m_searchText, ticket] {
        if (!self)
            return;
        QCoro::Task<void> searching = self->runSearch(text, ticket);
        Q_UNUSED(searching);
    });
}

// Always ends in a result set while its ticket is current: without a search function, or when the
// search fails, the set is empty and the list shows nothing. The text is passed on as typed; only
// the blank test trims it.
QCoro::Task<void> NotesModel::runSearch(QString text, ReloadGeneration::Ticket ticket)
{
    const QPointer<NotesModel> self(this);
    QSet<QString> ids;
    if (m_search) {
        QCoro::Task<QList<SearchHit>> searching = m_search(std::move(text));
        const Captured<QList<SearchHit>> hits = co_await captured(std::move(searching));
        if (hits) {
            for (const SearchHit& hit : *hits)
                ids.insert(hit.item.id);
        }
    }
    if (!self || !self->m_searches.isCurrent(ticket))
        co_return;
    self->setSearchResults(std::move(ids));
}

void NotesModel::setSearchResults(std::optional<QSet<QString>> ids)
{
    if (ids == m_searchResultIDs)
        return;
    m_searchResultIDs = std::move(ids);
    emit searchResultIDsChanged();
    rebuildDisplayed();
}

QString NotesModel::firstDisplayedID() const
{
    return m_displayedList.isEmpty() ? QString() : m_displayedList.first().id.appleScriptID;
}

std::optional<NoteSummary> NotesModel::note(const QString& appleScriptID) const
{
    for (const NoteSummary& summary : m_notes) {
        if (summary.id.appleScriptID == appleScriptID)
            return summary;
    }
    return std::nullopt;
}

std::optional<QString> NotesModel::folderName(const std::optional<NotesObjectID>& folderID) const
{
    if (!folderID)
        return std::nullopt;
    for (const NoteFolder& folder : m_folders) {
        if (folder.id == *folderID)
            return folder.name;
    }
    return std::nullopt;
}

QList<NoteFolder> NotesModel::orderedFolders(const NotesObjectID& accountID) const
{
    return orderedFolders(accountID, m_folders);
}

void NotesModel::applyMove(const NotesObjectID& noteID, const NotesObjectID& folderID)
{
    place(noteID, folderID);
}

// Shows a delete ahead of the provider. A note outside the recently deleted folder of its account
// moves there; one already inside it disappears, as does one whose account is unknown or has no
// such folder. Notes not in the list are ignored.
void NotesModel::applyDelete(const NotesObjectID& noteID)
{
    const std::optional<NoteSummary> found = note(noteID.appleScriptID);
    if (!found)
        return;
    std::optional<NoteFolder> trash;
    if (found->accountID) {
        // The account is compared as well, because each account may have its own recently deleted
        // folder.
        for (const NoteFolder& folder : std::as_const(m_folders)) {
            if (isRecentlyDeleted(folder) && folder.accountID == *found->accountID) {
                trash = folder;
                break;
            }
        }
    }
    // Deleting from the recently deleted folder is final, so the placement has no folder, which
    // applyingPending() reads as "leave this note out".
    if (trash && found->folderID && *found->folderID == trash->id) {
        place(noteID, std::nullopt);
        return;
    }
    place(noteID, trash ? std::optional<NotesObjectID>(trash->id) : std::nullopt);
}

// For an act that did not go through. The placement is removed before the load, and the load is
// unconditional: the provider's list has not changed, so a conditional one would stop early and
// leave the note where it was moved.
QCoro::Task<void> NotesModel::discardPending(NotesObjectID noteID)
{
    m_placements.remove(noteID.appleScriptID);
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

// A second placement of the same note replaces the first and starts its lifetime again, so the
// latest act decides where the note is shown.
void NotesModel::place(const NotesObjectID& noteID, std::optional<NotesObjectID> folderID)
{
    m_placements.insert(noteID.appleScriptID, PendingPlacement { std::move(folderID), m_seams.now() });
    setNotes(applyingPending(m_notes, m_placements, m_seams.now()));
}

void NotesModel::setNotes(QList<NoteSummary> notes)
{
    if (notes == m_notes)
        return;
    m_notes = std::move(notes);
    m_rowCache.clear();
    emit notesChanged();
    rebuildDisplayed();
}

// The one place where the displayed list is made. The inputs are the notes, folders, selection,
// filter, search hits, sort order and the current time, so a method that changes one of them has
// to call this afterwards.
void NotesModel::rebuildDisplayed()
{
    const QSet<QString> descendants = descendantFolderIDs(m_selectedFolderID, m_folders);
    QSet<QString> trash;
    for (const NoteFolder& folder : std::as_const(m_folders)) {
        if (isRecentlyDeleted(folder))
            trash.insert(folder.id.appleScriptID);
    }
    QList<NoteSummary> shown
        = sorted(filtered(m_notes, m_selectedFolderID, descendants, trash, m_filter, m_searchResultIDs, m_seams.now(), m_seams.calendar),
            m_sortOption, m_createdOrder);
    // An unchanged result leaves the list model alone and sends no signal, so callers may rebuild
    // freely.
    if (shown == m_displayedList)
        return;
    m_displayedList = std::move(shown);
    // A note's row is made once per change of the notes: a new filter or
    // order only picks and arranges rows already made.
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_displayedList.size());
    for (const NoteSummary& summary : std::as_const(m_displayedList)) {
        auto cached = m_rowCache.find(summary.id.appleScriptID);
        // Rows are made on first display, so notes hidden by the filter cost nothing until they
        // are shown.
        if (cached == m_rowCache.end())
            cached = m_rowCache.insert(summary.id.appleScriptID, rowOf(summary));
        rows.append(*cached);
    }
    m_displayed->setRows(std::move(rows));
    emit displayedChanged();
}

// The rules

QList<NoteSummary> NotesModel::filtered(const QList<NoteSummary>& notes, const std::optional<NotesObjectID>& folderID,
    const QSet<QString>& descendantFolderIDs, const QSet<QString>& recentlyDeletedFolderIDs, NotesFilter filter,
    const std::optional<QSet<QString>>& searchResultIDs, const QDateTime& now, const CalendarHelper& calendar)
{
    // Used only by the recently edited filter, which keeps the last seven days up to now. If the
    // calendar gives no date, the cutoff stays in the far past and every note passes it.
    QDateTime cutoff = distantPast();
    if (filter == NotesFilter::recentlyEdited) {
        if (const std::optional<QDateTime> week = calendar.addingDays(-7, now))
            cutoff = *week;
    }
    QList<NoteSummary> kept;
    for (const NoteSummary& note : notes) {
        // A selected folder takes in the notes of its subfolders, and notes without a folder drop
        // out. With no selection all notes count except the recently deleted ones, which are
        // therefore seen only by selecting that folder.
        if (folderID) {
            if (!note.folderID)
                continue;
            if (!(*note.folderID == *folderID) && !descendantFolderIDs.contains(note.folderID->appleScriptID))
                continue;
        } else if (note.folderID && recentlyDeletedFolderIDs.contains(note.folderID->appleScriptID)) {
            continue;
        }
        if (filter == NotesFilter::pinned && !note.isPinned)
            continue;
        // A note without a modification date counts as far past and so falls before a real cutoff.
        // One edited exactly at the cutoff is kept.
        if (filter == NotesFilter::recentlyEdited && note.modificationDate.value_or(distantPast()) < cutoff)
            continue;
        if (searchResultIDs && !searchResultIDs->contains(note.id.appleScriptID))
            continue;
        kept.append(note);
    }
    return kept;
}

QList<NoteSummary> NotesModel::sorted(QList<NoteSummary> notes, NotesSortOption option, NotesSortOrder createdOrder)
{
    // The positions are sorted, not the summaries, and every key is made once.
    const QDateTime past = distantPast();
    // Starts as 0, 1, 2 and so on; each case sorts these positions by its keys. With dates 5, 9
    // and 7, newest first, the order becomes 1, 2, 0.
    QList<qsizetype> order(notes.size());
    std::iota(order.begin(), order.end(), 0);
    switch (option) {
    case NotesSortOption::recent: {
        QList<qint64> keys;
        keys.reserve(notes.size());
        for (const NoteSummary& note : std::as_const(notes))
            keys.append(note.modificationDate.value_or(past).toMSecsSinceEpoch());
        // Newest first. Stable, so notes with equal keys keep the order they had in the input,
        // here and in the other two cases; without that, equal notes could trade places between
        // rebuilds.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a] > keys[b]; });
        break;
    }
    case NotesSortOption::title: {
        QList<QCollatorSortKey> keys;
        keys.reserve(notes.size());
        // A collation key holds the locale's ordering in comparable form, so the costly part runs
        // once per note and not once per comparison.
        for (const NoteSummary& note : std::as_const(notes))
            keys.append(LocaleText::sortKey(note.title));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; });
        break;
    }
    case NotesSortOption::created: {
        QList<qint64> keys;
        keys.reserve(notes.size());
        for (const NoteSummary& note : std::as_const(notes))
            keys.append(note.creationDate.value_or(past).toMSecsSinceEpoch());
        // Undated notes carry the far-past key, so they come first in forward order and last in
        // reverse.
        const bool forward = createdOrder == NotesSortOrder::forward;
        std::stable_sort(
            order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return forward ? keys[a] < keys[b] : keys[a] > keys[b]; });
        break;
    }
    }
    QList<NoteSummary> ordered;
    ordered.reserve(notes.size());
    // Each position occurs once in the order, so each summary is moved out exactly once.
    for (qsizetype index : std::as_const(order))
        ordered.append(std::move(notes[index]));
    return ordered;
}

// Goes down level by level: the frontier holds the folders found in the last round, and the next
// round takes their children. The selected folder itself is normally not in the result, so
// filtered() tests for it separately.
QSet<QString> NotesModel::descendantFolderIDs(const std::optional<NotesObjectID>& folderID, const QList<NoteFolder>& folders)
{
    QSet<QString> result;
    if (!folderID)
        return result;
    QSet<QString> frontier { folderID->appleScriptID };
    for (;;) {
        QSet<QString> next;
        for (const NoteFolder& folder : folders) {
            // Skipping folders already found ends the loop when parent links form a cycle. For A
            // and B as each other's parent, starting at A, the rounds find B, then A, then
            // nothing.
            if (folder.parentID && frontier.contains(folder.parentID->appleScriptID) && !result.contains(folder.id.appleScriptID))
                next.insert(folder.id.appleScriptID);
        }
        if (next.isEmpty())
            return result;
        result.unite(next);
        frontier = std::move(next);
    }
}

// Lists one account's folders for a menu: regular top-level folders by name, each followed by its
// subtree, and recently deleted folders at the end in the order they came.
QList<NoteFolder> NotesModel::orderedFolders(const NotesObjectID& accountID, const QList<NoteFolder>& folders)
{
    QList<NoteFolder> account;
    for (const NoteFolder& folder : folders) {
        if (folder.accountID == accountID)
            account.append(folder);
    }
    QList<NoteFolder> roots;
    for (const NoteFolder& folder : std::as_const(account)) {
        // A recently deleted folder has no parent either at top level, so the kind is tested to
        // keep it from being sorted among the regular ones.
        if (!folder.parentID && folder.kind == NoteFolder::Kind::regular)
            roots.append(folder);
    }
    sortByPlainName(roots);
    QList<NoteFolder> out;
    QSet<QString> emitted;
    for (const NoteFolder& root : std::as_const(roots)) {
        emitted.insert(root.id.appleScriptID);
        out.append(root);
        appendChildren(root.id.appleScriptID, account, emitted, out);
    }
    for (const NoteFolder& folder : std::as_const(account)) {
        // Already listed if it hangs below a regular folder, so it is not repeated.
        if (isRecentlyDeleted(folder) && !emitted.contains(folder.id.appleScriptID))
            out.append(folder);
    }
    return out;
}

QList<NoteFolder> NotesModel::children(const NotesObjectID& folderID, const QList<NoteFolder>& folders)
{
    QList<NoteFolder> out;
    // Starting with the folder itself marked keeps it out of its own list when a parent link leads
    // back to it.
    QSet<QString> emitted { folderID.appleScriptID };
    appendChildren(folderID.appleScriptID, folders, emitted, out);
    return out;
}

// Condenses what the page shows into two counts and a hash. A field newly shown by the rows must
// be mixed in here, or a change of that field alone would be taken for no change by a conditional
// load.
NotesModel::Fingerprint NotesModel::fingerprint(const QList<NoteSummary>& notes, const QList<NoteFolder>& folders)
{
    QList<const NoteSummary*> ordered;
    ordered.reserve(notes.size());
    for (const NoteSummary& note : notes)
        ordered.append(&note);
    // Sorted by ID so that a provider returning the same notes in another order gives the same
    // fingerprint. Pointers are sorted to avoid copying the summaries. Folders are not sorted, so
    // their order does count.
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const NoteSummary* a, const NoteSummary* b) { return a->id.appleScriptID < b->id.appleScriptID; });
    quint64 hash = 0xcbf29ce484222325ULL;
    for (const NoteSummary* note : std::as_const(ordered)) {
        hash = mix(hash, qHash(note->id.appleScriptID));
        hash = mixOptionalID(hash, note->folderID);
        hash = mix(hash, note->isPinned ? 1 : 0);
        // The leading 1 or 0 tells a date at the epoch, whose value is 0, from no date; the
        // thumbnail below is treated alike.
        hash = note->modificationDate ? mix(mix(hash, 1), size_t(note->modificationDate->toMSecsSinceEpoch())) : mix(hash, 0);
        hash = mix(hash, qHash(note->title));
        hash = mix(hash, qHash(note->snippet));
        // Shown by the rows too: a lock hides the snippet, tags and picture change.
        hash = mix(hash, note->isLocked ? 1 : 0);
        hash = mix(hash, qHash(note->hashtags));
        hash = note->thumbnailURL ? mix(mix(hash, 1), qHash(note->thumbnailURL->toString())) : mix(hash, 0);
    }
    // The folder menu shows names and nesting, so the folders count by value.
    for (const NoteFolder& folder : folders) {
        hash = mix(hash, qHash(folder.id.appleScriptID));
        hash = mix(hash, qHash(folder.name));
        hash = mixOptionalID(hash, folder.parentID);
        hash = mix(hash, size_t(folder.kind));
    }
    return { notes.size(), folders.size(), hash };
}

// Lays pending moves and deletes over a list and drops those no longer needed from the placements
// passed in. If a note was moved from A to B and the list still says A, it is returned with B;
// once a list says B, the placement is erased and the list speaks for itself.
QList<NoteSummary> NotesModel::applyingPending(const QList<NoteSummary>& notes, Placements& placements, const QDateTime& now)
{
    if (placements.isEmpty())
        return notes;
    // Should an ID come twice, the first note decides whether its placement has taken effect. The
    // pointers refer to the list passed in, which stays unchanged throughout.
    QHash<QString, const NoteSummary*> firstByID;
    for (const NoteSummary& note : notes) {
        if (!firstByID.contains(note.id.appleScriptID))
            firstByID.insert(note.id.appleScriptID, &note);
    }
    for (auto it = placements.begin(); it != placements.end();) {
        // The lifetime bounds how long an act the provider never carried out can hide its real
        // state.
        const bool expired = it->since.msecsTo(now) >= placementLifetimeMs;
        const NoteSummary* shownNote = firstByID.value(it.key(), nullptr);
        bool shown = false;
        // A placement with a folder has taken effect when the note is in that folder; one without
        // a folder, when the note is gone from the list.
        if (it->folderID)
            shown = shownNote && shownNote->folderID && *shownNote->folderID == *it->folderID;
        else
            shown = shownNote == nullptr;
        if (expired || shown)
            it = placements.erase(it);
        else
            ++it;
    }
    if (placements.isEmpty())
        return notes;
    QList<NoteSummary> out;
    out.reserve(notes.size());
    for (const NoteSummary& note : notes) {
        const auto placement = placements.constFind(note.id.appleScriptID);
        if (placement == placements.constEnd()) {
            out.append(note);
            continue;
        }
        // No folder means deleted for good, so the note is left out of the result.
        if (!placement->folderID)
            continue;
        NoteSummary moved = note;
        moved.folderID = placement->folderID;
        out.append(std::move(moved));
    }
    return out;
}

} // namespace vantle

#include "moc_NotesModel.cpp"
