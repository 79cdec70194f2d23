#include "Theming/ThemeDocument.h"

#include "Theming/DensityPreference.h"
#include "Theming/ThemeColorError.h"
#include "Theming/ThemeDecodingError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantle {

namespace {

using Json = nlohmann::ordered_json;
using Kind = ThemeDecodingError::Kind;

QString typeName(const Json& value)
{
    if (value.is_number())
        return QStringLiteral("number");
    return QString::fromLatin1(value.type_name());
}

// A required, strictly typed read of one JSON object's members. Every read
// either returns a value of the asked type or throws with the member's path.
class Keyed
{
public:
    Keyed(const Json& value, QStringList path)
        : m_value(value)
        , m_path(std::move(path))
    {
        if (!value.is_object())
            throw ThemeDecodingError(Kind::TypeMismatch, m_path, QStringLiteral("Expected an object but found %1").arg(typeName(value)));
    }

    QString string(const char* key) const
    {
        const Json& v = require(key);
        if (!v.is_string())
            throw mismatch(key, "a string", v);
        return QString::fromStdString(v.get<std::string>());
    }

    double number(const char* key) const { return numberAt(require(key), pathTo(key)); }

    qint64 integer(const char* key) const
    {
        const Json& v = require(key);
        if (v.is_number_integer() && !v.is_number_unsigned())
            return v.get<qint64>();
        if (v.is_number_unsigned()) {
            if (v.get<quint64>() <= static_cast<quint64>(std::numeric_limits<qint64>::max()))
                return static_cast<qint64>(v.get<quint64>());
        } else if (v.is_number_float()) {
            const double d = v.get<double>();
            // 2^63 itself does not fit; every double below it that is integral does.
            if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                return static_cast<qint64>(d);
        } else {
            throw mismatch(key, "an integer", v);
        }
        throw ThemeDecodingError(Kind::DataCorrupted, pathTo(key),
            QStringLiteral("Parsed JSON number <%1> does not fit in a signed 64-bit integer.").arg(QString::fromStdString(v.dump())));
    }

    bool boolean(const char* key) const
    {
        const Json& v = require(key);
        if (!v.is_boolean())
            throw mismatch(key, "a boolean", v);
        return v.get<bool>();
    }

    ThemeColor color(const char* key) const
    {
        const QString text = string(key);
        try {
            return ThemeColor::fromHex(text);
        } catch (const ThemeColorError&) {
            throw ThemeDecodingError(Kind::DataCorrupted, pathTo(key), QStringLiteral("Invalid hex color '%1'").arg(text));
        }
    }

    template<class E> E enumeration(const char* key) const
    {
        const QString text = string(key);
        if (const auto value = fromRawValue<E>(text))
            return *value;
        throw ThemeDecodingError(Kind::DataCorrupted, pathTo(key), QStringLiteral("Cannot initialize from invalid value '%1'").arg(text));
    }

    QList<double> numbers(const char* key) const
    {
        const Json& v = require(key);
        if (!v.is_array())
            throw mismatch(key, "an array", v);
        QList<double> result;
        result.reserve(static_cast<qsizetype>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            QStringList path = pathTo(key);
            path << QStringLiteral("[%1]").arg(i);
            if (v[i].is_null())
                throw ThemeDecodingError(Kind::ValueNotFound, path, QStringLiteral("Expected a number but found null"));
            result << numberAt(v[i], path);
        }
        return result;
    }

    template<class F> auto object(const char* key, F decodeSection) const { return decodeSection(Keyed(require(key), pathTo(key))); }

private:
    QStringList pathTo(const char* key) const { return m_path + QStringList { QString::fromLatin1(key) }; }

    const Json& require(const char* key) const
    {
        const auto it = m_value.find(key);
        if (it == m_value.end())
            throw ThemeDecodingError(
                Kind::KeyNotFound, pathTo(key), QStringLiteral("No value associated with key \"%1\"").arg(QLatin1String(key)));
        if (it->is_null())
            throw ThemeDecodingError(
                Kind::ValueNotFound, pathTo(key), QStringLiteral("Expected a value for \"%1\" but found null").arg(QLatin1String(key)));
        return *it;
    }

