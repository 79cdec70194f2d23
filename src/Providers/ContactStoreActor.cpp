/*
 * Reads address cards from a ContactStore, turns them into Contact values, and relays store and
 * consent changes to subscribers. A read awaits the store and then hands the cards to a serial
 * queue, where static mapping functions build the result without touching the actor's state. Store
 * notices pass through a single-shot timer that spaces them out, while access changes go straight
 * to the broadcaster. The last access answer sits in a mutex-guarded variable shared by all
 * instances in the process, and the status functions consult it after the consent itself.
 */
#include "Providers/ContactStoreActor.h"

#include "CoreModels/ProviderError.h"
#include "CoreModels/TextRules.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactCard.h"
#include "Platform/Contacts/ContactFileIssue.h"
#include "Platform/Contacts/ContactLabels.h"
#include "Platform/Contacts/ContactNameFormatter.h"
#include "Platform/Contacts/ContactStore.h"
#include "Platform/Contacts/ContactStoreError.h"
#include "Platform/Contacts/PostalAddressFormatter.h"
#include "Platform/SerialQueue.h"

#include <mutex>

namespace vantle {

namespace {

// Status may be asked from any thread while accessChanged() writes the answer, so access to
// gDecidedThisLaunch goes through this lock.
std::mutex gDecidedMutex;
// Empty means no answer has been heard in this run, which is distinct from a remembered refusal
// (false).
std::optional<bool> gDecidedThisLaunch;

const QString kNoName = QStringLiteral("No Name");

// Lets the mapping treat blank text as absent: " Ann " becomes "Ann", and a field holding only
// spaces becomes nullopt.
std::optional<QString> nonEmpty(const QString& text)
{
    QString trimmed = TextRules::trimmed(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// Skips empty parts so no doubled space appears: "Ann", "", "Lee" gives "Ann Lee". The pointers
// are dereferenced unchecked, so none may be null.
QString joinPresent(std::initializer_list<const QString*> parts)
{
    QStringList present;
    for (const QString* part : parts) {
        // Emptiness is tested before trimming: a name of spaces survives
        // here and is trimmed away with the joined text.
        if (!part->isEmpty())
            present << *part;
    }
    return present.join(u' ');
}

// Assigns only the parts the card has. A birthday of 4 May with no year sets month and day and
// leaves the year at its default.
DateComponents components(const CardDate& date)
{
    DateComponents result;
    if (date.year)
        result.year = *date.year;
    if (date.month)
        result.month = *date.month;
    if (date.day)
        result.day = *date.day;
    return result;
}

// The rule drops an entry by returning nullopt. The rest keep their order, so the first result is
// the card's first usable entry, which map() relies on when it falls back to an email or phone.
template<class Entry, class Rule> QList<ContactLabeledValue> mapped(const QList<Entry>& entries, Rule rule)
{
    QList<ContactLabeledValue> result;
    for (const Entry& entry : entries) {
        if (std::optional<ContactLabeledValue> value = rule(entry))
            result << *value;
    }
    return result;
}

} // namespace

// The store is held by reference and must outlive the actor. The connections name this object as
// receiver, so a signal emitted on another thread is queued to the actor's own thread; the timer
// and counters therefore need no lock.
ContactStoreActor::ContactStoreActor(ContactStore& store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_consent(store.consent())
    , m_queue(std::make_unique<SerialQueue>(QStringLiteral("com.vantle.app.contacts.actor")))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kChangePause);
    connect(&m_pause, &QTimer::timeout, this, &ContactStoreActor::pauseEnded);
    connect(&m_store, &ContactStore::changed, this, &ContactStoreActor::storeChanged);
    // The consent reports other entities too, so those are filtered out. The outcome is read back
    // from the consent because the signal carries only the entity.
    connect(&m_consent, &AccessConsent::changed, this, [this](ConsentEntity entity) {
        if (entity == ConsentEntity::contacts)
            accessChanged(m_consent.isGranted(ConsentEntity::contacts));
    });
}

// Defined here because the header only forward-declares SerialQueue, and unique_ptr needs the
// complete type to delete it.
ContactStoreActor::~ContactStoreActor() = default;

ContactStoreActor& ContactStoreActor::shared()
{
    // Never deleted, so no destructor runs during process exit. Whichever thread calls first
    // becomes the thread the actor and its timer live on.
    static ContactStoreActor* instance = new ContactStoreActor(ContactStore::shared());
    return *instance;
}

// A remembered grant can lift the consent's answer, but a remembered refusal never lowers it. With
// the consent at notDetermined, a remembered true gives fullAccess, while false or no answer
// leaves notDetermined.
ProviderAuthorization ContactStoreActor::authorizationStatus(const AccessConsent& consent)
{
    ProviderAuthorization mapped = ProviderAuthorization::notDetermined;
    switch (consent.status(ConsentEntity::contacts)) {
    case ConsentStatus::granted:
        return ProviderAuthorization::fullAccess;
    case ConsentStatus::denied:
        mapped = ProviderAuthorization::denied;
        break;
    case ConsentStatus::notDetermined:
        break;
    }
    std::lock_guard lock(gDecidedMutex);
    // Comparing the optional with true is false both when it is empty and when it holds false.
    return gDecidedThisLaunch == true ? ProviderAuthorization::fullAccess : mapped;
}

ProviderAuthorization ContactStoreActor::sharedAuthorizationStatus()
{
    return authorizationStatus(AccessConsent::shared());
}

QCoro::Task<ProviderAuthorization> ContactStoreActor::authorizationStatus()
{
    co_return authorizationStatus(m_consent);
}

QCoro::Task<bool> ContactStoreActor::requestAccess()
{
    // Recording the grant usually reports itself through the consent's signal;
    // when the grant was already on record nothing is reported, and the
    // answer still reaches every stream once.
    const int before = m_accessChanges;
    auto request = m_store.requestAccess();
    const bool granted = co_await std::move(request);
    // If the count was 3 before the request and is 4 now, the signal has already announced the
    // answer; if it is still 3, this call must. A request that throws never gets here.
    if (m_accessChanges == before)
        accessChanged(granted);
    co_return granted;
}

// Uses the same count check as requestAccess(). It depends on the consent's signal arriving during
// the revokeAccess() call; from another thread the signal would be queued, arrive after the check
// and be announced a second time.
void ContactStoreActor::accessRevoked()
{
    const int before = m_accessChanges;
    m_store.revokeAccess();
    if (m_accessChanges == before)
        accessChanged(false);
}

// The answer is stored before the streams are signalled, so a subscriber that asks for the status
// in response sees the new one. The lock's scope ends first because the mutex is not recursive and
// that status call takes it again.
void ContactStoreActor::accessChanged(bool granted)
{
    {
        std::lock_guard lock(gDecidedMutex);
        gDecidedThisLaunch = granted;
    }
    ++m_accessChanges;
    m_broadcaster.emitChange();
}

// An idle timer means the notice can go out at once. Notices at 0, 50 and 100 ms produce signals
// at 0, 200 and 400 ms.
void ContactStoreActor::storeChanged()
{
    if (m_pause.isActive()) {
        ++m_queuedNotices;
        return;
    }
    m_broadcaster.emitChange();
    m_pause.start();
}

// Sends one queued notice per pause. The timer restarts even after the last one, so a notice
// arriving just afterwards still waits; only a pause that ends with nothing queued leaves the
// timer idle.
void ContactStoreActor::pauseEnded()
{
    if (m_queuedNotices == 0)
        return;
    --m_queuedNotices;
    m_broadcaster.emitChange();
    m_pause.start();
}

ChangeStream ContactStoreActor::changes()
{
    return m_broadcaster.subscribe();
}

// Shares the whole read path with readContacts() and drops the list of file issues.
QCoro::Task<QList<Contact>> ContactStoreActor::contacts()
{
    auto reading = readContacts();
    ContactsRead read = co_await std::move(reading);
    co_return std::move(read.contacts);
}

QCoro::Task<ContactsRead> ContactStoreActor::readContacts()
{
    // Read once before the first suspension, so all cards of one read get sort keys of the same
    // form.
    const bool byFamilyName = m_store.sortOrder() == ContactSortOrder::familyName;
    // Tasks and awaitables are named (docs/STYLE.md, "GCC 12 and coroutines").
    ContactStoreRead stored;
    // Only ContactStoreError is translated; any other exception reaches the caller unchanged.
    try {
        auto fetch = m_store.read();
        stored = co_await std::move(fetch);
    } catch (const ContactStoreError& error) {
        throw ProviderError::underlying(error.errorDescription());
    }
    // The closure owns the cards and captures no pointer to the actor, so the work on the queue
    // shares no state with the actor's thread.
    auto mapping = m_queue->run([stored = std::move(stored), byFamilyName] {
        ContactsRead read;
        read.contacts.reserve(stored.cards.size());
        for (const ContactCard& card : stored.cards)
            read.contacts << map(card, byFamilyName);
        for (const ContactFileIssue& issue : stored.issues)
            read.issues << map(issue);
        return read;
    });
    ContactsRead result = co_await mapping;
    co_return result;
}

// The identifier is taken by value so the coroutine keeps its own copy while suspended.
QCoro::Task<std::optional<QByteArray>> ContactStoreActor::thumbnail(QString id)
{
    std::optional<QByteArray> result;
    try {
        auto fetch = m_store.thumbnail(id);
        result = co_await std::move(fetch);
    } catch (...) {
        result.reset(); // a thumbnail never fails; it is just not there
    }
    co_return result;
}

// Kinds are matched by name rather than cast, so the two enums need not share an order.
ContactsFileIssue ContactStoreActor::map(const ContactFileIssue& issue)
{
    ContactsFileIssue::Kind kind = ContactsFileIssue::Kind::unreadable;
    switch (issue.kind) {
    case ContactFileIssue::Kind::unreadable:
        break;
    case ContactFileIssue::Kind::tooLarge:
        kind = ContactsFileIssue::Kind::tooLarge;
        break;
    case ContactFileIssue::Kind::cardsOverLimit:
        kind = ContactsFileIssue::Kind::cardsOverLimit;
        break;
    }
    return { issue.name, kind, issue.notRead, issue.limit };
}

// The value decides whether the entry exists, the label does not: a blank value drops the entry,
// while a missing or blank label only leaves it unlabelled. Pass localize as false when the label
// is already display text.
std::optional<ContactLabeledValue> ContactStoreActor::labeled(const std::optional<QString>& label, const QString& value, bool localize)
{
    const std::optional<QString> cleanedValue = nonEmpty(value);
    if (!cleanedValue)
        return std::nullopt;
    if (!label)
        return ContactLabeledValue { std::nullopt, *cleanedValue };
    const QString text = localize ? ContactLabels::localizedLabel(*label) : *label;
    return ContactLabeledValue { nonEmpty(text), *cleanedValue };
}

// The order of steps matters: organization, emails and phones must be filled before the display
// name and sort key, which fall back on them.
Contact ContactStoreActor::map(const ContactCard& card, bool sortsByFamilyName)
{
    Contact contact;
    contact.id = card.identifier;
    contact.isCompany = card.isOrganization;
    contact.hasImage = card.imageDataAvailable();
    contact.nickname = nonEmpty(card.nickname);
    contact.phoneticName = nonEmpty(joinPresent({ &card.phoneticGivenName, &card.phoneticMiddleName, &card.phoneticFamilyName }));
    contact.previousFamilyName = nonEmpty(card.previousFamilyName);
    contact.jobTitle = nonEmpty(card.jobTitle);
    contact.department = nonEmpty(card.departmentName);
    contact.organization = nonEmpty(card.organizationName);

    auto plain = [](const CardLabeledText& entry) { return labeled(entry.label, entry.value, true); };
    contact.phones = mapped(card.phoneNumbers, plain);
    contact.emails = mapped(card.emailAddresses, plain);
    contact.postalAddresses = mapped(card.postalAddresses,
        [](const CardPostalAddress& address) { return labeled(address.label, PostalAddressFormatter::mailingAddress(address), true); });
    contact.urls = mapped(card.urlAddresses, plain);
    // A service name takes the label's place and is already localized, hence the negated flag. A
    // blank username falls back to the profile's URL, and the entry is dropped if that is blank
    // too.
    contact.socialProfiles = mapped(card.socialProfiles, [](const CardSocialProfile& profile) {
        const std::optional<QString> service = nonEmpty(profile.service);
        const std::optional<QString> label = service ? std::optional<QString>(ContactLabels::localizedService(*service)) : profile.label;
        const std::optional<QString> username = nonEmpty(profile.username);
        return labeled(label, username ? *username : profile.urlString, !service);
    });
    // There is no address to fall back on here, so an entry without a username is dropped. The
    // service again wins over the card's own label.
    contact.instantMessages = mapped(card.instantMessages, [](const CardInstantMessage& message) -> std::optional<ContactLabeledValue> {
        const std::optional<QString> username = nonEmpty(message.username);
        if (!username)
            return std::nullopt;
        std::optional<QString> label;
        if (const std::optional<QString> service = nonEmpty(message.service))
            label = ContactLabels::localizedService(*service);
        else if (message.label)
            label = ContactLabels::localizedLabel(*message.label);
        return ContactLabeledValue { label ? nonEmpty(*label) : std::nullopt, *username };
    });
    contact.relations = mapped(card.relations, plain);
    if (card.birthday)
        contact.birthday = components(*card.birthday);
    for (const CardLabeledDate& entry : card.dates) {
        // A date needs a month and a day but not a year: 12 June is kept, 2010 alone is skipped.
        // The birthday above has no such condition.
        if (!entry.date.month || !entry.date.day)
            continue;
        std::optional<QString> label;
        if (entry.label)
            label = ContactLabels::localizedLabel(*entry.label);
        contact.dates << ContactLabeledDate { label, components(entry.date) };
    }

    const std::optional<QString> fullName = nonEmpty(ContactNameFormatter::fullName(card));
    const std::optional<QString>& organization = contact.organization;
    std::optional<QString> firstEmail;
    if (!contact.emails.isEmpty())
        firstEmail = contact.emails.first().value;
    std::optional<QString> firstPhone;
    if (!contact.phones.isEmpty())
        firstPhone = contact.phones.first().value;
    // Companies lead with the organisation and people with the full name, each falling back to the
    // other. After that come the first email, the first phone and finally kNoName, so the display
    // name is never empty.
    const std::optional<QString>& first = contact.isCompany ? organization : fullName;
    const std::optional<QString>& second = contact.isCompany ? fullName : organization;
    contact.displayName = first.value_or(second.value_or(firstEmail.value_or(firstPhone.value_or(kNoName))));

    // Ann Lee is keyed as "Lee Ann" when sorting by family name and as "Ann Lee" otherwise.
    const std::optional<QString> nameKey = nonEmpty(
        sortsByFamilyName ? joinPresent({ &card.familyName, &card.givenName }) : joinPresent({ &card.givenName, &card.familyName }));
    // A card without name parts (N is optional in vCard 4.0) is filed by the
    // name it shows, as the display name is, before its organisation.
    const std::optional<QString> nameOrFull = nameKey ? nameKey : fullName;
    // Follows the display name's company or person preference but stops before email and phone. A
    // card with only a phone number shows that number and has an empty sort key.
    if (contact.isCompany)
        contact.sortKey = organization.value_or(nameOrFull.value_or(QString()));
    else
        contact.sortKey = nameOrFull.value_or(organization.value_or(QString()));
    return contact;
}

std::optional<bool> ContactStoreActor::decidedThisLaunch()
{
    std::lock_guard lock(gDecidedMutex);
    return gDecidedThisLaunch;
}

// Clears the answer silently: no stream is signalled and the change count stays as it is.
void ContactStoreActor::resetDecidedThisLaunch()
{
    std::lock_guard lock(gDecidedMutex);
    gDecidedThisLaunch.reset();
}

} // namespace vantle

#include "moc_ContactStoreActor.cpp"
