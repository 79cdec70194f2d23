/*
 * Turns the contacts a provider reads into the rows, index entries and page state of the contacts
 * page. start() and the change stream run reload(), which reads, has apply() build a fresh
 * ContactsLoadedState and swaps it in through adopt(); a new search text or pin just runs
 * rebuildListing() over the state at hand. States are held by shared pointer, so a thumbnail load
 * can outlast the swap or the model and reports to the state's owner, if there is one. On
 * destruction a loaded state is handed to the provider, from which the next model takes it.
 */
#include "FeatureUI/Contacts/ContactsModel.h"

#include "CoreModels/VantleError.h"
#include "FeatureUI/Contacts/ContactCardText.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/DefaultsKey.h"
#include "Providers/ContactsProviding.h"

#include <QCoroFuture>
#include <QLocale>
#include <QtConcurrent>

#include <algorithm>

namespace vantle {

namespace {

// Serves as section key and index entry next to the letters; those are upper-cased, so none can
// equal it.
const QString pinnedSection = QStringLiteral("pinned");

// The listing of the contacts that `keep` admits, their letters given.
template<class Keep>
ContactListing listingOf(const QList<Contact>& contacts, const QStringList& letters, const QSet<QString>& pinnedIDs, Keep keep)
{
    ContactListing listing;
    QList<Contact> filtered;
    QStringList filteredLetters;
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        // The predicate gets an index, not a contact, so that a caller can look into a list
        // running parallel to the contacts.
        if (!keep(i))
            continue;
        filtered.append(contacts[i]);
        filteredLetters.append(letters[i]);
        // The contact is already in the list for its letter section, so a pinned one is listed
        // twice, and a search that rejects it hides both.
        if (pinnedIDs.contains(contacts[i].id))
            listing.pinned.append(contacts[i]);
    }
    listing.sections = ContactText::sections(filtered, filteredLetters);
    return listing;
}

// One letter per contact at the same index, the pairing that listingOf() and
// ContactText::sections() rely on.
QStringList lettersOf(const QList<Contact>& contacts)
{
    QStringList letters;
    letters.reserve(contacts.size());
    for (const Contact& contact : contacts)
        letters.append(ContactText::letter(contact.sortKey));
    return letters;
}

KeyedListModel::Row headerRow(const QString& section, const QString& title, const QString& symbol)
{
    // The "h:" prefix keeps header keys apart from card keys, which start with "c:".
    return { QStringLiteral("h:") + section,
        { { QStringLiteral("kind"), QStringLiteral("header") }, { QStringLiteral("group"), QStringLiteral("h:") + section },
            { QStringLiteral("section"), section }, { QStringLiteral("title"), title }, { QStringLiteral("symbol"), symbol } } };
}

} // namespace

// One loaded state of a provider's contacts: what a reload read, what the
// page derives from it once (search texts, letters, positions, the index;
// the card texts as they are listed) and the thumbnails loaded for it, which
// the views are served from its epoch until the state goes.
struct ContactsLoadedState {
    ProviderAuthorization access = ProviderAuthorization::notDetermined;
    QList<Contact> contacts;
    std::optional<QString> loadError;
    QList<ContactsFileIssue> issues;
    QList<ContactSearchEntry> searchEntries;
    QStringList letters;
    QHash<QString, qsizetype> indexByID;
    // Before any contact is read the index already offers "A" to "Z" and "#".
    QStringList indexLetters = ContactText::indexLetters({});
    // Parallel to contacts; a slot stays empty until cardValues() first needs it.
    QList<std::optional<QVariantMap>> cards;
    const quint64 thumbnailEpoch = ContactThumbnails::shared().openEpoch();
    QHash<QString, QImage> thumbnails;
    // Ids stay in here after their load ends, whether or not it brought a picture.
    QSet<QString> thumbnailRequests;
    // The model showing this state, told when a thumbnail of it comes.
    QPointer<ContactsModel> owner;

    ContactsLoadedState() = default;
    ~ContactsLoadedState() { ContactThumbnails::shared().closeEpoch(thumbnailEpoch); }
    // A copy would carry the same epoch number, and the first of the two to go would close it for
    // the other.
    ContactsLoadedState(const ContactsLoadedState&) = delete;
    ContactsLoadedState& operator=(const ContactsLoadedState&) = delete;

    [[nodiscard]] bool hasImage(const QString& contactID) const
    {
        const auto found = indexByID.constFind(contactID);
        return found != indexByID.constEnd() && contacts.at(*found).hasImage;
    }
};

