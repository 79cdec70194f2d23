#pragma once

#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactCard.h"
#include "Platform/Contacts/ContactFileIssue.h"
#include "Platform/Contacts/ContactSortOrder.h"
#include "Platform/Watching/DirectoryWatcher.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace vantle {

class ContactStoreEngine;
class SerialQueue;
class UserDefaults;

// The contacts store on Linux, read-only: vdir roots (the default
// $XDG_DATA_HOME/contacts and the roots listed in the user defaults under
// "contacts.roots", as paths or {"path"} objects), each address book a
// subfolder of .vcf files holding one or more cards. Nothing is ever written
// to them. Parsed files are cached by size and modification time.
//
// File work runs on the store's serial queue; the awaiting coroutine resumes
// on its own thread. Without consent `cards()` fails (ContactStoreError) and
// `thumbnail()` yields nothing.
//
// `changed` is emitted on the store's thread once per burst of file activity
// in the roots (about 250 ms after it settles) and when the roots are edited.
class ContactStore : public QObject
{
    Q_OBJECT

public:
    struct Options {
        DirectoryWatcher::Mode watchMode = DirectoryWatcher::Mode::automatic;
        std::chrono::milliseconds debounce { 250 };
    };

    ContactStore(UserDefaults& defaults, AccessConsent& consent, Options options, QObject* parent = nullptr);
    explicit ContactStore(QObject* parent = nullptr); // over the standard defaults and shared consent
    ~ContactStore() override;

    static ContactStore& shared();

    [[nodiscard]] AccessConsent& consent() const { return m_consent; }
    // Readable from any thread.
    [[nodiscard]] ConsentStatus accessStatus() const;
    [[nodiscard]] ContactSortOrder sortOrder() const;
    [[nodiscard]] QStringList roots() const;

    // Records the grant and creates the default root; returns true.
    QCoro::Task<bool> requestAccess();
    void revokeAccess();

    // Every card, sorted by QCollator on the user's sort order.
    QCoro::Task<QList<ContactCard>> cards();
    // The same, with the files that could not be read whole (too large,
    // unreadable, more cards than a file may hold).
    QCoro::Task<ContactStoreRead> read();
    // The card's inline photo scaled to at most 256 pixels, as PNG bytes;
    // nothing for an unknown identifier, a card without an inline photo or
    // a photo that cannot be decoded. Photos the card only links to are
    // never fetched. Its cost does not grow with the address book.
    QCoro::Task<std::optional<QByteArray>> thumbnail(QString identifier);

    // How many files were parsed so far (the parse cache's misses).
    [[nodiscard]] int parseCount() const;

signals:
    void changed();

private:
    void updateWatchedRoots();

    UserDefaults& m_defaults;
    AccessConsent& m_consent;
    std::unique_ptr<SerialQueue> m_queue;
    std::unique_ptr<ContactStoreEngine> m_engine;
    DirectoryWatcher m_watcher;
};

} // namespace vantle