    ThemeDecodingError mismatch(const char* key, const char* expected, const Json& found) const
    {
        return { Kind::TypeMismatch, pathTo(key),
            QStringLiteral("Expected %1 but found %2").arg(QLatin1String(expected), typeName(found)) };
    }

    static double numberAt(const Json& v, const QStringList& path)
    {
        if (!v.is_number())
            throw ThemeDecodingError(Kind::TypeMismatch, path, QStringLiteral("Expected a number but found %1").arg(typeName(v)));
        const double d = v.get<double>();
        if (!std::isfinite(d))
            throw ThemeDecodingError(Kind::DataCorrupted, path, QStringLiteral("Number is not finite"));
        return d;
    }

    const Json& m_value;
    QStringList m_path;
};

ThemeDocument::Colors decodeColors(const Keyed& k)
{
    ThemeDocument::Colors c;
    c.canvasTop = k.color("canvasTop");
    c.canvasBottom = k.color("canvasBottom");
    c.canvasGlow = k.color("canvasGlow");
    c.background = k.color("background");
    c.surface = k.color("surface");
    c.surfaceElevated = k.color("surfaceElevated");
    c.surfaceMuted = k.color("surfaceMuted");
    c.cardBorder = k.color("cardBorder");
    c.shadow = k.color("shadow");
    c.textPrimary = k.color("textPrimary");
    c.textSecondary = k.color("textSecondary");
    c.textTertiary = k.color("textTertiary");
    c.separator = k.color("separator");
    c.success = k.color("success");
    c.warning = k.color("warning");
    c.danger = k.color("danger");
    c.nowIndicator = k.color("nowIndicator");
    c.sidebarTop = k.color("sidebarTop");
    c.sidebarBottom = k.color("sidebarBottom");
    c.sidebarText = k.color("sidebarText");
    c.sidebarTextSecondary = k.color("sidebarTextSecondary");
    c.sidebarSelection = k.color("sidebarSelection");
    c.eventFillOpacity = k.number("eventFillOpacity");
    c.tileFillOpacity = k.number("tileFillOpacity");
    c.notchFill = k.color("notchFill");
    c.notchGlow = k.color("notchGlow");
    return c;
}

ThemeDocument::AccentPalette decodeAccentPalette(const Keyed& k)
{
    return { k.color("accent"), k.color("accentText"), k.color("accentSoft") };
}

ThemeDocument::Accents decodeAccents(const Keyed& k)
{
    ThemeDocument::Accents a;
    a.indigo = k.object("indigo", decodeAccentPalette);
    a.blue = k.object("blue", decodeAccentPalette);
    a.violet = k.object("violet", decodeAccentPalette);
    a.teal = k.object("teal", decodeAccentPalette);
    a.rose = k.object("rose", decodeAccentPalette);
    a.orange = k.object("orange", decodeAccentPalette);
    return a;
}

ThemeDocument::Palette decodePalette(const Keyed& k)
{
    ThemeDocument::Palette p;
    p.purple = k.color("purple");
    p.indigo = k.color("indigo");
    p.blue = k.color("blue");
    p.teal = k.color("teal");
    p.green = k.color("green");
    p.yellow = k.color("yellow");
    p.orange = k.color("orange");
    p.red = k.color("red");
    p.pink = k.color("pink");
    p.gray = k.color("gray");
    return p;
}

ThemeDocument::Typography decodeTypography(const Keyed& k)
{
    using Weight = ThemeDocument::FontWeightToken;
    ThemeDocument::Typography t;
    t.fontFamily = k.string("fontFamily");
    t.bodyFontFamily = k.string("bodyFontFamily");
    t.handwritingFontFamily = k.string("handwritingFontFamily");
    t.baseSize = k.number("baseSize");
    t.scale = k.object("scale", [](const Keyed& s) {
        ThemeDocument::Typography::Scale scale;
        scale.display = s.number("display");
        scale.largeTitle = s.number("largeTitle");
        scale.title = s.number("title");
        scale.headline = s.number("headline");
        scale.body = s.number("body");
        scale.callout = s.number("callout");
        scale.caption = s.number("caption");
        scale.mono = s.number("mono");
        return scale;
    });
    t.weights = k.object("weights", [](const Keyed& w) {
        ThemeDocument::Typography::Weights weights;
        weights.display = w.enumeration<Weight>("display");
        weights.title = w.enumeration<Weight>("title");
        weights.headline = w.enumeration<Weight>("headline");
        weights.body = w.enumeration<Weight>("body");
        return weights;
    });
    t.lineSpacing = k.number("lineSpacing");
    return t;
}

ThemeDocument::Metrics decodeMetrics(const Keyed& k)
{
    ThemeDocument::Metrics m;
    m.density = k.enumeration<ThemeDocument::Density>("density");
    m.spacing = k.numbers("spacing");
    m.cornerRadius = k.object("cornerRadius", [](const Keyed& r) {
        return ThemeDocument::Metrics::CornerRadius { r.number("small"), r.number("medium"), r.number("large"), r.number("xlarge") };
    });
    m.rowHeight = k.number("rowHeight");
    m.iconSize = k.number("iconSize");
    m.borderWidth = k.number("borderWidth");
    return m;
}

ThemeDocument::Layout decodeLayout(const Keyed& k)
{
    ThemeDocument::Layout l;
    l.sidebarWidth = k.number("sidebarWidth");
    l.topBarHeight = k.number("topBarHeight");
    l.detailColumnWidth = k.number("detailColumnWidth");
    l.listColumnWidth = k.number("listColumnWidth");
    l.sideColumnWidth = k.number("sideColumnWidth");
    l.sidebarCollapsedWidth = k.number("sidebarCollapsedWidth");
    l.windowInset = k.number("windowInset");
    l.sidebarCornerRadius = k.number("sidebarCornerRadius");
    return l;
}

ThemeDocument::Materials decodeMaterials(const Keyed& k)
{
    ThemeDocument::Materials m;
    m.panelMaterial = k.enumeration<ThemeDocument::PanelMaterial>("panelMaterial");
    m.blurRadius = k.number("blurRadius");
    m.opacity = k.number("opacity");
    m.shadow = k.enumeration<ThemeDocument::ShadowStyle>("shadow");
    return m;
}

ThemeDocument::Motion decodeMotion(const Keyed& k)
{
    ThemeDocument::Motion m;
    m.expandDuration = k.number("expandDuration");
    m.collapseDuration = k.number("collapseDuration");
    m.springResponse = k.number("springResponse");
    m.springDamping = k.number("springDamping");
    m.hoverDelay = k.number("hoverDelay");
    m.enableMicroAnimations = k.boolean("enableMicroAnimations");
    return m;
}

ThemeDocument::Notch decodeNotch(const Keyed& k)
{
    ThemeDocument::Notch n;
    n.expandedWidth = k.number("expandedWidth");
    n.expandedHeight = k.object("expandedHeight", [](const Keyed& h) {
        ThemeDocument::Notch::ExpandedHeight e;
        e.today = h.number("today");
        e.calendar = h.number("calendar");
        e.reminders = h.number("reminders");
        e.notes = h.number("notes");
        e.focus = h.number("focus");
        return e;
    });
    n.collapsedCornerRadius = k.number("collapsedCornerRadius");
    n.expandedCornerRadius = k.number("expandedCornerRadius");
    n.virtualNotchWidth = k.number("virtualNotchWidth");
    n.virtualNotchHeight = k.number("virtualNotchHeight");
    return n;
}

ThemeDocument::Sounds decodeSounds(const Keyed& k)
{
    ThemeDocument::Sounds s;
    s.volume = k.number("volume");
    s.complete = k.string("complete");
    s.create = k.string("create");
    s.delete_ = k.string("delete");
    s.undo = k.string("undo");
    s.error = k.string("error");
    s.voiceStart = k.string("voiceStart");
    s.voiceStop = k.string("voiceStop");
    s.expand = k.string("expand");
    s.collapse = k.string("collapse");
    return s;
}

ThemeDocument::Icons decodeIcons(const Keyed& k)
{
    ThemeDocument::Icons i;
    i.symbolWeight = k.enumeration<ThemeDocument::FontWeightToken>("symbolWeight");
    i.symbolRenderingMode = k.enumeration<ThemeDocument::SymbolRenderingModeToken>("symbolRenderingMode");
    i.checkboxStyle = k.enumeration<ThemeDocument::CheckboxStyleToken>("checkboxStyle");
    return i;
}

ThemeDocument::Artwork decodeArtwork(const Keyed& k)
{
    return { k.string("sidebar"), k.string("hero"), k.string("scenery"), k.string("brandMark") };
}

std::string str(const QString& s)
{
    return s.toStdString();
}

template<class E> std::string raw(E e)
{
    return rawValue(e).toStdString();
}

Json hex(const ThemeColor& c)
{
    return c.hexString().toStdString();
}

Json encode(const ThemeDocument::AccentPalette& p)
{
    return { { "accent", hex(p.accent) }, { "accentText", hex(p.accentText) }, { "accentSoft", hex(p.accentSoft) } };
}

Json finiteNumber(double d)
{
    // JSON has no NaN or infinity; decoding rejects them, so encoding never writes them.
    return std::isfinite(d) ? Json(d) : Json(0.0);
}

} // namespace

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
    return gray;
}

