/*
 * Checks the icon value type, its JSON form and the catalog of icons offered for lists. Decoding
 * is tested through two helpers, one returning the icon and one turning a thrown DecodingError
 * into its kind. The equality tests matter to the catalog ones, which compare whole sections and
 * search them with contains() and count(). Symbol sections are built against a predicate supplied
 * by the test, so the outcome does not depend on which symbols can really be drawn.
 */
#include "CoreModels/ListIcon.h"
#include "CoreModels/DecodingError.h"
#include "FeatureUI/Reminders/ListIconCatalog.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The text must be well-formed JSON. A syntax error raises nlohmann's own exception, which
// decodeFailure does not catch.
ListIcon decode(const char* text)
{
    ListIcon icon;
    fromJson(nlohmann::json::parse(text), icon);
    return icon;
}

// Returns nullopt when decoding succeeds, so a text that is wrongly accepted fails the comparison
// with the expected kind.
std::optional<DecodingError::Kind> decodeFailure(const char* text)
{
    try {
        static_cast<void>(decode(text));
    } catch (const DecodingError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(ListIcon, JsonFormAndItsFailures)
{
    EXPECT_EQ(toJson(ListIcon::symbol("list.bullet")).dump(), R"({"symbol":{"_0":"list.bullet"}})");
    EXPECT_EQ(toJson(ListIcon::emoji("🐶")).dump(), "{\"emoji\":{\"_0\":\"🐶\"}}");
    EXPECT_EQ(decode(R"({"symbol":{"_0":"list.bullet"}})"), ListIcon::symbol("list.bullet"));
    // The value holds an emoji plus a letter and is still accepted: decoding does not check that
    // the text is a single emoji.
    EXPECT_EQ(decode(R"({"emoji":{"_0":"👍🏽x"}})"), ListIcon::emoji("👍🏽x")) << "taken as stored";
    EXPECT_EQ(decode(R"({"symbol":{"_0":"a","other":1},"note":true})"), ListIcon::symbol("a")) << "other members are ignored";
    EXPECT_EQ(decode(R"({"symbol":{"_0":""}})"), ListIcon::symbol(""));

    struct Bad {
        const char* text;
        DecodingError::Kind kind;
    };
    // The outer object needs exactly one key, so both two keys and none are a typeMismatch.
    // keyNotFound is left for the case where the kind is there but its _0 is missing; a _0 of the
    // wrong type is a mismatch again.
    for (const Bad& bad : { Bad { R"({"symbol":{"_0":"a"},"emoji":{"_0":"b"}})", DecodingError::Kind::typeMismatch },
             Bad { "{}", DecodingError::Kind::typeMismatch }, Bad { "[]", DecodingError::Kind::typeMismatch },
             Bad { R"({"symbol":"a"})", DecodingError::Kind::typeMismatch }, Bad { R"({"symbol":{}})", DecodingError::Kind::keyNotFound },
             Bad { R"({"symbol":{"_0":3}})", DecodingError::Kind::typeMismatch } })
        EXPECT_EQ(decodeFailure(bad.text), bad.kind) << bad.text;
    try {
        static_cast<void>(decode("{}"));
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.debugDescription(), "Invalid number of keys found, expected one.");
    }
}

TEST(ListIcon, CanonicalEquivalenceWithOneHashAndKindsApart)
{
    const ListIcon composed = ListIcon::emoji(QStringLiteral("\u00E9"));
    const ListIcon decomposed = ListIcon::emoji(QStringLiteral("e\u0301"));
    EXPECT_EQ(composed, decomposed);
    // Equal icons must hash alike under the same seed, otherwise a QSet or QHash could hold both
    // spellings of é as separate entries.
    EXPECT_EQ(qHash(composed, 7), qHash(decomposed, 7));
    // The kind takes part in equality, so the same text as a symbol and as an emoji makes two
    // different icons.
    EXPECT_NE(ListIcon::symbol("list.bullet"), ListIcon::emoji("list.bullet"));
    EXPECT_NE(qHash(ListIcon::symbol("list.bullet")), qHash(ListIcon::emoji("list.bullet")));
    EXPECT_NE(ListIcon::symbol("a"), ListIcon::symbol("b"));
}

TEST(ListIconCatalog, SymbolsTheTableCanDrawFirstNameWins)
{
    const QStringList raw = ListIconCatalog::rawSymbolNames();
    EXPECT_EQ(raw.size(), 275);
    // A fake table: only "Lists & Tasks" names, and one name of "Work" that
    // also stands in the first section would be kept once.
    const QSet<QString> known { "list.bullet", "checklist", "calendar", "globe" };
    int asked = 0;
    const QList<ListIconCatalog::Section> sections = ListIconCatalog::buildSymbolSections([&](const QString& name) {
        ++asked;
        return known.contains(name);
    });
    // The predicate runs once for each raw name, 275 in all, including names it turns down.
    EXPECT_EQ(asked, 275);
    ASSERT_EQ(sections.size(), 8);
    EXPECT_EQ(sections[0].title, "Lists & Tasks");
    // The expected order is that of the catalog; a QSet has no order of its own, so it cannot come
    // from known.
    EXPECT_EQ(sections[0].items,
        (QList<ListIcon> { ListIcon::symbol("list.bullet"), ListIcon::symbol("checklist"), ListIcon::symbol("calendar") }));
    EXPECT_EQ(sections[1].items, QList<ListIcon> { ListIcon::symbol("globe") });
    // Sections stay at fixed indexes whatever the predicate refuses, which is what lets the test
    // address the last one as 7.
    EXPECT_TRUE(sections[2].items.isEmpty()) << "an emptied section keeps its place";
    EXPECT_EQ(sections[7].title, "Shapes & Symbols");

    // A name twice across sections is offered once, where it first stands.
    QHash<QString, int> seen;
    for (const QString& name : raw)
        ++seen[name];
    const QStringList repeated = [&] {
        QStringList names;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() > 1)
                names << it.key();
        return names;
    }();
    if (!repeated.isEmpty()) {
        // Accepting every name leaves the removal of duplicates as the one thing that can bring
        // the count down to 1. With no repeated name in the table there is nothing to check and
        // the block is skipped.
        const auto all = ListIconCatalog::buildSymbolSections([](const QString&) { return true; });
        int count = 0;
        for (const auto& section : all)
            count += int(section.items.count(ListIcon::symbol(repeated.first())));
        EXPECT_EQ(count, 1);
    }
    // Equal addresses show that the sections are kept and handed out by reference, not rebuilt for
    // each call.
    EXPECT_EQ(&ListIconCatalog::symbolSections(), &ListIconCatalog::symbolSections());
}