ContactsModel::ContactsModel(std::shared_ptr<ContactsProviding> provider, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_defaults(defaults)
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "kind", "group", "section", "title", "symbol", "contactID", "card" }))
    , m_entries(std::make_unique<KeyedListModel>(QStringList { "entry", "isPinnedEntry", "available", "accessibleName" }))
{
    const QStringList stored = readDefault(m_defaults, PreferenceKey::contactsPinnedIDs);
    m_pinnedIDs = QSet<QString>(stored.begin(), stored.end());
    // A page made again starts from what the last one over this provider
    // showed; its start() then reloads.
    m_state = std::static_pointer_cast<ContactsLoadedState>(m_provider->takeKeptPageState());
    // A state taken over counts as loaded, so the page opens on its content instead of "loading".
    m_hasLoaded = m_state != nullptr;
    if (!m_state)
        m_state = std::make_shared<ContactsLoadedState>();
    m_state->owner = this;
    rebuildListing();
}

ContactsModel::~ContactsModel()
{
    // A thumbnail load still under way shares the state and looks at its owner when it finishes.
    m_state->owner = nullptr;
    // A state that was never loaded is not handed on; the next model would take it for a loaded
    // one.
    if (m_hasLoaded)
        m_provider->keepPageState(m_state);
}

ProviderAuthorization ContactsModel::access() const
{
    return m_state->access;
}

const std::optional<QString>& ContactsModel::loadError() const
{
    return m_state->loadError;
}

const QList<Contact>& ContactsModel::contacts() const
{
    return m_state->contacts;
}

const QList<ContactsFileIssue>& ContactsModel::fileIssues() const
{
    return m_state->issues;
}

const QHash<QString, QImage>& ContactsModel::thumbnails() const
{
    return m_state->thumbnails;
}

QStringList ContactsModel::indexLetters() const
{
    return m_state->indexLetters;
}

QString ContactsModel::accessText() const
{
    return rawValue(access());
}

QStringList ContactsModel::pinnedIDList() const
{
    QStringList ids(m_pinnedIDs.begin(), m_pinnedIDs.end());
    // A set has no fixed order; sorting gives the same stored list for the same pins.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void ContactsModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    rebuildListing();
}

// A stored pin can outlast its contact, so the ids are checked against the contacts read. The
// search text plays no part: the answer stays true while a query hides all pinned contacts.
bool ContactsModel::hasPinnedContacts() const
{
    if (m_pinnedIDs.isEmpty())
        return false;
    const QList<Contact>& all = contacts();
    return std::any_of(all.begin(), all.end(), [&](const Contact& contact) { return m_pinnedIDs.contains(contact.id); });
}

// The order of the tests matters. Without full access, or after a failed read, the contacts are
// empty too, so both must be ruled out before "empty" can be said. Past that test there are
// contacts, and an empty listing can only come from the search.
QString ContactsModel::pageState() const
{
    if (!m_hasLoaded)
        return QStringLiteral("loading");
    if (access() != ProviderAuthorization::fullAccess)
        return QStringLiteral("access");
    if (loadError())
        return QStringLiteral("error");
    if (contacts().isEmpty())
        return QStringLiteral("empty");
    if (m_listing.isEmpty())
        return QStringLiteral("noMatch");
    return QStringLiteral("list");
}

bool ContactsModel::showsHeaderTrailing() const
{
    return m_hasLoaded && access() == ProviderAuthorization::fullAccess && !loadError();
}

QString ContactsModel::countText() const
{
    if (contacts().size() == 1)
        return QStringLiteral("1 contact");
    return QLocale().toString(qlonglong(contacts().size())) + QStringLiteral(" contacts");
}

QString ContactsModel::errorText() const
{
    return QStringLiteral("Couldn't read Contacts: ") + loadErrorText();
}

QString ContactsModel::noMatchText() const
{
    return QStringLiteral("No contacts match \u201C") + m_searchText + QStringLiteral("\u201D");
}

QString ContactsModel::readNotice() const
{
    return showsHeaderTrailing() ? readNoticeFor(fileIssues()) : QString();
}

