/*
 * Checks the way from vCard text to a ContactCard and on to what is displayed. readCard wraps a
 * few property lines into a card, lets VCardParser split them and gives the result to
 * ContactCardReader; the tests then look at the names, labels, addresses, dates and photos it
 * filled in. The label, name and postal formatters are also tested alone, with values built by
 * hand. Entries are checked by index, so they are expected in the order of their lines.
 */
#include "Platform/Contacts/ContactCardReader.h"
#include "Platform/Contacts/CardPostalAddress.h"
#include "Platform/Contacts/ContactLabels.h"
#include "Platform/Contacts/ContactNameFormatter.h"
#include "Platform/Contacts/PostalAddressFormatter.h"
#include "Platform/Contacts/VCardParser.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

// Each line passed in must end with CRLF, because END:VCARD follows directly. The result is
// nullopt both when nothing was parsed and when the reader turns the card down. EXPECT_EQ does not
// stop the function, so the empty list is handled before first() is called.
std::optional<ContactCard> readCard(const QByteArray& version, const QByteArray& lines)
{
    const QList<VCard> vcards = VCardParser::parse("BEGIN:VCARD\r\nVERSION:" + version + "\r\n" + lines + "END:VCARD\r\n");
    EXPECT_EQ(vcards.size(), 1);
    return vcards.isEmpty() ? std::nullopt : ContactCardReader::read(vcards.first());
}

// Builds the form that built-in labels have in a card, so token("Main") equals a label read from
// `_$!<Main>!$_`. A label of the user's own is plain text and is compared without it.
QString token(const char* name)
{
    return ContactLabels::systemToken(QString::fromLatin1(name));
}

TEST(ContactCardReader, NamesOrganisationAndCompanyFlag)
{
    // N lists family, given and middle name, then prefix and suffix. In ORG an escaped comma
    // belongs to the text while a semicolon separates units: the first unit is the company and the
    // rest are joined into the department, "Research, Lab 2".
    const auto card = readCard("3.0",
        "UID:abc-1\r\nFN:Dr. John Q. Doe\r\nN:Doe;John;Quincy;Dr.;Jr.\r\nNICKNAME:Jo,JD\r\n"
        "X-PHONETIC-FIRST-NAME:Jon\r\nX-PHONETIC-LAST-NAME:Doh\r\nX-MAIDENNAME:Smith\r\n"
        "ORG:Acme\\, Inc.;Research;Lab 2\r\nTITLE:Engineer\r\n");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->identifier, QStringLiteral("abc-1"));
    EXPECT_EQ(card->formattedName, QStringLiteral("Dr. John Q. Doe"));
    EXPECT_EQ(card->familyName, QStringLiteral("Doe"));
    EXPECT_EQ(card->givenName, QStringLiteral("John"));
    EXPECT_EQ(card->middleName, QStringLiteral("Quincy"));
    EXPECT_EQ(card->namePrefix, QStringLiteral("Dr."));
    EXPECT_EQ(card->nameSuffix, QStringLiteral("Jr."));
    EXPECT_EQ(card->nickname, QStringLiteral("Jo, JD"));
    EXPECT_EQ(card->phoneticGivenName, QStringLiteral("Jon"));
    EXPECT_EQ(card->phoneticFamilyName, QStringLiteral("Doh"));
    EXPECT_EQ(card->previousFamilyName, QStringLiteral("Smith"));
    EXPECT_EQ(card->organizationName, QStringLiteral("Acme, Inc."));
    EXPECT_EQ(card->departmentName, QStringLiteral("Research, Lab 2"));
    EXPECT_EQ(card->jobTitle, QStringLiteral("Engineer"));
    EXPECT_FALSE(card->isOrganization);

    // Either property marks a company: KIND from vCard 4.0 or the older X-ABShowAs.
    EXPECT_TRUE(readCard("4.0", "KIND:org\r\nFN:Acme\r\n")->isOrganization);
    EXPECT_TRUE(readCard("3.0", "ORG:Acme\r\nX-ABShowAs:COMPANY\r\n")->isOrganization);
    // These test the optional itself, not the flag: a group is no contact, so the reader returns
    // no card for it, in either spelling.
    EXPECT_FALSE(readCard("4.0", "KIND:group\r\nFN:Book club\r\n"));
    EXPECT_FALSE(readCard("3.0", "X-ADDRESSBOOKSERVER-KIND:group\r\nFN:Team\r\n"));

    // A card with empty names is still a card; only its full name comes out empty.
    const auto nameless = readCard("3.0", "N:;;;;\r\nFN:\r\n");
    ASSERT_TRUE(nameless);
    EXPECT_TRUE(ContactNameFormatter::fullName(*nameless).isEmpty());
}

