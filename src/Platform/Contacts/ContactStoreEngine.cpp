/*
 * Turns the address-book folders under the configured roots into cards, and serves the sorted list
 * and photo thumbnails from them. read() checks consent and lets scan() walk the roots; scan()
 * calls readFile() for files whose size or modification time differs from the cached entry, then
 * records for each card its file and position. thumbnail() finds its card through that index with
 * locate(), and scans again when nothing was scanned yet or the card's file changed. The cache,
 * the index and the scanned flag are shared by these calls without a lock, so the calls must not
 * overlap.
 */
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
    // Both bytes in no known image format and a format that cannot tell its size from the header
    // end here.
    if (!size.isValid())
        return PhotoCheck::undecodable;
    // One side over the limit is enough: 12001 x 10 is too large, 12000 x 12000 is fine.
    return size.width() > kMaxPhotoSide || size.height() > kMaxPhotoSide ? PhotoCheck::tooLarge : PhotoCheck::fine;
}

// What a card is filed under in the list: its names in the user's order,
// a company by its name, else whatever names it at all.
QString filingName(const ContactCard& card, ContactSortOrder order)
{
    // The flag alone does not decide: an organization with a blank name falls through to the
    // personal names.
    if (card.isOrganization && !card.organizationName.trimmed().isEmpty())
        return card.organizationName.trimmed();
    // Given name "Ann" and family name "Lee" file as "Lee Ann" by family name and as "Ann Lee"
    // otherwise; a blank middle name leaves no double space.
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
    // The order of the roots matters: scan() leaves the plain identifier to the first copy of a
    // card it meets, and the default root comes first.
    QStringList result { QDir::cleanPath(Paths::contactsRoot()) };
    for (const VdirRoot& root : readVdirRoots(m_defaults, kContactRootsKey, result))
        result << root.path;
    return result;
}

ContactSortOrder ContactStoreEngine::sortOrder() const
{
    // Any stored value other than exactly "familyName" files by given name, so a misspelt setting
    // still gives a usable order.
    return readDefault(m_defaults, kContactSortOrderKey) == u"familyName" ? ContactSortOrder::familyName : ContactSortOrder::givenName;
}

