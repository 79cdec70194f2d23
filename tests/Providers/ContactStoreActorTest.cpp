/*
 * Tests how stored contact cards become the model's contacts, and how the actor over the contact
 * store reports access and changes. The mapping tests call a static function on hand-built cards
 * and need no store. The others run an actor on a fixture store: decisions go through the consent,
 * store notices and access changes arrive in the subscribed streams, and a provider on top hands
 * the actor's answers on. The decision of the current launch is shared by the whole process, so it
 * is reset around each of those tests.
 */
#include "Providers/ContactStoreActor.h"

#include "CoreModels/ProviderError.h"
#include "Platform/Contacts/ContactCard.h"
#include "Platform/Contacts/ContactLabels.h"
#include "Providers/LiveContactsProvider.h"

#include "Platform/Contacts/ContactsFixture.h"

namespace vantle::test {
namespace {

// Builds a label in the store's system form, which the mapping translates: the token for "Mobile"
// comes out as "mobile". Plain text such as " Gym " is a custom label and is only trimmed.
QString token(const char* name)
{
    return ContactLabels::systemToken(QString::fromLatin1(name));
}

ContactCard person(const QString& given, const QString& family)
{
    ContactCard card;
    card.identifier = QStringLiteral("id");
    card.givenName = given;
    card.familyName = family;
    return card;
}

// Each row sends one card through the mapping and compares the shown name, the sort key and the
// company flag. The sort key stays empty when the shown name is only an e-mail address, a phone
// number or the "No Name" text.
TEST(ContactMapping, DisplayNameAndSortKeyFallbacks)
{
    struct Case {
        const char* what;
        ContactCard card;
        bool byFamilyName;
        QString displayName;
        QString sortKey;
    };
    ContactCard empty;
    ContactCard emailOnly;
    // The blank first address has to be skipped and the second one trimmed. The phone number is
    // there to show that an e-mail address outranks it.
    emailOnly.emailAddresses = { { std::nullopt, QStringLiteral("   ") }, { std::nullopt, QStringLiteral("  me@example.com  ") } };
    emailOnly.phoneNumbers = { { std::nullopt, QStringLiteral("+1 555 0100") } };
    ContactCard phoneOnly;
    phoneOnly.phoneNumbers = { { std::nullopt, QStringLiteral(" ") }, { std::nullopt, QStringLiteral("+1 555 0100") } };
    // Flagged as a company but with a company name of spaces, so the mapping falls back to the
    // person's name, "Ann".
    ContactCard blankCompany = person(QStringLiteral("Ann"), {});
    blankCompany.isOrganization = true;
    blankCompany.organizationName = QStringLiteral("  ");
    ContactCard company = person(QStringLiteral("Ann"), QStringLiteral("Lee"));
    company.isOrganization = true;
    company.organizationName = QStringLiteral("Acme");
    // Has a company name without the company flag, so the person's name wins. It appears twice in
    // the table: the shown name stays "John Doe" in both orders, while the sort key turns from
    // "John Doe" into "Doe John".
    ContactCard employee = person(QStringLiteral("John"), QStringLiteral("Doe"));
    employee.organizationName = QStringLiteral("Acme");
    ContactCard orgOnly;
    orgOnly.organizationName = QStringLiteral(" Acme ");
    // The formatted name takes over the display, trimmed to "Johnny D.", but sorting still uses
    // the separate name parts and gives "John Doe".
    ContactCard formatted = person(QStringLiteral("John"), QStringLiteral("Doe"));
    formatted.formattedName = QStringLiteral(" Johnny D. ");
    // vCard 4.0 makes N optional: a card may hold FN alone.
    ContactCard formattedOnly;
    formattedOnly.formattedName = QStringLiteral("Two One");
    formattedOnly.organizationName = QStringLiteral("Acme");
    // Copied while the company name is still set and then cleared, which leaves a company with
    // nothing but a formatted name.
    ContactCard companyFormattedOnly = formattedOnly;
    companyFormattedOnly.isOrganization = true;
    companyFormattedOnly.organizationName.clear();

    const QList<Case> cases {
        { "nothing at all", empty, false, "No Name", "" },
        { "the first mapped e-mail wins over the phone", emailOnly, false, "me@example.com", "" },
        { "a phone when nothing else", phoneOnly, false, "+1 555 0100", "" },
        { "a company with a blank name", blankCompany, false, "Ann", "Ann" },
        { "a company", company, true, "Acme", "Acme" },
        { "given name order", employee, false, "John Doe", "John Doe" },
        { "family name order", employee, true, "John Doe", "Doe John" },
        { "a name of spaces survives the emptiness test", person(QStringLiteral("   "), QStringLiteral("Doe")), false, "Doe", "Doe" },
        { "a person with only an organisation", orgOnly, false, "Acme", "Acme" },
        { "the formatted name shows, the parts sort", formatted, false, "Johnny D.", "John Doe" },
        { "the formatted name sorts when there are no parts", formattedOnly, true, "Two One", "Two One" },
        { "a company without a name sorts by its formatted name", companyFormattedOnly, false, "Two One", "Two One" },
    };
    for (const Case& c : cases) {
        const Contact contact = ContactStoreActor::map(c.card, c.byFamilyName);
        EXPECT_EQ(contact.displayName, c.displayName) << c.what;
        EXPECT_EQ(contact.sortKey, c.sortKey) << c.what;
        // The flag is passed on as stored, even where the shown name had to come from somewhere
        // other than the company name.
        EXPECT_EQ(contact.isCompany, c.card.isOrganization) << c.what;
    }
}

TEST(ContactMapping, LabelledListsAreCleanedAndTranslated)
{
    ContactCard card = person(QStringLiteral("John"), QStringLiteral("Doe"));
    card.phoneticGivenName = QStringLiteral("Jon");
    card.phoneticFamilyName = QStringLiteral("Doh ");
    card.nickname = QStringLiteral("  ");
    card.jobTitle = QStringLiteral(" Engineer ");
    // Five numbers become four. The blank number is dropped with its label, while a blank label
    // only becomes nullopt and its number stays.
    card.phoneNumbers = {
        { token("Mobile"), QStringLiteral(" +1 555 0100 ") },
        { token("Home"), QStringLiteral("   ") },
        { QStringLiteral(" Gym "), QStringLiteral("+1 555 0101") },
        { QStringLiteral("  "), QStringLiteral("+1 555 0102") },
        { std::nullopt, QStringLiteral("+1 555 0103") },
    };
    // The street, the city line and the country end up on three lines of one text; the trailing
    // country code "us" does not appear in it.
    card.postalAddresses = { { token("Work"), "1 Main St", "Springfield", "IL", "62701", "USA", "us" } };
    // A service name takes the place of the label and is capitalised, and a user name is preferred
    // to the link. Without either, the card's label and the trimmed link are used. The last
    // profile has neither user name nor link and is dropped.
    card.socialProfiles = {
        { std::nullopt, QStringLiteral("twitter"), QStringLiteral(" jdoe "), QStringLiteral("https://twitter.com/jdoe") },
        { token("Home"), QString(), QString(), QStringLiteral(" https://example.social/@jd ") },
        { std::nullopt, QStringLiteral("facebook"), QString(), QString() },
    };
    // The service again outranks the label: "jabber" under Work gives "Jabber", and the entry
    // without a service falls back to "work". The blank user name removes the third entry.
    card.instantMessages = {
        { token("Work"), QStringLiteral("jabber"), QStringLiteral("jd@example.org") },
        { token("Work"), QString(), QStringLiteral("jd2") },
        { std::nullopt, QStringLiteral("skype"), QStringLiteral("  ") },
    };
    card.relations = { { token("Spouse"), QStringLiteral("Jane") } };
    card.birthday = CardDate { std::nullopt, 4, 12 };
    // A date without a year is kept, one without a day is dropped. The label of one space stays as
    // it is here, unlike the labels of the phone numbers above.
    card.dates = { { token("Anniversary"), { 2010, 6, 1 } }, { QStringLiteral(" "), { std::nullopt, 7, 2 } },
        { std::nullopt, { 2000, 7, std::nullopt } } };

    const Contact contact = ContactStoreActor::map(card, false);
    EXPECT_EQ(contact.phoneticName, QStringLiteral("Jon Doh"));
    EXPECT_EQ(contact.nickname, std::nullopt);
    EXPECT_EQ(contact.jobTitle, QStringLiteral("Engineer"));
    EXPECT_EQ(contact.phones,
        (QList<ContactLabeledValue> { { QStringLiteral("mobile"), QStringLiteral("+1 555 0100") },
            { QStringLiteral("Gym"), QStringLiteral("+1 555 0101") }, { std::nullopt, QStringLiteral("+1 555 0102") },
            { std::nullopt, QStringLiteral("+1 555 0103") } }));
    EXPECT_EQ(contact.postalAddresses,
        (QList<ContactLabeledValue> { { QStringLiteral("work"), QStringLiteral("1 Main St\nSpringfield, IL 62701\nUSA") } }));
    EXPECT_EQ(contact.socialProfiles,
        (QList<ContactLabeledValue> { { QStringLiteral("Twitter"), QStringLiteral("jdoe") },
            { QStringLiteral("home"), QStringLiteral("https://example.social/@jd") } }));
    EXPECT_EQ(contact.instantMessages,
        (QList<ContactLabeledValue> {
            { QStringLiteral("Jabber"), QStringLiteral("jd@example.org") }, { QStringLiteral("work"), QStringLiteral("jd2") } }));
    EXPECT_EQ(contact.relations, (QList<ContactLabeledValue> { { QStringLiteral("spouse"), QStringLiteral("Jane") } }));
    EXPECT_EQ(contact.birthday, (DateComponents { std::nullopt, 4, 12 }));
    EXPECT_EQ(contact.dates,
        (QList<ContactLabeledDate> { { QStringLiteral("anniversary"), { 2010, 6, 1 } }, { QStringLiteral(" "), { std::nullopt, 7, 2 } } }));
}

// Gives each test its own store and an actor on it, with no access decision carried over from an
// earlier test.
class ContactStoreActorTest : public ContactsFixture
{
protected:
    void SetUp() override
    {
        ContactsFixture::SetUp();
        // The decision is static state, so an answer given in one test would otherwise be seen by
        // the next one in the same process.
        ContactStoreActor::resetDecidedThisLaunch();
        makeStore();
        actor = std::make_unique<ContactStoreActor>(*store);
    }
    void TearDown() override
    {
        // The actor goes while the store it was built on still exists.
        actor.reset();
        ContactStoreActor::resetDecidedThisLaunch();
    }

