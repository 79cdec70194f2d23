/*
 * Converts theme JSON to a ThemeDocument and back, and hashes the result, with one compile-time
 * key table per record driving all three jobs. decode parses the bytes and themeDocumentFromJson
 * wraps the root value in a Keyed reader; decodeSection then walks the record's table and
 * decodeValue picks a read from the member's C++ type, recursing for nested records. The first
 * value that fails throws a ThemeDecodingError carrying its key path, so a caller gets a complete
 * document or none. encodeSection and hashValue follow the same tables in the same order. The
 * lookups and density scaling in between work on records that are already decoded.
 */
#include "Theming/ThemeDocument.h"

#include "Theming/DensityPreference.h"
#include "Theming/ThemeColorError.h"
#include "Theming/ThemeDecodingError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>

namespace vantle {

namespace {

using Json = nlohmann::ordered_json;
using Kind = ThemeDecodingError::Kind;

QString typeName(const Json& value)
{
    // nlohmann keeps signed, unsigned and floating numbers as separate kinds; messages use one
    // word for the three.
    if (value.is_number())
        return QStringLiteral("number");
    return QString::fromLatin1(value.type_name());
}

// A required, strictly typed read of one JSON object's members. Every read
// either returns a value of the asked type or throws with the member's path.
class Keyed
{
public:
    // Keeps a reference to the JSON value, so that value has to outlive the reader. Checking for
    // an object here lets the reads below call find without testing the type again.
    Keyed(const Json& value, QStringList path)
        : m_value(value)
        , m_path(std::move(path))
    {
        // Reads m_path, since path has been moved from by now. An array stored under "colors"
        // fails here with path "colors" and "Expected an object but found array".
        if (!value.is_object())
            throw ThemeDecodingError(Kind::TypeMismatch, m_path, QStringLiteral("Expected an object but found %1").arg(typeName(value)));
    }

    // Numbers and booleans are not turned into text: 12 where a string is due is a TypeMismatch.
    QString string(const char* key) const
    {
        const Json& v = require(key);
        if (!v.is_string())
            throw mismatch(key, "a string", v);
        return QString::fromStdString(v.get<std::string>());
    }

    // Accepts integer literals too, so 12 and 12.0 both read as 12.0.
    double number(const char* key) const { return numberAt(require(key), pathTo(key)); }

    // Accepts a number by its value rather than its spelling: 3, -3 and 3.0 pass, while 3.5 is
    // DataCorrupted and "3" is a TypeMismatch.
    qint64 integer(const char* key) const
    {
        const Json& v = require(key);
        // is_number_integer is also true for unsigned values, so these are excluded here and
        // range-checked in the next branch.
        if (v.is_number_integer() && !v.is_number_unsigned())
            return v.get<qint64>();
        if (v.is_number_unsigned()) {
            // The parser stores non-negative integers as unsigned 64-bit. 9223372036854775807
            // passes, while 9223372036854775808 fails this test and drops to the throw at the end.
            if (v.get<quint64>() <= static_cast<quint64>(std::numeric_limits<qint64>::max()))
                return static_cast<qint64>(v.get<quint64>());
        } else if (v.is_number_float()) {
            // The range is tested before the cast because converting an out-of-range double to an
            // integer is undefined behaviour in C++.
            const double d = v.get<double>();
            // 2^63 itself does not fit; every double below it that is integral does.
            if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                return static_cast<qint64>(d);
        } else {
            throw mismatch(key, "an integer", v);
        }
        // Reached by unsigned values above the signed maximum and by floating values that are
        // fractional or out of range. The JSON type was right, hence DataCorrupted rather than
        // TypeMismatch.
        throw ThemeDecodingError(Kind::DataCorrupted, pathTo(key),
            QStringLiteral("Parsed JSON number <%1> does not fit in a signed 64-bit integer.").arg(QString::fromStdString(v.dump())));
    }

