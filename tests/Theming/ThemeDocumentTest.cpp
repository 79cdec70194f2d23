/*
 * Checks how a theme document is decoded from JSON, encoded back, compared and scaled. Most tests
 * start from the light.json or dark.json of the source resources, change a detail in memory, and
 * look at the decoded result or at the kind and path of the error thrown. lightJson() supplies the
 * starting document and failure() turns one decode into a short string, so that a whole case fits
 * in one expectation. The resource files are only read, so the tests can run in any order.
 */
#include "Theming/ThemeDocument.h"
#include "Theming/DensityPreference.h"
#include "Theming/JSONSchemaValidator.h"
#include "Theming/ThemeDecodingError.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vantle;
using Json = nlohmann::ordered_json;

namespace {

QByteArray resource(const QString& relative)
{
    QFile file(QStringLiteral(VANTLE_THEME_SOURCE_RESOURCES "/") + relative);
    // A failed open is recorded but does not stop the helper: it goes on to return empty bytes, so
    // a later parse error may be only the echo of this failure.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(relative);
    return file.readAll();
}

Json lightJson()
{
    const QByteArray bytes = resource(QStringLiteral("Themes/light.json"));
    return Json::parse(bytes.begin(), bytes.end());
}

// The failure of decoding `value`, as "kind path".
std::string failure(const Json& value)
{
    try {
        (void)themeDocumentFromJson(value);
        return "decoded";
    } catch (const ThemeDecodingError& e) {
        // Indexed by the number of the error's kind, so the names must stand in the same order as
        // the enumerators of that type. A new kind needs a new entry here.
        static const char* const kinds[] = { "keyNotFound", "valueNotFound", "typeMismatch", "dataCorrupted" };
        return std::string(kinds[static_cast<int>(e.kind())]) + " " + e.pathText().toStdString();
    }
}

} // namespace

TEST(ThemeDocument, BuiltInThemesValidateDecodeAndRoundTrip)
{
    const JSONSchemaValidator validator(resource(QStringLiteral("theme.schema.json")));
    for (const char* name : { "light", "dark" }) {
        SCOPED_TRACE(name);
        const QByteArray bytes = resource(QStringLiteral("Themes/%1.json").arg(QLatin1String(name)));
        const auto errors = validator.validate(bytes);
        for (const auto& e : errors)
            ADD_FAILURE() << e.description().toStdString();
        const ThemeDocument document = ThemeDocument::decode(bytes);
        EXPECT_EQ(rawValue(document.appearance), QLatin1String(name));
        // The encoder's output has to pass the same schema as the file, decode to an equal
        // document and hash alike. Equality alone would not show a hash that disagrees with it.
        const Json encoded = toJson(document);
        EXPECT_TRUE(validator.validate(encoded).isEmpty());
        const ThemeDocument again = themeDocumentFromJson(encoded);
        EXPECT_EQ(again, document);
        EXPECT_EQ(qHash(again), qHash(document));
        // Every key is written, in document order, so the encoded text equals the file's.
        EXPECT_EQ(encoded, Json::parse(bytes.begin(), bytes.end()));
    }
}

TEST(ThemeDocument, EncodingWritesKeysInTableOrderAndUpperCaseHex)
{
    Json json = lightJson();
    // Lower-case digits go in so that upper case coming out proves the colour was parsed and
    // written anew, not carried through as text.
    json["colors"]["surface"] = "#ff8800";
    const Json encoded = toJson(themeDocumentFromJson(json));
    std::vector<std::string> keys;
    for (const auto& [key, _] : encoded.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
        (std::vector<std::string> { "id", "name", "version", "appearance", "colors", "accents", "palette", "typography", "metrics",
            "layout", "materials", "motion", "notch", "sounds", "icons", "artwork" }));
    EXPECT_EQ(encoded["colors"]["surface"], "#FF8800");
}

