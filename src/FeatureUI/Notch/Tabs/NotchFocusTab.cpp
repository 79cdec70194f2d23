/*
 * Connects the stored focus preferences with the focus timer. The getters read the preferences on
 * each call and nothing is cached here, so a value written elsewhere is seen at the next read;
 * appear passes the stored length on to the timer.
 */
#include "FeatureUI/Notch/Tabs/NotchFocusTab.h"

#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Notch/Tabs/NotchTabRules.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"

#include <limits>

namespace vantle {

NotchFocusTab::NotchFocusTab(QObject* parent)
    : QObject(parent)
{ }

void NotchFocusTab::setTimer(FocusTimer* timer)
{
    if (m_timer == timer)
        return;
    m_timer = timer;
    emit timerChanged();
}

void NotchFocusTab::setDefaults(UserDefaults* defaults)
{
    // Held as a plain pointer, so the preferences must outlive their use here; null returns to the
    // standard ones. Both signals follow because another store may hold other values.
    m_defaults = defaults;
    emit timerMinutesChanged();
    emit musicSourceChanged();
}

UserDefaults& NotchFocusTab::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

int NotchFocusTab::timerMinutes() const
{
    const qint64 stored = readDefault(defaults(), PreferenceKey::focusTimerMinutes);
    // Clamped before narrowing, since the stored value has 64 bits: 3000000000 becomes 2147483647
    // instead of wrapping to a negative length.
    return static_cast<int>(std::clamp<qint64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void NotchFocusTab::setTimerMinutes(int minutes)
{
    if (minutes == timerMinutes())
        return;
    writeDefault(defaults(), PreferenceKey::focusTimerMinutes, static_cast<qint64>(minutes));
    emit timerMinutesChanged();
}

QString NotchFocusTab::musicSource() const
{
    return readDefault(defaults(), PreferenceKey::focusMusicSource);
}

void NotchFocusTab::setMusicSource(const QString& source)
{
    if (source == musicSource())
        return;
    writeDefault(defaults(), PreferenceKey::focusMusicSource, source);
    emit musicSourceChanged();
}

void NotchFocusTab::appear()
{
    if (!m_timer)
        return;
    const FocusTimer::Phase phase = m_timer->phase();
    if (phase == FocusTimer::Phase::Idle || phase == FocusTimer::Phase::Finished)
        m_timer->setMinutes(timerMinutes());
}

bool NotchFocusTab::showsControls(double height, double spacing)
{
    return NotchTabRules::showsControls(height, spacing);
}

} // namespace vantle

#include "moc_NotchFocusTab.cpp"