    bool boolean(const char* key) const
    {
        // Numbers do not stand in for booleans: 0 and 1 are reported as mismatches.
        const Json& v = require(key);
        if (!v.is_boolean())
            throw mismatch(key, "a boolean", v);
        return v.get<bool>();
    }

    ThemeColor color(const char* key) const
    {
        // Read outside the try block, so a missing, null or non-string value keeps its own error
        // kind.
        const QString text = string(key);
        try {
            return ThemeColor::fromHex(text);
        } catch (const ThemeColorError&) {
            // ThemeColorError is replaced here because this is where the key path is known; the
            // rejected text goes into the message.
            throw ThemeDecodingError(Kind::DataCorrupted, pathTo(key), QStringLiteral("Invalid hex color '%1'").arg(text));
        }
    }

    template<class E> E enumeration(const char* key) const
    {
        // Text that names no enumerator is DataCorrupted, since its JSON type is correct:
        // "appearance": "dim" fails here, "appearance": 1 already fails in string().
        const QString text = string(key);
        if (const auto value = fromRawValue<E>(text))
            return *value;
        throw ThemeDecodingError(Kind::DataCorrupted, pathTo(key), QStringLiteral("Cannot initialize from invalid value '%1'").arg(text));
    }

    // An empty array is valid and gives an empty list. One bad element fails the whole read, so no
    // partial list is returned.
    QList<double> numbers(const char* key) const
    {
        const Json& v = require(key);
        if (!v.is_array())
            throw mismatch(key, "an array", v);
        QList<double> result;
        result.reserve(static_cast<qsizetype>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The index becomes a path part of its own: a bad third entry of metrics.spacing has
            // the parts "metrics", "spacing" and "[2]".
            QStringList path = pathTo(key);
            path << QStringLiteral("[%1]").arg(i);
            // Tested before numberAt, which would call null a TypeMismatch. This way a null
            // element gets the same kind as a null member does in require.
            if (v[i].is_null())
                throw ThemeDecodingError(Kind::ValueNotFound, path, QStringLiteral("Expected a number but found null"));
            result << numberAt(v[i], path);
        }
        return result;
    }

    // The child reader refers to a value inside this reader's JSON and carries the longer path, so
    // errors deep in the tree name the full route from the root. The temporary reader lives until
    // decodeSection returns.
    template<class F> auto object(const char* key, F decodeSection) const { return decodeSection(Keyed(require(key), pathTo(key))); }

private:
    // Builds a new list and leaves m_path alone, so sibling reads do not see one another's keys.
    QStringList pathTo(const char* key) const { return m_path + QStringList { QString::fromLatin1(key) }; }

    // Separates an absent key (KeyNotFound) from one that is present but null (ValueNotFound).
    // Keys that a document has beyond the tables are not looked up, so they cause no error.
    const Json& require(const char* key) const
    {
        // find does not insert, unlike operator[] on a mutable json value, so a failed lookup
        // leaves the input as it was.
        const auto it = m_value.find(key);
        if (it == m_value.end())
            throw ThemeDecodingError(
                Kind::KeyNotFound, pathTo(key), QStringLiteral("No value associated with key \"%1\"").arg(QLatin1String(key)));
        if (it->is_null())
            throw ThemeDecodingError(
                Kind::ValueNotFound, pathTo(key), QStringLiteral("Expected a value for \"%1\" but found null").arg(QLatin1String(key)));
        return *it;
    }

    // Returns the error instead of throwing it, so the throw statement stays visible at the point
    // where the read ends.
    ThemeDecodingError mismatch(const char* key, const char* expected, const Json& found) const
    {
        return { Kind::TypeMismatch, pathTo(key),
            QStringLiteral("Expected %1 but found %2").arg(QLatin1String(expected), typeName(found)) };
    }

