/*
 * Checks the texts of a contact's card: its rows with their labels, dates, subtitles, phone
 * counts, initials and hue. The tests start from person(), which sets just id, name and sort key,
 * add the fields at issue, and compare what the ContactCardText functions or the card() map
 * return. Date texts go through ContactDateFormat, which has its own table of cases. The fixture
 * sets the process-wide default locale, so the expected English texts hold on any machine.
 */
#include "FeatureUI/Contacts/ContactCardText.h"

#include "ContactsFakes.h"
#include "support/TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace vantle::test {
namespace {

class ContactCardTextTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Leaves the C locale behind and not the one found at SetUp, so code that runs later and needs
    // another must set it itself.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

QStringList ids(const QList<ContactField>& fields)
{
    QStringList result;
    for (const ContactField& field : fields)
        result << field.id;
    return result;
}

TEST_F(ContactCardTextTest, RowsInTheirFixedOrderWithFallbackLabels)
{
    Contact contact = person("c", "Ann Lee");
    // Has no label, so a row made from it must show the fallback label of its kind.
    const ContactLabeledValue bare { std::nullopt, QStringLiteral("v") };
    // Given in another order than the card's: the card's order holds.
    contact.relations = { bare };
    contact.instantMessages = { bare };
    contact.socialProfiles = { bare };
    contact.urls = { bare };
    contact.postalAddresses = { bare };
    // An empty label counts as given and stays empty; a missing one becomes "email".
    contact.emails = { { QString(""), QStringLiteral("a@example.com") }, bare };
    contact.previousFamilyName = QStringLiteral("Gray");
    contact.birthday = DateComponents { std::nullopt, 2, 29 };
    // The first date has no day and gets no row. The others keep their index in the list, so the
    // ids begin at date-1, not date-0.
    contact.dates = { { std::nullopt, { 2001, 5, std::nullopt } }, { std::nullopt, { 2010, 6, 1 } },
        { QStringLiteral("anniversary"), { std::nullopt, 7, 2 } } };
    contact.phones = { bare, bare, bare };

    // Phones have a function of their own and are absent from otherFields().
    EXPECT_EQ(ids(ContactCardText::phoneRows(contact)), (QStringList { "phone-0", "phone-1", "phone-2" }));
    EXPECT_EQ(ContactCardText::phoneRows(contact).first().label, "phone");
    const QList<ContactField> others = ContactCardText::otherFields(contact);
    EXPECT_EQ(ids(others),
        (QStringList { "email-0", "email-1", "address-0", "url-0", "social-0", "chat-0", "relation-0", "birthday", "date-1", "date-2",
            "previous-name" }));
    QStringList labels;
    for (const ContactField& field : others)
        labels << field.label;
    EXPECT_EQ(labels,
        (QStringList {
            "", "email", "address", "website", "profile", "chat", "related", "birthday", "date", "anniversary", "previous family name" }));
    // 29 February without a year is formed in 2000 and shown without one.
    EXPECT_EQ(others[7].value, "February 29");
    EXPECT_EQ(others[8].value, "June 1, 2010");
    EXPECT_EQ(others[9].symbol, "calendar");
    EXPECT_EQ(others[10].symbol, "person.text.rectangle");

    // A name alone yields no rows, and card() reports this through hasNoFields.
    EXPECT_TRUE(ContactCardText::otherFields(person("e", "Empty")).isEmpty());
    EXPECT_TRUE(ContactCardText::card(person("e", "Empty")).value("hasNoFields").toBool());
}

TEST_F(ContactCardTextTest, DateTexts)
{
    // One more than the largest int: 2147483648 where int has 32 bits. The cast comes before the
    // addition, which would otherwise overflow.
    const qint64 past = qint64(std::numeric_limits<int>::max()) + 1;
    // nullopt as the expected text means there is no date to show. 29 February is valid without a
    // year but not in 2001, which is no leap year. A missing month or day also gives no text,
    // while a missing year is left out of it.
    const std::vector<std::pair<DateComponents, std::optional<QString>>> cases {
        { { 1990, 4, 12 }, QStringLiteral("April 12, 1990") },
        { { std::nullopt, 4, 12 }, QStringLiteral("April 12") },
        { { std::nullopt, 2, 29 }, QStringLiteral("February 29") },
        { { 2001, 2, 29 }, std::nullopt },
        // Strict: 31 April is no day, never 1 May.
        { { 2001, 4, 31 }, std::nullopt },
        { { 2001, 4, std::nullopt }, std::nullopt },
        { { 2001, std::nullopt, 3 }, std::nullopt },
        { { 2001, 13, 1 }, std::nullopt },
        // A year past int is no date, never one wrapped into range.
        { { past + 2001, 4, 12 }, std::nullopt },
        { { 2001, past + 4, 12 }, std::nullopt },
    };
    // A failure prints -1 for a missing part, so 12 April without a year reads -1-4-12.
    for (const auto& [components, text] : cases)
        EXPECT_EQ(ContactDateFormat::string(components), text)
            << components.year.value_or(-1) << "-" << components.month.value_or(-1) << "-" << components.day.value_or(-1);
}

TEST_F(ContactCardTextTest, SubtitlesChipsAndLabels)
{
    Contact contact = person("c", "Ann Lee");
    contact.nickname = QStringLiteral("Annie");
    contact.phoneticName = QStringLiteral("an lee");
    contact.department = QStringLiteral("Sales");
    contact.organization = QStringLiteral("Acme");
    // Nickname and phonetic name share the first line, the nickname in curly quotes. Department
    // and organization follow on lines of their own.
    EXPECT_EQ(ContactCardText::subtitles(contact),
        (QStringList { "\u201C"
                       "Annie"
                       "\u201D \u00B7 an lee",
            "Sales", "Acme" }));
    contact.isCompany = true;
    contact.nickname.reset();
    contact.jobTitle = QStringLiteral("");
    // For a company the organization line is gone. The empty job title still counts as present and
    // is joined with the department, which leaves the separator in front of "Sales".
    EXPECT_EQ(ContactCardText::subtitles(contact), (QStringList { "an lee", " \u00B7 Sales" }));

    // The text counts the phones beyond the two shown: 3 gives 1, in the singular, and 5 gives 3.
    EXPECT_EQ(ContactCardText::morePhonesText(3), "+1 number");
    EXPECT_EQ(ContactCardText::morePhonesText(5), "+3 numbers");
    EXPECT_EQ(ContactCardText::showAllPhonesText(5), "Show all 5 phone numbers");
    EXPECT_EQ(ContactCardText::phoneCountText(3), "3 phone numbers");
    // Two is the limit at which nothing is hidden, so the text for more phones is empty there; 3
    // and 5 lie beyond it. The full list under "phones" is not shortened.
    for (const int count : { 2, 3, 5 }) {
        Contact phones = person("p", "P");
        phones.phones = QList<ContactLabeledValue>(count, { std::nullopt, QStringLiteral("1") });
        const QVariantMap card = ContactCardText::card(phones);
        EXPECT_EQ(card.value("shownPhones").toList().size(), 2) << count;
        EXPECT_EQ(card.value("phones").toList().size(), count);
        EXPECT_EQ(card.value("morePhones").toString(), count == 2 ? QString() : ContactCardText::morePhonesText(count));
    }
    EXPECT_EQ(ContactCardText::accessibleLabel("Ann", true), "Ann, pinned");
    EXPECT_EQ(ContactCardText::pinButtonLabel("Ann", false), "Pin Ann");
    EXPECT_EQ(ContactCardText::pinButtonLabel("Ann", true), "Unpin Ann");
}

TEST_F(ContactCardTextTest, InitialsAndHue)
{
    // Takes the first letters of the first and the last word that begin with a letter, so "42
    // Club" gives just C and a phone number gives none. A title such as "Dr." counts as a word. A
    // single word gives one initial, and a combining accent stays with its letter.
    const std::vector<std::pair<QString, std::optional<QString>>> cases {
        { QStringLiteral("anne-marie de la Tour"), QStringLiteral("AT") },
        { QStringLiteral("Dr. Émile Zola"), QStringLiteral("DZ") },
        { QStringLiteral("42 Club"), QStringLiteral("C") },
        { QStringLiteral("+1 555 0100"), std::nullopt },
        { QString(), std::nullopt },
        { QStringLiteral("e\u0301va"), QStringLiteral("E\u0301") },
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(ContactCardText::initials(name), initials) << name.toStdString();
    // An empty string has a hue too. The fixed results catch a change in how a string picks its
    // hue, which would recolour contacts.
    EXPECT_EQ(ContactCardText::hue(QString()), PaletteHue::Pink);
    EXPECT_EQ(ContactCardText::hue(QStringLiteral("abc")), PaletteHue::Teal);
}

} // namespace
} // namespace vantle::test
