/*
 * Checks how contacts are put under letters, ordered into sections with an index beside them, and
 * found by a search text. A contact's letter comes from its sort key, which person() fills with
 * the name unless told otherwise, and the sections and the index build on these letters. The
 * search goes its own way: it splits the query into words and looks for them in a contact's texts.
 * The default locale is fixed around each test.
 */
#include "FeatureUI/Contacts/ContactText.h"

#include "ContactsFakes.h"
#include "support/TestSupport.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace vantle::test {
namespace {

class ContactTextTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(ContactTextTest, LettersOfSortKeys)
{
    // Leading white space is skipped, including the tab and the wide space U+3000. The first
    // character then loses its accent and is upper-cased, so "  élan" gives E. Letters of other
    // scripts stand for themselves, while digits, signs, emoji and blank keys fall under "#".
    const std::vector<std::pair<QString, QString>> cases {
        { QStringLiteral("  élan"), QStringLiteral("E") },
        { QStringLiteral("Émile"), QStringLiteral("E") },
        { QStringLiteral("emma"), QStringLiteral("E") },
        { QStringLiteral("Eva"), QStringLiteral("E") },
        // A decomposed accent is one character with its letter.
        { QStringLiteral("e\u0301tienne"), QStringLiteral("E") },
        { QString(), QStringLiteral("#") },
        { QStringLiteral(" \t\u3000 "), QStringLiteral("#") },
        { QStringLiteral("3M"), QStringLiteral("#") },
        { QStringLiteral("_Kim"), QStringLiteral("#") },
        { QStringLiteral("+1 Taxi"), QStringLiteral("#") },
        { QStringLiteral("\U0001F600 Smile"), QStringLiteral("#") },
        { QStringLiteral("ñandú"), QStringLiteral("N") },
        { QStringLiteral("ωmega"), QStringLiteral("\u03A9") },
        { QStringLiteral("\u738B\u5C0F\u660E"), QStringLiteral("\u738B") },
        { QStringLiteral("\uD55C\uAC00\uC778"), QStringLiteral("\uD55C") },
        { QStringLiteral("жанна"), QStringLiteral("\u0416") },
        // A combining mark with no letter before it folds to nothing.
        { QStringLiteral("\u07A82"), QStringLiteral("#") },
    };
    for (const auto& [key, letter] : cases)
        EXPECT_EQ(ContactText::letter(key), letter) << key.toStdString();
}

TEST_F(ContactTextTest, SectionsAndIndexInLetterOrder)
{
    // The contacts are not in letter order: "#1 Fan" stands second, yet its section must come
    // last.
    const QList<Contact> contacts { person("b1", "Bob"), person("h1", "#1 Fan"), person("a1", "Ann"), person("b2", "bea"),
        person("c1", "Жанна") };
    const QList<ContactSection> sections = ContactText::sections(contacts);
    QStringList letters;
    for (const ContactSection& section : sections)
        letters << section.letter;
    EXPECT_EQ(letters, (QStringList { "A", "B", "\u0416", "#" }));
    ASSERT_EQ(sections[1].contacts.size(), 2);
    // Within a section the order of the input stays: Bob before bea, although "bea" comes first by
    // the alphabet.
    EXPECT_EQ(sections[1].contacts[0].id, "b1");
    EXPECT_EQ(sections[1].contacts[1].id, "b2");

    // No contacts: the 27 entries; a Cyrillic initial joins them before "#".
    QStringList alphabet;
    for (char c = 'A'; c <= 'Z'; ++c)
        alphabet << QString(QChar(c));
    EXPECT_EQ(ContactText::indexLetters({}), alphabet + QStringList(QStringLiteral("#")));
    // All 26 letters are listed even though the contacts use just A and B of them.
    EXPECT_EQ(ContactText::indexLetters(contacts), (alphabet + QStringList { "\u0416", "#" }));
    EXPECT_TRUE(ContactText::sections({}).isEmpty());
    // A letter does not precede itself, as a sort's comparison requires for equal elements.
    EXPECT_FALSE(ContactText::letterPrecedes("#", "#"));
}

TEST_F(ContactTextTest, SearchWordByWord)
{
    Contact anna = person("anna", "Anna Smith");
    // Its digits run together as 493012345, which the queries "301" and "30-12" below rely on.
    anna.phones = { { std::nullopt, QStringLiteral("+49 30 123 45") } };
    Contact jose = person("jose", "José Ruiz");
    jose.jobTitle = QStringLiteral("Baker");
    Contact office = person("office", "Head Office");
    office.postalAddresses = { { QStringLiteral("work"), QStringLiteral("Hauptstr. 1\n10115 Berlin") } };
    Contact dated = person("dated", "Dora");
    // Made to catch wrong hits: without its hyphen the nickname would contain 301, and the label
    // below is exactly the query "1012".
    dated.nickname = QStringLiteral("Team 30-12");
    dated.dates = { { QStringLiteral("1012"), { 2020, 12, 30 } } };
    dated.phones = { { QStringLiteral("home"), QStringLiteral("040-12 99") } };
    const QList<Contact> all { anna, jose, office, dated };

    // Gives the ids in the order of the input list, since filtering does not sort.
    const auto found = [&](const QString& query) {
        QStringList ids;
        for (const Contact& contact : ContactText::filter(all, query))
            ids << contact.id;
        return ids;
    };
    // The words may come in any order and need not be complete, but one contact must match them
    // all. Case and accents are ignored, so "jose" finds José.
    EXPECT_EQ(found("ann smi"), QStringList { "anna" });
    EXPECT_EQ(found("smith ann"), QStringList { "anna" });
    EXPECT_EQ(found("ANN"), QStringList { "anna" });
    EXPECT_EQ(found("jose"), QStringList { "jose" });
    EXPECT_EQ(found("JOSÉ baker"), QStringList { "jose" });
    // White space alone contains no words, which leaves nothing to fail on, so all contacts stay.
    EXPECT_EQ(found(" \t\n"), (QStringList { "anna", "jose", "office", "dated" }));
    EXPECT_EQ(found(""), (QStringList { "anna", "jose", "office", "dated" }));
    // Digits match a phone across its separators, only a phone.
    EXPECT_EQ(found("301"), QStringList { "anna" });
    // Not digits only: plain containment in a searchable string, not across
    // a phone's separators; labels and dates are not searched.
    EXPECT_EQ(found("30-12"), QStringList { "dated" });
    // The digits occur in a label and in no phone, so nothing is found.
    EXPECT_EQ(found("1012"), QStringList {});
    // A postal code of a contact without phones.
    EXPECT_EQ(found("10115"), QStringList { "office" });
    // Both words match a contact, but not the same one.
    EXPECT_EQ(found("anna jose"), QStringList {});
    // Digits of other scripts count as digits, here the Arabic-Indic three and zero. One letter
    // among them is enough to make the word plain text.
    EXPECT_TRUE(ContactText::isDigitsOnly(QStringLiteral("\u0663\u0660")));
    EXPECT_FALSE(ContactText::isDigitsOnly(QStringLiteral("12a")));
}

} // namespace
} // namespace vantle::test