    // Takes a finished path because it serves both members and array elements, and an element has
    // no key of its own.
    static double numberAt(const Json& v, const QStringList& path)
    {
        if (!v.is_number())
            throw ThemeDecodingError(Kind::TypeMismatch, path, QStringLiteral("Expected a number but found %1").arg(typeName(v)));
        const double d = v.get<double>();
        // JSON text cannot spell infinity or NaN, but a json value built in code can hold them and
        // reach this point through themeDocumentFromJson.
        if (!std::isfinite(d))
            throw ThemeDecodingError(Kind::DataCorrupted, path, QStringLiteral("Number is not finite"));
        return d;
    }

    // Not owned: it points into the tree held by the caller of themeDocumentFromJson.
    const Json& m_value;
    QStringList m_path;
};

// The key tables: one per section, in the section's key order, which is the
// JSON key order, the decoding order (the first failure in it wins) and the
// encoding order. Decoding, encoding and hashing all walk these tables, so a
// key is spelled once.
template<class S, class T> struct Field {
    // The JSON spelling, which can differ from the C++ member name, as "delete" and delete_ do.
    const char* key;
    // Pointer to member: it names a slot in S without an object, so one constant table serves
    // reading, writing and hashing.
    T S::*member;
};
// Deduces the record and member types from the pointer, so a table entry states just its key and
// its member.
template<class S, class T> constexpr Field<S, T> field(const char* key, T S::*member)
{
    return { key, member };
}

// Left undefined on purpose for the general case: a type without a specialization has no table and
// therefore does not satisfy Section. A specialization has to come before the first use of Section
// with that type.
template<class S> struct Fields;

template<> struct Fields<ThemeDocument::Colors> {
    using S = ThemeDocument::Colors;
    // Mixes ThemeColor and double entries, which a tuple allows and an array would not. The two
    // opacities sit between sidebarSelection and notchFill, matching the member order in the
    // header.
    static constexpr auto table
        = std::tuple { field("canvasTop", &S::canvasTop), field("canvasBottom", &S::canvasBottom), field("canvasGlow", &S::canvasGlow),
              field("background", &S::background), field("surface", &S::surface), field("surfaceElevated", &S::surfaceElevated),
              field("surfaceMuted", &S::surfaceMuted), field("cardBorder", &S::cardBorder), field("shadow", &S::shadow),
              field("textPrimary", &S::textPrimary), field("textSecondary", &S::textSecondary), field("textTertiary", &S::textTertiary),
              field("separator", &S::separator), field("success", &S::success), field("warning", &S::warning), field("danger", &S::danger),
              field("nowIndicator", &S::nowIndicator), field("sidebarTop", &S::sidebarTop), field("sidebarBottom", &S::sidebarBottom),
              field("sidebarText", &S::sidebarText), field("sidebarTextSecondary", &S::sidebarTextSecondary),
              field("sidebarSelection", &S::sidebarSelection), field("eventFillOpacity", &S::eventFillOpacity),
              field("tileFillOpacity", &S::tileFillOpacity), field("notchFill", &S::notchFill), field("notchGlow", &S::notchGlow) };
};

template<> struct Fields<ThemeDocument::AccentPalette> {
    using S = ThemeDocument::AccentPalette;
    // Shared by the six accents, so a failure here is told apart by its path, such as
    // accents.teal.accentSoft.
    static constexpr auto table
        = std::tuple { field("accent", &S::accent), field("accentText", &S::accentText), field("accentSoft", &S::accentSoft) };
};

template<> struct Fields<ThemeDocument::Accents> {
    using S = ThemeDocument::Accents;
    // The entries are records themselves, so decoding finishes the three colors of indigo before
    // it looks at blue.
    static constexpr auto table = std::tuple { field("indigo", &S::indigo), field("blue", &S::blue), field("violet", &S::violet),
        field("teal", &S::teal), field("rose", &S::rose), field("orange", &S::orange) };
};

template<> struct Fields<ThemeDocument::Palette> {
    using S = ThemeDocument::Palette;
    static constexpr auto table = std::tuple { field("purple", &S::purple), field("indigo", &S::indigo), field("blue", &S::blue),
        field("teal", &S::teal), field("green", &S::green), field("yellow", &S::yellow), field("orange", &S::orange), field("red", &S::red),
        field("pink", &S::pink), field("gray", &S::gray) };
};

template<> struct Fields<ThemeDocument::Typography::Scale> {
    using S = ThemeDocument::Typography::Scale;
    static constexpr auto table = std::tuple { field("display", &S::display), field("largeTitle", &S::largeTitle),
        field("title", &S::title), field("headline", &S::headline), field("body", &S::body), field("callout", &S::callout),
        field("caption", &S::caption), field("mono", &S::mono) };
};

template<> struct Fields<ThemeDocument::Typography::Weights> {
    using S = ThemeDocument::Typography::Weights;
    // Weights exist for four of the eight scale names; there is none for largeTitle, callout,
    // caption or mono.
    static constexpr auto table
        = std::tuple { field("display", &S::display), field("title", &S::title), field("headline", &S::headline), field("body", &S::body) };
};

template<> struct Fields<ThemeDocument::Typography> {
    using S = ThemeDocument::Typography;
    // Plain and nested members share one order: a bad baseSize is reported before a bad
    // scale.display, and a bad lineSpacing comes after both.
    static constexpr auto table = std::tuple { field("fontFamily", &S::fontFamily), field("bodyFontFamily", &S::bodyFontFamily),
        field("handwritingFontFamily", &S::handwritingFontFamily), field("baseSize", &S::baseSize), field("scale", &S::scale),
        field("weights", &S::weights), field("lineSpacing", &S::lineSpacing) };
};

template<> struct Fields<ThemeDocument::Metrics::CornerRadius> {
    using S = ThemeDocument::Metrics::CornerRadius;
    static constexpr auto table
        = std::tuple { field("small", &S::small), field("medium", &S::medium), field("large", &S::large), field("xlarge", &S::xlarge) };
};

template<> struct Fields<ThemeDocument::Metrics> {
    using S = ThemeDocument::Metrics;
    // spacing is the one list member in these tables and the reason for the array branches in
    // decodeValue and encodeValue.
    static constexpr auto table
        = std::tuple { field("density", &S::density), field("spacing", &S::spacing), field("cornerRadius", &S::cornerRadius),
              field("rowHeight", &S::rowHeight), field("iconSize", &S::iconSize), field("borderWidth", &S::borderWidth) };
};

template<> struct Fields<ThemeDocument::Layout> {
    using S = ThemeDocument::Layout;
    static constexpr auto table = std::tuple { field("sidebarWidth", &S::sidebarWidth), field("topBarHeight", &S::topBarHeight),
        field("detailColumnWidth", &S::detailColumnWidth), field("listColumnWidth", &S::listColumnWidth),
        field("sideColumnWidth", &S::sideColumnWidth), field("sidebarCollapsedWidth", &S::sidebarCollapsedWidth),
        field("windowInset", &S::windowInset), field("sidebarCornerRadius", &S::sidebarCornerRadius) };
};

template<> struct Fields<ThemeDocument::Materials> {
    using S = ThemeDocument::Materials;
    // This shadow is a ShadowStyle, whereas the one in Colors is a ThemeColor. The member type
    // selects the read, so equal key names in different records do not clash.
    static constexpr auto table = std::tuple { field("panelMaterial", &S::panelMaterial), field("blurRadius", &S::blurRadius),
        field("opacity", &S::opacity), field("shadow", &S::shadow) };
};

template<> struct Fields<ThemeDocument::Motion> {
    using S = ThemeDocument::Motion;
    // enableMicroAnimations is the one boolean in the document; the durations and spring values
    // are plain doubles with no range check.
    static constexpr auto table = std::tuple { field("expandDuration", &S::expandDuration), field("collapseDuration", &S::collapseDuration),
        field("springResponse", &S::springResponse), field("springDamping", &S::springDamping), field("hoverDelay", &S::hoverDelay),
        field("enableMicroAnimations", &S::enableMicroAnimations) };
};

template<> struct Fields<ThemeDocument::Notch::ExpandedHeight> {
    using S = ThemeDocument::Notch::ExpandedHeight;
    static constexpr auto table = std::tuple { field("today", &S::today), field("calendar", &S::calendar),
        field("reminders", &S::reminders), field("notes", &S::notes), field("focus", &S::focus) };
};

template<> struct Fields<ThemeDocument::Notch> {
    using S = ThemeDocument::Notch;
    // expandedHeight is an object with one height per panel, while expandedWidth is a single
    // number.
    static constexpr auto table = std::tuple { field("expandedWidth", &S::expandedWidth), field("expandedHeight", &S::expandedHeight),
        field("collapsedCornerRadius", &S::collapsedCornerRadius), field("expandedCornerRadius", &S::expandedCornerRadius),
        field("virtualNotchWidth", &S::virtualNotchWidth), field("virtualNotchHeight", &S::virtualNotchHeight) };
};

template<> struct Fields<ThemeDocument::Sounds> {
    using S = ThemeDocument::Sounds;
    // The key "delete" maps to delete_ because delete is a C++ keyword and cannot name a member.
    static constexpr auto table = std::tuple { field("volume", &S::volume), field("complete", &S::complete), field("create", &S::create),
        field("delete", &S::delete_), field("undo", &S::undo), field("error", &S::error), field("voiceStart", &S::voiceStart),
        field("voiceStop", &S::voiceStop), field("expand", &S::expand), field("collapse", &S::collapse) };
};

template<> struct Fields<ThemeDocument::Icons> {
    using S = ThemeDocument::Icons;
    static constexpr auto table = std::tuple { field("symbolWeight", &S::symbolWeight),
        field("symbolRenderingMode", &S::symbolRenderingMode), field("checkboxStyle", &S::checkboxStyle) };
};

template<> struct Fields<ThemeDocument::Artwork> {
    using S = ThemeDocument::Artwork;
    static constexpr auto table = std::tuple { field("sidebar", &S::sidebar), field("hero", &S::hero), field("scenery", &S::scenery),
        field("brandMark", &S::brandMark) };
};

template<> struct Fields<ThemeDocument> {
    using S = ThemeDocument;
    // The root table sets the overall failure order: a document with a wrong name and a bad
    // colors.danger reports name.
    static constexpr auto table = std::tuple { field("id", &S::id), field("name", &S::name), field("version", &S::version),
        field("appearance", &S::appearance), field("colors", &S::colors), field("accents", &S::accents), field("palette", &S::palette),
        field("typography", &S::typography), field("metrics", &S::metrics), field("layout", &S::layout), field("materials", &S::materials),
        field("motion", &S::motion), field("notch", &S::notch), field("sounds", &S::sounds), field("icons", &S::icons),
        field("artwork", &S::artwork) };
};

// A section: a record with a key table, decoded from and encoded to a JSON object.
template<class S>
concept Section = requires
{
    Fields<S>::table;
};

// Calls visit once per table entry. The comma fold guarantees left-to-right order, which is what
// makes table order the decoding and encoding order; an exception from visit skips the remaining
// entries.
template<class S, class Visit> void forEachField(Visit&& visit)
{
    std::apply([&visit](const auto&... fields) { (visit(fields), ...); }, Fields<S>::table);
}

// Declared ahead because decodeValue and decodeSection call each other for nested records.
template<Section S> S decodeSection(const Keyed& k);

// Chooses the read at compile time from the member type. The static_assert depends on T, so it
// fires just when a table holds an unsupported type: adding a float member stops the build instead
// of failing at run time.
template<class T> T decodeValue(const Keyed& k, const char* key)
{
    if constexpr (Section<T>)
        return k.object(key, decodeSection<T>);
    else if constexpr (std::is_same_v<T, ThemeColor>)
        return k.color(key);
    else if constexpr (std::is_same_v<T, double>)
        return k.number(key);
    else if constexpr (std::is_same_v<T, qint64>)
        return k.integer(key);
    else if constexpr (std::is_same_v<T, bool>)
        return k.boolean(key);
    else if constexpr (std::is_same_v<T, QString>)
        return k.string(key);
    else if constexpr (std::is_same_v<T, QList<double>>)
        return k.numbers(key);
    else if constexpr (std::is_enum_v<T>)
        return k.enumeration<T>(key);
    else
        static_assert(!sizeof(T), "no JSON form for this member type");
}

template<Section S> S decodeSection(const Keyed& k)
{
    // Starts from the member defaults and fills them in table order. If a read throws, this
    // half-filled record is discarded with the stack frame.
    S section;
    // The expression section.*f.member yields a reference type, so remove_cvref_t is needed to get
    // the plain type that decodeValue compares against.
    forEachField<S>([&](const auto& f) { section.*f.member = decodeValue<std::remove_cvref_t<decltype(section.*f.member)>>(k, f.key); });
    return section;
}

// Without the replacement nlohmann would print such a number as null, which require and numbers
// reject on the way back in. The price is that the value itself is lost: NaN is written as 0.0.
Json finiteNumber(double d)
{
    // JSON has no NaN or infinity; decoding rejects them, so encoding never writes them.
    return std::isfinite(d) ? Json(d) : Json(0.0);
}

// Declared ahead for the same mutual recursion as on the decoding side.
template<Section S> Json encodeSection(const S& section);

// Mirrors decodeValue branch by branch; a new member type needs a branch in both. Colors and
// enumerations are written as text, in the hexString and rawValue forms.
template<class T> Json encodeValue(const T& value)
{
    if constexpr (Section<T>) {
        return encodeSection(value);
    } else if constexpr (std::is_same_v<T, ThemeColor>) {
        return value.hexString().toStdString();
    } else if constexpr (std::is_same_v<T, double>) {
        return finiteNumber(value);
    } else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.toStdString();
    } else if constexpr (std::is_same_v<T, QList<double>>) {
        // Created as an array explicitly: a default-constructed Json is null, so an empty list
        // would otherwise be written as null instead of [].
        Json array = Json::array();
        for (double d : value)
            array.push_back(finiteNumber(d));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return rawValue(value).toStdString();
    } else {
        static_assert(!sizeof(T), "no JSON form for this member type");
    }
}

template<Section S> Json encodeSection(const S& section)
{
    Json json = Json::object();
    // ordered_json keeps insertion order, so the output keys follow the table instead of being
    // sorted alphabetically.
    forEachField<S>([&](const auto& f) { json[f.key] = encodeValue(section.*f.member); });
    return json;
}

// Feeds the result for one member in as the seed for the next, so position counts as well as
// value. Equality compares the struct members while this walks the table: a member left out of a
// table would still affect operator== but not the hash, the decoding or the encoding.
template<class T> size_t hashValue(const T& value, size_t seed) noexcept
{
    if constexpr (Section<T>) {
        forEachField<T>([&](const auto& f) { seed = hashValue(value.*f.member, seed); });
        return seed;
    } else {
        // Leaf values need a qHash overload of their own; nested records do not, because the
        // branch above takes them apart first.
        return qHashMulti(seed, value);
    }
}

} // namespace