double ThemeDocument::Metrics::space(int step) const
{
    if (spacing.isEmpty())
        return 0;
    const qsizetype index = std::min<qsizetype>(std::max(step, 0), spacing.size() - 1);
    return spacing.at(index);
}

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
    if (factor == 1.0)
        return result;
    for (double& s : result.spacing)
        s *= factor;
    result.rowHeight *= factor;
    return result;
}

ThemeDocument ThemeDocument::decode(const QByteArray& bytes)
{
    Json value;
    try {
        value = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::exception& e) {
        throw ThemeDecodingError(
            Kind::DataCorrupted, {}, QStringLiteral("The given data was not valid JSON: %1").arg(QString::fromUtf8(e.what())));
    }
    return themeDocumentFromJson(value);
}

ThemeDocument themeDocumentFromJson(const Json& value)
{
    const Keyed k(value, {});
    ThemeDocument d;
    d.id = k.string("id");
    d.name = k.string("name");
    d.version = k.integer("version");
    d.appearance = k.enumeration<ThemeDocument::Appearance>("appearance");
    d.colors = k.object("colors", decodeColors);
    d.accents = k.object("accents", decodeAccents);
    d.palette = k.object("palette", decodePalette);
    d.typography = k.object("typography", decodeTypography);
    d.metrics = k.object("metrics", decodeMetrics);
    d.layout = k.object("layout", decodeLayout);
    d.materials = k.object("materials", decodeMaterials);
    d.motion = k.object("motion", decodeMotion);
    d.notch = k.object("notch", decodeNotch);
    d.sounds = k.object("sounds", decodeSounds);
    d.icons = k.object("icons", decodeIcons);
    d.artwork = k.object("artwork", decodeArtwork);
    return d;
}

