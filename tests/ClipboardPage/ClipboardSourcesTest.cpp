/*
 * Checks how clipboard clips turn into the sources a user can filter by, and how a picker searches
 * those sources. The builders make clips in memory, and ClipboardSources reduces a link to its
 * host or groups a list of clips into ClipSource rows. Those rows are compared as whole lists, so
 * their order and number count as well. The picker takes such rows as variants and answers Return
 * with the id of one of them.
 */
#include "FeatureUI/ClipboardPage/ClipboardSources.h"
#include "FeatureUI/ClipboardPage/ClipSourcePickerModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// App name and bundle id are independent, so a clip can carry both, either one or neither. The
// grouping test needs all four combinations.
ClipboardItem clip(ClipboardKind kind, const QString& text, std::optional<QString> app = {}, std::optional<QString> bundle = {})
{
    ClipboardItem item;
    item.kind = kind;
    item.text = text;
    item.sourceAppName = std::move(app);
    item.sourceBundleID = std::move(bundle);
    return item;
}

ClipboardItem link(const QString& text)
{
    return clip(ClipboardKind::link, text);
}

} // namespace

namespace vantle {
// GoogleTest finds this printer through argument-dependent lookup, so it has to sit in the
// namespace of ClipSource. Inside the unnamed namespace above, failures would not use it.
void PrintTo(const ClipSource& source, std::ostream* out)
{
    *out << source.id.toStdString() << " / " << source.title.toStdString() << " / "
         << source.bundleID.value_or(QStringLiteral("-")).toStdString() << " / " << source.count;
}
} // namespace vantle

TEST(ClipboardSourcesTest, WebsiteOfLinks)
{
    struct Case {
        // Holds UTF-8 bytes: the loop decodes them with fromUtf8, so "bücher" arrives intact, and
        // streams them unchanged as the failure message.
        const char* text;
        std::optional<QString> website;
    };
    const Case cases[] = {
        { "https://EXAMPLE.org/path", QStringLiteral("example.org") },
        { "https://www.example.org:8443/a?b=c#d", QStringLiteral("example.org") },
        { "https://m.example.org/", QStringLiteral("example.org") },
        { "https://mobile.news.example.org/", QStringLiteral("news.example.org") },
        // A lone label keeps its prefix; only one prefix goes.
        { "http://www.localhost/", QStringLiteral("www.localhost") },
        { "https://www.m.example.org/", QStringLiteral("m.example.org") },
        // IDN hosts compare in their ASCII form.
        { "https://bücher.example/", QStringLiteral("xn--bcher-kva.example") },
        { "https://user:pw@example.org/", QStringLiteral("example.org") },
        { "mailto:Ann@Example.ORG?subject=hi", QStringLiteral("example.org") },
        // The query is cut first: an "@" inside it names no domain.
        { "mailto:ann@example.org?subject=re@home", QStringLiteral("example.org") },
        { "mailto:nobody", std::nullopt },
        { "example.org", std::nullopt },
        { "https://", std::nullopt },
        { "not a url at all %%", std::nullopt },
        { "file:///tmp/a.txt", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardSources::website(link(QString::fromUtf8(c.text))), c.website) << c.text;

    // The kind decides before the text does: a valid web address in a clip that is not a link
    // still yields no website.
    for (ClipboardKind kind : { ClipboardKind::text, ClipboardKind::image, ClipboardKind::file })
        EXPECT_EQ(ClipboardSources::website(clip(kind, QStringLiteral("https://example.org"))), std::nullopt);
}

// Clips group by bundle id, else by name, else under the bare "app:". Clips 2, 5 and 7 make three
// for org.alpha, clips 1, 4 and 8 three for org.beta, and clips 3 and 10 two with no app at all.
// Clip 6 has no name, so its bundle id doubles as the title.
TEST(ClipboardSourcesTest, AppsGroupCountAndSort)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    EXPECT_TRUE(ClipboardSources::apps({}).isEmpty());

    // Listed newest first: "beta" from clip 1 wins over "Old Beta name" from clip 4.
    const QList<ClipboardItem> clips {
        clip(ClipboardKind::text, "1", QStringLiteral("beta"), QStringLiteral("org.beta")),
        clip(ClipboardKind::text, "2", QStringLiteral("Alpha"), QStringLiteral("org.alpha")),
        clip(ClipboardKind::text, "3"),
        clip(ClipboardKind::text, "4", QStringLiteral("Old Beta name"), QStringLiteral("org.beta")),
        clip(ClipboardKind::text, "5", QStringLiteral("Alpha"), QStringLiteral("org.alpha")),
        clip(ClipboardKind::text, "6", {}, QStringLiteral("org.bundleonly")),
        clip(ClipboardKind::text, "7", QStringLiteral("Alpha"), QStringLiteral("org.alpha")),
        clip(ClipboardKind::text, "8", QStringLiteral("beta"), QStringLiteral("org.beta")),
        clip(ClipboardKind::text, "9", QStringLiteral("Alpha")),
        clip(ClipboardKind::text, "10"),
    };
    const QList<ClipSource> expected {
        { QStringLiteral("app:org.alpha"), QStringLiteral("Alpha"), QStringLiteral("org.alpha"), 3 },
        // The newest clip's name; equal counts by title, caseless.
        { QStringLiteral("app:org.beta"), QStringLiteral("beta"), QStringLiteral("org.beta"), 3 },
        { QStringLiteral("app:"), QStringLiteral("Unknown App"), std::nullopt, 2 },
        // A name-only source is apart from the same app with a bundle id.
        { QStringLiteral("app:Alpha"), QStringLiteral("Alpha"), std::nullopt, 1 },
        { QStringLiteral("app:org.bundleonly"), QStringLiteral("org.bundleonly"), QStringLiteral("org.bundleonly"), 1 },
    };
    EXPECT_EQ(ClipboardSources::apps(clips), expected);
}