// Maps an accent id to its member and returns a copy. The switch has no default label, which lets
// compilers warn when a new enumerator is not handled.
ThemeDocument::AccentPalette ThemeDocument::Accents::operator[](AccentPaletteID id) const
{
    switch (id) {
    case AccentPaletteID::Indigo:
        return indigo;
    case AccentPaletteID::Blue:
        return blue;
    case AccentPaletteID::Violet:
        return violet;
    case AccentPaletteID::Teal:
        return teal;
    case AccentPaletteID::Rose:
        return rose;
    case AccentPaletteID::Orange:
        return orange;
    }
    // Reached when id holds a number outside the named enumerators, for example after a cast.
    return indigo;
}

ThemeColor ThemeDocument::Palette::operator[](PaletteHue hue) const
{
    switch (hue) {
    case PaletteHue::Purple:
        return purple;
    case PaletteHue::Indigo:
        return indigo;
    case PaletteHue::Blue:
        return blue;
    case PaletteHue::Teal:
        return teal;
    case PaletteHue::Green:
        return green;
    case PaletteHue::Yellow:
        return yellow;
    case PaletteHue::Orange:
        return orange;
    case PaletteHue::Red:
        return red;
    case PaletteHue::Pink:
        return pink;
    case PaletteHue::Gray:
        return gray;
    }
    // Gray is the answer for a hue value outside the enumerators.
    return gray;
}