QString ContactsModel::readNoticeFor(const QList<ContactsFileIssue>& issues)
{
    // The first few files by name; a longer list ends in a count of the rest.
    constexpr qsizetype kNamedFiles = 3;
    const QLocale locale;
    QStringList lines;
    for (qsizetype i = 0; i < issues.size() && i < kNamedFiles; ++i) {
        const ContactsFileIssue& issue = issues.at(i);
        const QString file = u'\u201C' + issue.fileName + u'\u201D';
        switch (issue.kind) {
        case ContactsFileIssue::Kind::cardsOverLimit:
            // File name and count go in through a single arg() call, since a chained second call
            // would also replace a "%2" inside the file name. The limit's arg() applies to the
            // last literal alone.
            lines << (issue.notRead == 1 ? QStringLiteral("1 contact in %1 was not read").arg(file)
                                         : QStringLiteral("%1 contacts in %2 were not read").arg(locale.toString(issue.notRead), file))
                    + QStringLiteral(": a contacts file holds at most %1.").arg(locale.toString(issue.limit));
            break;
        case ContactsFileIssue::Kind::tooLarge:
            // Here the limit is in bytes, not contacts, and the whole-number division rounds down:
            // 10485760 gives "10".
            lines << QStringLiteral("%1 was not read: it is larger than %2 MB.").arg(file, locale.toString(issue.limit / (1024 * 1024)));
            break;
        case ContactsFileIssue::Kind::unreadable:
            lines << QStringLiteral("%1 could not be read.").arg(file);
            break;
        }
    }
    // Zero or negative when every file was named, and then no line is added. With five issues
    // three are named and rest is 2, giving "2 more files".
    const qsizetype rest = issues.size() - kNamedFiles;
    if (rest == 1)
        lines << QStringLiteral("1 more file could not be read whole.");
    else if (rest > 1)
        lines << QStringLiteral("%1 more files could not be read whole.").arg(locale.toString(rest));
    return lines.join(u'\n');
}

void ContactsModel::start()
{
    if (m_started)
        return;
    m_started = true;
    // The stream is asked for before the first reload starts.
    m_follower.start([this] { return m_provider->changes(); }, [this] { return reload(); });
    // The returned task is dropped: a QCoro task starts running at the call and goes on without
    // its handle.
    reload();
}

QCoro::Task<void> ContactsModel::reload()
{
    // Overlapping reloads (the first, the change stream's, the grant's) apply
    // only while no later one began: a slow read must not put older contacts back.
    const QPointer<ContactsModel> self(this);
    // The coroutine holds the provider itself, because the model may be destroyed while a read is
    // awaited.
    const std::shared_ptr<ContactsProviding> provider = m_provider;
    // Say reload 1 is still reading when reload 2 begins: from then on ticket 1 is not current,
    // and reload 1 returns at its next check even if it finishes last.
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    // Has to be asked again after each co_await, before self is used; it also covers a model that
    // is gone.
    const auto current = [&] { return self && self->m_generation.isCurrent(ticket); };

    auto status = provider->authorizationStatus();
    const ProviderAuthorization access = co_await std::move(status);
    if (!current())
        co_return;
    ContactsRead read;
    std::optional<QString> error;
    // Without full access nothing is read and the empty result is still applied, so contacts shown
    // earlier disappear once access is withdrawn.
    if (access == ProviderAuthorization::fullAccess) {
        try {
            auto reading = provider->readContacts();
            read = co_await std::move(reading);
        } catch (const VantleError& failure) {
            read = {};
            error = failure.errorDescription();
        } catch (const std::exception& failure) {
            read = {};
            error = QString::fromUtf8(failure.what());
        }
        // Reached after a failed read as well, so an outdated reload cannot put its error over
        // newer contacts.
        if (!current())
            co_return;
    }
    self->apply(access, std::move(read), std::move(error));
}

// Does the work per contact once, before the swap, so that a later search or pin change reuses the
// folded texts and letters. searchEntries, letters and cards must each keep one element per
// contact, in the same order.
void ContactsModel::apply(ProviderAuthorization access, ContactsRead read, std::optional<QString> error)
{
    auto state = std::make_shared<ContactsLoadedState>();
    state->access = access;
    state->contacts = std::move(read.contacts);
    state->issues = std::move(read.issues);
    state->loadError = std::move(error);
    const QList<Contact>& contacts = state->contacts;
    state->searchEntries.reserve(contacts.size());
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        state->searchEntries.append(ContactText::searchEntry(contacts[i]));
        // Should an id occur twice, the later index wins.
        state->indexByID.insert(contacts[i].id, i);
    }
    state->letters = lettersOf(contacts);
    state->cards = QList<std::optional<QVariantMap>>(contacts.size());
    state->indexLetters = ContactText::indexLetters(contacts);
    adopt(std::move(state));
}

