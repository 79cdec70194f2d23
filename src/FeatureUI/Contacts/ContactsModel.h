#pragma once

#include "CoreModels/Contact.h"
#include "CoreModels/ProviderAuthorization.h"
#include "FeatureUI/Contacts/ContactText.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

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

class ContactsProviding;
class UserDefaults;

// The contacts page's state: every contact of the provider in its order,
// kept current from its change stream; the search; the pins (stored in the
// user defaults); thumbnails on demand. What the page lists is computed once
// per change of the contacts, the search or the pins and published as one
// flat list: a header row per section ("h:pinned", "h:<letter>"), then one
// row per card of that section. A contact's searchable texts are folded once
// per reload, so a keystroke only compares. It never writes to the store.
// Main thread only.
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

    [[nodiscard]] ProviderAuthorization access() const { return m_access; }
    [[nodiscard]] QString accessText() const;
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] const std::optional<QString>& loadError() const { return m_loadError; }
    [[nodiscard]] QString loadErrorText() const { return m_loadError.value_or(QString()); }
    [[nodiscard]] const QList<Contact>& contacts() const { return m_contacts; }
    [[nodiscard]] int contactCount() const { return int(m_contacts.size()); }
    [[nodiscard]] const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    [[nodiscard]] const QSet<QString>& pinnedIDs() const { return m_pinnedIDs; }
    [[nodiscard]] QStringList pinnedIDList() const;
    [[nodiscard]] const QHash<QString, QImage>& thumbnails() const { return m_thumbnails; }
    [[nodiscard]] int thumbnailRevision() const { return m_thumbnailRevision; }

    // The listing of the current contacts, search and pins (kept, not recomputed per read).
    [[nodiscard]] const ContactListing& listing() const { return m_listing; }
    [[nodiscard]] QStringList indexLetters() const { return m_indexLetters; }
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

    Q_INVOKABLE bool hasThumbnail(const QString& contactID) const { return m_thumbnails.contains(contactID); }
    // image://contact/<id>?<epoch> for a loaded thumbnail, else "".
    Q_INVOKABLE QString thumbnailSource(const QString& contactID) const;

    // The page's listing for a list of contacts, a search and the pins.
    [[nodiscard]] static ContactListing listingFor(
        const QList<Contact>& contacts, const QString& searchText, const QSet<QString>& pinnedIDs);

signals:
    void accessChanged();
    void hasLoadedChanged();
    void loadErrorChanged();
    void contactsChanged();
    void searchTextChanged();
    void pinnedIDsChanged();
    void thumbnailsChanged();
    void derivedChanged();

private:
    void apply(ProviderAuthorization access, QList<Contact> contacts, std::optional<QString> error);
    void rebuildListing();
    [[nodiscard]] QVariantMap cardValues(qsizetype index);

    std::shared_ptr<ContactsProviding> m_provider;
    UserDefaults& m_defaults;
    ProviderAuthorization m_access = ProviderAuthorization::notDetermined;
    bool m_hasLoaded = false;
    QList<Contact> m_contacts;
    std::optional<QString> m_loadError;
    QString m_searchText;
    QSet<QString> m_pinnedIDs;
    QHash<QString, QImage> m_thumbnails;
    QSet<QString> m_thumbnailRequests;
    int m_thumbnailRevision = 0;
    quint64 m_thumbnailEpoch = 0;

    // Per loaded state: the search texts, the card texts (made when first
    // listed) and the position of each identifier.
    QList<ContactSearchEntry> m_searchEntries;
    QList<std::optional<QVariantMap>> m_cards;
    QHash<QString, qsizetype> m_indexByID;
    QStringList m_letters;

    ContactListing m_listing;
    QStringList m_indexLetters;
    std::unique_ptr<KeyedListModel> m_rows;
    std::unique_ptr<KeyedListModel> m_entries;

    bool m_started = false;
    ChangeFollower m_follower;
    ReloadGeneration m_generation;
};

} // namespace vantle