double ThemeDocument::Metrics::space(int step) const
{
    // Has to come first: with an empty list, size() - 1 is -1 and at() would be called with an
    // invalid index.
    if (spacing.isEmpty())
        return 0;
    // With spacing 4, 8, 12, step -1 gives 4, step 1 gives 8 and step 9 gives 12. The explicit
    // qsizetype is needed because step is an int and size() is not, so the type could not be
    // deduced.
    const qsizetype index = std::min<qsizetype>(std::max(step, 0), spacing.size() - 1);
    return spacing.at(index);
}

// Returns a changed copy and leaves the document's metrics alone. A rowHeight of 40 becomes 34 for
// Compact, 40 for Standard and 46 for Spacious. Factors multiply when the result is scaled again:
// Compact twice gives 0.7225, so start from the unscaled metrics.
ThemeDocument::Metrics ThemeDocument::Metrics::scaled(DensityPreference preference) const
{
    double factor = 1.0;
    switch (preference) {
    case DensityPreference::Compact:
        factor = 0.85;
        break;
    case DensityPreference::Standard:
        factor = 1.0;
        break;
    case DensityPreference::Spacious:
        factor = 1.15;
        break;
    }
    Metrics result = *this;
    // An exact comparison is fine because factor is assigned from literals, not calculated.
    if (factor == 1.0)
        return result;
    // Iterating by mutable reference detaches the implicitly shared QList, so the writes do not
    // reach the list in *this.
    for (double& s : result.spacing)
        s *= factor;
    result.rowHeight *= factor;
    return result;
}

