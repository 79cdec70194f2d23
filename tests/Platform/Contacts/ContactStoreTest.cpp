/*
 * Runs a contact store against real vCard files in a temporary tree and checks what it lists,
 * drops, caches and logs. A test usually writes its files, gives consent and sets preferences,
 * then builds the store and waits on its asynchronous calls; files rewritten after that show what
 * the next call or the change signal notices. parseCount() tells cached results from fresh ones,
 * since it is expected to grow by one for each file parsed again. Tests about logging put the
 * warning collector in place before the store exists, so that no warning escapes it.
 */
#include "Platform/Contacts/ContactStoreError.h"
#include "Platform/Paths.h"

#include "ContactsFixture.h"

#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <mutex>

#include <sys/stat.h>

namespace vantle::test {
namespace {

QStringList identifiers(const QList<ContactCard>& cards)
{
    QStringList result;
    for (const ContactCard& card : cards)
        result << card.identifier;
    return result;
}

using ContactStoreTest = ContactsFixture;

// The warnings logged while it lives, from any thread.
class LoggedWarnings
{
public:
    // Qt hands back the handler it replaces. It is kept for the destructor and not called in
    // between, so messages do not reach the usual output while this object lives.
    LoggedWarnings()
        : m_previous(qInstallMessageHandler(&LoggedWarnings::handle))
    { }
    ~LoggedWarnings() { qInstallMessageHandler(m_previous); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    [[nodiscard]] QStringList containing(const QString& part) const
    {
        const std::lock_guard lock(s_mutex);
        return s_lines.filter(part);
    }

private:
    // Qt takes a plain function pointer with no room for an object, so the handler and the list it
    // fills are static.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg) {
            const std::lock_guard lock(s_mutex);
            s_lines << text;
        }
    }

