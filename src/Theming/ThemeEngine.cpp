#include "Theming/ThemeEngine.h"

#include "Platform/UserDefaults.h"
#include "Theming/DesktopAppearanceSource.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"

#include <cmath>

namespace vantle {

namespace {

ThemeDocument loadOrThrow(const ThemeLoader& loader, ThemeDocument::Appearance appearance)
{
    ThemeLoadResult result = loader.load(appearance);
    if (auto* error = std::get_if<ThemeLoaderError>(&result))
        throw *error;
    return std::get<ThemeDocument>(std::move(result));
}

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

template<class E> E storedEnum(const UserDefaults& defaults, const char* name, E fallback)
{
    const auto stored = defaults.stringValue(key(name));
    if (!stored.found())
        return fallback;
    return fromRawValue<E>(*stored.value).value_or(fallback);
}

} // namespace

ThemeEngine::ThemeEngine(const ThemeLoader& loader, UserDefaults& defaults, SystemAppearanceSource* system, QObject* parent)
    : QObject(parent)
    , m_light(loadOrThrow(loader, ThemeDocument::Appearance::Light))
    , m_dark(loadOrThrow(loader, ThemeDocument::Appearance::Dark))
    , m_defaults(defaults)
    , m_system(system)
{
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
        system->setParent(engine.get());
        return engine;
    } catch (const ThemeError& e) {
        qFatal("The built-in themes cannot be used: %s", qPrintable(e.errorDescription()));
    }
}

void ThemeEngine::readPreferences()
{
    m_mode = storedEnum(m_defaults, modeDefaultsKey, AppearanceMode::System);
    m_accent = storedEnum(m_defaults, accentDefaultsKey, AccentPaletteID::Indigo);
    m_showsIllustrations = m_defaults.boolValue(key(illustrationsDefaultsKey)).valueOr(true);
    m_showsQuotes = m_defaults.boolValue(key(quotesDefaultsKey)).valueOr(true);
    m_textSize = storedEnum(m_defaults, textSizeDefaultsKey, TextSizePreference::Standard);
    m_density = storedEnum(m_defaults, densityDefaultsKey, DensityPreference::Standard);
    const auto opacity = m_defaults.doubleValue(key(sidebarArtworkOpacityDefaultsKey));
    m_sidebarArtworkOpacity = opacity.found() && std::isfinite(*opacity.value) ? *opacity.value : defaultSidebarArtworkOpacity;
}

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
    return { m_accent, m_showsIllustrations, m_showsQuotes, m_textSize, m_density, m_sidebarArtworkOpacity };
}

void ThemeEngine::recomputeTokens()
{
    const ThemeDocument& document = effectiveAppearance() == ThemeDocument::Appearance::Dark ? m_dark : m_light;
    m_tokens = ThemeTokens::resolve(document, preferences(), m_accessibility);
    emit tokensChanged();
}

template<class T, class Signal, class Store> void ThemeEngine::assign(T& field, T value, Signal changed, Store store)
{
    if (field == value)
        return;
    const auto before = effectiveAppearance();
    field = value;
    emit(this->*changed)();
    store(value);
    if (effectiveAppearance() != before)
        emit effectiveAppearanceChanged();
    recomputeTokens();
}

void ThemeEngine::setMode(AppearanceMode mode)
{
    assign(m_mode, mode, &ThemeEngine::modeChanged, [this](AppearanceMode v) { m_defaults.setString(key(modeDefaultsKey), rawValue(v)); });
}

void ThemeEngine::setAccent(AccentPaletteID accent)
{
    assign(m_accent, accent, &ThemeEngine::accentChanged,
        [this](AccentPaletteID v) { m_defaults.setString(key(accentDefaultsKey), rawValue(v)); });
}

void ThemeEngine::setShowsIllustrations(bool shows)
{
    assign(m_showsIllustrations, shows, &ThemeEngine::showsIllustrationsChanged,
        [this](bool v) { m_defaults.setBool(key(illustrationsDefaultsKey), v); });
}

void ThemeEngine::setShowsQuotes(bool shows)
{
    assign(m_showsQuotes, shows, &ThemeEngine::showsQuotesChanged, [this](bool v) { m_defaults.setBool(key(quotesDefaultsKey), v); });
}

void ThemeEngine::setTextSize(TextSizePreference size)
{
    assign(m_textSize, size, &ThemeEngine::textSizeChanged,
        [this](TextSizePreference v) { m_defaults.setString(key(textSizeDefaultsKey), rawValue(v)); });
}

void ThemeEngine::setDensity(DensityPreference density)
{
    assign(m_density, density, &ThemeEngine::densityChanged,
        [this](DensityPreference v) { m_defaults.setString(key(densityDefaultsKey), rawValue(v)); });
}

void ThemeEngine::setSidebarArtworkOpacity(double opacity)
{
    if (!std::isfinite(opacity))
        return;
    assign(m_sidebarArtworkOpacity, opacity, &ThemeEngine::sidebarArtworkOpacityChanged,
        [this](double v) { m_defaults.setDouble(key(sidebarArtworkOpacityDefaultsKey), v); });
}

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
    setMode(effectiveAppearance() == ThemeDocument::Appearance::Dark ? AppearanceMode::Light : AppearanceMode::Dark);
}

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

void ThemeEngine::refreshSystemState()
{
    if (m_system) {
        assignSystemAppearance(m_system->prefersDark() ? ThemeDocument::Appearance::Dark : ThemeDocument::Appearance::Light);
        assignAccessibility(m_system->accessibility());
    }
    recomputeTokens();
}

ThemeTokens ThemeEngine::previewTokens(ThemeDocument::Appearance appearance) const
{
    return ThemeTokens::resolve(appearance == ThemeDocument::Appearance::Dark ? m_dark : m_light, preferences(), m_accessibility);
}

ThemeColor ThemeEngine::accentColor(AccentPaletteID accent) const
{
    const ThemeDocument& document = effectiveAppearance() == ThemeDocument::Appearance::Dark ? m_dark : m_light;
    return document.accents[accent].accent;
}

QColor ThemeEngine::accentSwatch(const QString& accent) const
{
    const auto id = fromRawValue<AccentPaletteID>(accent);
    return id ? accentColor(*id).toQColor() : QColor();
}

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
