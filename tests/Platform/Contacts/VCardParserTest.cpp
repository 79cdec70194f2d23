/*
 * Feeds raw vCard bytes to the parser and checks the cards, properties and decoded values that
 * come back. Reading takes two steps: parse() splits the bytes into cards with properties, and
 * calls such as text(), components() and inlineData() then interpret a single property. The table
 * of text cases checks one decoded value per row, while the later tests cover parameters,
 * structured names, embedded data, damaged input and limits.
 */
#include "Platform/Contacts/VCardParser.h"

#include <gtest/gtest.h>

namespace vantle {
namespace {

VCard only(const QByteArray& bytes)
{
    const QList<VCard> cards = VCardParser::parse(bytes);
    // ASSERT_EQ returns without a value and so does not fit here. After a mismatch value(0) still
    // gives an empty card when the list is empty.
    EXPECT_EQ(cards.size(), 1);
    return cards.value(0);
}

QString textOf(const VCard& card, const QByteArray& name)
{
    const VCardProperty* property = card.first(name);
    // The marker text keeps an absent property apart from one whose value is empty.
    return property ? VCardParser::text(*property) : QStringLiteral("<missing>");
}

struct TextCase {
    const char* what;
    QByteArray input; // the lines between BEGIN and END
    QByteArray property;
    QString expected;
};

class VCardTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(VCardTextTest, DecodesTheValue)
{
    const TextCase& c = GetParam();
    // The input must end with its own line break, or END:VCARD would run into its last line.
    const VCard card = only("BEGIN:VCARD\r\nVERSION:3.0\r\n" + c.input + "END:VCARD\r\n");
    EXPECT_EQ(textOf(card, c.property), c.expected) << c.what;
}

// A fold is a line break plus one space or tab, and no more than that is removed: of the two
// spaces before "line" one stays. A quoted-printable soft break, the = at the end of a line, joins
// the next line with no space needed, so M=FC= and ller give Müller. The backslash in C:\temp
// survives because \t is no vCard escape.
INSTANTIATE_TEST_SUITE_P(Lines, VCardTextTest,
    ::testing::Values(TextCase { "CRLF and a space fold", "NOTE:one long\r\n  line\r\n", "NOTE", QStringLiteral("one long line") },
        TextCase { "LF and a tab fold", "NOTE:split\n\there\n", "NOTE", QStringLiteral("splithere") },
        TextCase { "a fold inside the header", "NO\r\n TE;TYPE=x:value\r\n", "NOTE", QStringLiteral("value") },
        TextCase { "text escapes", "NOTE:a\\,b\\;c\\nd\\\\e\\Nf\r\n", "NOTE", QStringLiteral("a,b;c\nd\\e\nf") },
        TextCase { "an unknown escape is kept", "NOTE:C:\\temp\r\n", "NOTE", QStringLiteral("C:\\temp") },
        TextCase { "lower-case names", "note:lower\r\n", "NOTE", QStringLiteral("lower") },
        TextCase { "NFC", "FN:Rene\xCC\x81\r\n", "FN", QStringLiteral("Ren\u00E9") },
        TextCase { "Latin-1 when the bytes are not UTF-8", "FN:J\xF6rg\r\n", "FN", QStringLiteral("J\u00F6rg") },
        TextCase { "2.1 quoted-printable with a charset and a soft break",
            "FN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:J=F6rg M=FC=\r\nller\r\n", "FN", QStringLiteral("J\u00F6rg M\u00FCller") },
        TextCase { "2.1 bare QUOTED-PRINTABLE token, UTF-8", "FN;CHARSET=UTF-8;QUOTED-PRINTABLE:Andr=C3=A9\r\n", "FN",
            QStringLiteral("Andr\u00E9") },
        TextCase { "a legacy code page", "FN;CHARSET=windows-1251;ENCODING=QUOTED-PRINTABLE:=C8=E2=E0=ED\r\n", "FN",
            QStringLiteral("\u0418\u0432\u0430\u043D") },
        TextCase { "an unknown charset falls back", "FN;CHARSET=x-nonsense:plain\r\n", "FN", QStringLiteral("plain") }));

TEST(VCardParser, GroupsAndParameters)
{
    const VCard card = only("BEGIN:VCARD\r\nVERSION:4.0\r\n"
                            "Item1.TEL;TYPE=\"work,voice\";type=PREF;X-NOTE=\"a;b:c\":+1 555 0100\r\n"
                            "item1.X-ABLabel:_$!<Mobile>!$_\r\n"
                            "TEL;HOME;VOICE:+1 555 0101\r\n"
                            "END:VCARD\r\n");
    EXPECT_EQ(card.version, "4.0");
    // VERSION goes into its own field, so three properties are left of the four lines.
    ASSERT_EQ(card.properties.size(), 3);
    const VCardProperty& tel = card.properties.at(0);
    // Group names are lowered, so Item1.TEL and item1.X-ABLabel meet under the same group.
    EXPECT_EQ(tel.group, "item1");
    EXPECT_EQ(tel.name, "TEL");
    // Both TYPE parameters are joined, whatever the case of their name, and the quoted list is
    // split at its comma. The values keep their own case.
    EXPECT_EQ(tel.types(), (QStringList { "work", "voice", "PREF" }));
    EXPECT_EQ(tel.parameter("X-NOTE"), QStringList { "a;b:c" });
    EXPECT_EQ(VCardParser::text(tel), QStringLiteral("+1 555 0100"));
    EXPECT_EQ(card.properties.at(1).group, "item1");
    // Bare tokens without a parameter name, as vCard 2.1 writes them, count as types.
    EXPECT_EQ(card.properties.at(2).types(), (QStringList { "HOME", "VOICE" }));
}

TEST(VCardParser, StructuredValuesSplitOnlyAtUnescapedSeparators)
{
    const VCard card = only("BEGIN:VCARD\r\nN:Doe\\;Smith;John,Johnny;;Dr.;\r\nEND:VCARD\r\n");
    const VCardProperty& n = *card.first("N");
    // The escaped semicolon stays inside the first component. Empty components are kept, so four
    // separators give five entries and each part stays at its position.
    EXPECT_EQ(VCardParser::components(n), (QStringList { "Doe;Smith", "John,Johnny", "", "Dr.", "" }));
    EXPECT_EQ(VCardParser::componentLists(n).at(1), (QStringList { "John", "Johnny" }));
}

TEST(VCardParser, InlineDataAndReferences)
{
    const QByteArray payload("\x89PNG-bytes-\x01\x02", 13);
    const QByteArray b64 = payload.toBase64();
    // The photo's data goes on after 8 characters on a line with no leading space and ends at the
    // blank line, while the logo uses an ordinary fold. Both must join up to the same 13 bytes.
    const VCard card = only("BEGIN:VCARD\r\nVERSION:2.1\r\n"
                            "PHOTO;ENCODING=BASE64;TYPE=PNG:"
        + b64.left(8) + "\r\n" + b64.mid(8)
        + "\r\n\r\n"
          "LOGO;ENCODING=b:"
        + b64.left(4) + "\r\n " + b64.mid(4)
        + "\r\n"
          "SOUND:data:audio/basic;base64,"
        + b64
        + "\r\n"
          "KEY:data:,plain%20text\r\n"
          "URL;VALUE=uri:https://example.com/photo.jpg\r\n"
          "X-LINK:file:///etc/passwd\r\n"
          "END:VCARD\r\n");
    EXPECT_EQ(VCardParser::inlineData(*card.first("PHOTO")), payload);
    EXPECT_EQ(VCardParser::inlineData(*card.first("LOGO")), payload);
    EXPECT_EQ(VCardParser::inlineData(*card.first("SOUND")), payload);
    // A data URI without the base64 mark is percent-encoded, so %20 becomes a space.
    EXPECT_EQ(VCardParser::inlineData(*card.first("KEY")), QByteArray("plain text"));
    EXPECT_TRUE(VCardParser::inlineData(*card.first("URL")).isEmpty());
    EXPECT_TRUE(VCardParser::isReference(*card.first("URL")));
    // Recognised by its value alone, since this line has no VALUE=uri.
    EXPECT_TRUE(VCardParser::isReference(*card.first("X-LINK")));
    EXPECT_TRUE(VCardParser::inlineData(*card.first("X-LINK")).isEmpty());
    EXPECT_FALSE(VCardParser::isReference(*card.first("PHOTO")));
}

TEST(VCardParser, KeepsWhatItCanReadOfDamagedInput)
{
    // A card cut off by the next BEGIN waits and takes what follows that
    // card's END; a card the file ends inside keeps what it holds; an
    // AGENT's card is part of its card, not a contact.
    VCardParser::Report report;
    const QList<VCard> cards = VCardParser::parse("garbage line\r\n"
                                                  "BEGIN:VCARD\r\nFN:First\r\n: no name\r\n;;;\r\nX-BAD;\"unterminated:x\r\nEND:VCARD\r\n"
                                                  "BEGIN:VCARD\r\nFN:Cut off\r\nTEL:+1 555 0100\r\n"
                                                  "BEGIN:VCARD\r\nFN:Second\r\nAGENT:\r\nBEGIN:VCARD\r\nFN:Agent\r\nEND:VCARD\r\n"
                                                  "NOTE:after agent\r\nEND:VCARD\r\n"
                                                  "BEGIN:VCARD\r\nFN:Outer\r\nBEGIN:VCARD\r\nFN:Stray\r\nEND:VCARD\r\n"
                                                  "TEL:+1 555 0199\r\nEND:VCARD\r\n"
                                                  "BEGIN:VCARD\r\nFN:Never ended\r\n",
        VCardParser::Limits {}, &report);
    QStringList names;
    for (const VCard& card : cards)
        names << textOf(card, "FN");
    // Cards are listed in the order they close. Second, Stray and Outer all end while Cut off is
    // still open; at the end of the input the innermost open card, Never ended, closes first and
    // Cut off last.
    EXPECT_EQ(names, (QStringList { "First", "Second", "Stray", "Outer", "Never ended", "Cut off" }));
    // Just FN is left: the lines without a name and the one with an open quote are dropped, and
    // the card itself survives.
    EXPECT_EQ(cards.at(0).properties.size(), 1);
    EXPECT_EQ(textOf(cards.at(1), "NOTE"), QStringLiteral("after agent"));
    EXPECT_EQ(textOf(cards.at(3), "TEL"), QStringLiteral("+1 555 0199"));
    EXPECT_EQ(textOf(cards.at(5), "TEL"), QStringLiteral("+1 555 0100"));
    EXPECT_EQ(report.incompleteCards, 2);
    EXPECT_EQ(report.cardsOverLimit, 0);
    EXPECT_TRUE(VCardParser::parse(QByteArray("\x00\xFF\xFE\x01", 4)).isEmpty());
    // Cards begun and never ended, nested deeper than any file does: each is
    // kept as it stands, none is lost.
    QByteArray deep;
    for (int i = 0; i < 40; ++i)
        deep += "BEGIN:VCARD\r\nFN:Level " + QByteArray::number(i) + "\r\n";
    EXPECT_EQ(VCardParser::parse(deep, VCardParser::Limits {}, &report).size(), 40);
    // The same report object held 2 before, so 40 and not 42 shows that a parse starts its counts
    // afresh.
    EXPECT_EQ(report.incompleteCards, 40);
}

TEST(VCardParser, ReadsUtf16FilesAndHonoursLimits)
{
    const QString text = QStringLiteral("BEGIN:VCARD\r\nFN:Zo\u00EB\r\nEND:VCARD\r\n");
    QByteArray utf16("\xFF\xFE", 2);
    // size() counts 16-bit units, hence twice as many bytes.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    EXPECT_EQ(textOf(only(utf16), "FN"), QStringLiteral("Zo\u00EB"));

    VCardParser::Limits limits;
    limits.maxCards = 1;
    limits.maxPropertiesPerCard = 2;
    limits.maxValueBytes = 10;
    const QList<VCard> cards = VCardParser::parse("BEGIN:VCARD\r\nA:1\r\nB:0123456789ABC\r\nC:3\r\nD:4\r\nEND:VCARD\r\n"
                                                  "BEGIN:VCARD\r\nA:1\r\nEND:VCARD\r\n",
        limits);
    ASSERT_EQ(cards.size(), 1);
    ASSERT_EQ(cards.at(0).properties.size(), 2);
    // The 13 bytes of B exceed the limit of 10, so B is dropped whole and takes up no place. A and
    // C fill the two places, and D is left out.
    EXPECT_EQ(cards.at(0).properties.at(1).name, "C");

    // The cards past the limit are counted, also one the file ends inside.
    limits = {};
    limits.maxCards = 2;
    VCardParser::Report report;
    EXPECT_EQ(VCardParser::parse("BEGIN:VCARD\r\nFN:1\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:2\r\nEND:VCARD\r\n"
                                 "BEGIN:VCARD\r\nFN:3\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:4\r\n",
                  limits, &report)
                  .size(),
        2);
    EXPECT_EQ(report.cardsOverLimit, 2);
}

} // namespace
} // namespace vantle
