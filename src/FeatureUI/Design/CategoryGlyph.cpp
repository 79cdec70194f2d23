/*
 * Guesses a symbol and hue from words in a name, and reduces a stored hex colour to the closest
 * palette hue or to a QColor. Names go through glyph(), which scans the rules table with
 * containsKeyword(). Colours go through parsed(), which turns a missing and an unreadable hex
 * alike into nullopt, so callers have one fallback path. The methods ending in For convert QML's
 * loose values and then call the typed versions. The tables are constant, and no call leaves state
 * behind.
 */
#include "FeatureUI/Design/CategoryGlyph.h"

#include "Theming/ThemeColor.h"
#include "Theming/ThemeColorError.h"

#include <array>
#include <limits>

namespace vantle {

namespace {

// Keywords must be written in lower case, because glyph() lower-cases the name only. The list is
// just a view of its words: initialising the table in place keeps them alive as long as the table,
// while copying a Rule copies the view alone.
struct Rule {
    std::initializer_list<const char*> keywords;
    const char* symbol;
    PaletteHue hue;
};

using H = PaletteHue;

// Row order decides overlaps ("team lunch" is a meal, not a meeting); some
// keywords can never decide ("reading" after "read") and stay for fidelity.
const std::array<Rule, 19> rules { {
    { { "gym", "workout", "running", "jog", "yoga", "training", "exercise", "fitness" }, "dumbbell.fill", H::Yellow },
    { { "lunch", "dinner", "breakfast", "brunch", "meal", "restaurant", "food" }, "fork.knife", H::Gray },
    { { "coffee", "focus", "deep work" }, "cup.and.saucer.fill", H::Purple },
    { { "flight", "travel", "trip", "airport", "vacation", "holiday", "hotel" }, "airplane", H::Blue },
    { { "read", "book", "study", "learn", "course", "reading" }, "book.fill", H::Purple },
    { { "call", "phone" }, "phone.fill", H::Green },
    { { "birthday", "anniversary", "party", "celebrat" }, "gift.fill", H::Pink },
    { { "launch", "release", "ship", "deadline", "milestone" }, "flag.fill", H::Green },
    { { "plan", "planning", "strategy", "roadmap", "goal" }, "scope", H::Red },
    { { "review", "meeting", "sync", "standup", "stand-up", "1:1", "interview", "team" }, "person.2.fill", H::Blue },
    { { "design", "draw", "sketch", "art", "asset" }, "paintpalette.fill", H::Purple },
    { { "doctor", "dentist", "health", "medic", "therapy", "hospital" }, "heart.fill", H::Red },
    { { "pay", "bill", "invoice", "bank", "tax", "finance", "budget", "rent" }, "creditcard.fill", H::Teal },
    { { "shop", "grocer", "buy", "order" }, "cart.fill", H::Orange },
    { { "write", "document", "doc", "spec", "fsd", "report", "draft" }, "doc.text.fill", H::Indigo },
    { { "code", "build", "develop", "work on", "app" }, "laptopcomputer", H::Green },
    { { "home", "house", "clean", "laundry", "paint", "repair" }, "house.fill", H::Orange },
    { { "personal", "family", "mom", "dad", "friend" }, "person.fill", H::Pink },
    { { "work", "office", "job", "business" }, "briefcase.fill", H::Orange },
} };

// A hue's sample point, with components on the 0 to 1 scale that ThemeColor's are compared on.
struct Reference {
    PaletteHue hue;
    double r, g, b;
};

const std::array<Reference, 10> references { {
    { H::Purple, 0.55, 0.36, 0.96 },
    { H::Indigo, 0.39, 0.40, 0.95 },
    { H::Blue, 0.23, 0.51, 0.96 },
    { H::Teal, 0.08, 0.72, 0.65 },
    { H::Green, 0.13, 0.65, 0.36 },
    { H::Yellow, 0.92, 0.70, 0.03 },
    { H::Orange, 0.98, 0.45, 0.09 },
    { H::Red, 0.94, 0.27, 0.27 },
    { H::Pink, 0.93, 0.28, 0.60 },
    { H::Gray, 0.49, 0.52, 0.61 },
} };

// Canonically equivalent text compares equal: the name is in NFC, and a
// match must end on a whole character, so "tax" followed by a combining mark
// is another letter, as its precomposed form would be.
bool containsKeyword(const QString& text, QLatin1String keyword)
{
    // After a rejected hit the search resumes one position later, since a later occurrence may
    // still count. Word boundaries are not required, which is how "celebrat" covers both
    // "celebrate" and "celebration".
    for (qsizetype at = text.indexOf(keyword); at >= 0; at = text.indexOf(keyword, at + 1)) {
        const qsizetype end = at + keyword.size();
        if (end >= text.size() || !text.at(end).isMark())
            return true;
    }
    return false;
}

std::optional<ThemeColor> parsed(const std::optional<QString>& hex)
{
    if (!hex)
        return std::nullopt;
    // Only ThemeColorError becomes nullopt; any other exception passes through.
    try {
        return ThemeColor::fromHex(*hex);
    } catch (const ThemeColorError&) {
        return std::nullopt;
    }
}

// QML's undefined arrives as an invalid variant and its null as a null one; both mean no colour.
// Other values are read through their string form.
std::optional<QString> optionalText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

QVariantMap toMap(const CategoryGlyph::Glyph& glyph)
{
    return { { QStringLiteral("symbol"), glyph.symbol }, { QStringLiteral("hue"), rawValue(glyph.hue) } };
}

} // namespace

CategoryGlyph::CategoryGlyph(QObject* parent)
    : QObject(parent)
{ }

CategoryGlyph::Glyph CategoryGlyph::glyph(const QString& name, const Glyph& fallback)
{
    if (name.isEmpty())
        return fallback;
    // Composing comes last, so containsKeyword() gets NFC text whatever lower-casing produced.
    const QString text = name.toLower().normalized(QString::NormalizationForm_C);
    // Where a word stands in the name does not matter: "Book flight" gives the airplane, because
    // the row with "flight" precedes the row with "book".
    for (const Rule& rule : rules)
        for (const char* keyword : rule.keywords)
            if (containsKeyword(text, QLatin1String(keyword)))
                return { QString::fromLatin1(rule.symbol), rule.hue };
    return fallback;
}

CategoryGlyph::Glyph CategoryGlyph::listGlyph(const QString& name)
{
    return glyph(name, { QStringLiteral("list.bullet"), PaletteHue::Indigo });
}

PaletteHue CategoryGlyph::nearestHue(const std::optional<QString>& hex)
{
    const std::optional<ThemeColor> colour = parsed(hex);
    if (!colour)
        return PaletteHue::Indigo;
    PaletteHue best = PaletteHue::Indigo;
    // Starting at infinity lets the first reference become the first candidate.
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const Reference& ref : references) {
        const double dr = colour->red - ref.r, dg = colour->green - ref.g, db = colour->blue - ref.b;
        // The squared distance orders the hues as the true one would, so no root is taken; alpha
        // plays no part. For red 1, green 0, blue 0, Red scores about 0.149 and Orange 0.211, so
        // Red wins.
        const double distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = ref.hue;
            bestDistance = distance;
        }
    }
    return best;
}

QColor CategoryGlyph::calendarColor(const std::optional<QString>& hex, const QColor& fallback)
{
    const std::optional<ThemeColor> colour = parsed(hex);
    // A readable colour with alpha 0 still counts as a colour and is returned transparent, not
    // replaced by the fallback.
    return colour ? QColor::fromRgbF(colour->red, colour->green, colour->blue, colour->alpha) : fallback;
}

QVariantMap CategoryGlyph::glyphFor(const QString& name, const QString& fallbackSymbol, const QString& fallbackHue)
{
    // An unknown fallback hue becomes gray; the fallback symbol is passed on unchecked.
    return toMap(glyph(name, { fallbackSymbol, fromRawValue<PaletteHue>(fallbackHue).value_or(PaletteHue::Gray) }));
}

QVariantMap CategoryGlyph::listGlyphFor(const QString& name)
{
    return toMap(listGlyph(name));
}

QString CategoryGlyph::nearestHueFor(const QVariant& hex)
{
    return rawValue(nearestHue(optionalText(hex)));
}

QColor CategoryGlyph::calendarColorFor(const QVariant& hex, const QColor& fallback)
{
    return calendarColor(optionalText(hex), fallback);
}

} // namespace vantle

#include "moc_CategoryGlyph.cpp"
