/*
 * Keeps the current look of the application: it holds a light and a dark document, chooses one
 * from the user's mode and the system setting, and resolves it with the preferences and
 * accessibility overrides into m_tokens. User changes go through assign, which signals, stores and
 * recomputes; system changes arrive in refreshSystemState. Both routes end in recomputeTokens, so
 * tokensChanged is the last signal of a change and the point from which new tokens can be read.
 */
#include "Theming/ThemeEngine.h"

#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "Theming/DesktopAppearanceSource.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <cmath>

namespace vantle {

namespace {

// Turns the loader's either-or result into a value or an exception, so the constructor can use it
// in its initializer list.
ThemeDocument loadOrThrow(const ThemeLoader& loader, ThemeDocument::Appearance appearance)
{
    ThemeLoadResult result = loader.load(appearance);
    if (auto* error = std::get_if<ThemeLoaderError>(&result))
        throw *error;
    return std::get<ThemeDocument>(std::move(result));
}

// An enumeration stored as its raw text; unknown texts read as the default.
template<class E> DefaultsKey<QString> enumKey(const char* name, E fallback)
{
    // The lambda filters what was stored: an unknown mode such as "sepia" is read as the
    // fallback's text. The fallback is captured by value because the key outlives this call.
    return { QString::fromLatin1(name), rawValue(fallback),
        [fallback](QString raw) { return fromRawValue<E>(raw) ? raw : rawValue(fallback); } };
}

template<class E> E readEnum(const UserDefaults& defaults, const DefaultsKey<QString>& key)
{
    // The key's clamp leaves only known texts, so the fallback is never used.
    return fromRawValue<E>(readDefault(defaults, key)).value_or(E {});
}

// These names identify the saved settings; changing one makes the engine read the default instead
// of what the user had stored.
const DefaultsKey<QString> kModeKey = enumKey("appearance.mode", AppearanceMode::System);
const DefaultsKey<QString> kAccentKey = enumKey("appearance.accent", AccentPaletteID::Indigo);
const DefaultsKey<bool> kIllustrationsKey { QStringLiteral("appearance.showsIllustrations"), true };
const DefaultsKey<bool> kQuotesKey { QStringLiteral("appearance.showsQuotes"), true };
const DefaultsKey<QString> kTextSizeKey = enumKey("appearance.textSize", TextSizePreference::Standard);
const DefaultsKey<QString> kDensityKey = enumKey("appearance.density", DensityPreference::Standard);
// A value that is not finite could never compare equal; the file cannot hold one anyway.
const DefaultsKey<double> kSidebarArtworkOpacityKey { QStringLiteral("appearance.sidebarArtworkOpacity"),
    ThemeEngine::defaultSidebarArtworkOpacity, [](double v) { return std::isfinite(v) ? v : ThemeEngine::defaultSidebarArtworkOpacity; } };

} // namespace

// Both documents are loaded before the body runs, and a failure of either throws, so an engine
// always has a complete pair. system may be null, in which case m_systemAppearance and
// m_accessibility keep their initial values.
ThemeEngine::ThemeEngine(const ThemeLoader& loader, UserDefaults& defaults, SystemAppearanceSource* system, QObject* parent)
    : QObject(parent)
    , m_light(loadOrThrow(loader, ThemeDocument::Appearance::Light))
    , m_dark(loadOrThrow(loader, ThemeDocument::Appearance::Dark))
    , m_defaults(defaults)
    , m_system(system)
{
    // Preferences and system state have to be in place before recomputeTokens reads them.
    // Connecting comes last, so a system change cannot trigger a refresh of a half-built engine.
    readPreferences();
    if (m_system) {
        m_systemAppearance = m_system->prefersDark() ? ThemeDocument::Appearance::Dark : ThemeDocument::Appearance::Light;
        m_accessibility = m_system->accessibility();
    }
    recomputeTokens();
    if (m_system)
        connect(m_system, &SystemAppearanceSource::changed, this, &ThemeEngine::refreshSystemState);
}

ThemeEngine::~ThemeEngine() = default;

std::unique_ptr<ThemeEngine> ThemeEngine::createForApplication(QObject* parent)
{
    try {
        const ThemeLoader loader(ThemeResources::folder());
        auto* system = new DesktopAppearanceSource();
        auto engine = std::make_unique<ThemeEngine>(loader, UserDefaults::standard(), system, parent);
        // Hands the source to the engine, whose QObject destructor deletes it. This has to wait
        // until the engine exists, since the engine's constructor needs the source first.
        system->setParent(engine.get());
        return engine;
    } catch (const ThemeError& e) {
        // qFatal ends the process, so no path leaves this function without an engine.
        qFatal("The built-in themes cannot be used: %s", qPrintable(e.errorDescription()));
    }
}

// Writes the fields directly rather than through the setters, so loading emits no change signals
// and writes nothing back.
void ThemeEngine::readPreferences()
{
    m_mode = readEnum<AppearanceMode>(m_defaults, kModeKey);
    m_accent = readEnum<AccentPaletteID>(m_defaults, kAccentKey);
    m_showsIllustrations = readDefault(m_defaults, kIllustrationsKey);
    m_showsQuotes = readDefault(m_defaults, kQuotesKey);
    m_textSize = readEnum<TextSizePreference>(m_defaults, kTextSizeKey);
    m_density = readEnum<DensityPreference>(m_defaults, kDensityKey);
    m_sidebarArtworkOpacity = readDefault(m_defaults, kSidebarArtworkOpacityKey);
}

// An explicit mode wins; in System mode the last known system appearance decides.
ThemeDocument::Appearance ThemeEngine::effectiveAppearance() const
{
    switch (m_mode) {
    case AppearanceMode::Light:
        return ThemeDocument::Appearance::Light;
    case AppearanceMode::Dark:
        return ThemeDocument::Appearance::Dark;
    case AppearanceMode::System:
        break;
    }
    return m_systemAppearance;
}

AppearancePreferences ThemeEngine::preferences() const
{
    // Filled by position, so the order must match AppearancePreferences. The mode is not included
    // because it selects the document instead of adjusting it.
    return { m_accent, m_showsIllustrations, m_showsQuotes, m_textSize, m_density, m_sidebarArtworkOpacity };
}

void ThemeEngine::recomputeTokens()
{
    const ThemeDocument& document = effectiveAppearance() == ThemeDocument::Appearance::Dark ? m_dark : m_light;
    // Stored before the signal, so listeners that read the tokens get the new ones. The signal is
    // sent even when the result equals the old tokens.
    m_tokens = ThemeTokens::resolve(document, preferences(), m_accessibility);
    emit tokensChanged();
}

// Common path of the setters. An equal value returns early, with no signal and no write.
template<class T, class Signal, class Store> void ThemeEngine::assign(T& field, T value, Signal changed, Store store)
{
    if (field == value)
        return;
    // Taken before the assignment because field may be m_mode, on which effectiveAppearance
    // depends. On a dark system, System to Dark emits modeChanged but not
    // effectiveAppearanceChanged; System to Light emits both.
    const auto before = effectiveAppearance();
    field = value;
    // Listeners of this signal see the new field but still the old tokens, which are replaced at
    // the end.
    emit(this->*changed)();
    store(value);
    if (effectiveAppearance() != before)
        emit effectiveAppearanceChanged();
    recomputeTokens();
}

void ThemeEngine::setMode(AppearanceMode mode)
{
    assign(m_mode, mode, &ThemeEngine::modeChanged, [this](AppearanceMode v) { writeDefault(m_defaults, kModeKey, rawValue(v)); });
}

void ThemeEngine::setAccent(AccentPaletteID accent)
{
    assign(m_accent, accent, &ThemeEngine::accentChanged, [this](AccentPaletteID v) { writeDefault(m_defaults, kAccentKey, rawValue(v)); });
}

void ThemeEngine::setShowsIllustrations(bool shows)
{
    assign(m_showsIllustrations, shows, &ThemeEngine::showsIllustrationsChanged,
        [this](bool v) { writeDefault(m_defaults, kIllustrationsKey, v); });
}

void ThemeEngine::setShowsQuotes(bool shows)
{
    assign(m_showsQuotes, shows, &ThemeEngine::showsQuotesChanged, [this](bool v) { writeDefault(m_defaults, kQuotesKey, v); });
}

void ThemeEngine::setTextSize(TextSizePreference size)
{
    assign(m_textSize, size, &ThemeEngine::textSizeChanged,
        [this](TextSizePreference v) { writeDefault(m_defaults, kTextSizeKey, rawValue(v)); });
}

void ThemeEngine::setDensity(DensityPreference density)
{
    assign(m_density, density, &ThemeEngine::densityChanged,
        [this](DensityPreference v) { writeDefault(m_defaults, kDensityKey, rawValue(v)); });
}

void ThemeEngine::setSidebarArtworkOpacity(double opacity)
{
    // NaN compares unequal to itself and would pass the equality check in assign on each call. A
    // rejected value changes nothing; finite values are not limited to a range.
    if (!std::isfinite(opacity))
        return;
    assign(m_sidebarArtworkOpacity, opacity, &ThemeEngine::sidebarArtworkOpacityChanged,
        [this](double v) { writeDefault(m_defaults, kSidebarArtworkOpacityKey, v); });
}

// The text setters ignore unknown text and keep the current value, unlike the stored keys, which
// fall back to the default.
void ThemeEngine::setModeText(const QString& text)
{
    if (const auto value = fromRawValue<AppearanceMode>(text))
        setMode(*value);
}

void ThemeEngine::setAccentText(const QString& text)
{
    if (const auto value = fromRawValue<AccentPaletteID>(text))
        setAccent(*value);
}

void ThemeEngine::setTextSizeText(const QString& text)
{
    if (const auto value = fromRawValue<TextSizePreference>(text))
        setTextSize(*value);
}

void ThemeEngine::setDensityText(const QString& text)
{
    if (const auto value = fromRawValue<DensityPreference>(text))
        setDensity(*value);
}

void ThemeEngine::toggleLightDark()
{
    // Starts from what is in effect, not from the mode: in System mode on a dark desktop this
    // selects Light. The mode is explicit afterwards and no longer follows the system.
    setMode(effectiveAppearance() == ThemeDocument::Appearance::Dark ? AppearanceMode::Light : AppearanceMode::Dark);
}

// Does not recompute tokens; callers do that afterwards. In Light or Dark mode
// systemAppearanceChanged is emitted alone, because the effective appearance stays the same.
void ThemeEngine::assignSystemAppearance(ThemeDocument::Appearance appearance)
{
    if (appearance == m_systemAppearance)
        return;
    const auto before = effectiveAppearance();
    m_systemAppearance = appearance;
    emit systemAppearanceChanged();
    if (effectiveAppearance() != before)
        emit effectiveAppearanceChanged();
}

void ThemeEngine::assignAccessibility(AccessibilityOverrides overrides)
{
    if (overrides == m_accessibility)
        return;
    m_accessibility = overrides;
    emit accessibilityChanged();
}

// Applies both system values first and recomputes once, so a change of both gives a single
// tokensChanged. The recompute also runs when neither value changed.
void ThemeEngine::refreshSystemState()
{
    if (m_system) {
        assignSystemAppearance(m_system->prefersDark() ? ThemeDocument::Appearance::Dark : ThemeDocument::Appearance::Light);
        assignAccessibility(m_system->accessibility());
    }
    recomputeTokens();
}

// Resolves either document with the current preferences without touching m_tokens or emitting a
// signal, so the inactive appearance can be shown too.
ThemeTokens ThemeEngine::previewTokens(ThemeDocument::Appearance appearance) const
{
    return ThemeTokens::resolve(appearance == ThemeDocument::Appearance::Dark ? m_dark : m_light, preferences(), m_accessibility);
}

ThemeColor ThemeEngine::accentColor(AccentPaletteID accent) const
{
    // Reads the document rather than m_tokens, so accents other than the selected one can be
    // looked up.
    const ThemeDocument& document = effectiveAppearance() == ThemeDocument::Appearance::Dark ? m_dark : m_light;
    return document.accents[accent].accent;
}

QColor ThemeEngine::accentSwatch(const QString& accent) const
{
    const auto id = fromRawValue<AccentPaletteID>(accent);
    // Unknown text gives a default QColor, for which isValid() is false.
    return id ? accentColor(*id).toQColor() : QColor();
}

// Takes the same steps as refreshSystemState with a supplied value. If a system source is
// attached, its next change signal replaces that value.
void ThemeEngine::applySystemAppearanceForTesting(ThemeDocument::Appearance appearance)
{
    assignSystemAppearance(appearance);
    recomputeTokens();
}

void ThemeEngine::applyAccessibilityOverridesForTesting(AccessibilityOverrides overrides)
{
    assignAccessibility(overrides);
    recomputeTokens();
}

} // namespace vantle

#include "moc_ThemeEngine.cpp"