// The id is the ASCII host, while the title shows its Unicode form. The first and fourth clips
// both reduce to example.org and count two; the plain text clip and the link without a scheme add
// nothing.
TEST(ClipboardSourcesTest, WebsitesSkipNonLinksAndShowUnicodeTitles)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QList<ClipboardItem> clips {
        link(QStringLiteral("https://www.Example.org/a")),
        link(QStringLiteral("https://bücher.example/")),
        clip(ClipboardKind::text, QStringLiteral("https://example.org")),
        link(QStringLiteral("http://example.org:80/b?c")),
        link(QStringLiteral("example.org")),
    };
    const QList<ClipSource> expected {
        { QStringLiteral("example.org"), QStringLiteral("example.org"), std::nullopt, 2 },
        { QStringLiteral("xn--bcher-kva.example"), QStringLiteral("bücher.example"), std::nullopt, 1 },
    };
    EXPECT_EQ(ClipboardSources::websites(clips), expected);
}

TEST(ClipSourcePickerModelTest, MatchesAndReturn)
{
    ClipSourcePickerModel picker;
    picker.setLabel(QStringLiteral("Website"));
    EXPECT_EQ(picker.placeholder(), QStringLiteral("Search websites"));
    const ClipSource sources[] = {
        { QStringLiteral("example.org"), QStringLiteral("example.org"), std::nullopt, 3 },
        { QStringLiteral("xn--caf-dma.example"), QStringLiteral("café.example"), std::nullopt, 2 },
    };
    // Order matters here, because Return picks the first option that matches.
    picker.setOptions({ sources[0].toVariant(), sources[1].toVariant() });
    // An empty search picks the first option.
    EXPECT_EQ(picker.returnPick(), QStringLiteral("example.org"));
    // Whitespace alone counts as no search, so both options stay listed.
    picker.setSearch(QStringLiteral(" \t"));
    EXPECT_FALSE(picker.searching());
    EXPECT_EQ(picker.matches().size(), 2);
    // Case is ignored beyond ASCII too: "CAFÉ" finds the title "café.example", and the pick is
    // that option's id, not its title.
    picker.setSearch(QStringLiteral("CAFÉ"));
    EXPECT_EQ(picker.returnPick(), QStringLiteral("xn--caf-dma.example"));
    // Accents count, and no match leaves Return with nothing to pick.
    picker.setSearch(QStringLiteral("cafe"));
    EXPECT_TRUE(picker.matches().isEmpty());
    EXPECT_EQ(picker.returnPick(), QString());
    // "xn--" occurs in the second option's id but in neither title: the search looks at titles
    // only.
    picker.setSearch(QStringLiteral("xn--"));
    EXPECT_TRUE(picker.matches().isEmpty());
}