TEST(ListIconCatalog, EmojiSectionsSplitIntoCharacters)
{
    const QList<ListIconCatalog::Section>& sections = ListIconCatalog::emojiSections();
    ASSERT_EQ(sections.size(), 9);
    // One count per section, in catalog order. Splitting by code point instead of by visible
    // character would raise them, as a flag or a joined sequence would then fall into several
    // items.
    const QList<int> counts { 93, 107, 157, 122, 71, 127, 216, 266, 64 };
    for (qsizetype i = 0; i < sections.size(); ++i)
        EXPECT_EQ(sections[i].items.size(), counts[i]) << sections[i].title.toStdString();
    EXPECT_TRUE(sections[2].items.contains(ListIcon::emoji(QStringLiteral("🐻\u200D❄️")))) << "the polar bear is one";
    EXPECT_TRUE(sections[8].items.contains(ListIcon::emoji(QStringLiteral("🏳️\u200D🌈"))));
    EXPECT_TRUE(sections[8].items.contains(ListIcon::emoji(QStringLiteral("🇺🇳"))));
    EXPECT_TRUE(sections[7].items.contains(ListIcon::emoji(QStringLiteral("1\uFE0F\u20E3")))) << "a keycap is one";
    // The thumb and its skin tone are two code points but come out as one entry between the
    // letters.
    EXPECT_EQ(ListIconCatalog::characters(QStringLiteral("a👍🏽b")), (QStringList { "a", "👍🏽", "b" }));
    EXPECT_TRUE(ListIconCatalog::characters({}).isEmpty());
}