void ContactsModel::adopt(std::shared_ptr<ContactsLoadedState> state)
{
    // The comparisons come first because m_state is moved away below.
    const bool accessChanges = state->access != m_state->access;
    const bool contactsChange = state->contacts != m_state->contacts;
    const bool errorChanges = state->loadError != m_state->loadError;
    // The replaced state's thumbnails stand in until the new state's come; a
    // read begun before now stores into the state it began in.
    m_state->owner = nullptr;
    // Only one earlier state is kept. When C replaces B, B becomes the previous one and A is let
    // go, which closes A's epoch unless a thumbnail load still holds it. A state that was never
    // loaded has no pictures to lend.
    m_previous = m_hasLoaded ? std::move(m_state) : nullptr;
    m_state = std::move(state);
    m_state->owner = this;
    ++m_thumbnailRevision;
    ++m_loadRevision;

    const bool firstLoad = !m_hasLoaded;
    m_hasLoaded = true;
    // The new state is in place before the first signal, but m_listing and the rows still follow
    // the old one until rebuildListing() has run. loadRevisionChanged comes last, when everything
    // agrees.
    if (accessChanges)
        emit accessChanged();
    if (contactsChange)
        emit contactsChanged();
    if (errorChanges)
        emit loadErrorChanged();
    emit thumbnailsChanged();
    if (firstLoad)
        emit hasLoadedChanged();
    rebuildListing();
    emit loadRevisionChanged();
}

QCoro::Task<void> ContactsModel::requestAccess()
{
    const std::shared_ptr<ContactsProviding> provider = m_provider;
    // Neither the answer nor a failure is used here; access() changes only when a reload asks for
    // the status again.
    try {
        auto request = provider->requestAccess();
        (void)co_await std::move(request);
    } catch (...) { }
}

QCoro::Task<void> ContactsModel::loadThumbnail(const Contact& contact)
{
    // The thumbnail belongs to the state it was asked in: it stores there
    // whatever became of the model, and only that state's owner hears of it.
    const std::shared_ptr<ContactsLoadedState> state = m_state;
    if (!contact.hasImage || state->thumbnails.contains(contact.id) || state->thumbnailRequests.contains(contact.id))
        co_return;
    // The id is never taken out again, so a picture that is missing or cannot be decoded is asked
    // for once per state; the next loaded state may ask anew.
    state->thumbnailRequests.insert(contact.id);
    const std::shared_ptr<ContactsProviding> provider = m_provider;
    // The contact is a reference that may not outlive the first co_await, so the id needed
    // afterwards is copied.
    const QString id = contact.id;

    auto fetch = provider->thumbnail(id);
    const std::optional<QByteArray> data = co_await std::move(fetch);
    QImage image;
    if (data) {
        // Decoding runs on the thread pool with its own hold on the bytes, leaving the calling
        // thread free meanwhile.
        QFuture<QImage> decoding = QtConcurrent::run([bytes = *data] { return ContactThumbnails::decode(bytes); });
        co_await decoding;
        image = decoding.result();
    }
    // Read only after the waits: by now adopt() or the destructor may have cleared the owner, or
    // another model may have taken the state over.
    ContactsModel* owner = state->owner;
    if (image.isNull()) {
        // The card has no picture now: the previous state's stands in no longer.
        if (owner && owner->m_previous && owner->m_previous->thumbnails.remove(id) > 0) {
            ++owner->m_thumbnailRevision;
            emit owner->thumbnailsChanged();
        }
        co_return;
    }
    state->thumbnails.insert(id, image);
    // The state's own map tells thumbnailSource() that the picture is there, and the shared store
    // is where the image provider finds it. Both are filled before the signal, since a view may
    // ask at once. The epoch is still open because this coroutine holds the state.
    ContactThumbnails::shared().store(state->thumbnailEpoch, id, image);
    if (owner) {
        ++owner->m_thumbnailRevision;
        emit owner->thumbnailsChanged();
    }
}

void ContactsModel::requestThumbnail(const QString& contactID)
{
    // An id that the current state does not know is ignored.
    const auto found = m_state->indexByID.constFind(contactID);
    if (found == m_state->indexByID.constEnd())
        return;
    loadThumbnail(m_state->contacts[*found]);
}

QString ContactsModel::thumbnailSource(const QString& contactID) const
{
    if (m_state->thumbnails.contains(contactID))
        return ContactThumbnails::source(contactID, m_state->thumbnailEpoch);
    // The current state must still say that the contact has an image, or a picture removed since
    // would go on showing.
    if (m_previous && m_previous->thumbnails.contains(contactID) && m_state->hasImage(contactID))
        return ContactThumbnails::source(contactID, m_previous->thumbnailEpoch);
    return {};
}

void ContactsModel::setPinned(const Contact& contact, bool pinned)
{
    setPinned(contact.id, pinned);
}