ContactStoreEngine::CachedFile ContactStoreEngine::readFile(const QFileInfo& info, const QString& addressBook)
{
    const QString path = info.absoluteFilePath();
    // The time and size are taken before the bytes are read, so a write that lands afterwards
    // makes this entry differ from the next listing and the file is read again.
    CachedFile result { info.lastModified(), info.size(), {}, std::nullopt };
    const ContactFileIssue issueBase { path, addressBook + u'/' + info.fileName(), ContactFileIssue::Kind::unreadable, 0, 0 };
    const RegularFileRead read = readRegularFile(path, kMaxFileBytes);
    if (!read.ok()) {
        qCWarning(lcPlatform, "The contacts file %s %s; it is skipped", qUtf8Printable(path), qUtf8Printable(read.error));
        // A file gone between the listing and the read is no problem to show.
        if (read.status == RegularFileRead::Status::missing)
            return result;
        result.issue = issueBase;
        if (read.status == RegularFileRead::Status::tooLarge) {
            result.issue->kind = ContactFileIssue::Kind::tooLarge;
            result.issue->limit = kMaxFileBytes;
        }
        return result;
    }
    const QByteArray& bytes = read.bytes;
    // Counted only once the bytes are in hand; a file that could not be read does not add to the
    // count.
    ++m_parseCount;

    const VCardParser::Limits limits;
    VCardParser::Report report;
    const QList<VCard> vcards = VCardParser::parse(bytes, limits, &report);
    // A file with nothing but white space is simply empty and raises no issue; one with content
    // but no card is reported as unreadable.
    if (vcards.isEmpty() && !bytes.trimmed().isEmpty()) {
        qCWarning(lcPlatform) << "No readable card in" << path;
        result.issue = issueBase;
    }
    // The cards within the limit are still returned; the issue only says how many were left out.
    if (report.cardsOverLimit > 0) {
        qCWarning(lcPlatform) << "Read the first" << limits.maxCards << "cards of" << path << "and not the" << report.cardsOverLimit
                              << "after them: a contacts file holds at most" << limits.maxCards;
        result.issue = issueBase;
        result.issue->kind = ContactFileIssue::Kind::cardsOverLimit;
        result.issue->notRead = report.cardsOverLimit;
        result.issue->limit = limits.maxCards;
    }
    // Damaged cards are logged but set no issue, since what they hold is shown.
    if (report.incompleteCards > 0)
        qCWarning(lcPlatform) << "Showing what could be read of" << report.incompleteCards << "damaged cards (no END:VCARD) in" << path;
    const QString stem = info.completeBaseName();
    QList<ContactCard>& cards = result.cards;
    int withoutUid = 0;
    int tooLarge = 0;
    for (const VCard& vcard : vcards) {
        auto card = ContactCardReader::read(vcard);
        if (!card)
            continue;
        if (card->identifier.isEmpty()) {
            ++withoutUid;
            // Three cards without an identifier in team.vcf become "team", "team#2" and "team#3".
            // The numbers follow the order in the file, so an unchanged file gives the same
            // identifiers when parsed again.
            card->identifier = withoutUid == 1 ? stem : stem + u'#' + QString::number(withoutUid);
        }
        if (card->imageDataAvailable()) {
            switch (checkPhoto(card->photoData)) {
            case PhotoCheck::fine:
                break;
            // The photo bytes stay on the card here, unlike in the undecodable case;
            // makeThumbnail() applies the same limit and returns nothing for them.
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
        // Positions in this list are what the index stores, so cards skipped above must not leave
        // gaps.
        cards << std::move(*card);
    }
    // Read once per version of the file (the parse cache), so logged once too.
    if (tooLarge > 0)
        qCWarning(lcPlatform) << "Contact photos too large to show (over" << kMaxPhotoSide << "pixels a side):" << tooLarge << "in" << path;
    return result;
}

ContactStoreRead ContactStoreEngine::scan()
{
    ContactStoreRead result;
    QSet<QString> seenFiles;
    // The index doubles as the set of identifiers already taken in this scan. Left-over entries
    // would make each card look like a duplicate of itself and change its identifier.
    m_locations.clear();
    for (const QString& rootPath : roots()) {
        const QDir root(rootPath);
        if (!root.exists())
            continue;
        // Sorting folders and files by name makes the walk repeatable, and with it which copy of a
        // duplicate keeps the plain identifier. Symbolic links to folders are not followed at this
        // level.
        for (const QString& book : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
            const QDir folder(root.filePath(book));
            // The patterns ignore case, so CARD.VCF matches too. QDir::System also lists entries
            // such as broken links, which then reach readFile() instead of vanishing from the
            // listing.
            const QFileInfoList files
                = folder.entryInfoList({ QStringLiteral("*.vcf"), QStringLiteral("*.vcard") }, QDir::Files | QDir::System, QDir::Name);
            for (const QFileInfo& info : files) {
                const QString path = info.absoluteFilePath();
                seenFiles.insert(path);
                auto cached = m_cache.find(path);
                // Failed reads are cached like good ones, so their issue is repeated from the
                // cache until the file's time or size changes.
                if (cached == m_cache.end() || cached->modified != info.lastModified() || cached->size != info.size())
                    cached = m_cache.insert(path, readFile(info, book));
                if (cached->issue)
                    result.issues << *cached->issue;
                for (qsizetype i = 0; i < cached->cards.size(); ++i) {
                    // A copy, because the identifier may be changed below while the cached card
                    // must keep the one from its file for the next scan.
                    ContactCard card = cached->cards.at(i);
                    // The same card in two address books (or two files) keeps one
                    // identifier per copy, derived the same way on every scan.
                    if (m_locations.contains(card.identifier)) {
                        QString unique = book + u'/' + card.identifier;
                        // With "x1" in the book "home" and twice in "work", the copies become
                        // "x1", "work/x1" and "work/x1#2".
                        for (int n = 2; m_locations.contains(unique); ++n)
                            unique = book + u'/' + card.identifier + u'#' + QString::number(n);
                        card.identifier = unique;
                    }
                    m_locations.insert(card.identifier, { path, i });
                    result.cards << std::move(card);
                }
            }
        }
    }
    // Forgets files that were deleted or whose root is no longer listed; otherwise the cache would
    // only grow.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (seenFiles.contains(it.key()))
            ++it;
        else
            it = m_cache.erase(it);
    }
    // Set even when no card was found, so a thumbnail request on an empty store does not scan
    // again each time.
    m_scanned = true;
    return result;
}

ContactStoreRead ContactStoreEngine::read()
{
    // Checked before the disk is touched; without consent the caller gets an exception rather than
    // an empty list.
    if (!m_consent.isGranted(ConsentEntity::contacts))
        throw ContactStoreError(ContactStoreError::Kind::notAuthorized, QStringLiteral("Vantle doesn't have access to your contacts."));
    ContactStoreRead read = scan();
    QList<ContactCard>& result = read.cards;

    const ContactSortOrder order = sortOrder();
    // The C locale would compare code points ("Z" before "Ö"); people expect
    // letters filed with their base letter, as the root collation does.
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as numbers, so "Team 9" comes before "Team 10".
    collator.setNumericMode(true);
    // Each name is turned into a sort key once, and the index leads back to its card; the sort
    // then moves these small pairs instead of whole cards.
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
        // Identifiers are unique after scan(), so two cards both filed as "Ann Lee" keep the same
        // order from one read to the next.
        return result.at(a.index).identifier < result.at(b.index).identifier;
    });
    QList<ContactCard> sorted;
    sorted.reserve(result.size());
    // The cards may be moved out only now: the comparison above still reads their identifiers.
    // Each index occurs once, so no card is moved twice.
    for (const Keyed& k : keyed)
        sorted << std::move(result[k.index]);
    result = std::move(sorted);
    return read;
}