TEST(ContactCardReader, LabelsFromTypesAndItemLabels)
{
    const auto card = readCard("3.0",
        "TEL;TYPE=CELL:+1 555 0100\r\n"
        "TEL;TYPE=WORK,FAX:+1 555 0101\r\n"
        "item1.TEL;TYPE=pref:+1 555 0102\r\nitem1.X-ABLabel:_$!<Main>!$_\r\n"
        "item2.TEL:+1 555 0103\r\nitem2.X-ABLabel:Gym\r\n"
        "TEL;TYPE=VOICE:+1 555 0104\r\n"
        "TEL;TYPE=X-Boat:+1 555 0105\r\n"
        "EMAIL;TYPE=INTERNET,HOME:me@example.com\r\n"
        "URL;TYPE=HOMEPAGE:https://example.com\r\n");
    ASSERT_TRUE(card);
    // The indices below follow the TEL lines from top to bottom, and a shorter list must not reach
    // them.
    ASSERT_EQ(card->phoneNumbers.size(), 6);
    EXPECT_EQ(card->phoneNumbers.at(0).label, token("Mobile"));
    // WORK and FAX on one line make a single combined label.
    EXPECT_EQ(card->phoneNumbers.at(1).label, token("WorkFAX"));
    // The item's X-ABLabel gives the label; the `pref` type on the same line does not add to it.
    EXPECT_EQ(card->phoneNumbers.at(2).label, token("Main"));
    EXPECT_EQ(card->phoneNumbers.at(3).label, QStringLiteral("Gym"));
    // VOICE says what kind of line it is, not whose, so there is no label at all rather than an
    // empty one.
    EXPECT_EQ(card->phoneNumbers.at(4).label, std::nullopt);
    // The X- of a type that is not a standard one is cut off, and the rest is kept as the user's
    // own label.
    EXPECT_EQ(card->phoneNumbers.at(5).label, QStringLiteral("Boat"));
    EXPECT_EQ(card->emailAddresses.at(0).label, token("Home"));
    EXPECT_EQ(card->urlAddresses.at(0).label, token("HomePage"));
}

// vCard 2.1 lists bare type names with commas as well as semicolons; every
// such line is a phone or an e-mail with the label its types make.
TEST(ContactCardReader, BareTypeNamesInCommaLists)
{
    // `line` is used twice: as input and, after its colon, as the expected value.
    struct Case {
        const char* line;
        const char* label;
    };
    // The cases mix commas, semicolons and TYPE=. VOICE, MSG and PREF give no label of their own,
    // FAX and WORK combine in either order, and the empty names in "CELL;,:" are skipped.
    const Case phones[] = {
        { "TEL;FAX,WORK:+1-919-676-9564", "WorkFAX" },
        { "TEL;TYPE=VOICE;MSG,WORK:+1-919-676-9565", "Work" },
        { "TEL;WORK,VOICE,PREF:+1 555 0102", "Work" },
        { "TEL;CELL;,:+1 555 0103", "Mobile" },
        { "TEL;FAX;WORK:+1 555 0104", "WorkFAX" },
    };
    const Case emails[] = {
        { "EMAIL;INTERNET,HOME:me@example.com", "Home" },
        { "EMAIL;PREF,INTERNET,WORK:work@example.com", "Work" },
    };
    QByteArray lines = "N:Doe;John\r\n";
    for (const Case& c : phones)
        lines += QByteArray(c.line) + "\r\n";
    for (const Case& c : emails)
        lines += QByteArray(c.line) + "\r\n";
    const auto card = readCard("2.1", lines);
    ASSERT_TRUE(card);
    // No line may be lost or split in two, or the indices in the loops would no longer match the
    // arrays.
    ASSERT_EQ(card->phoneNumbers.size(), std::size(phones));
    ASSERT_EQ(card->emailAddresses.size(), std::size(emails));
    for (size_t i = 0; i < std::size(phones); ++i) {
        SCOPED_TRACE(phones[i].line);
        // section takes everything after the first colon, which works because none of these lines
        // has a colon in its parameters.
        EXPECT_EQ(card->phoneNumbers.at(i).value, QString::fromLatin1(phones[i].line).section(QLatin1Char(':'), 1));
        EXPECT_EQ(card->phoneNumbers.at(i).label, token(phones[i].label));
    }
    for (size_t i = 0; i < std::size(emails); ++i) {
        SCOPED_TRACE(emails[i].line);
        EXPECT_EQ(card->emailAddresses.at(i).value, QString::fromLatin1(emails[i].line).section(QLatin1Char(':'), 1));
        EXPECT_EQ(card->emailAddresses.at(i).label, token(emails[i].label));
    }
}