Json toJson(const ThemeDocument& d)
{
    const auto& c = d.colors;
    Json colors = { { "canvasTop", hex(c.canvasTop) }, { "canvasBottom", hex(c.canvasBottom) }, { "canvasGlow", hex(c.canvasGlow) },
        { "background", hex(c.background) }, { "surface", hex(c.surface) }, { "surfaceElevated", hex(c.surfaceElevated) },
        { "surfaceMuted", hex(c.surfaceMuted) }, { "cardBorder", hex(c.cardBorder) }, { "shadow", hex(c.shadow) },
        { "textPrimary", hex(c.textPrimary) }, { "textSecondary", hex(c.textSecondary) }, { "textTertiary", hex(c.textTertiary) },
        { "separator", hex(c.separator) }, { "success", hex(c.success) }, { "warning", hex(c.warning) }, { "danger", hex(c.danger) },
        { "nowIndicator", hex(c.nowIndicator) }, { "sidebarTop", hex(c.sidebarTop) }, { "sidebarBottom", hex(c.sidebarBottom) },
        { "sidebarText", hex(c.sidebarText) }, { "sidebarTextSecondary", hex(c.sidebarTextSecondary) },
        { "sidebarSelection", hex(c.sidebarSelection) }, { "eventFillOpacity", finiteNumber(c.eventFillOpacity) },
        { "tileFillOpacity", finiteNumber(c.tileFillOpacity) }, { "notchFill", hex(c.notchFill) }, { "notchGlow", hex(c.notchGlow) } };
    const auto& a = d.accents;
    Json accents = { { "indigo", encode(a.indigo) }, { "blue", encode(a.blue) }, { "violet", encode(a.violet) }, { "teal", encode(a.teal) },
        { "rose", encode(a.rose) }, { "orange", encode(a.orange) } };
    const auto& p = d.palette;
    Json palette = { { "purple", hex(p.purple) }, { "indigo", hex(p.indigo) }, { "blue", hex(p.blue) }, { "teal", hex(p.teal) },
        { "green", hex(p.green) }, { "yellow", hex(p.yellow) }, { "orange", hex(p.orange) }, { "red", hex(p.red) }, { "pink", hex(p.pink) },
        { "gray", hex(p.gray) } };
    const auto& t = d.typography;
    Json typography = { { "fontFamily", str(t.fontFamily) }, { "bodyFontFamily", str(t.bodyFontFamily) },
        { "handwritingFontFamily", str(t.handwritingFontFamily) }, { "baseSize", finiteNumber(t.baseSize) },
        { "scale",
            { { "display", finiteNumber(t.scale.display) }, { "largeTitle", finiteNumber(t.scale.largeTitle) },
                { "title", finiteNumber(t.scale.title) }, { "headline", finiteNumber(t.scale.headline) },
                { "body", finiteNumber(t.scale.body) }, { "callout", finiteNumber(t.scale.callout) },
                { "caption", finiteNumber(t.scale.caption) }, { "mono", finiteNumber(t.scale.mono) } } },
        { "weights",
            { { "display", raw(t.weights.display) }, { "title", raw(t.weights.title) }, { "headline", raw(t.weights.headline) },
                { "body", raw(t.weights.body) } } },
        { "lineSpacing", finiteNumber(t.lineSpacing) } };
    const auto& m = d.metrics;
    Json spacing = Json::array();
    for (double s : m.spacing)
        spacing.push_back(finiteNumber(s));
    Json metrics = { { "density", raw(m.density) }, { "spacing", spacing },
        { "cornerRadius",
            { { "small", finiteNumber(m.cornerRadius.small) }, { "medium", finiteNumber(m.cornerRadius.medium) },
                { "large", finiteNumber(m.cornerRadius.large) }, { "xlarge", finiteNumber(m.cornerRadius.xlarge) } } },
        { "rowHeight", finiteNumber(m.rowHeight) }, { "iconSize", finiteNumber(m.iconSize) },
        { "borderWidth", finiteNumber(m.borderWidth) } };
    const auto& l = d.layout;
    Json layout = { { "sidebarWidth", finiteNumber(l.sidebarWidth) }, { "topBarHeight", finiteNumber(l.topBarHeight) },
        { "detailColumnWidth", finiteNumber(l.detailColumnWidth) }, { "listColumnWidth", finiteNumber(l.listColumnWidth) },
        { "sideColumnWidth", finiteNumber(l.sideColumnWidth) }, { "sidebarCollapsedWidth", finiteNumber(l.sidebarCollapsedWidth) },
        { "windowInset", finiteNumber(l.windowInset) }, { "sidebarCornerRadius", finiteNumber(l.sidebarCornerRadius) } };
    const auto& ma = d.materials;
    Json materials = { { "panelMaterial", raw(ma.panelMaterial) }, { "blurRadius", finiteNumber(ma.blurRadius) },
        { "opacity", finiteNumber(ma.opacity) }, { "shadow", raw(ma.shadow) } };
    const auto& mo = d.motion;
    Json motion = { { "expandDuration", finiteNumber(mo.expandDuration) }, { "collapseDuration", finiteNumber(mo.collapseDuration) },
        { "springResponse", finiteNumber(mo.springResponse) }, { "springDamping", finiteNumber(mo.springDamping) },
        { "hoverDelay", finiteNumber(mo.hoverDelay) }, { "enableMicroAnimations", mo.enableMicroAnimations } };
    const auto& n = d.notch;
    Json notch = { { "expandedWidth", finiteNumber(n.expandedWidth) },
        { "expandedHeight",
            { { "today", finiteNumber(n.expandedHeight.today) }, { "calendar", finiteNumber(n.expandedHeight.calendar) },
                { "reminders", finiteNumber(n.expandedHeight.reminders) }, { "notes", finiteNumber(n.expandedHeight.notes) },
                { "focus", finiteNumber(n.expandedHeight.focus) } } },
        { "collapsedCornerRadius", finiteNumber(n.collapsedCornerRadius) },
        { "expandedCornerRadius", finiteNumber(n.expandedCornerRadius) }, { "virtualNotchWidth", finiteNumber(n.virtualNotchWidth) },
        { "virtualNotchHeight", finiteNumber(n.virtualNotchHeight) } };
    const auto& s = d.sounds;
    Json sounds = { { "volume", finiteNumber(s.volume) }, { "complete", str(s.complete) }, { "create", str(s.create) },
        { "delete", str(s.delete_) }, { "undo", str(s.undo) }, { "error", str(s.error) }, { "voiceStart", str(s.voiceStart) },
        { "voiceStop", str(s.voiceStop) }, { "expand", str(s.expand) }, { "collapse", str(s.collapse) } };
    const auto& i = d.icons;
    Json icons = { { "symbolWeight", raw(i.symbolWeight) }, { "symbolRenderingMode", raw(i.symbolRenderingMode) },
        { "checkboxStyle", raw(i.checkboxStyle) } };
    const auto& aw = d.artwork;
    Json artwork
        = { { "sidebar", str(aw.sidebar) }, { "hero", str(aw.hero) }, { "scenery", str(aw.scenery) }, { "brandMark", str(aw.brandMark) } };

    Json document = Json::object();
    document["id"] = str(d.id);
    document["name"] = str(d.name);
    document["version"] = d.version;
    document["appearance"] = raw(d.appearance);
    document["colors"] = std::move(colors);
    document["accents"] = std::move(accents);
    document["palette"] = std::move(palette);
    document["typography"] = std::move(typography);
    document["metrics"] = std::move(metrics);
    document["layout"] = std::move(layout);
    document["materials"] = std::move(materials);
    document["motion"] = std::move(motion);
    document["notch"] = std::move(notch);
    document["sounds"] = std::move(sounds);
    document["icons"] = std::move(icons);
    document["artwork"] = std::move(artwork);
    return document;
}

