/*
 * Serves the Focus settings page straight from the user defaults: each getter reads its key anew
 * and each setter writes it at once, so the model holds no copy of a setting. The two previews are
 * callbacks kept in the model; the QML constructor installs ones that look up their target at the
 * moment of the call, while the other constructor takes them from its caller. The resets write
 * through the same keys as the setters.
 */
#include "FeatureUI/Settings/FocusSettingsModel.h"

#include "FeatureUI/Focus/FocusCelebrationCenter.h"
#include "FeatureUI/Focus/FocusCelebrationStyle.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/DefaultsKey.h"

#include <QPointer>
#include <QVariantMap>

namespace vantle {

namespace {

FocusSettingsModel::Previews installedPreviews()
{
    // Both callbacks capture nothing and fetch the environment or the services when invoked, so a
    // sound or service put in place after the page was built is still found, and a preview with no
    // target does nothing.
    FocusSettingsModel::Previews previews;
    previews.switchSound = [](double volume) {
        if (const auto& play = SettingsEnvironment::instance()->contents().previewSwitchSound)
            play(volume);
    };
    previews.celebration = [](const QString& style) {
        AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
        if (services)
            services->focusCelebration().preview(style);
    };
    return previews;
}

// The names of the four defaults used below, handed to the base class, whose preferencesChanged is
// the notifier of the page's writable properties.
QStringList focusKeys()
{
    using namespace PreferenceKey;
    return { focusSwitchAnimates.name, focusSwitchPlaysSound.name, focusCelebrationStyle.name, focusCelebrationPlaysSound.name };
}

} // namespace

FocusSettingsModel::FocusSettingsModel(QObject* parent)
    : FocusSettingsModel(SettingsEnvironment::instance()->defaults(), installedPreviews(), parent)
{ }

FocusSettingsModel::FocusSettingsModel(UserDefaults& defaults, Previews previews, QObject* parent)
    : SettingsPreferenceModel(defaults, focusKeys(), parent)
    , m_previews(std::move(previews))
{ }

bool FocusSettingsModel::animates() const
{
    return readDefault(defaults(), PreferenceKey::focusSwitchAnimates);
}

void FocusSettingsModel::setAnimates(bool on)
{
    writeDefault(defaults(), PreferenceKey::focusSwitchAnimates, on);
}

bool FocusSettingsModel::playsSound() const
{
    return readDefault(defaults(), PreferenceKey::focusSwitchPlaysSound);
}

void FocusSettingsModel::setPlaysSound(bool on)
{
    writeDefault(defaults(), PreferenceKey::focusSwitchPlaysSound, on);
}

QString FocusSettingsModel::celebrationStyle() const
{
    return FocusCelebrationStyle::stored(defaults()).rawValue();
}

void FocusSettingsModel::setCelebrationStyle(const QString& raw)
{
    // A text naming no style gives an empty optional and writes nothing, so the stored style stays
    // as it was.
    if (const std::optional<FocusCelebrationStyle> style = FocusCelebrationStyle::fromRawValue(raw))
        writeDefault(defaults(), PreferenceKey::focusCelebrationStyle, style->rawValue());
}

bool FocusSettingsModel::celebrationPlaysSound() const
{
    return readDefault(defaults(), PreferenceKey::focusCelebrationPlaysSound);
}

void FocusSettingsModel::setCelebrationPlaysSound(bool on)
{
    writeDefault(defaults(), PreferenceKey::focusCelebrationPlaysSound, on);
}

QVariantList FocusSettingsModel::styles()
{
    QVariantList styles;
    for (const FocusCelebrationStyle style : FocusCelebrationStyle::allCases()) {
        styles << QVariantMap { { QStringLiteral("value"), style.rawValue() }, { QStringLiteral("title"), style.title() },
            { QStringLiteral("summary"), style.summary() } };
    }
    return styles;
}

void FocusSettingsModel::previewSwitchSound(double volume) const
{
    if (m_previews.switchSound)
        m_previews.switchSound(volume);
}

void FocusSettingsModel::previewCelebration(const QString& style) const
{
    // The off style has no celebration to show, and invoking an empty std::function would throw
    // std::bad_function_call.
    if (style != FocusCelebrationStyle(FocusCelebrationStyle::off).rawValue() && m_previews.celebration)
        m_previews.celebration(style);
}

void FocusSettingsModel::resetSwitchAnimation()
{
    // Writes the values outright and does not remove the keys, so both switches are on afterwards
    // whatever was stored.
    writeDefault(defaults(), PreferenceKey::focusSwitchAnimates, true);
    writeDefault(defaults(), PreferenceKey::focusSwitchPlaysSound, true);
}

void FocusSettingsModel::resetCelebration()
{
    writeDefault(defaults(), PreferenceKey::focusCelebrationStyle, FocusCelebrationStyle::defaultStyle().rawValue());
    writeDefault(defaults(), PreferenceKey::focusCelebrationPlaysSound, true);
}

} // namespace vantle

#include "moc_FocusSettingsModel.cpp"