TEST(ContactCardReader, LabelTranslation)
{
    struct Case {
        QString raw;
        QString shown;
    };
    // Known tokens are translated and unknown ones only lose their wrapping. The user's own text
    // stays as it is, even the space after "Gym" and an opening `_$!<` that is never closed.
    for (const Case& c : { Case { token("Home"), "home" }, Case { token("Mobile"), "mobile" }, Case { token("HomeFAX"), "home fax" },
             Case { token("Anniversary"), "anniversary" }, Case { token("Spouse"), "spouse" },
             Case { token("SomethingNew"), "SomethingNew" }, Case { QStringLiteral("Gym "), "Gym " },
             Case { QStringLiteral("_$!<"), "_$!<" } })
        EXPECT_EQ(ContactLabels::localizedLabel(c.raw), c.shown) << c.raw.toStdString();
    EXPECT_EQ(ContactLabels::localizedService(QStringLiteral("twitter")), QStringLiteral("Twitter"));
    // A service name that is not known in this spelling, or needs no change, comes back as it was
    // given.
    EXPECT_EQ(ContactLabels::localizedService(QStringLiteral("Google Talk")), QStringLiteral("Google Talk"));
    EXPECT_EQ(ContactLabels::localizedService(QStringLiteral("jabber")), QStringLiteral("Jabber"));
    EXPECT_EQ(ContactLabels::localizedService(QStringLiteral("MyOwnChat")), QStringLiteral("MyOwnChat"));
}

