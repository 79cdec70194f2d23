/*
 * Serves reminders by joining two sources: the event store holds the ordinary fields, while tags,
 * parent and flag are read from the ReminderKit client or from the databases on disk, as the
 * switches allow. Reads fetch from the store first and lay the extras over the result. Writes
 * check the draft, save the ordinary fields and then write the extras that changed. A failed
 * update is undone from a record of the steps that succeeded, and a failed create is deleted
 * again. Most writes end by reading the reminder back, so the caller gets its extras too.
 */
#include "Providers/LiveRemindersProvider.h"

#include "CoreModels/ProviderError.h"
#include "CoreModels/ReminderTags.h"
#include "CoreModels/TextRules.h"
#include "CoreModels/VantleError.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Logging.h"
#include "Providers/EventStoreActor.h"
#include "Providers/FeatureSwitches.h"
#include "Providers/ReminderSubtaskRules.h"
#include "RemindersStore/ReminderFlagWriter.h"
#include "RemindersStore/ReminderKitClient.h"
#include "RemindersStore/ReminderStoreError.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QtConcurrent>

#include <QCoroFuture>

#include <atomic>

namespace vantle {

VANTLE_DEFINE_LOG(lcReminders, "providers.Reminders")

namespace {

// A missing databases folder is the normal case here; say so once per run.
std::atomic<bool> gMissingFolderLogged { false };

// The databases are read off the calling thread; failures come back as
// values, since only QException subclasses cross QtConcurrent intact.
struct DatabaseRead {
    QHash<QString, ReminderExtras> extras;
    // Set when the read threw; `extras` is then still empty, because the throw came before the
    // assignment.
    std::optional<ReminderStoreError> error;
};

QCoro::Task<DatabaseRead> readDatabases(ReminderExtrasReader reader)
{
    // The reader is captured by copy, so the job on the pool thread owns what it reads with and
    // does not depend on the coroutine's frame.
    QFuture<DatabaseRead> pending = QtConcurrent::run([reader] {
        DatabaseRead result;
        try {
            result.extras = reader.extras();
        } catch (const ReminderStoreError& error) {
            result.error = error;
        }
        return result;
    });
    co_await pending;
    DatabaseRead read = pending.result();
    co_return read;
}

// Compares the identifiers alone, because parents built by applying() leave the other member of
// the ID unset while a draft's parent may carry it. Two absent parents count as the same.
bool sameParent(const std::optional<ReminderID>& a, const std::optional<ReminderID>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || a->calendarItemIdentifier == b->calendarItemIdentifier;
}

// The stamps of the reminders databases' files (every "Data-*" file: the
// databases and their logs) without opening any; "missing" without the
// folder. None while one changed too recently to be trusted.
std::optional<QByteArray> databasesStamp(const QString& folder)
{
    // A fixed value rather than none, so two stamps taken without the folder compare equal.
    if (!QFileInfo(folder).isDir())
        return QByteArray("missing");
    QStringList names = QDir(folder).entryList({ QStringLiteral("Data-*") }, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The shared-memory index changes with every reader; the data is in the others.
    names.removeIf([](const QString& name) { return name.endsWith(QLatin1String("-shm")); });
    return CalendarStore::fileStamps(folder, names);
}

} // namespace

const QString LiveRemindersProvider::kExtrasUnavailable = QStringLiteral("Tags and subtasks can't be changed on this system");

// What a write has done so far, so a failure can put it back.
struct LiveRemindersProvider::Written {
    // Each flag is raised after its step has returned, so a step that threw is not itself put
    // back. This one records that the old parent was cleared ahead of the store write.
    bool detached = false;
    bool store = false;
    // The list was changed through the client, in a step of its own after the store write.
    bool moved = false;
    bool tags = false;
    bool parent = false;
    bool flag = false;
};

// The result of opening the client is passed on as it is, client or error, so a system without
// ReminderKit still gets a provider.
LiveRemindersProvider::LiveRemindersProvider(EventStoreActor& store, ReminderExtrasReader storeReader, FeatureSwitches& switches)
    : LiveRemindersProvider(
        store, std::move(storeReader), switches, ReminderKitClient::open(store.store()), ReminderFlagWriter::overFlagScript())
{ }

LiveRemindersProvider::LiveRemindersProvider(EventStoreActor& store, ReminderExtrasReader storeReader, FeatureSwitches& switches,
    ReminderKit reminderKit, std::shared_ptr<ReminderFlagWriter> flagWriter)
    : m_store(store)
    , m_storeReader(std::move(storeReader))
    , m_flagWriter(std::move(flagWriter))
    , m_reminderKit(std::move(reminderKit))
    , m_switches(switches)
{
    // Logged but not thrown: reading can still use the databases, and usableClient() raises the
    // stored error once a write needs the client.
    if (const auto* error = std::get_if<ReminderKitError>(&m_reminderKit))
        qCCritical(lcReminders, "ReminderKit unavailable; tags and subtasks are read-only: %s", qUtf8Printable(error->errorDescription()));
}

LiveRemindersProvider::~LiveRemindersProvider() = default;

ProviderError LiveRemindersProvider::mapped(const ReminderKitError& error)
{
    // There is no default label, so a compiler that checks enum switches can point out a new kind.
    // `failed` leaves the switch and keeps the error's own message.
    switch (error.kind()) {
    case ReminderKitError::Kind::unavailable:
        return ProviderError::underlying(kExtrasUnavailable);
    case ReminderKitError::Kind::notFound:
        return ProviderError::notFound();
    case ReminderKitError::Kind::failed:
        break;
    }
    return ProviderError::underlying(error.message());
}

// The gate for writes of tags, parents and moves between lists. The switch is read at each call,
// so turning it off takes effect at the next write even though the client stays open. Callers ask
// before their first write, which keeps a refusal from leaving a half-done change.
std::shared_ptr<ReminderKitClient> LiveRemindersProvider::usableClient() const
{
    if (!m_switches.isOn(FeatureSwitch::remindersReminderKit))
        throw ProviderError::underlying(kExtrasUnavailable);
    if (const auto* error = std::get_if<ReminderKitError>(&m_reminderKit))
        throw LiveRemindersProvider::mapped(*error);
    return std::get<std::shared_ptr<ReminderKitClient>>(m_reminderKit);
}

// Reading

QCoro::Task<ProviderAuthorization> LiveRemindersProvider::authorizationStatus()
{
    co_return m_store.authorizationStatus(CalendarEntity::reminder);
}

QCoro::Task<bool> LiveRemindersProvider::requestAccess()
{
    bool granted = false;
    try {
        granted = co_await m_store.requestFullAccessToReminders();
    } catch (const VantleError& error) {
        // Rewrapped with its own description, so the caller meets a provider error.
        throw ProviderError::underlying(error.errorDescription());
    }
    co_return granted;
}

// The store's stamp is followed by the name of the extras source in use, so flipping a switch
// changes the stamp even when no data changed. The branches must keep the same order as in
// readExtras(), or the stamp would describe a source that is not the one read. With a store stamp
// "S", database reads on, no usable client and no databases folder, the result is
// "Sextras:databasesmissing".
QCoro::Task<std::optional<QByteArray>> LiveRemindersProvider::contentStamp()
{
    std::optional<QByteArray> stamp = co_await m_store.contentStamp(CalendarEntity::reminder);
    if (!stamp)
        co_return stamp;
    const auto* client = std::get_if<std::shared_ptr<ReminderKitClient>>(&m_reminderKit);
    if (m_switches.isOn(FeatureSwitch::remindersReminderKit) && client) {
        stamp->append("extras:client");
    } else if (m_switches.isOn(FeatureSwitch::remindersStoreReads)) {
        const std::optional<QByteArray> databases = databasesStamp(m_storeReader.storesDirectory());
        // Without a settled database stamp the whole answer is withheld; the store's part alone
        // would make changed extras look unchanged.
        if (!databases)
            co_return std::nullopt;
        stamp->append("extras:databases");
        stamp->append(*databases);
    } else {
        stamp->append("extras:none");
    }
    co_return stamp;
}

QCoro::Task<QList<CalendarSummary>> LiveRemindersProvider::lists()
{
    QList<CalendarSummary> result = co_await m_store.calendarSummaries(CalendarEntity::reminder);
    co_return result;
}

QCoro::Task<std::optional<QString>> LiveRemindersProvider::defaultListID()
{
    std::optional<QString> id = co_await m_store.defaultListID();
    co_return id;
}

QCoro::Task<std::optional<QString>> LiveRemindersProvider::shownDefaultListID()
{
    std::optional<QString> id = co_await m_store.defaultListID(DefaultCollectionUse::show);
    co_return id;
}

QCoro::Task<QList<Reminder>> LiveRemindersProvider::reminders(ReminderQuery query)
{
    QList<Reminder> found = co_await m_store.fetchReminders(std::move(query));
    // The identifiers are gathered first so that one extras read serves the whole result, instead
    // of one read for each reminder.
    QStringList identifiers;
    identifiers.reserve(found.size());
    for (const Reminder& r : found)
        identifiers << r.id.calendarItemIdentifier;
    const QHash<QString, ReminderExtras> extras = co_await readExtras(identifiers);
    for (Reminder& r : found) {
        const auto it = extras.constFind(r.id.calendarItemIdentifier);
        // A reminder without an entry goes through applying() as well, which clears its extras.
        r = applying(it == extras.cend() ? std::nullopt : std::optional<ReminderExtras>(*it), std::move(r));
    }
    co_return found;
}

QCoro::Task<std::optional<Reminder>> LiveRemindersProvider::reminder(ReminderID id)
{
    std::optional<Reminder> found = co_await m_store.reminder(id);
    // An unknown reminder ends here, before any extras are read.
    if (!found)
        co_return found;
    const QStringList identifiers { id.calendarItemIdentifier };
    const QHash<QString, ReminderExtras> extras = co_await readExtras(identifiers);
    const auto it = extras.constFind(id.calendarItemIdentifier);
    found = applying(it == extras.cend() ? std::nullopt : std::optional<ReminderExtras>(*it), std::move(*found));
    co_return found;
}

ChangeStream LiveRemindersProvider::changes()
{
    // Handed out directly: it ends with its consumer, and nothing slips by
    // between this call and the subscription.
    return m_store.changes();
}

// Overwrites all three extras whatever the reminder held before, so missing extras mean unflagged,
// untagged and top level. The parent's ID gets its identifier alone.
Reminder LiveRemindersProvider::applying(const std::optional<ReminderExtras>& extras, Reminder reminder)
{
    reminder.isFlagged = extras ? extras->isFlagged : false;
    reminder.tags = extras ? extras->tags : QStringList();
    reminder.parentID.reset();
    if (extras && extras->parentIdentifier)
        reminder.parentID = ReminderID { *extras->parentIdentifier, std::nullopt };
    return reminder;
}

// Takes one source: the client if it is switched on and open, else the databases if they are
// switched on, else nothing. A client or store error is logged and gives an empty result, so the
// reminders are still listed, just without extras. Callers therefore cannot tell a failed read
// from reminders that have none.
QCoro::Task<QHash<QString, ReminderExtras>> LiveRemindersProvider::readExtras(QStringList identifiers)
{
    QHash<QString, ReminderExtras> result;
    if (identifiers.isEmpty())
        co_return result;
    const auto* client = std::get_if<std::shared_ptr<ReminderKitClient>>(&m_reminderKit);
    if (m_switches.isOn(FeatureSwitch::remindersReminderKit) && client) {
        try {
            result = co_await (*client)->extras(identifiers);
        } catch (const VantleError& error) {
            qCCritical(lcReminders, "ReminderKit read failed: %s", qUtf8Printable(error.errorDescription()));
            result.clear();
        }
        // Also reached after a client failure: the databases are not tried in its place, so one
        // answer never mixes the two sources.
        co_return result;
    }
    if (!m_switches.isOn(FeatureSwitch::remindersStoreReads))
        co_return result;
    const DatabaseRead read = co_await readDatabases(m_storeReader);
    if (read.error) {
        const bool missing = !QFileInfo::exists(m_storeReader.storesDirectory());
        // exchange() returns the old value, so the first missing folder is logged and later ones
        // are not. When the folder exists the left side is already true, so every such failure is
        // logged and the once-per-run mark stays untouched.
        if (!missing || !gMissingFolderLogged.exchange(true))
            qCCritical(lcReminders, "Reminders store unreadable: %s", qUtf8Printable(read.error->errorDescription()));
        co_return result;
    }
    // The reader takes no identifiers, so its result is narrowed here to the ones asked for. One
    // the databases do not know gets no entry.
    const QSet<QString> wanted(identifiers.cbegin(), identifiers.cend());
    for (auto it = read.extras.cbegin(); it != read.extras.cend(); ++it) {
        if (wanted.contains(it.key()))
            result.insert(it.key(), it.value());
    }
    co_return result;
}

// Unlike in readExtras(), a client error is thrown here. validated() and update() decide by this
// list whether a reminder has children, and an empty list after a failure would read as "no
// subtasks". With neither source switched on the list is empty.
QCoro::Task<QList<ReminderID>> LiveRemindersProvider::subtaskIDs(ReminderID id)
{
    QList<ReminderID> result;
    const auto* client = std::get_if<std::shared_ptr<ReminderKitClient>>(&m_reminderKit);
    if (m_switches.isOn(FeatureSwitch::remindersReminderKit) && client) {
        QStringList children;
        try {
            children = co_await (*client)->subtaskIdentifiers(id.calendarItemIdentifier);
        } catch (const ReminderKitError& error) {
            throw LiveRemindersProvider::mapped(error);
        }
        for (const QString& child : children)
            result << ReminderID { child, std::nullopt };
        co_return result;
    }
    if (!m_switches.isOn(FeatureSwitch::remindersStoreReads))
        co_return result;
    // Unreadable databases simply give no subtasks.
    const DatabaseRead read = co_await readDatabases(m_storeReader);
    for (auto it = read.extras.cbegin(); it != read.extras.cend(); ++it) {
        // An optional compared with a string: a reminder without a parent holds no value and so
        // does not match.
        if (it->parentIdentifier == id.calendarItemIdentifier)
            result << ReminderID { it.key(), std::nullopt };
    }
    co_return result;
}

// Writing

QCoro::Task<ReminderDraft> LiveRemindersProvider::validated(ReminderDraft draft, std::optional<Reminder> existing)
{
    if (TextRules::trimmed(draft.title).isEmpty())
        throw ProviderError::invalidDraft(QStringLiteral("Title must not be empty"));
    // Normalized before anything is compared, so the later tag comparisons and the write itself
    // use the same form.
    draft.tags = ReminderTags::normalized(draft.tags);
    // Without a parent the draft keeps the list it asked for, and none of the subtask rules apply.
    if (!draft.parentID)
        co_return draft;
    // May come back empty. The optional goes to validate() as it is, and reading the parent's list
    // further down relies on validate() having thrown for a missing parent.
    const std::optional<Reminder> parent = co_await reminder(*draft.parentID);
    if (existing) {
        const QList<ReminderID> children = co_await subtaskIDs(existing->id);
        ReminderSubtaskRules::validate(parent, *draft.parentID, existing->id, !children.isEmpty());
    } else {
        // A reminder still to be created has no ID to compare with the parent's and cannot have
        // children yet.
        ReminderSubtaskRules::validate(parent, *draft.parentID, std::nullopt, false);
    }
    // A subtask always lives in its parent's list.
    draft.listID = parent->listID;
    co_return draft;
}

// Writes just the extras that differ from `previous`; for a new reminder the baseline is no tags,
// no parent and no flag. `written` is marked step by step, so the caller knows what took effect if
// a later step throws. The flag has its own writer, so a draft that changes nothing but the flag
// works without the client.
QCoro::Task<void> LiveRemindersProvider::writeExtras(
    const ReminderDraft& draft, QString identifier, std::optional<Reminder> previous, Written& written)
{
    const QStringList previousTags = previous ? previous->tags : QStringList();
    const std::optional<ReminderID> previousParent = previous ? previous->parentID : std::nullopt;
    const bool previousFlag = previous ? previous->isFlagged : false;
    // A list comparison, so the same tags in another order count as a change.
    const bool tagsChanged = draft.tags != previousTags;
    const bool parentChanged = !sameParent(draft.parentID, previousParent);
    const bool flagChanged = draft.isFlagged != previousFlag;
    std::shared_ptr<ReminderKitClient> client;
    if (tagsChanged || parentChanged)
        client = usableClient();
    try {
        if (tagsChanged) {
            co_await client->setTags(draft.tags, identifier);
            written.tags = true;
        }
        if (parentChanged) {
            // Stays empty when the draft has no parent, which makes the reminder top level.
            std::optional<QString> parent;
            if (draft.parentID)
                parent = draft.parentID->calendarItemIdentifier;
            co_await client->setParent(parent, identifier);
            written.parent = true;
        }
    } catch (const ReminderKitError& error) {
        throw LiveRemindersProvider::mapped(error);
    }
    if (flagChanged) {
        co_await m_flagWriter->setFlagged(draft.isFlagged, identifier);
        written.flag = true;
    }
}

// Each step has its own try, so one that fails does not keep the remaining ones from being put
// back. Both references are used across awaits and must stay alive until this finishes; update()
// keeps them in its own frame while it waits.
QCoro::Task<void> LiveRemindersProvider::restore(const Reminder& original, const Written& written)
{
    // Best effort, newest write first; what cannot be put back is logged.
    const QString id = original.id.calendarItemIdentifier;
    auto logFailure = [&](const char* what, const std::exception& error) {
        // The handlers catch std::exception, so the fuller description has to be reached by a
        // cast; other exceptions give their what().
        const auto* vantle = dynamic_cast<const VantleError*>(&error);
        qCCritical(lcReminders, "Could not restore the %s of a reminder: %s", what,
            vantle ? qUtf8Printable(vantle->errorDescription()) : error.what());
    };
    const auto* client = std::get_if<std::shared_ptr<ReminderKitClient>>(&m_reminderKit);
    if (written.flag) {
        try {
            co_await m_flagWriter->setFlagged(original.isFlagged, id);
        } catch (const std::exception& error) {
            logFailure("flag", error);
        }
    }
    // One call undoes both the detaching and the new parent. If parent A was cleared and B set,
    // setting A again is enough; a reminder that was top level gets no parent.
    if (client && (written.parent || written.detached)) {
        try {
            std::optional<QString> parent;
            if (original.parentID)
                parent = original.parentID->calendarItemIdentifier;
            co_await (*client)->setParent(parent, id);
        } catch (const std::exception& error) {
            logFailure("parent", error);
        }
    }
    if (client && written.tags) {
        try {
            co_await (*client)->setTags(original.tags, id);
        } catch (const std::exception& error) {
            logFailure("tags", error);
        }
    }
    // The move came after the store write, so it is undone before the fields are written back.
    if (client && written.moved) {
        try {
            co_await (*client)->move(id, original.listID);
        } catch (const std::exception& error) {
            logFailure("list", error);
        }
    }
    if (written.store) {
        try {
            const Reminder putBack = co_await m_store.updateReminder(original.id, ReminderDraft::from(original));
            Q_UNUSED(putBack);
        } catch (const std::exception& error) {
            logFailure("fields", error);
        }
    }
}

// Reads the reminder again so that the result shows the extras as they are now stored. If it is no
// longer found, the store's own copy is returned, without freshly read extras. An error thrown by
// the read still reaches the caller.
QCoro::Task<Reminder> LiveRemindersProvider::readBack(const QString& identifier, Reminder fallback)
{
    ReminderID id { identifier, std::nullopt };
    const std::optional<Reminder> read = co_await reminder(std::move(id));
    co_return read.value_or(std::move(fallback));
}

QCoro::Task<Reminder> LiveRemindersProvider::createReminder(ReminderDraft draft)
{
    // Tags are already normalized when the check below looks at them, so the client is required
    // only if some remain or a parent is set. A flag alone does not require it.
    const ReminderDraft prepared = co_await validated(std::move(draft), std::nullopt);
    // Refused before anything is written when the extras cannot be.
    if (!prepared.tags.isEmpty() || prepared.parentID)
        usableClient();
    const Reminder saved = co_await m_store.createReminder(prepared);
    const QString identifier = saved.id.calendarItemIdentifier;
    Written written;
    QCoro::Task<void> extras = writeExtras(prepared, identifier, std::nullopt, written);
    // The outcome is held as a value because the cleanup must await the deletion, and co_await is
    // not allowed inside a catch handler.
    const Captured<void> wrote = co_await captured(std::move(extras));
    if (!wrote) {
        // The reminder goes again with whatever extras it got, so a failed
        // create leaves nothing behind.
        try {
            co_await m_store.deleteReminder(saved.id);
        } catch (const VantleError& error) {
            // Logged and passed over, so the caller gets the error that broke the create and not
            // this one.
            qCCritical(lcReminders, "Could not remove a half-created reminder: %s", qUtf8Printable(error.errorDescription()));
        }
        wrote.rethrow();
    }
    const Reminder result = co_await readBack(identifier, saved);
    co_return result;
}

QCoro::Task<Reminder> LiveRemindersProvider::updateReminder(ReminderID id, ReminderDraft draft)
{
    // The empty rebase makes update() store the draft as it is; updateReminderOver() passes a
    // function that merges it with what is stored.
    QCoro::Task<Reminder> updating = update(std::move(id), std::move(draft), {});
    Reminder saved = co_await std::move(updating);
    co_return saved;
}

QCoro::Task<Reminder> LiveRemindersProvider::updateReminderOver(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase)
{
    Reminder saved = co_await update(std::move(id), std::move(draft), std::move(rebase));
    co_return saved;
}

// The steps run in a fixed order: clear the old parent, save the ordinary fields, move the list,
// write the extras. Take a subtask of A in list L1 whose draft names parent B in L2. validated()
// sets the list to L2, the reminder is detached from A, the store saves it with L2, and
// writeExtras() then sets B as its parent.
QCoro::Task<Reminder> LiveRemindersProvider::update(ReminderID id, ReminderDraft draft, DraftRebase<ReminderDraft> rebase)
{
    const std::optional<Reminder> current = co_await reminder(id);
    if (!current)
        throw ProviderError::notFound();
    const ReminderDraft prepared = co_await validated(std::move(draft), current);
    const QString identifier = current->id.calendarItemIdentifier;

    // True when the reminder leaves its parent, for another one or for none. The parent is cleared
    // first, so the store write, which may change the list, meets a top-level reminder.
    const bool detach = current->parentID && !sameParent(prepared.parentID, current->parentID);
    bool frameworkMove = false;
    // A reminder with subtasks changes list through the client, not through the store write. A
    // top-level one with children going from L1 to L2 is saved with L1 and then moved. A draft
    // with a parent skips this, since its list follows the parent's, and one without a list asks
    // for no move.
    if (prepared.listID && *prepared.listID != current->listID && !prepared.parentID) {
        const QList<ReminderID> children = co_await subtaskIDs(current->id);
        frameworkMove = !children.isEmpty();
    }
    // The baseline for the extras once the detaching is done. Going from parent A to B, B differs
    // from none and is written; going from A to none, nothing differs and the parent is not
    // cleared twice.
    Reminder previous = *current;
    if (detach)
        previous.parentID.reset();
    // A changed flag is left out, because it is written without the client.
    const bool needsClient = detach || frameworkMove || prepared.tags != previous.tags || !sameParent(prepared.parentID, previous.parentID);
    // Refused before anything is written when the extras cannot be.
    std::shared_ptr<ReminderKitClient> client;
    if (needsClient)
        client = usableClient();

    Written written;
    std::exception_ptr failure;
    Reminder saved;
    try {
        // The inner try turns client errors into provider errors; the outer one keeps whatever
        // failed for the rollback.
        try {
            if (detach) {
                co_await client->setParent(std::nullopt, identifier);
                written.detached = true;
            }
            ReminderDraft toStore = prepared;
            if (frameworkMove)
                toStore.listID = current->listID;
            if (rebase) {
                // The store lays the ordinary fields over its file as it
                // writes; the list and the extras stay as decided here, and
                // the extras stored are the ones read here.
                DraftRebase<ReminderDraft> overStored = [rebase, toStore, previous](ReminderDraft stored) {
                    stored.isFlagged = previous.isFlagged;
                    stored.tags = previous.tags;
                    stored.parentID = previous.parentID;
                    ReminderDraft merged = rebase(stored);
                    // Checked again because the merge can produce a title that validated() did not
                    // see.
                    if (TextRules::trimmed(merged.title).isEmpty())
                        throw ProviderError::invalidDraft(QStringLiteral("Title must not be empty"));
                    // Replaces whatever list the merge chose. When the client is to do the move,
                    // this is still the old list.
                    merged.listID = toStore.listID;
                    return merged;
                };
                saved = co_await m_store.updateReminderOver(current->id, toStore, std::move(overStored));
            } else {
                saved = co_await m_store.updateReminder(current->id, toStore);
            }
            // From here on a failure also puts the ordinary fields back.
            written.store = true;
            if (frameworkMove) {
                co_await client->move(identifier, *prepared.listID);
                written.moved = true;
            }
        } catch (const ReminderKitError& error) {
            throw LiveRemindersProvider::mapped(error);
        }
        co_await writeExtras(prepared, identifier, previous, written);
    } catch (...) {
        // Carried out of the handler, since restore() has to be awaited and co_await is not
        // allowed in here.
        failure = std::current_exception();
    }
    if (failure) {
        // Takes `current`, not `previous`: the latter has lost its parent if the reminder was
        // detached, and the rollback needs it.
        co_await restore(*current, written);
        std::rethrow_exception(failure);
    }
    const Reminder result = co_await readBack(identifier, saved);
    co_return result;
}

// Writes to the store alone and leaves the extras as they are. The reading back uses the
// identifier the store returned, not the one passed in.
QCoro::Task<Reminder> LiveRemindersProvider::setCompleted(ReminderID id, bool completed)
{
    const Reminder saved = co_await m_store.setCompleted(id, completed);
    const Reminder result = co_await readBack(saved.id.calendarItemIdentifier, saved);
    co_return result;
}

QCoro::Task<void> LiveRemindersProvider::deleteReminder(ReminderID id)
{
    co_await m_store.deleteReminder(std::move(id));
}

QCoro::Task<CalendarSummary> LiveRemindersProvider::createList(
    QString title, std::optional<QString> colorHex, std::optional<QString> sourceID)
{
    CalendarSummary made
        = co_await m_store.createCalendar(std::move(title), CalendarEntity::reminder, std::move(colorHex), std::move(sourceID));
    co_return made;
}

QCoro::Task<CalendarSummary> LiveRemindersProvider::renameList(QString listID, QString title)
{
    // Looked up as a reminder list first, because renameCalendar() gets just an identifier and is
    // not told which kind of calendar is meant.
    const std::optional<CalendarSummary> found = co_await m_store.calendarSummary(listID, CalendarEntity::reminder);
    if (!found)
        throw ProviderError::notFound();
    CalendarSummary renamed = co_await m_store.renameCalendar(std::move(listID), std::move(title));
    co_return renamed;
}

QCoro::Task<void> LiveRemindersProvider::deleteList(QString listID)
{
    // The same check as in renameList(): deleteCalendar() is not told the kind either, so an
    // identifier not found among the reminder lists is refused before anything is deleted.
    const std::optional<CalendarSummary> found = co_await m_store.calendarSummary(listID, CalendarEntity::reminder);
    if (!found)
        throw ProviderError::notFound();
    co_await m_store.deleteCalendar(std::move(listID));
}

QCoro::Task<Reminder> LiveRemindersProvider::restoreDeletedReminder(ReminderID id)
{
    const Reminder restored = co_await m_store.restoreDeletedReminder(std::move(id));
    // Read again to add the extras, by the full ID the store returned rather than the one passed
    // in. If that finds nothing, the store's copy is the answer.
    const std::optional<Reminder> read = co_await reminder(restored.id);
    co_return read.value_or(restored);
}

QCoro::Task<CalendarSummary> LiveRemindersProvider::restoreDeletedList(QString listID)
{
    CalendarSummary restored = co_await m_store.restoreDeletedCalendar(std::move(listID));
    co_return restored;
}

} // namespace vantle
