#include "Platform/Contacts/ContactStoreEngine_p.h"

#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactCardReader.h"
#include "Platform/Contacts/ContactNameFormatter.h"
#include "Platform/Contacts/ContactStoreError.h"
#include "Platform/Contacts/ContactText_p.h"
#include "Platform/Contacts/VCardParser.h"
#include "Platform/Logging.h"
#include "Platform/Paths.h"
#include "Platform/RegularFile.h"
#include "Platform/UserDefaults.h"
#include "Platform/VdirRoots.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace vantle {

namespace {

// Larger photos are refused before decoding: no card needs them for a thumbnail.
constexpr int kMaxPhotoSide = 12000;

enum class PhotoCheck { fine, tooLarge, undecodable };

// Reads only the image header, not the pixels.
PhotoCheck checkPhoto(const QByteArray& photo)
{
    QBuffer input;
    input.setData(photo);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid())
        return PhotoCheck::undecodable;
    return size.width() > kMaxPhotoSide || size.height() > kMaxPhotoSide ? PhotoCheck::tooLarge : PhotoCheck::fine;
}

// What a card is filed under in the list: its names in the user's order,
// a company by its name, else whatever names it at all.
QString filingName(const ContactCard& card, ContactSortOrder order)
{
    if (card.isOrganization && !card.organizationName.trimmed().isEmpty())
        return card.organizationName.trimmed();
    const QString names = order == ContactSortOrder::familyName
        ? contacttext::joinNonBlank({ card.familyName, card.givenName, card.middleName }, QStringLiteral(" "))
        : contacttext::joinNonBlank({ card.givenName, card.middleName, card.familyName }, QStringLiteral(" "));
    if (!names.isEmpty())
        return names;
    const QString full = ContactNameFormatter::fullName(card);
    if (!full.isEmpty())
        return full;
    if (!card.organizationName.trimmed().isEmpty())
        return card.organizationName.trimmed();
    if (!card.emailAddresses.isEmpty())
        return card.emailAddresses.first().value.trimmed();
    return {};
}

} // namespace

ContactStoreEngine::ContactStoreEngine(UserDefaults& defaults, AccessConsent& consent)
    : m_defaults(defaults)
    , m_consent(consent)
{ }

QStringList ContactStoreEngine::roots() const
{
    QStringList result { QDir::cleanPath(Paths::contactsRoot()) };
    for (const VdirRoot& root : readVdirRoots(m_defaults, kContactRootsKey, result))
        result << root.path;
    return result;
}

ContactSortOrder ContactStoreEngine::sortOrder() const
{
    return readDefault(m_defaults, kContactSortOrderKey) == u"familyName" ? ContactSortOrder::familyName : ContactSortOrder::givenName;
}

QList<ContactCard> ContactStoreEngine::readFile(const QString& path, const QString& addressBook)
{
    const RegularFileRead read = readRegularFile(path, kMaxFileBytes);
    if (!read.ok()) {
        qCWarning(lcPlatform, "The contacts file %s %s; it is skipped", qUtf8Printable(path), qUtf8Printable(read.error));
        return {};
    }
    const QByteArray& bytes = read.bytes;
    ++m_parseCount;

    const QList<VCard> vcards = VCardParser::parse(bytes);
    if (vcards.isEmpty() && !bytes.trimmed().isEmpty())
        qCWarning(lcPlatform) << "No readable card in" << path;
    const QString stem = QFileInfo(path).completeBaseName();
    QList<ContactCard> cards;
    int withoutUid = 0;
    int tooLarge = 0;
    for (const VCard& vcard : vcards) {
        auto card = ContactCardReader::read(vcard);
        if (!card)
            continue;
        if (card->identifier.isEmpty()) {
            ++withoutUid;
            card->identifier = withoutUid == 1 ? stem : stem + u'#' + QString::number(withoutUid);
        }
        if (card->imageDataAvailable()) {
            switch (checkPhoto(card->photoData)) {
            case PhotoCheck::fine:
                break;
            case PhotoCheck::tooLarge:
                ++tooLarge;
                break;
            case PhotoCheck::undecodable:
                // The card then shows its initials rather than a picture that never comes.
                qCWarning(lcPlatform) << "Dropping a contact photo that cannot be decoded, of"
                                      << (card->formattedName.isEmpty() ? card->identifier : card->formattedName) << "in" << path;
                card->photoData.clear();
                break;
            }
        }
        card->addressBook = addressBook;
        cards << std::move(*card);
    }
    // Read once per version of the file (the parse cache), so logged once too.
    if (tooLarge > 0)
        qCWarning(lcPlatform) << "Contact photos too large to show (over" << kMaxPhotoSide << "pixels a side):" << tooLarge << "in" << path;
    return cards;
}