TEST(ContactCardReader, ProfilesMessagingRelationsAndAddresses)
{
    // The item prefixes tie an X-ABLabel or X-ABADR to the property it describes, so item3's label
    // goes to the second profile and item5's country code to the address.
    const auto card = readCard("3.0",
        "X-SOCIALPROFILE;TYPE=twitter;X-USER=jdoe:https://twitter.com/jdoe\r\n"
        "item3.X-SOCIALPROFILE:https://example.social/@me\r\nitem3.X-ABLabel:Fediverse\r\n"
        "IMPP;X-SERVICE-TYPE=Skype;TYPE=HOME:skype:john.doe\r\n"
        "IMPP:xmpp:john%40example.org\r\n"
        "X-JABBER:john@example.org\r\n"
        "X-AIM:johnny\r\n"
        "item4.X-ABRELATEDNAMES:Jane Doe\r\nitem4.X-ABLabel:_$!<Spouse>!$_\r\n"
        "X-MANAGER:Boss Person\r\n"
        "RELATED;TYPE=child;VALUE=text:Kid Doe\r\n"
        "RELATED:urn:uuid:0000\r\n"
        "item5.ADR;TYPE=HOME:;Apt 4;1 Main St,Floor 2;Springfield;IL;62701;USA\r\nitem5.X-ABADR:us\r\n");
    ASSERT_TRUE(card);
    ASSERT_EQ(card->socialProfiles.size(), 2);
    EXPECT_EQ(card->socialProfiles.at(0).service, QStringLiteral("twitter"));
    EXPECT_EQ(card->socialProfiles.at(0).username, QStringLiteral("jdoe"));
    EXPECT_EQ(card->socialProfiles.at(1).label, QStringLiteral("Fediverse"));
    EXPECT_EQ(card->socialProfiles.at(1).urlString, QStringLiteral("https://example.social/@me"));

    ASSERT_EQ(card->instantMessages.size(), 3); // X-JABBER repeats the xmpp address
    EXPECT_EQ(card->instantMessages.at(0).service, QStringLiteral("Skype"));
    EXPECT_EQ(card->instantMessages.at(0).username, QStringLiteral("john.doe"));
    EXPECT_EQ(card->instantMessages.at(0).label, token("Home"));
    EXPECT_EQ(card->instantMessages.at(1).service, QStringLiteral("jabber"));
    // The %40 is decoded to @ first. Only then does the address equal the one in X-JABBER, which
    // is what makes the second entry a repeat.
    EXPECT_EQ(card->instantMessages.at(1).username, QStringLiteral("john@example.org"));
    EXPECT_EQ(card->instantMessages.at(2).service, QStringLiteral("aim"));

    // Four lines name relations but only three count: `urn:uuid:0000` points to another card and
    // holds no name to show.
    ASSERT_EQ(card->relations.size(), 3);
    EXPECT_EQ(card->relations.at(0).label, token("Spouse"));
    EXPECT_EQ(card->relations.at(1).label, token("Manager"));
    EXPECT_EQ(card->relations.at(2).label, token("Child"));
    EXPECT_EQ(card->relations.at(2).value, QStringLiteral("Kid Doe"));

    ASSERT_EQ(card->postalAddresses.size(), 1);
    const CardPostalAddress& address = card->postalAddresses.first();
    // ADR puts the extended address, "Apt 4", before the street, but here it comes after it. The
    // comma inside the street part becomes a line break.
    EXPECT_EQ(address.street, QStringLiteral("1 Main St\nFloor 2\nApt 4"));
    EXPECT_EQ(address.countryCode, QStringLiteral("us"));
    // The layout follows the address's own code, us, and not the German locale: city, state and
    // postal code share a line in the American order.
    EXPECT_EQ(PostalAddressFormatter::mailingAddress(address, QLocale(QLocale::German, QLocale::Germany)),
        QStringLiteral("1 Main St\nFloor 2\nApt 4\nSpringfield, IL 62701\nUSA"));
}

