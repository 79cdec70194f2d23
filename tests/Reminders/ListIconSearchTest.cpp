/*
 * Covers finding and choosing a list icon, from the typed text to the signal that reports the
 * choice. The search tests normalise a query, filter sections with it and extract an emoji from
 * free text. The model tests feed small fixed sections through a provider function, then read back
 * rows, tab and selection as a view would see them. Setting the stored icon changes the model's
 * tab and selected cell, while picks are reported through the signal.
 */
#include "FeatureUI/Reminders/ListIconSearch.h"
#include "FeatureUI/Reminders/ListIconPickerModel.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The empty middle section is there to prove that filtering drops it, even for a query that
// matches everything.
QList<ListIconCatalog::Section> fixture()
{
    return { { "Lists & Tasks", { ListIcon::symbol("list.bullet"), ListIcon::symbol("checkmark.circle.fill") } }, { "Empty", {} },
        { "Smileys", { ListIcon::emoji(QStringLiteral("😀")), ListIcon::emoji(QStringLiteral("🐶")) } } };
}

QStringList texts(const QList<ListIconCatalog::Section>& sections)
{
    QStringList out;
    for (const auto& section : sections)
        for (const ListIcon& icon : section.items)
            out << icon.text;
    return out;
}

} // namespace

TEST(ListIconSearch, NeedleTrimsSpacesAndTabsOnly)
{
    // The no-break space and the ideographic space count as spaces here, and the rest is
    // lowercased.
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral(" \t\u00A0Bullet\u3000 ")), "bullet");
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral("\nlist\n")), "\nlist\n") << "line breaks stay";
    // E followed by a combining acute becomes the single character é, so both ways of typing it
    // search alike.
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral("E\u0301")), QStringLiteral("\u00E9"));
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral("   ")), "");
}

TEST(ListIconSearch, FilterCases)
{
    struct Row {
        const char* query;
        QStringList found;
    };
    // Names are compared with their dots turned into spaces but the query keeps its own, so "list
    // bullet" finds list.bullet and "list.bullet" does not. Emoji are matched by their Unicode
    // names, which is why "grinning" works and the emoji itself finds nothing. "tasks" occurs in
    // no item name here; the section title brings in both symbols.
    const std::vector<Row> rows {
        { "   ", { "list.bullet", "checkmark.circle.fill", "😀", "🐶" } }, // spaces only: every section with items
        { "BULLET", { "list.bullet" } },
        { "tasks", { "list.bullet", "checkmark.circle.fill" } }, // a section title keeps its section
        { "list.bullet", {} }, // dots in names compare as spaces
        { "list bullet", { "list.bullet" } },
        { "grinning", { "😀" } },
        { "GRINNING FACE", { "😀" } },
        { "😀", {} }, // the emoji itself is not searched
        { "nothing here", {} },
    };
    for (const Row& row : rows)
        EXPECT_EQ(texts(ListIconSearch::filter(fixture(), QString::fromUtf8(row.query))), row.found) << row.query;
    for (const auto& section : ListIconSearch::filter(fixture(), {}))
        EXPECT_NE(section.title, "Empty") << "an empty section is never shown";
    // simplified() evens out the whitespace in the stored name, so the check does not depend on
    // its padding.
    EXPECT_EQ(ListIconCatalog::emojiNames().value(QStringLiteral("😀")).simplified(), "GRINNING FACE") << "derived once, kept";
}

TEST(ListIconSearch, FreeFieldPicksTheLastQualifyingEmoji)
{
    struct Row {
        QString text;
        std::optional<QString> picked;
    };
    // A bare 7 or a bare heart is ordinary text and is refused; the variation selector, or the
    // full keycap sequence, makes it an emoji. The bear joined to the snowflake is returned whole,
    // not as its last part.
    const std::vector<Row> rows {
        { "abc", std::nullopt },
        { QStringLiteral("a🐶b"), QStringLiteral("🐶") },
        { QStringLiteral("🐶🐱"), QStringLiteral("🐱") },
        { "7", std::nullopt },
        { QStringLiteral("\u2764"), std::nullopt },
        { QStringLiteral("\u2764\uFE0F"), QStringLiteral("\u2764\uFE0F") },
        { QStringLiteral("7\uFE0F\u20E3"), QStringLiteral("7\uFE0F\u20E3") },
        { QStringLiteral("🐻\u200D❄️x"), QStringLiteral("🐻\u200D❄️") },
        { "", std::nullopt },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ListIconSearch::pickedEmoji(row.text), row.picked) << row.text.toStdString();
}