// Works on the id alone, which need not belong to a contact now loaded. The list is stored and
// both signals follow even when the pin was already as asked.
void ContactsModel::setPinned(const QString& contactID, bool pinned)
{
    if (pinned)
        m_pinnedIDs.insert(contactID);
    else
        m_pinnedIDs.remove(contactID);
    writeDefault(m_defaults, PreferenceKey::contactsPinnedIDs, pinnedIDList());
    emit pinnedIDsChanged();
    rebuildListing();
}

void ContactsModel::togglePin(const QString& contactID)
{
    setPinned(contactID, !m_pinnedIDs.contains(contactID));
}

// Works from its arguments alone, by the same rules as rebuildListing(), but derives the letters
// and, for a query with words, the search texts afresh on each call.
ContactListing ContactsModel::listingFor(const QList<Contact>& contacts, const QString& searchText, const QSet<QString>& pinnedIDs)
{
    const ContactSearchQuery query = ContactText::searchQuery(searchText);
    return listingOf(contacts, lettersOf(contacts), pinnedIDs,
        [&](qsizetype i) { return query.isEmpty() || ContactText::matches(ContactText::searchEntry(contacts[i]), query); });
}

// The index must lie within the state's contacts. The card is built on the first call and kept for
// the state's life, so a pinned contact's two rows share one build and a contact not listed so far
// costs nothing.
QVariantMap ContactsModel::cardValues(qsizetype index)
{
    std::optional<QVariantMap>& card = m_state->cards[index];
    if (!card)
        card = ContactCardText::card(m_state->contacts[index]);
    return *card;
}

// Derives the listing, the card rows and the jump index anew from the state, the search text and
// the pins. It has to run after a change to any of the three, as nothing else updates them.
void ContactsModel::rebuildListing()
{
    const ContactSearchQuery query = ContactText::searchQuery(m_searchText);
    const ContactsLoadedState& state = *m_state;
    m_listing = listingOf(state.contacts, state.letters, m_pinnedIDs,
        [&](qsizetype i) { return query.isEmpty() || ContactText::matches(state.searchEntries[i], query); });

    QList<KeyedListModel::Row> rows;
    const auto addCards = [&](const QString& section, const QList<Contact>& contacts) {
        for (const Contact& contact : contacts) {
            // The section is part of the key because a pinned contact has two cards: "c:pinned:42"
            // and "c:D:42", for example.
            rows.append({ QStringLiteral("c:") + section + u':' + contact.id,
                { { QStringLiteral("kind"), QStringLiteral("card") }, { QStringLiteral("group"), section },
                    { QStringLiteral("section"), section }, { QStringLiteral("contactID"), contact.id },
                    { QStringLiteral("card"), cardValues(state.indexByID.value(contact.id)) } } });
        }
    };
    if (!m_listing.pinned.isEmpty()) {
        rows.append(headerRow(pinnedSection, QStringLiteral("Pinned"), QStringLiteral("pin.fill")));
        addCards(pinnedSection, m_listing.pinned);
    }
    for (const ContactSection& section : std::as_const(m_listing.sections)) {
        rows.append(headerRow(section.letter, section.letter, QString()));
        addCards(section.letter, section.contacts);
    }
    m_rows->setRows(std::move(rows));

    // Collects the sections that have rows now. The index keeps its other entries but marks them
    // unavailable: a search that leaves only contacts under "D" still shows "A" to "Z" and "#",
    // with "D" alone available.
    QSet<QString> available;
    if (!m_listing.pinned.isEmpty())
        available.insert(pinnedSection);
    for (const ContactSection& section : std::as_const(m_listing.sections))
        available.insert(section.letter);
    QStringList entries = state.indexLetters;
    // Asks about all contacts, not the listing, so the pinned entry keeps its place while a search
    // hides the pinned contacts.
    if (hasPinnedContacts())
        entries.prepend(pinnedSection);
    QList<KeyedListModel::Row> entryRows;
    entryRows.reserve(entries.size());
    for (const QString& entry : std::as_const(entries)) {
        const bool isPinnedEntry = entry == pinnedSection;
        const QString accessible = isPinnedEntry ? QStringLiteral("Jump to pinned contacts")
            : entry == ContactText::otherLetter  ? QStringLiteral("Jump to other contacts")
                                                 : QStringLiteral("Jump to ") + entry;
        entryRows.append({ entry,
            { { QStringLiteral("entry"), entry }, { QStringLiteral("isPinnedEntry"), isPinnedEntry },
                { QStringLiteral("available"), available.contains(entry) }, { QStringLiteral("accessibleName"), accessible } } });
    }
    m_entries->setRows(std::move(entryRows));
    // Sent after both row models are set, so a listener finds the rows, the index and pageState()
    // in step.
    emit derivedChanged();
}

} // namespace vantle

#include "moc_ContactsModel.cpp"
