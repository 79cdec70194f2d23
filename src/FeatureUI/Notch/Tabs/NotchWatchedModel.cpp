/*
 * Runs the loading cycle of a notch tab model: the follower calls load() at the start and on
 * changes, and a day timer calls it when the date moves on. Each load takes a ticket that the
 * subclass's fetch() checks before it assigns anything. The day check stays idle until
 * markLoaded() has recorded a day.
 */
#include "FeatureUI/Notch/Tabs/NotchWatchedModel.h"

#include "FeatureUI/Notch/Tabs/NotchTabsLogging.h"
#include "Platform/Clock.h"

#include <QPointer>

#include <algorithm>

namespace vantle {

namespace {
// The day check runs at least this often, so a clock or zone change is noticed within a minute.
constexpr qint64 kLongestDayCheckMs = 60'000;
} // namespace

NotchWatchedModel::NotchWatchedModel(CalendarHelper calendar, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent)
    , m_calendar(std::move(calendar))
    , m_clock(clock ? std::move(clock) : Clock::system())
{
    m_dayTimer.setSingleShot(true);
    // The timer is single-shot and armed anew after each check, since the wait to midnight differs
    // each time.
    connect(&m_dayTimer, &QTimer::timeout, this, [this] {
        checkDay();
        armDayTimer();
    });
}

NotchWatchedModel::~NotchWatchedModel() = default;

void NotchWatchedModel::start()
{
    if (m_follower.isStarted())
        return;
    m_follower.start([this] { return changes(); }, [this] { return load(); }, [this] { return load(); });
    armDayTimer();
}

void NotchWatchedModel::stop()
{
    if (!m_follower.isStarted())
        return;
    m_follower.stop();
    m_dayTimer.stop();
}

QCoro::Task<void> NotchWatchedModel::load()
{
    // Taken before fetching, so that a later load makes this ticket stale while its fetch is still
    // waiting.
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    QCoro::Task<void> pending = fetch(ticket);
    co_await std::move(pending);
}

void NotchWatchedModel::checkDay()
{
    if (!m_follower.isStarted() || !m_loadedDay)
        return;
    if (m_calendar.localDay(m_clock->now()) != *m_loadedDay)
        load();
}

void NotchWatchedModel::markLoaded(const QDateTime& now)
{
    m_loadedDay = m_calendar.localDay(now);
}

void NotchWatchedModel::noteFetch(bool succeeded, const char* what, const QString& error)
{
    if (succeeded) {
        m_failureLogged = false;
        return;
    }
    if (m_failureLogged)
        return;
    // Repeated failures stay silent until a success clears the flag.
    m_failureLogged = true;
    qCWarning(lcNotchTabs) << "Loading" << what << "for the notch failed:" << error;
}

void NotchWatchedModel::armDayTimer()
{
    if (!m_follower.isStarted())
        return;
    const QDateTime now = m_clock->now();
    qint64 wait = kLongestDayCheckMs;
    // The extra 50 ms put the check just past midnight: 20 s before it the wait is 20,050 ms, at
    // noon it is the full minute.
    if (const auto next = m_calendar.addingDays(1, m_calendar.startOfDay(now)))
        wait = std::clamp<qint64>(now.msecsTo(*next) + 50, 50, kLongestDayCheckMs);
    m_dayTimer.start(static_cast<int>(wait));
}

} // namespace vantle

#include "moc_NotchWatchedModel.cpp"