QList<ContactCard> ContactStoreEngine::scan()
{
    QList<ContactCard> result;
    QSet<QString> seenFiles;
    QSet<QString> seenIds;
    for (const QString& rootPath : roots()) {
        const QDir root(rootPath);
        if (!root.exists())
            continue;
        for (const QString& book : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
            const QDir folder(root.filePath(book));
            const QFileInfoList files
                = folder.entryInfoList({ QStringLiteral("*.vcf"), QStringLiteral("*.vcard") }, QDir::Files | QDir::Readable, QDir::Name);
            for (const QFileInfo& info : files) {
                const QString path = info.absoluteFilePath();
                seenFiles.insert(path);
                auto cached = m_cache.find(path);
                if (cached == m_cache.end() || cached->modified != info.lastModified() || cached->size != info.size())
                    cached = m_cache.insert(path, CachedFile { info.lastModified(), info.size(), readFile(path, book) });
                for (ContactCard card : cached->cards) {
                    // The same card in two address books (or two files) keeps one
                    // identifier per copy, derived the same way on every scan.
                    if (seenIds.contains(card.identifier)) {
                        QString unique = book + u'/' + card.identifier;
                        for (int n = 2; seenIds.contains(unique); ++n)
                            unique = book + u'/' + card.identifier + u'#' + QString::number(n);
                        card.identifier = unique;
                    }
                    seenIds.insert(card.identifier);
                    result << std::move(card);
                }
            }
        }
    }
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (seenFiles.contains(it.key()))
            ++it;
        else
            it = m_cache.erase(it);
    }
    return result;
}

QList<ContactCard> ContactStoreEngine::cards()
{
    if (!m_consent.isGranted(ConsentEntity::contacts))
        throw ContactStoreError(ContactStoreError::Kind::notAuthorized, QStringLiteral("Vantle doesn't have access to your contacts."));
    QList<ContactCard> result = scan();

    const ContactSortOrder order = sortOrder();
    // The C locale would compare code points ("Z" before "Ö"); people expect
    // letters filed with their base letter, as the root collation does.
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    struct Keyed {
        QCollatorSortKey key;
        qsizetype index;
    };
    QList<Keyed> keyed;
    keyed.reserve(result.size());
    for (qsizetype i = 0; i < result.size(); ++i)
        keyed.append({ collator.sortKey(filingName(result.at(i), order)), i });
    std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        const int c = a.key.compare(b.key);
        if (c != 0)
            return c < 0;
        return result.at(a.index).identifier < result.at(b.index).identifier;
    });
    QList<ContactCard> sorted;
    sorted.reserve(result.size());
    for (const Keyed& k : keyed)
        sorted << std::move(result[k.index]);
    return sorted;
}

std::optional<QByteArray> ContactStoreEngine::thumbnail(const QString& identifier)
{
    if (!m_consent.isGranted(ConsentEntity::contacts))
        return std::nullopt;
    for (const ContactCard& card : scan()) {
        if (card.identifier == identifier)
            return card.imageDataAvailable() ? makeThumbnail(card.photoData) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<QByteArray> ContactStoreEngine::makeThumbnail(const QByteArray& photo)
{
    QBuffer input;
    input.setData(photo);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPhotoSide || size.height() > kMaxPhotoSide)
        return std::nullopt;
    if (size.width() > kThumbnailSide || size.height() > kThumbnailSide)
        reader.setScaledSize(size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer output(&bytes);
    output.open(QIODevice::WriteOnly);
    if (!image.save(&output, "PNG"))
        return std::nullopt;
    return bytes;
}

} // namespace vantle