TEST(ThemeDocument, FirstFailureInDeclaredOrderWins)
{
    const Json base = lightJson();
    // Each call edits its own copy of the base document, so one case's damage never reaches the
    // next.
    const auto with = [&base](auto edit) {
        Json j = base;
        edit(j);
        return failure(j);
    };
    EXPECT_EQ(failure(base), "decoded");
    // A failure at the root has an empty path, which leaves the expected text with a trailing
    // space after the kind.
    EXPECT_EQ(failure(Json::array()), "typeMismatch ");
    // Removing the top-level keys one at a time shows that each is required and is reported by its
    // own name.
    for (const auto& item : base.items()) {
        const std::string key = item.key();
        SCOPED_TRACE(key);
        EXPECT_EQ(with([&key](Json& j) { j.erase(key); }), "keyNotFound " + key);
    }
    // Two keys are missing and the one declared earlier is reported, although it was erased last.
    EXPECT_EQ(with([](Json& j) {
        j.erase("artwork");
        j.erase("colors");
    }),
        "keyNotFound colors");
    EXPECT_EQ(with([](Json& j) { j["colors"].erase("notchGlow"); }), "keyNotFound colors.notchGlow");
    EXPECT_EQ(with([](Json& j) {
        j["colors"].erase("notchGlow");
        j["colors"].erase("canvasGlow");
    }),
        "keyNotFound colors.canvasGlow");
    // A section is decoded to its end before the next one starts: the bad value inside colors is
    // met before the key missing from palette.
    EXPECT_EQ(with([](Json& j) {
        j["colors"]["surface"] = "#GG0000";
        j["palette"].erase("gray");
    }),
        "dataCorrupted colors.surface");
    // A null counts as a value that is absent, and is told apart from a missing key and from a
    // value of the wrong type.
    EXPECT_EQ(with([](Json& j) { j["name"] = nullptr; }), "valueNotFound name");
    EXPECT_EQ(with([](Json& j) { j["name"] = 3; }), "typeMismatch name");
    EXPECT_EQ(with([](Json& j) { j["version"] = "3"; }), "typeMismatch version");
    // The version must be a whole number. A fraction, or 2^64 - 1, which is too large for a signed
    // 64-bit integer, is the right JSON type with an unusable value, hence dataCorrupted; 3.0 has
    // no fractional part and passes.
    EXPECT_EQ(with([](Json& j) { j["version"] = 3.5; }), "dataCorrupted version");
    EXPECT_EQ(with([](Json& j) { j["version"] = 18446744073709551615ULL; }), "dataCorrupted version");
    EXPECT_EQ(with([](Json& j) { j["version"] = 3.0; }), "decoded");
    for (const char* appearance : { "Dark", "sepia", "" })
        EXPECT_EQ(with([appearance](Json& j) { j["appearance"] = appearance; }), "dataCorrupted appearance");
    EXPECT_EQ(with([](Json& j) { j["appearance"] = "dark"; }), "decoded");
    EXPECT_EQ(with([](Json& j) { j["colors"] = Json::array(); }), "typeMismatch colors");
    EXPECT_EQ(with([](Json& j) { j["colors"]["eventFillOpacity"] = "0.2"; }), "typeMismatch colors.eventFillOpacity");
    // The decoder checks only that an opacity is a number, not that it lies between 0 and 1.
    EXPECT_EQ(with([](Json& j) { j["colors"]["eventFillOpacity"] = 1.5; }), "decoded");
    EXPECT_EQ(with([](Json& j) { j["accents"].erase("rose"); }), "keyNotFound accents.rose");
    EXPECT_EQ(with([](Json& j) { j["typography"]["weights"]["body"] = "ultraLight"; }), "dataCorrupted typography.weights.body");
    EXPECT_EQ(with([](Json& j) { j["typography"]["handwritingFontFamily"] = ""; }), "decoded");
    EXPECT_EQ(with([](Json& j) { j["metrics"]["density"] = "standard"; }), "dataCorrupted metrics.density");
    EXPECT_EQ(with([](Json& j) { j["metrics"]["spacing"] = 4; }), "typeMismatch metrics.spacing");
    // The path carries the zero-based index of the failing element: 4 is accepted at [0], the
    // string "8" fails at [1].
    EXPECT_EQ(with([](Json& j) { j["metrics"]["spacing"] = Json::array({ 4, "8" }); }), "typeMismatch metrics.spacing[1]");
    EXPECT_EQ(with([](Json& j) { j["layout"].erase("windowInset"); }), "keyNotFound layout.windowInset");
    EXPECT_EQ(with([](Json& j) { j["materials"]["panelMaterial"] = "Glass"; }), "dataCorrupted materials.panelMaterial");
    EXPECT_EQ(with([](Json& j) { j["motion"]["enableMicroAnimations"] = 1; }), "typeMismatch motion.enableMicroAnimations");
    EXPECT_EQ(with([](Json& j) { j["notch"]["expandedHeight"].erase("today"); }), "keyNotFound notch.expandedHeight.today");
    EXPECT_EQ(with([](Json& j) { j["sounds"].erase("voiceStop"); }), "keyNotFound sounds.voiceStop");
    EXPECT_EQ(with([](Json& j) { j["icons"]["checkboxStyle"] = "Rounded"; }), "dataCorrupted icons.checkboxStyle");
    // Unknown keys are ignored, both at the root and inside a section.
    EXPECT_EQ(with([](Json& j) {
        j["author"] = "someone";
        j["colors"]["extra"] = 1;
    }),
        "decoded");
}

