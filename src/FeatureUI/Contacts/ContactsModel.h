#pragma once

#include "CoreModels/Contact.h"
#include "CoreModels/ProviderAuthorization.h"
#include "FeatureUI/Contacts/ContactText.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"
#include "Providers/ContactsProviding.h"

#include <QCoroTask>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class UserDefaults;
struct ContactsLoadedState;

// The contacts page's state: every contact of the provider in its order,
// kept current from its change stream; the search; the pins (stored in the
// user defaults); thumbnails on demand. What the page lists is computed once
// per change of the contacts, the search or the pins and published as one
// flat list: a header row per section ("h:pinned", "h:<letter>"), then one
// row per card of that section. A contact's searchable texts are folded once
// per reload, so a keystroke only compares. It never writes to the store.
//
// A loaded state outlives its page: the next model over the same provider
// starts from it, so a page made again (a second visit) shows its cards in
// its first frame while it reloads. A state kept that way is dropped when
// the provider's access changes meanwhile. A reload keeps every card's
// photo on screen until the card's new thumbnail has come (cards ask again
// when `loadRevision` changes). Main thread only.
class ContactsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the contacts page")

    Q_PROPERTY(QString access READ accessText NOTIFY accessChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)
    Q_PROPERTY(QString loadError READ loadErrorText NOTIFY loadErrorChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QStringList pinnedIDs READ pinnedIDList NOTIFY pinnedIDsChanged FINAL)
    Q_PROPERTY(int contactCount READ contactCount NOTIFY contactsChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* listingRows READ listingRows CONSTANT FINAL)
    Q_PROPERTY(vantle::KeyedListModel* indexEntries READ indexEntries CONSTANT FINAL)
    Q_PROPERTY(int thumbnailRevision READ thumbnailRevision NOTIFY thumbnailsChanged FINAL)
    // Changes with every applied reload: a shown card then asks for its thumbnail again.
    Q_PROPERTY(int loadRevision READ loadRevision NOTIFY loadRevisionChanged FINAL)
    // The files the last read could not take in whole, one line each; empty when none.
    Q_PROPERTY(QString readNotice READ readNotice NOTIFY derivedChanged FINAL)
    // What the page shows: "loading", "access", "error", "empty", "noMatch" or "list".
    Q_PROPERTY(QString pageState READ pageState NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool showsHeaderTrailing READ showsHeaderTrailing NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY derivedChanged FINAL)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY derivedChanged FINAL)
    Q_PROPERTY(bool hasPinnedContacts READ hasPinnedContacts NOTIFY derivedChanged FINAL)

public:
    ContactsModel(std::shared_ptr<ContactsProviding> provider, UserDefaults& defaults, QObject* parent = nullptr);
    ~ContactsModel() override;

    [[nodiscard]] ProviderAuthorization access() const;
    [[nodiscard]] QString accessText() const;
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] const std::optional<QString>& loadError() const;
    [[nodiscard]] QString loadErrorText() const { return loadError().value_or(QString()); }
    [[nodiscard]] const QList<Contact>& contacts() const;
    [[nodiscard]] int contactCount() const { return int(contacts().size()); }
    [[nodiscard]] const QList<ContactsFileIssue>& fileIssues() const;
    [[nodiscard]] const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    [[nodiscard]] const QSet<QString>& pinnedIDs() const { return m_pinnedIDs; }
    [[nodiscard]] QStringList pinnedIDList() const;
    // The thumbnails loaded for the current state.
    [[nodiscard]] const QHash<QString, QImage>& thumbnails() const;
    [[nodiscard]] int thumbnailRevision() const { return m_thumbnailRevision; }
    [[nodiscard]] int loadRevision() const { return m_loadRevision; }

    // The listing of the current contacts, search and pins (kept, not recomputed per read).
    [[nodiscard]] const ContactListing& listing() const { return m_listing; }
    [[nodiscard]] QStringList indexLetters() const;
    // Some existing contact is pinned, whatever the search.
    [[nodiscard]] bool hasPinnedContacts() const;
    [[nodiscard]] KeyedListModel* listingRows() const { return m_rows.get(); }
    // The rail: "pinned" first while hasPinnedContacts, then indexLetters;
    // roles "entry", "isPinnedEntry", "available", "accessibleName".
    [[nodiscard]] KeyedListModel* indexEntries() const { return m_entries.get(); }

    [[nodiscard]] QString pageState() const;
    [[nodiscard]] bool showsHeaderTrailing() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] QString noMatchText() const;
    [[nodiscard]] QString readNotice() const;

    // Follows the change stream and loads once; later calls do nothing.
    Q_INVOKABLE void start();
    // Reads access and contacts again; applied only while no later reload began.
    QCoro::Task<void> reload();
    // Asks the provider for access; answer and error are dropped.
    QCoro::Task<void> requestAccess();
    // Loads the contact's thumbnail once per loaded state (none without an image).
    QCoro::Task<void> loadThumbnail(const Contact& contact);
    Q_INVOKABLE void requestThumbnail(const QString& contactID);

    [[nodiscard]] bool isPinned(const Contact& contact) const { return m_pinnedIDs.contains(contact.id); }
    Q_INVOKABLE bool isPinned(const QString& contactID) const { return m_pinnedIDs.contains(contactID); }
    void setPinned(const Contact& contact, bool pinned);
    Q_INVOKABLE void setPinned(const QString& contactID, bool pinned);
    Q_INVOKABLE void togglePin(const QString& contactID);

    Q_INVOKABLE bool hasThumbnail(const QString& contactID) const { return thumbnails().contains(contactID); }
    // image://contact/<id>?<epoch> for the thumbnail loaded for the current
    // state; until it comes, the previous state's while the contact still
    // has an image; else "".
    Q_INVOKABLE QString thumbnailSource(const QString& contactID) const;

    // The page's listing for a list of contacts, a search and the pins.
    [[nodiscard]] static ContactListing listingFor(
        const QList<Contact>& contacts, const QString& searchText, const QSet<QString>& pinnedIDs);
    // What the page says of the files a read could not take in whole.
    [[nodiscard]] static QString readNoticeFor(const QList<ContactsFileIssue>& issues);

signals:
    void accessChanged();
    void hasLoadedChanged();
    void loadErrorChanged();
    void contactsChanged();
    void searchTextChanged();
    void pinnedIDsChanged();
    void thumbnailsChanged();
    void loadRevisionChanged();
    void derivedChanged();

private:
    void apply(ProviderAuthorization access, ContactsRead read, std::optional<QString> error);
    void adopt(std::shared_ptr<ContactsLoadedState> state);
    void rebuildListing();
    [[nodiscard]] QVariantMap cardValues(qsizetype index);

    std::shared_ptr<ContactsProviding> m_provider;
    UserDefaults& m_defaults;
    bool m_hasLoaded = false;
    QString m_searchText;
    QSet<QString> m_pinnedIDs;
    // The loaded state shown, and the one before it, whose thumbnails stand
    // in while the shown state's load.
    std::shared_ptr<ContactsLoadedState> m_state;
    std::shared_ptr<ContactsLoadedState> m_previous;
    int m_thumbnailRevision = 0;
    int m_loadRevision = 0;

    ContactListing m_listing;
    std::unique_ptr<KeyedListModel> m_rows;
    std::unique_ptr<KeyedListModel> m_entries;

    bool m_started = false;
    ChangeFollower m_follower;
    ReloadGeneration m_generation;
};

} // namespace vantle
