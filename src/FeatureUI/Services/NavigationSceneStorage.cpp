/*
 * Carries part of the navigation model's state from one run to the next through the user defaults.
 * The constructor connects one write to each stored value's change signal, and `restore` feeds the
 * stored values back through the model's setters. With the connections in place, a restored value
 * that differs from the model's is therefore announced and written again. Focused dates pass
 * through the two conversion helpers, selections through their text form.
 */
#include "FeatureUI/Services/NavigationSceneStorage.h"

#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/DefaultsKey.h"

#include <cmath>

namespace vantle {

namespace {

const DefaultsKey<QString> kSection { QStringLiteral("scene.main.nav.section"), QStringLiteral("home") };
// Seconds since 2001-01-01 00:00:00 UTC; 0 means none.
const DefaultsKey<double> kFocusedDate { QStringLiteral("scene.main.nav.focusedDate"), 0 };
const DefaultsKey<QString> kSelection { QStringLiteral("scene.main.nav.selection"), {} };
// The same text a new NavigationModel starts with, so restoring a missing value there announces
// nothing.
const DefaultsKey<QString> kSettingsSection { QStringLiteral("scene.main.settings.section"), QStringLiteral("general") };
const DefaultsKey<bool> kSidebarCollapsed { QStringLiteral("scene.main.nav.sidebarCollapsed"), false };

// Unix time of that reference date in milliseconds: QDateTime counts from 1970, the stored number
// from 2001.
constexpr qint64 kReferenceDateMSecs = 978307200000LL;
// Beyond this many seconds from the reference date a stored number is no date we wrote.
constexpr double kMaxSeconds = 1e12;

std::optional<QDateTime> dateFromSeconds(double seconds)
{
    // Not-a-number compares false with the limit, hence the separate test. The limit keeps the
    // product below within 1e15, which fits 64 bits.
    if (!std::isfinite(seconds) || std::abs(seconds) > kMaxSeconds)
        return std::nullopt;
    // 86400 seconds, for example, gives 2001-01-02 00:00 UTC.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(kReferenceDateMSecs + std::llround(seconds * 1000.0), Qt::UTC);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The inverse of `dateFromSeconds`, keeping milliseconds as a fraction: 1500 ms after the
// reference date becomes 1.5.
double secondsFromDate(const QDateTime& date)
{
    return static_cast<double>(date.toMSecsSinceEpoch() - kReferenceDateMSecs) / 1000.0;
}

} // namespace

// Both references are kept, so the defaults must stay alive as long as the model can emit. Nothing
// is written at this point; values reach the defaults with their next change.
NavigationSceneStorage::NavigationSceneStorage(NavigationModel& model, UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_defaults(defaults)
{
    connect(&model, &NavigationModel::sectionChanged, this, [this] { writeDefault(m_defaults, kSection, rawValue(m_model.section())); });
    connect(&model, &NavigationModel::focusedDateChanged, this,
        [this] { writeDefault(m_defaults, kFocusedDate, secondsFromDate(m_model.focusedDate())); });
    connect(&model, &NavigationModel::selectionChanged, this,
        [this] { writeDefault(m_defaults, kSelection, storedText(m_model.selection())); });
    connect(&model, &NavigationModel::isSidebarCollapsedChanged, this,
        [this] { writeDefault(m_defaults, kSidebarCollapsed, m_model.isSidebarCollapsed()); });
    connect(&model, &NavigationModel::settingsSectionChanged, this,
        [this] { writeDefault(m_defaults, kSettingsSection, m_model.settingsSection()); });
}

bool NavigationSceneStorage::restoreOnce()
{
    if (m_restored)
        return false;
    // Set before restoring: the setters emit, and a handler that calls back in must find the flag
    // already set.
    m_restored = true;
    restore(m_model, m_defaults);
    return true;
}

void NavigationSceneStorage::restore(NavigationModel& model, const UserDefaults& defaults)
{
    // An unknown or hidden section leaves the model's own in place. If settings is restored, the
    // section the model held before, home in a new model, becomes its return page.
    if (const auto section = fromRawValue<SidebarSection>(readDefault(defaults, kSection))) {
        if (SidebarVisibility::stored(defaults).shows(*section))
            model.setSection(*section);
    }
    const double seconds = readDefault(defaults, kFocusedDate);
    if (seconds != 0) {
        if (const auto date = dateFromSeconds(seconds))
            model.setFocusedDate(*date);
    }
    // Goes through `restoreSelection` so that pages can tell it from a choice. Text that does not
    // decode clears the selection.
    model.restoreSelection(selectionFromStoredText(readDefault(defaults, kSelection)));
    model.setSidebarCollapsed(readDefault(defaults, kSidebarCollapsed));
    // As stored: the settings page shows General for a text that names no section.
    model.setSettingsSection(readDefault(defaults, kSettingsSection));
}

} // namespace vantle

#include "moc_NavigationSceneStorage.cpp"
