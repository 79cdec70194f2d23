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

const QString pinnedSection = QStringLiteral("pinned");

// The listing of the contacts that `keep` admits, their letters given.
template<class Keep>
ContactListing listingOf(const QList<Contact>& contacts, const QStringList& letters, const QSet<QString>& pinnedIDs, Keep keep)
{
    ContactListing listing;
    QList<Contact> filtered;
    QStringList filteredLetters;
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        if (!keep(i))
            continue;
        filtered.append(contacts[i]);
        filteredLetters.append(letters[i]);
        if (pinnedIDs.contains(contacts[i].id))
            listing.pinned.append(contacts[i]);
    }
    listing.sections = ContactText::sections(filtered, filteredLetters);
    return listing;
}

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
    return { QStringLiteral("h:") + section,
        { { QStringLiteral("kind"), QStringLiteral("header") }, { QStringLiteral("group"), QStringLiteral("h:") + section },
            { QStringLiteral("section"), section }, { QStringLiteral("title"), title }, { QStringLiteral("symbol"), symbol } } };
}

} // namespace

ContactsModel::ContactsModel(std::shared_ptr<ContactsProviding> provider, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_defaults(defaults)
    , m_rows(std::make_unique<KeyedListModel>(QStringList { "kind", "group", "section", "title", "symbol", "contactID", "card" }))
    , m_entries(std::make_unique<KeyedListModel>(QStringList { "entry", "isPinnedEntry", "available", "accessibleName" }))
{
    const QStringList stored = readDefault(m_defaults, PreferenceKey::contactsPinnedIDs);
    m_pinnedIDs = QSet<QString>(stored.begin(), stored.end());
    m_indexLetters = ContactText::indexLetters({});
    rebuildListing();
}

ContactsModel::~ContactsModel()
{
    if (m_thumbnailEpoch != 0)
        ContactThumbnails::shared().closeEpoch(m_thumbnailEpoch);
}

QString ContactsModel::accessText() const
{
    return rawValue(m_access);
}

QStringList ContactsModel::pinnedIDList() const
{
    QStringList ids(m_pinnedIDs.begin(), m_pinnedIDs.end());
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

bool ContactsModel::hasPinnedContacts() const
{
    if (m_pinnedIDs.isEmpty())
        return false;
    return std::any_of(m_contacts.begin(), m_contacts.end(), [&](const Contact& contact) { return m_pinnedIDs.contains(contact.id); });
}

QString ContactsModel::pageState() const
{
    if (!m_hasLoaded)
        return QStringLiteral("loading");
    if (m_access != ProviderAuthorization::fullAccess)
        return QStringLiteral("access");
    if (m_loadError)
        return QStringLiteral("error");
    if (m_contacts.isEmpty())
        return QStringLiteral("empty");
    if (m_listing.isEmpty())
        return QStringLiteral("noMatch");
    return QStringLiteral("list");
}

bool ContactsModel::showsHeaderTrailing() const
{
    return m_hasLoaded && m_access == ProviderAuthorization::fullAccess && !m_loadError;
}

QString ContactsModel::countText() const
{
    if (m_contacts.size() == 1)
        return QStringLiteral("1 contact");
    return QLocale().toString(qlonglong(m_contacts.size())) + QStringLiteral(" contacts");
}

QString ContactsModel::errorText() const
{
    return QStringLiteral("Couldn't read Contacts: ") + loadErrorText();
}

QString ContactsModel::noMatchText() const
{
    return QStringLiteral("No contacts match \u201C") + m_searchText + QStringLiteral("\u201D");
}

void ContactsModel::start()
{
    if (m_started)
        return;
    m_started = true;
    // The stream is asked for before the first reload starts.
    m_follower.start([this] { return m_provider->changes(); }, [this] { return reload(); });
    reload();
}

QCoro::Task<void> ContactsModel::reload()
{
    // Overlapping reloads (the first, the change stream's, the grant's) apply
    // only while no later one began: a slow read must not put older contacts back.
    const QPointer<ContactsModel> self(this);
    const std::shared_ptr<ContactsProviding> provider = m_provider;
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    const auto current = [&] { return self && self->m_generation.isCurrent(ticket); };

    auto status = provider->authorizationStatus();
    const ProviderAuthorization access = co_await std::move(status);
    if (!current())
        co_return;
    QList<Contact> contacts;
    std::optional<QString> error;
    if (access == ProviderAuthorization::fullAccess) {
        try {
            auto read = provider->contacts();
            contacts = co_await std::move(read);
        } catch (const VantleError& failure) {
            contacts.clear();
            error = failure.errorDescription();
        } catch (const std::exception& failure) {
            contacts.clear();
            error = QString::fromUtf8(failure.what());
        }
        if (!current())
            co_return;
    }
    self->apply(access, std::move(contacts), std::move(error));
}

void ContactsModel::apply(ProviderAuthorization access, QList<Contact> contacts, std::optional<QString> error)
{
    const bool accessChanges = access != m_access;
    const bool contactsChange = contacts != m_contacts;
    const bool errorChanges = error != m_loadError;
    m_access = access;
    m_contacts = std::move(contacts);
    m_loadError = std::move(error);

    m_searchEntries.clear();
    m_searchEntries.reserve(m_contacts.size());
    m_indexByID.clear();
    for (qsizetype i = 0; i < m_contacts.size(); ++i) {
        m_searchEntries.append(ContactText::searchEntry(m_contacts[i]));
        m_indexByID.insert(m_contacts[i].id, i);
    }
    m_letters = lettersOf(m_contacts);
    m_cards = QList<std::optional<QVariantMap>>(m_contacts.size());
    m_indexLetters = ContactText::indexLetters(m_contacts);

    // Thumbnails belong to one loaded state; a read begun before now stores nothing.
    m_thumbnails.clear();
    m_thumbnailRequests.clear();
    if (m_thumbnailEpoch != 0)
        ContactThumbnails::shared().closeEpoch(m_thumbnailEpoch);
    m_thumbnailEpoch = ContactThumbnails::shared().openEpoch();
    ++m_thumbnailRevision;

    const bool firstLoad = !m_hasLoaded;
    m_hasLoaded = true;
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
}

QCoro::Task<void> ContactsModel::requestAccess()
{
    const std::shared_ptr<ContactsProviding> provider = m_provider;
    try {
        auto request = provider->requestAccess();
        (void)co_await std::move(request);
    } catch (...) { }
}

QCoro::Task<void> ContactsModel::loadThumbnail(const Contact& contact)
{
    if (!contact.hasImage || m_thumbnails.contains(contact.id) || m_thumbnailRequests.contains(contact.id))
        co_return;
    m_thumbnailRequests.insert(contact.id);
    const QPointer<ContactsModel> self(this);
    const std::shared_ptr<ContactsProviding> provider = m_provider;
    const QString id = contact.id;
    const quint64 epoch = m_thumbnailEpoch;
    // A read begun before a reload would store a changed card's old photo
    // into the emptied map: only the epoch it began in takes it.
    const auto current = [&] { return self && self->m_thumbnailEpoch == epoch; };

    auto fetch = provider->thumbnail(id);
    const std::optional<QByteArray> data = co_await std::move(fetch);
    if (!current() || !data)
        co_return;
    QFuture<QImage> decoding = QtConcurrent::run([bytes = *data] { return ContactThumbnails::decode(bytes); });
    co_await decoding;
    const QImage image = decoding.result();
    if (!current() || image.isNull())
        co_return;
    self->m_thumbnails.insert(id, image);
    ContactThumbnails::shared().store(epoch, id, image);
    ++self->m_thumbnailRevision;
    emit self->thumbnailsChanged();
}

void ContactsModel::requestThumbnail(const QString& contactID)
{
    const auto found = m_indexByID.constFind(contactID);
    if (found == m_indexByID.constEnd())
        return;
    loadThumbnail(m_contacts[*found]);
}

QString ContactsModel::thumbnailSource(const QString& contactID) const
{
    return m_thumbnails.contains(contactID) ? ContactThumbnails::source(contactID, m_thumbnailEpoch) : QString();
}

void ContactsModel::setPinned(const Contact& contact, bool pinned)
{
    setPinned(contact.id, pinned);
}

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

ContactListing ContactsModel::listingFor(const QList<Contact>& contacts, const QString& searchText, const QSet<QString>& pinnedIDs)
{
    const ContactSearchQuery query = ContactText::searchQuery(searchText);
    return listingOf(contacts, lettersOf(contacts), pinnedIDs,
        [&](qsizetype i) { return query.isEmpty() || ContactText::matches(ContactText::searchEntry(contacts[i]), query); });
}

QVariantMap ContactsModel::cardValues(qsizetype index)
{
    std::optional<QVariantMap>& card = m_cards[index];
    if (!card)
        card = ContactCardText::card(m_contacts[index]);
    return *card;
}

void ContactsModel::rebuildListing()
{
    const ContactSearchQuery query = ContactText::searchQuery(m_searchText);
    m_listing = listingOf(m_contacts, m_letters, m_pinnedIDs,
        [&](qsizetype i) { return query.isEmpty() || ContactText::matches(m_searchEntries[i], query); });

    QList<KeyedListModel::Row> rows;
    const auto addCards = [&](const QString& section, const QList<Contact>& contacts) {
        for (const Contact& contact : contacts) {
            rows.append({ QStringLiteral("c:") + section + u':' + contact.id,
                { { QStringLiteral("kind"), QStringLiteral("card") }, { QStringLiteral("group"), section },
                    { QStringLiteral("section"), section }, { QStringLiteral("contactID"), contact.id },
                    { QStringLiteral("card"), cardValues(m_indexByID.value(contact.id)) } } });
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

    QSet<QString> available;
    if (!m_listing.pinned.isEmpty())
        available.insert(pinnedSection);
    for (const ContactSection& section : std::as_const(m_listing.sections))
        available.insert(section.letter);
    QStringList entries = m_indexLetters;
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
    emit derivedChanged();
}

} // namespace vantle

#include "moc_ContactsModel.cpp"