ThemeDocument ThemeDocument::decode(const QByteArray& bytes)
{
    // Declared outside the try block so that it is still in scope for the decoding step after it.
    Json value;
    try {
        // Empty input is a parse error as well and ends in the handler below.
        value = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        // The empty path marks the failure as one of the document as a whole; the parser's own
        // message is kept in the description.
        throw ThemeDecodingError(
            Kind::DataCorrupted, {}, QStringLiteral("The given data was not valid JSON: %1").arg(QString::fromUtf8(e.what())));
    }
    return themeDocumentFromJson(value);
}

ThemeDocument themeDocumentFromJson(const Json& value)
{
    // The root has an empty path, so a document that is an array or a string fails as a
    // TypeMismatch at the top level.
    return decodeSection<ThemeDocument>(Keyed(value, {}));
}

Json toJson(const ThemeDocument& document)
{
    // Starts at the root table; non-finite numbers are replaced on the way, so the result has no
    // value that JSON cannot express.
    return encodeSection(document);
}

// The overloads from here on forward to hashValue, which selects the table from the argument type.
// They are ordinary functions in the namespace of ThemeDocument, so QHash finds them through
// argument-dependent lookup.
size_t qHash(const ThemeDocument::Colors& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::AccentPalette& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Accents& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Palette& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
// Covers Scale and Weights too, although neither has a qHash overload: hashValue enters them
// through their tables.
size_t qHash(const ThemeDocument::Typography& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Metrics& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Layout& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Materials& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Motion& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Notch& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Sounds& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Icons& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
size_t qHash(const ThemeDocument::Artwork& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}
// Walks the root table down to the leaves without calling the section overloads above, so the cost
// grows with the size of the document, strings and spacing list included.
size_t qHash(const ThemeDocument& v, size_t seed) noexcept
{
    return hashValue(v, seed);
}

} // namespace vantle