TEST(ContactCardReader, PostalLayoutsByCountry)
{
    struct Case {
        CardPostalAddress address;
        QString expected;
    };
    // Decides the layout only where an address names no country, as in the Springfield case.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // A country is recognised by its name ("Deutschland" puts the postal code before the city) or
    // by its code alone ("jp" puts the largest unit first). Empty parts leave no blank lines or
    // stray commas, so an empty address gives an empty string.
    const QList<Case> cases {
        { { {}, "Hauptstr. 5", "Berlin", "", "10115", "Deutschland", "" }, "Hauptstr. 5\n10115 Berlin\nDeutschland" },
        { { {}, "10 Downing St", "London", "", "SW1A 2AA", "United Kingdom", "" }, "10 Downing St\nLondon\nSW1A 2AA\nUnited Kingdom" },
        { { {}, "1-1 Chiyoda", "Chiyoda-ku", "Tokyo", "100-0001", "", "jp" }, "100-0001\nTokyo Chiyoda-ku\n1-1 Chiyoda" },
        { { {}, "1 Main St", "Springfield", "IL", "62701", "", "" }, "1 Main St\nSpringfield, IL 62701" },
        { { {}, "", "", "", "", "", "" }, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PostalAddressFormatter::mailingAddress(c.address, us), c.expected) << c.expected.toStdString();
}

TEST(ContactCardReader, NameOrderFollowsTheLocale)
{
    ContactCard card;
    card.givenName = QStringLiteral("John");
    card.familyName = QStringLiteral("Doe");
    card.namePrefix = QStringLiteral("Dr.");
    EXPECT_EQ(ContactNameFormatter::fullName(card, QLocale(QLocale::English)), QStringLiteral("Dr. John Doe"));
    // Hungarian puts the family name first, yet the prefix still leads.
    EXPECT_EQ(ContactNameFormatter::fullName(card, QLocale(QLocale::Hungarian)), QStringLiteral("Dr. Doe John"));
    // Clears the prefix, which would otherwise show up in the Japanese name.
    card = {};
    card.givenName = QStringLiteral("太郎");
    card.familyName = QStringLiteral("山田");
    EXPECT_EQ(ContactNameFormatter::fullName(card, QLocale(QLocale::Japanese)), QStringLiteral("山田太郎"));
    // The given and family names are still set, so this shows that the card's own formatted name
    // goes before them, without its outer spaces.
    card.formattedName = QStringLiteral(" Taro Yamada ");
    EXPECT_EQ(ContactNameFormatter::fullName(card, QLocale(QLocale::Japanese)), QStringLiteral("Taro Yamada"));
}

TEST(ContactCardReader, DatesWithAndWithoutYear)
{
    // There are two kinds of missing: an empty `expected` means the text is no date, while a
    // CardDate with empty parts is a valid date that leaves them open, such as "--04" for a month
    // alone.
    struct Case {
        QString text;
        std::optional<CardDate> expected;
    };
    // A time after the date is dropped. Month 13 and day 32 make the whole text invalid; the parts
    // that are in range are not kept.
    const QList<Case> cases {
        { "1985-04-12", CardDate { 1985, 4, 12 } },
        { "19850412", CardDate { 1985, 4, 12 } },
        { "1985-04-12T00:00:00Z", CardDate { 1985, 4, 12 } },
        { "--0412", CardDate { std::nullopt, 4, 12 } },
        { "--04-12", CardDate { std::nullopt, 4, 12 } },
        { "--04", CardDate { std::nullopt, 4, std::nullopt } },
        { "---12", CardDate { std::nullopt, std::nullopt, 12 } },
        { "1985-04", CardDate { 1985, 4, std::nullopt } },
        { "1985", CardDate { 1985, std::nullopt, std::nullopt } },
        { "1985-13-01", std::nullopt },
        { "--0432", std::nullopt },
        { "April 12", std::nullopt },
        { "", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContactCardReader::parseDate(c.text), c.expected) << c.text.toStdString();

    const auto card = readCard("3.0",
        "BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-05\r\n"
        "item1.X-ABDATE:2010-06-01\r\nitem1.X-ABLabel:_$!<Anniversary>!$_\r\n"
        "ANNIVERSARY:--0702\r\n"
        "X-ABDATE:not a date\r\n");
    ASSERT_TRUE(card);
    // The year equals the one named in X-APPLE-OMIT-YEAR, so it is a placeholder and is left out.
    // The extra parentheses keep the macro from splitting at the commas inside the braces.
    EXPECT_EQ(card->birthday, (CardDate { std::nullopt, 3, 5 }));
    // "not a date" adds no entry, so two of the three lines remain.
    ASSERT_EQ(card->dates.size(), 2);
    EXPECT_EQ(card->dates.at(0).label, token("Anniversary"));
    EXPECT_EQ(card->dates.at(0).date, (CardDate { 2010, 6, 1 }));
    EXPECT_EQ(card->dates.at(1).date, (CardDate { std::nullopt, 7, 2 }));
    EXPECT_EQ(readCard("4.0", "BDAY:--0412\r\n")->birthday, (CardDate { std::nullopt, 4, 12 }));
    // With VALUE=text the birthday is free wording, and none is read from it.
    EXPECT_EQ(readCard("4.0", "BDAY;VALUE=text:circa 1800\r\n")->birthday, std::nullopt);
}

TEST(ContactCardReader, OnlyInlinePhotos)
{
    // These bytes are no real image, so the test also shows that the decoded data is passed on
    // without a check of its format.
    const QByteArray bytes("imagebytes");
    EXPECT_EQ(readCard("3.0", "PHOTO;ENCODING=b;TYPE=JPEG:" + bytes.toBase64() + "\r\n")->photoData, bytes);
    EXPECT_EQ(readCard("4.0", "PHOTO:data:image/png;base64," + bytes.toBase64() + "\r\n")->photoData, bytes);
    // A photo given as a link, on the web or on the local disk, leaves photoData empty; the rest
    // of the card is still read.
    EXPECT_TRUE(readCard("4.0", "PHOTO:https://example.com/me.jpg\r\n")->photoData.isEmpty());
    EXPECT_TRUE(readCard("3.0", "PHOTO;VALUE=uri:file:///home/me/me.png\r\n")->photoData.isEmpty());
}

} // namespace
} // namespace vantle
