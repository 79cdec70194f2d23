#pragma once

#include "CoreModels/Contact.h"
#include "CoreModels/ContactLabeledValue.h"
#include "CoreModels/ProviderAuthorization.h"
#include "Providers/ChangeBroadcaster.h"
#include "Providers/ContactsProviding.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace vantle {

class AccessConsent;
class ContactStore;
class SerialQueue;
struct ContactCard;
struct ContactFileIssue;

// The one gateway to the contacts store: access state, the change stream,
// and every card mapped to a Contact. Read-only, and it caches nothing but
// what the store's parse cache keeps.
//
// Access: the store's consent decides; `decidedThisLaunch` remembers the last
// answer of this run (a grant counts as full access at once) and is never
// persisted. Changes: each store-changed notice becomes one signal on every
// stream, followed by a 0.2 s pause before the next notice is passed on
// (notices are queued, never merged); an access change signals every stream
// at once, unpaced. The actor lives on the thread that made it, which must run
// an event loop; call requestAccess() and accessRevoked() from that thread.
class ContactStoreActor : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kChangePause { 200 };

    explicit ContactStoreActor(ContactStore& store, QObject* parent = nullptr);
    ~ContactStoreActor() override;

    // Over ContactStore::shared(); made on first use and kept for the process.
    static ContactStoreActor& shared();

    // The type-level status over the given consent; any thread.
    [[nodiscard]] static ProviderAuthorization authorizationStatus(const AccessConsent& consent);
    // The type-level status over the shared consent; any thread.
    [[nodiscard]] static ProviderAuthorization sharedAuthorizationStatus();
    QCoro::Task<ProviderAuthorization> authorizationStatus();
    QCoro::Task<bool> requestAccess();
    void accessRevoked();

    // A new, independent stream; returns at once.
    [[nodiscard]] ChangeStream changes();
    [[nodiscard]] int subscriberCount() const { return m_broadcaster.subscriberCount(); }

    // Every card as a Contact, in the store's order. Throws ProviderError::underlying.
    QCoro::Task<QList<Contact>> contacts();
    // The same, with the store's files that could not be read whole.
    QCoro::Task<ContactsRead> readContacts();
    // The card's thumbnail; nothing when there is none or on any failure.
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString id);

    // The mapping, pure and exposed for tests.
    [[nodiscard]] static Contact map(const ContactCard& card, bool sortsByFamilyName);
    [[nodiscard]] static ContactsFileIssue map(const ContactFileIssue& issue);
    [[nodiscard]] static std::optional<ContactLabeledValue> labeled(
        const std::optional<QString>& label, const QString& value, bool localize);

    [[nodiscard]] static std::optional<bool> decidedThisLaunch();
    // Forgets this run's answer, for tests that share one process.
    static void resetDecidedThisLaunch();

private:
    void accessChanged(bool granted);
    void storeChanged();
    void pauseEnded();

    ContactStore& m_store;
    AccessConsent& m_consent;
    std::unique_ptr<SerialQueue> m_queue;
    ChangeBroadcaster m_broadcaster;
    QTimer m_pause;
    int m_queuedNotices = 0;
    int m_accessChanges = 0;
};

} // namespace vantle