TEST(ThemeDocument, InvalidHexNamesTheInput)
{
    Json json = lightJson();
    json["palette"]["red"] = "red";
    try {
        (void)themeDocumentFromJson(json);
        ADD_FAILURE();
    } catch (const ThemeDecodingError& e) {
        EXPECT_TRUE(e.errorDescription().contains(QStringLiteral("Invalid hex color 'red'")));
    }
}

TEST(ThemeDocument, NumbersAndEqualityAreNumeric)
{
    // The two documents differ only in how equal numbers are written: 420 against 420.0, and 0.0
    // against -0.0. The zeros compare equal but differ in their bits, so a hash over raw bytes
    // would break the rule that equal documents hash alike.
    Json a = lightJson();
    a["notch"]["expandedWidth"] = 420;
    a["metrics"]["borderWidth"] = 0.0;
    Json b = a;
    b["notch"]["expandedWidth"] = 420.0;
    b["metrics"]["borderWidth"] = -0.0;
    const ThemeDocument da = themeDocumentFromJson(a), db = themeDocumentFromJson(b);
    EXPECT_EQ(da.notch.expandedWidth, 420.0);
    EXPECT_EQ(da, db);
    EXPECT_EQ(qHash(da), qHash(db));
    Json c = a;
    c["palette"]["gray"] = "#000000";
    EXPECT_NE(themeDocumentFromJson(c).palette, da.palette);
}

TEST(ThemeDocument, SpacingAndDensityScaling)
{
    ThemeDocument::Metrics m;
    m.spacing = { 4, 8, 12 };
    // The index is clamped to the list: 7 gives the last step, 12, and -3 the first, 4. An empty
    // list gives 0 instead of reading out of bounds.
    EXPECT_EQ(m.space(0), 4);
    EXPECT_EQ(m.space(2), 12);
    EXPECT_EQ(m.space(7), 12);
    EXPECT_EQ(m.space(-3), 4);
    EXPECT_EQ(ThemeDocument::Metrics {}.space(3), 0);

    ThemeDocument::Metrics n;
    n.spacing = { 10, 20 };
    n.rowHeight = 40;
    n.iconSize = 16;
    n.borderWidth = 1;
    n.cornerRadius = { 2, 4, 6, 8 };
    // Compact multiplies spacing and row height by 0.85, so 10 becomes 8.5 and 40 becomes 34. Icon
    // size, border width and corner radii keep their values.
    const auto compact = n.scaled(DensityPreference::Compact);
    EXPECT_DOUBLE_EQ(compact.spacing[0], 8.5);
    EXPECT_DOUBLE_EQ(compact.spacing[1], 17);
    EXPECT_DOUBLE_EQ(compact.rowHeight, 34);
    EXPECT_EQ(compact.iconSize, 16);
    EXPECT_EQ(compact.borderWidth, 1);
    EXPECT_EQ(compact.cornerRadius, n.cornerRadius);
    // Spacious uses 1.15: 10 becomes 11.5 and 40 becomes 46.
    const auto spacious = n.scaled(DensityPreference::Spacious);
    EXPECT_DOUBLE_EQ(spacious.spacing[0], 11.5);
    EXPECT_DOUBLE_EQ(spacious.rowHeight, 46);
    EXPECT_EQ(n.scaled(DensityPreference::Standard), n);
}

TEST(ThemeDocument, RawValuesAreExact)
{
    EXPECT_EQ(fromRawValue<PaletteHue>(QStringLiteral("gray")), PaletteHue::Gray);
    EXPECT_FALSE(fromRawValue<PaletteHue>(QStringLiteral("Purple")));
    EXPECT_FALSE(fromRawValue<PaletteHue>(QStringLiteral(" purple")));
    // The first and last entries pin the ends of the declared order, so reordering the cases there
    // shows up here.
    EXPECT_EQ(allCases<PaletteHue>().front(), PaletteHue::Purple);
    EXPECT_EQ(allCases<ThemeDocument::FontWeightToken>().back(), ThemeDocument::FontWeightToken::Black);
    EXPECT_EQ(fromRawValue<AccentPaletteID>(QStringLiteral("rose")), AccentPaletteID::Rose);
    EXPECT_FALSE(fromRawValue<AccentPaletteID>(QStringLiteral("Rose")));
    EXPECT_EQ(displayName(AccentPaletteID::Orange), QStringLiteral("Orange"));
    ThemeDocument::Accents accents;
    // Writing through the named field and reading through the index operator shows that both reach
    // the same palette.
    accents.teal.accent = ThemeColor { 0, 1, 0, 1 };
    EXPECT_EQ(accents[AccentPaletteID::Teal].accent, (ThemeColor { 0, 1, 0, 1 }));
}