    std::unique_ptr<ContactStoreActor> actor;
};

TEST_F(ContactStoreActorTest, AccessStatesAndSignals)
{
    ChangeStream first = actor->changes();
    ChangeStream second = actor->changes();
    EXPECT_EQ(await(actor->authorizationStatus()), ProviderAuthorization::notDetermined);
    EXPECT_EQ(ContactStoreActor::decidedThisLaunch(), std::nullopt);

    // The request is granted, recorded in the consent, remembered for this launch and signalled
    // once to each stream.
    EXPECT_TRUE(await(actor->requestAccess()));
    EXPECT_EQ(ContactStoreActor::authorizationStatus(*consent), ProviderAuthorization::fullAccess);
    EXPECT_EQ(ContactStoreActor::decidedThisLaunch(), true);
    EXPECT_EQ(first.pendingCount(), 1);
    EXPECT_EQ(second.pendingCount(), 1);

    // A request when access is already on record still answers every stream once.
    EXPECT_TRUE(await(actor->requestAccess()));
    EXPECT_EQ(first.pendingCount(), 2);

    // Revoking leads back to notDetermined, not to denied, while the launch decision becomes false
    // rather than empty.
    actor->accessRevoked();
    EXPECT_EQ(await(actor->authorizationStatus()), ProviderAuthorization::notDetermined);
    EXPECT_EQ(ContactStoreActor::decidedThisLaunch(), false);
    EXPECT_EQ(first.pendingCount(), 3);
    EXPECT_EQ(second.pendingCount(), 3);

    // Revoking elsewhere (the permission center goes through the consent) reaches the streams too.
    consent->request(ConsentEntity::contacts);
    consent->revoke(ConsentEntity::contacts);
    // The request and the revocation made directly on the consent count one signal each: 3 + 2 =
    // 5.
    EXPECT_EQ(first.pendingCount(), 5);

    // Writes the stored text directly, bypassing the consent's own methods, to check that a
    // recorded refusal is read as denied.
    defaults->setString(AccessConsent::key(ConsentEntity::contacts), QStringLiteral("denied"));
    EXPECT_EQ(ContactStoreActor::authorizationStatus(*consent), ProviderAuthorization::denied);
}

TEST_F(ContactStoreActorTest, StoreChangesArePacedAndAccessChangesAreNot)
{
    ChangeStream stream = actor->changes();
    {
        ChangeStream other = actor->changes();
        EXPECT_EQ(actor->subscriberCount(), 2);
    }
    EXPECT_EQ(actor->subscriberCount(), 1);

    emit store->changed();
    emit store->changed();
    emit store->changed();
    // The first notice goes out at once, the others wait for the pause.
    EXPECT_EQ(stream.pendingCount(), 1);
    // Two store notices are still queued at this point. The access change overtakes them, so the
    // count is one notice plus one revocation.
    actor->accessRevoked();
    EXPECT_EQ(stream.pendingCount(), 2);
    // Queued notices are passed on one by one, none merged.
    EXPECT_TRUE(spinUntil([&] { return stream.pendingCount() == 4; }));
    // Waits three more pauses to show that nothing follows the expected 3 notices + 1 revocation =
    // 4.
    spinFor(3 * int(ContactStoreActor::kChangePause.count()));
    EXPECT_EQ(stream.pendingCount(), 4);
}

TEST_F(ContactStoreActorTest, FileChangesReachTheProvidersStreams)
{
    grant();
    // The directory exists before store and actor are built anew, so the new store starts with it
    // in place and the later write is a change inside it.
    QDir().mkpath(bookPath("b"));
    store.reset();
    actor.reset();
    makeStore();
    actor = std::make_unique<ContactStoreActor>(*store);
    LiveContactsProvider provider(*actor);
    ChangeStream stream = provider.changes();
    writeFile("b", "a.vcf", card("UID:a\r\nFN:A\r\n"));
    // At least one signal is asked for, not exactly one, because a single file write may be
    // noticed more than once.
    EXPECT_TRUE(spinUntil([&] { return stream.pendingCount() >= 1; }));
}

TEST_F(ContactStoreActorTest, TheProviderPassesEverythingThrough)
{
    LiveContactsProvider provider(*actor);
    // The picture is embedded and larger than a thumbnail: 300 by 300 here, 256 by 256 when it is
    // read back below.
    writeFile("b", "1.vcf",
        card("UID:1\r\nN:Zimmer;Anna;;;\r\nTEL;TYPE=CELL:+1 555 0100\r\nPHOTO;ENCODING=b:" + pngBytes(300, 300).toBase64() + "\r\n"));
    // This photo is only a link, so the contact counts as having no image and no thumbnail is
    // returned for it.
    writeFile("b", "2.vcf", card("UID:2\r\nN:Adams;Zoe;;;\r\nPHOTO;VALUE=uri:https://example.com/zoe.jpg\r\n"));
    writeFile("b", "3.vcf", card("UID:3\r\nKIND:org\r\nORG:Bakery\r\n"));
    writeFile("b", "4.vcf", QByteArray("\x01\x02 not a card", 14));

    try {
        (void)await(provider.contacts());
        FAIL() << "contacts() must fail without access";
    } catch (const ProviderError& error) {
        EXPECT_EQ(error.kind(), ProviderError::Kind::underlying);
        EXPECT_EQ(error.errorDescription(), QStringLiteral("Vantle doesn't have access to your contacts."));
    }
    // Without access a thumbnail is simply missing, whereas contacts() throws.
    EXPECT_EQ(await(provider.thumbnail(QStringLiteral("1"))), std::nullopt);

    EXPECT_TRUE(await(provider.requestAccess()));
    EXPECT_EQ(await(provider.authorizationStatus()), ProviderAuthorization::fullAccess);
    const QList<Contact> contacts = await(provider.contacts());
    // Four files give three contacts; the unreadable one does not fail the read and shows up only
    // in the issues of readContacts(). The order follows the given-name sort keys: "Anna Zimmer",
    // "Bakery", "Zoe Adams".
    ASSERT_EQ(contacts.size(), 3);
    EXPECT_EQ(contacts.at(0).displayName, QStringLiteral("Anna Zimmer"));
    EXPECT_EQ(contacts.at(0).phones.value(0).label, QStringLiteral("mobile"));
    EXPECT_TRUE(contacts.at(0).hasImage);
    EXPECT_EQ(contacts.at(1).displayName, QStringLiteral("Bakery"));
    EXPECT_TRUE(contacts.at(1).isCompany);
    EXPECT_EQ(contacts.at(2).displayName, QStringLiteral("Zoe Adams"));
    EXPECT_FALSE(contacts.at(2).hasImage);

    const ContactsRead read = await(provider.readContacts());
    EXPECT_EQ(read.contacts, contacts);
    EXPECT_EQ(read.issues, (QList<ContactsFileIssue> { { QStringLiteral("b/4.vcf"), ContactsFileIssue::Kind::unreadable, 0, 0 } }));

    // The sort setting is changed under the same provider, and the next read already follows it:
    // "Adams Zoe" now comes first.
    defaults->setString(QStringLiteral("contacts.sortOrder"), QStringLiteral("familyName"));
    const QList<Contact> byFamily = await(provider.contacts());
    EXPECT_EQ(byFamily.at(0).sortKey, QStringLiteral("Adams Zoe"));

    const auto thumbnail = await(provider.thumbnail(QStringLiteral("1")));
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(QImage::fromData(*thumbnail).size(), QSize(256, 256));
    EXPECT_EQ(await(provider.thumbnail(QStringLiteral("2"))), std::nullopt);
    EXPECT_EQ(await(provider.thumbnail(QStringLiteral("nobody"))), std::nullopt);
}

} // namespace
} // namespace vantle::test
