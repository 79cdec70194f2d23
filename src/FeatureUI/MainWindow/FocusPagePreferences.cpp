/*
 * Backs the focus page's properties with the preference store and caches nothing, so each getter
 * reads the store at the time of the call. Setters write only a differing value and emit no signal
 * themselves. The notify signals come from the store's change signal through preferenceChanged.
 */
#include "FeatureUI/MainWindow/FocusPagePreferences.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

#include <algorithm>

namespace vantle {

namespace {
constexpr qint64 kShortestMinutes = 5;
constexpr qint64 kLongestMinutes = 180;
} // namespace

FocusPagePreferences::FocusPagePreferences(QObject* parent)
    : FocusPagePreferences(UserDefaults::standard(), parent)
{ }

FocusPagePreferences::FocusPagePreferences(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    // The store is held by reference, so it must outlive this object.
    connect(&defaults, &UserDefaults::changed, this, &FocusPagePreferences::preferenceChanged);
}

int FocusPagePreferences::timerMinutes() const
{
    // Clamped on reading too, since the store may hold any number: a stored 500 reads as 180.
    // Clamping before the cast keeps the value within int.
    return int(std::clamp(readDefault(m_defaults, PreferenceKey::focusTimerMinutes), kShortestMinutes, kLongestMinutes));
}

void FocusPagePreferences::setTimerMinutes(int minutes)
{
    const qint64 clamped = std::clamp(qint64(minutes), kShortestMinutes, kLongestMinutes);
    // Compares with the raw stored value, not timerMinutes(): with 500 stored, setting 180 still
    // writes and so replaces the out-of-range number.
    if (clamped != readDefault(m_defaults, PreferenceKey::focusTimerMinutes))
        writeDefault(m_defaults, PreferenceKey::focusTimerMinutes, clamped);
}

bool FocusPagePreferences::showsTasks() const
{
    return readDefault(m_defaults, PreferenceKey::focusShowsTasks);
}

void FocusPagePreferences::setShowsTasks(bool shows)
{
    if (shows != showsTasks())
        writeDefault(m_defaults, PreferenceKey::focusShowsTasks, shows);
}

bool FocusPagePreferences::isPinned() const
{
    return readDefault(m_defaults, PreferenceKey::focusWindowPinned);
}

void FocusPagePreferences::setPinned(bool pinned)
{
    if (pinned != isPinned())
        writeDefault(m_defaults, PreferenceKey::focusWindowPinned, pinned);
}

QString FocusPagePreferences::musicSource() const
{
    return readDefault(m_defaults, PreferenceKey::focusMusicSource);
}

void FocusPagePreferences::setMusicSource(const QString& source)
{
    if (source != musicSource())
        writeDefault(m_defaults, PreferenceKey::focusMusicSource, source);
}

void FocusPagePreferences::preferenceChanged(const QString& key)
{
    // Other keys fall through silently. The length's signal can fire with the readable value
    // unchanged, as when the stored number goes from 200 to 300 and both read as 180.
    if (key == PreferenceKey::focusTimerMinutes.name)
        emit timerMinutesChanged();
    else if (key == PreferenceKey::focusShowsTasks.name)
        emit showsTasksChanged();
    else if (key == PreferenceKey::focusWindowPinned.name)
        emit isPinnedChanged();
    else if (key == PreferenceKey::focusMusicSource.name)
        emit musicSourceChanged();
}

} // namespace vantle

#include "moc_FocusPagePreferences.cpp"