size_t qHash(const ThemeDocument::Colors& c, size_t seed) noexcept
{
    seed = qHashMulti(seed, c.canvasTop, c.canvasBottom, c.canvasGlow, c.background, c.surface, c.surfaceElevated, c.surfaceMuted,
        c.cardBorder, c.shadow, c.textPrimary, c.textSecondary, c.textTertiary, c.separator);
    return qHashMulti(seed, c.success, c.warning, c.danger, c.nowIndicator, c.sidebarTop, c.sidebarBottom, c.sidebarText,
        c.sidebarTextSecondary, c.sidebarSelection, c.eventFillOpacity, c.tileFillOpacity, c.notchFill, c.notchGlow);
}
size_t qHash(const ThemeDocument::AccentPalette& p, size_t seed) noexcept
{
    return qHashMulti(seed, p.accent, p.accentText, p.accentSoft);
}
size_t qHash(const ThemeDocument::Accents& a, size_t seed) noexcept
{
    return qHashMulti(seed, a.indigo, a.blue, a.violet, a.teal, a.rose, a.orange);
}
size_t qHash(const ThemeDocument::Palette& p, size_t seed) noexcept
{
    return qHashMulti(seed, p.purple, p.indigo, p.blue, p.teal, p.green, p.yellow, p.orange, p.red, p.pink, p.gray);
}
size_t qHash(const ThemeDocument::Typography& t, size_t seed) noexcept
{
    const auto& s = t.scale;
    const auto& w = t.weights;
    seed = qHashMulti(seed, t.fontFamily, t.bodyFontFamily, t.handwritingFontFamily, t.baseSize);
    seed = qHashMulti(seed, s.display, s.largeTitle, s.title, s.headline, s.body, s.callout, s.caption, s.mono);
    return qHashMulti(seed, w.display, w.title, w.headline, w.body, t.lineSpacing);
}
size_t qHash(const ThemeDocument::Metrics& m, size_t seed) noexcept
{
    const auto& r = m.cornerRadius;
    return qHashMulti(seed, m.density, m.spacing, r.small, r.medium, r.large, r.xlarge, m.rowHeight, m.iconSize, m.borderWidth);
}
size_t qHash(const ThemeDocument::Layout& l, size_t seed) noexcept
{
    return qHashMulti(seed, l.sidebarWidth, l.topBarHeight, l.detailColumnWidth, l.listColumnWidth, l.sideColumnWidth,
        l.sidebarCollapsedWidth, l.windowInset, l.sidebarCornerRadius);
}
size_t qHash(const ThemeDocument::Materials& m, size_t seed) noexcept
{
    return qHashMulti(seed, m.panelMaterial, m.blurRadius, m.opacity, m.shadow);
}
size_t qHash(const ThemeDocument::Motion& m, size_t seed) noexcept
{
    return qHashMulti(seed, m.expandDuration, m.collapseDuration, m.springResponse, m.springDamping, m.hoverDelay, m.enableMicroAnimations);
}
size_t qHash(const ThemeDocument::Notch& n, size_t seed) noexcept
{
    const auto& h = n.expandedHeight;
    return qHashMulti(seed, n.expandedWidth, h.today, h.calendar, h.reminders, h.notes, h.focus, n.collapsedCornerRadius,
        n.expandedCornerRadius, n.virtualNotchWidth, n.virtualNotchHeight);
}
size_t qHash(const ThemeDocument::Sounds& s, size_t seed) noexcept
{
    return qHashMulti(seed, s.volume, s.complete, s.create, s.delete_, s.undo, s.error, s.voiceStart, s.voiceStop, s.expand, s.collapse);
}
size_t qHash(const ThemeDocument::Icons& i, size_t seed) noexcept
{
    return qHashMulti(seed, i.symbolWeight, i.symbolRenderingMode, i.checkboxStyle);
}
size_t qHash(const ThemeDocument::Artwork& a, size_t seed) noexcept
{
    return qHashMulti(seed, a.sidebar, a.hero, a.scenery, a.brandMark);
}
size_t qHash(const ThemeDocument& d, size_t seed) noexcept
{
    seed = qHashMulti(seed, d.id, d.name, d.version, d.appearance, d.colors, d.accents, d.palette, d.typography);
    return qHashMulti(seed, d.metrics, d.layout, d.materials, d.motion, d.notch, d.sounds, d.icons, d.artwork);
}

} // namespace vantle