namespace {

// Ten symbols (a full row and two over), an empty section, two emoji.
const QList<ListIconCatalog::Section>& pickerFixture(bool emoji)
{
    // Static, because the function returns a reference and the model may ask for the sections
    // again at any time.
    static const QList<ListIconCatalog::Section> symbols = [] {
        ListIconCatalog::Section many { "Objects", {} };
        for (int i = 0; i < 10; ++i)
            many.items.append(ListIcon::symbol(QStringLiteral("star.%1").arg(i)));
        return QList<ListIconCatalog::Section> { many, { "Empty", {} } };
    }();
    static const QList<ListIconCatalog::Section> emojis { { "Animals",
        { ListIcon::emoji(QStringLiteral("🐶")), ListIcon::emoji(QStringLiteral("🐱")) } } };
    return emoji ? emojis : symbols;
}

// Reduces each row to one string, the title for a title row and the cell count for the others, so
// a whole layout compares as a short list.
QStringList rowShapes(const QVariantList& rows)
{
    QStringList shapes;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        shapes << (map["type"] == "title" ? map["title"].toString() : QString::number(map["cells"].toList().size()));
    }
    return shapes;
}

} // namespace

TEST(ListIconPickerModel, RowsChunkEightCellsAndMarkTheShownIcon)
{
    ListIconPickerModel model(pickerFixture);
    model.setAutomaticText("star.9");
    EXPECT_EQ(rowShapes(model.rows()), QStringList({ "Objects", "8", "2" })) << "the empty section is never shown";
    // star.9 is the tenth symbol. Row 0 is the title, row 1 holds star.0 to star.7, and so it is
    // the second cell of row 2.
    const QVariantMap last = model.rows()[2].toMap()["cells"].toList()[1].toMap();
    EXPECT_EQ(last["text"], "star.9");
    EXPECT_TRUE(last["selected"].toBool()) << "without a stored icon the automatic one is selected";
    EXPECT_FALSE(model.hasCurrent());

    model.setCurrentKind("symbol");
    model.setCurrentText("star.0");
    // The stored icon replaces the automatic one as the selection; star.9 must lose its mark, or
    // two cells would show as selected.
    EXPECT_TRUE(model.rows()[1].toMap()["cells"].toList()[0].toMap()["selected"].toBool());
    EXPECT_FALSE(model.rows()[2].toMap()["cells"].toList()[1].toMap()["selected"].toBool());

    model.setQuery("zzz");
    EXPECT_TRUE(model.isEmpty());
}

TEST(ListIconPickerModel, TabFollowsTheStoredIconAndATabChangeEmptiesTheSearch)
{
    ListIconPickerModel model(pickerFixture);
    EXPECT_EQ(model.tab(), "symbols");
    EXPECT_EQ(model.placeholder(), "Search icons");
    // No setTab call is needed: the kind of the stored icon alone switches the tab, and the
    // placeholder and sections go with it.
    model.setCurrentKind("emoji");
    model.setCurrentText(QStringLiteral("🐱"));
    EXPECT_EQ(model.tab(), "emoji");
    EXPECT_EQ(model.placeholder(), "Search emoji");
    EXPECT_EQ(rowShapes(model.rows()), QStringList({ "Animals", "2" }));

    model.setQuery("cat");
    EXPECT_EQ(rowShapes(model.rows()), QStringList({ "Animals", "1" }));
    model.setTab("symbols");
    EXPECT_EQ(model.query(), "");
    // An unknown tab name is ignored and the current tab stays.
    model.setTab("bogus");
    EXPECT_EQ(model.tab(), "symbols");
}

TEST(ListIconPickerModel, PicksLeaveThroughTheSignal)
{
    ListIconPickerModel model(pickerFixture);
    QList<QStringList> picks;
    QObject::connect(&model, &ListIconPickerModel::picked, [&](const QString& kind, const QString& text) { picks.append({ kind, text }); });
    model.pick("symbol", "star.1");
    model.reset();
    model.typeEmoji(QStringLiteral("a🐶b"));
    model.typeEmoji("letters");
    model.pick("symbol", "");
    // Five calls give three signals. reset() reports an empty kind and text, while typed letters
    // without an emoji and a pick with empty text report nothing.
    EXPECT_EQ(picks, QList<QStringList>({ { "symbol", "star.1" }, { "", "" }, { "emoji", QStringLiteral("🐶") } }));
}
