#include "FeatureUI/Reminders/ListIconSearch.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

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
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral(" \t\u00A0Bullet\u3000 ")), "bullet");
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral("\nlist\n")), "\nlist\n") << "line breaks stay";
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral("E\u0301")), QStringLiteral("\u00E9"));
    EXPECT_EQ(ListIconSearch::needle(QStringLiteral("   ")), "");
}

TEST(ListIconSearch, FilterCases)
{
    struct Row {
        const char* query;
        QStringList found;
    };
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
    EXPECT_EQ(ListIconCatalog::emojiNames().value(QStringLiteral("😀")).simplified(), "GRINNING FACE") << "derived once, kept";
}

TEST(ListIconSearch, FreeFieldPicksTheLastQualifyingEmoji)
{
    struct Row {
        QString text;
        std::optional<QString> picked;
    };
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