    QtMessageHandler m_previous;
    // Guards s_lines, which the handler may append to on one thread while a test filters it on
    // another.
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
};

TEST_F(ContactStoreTest, WithoutConsentNothingIsRead)
{
    // The card carries a photo that decodes, so the empty thumbnail result below is due to the
    // consent and not to the card.
    writeFile("personal", "a.vcf", card("UID:a\r\nFN:A\r\nPHOTO;ENCODING=b:" + pngBytes(4, 4).toBase64() + "\r\n"));
    makeStore();
    EXPECT_EQ(store->accessStatus(), ConsentStatus::notDetermined);
    // Caught by hand and not with EXPECT_THROW, because the kind and the text of the error are
    // checked too. FAIL() returns from the test body, so the catch below does not swallow it.
    try {
        (void)await(store->cards());
        FAIL() << "cards() must refuse without consent";
    } catch (const ContactStoreError& error) {
        EXPECT_EQ(error.kind(), ContactStoreError::Kind::notAuthorized);
        EXPECT_FALSE(error.errorDescription().isEmpty());
    }
    EXPECT_EQ(await(store->thumbnail(QStringLiteral("a"))), std::nullopt);

    EXPECT_TRUE(await(store->requestAccess()));
    EXPECT_EQ(store->accessStatus(), ConsentStatus::granted);
    EXPECT_EQ(await(store->cards()).size(), 1);
    store->revokeAccess();
    EXPECT_EQ(store->accessStatus(), ConsentStatus::notDetermined);
    EXPECT_THROW((void)await(store->cards()), ContactStoreError);
}

TEST_F(ContactStoreTest, RequestingAccessCreatesTheDefaultRoot)
{
    makeStore();
    // Building the store must leave the disk alone; the folder appears with the request for
    // access. An empty root then gives an empty list, not an error.
    EXPECT_FALSE(QDir(Paths::contactsRoot()).exists());
    EXPECT_TRUE(await(store->requestAccess()));
    EXPECT_TRUE(QDir(Paths::contactsRoot()).exists());
    EXPECT_TRUE(await(store->cards()).isEmpty());
}

TEST_F(ContactStoreTest, ReadsEveryBookAndRootWithStableUniqueIdentifiers)
{
    grant();
    // Cards without a UID take the file's base name, and the second of them gets a number: multi,
    // then multi#2. A UID is used as it stands, so the third card is shared.
    writeFile("personal", "multi.vcf", card("FN:No Uid One\r\n") + card("FN:No Uid Two\r\n") + card("UID:shared\r\nFN:Shared\r\n"));
    // The identifier shared is already taken by the personal book, so this card is listed as
    // work/shared.
    writeFile("work", "shared.vcf", card("UID:shared\r\nFN:Shared At Work\r\n"));
    writeFile("work", "notes.txt", card("UID:ignored\r\nFN:Not a vCard file\r\n"));
    writeFile(".hidden", "h.vcf", card("UID:hidden\r\nFN:Hidden\r\n"));
    const QString extra = xdg.path(QStringLiteral("synced"));
    QDir().mkpath(extra + QStringLiteral("/remote"));
    QFile remote(extra + QStringLiteral("/remote/r.vcf"));
    ASSERT_TRUE(remote.open(QIODevice::WriteOnly));
    remote.write(card("UID:r\r\nFN:Remote\r\n"));
    remote.close();
    // Extra roots come on top of the default one. The relative entry must be passed over and add
    // nothing.
    defaults->setValue(QStringLiteral("contacts.roots"), nlohmann::json::array({ extra.toStdString(), "relative/ignored" }));
    makeStore();

    const QList<ContactCard> cards = await(store->cards());
    QStringList ids = identifiers(cards);
    ids.sort();
    EXPECT_EQ(ids, (QStringList { "multi", "multi#2", "r", "shared", "work/shared" }));
    for (const ContactCard& c : cards) {
        if (c.identifier == u"work/shared") {
            EXPECT_EQ(c.addressBook, QStringLiteral("work"));
        }
    }
    EXPECT_EQ(identifiers(await(store->cards())), identifiers(cards));
}

TEST_F(ContactStoreTest, SortsByTheUsersOrder)
{
    grant();
    writeFile("b", "1.vcf", card("UID:1\r\nN:Zimmer;Anna;;;\r\nFN:Anna Zimmer\r\n"));
    writeFile("b", "2.vcf", card("UID:2\r\nN:Adams;Zoe;;;\r\nFN:Zoe Adams\r\n"));
    // Without an FN the sort key has to come from N. In plain code point order U+00D6 would fall
    // after Z, but the expected family order Adams, Bakery, Öberg, Zimmer puts it between B and Z.
    writeFile("b", "3.vcf", card("UID:3\r\nN:\u00D6berg;Bj\u00F6rn;;;\r\n"));
    writeFile("b", "4.vcf", card("UID:4\r\nORG:Bakery\r\nX-ABShowAs:COMPANY\r\n"));
    makeStore();
    EXPECT_EQ(store->sortOrder(), ContactSortOrder::givenName);
    EXPECT_EQ(identifiers(await(store->cards())), (QStringList { "1", "4", "3", "2" }));
    defaults->setString(QStringLiteral("contacts.sortOrder"), QStringLiteral("familyName"));
    EXPECT_EQ(store->sortOrder(), ContactSortOrder::familyName);
    EXPECT_EQ(identifiers(await(store->cards())), (QStringList { "2", "4", "3", "1" }));
}

// Links to folders among the address books (to another book, or to a
// folder elsewhere) are no address books: their cards are not listed twice
// or from outside the roots.
TEST_F(ContactStoreTest, FolderLinksAmongTheBooksAreNotBooks)
{
    grant();
    writeFile("personal", "a.vcf", card("UID:a\r\nFN:Ann\r\n"));
    const QString elsewhere = xdg.path(QStringLiteral("elsewhere/book"));
    QDir().mkpath(elsewhere);
    QFile outside(elsewhere + QStringLiteral("/o.vcf"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(card("UID:o\r\nFN:Outside\r\n"));
    outside.close();
    // A relative target resolves from the folder that holds the link, so this one leads to the
    // personal book beside it. Following it would list Ann a second time.
    ASSERT_TRUE(QFile::link(QStringLiteral("personal"), bookPath(QStringLiteral("again"))));
    ASSERT_TRUE(QFile::link(elsewhere, bookPath(QStringLiteral("linked"))));
    makeStore();
    EXPECT_EQ(identifiers(await(store->cards())), QStringList { "a" });
}

TEST_F(ContactStoreTest, SkipsCorruptAndOversizedFilesAndCachesParses)
{
    grant();
    writeFile("b", "good.vcf", card("UID:good\r\nFN:Good\r\n"));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end and leave the file empty. The 13 bytes are 4 raw ones, 8 of text and the closing zero.
    writeFile("b", "binary.vcf", QByteArray("\x00\x01\x02\xFF garbage", 13));
    writeFile("b", "truncated.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:cut\r\nFN:Cut\r\nTEL:+1 555 0100");
    writeFile("b", "huge.vcf", QByteArray(17 * 1024 * 1024, ' '));
    QDir().mkpath(bookPath("b") + QStringLiteral("/folder.vcf"));
    // A named pipe is no file to read, and the page names it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(bookPath("b") + QStringLiteral("/pipe.vcf")).constData(), 0600), 0);
    makeStore();
    // A card cut off mid-way shows what it holds.
    const ContactStoreRead read = await(store->read());
    EXPECT_EQ(identifiers(read.cards), (QStringList { "cut", "good" }));
    EXPECT_EQ(read.cards.first().phoneNumbers.value(0).value, QStringLiteral("+1 555 0100"));
    // Compared element by element, so the order by file name counts too. The limit is filled in
    // for the oversized file alone: 16 * 1024 * 1024 = 16777216 bytes.
    const QList<ContactFileIssue> expected {
        { bookPath("b") + QStringLiteral("/binary.vcf"), QStringLiteral("b/binary.vcf"), ContactFileIssue::Kind::unreadable, 0, 0 },
        { bookPath("b") + QStringLiteral("/huge.vcf"), QStringLiteral("b/huge.vcf"), ContactFileIssue::Kind::tooLarge, 0,
            16 * 1024 * 1024 },
        { bookPath("b") + QStringLiteral("/pipe.vcf"), QStringLiteral("b/pipe.vcf"), ContactFileIssue::Kind::unreadable, 0, 0 },
    };
    EXPECT_EQ(read.issues, expected);
    const int parsed = store->parseCount();
    // The good, binary and truncated files were parsed. The oversized file and the pipe are turned
    // away before that, and the folder does not count.
    EXPECT_EQ(parsed, 3);
    // From the parse cache, issues and all.
    EXPECT_EQ(await(store->read()).issues, expected);
    EXPECT_EQ(store->parseCount(), parsed);

    writeFile("b", "good.vcf", card("UID:good\r\nFN:Good Changed\r\nNOTE:longer now\r\n"));
    writeFile("b", "binary.vcf", card("UID:mended\r\nFN:Mended\r\n"));
    const ContactStoreRead again = await(store->read());
    // Just the two rewritten files are parsed again, 3 + 2 = 5; the truncated one still comes from
    // the cache.
    EXPECT_EQ(store->parseCount(), parsed + 2);
    ASSERT_EQ(again.cards.size(), 3);
    EXPECT_EQ(again.cards.at(1).formattedName, QStringLiteral("Good Changed"));
    EXPECT_EQ(again.issues, (QList<ContactFileIssue> { expected.at(1), expected.at(2) }));
}

TEST_F(ContactStoreTest, SaysHowManyCardsAFileHeldPastTheLimit)
{
    grant();
    QByteArray many;
    // The number in each UID keeps the cards from being duplicates of one another. 20003 cards
    // against a limit of 20000 leave 3 unread.
    for (int i = 0; i < 20003; ++i)
        many += "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:u" + QByteArray::number(i) + "\r\nFN:N" + QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    writeFile("b", "all.vcf", many);
    const LoggedWarnings log;
    makeStore();
    const ContactStoreRead read = await(store->read());
    EXPECT_EQ(read.cards.size(), 20000);
    ASSERT_EQ(read.issues.size(), 1);
    EXPECT_EQ(read.issues.first().kind, ContactFileIssue::Kind::cardsOverLimit);
    EXPECT_EQ(read.issues.first().notRead, 3);
    EXPECT_EQ(read.issues.first().limit, 20000);
    const QStringList lines = log.containing(QStringLiteral("all.vcf"));
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("3"))) << lines.first().toStdString();
}

TEST_F(ContactStoreTest, ThumbnailsComeOnlyFromInlinePhotos)
{
    grant();
    // A real image, so that a missing thumbnail for linked.vcf shows that the link was not
    // followed, and not that its target was unusable.
    const QString onDisk = xdg.path(QStringLiteral("photo.png"));
    {
        QFile file(onDisk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(64, 64));
    }
    writeFile("b", "inline.vcf", card("UID:inline\r\nFN:Inline\r\nPHOTO;ENCODING=b;TYPE=PNG:" + pngBytes(600, 300).toBase64() + "\r\n"));
    writeFile("b", "small.vcf", card("UID:small\r\nFN:Small\r\nPHOTO:data:image/png;base64," + pngBytes(40, 30).toBase64() + "\r\n"));
    writeFile("b", "linked.vcf", card("UID:linked\r\nFN:Linked\r\nPHOTO;VALUE=uri:file://" + onDisk.toUtf8() + "\r\n"));
    writeFile("b", "remote.vcf", card("UID:remote\r\nFN:Remote\r\nPHOTO;VALUE=uri:http://127.0.0.1:9/me.png\r\n"));
    writeFile("b", "broken.vcf", card("UID:broken\r\nFN:Broken\r\nPHOTO;ENCODING=b:" + QByteArray("not an image").toBase64() + "\r\n"));
    const LoggedWarnings log;
    makeStore();

    // A photo that does not decode is dropped, and the log names its card once.
    for (int read = 0; read < 2; ++read) {
        for (const ContactCard& c : await(store->cards()))
            EXPECT_EQ(c.imageDataAvailable(), c.identifier == u"inline" || c.identifier == u"small") << c.identifier.toStdString();
    }
    const QStringList dropped = log.containing(QStringLiteral("cannot be decoded"));
    ASSERT_EQ(dropped.size(), 1) << dropped.join(u'\n').toStdString();
    EXPECT_TRUE(dropped.first().contains(QStringLiteral("Broken")));
    EXPECT_TRUE(dropped.first().contains(QStringLiteral("broken.vcf")));

    const auto thumbnail = await(store->thumbnail(QStringLiteral("inline")));
    ASSERT_TRUE(thumbnail);
    const QImage image = QImage::fromData(*thumbnail, "PNG");
    // The longer side is brought down to 256 and the proportions are kept: 300 * 256 / 600 = 128.
    EXPECT_EQ(image.size(), QSize(256, 128));
    const auto small = await(store->thumbnail(QStringLiteral("small")));
    ASSERT_TRUE(small);
    // Already below 256 on both sides, so it keeps its size and is not enlarged.
    EXPECT_EQ(QImage::fromData(*small).size(), QSize(40, 30));

    for (const char* id : { "linked", "remote", "broken", "no-such-card" })
        EXPECT_EQ(await(store->thumbnail(QString::fromLatin1(id))), std::nullopt) << id;
}

TEST_F(ContactStoreTest, AThumbnailLooksOnlyAtItsOwnCardsFile)
{
    grant();
    // The photos differ in size, 40 x 20 here, 10 x 10 at work and 30 x 30 later, so the size of a
    // thumbnail tells which file it came from.
    writeFile("b", "a.vcf", card("UID:a\r\nFN:A\r\nPHOTO;ENCODING=b:" + pngBytes(40, 20).toBase64() + "\r\n"));
    writeFile("b", "other.vcf", card("UID:other\r\nFN:Other\r\n"));
    writeFile("work", "a.vcf", card("UID:a\r\nFN:A at work\r\nPHOTO;ENCODING=b:" + pngBytes(10, 10).toBase64() + "\r\n"));
    makeStore();
    // Asked for before any read, and for the copy of a card in another book.
    auto first = await(store->thumbnail(QStringLiteral("a")));
    ASSERT_TRUE(first);
    EXPECT_EQ(QImage::fromData(*first).size(), QSize(40, 20));
    auto copy = await(store->thumbnail(QStringLiteral("work/a")));
    ASSERT_TRUE(copy);
    EXPECT_EQ(QImage::fromData(*copy).size(), QSize(10, 10));
    const int parsed = store->parseCount();

    // The card's photo changed on disk: the next thumbnail is the new one,
    // and the files that did not change are not read again.
    writeFile("b", "a.vcf", card("UID:a\r\nFN:A\r\nNOTE:new photo\r\nPHOTO;ENCODING=b:" + pngBytes(30, 30).toBase64() + "\r\n"));
    auto changed = await(store->thumbnail(QStringLiteral("a")));
    ASSERT_TRUE(changed);
    EXPECT_EQ(QImage::fromData(*changed).size(), QSize(30, 30));
    EXPECT_EQ(store->parseCount(), parsed + 1);
    writeFile("b", "a.vcf", card("UID:a\r\nFN:A\r\n"));
    EXPECT_EQ(await(store->thumbnail(QStringLiteral("a"))), std::nullopt);
    EXPECT_EQ(await(store->thumbnail(QStringLiteral("nobody"))), std::nullopt);
    // One more parse for the a.vcf without a photo; asking for an unknown card parses nothing.
    EXPECT_EQ(store->parseCount(), parsed + 2);
}

TEST_F(ContactStoreTest, PhotoTooLargeToShowIsLoggedOncePerFile)
{
    grant();
    // A bitmap header is all it takes to claim 13000 x 13000 pixels.
    const QByteArray huge = QByteArray("P4\n13000 13000\n").toBase64();
    // Two such cards in one file must give one warning, not two, and neither the second read nor
    // the thumbnail request may repeat it.
    writeFile("b", "two.vcf",
        card("UID:one\r\nFN:One\r\nPHOTO;ENCODING=b:" + huge + "\r\n") + card("UID:two\r\nFN:Two\r\nPHOTO;ENCODING=b:" + huge + "\r\n"));
    writeFile("b", "fine.vcf", card("UID:fine\r\nFN:Fine\r\nPHOTO;ENCODING=b:" + pngBytes(8, 8).toBase64() + "\r\n"));
    const LoggedWarnings log;
    makeStore();
    (void)await(store->cards());
    (void)await(store->cards());
    EXPECT_EQ(await(store->thumbnail(QStringLiteral("one"))), std::nullopt);
    EXPECT_TRUE(await(store->thumbnail(QStringLiteral("fine"))).has_value());

    const QStringList lines = log.containing(QStringLiteral("too large to show"));
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QStringLiteral("two.vcf")));
}

TEST_F(ContactStoreTest, SignalsFileChangesInTheRoots)
{
    grant();
    QDir().mkpath(bookPath("b"));
    makeStore();
    // Connected before the file is written, so that no signal is missed. wait() runs the event
    // loop and returns false if none comes within five seconds.
    QSignalSpy spy(store.get(), &ContactStore::changed);
    writeFile("b", "new.vcf", card("UID:new\r\nFN:New\r\n"));
    EXPECT_TRUE(spy.wait(5000));
    EXPECT_EQ(identifiers(await(store->cards())), QStringList { "new" });
}

} // namespace
} // namespace vantle::test