// The returned pointer leads into the cache and holds only until the next scan(), which may
// replace or erase the entry. An identifier missing from the index is not stale, so asking for an
// unknown one starts no scan.
const ContactCard* ContactStoreEngine::locate(const QString& identifier, bool* stale) const
{
    *stale = false;
    const auto found = m_locations.constFind(identifier);
    if (found == m_locations.constEnd())
        return nullptr;
    const auto cached = m_cache.constFind(found->path);
    // The file must still be the version the index was made from.
    const QFileInfo info(found->path);
    if (cached == m_cache.constEnd() || found->index >= cached->cards.size() || !info.exists() || info.lastModified() != cached->modified
        || info.size() != cached->size) {
        *stale = true;
        return nullptr;
    }
    return &cached->cards.at(found->index);
}

std::optional<QByteArray> ContactStoreEngine::thumbnail(const QString& identifier)
{
    if (!m_consent.isGranted(ConsentEntity::contacts))
        return std::nullopt;
    bool stale = false;
    const ContactCard* card = m_scanned ? locate(identifier, &stale) : nullptr;
    if (!m_scanned || stale) {
        // Nothing read yet, or the card's file changed since: look again.
        (void)scan();
        // Looks a second time only: if the file changed yet again the result is nothing, not
        // another scan.
        card = locate(identifier, &stale);
    }
    if (!card)
        return std::nullopt;
    return card->imageDataAvailable() ? makeThumbnail(card->photoData) : std::nullopt;
}

std::optional<QByteArray> ContactStoreEngine::makeThumbnail(const QByteArray& photo)
{
    QBuffer input;
    input.setData(photo);
    input.open(QIODevice::ReadOnly);
    QImageReader reader(&input);
    // Turns the picture upright by the orientation stored in it. The bounds used below are square,
    // so a 256 x 192 result turned to 192 x 256 still fits.
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The limit is checked again because scan() leaves oversized photos on their cards.
    if (!size.isValid() || size.width() > kMaxPhotoSide || size.height() > kMaxPhotoSide)
        return std::nullopt;
    // Small photos are not enlarged. A 4000 x 3000 photo becomes 256 x 192; a 12000 x 10 strip
    // would round to a height of 0, which expandedTo() lifts to 256 x 1.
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
