#pragma once

#include "Platform/Contacts/ContactCard.h"
#include "Platform/Contacts/ContactFileIssue.h"
#include "Platform/Contacts/ContactSortOrder.h"
#include "Platform/DefaultsKey.h"

#include <QByteArray>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The vdir roots the user added beside the local one, and the name order
// ("givenName" or "familyName") the list is filed by.
inline const DefaultsKey<nlohmann::json> kContactRootsKey { QStringLiteral("contacts.roots"), nlohmann::json::array() };
inline const DefaultsKey<QString> kContactSortOrderKey { QStringLiteral("contacts.sortOrder"), QStringLiteral("givenName") };

class AccessConsent;
class UserDefaults;

// The queue-side half of ContactStore: scanning the roots, the parse cache
// and thumbnails. Used only from the store's serial queue.
class ContactStoreEngine
{
public:
    // Files larger than this are not address-book files; they are skipped.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    static constexpr int kThumbnailSide = 256;

    ContactStoreEngine(UserDefaults& defaults, AccessConsent& consent);

    [[nodiscard]] QStringList roots() const;
    [[nodiscard]] ContactSortOrder sortOrder() const;

    // Every card of every address book, sorted for the user's sort order,
    // with the files it could not read whole. Throws ContactStoreError without consent.
    [[nodiscard]] ContactStoreRead read();
    // The card's thumbnail, found through the last read's index of where
    // each card is, so its cost does not grow with the address book: only
    // the card's own file is looked at again (and the books scanned anew
    // when that file changed).
    [[nodiscard]] std::optional<QByteArray> thumbnail(const QString& identifier);

    // PNG bytes of the photo scaled to fit kThumbnailSide; nullopt when the
    // bytes are no image we can read.
    [[nodiscard]] static std::optional<QByteArray> makeThumbnail(const QByteArray& photo);

    // Files parsed since the engine was made (the parse cache's misses).
    [[nodiscard]] int parseCount() const { return m_parseCount; }

private:
    struct CachedFile {
        QDateTime modified;
        qint64 size = 0;
        QList<ContactCard> cards;
        std::optional<ContactFileIssue> issue;
    };
    // Where the last scan found a card: its file and its place among the file's cards.
    struct CardLocation {
        QString path;
        qsizetype index = 0;
    };

    [[nodiscard]] ContactStoreRead scan();
    [[nodiscard]] CachedFile readFile(const QFileInfo& info, const QString& addressBook);
    // The card the last scan filed under `identifier`; null, with `stale`
    // set, when its file changed since.
    [[nodiscard]] const ContactCard* locate(const QString& identifier, bool* stale) const;

    UserDefaults& m_defaults;
    AccessConsent& m_consent;
    QHash<QString, CachedFile> m_cache;
    QHash<QString, CardLocation> m_locations;
    bool m_scanned = false;
    int m_parseCount = 0;
};

} // namespace vantle
