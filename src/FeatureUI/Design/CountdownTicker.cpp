/*
 * Keeps a date that steps in whole seconds counted from an anchor, driven by a single-shot timer
 * that is set again after each step. The setters and the timer all go through tick(), which works
 * the date out afresh from the clock instead of adding a second, so late timeouts do not add up to
 * drift. Live tickers also sit in one shared list, from which other texts take the phase of their
 * seconds.
 */
#include "FeatureUI/Design/CountdownTicker.h"

#include "Platform/Clock.h"

namespace vantle {

namespace {
std::shared_ptr<Clock>& tickerDefaultClock()
{
    static std::shared_ptr<Clock> clock = Clock::system();
    return clock;
}

// Every ticker alive, oldest first (GUI thread only).
QList<const CountdownTicker*>& tickers()
{
    static QList<const CountdownTicker*> all;
    return all;
}
} // namespace

void CountdownTicker::setDefaultClock(std::shared_ptr<Clock> clock)
{
    tickerDefaultClock() = clock ? std::move(clock) : Clock::system();
}

std::shared_ptr<Clock> CountdownTicker::defaultClock()
{
    return tickerDefaultClock();
}

CountdownTicker::CountdownTicker(QObject* parent)
    : CountdownTicker(tickerDefaultClock(), parent)
{ }

CountdownTicker::CountdownTicker(std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent)
    , m_clock(std::move(clock))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CountdownTicker::tick);
    tickers().append(this);
    tick();
}

CountdownTicker::~CountdownTicker()
{
    tickers().removeOne(this);
}

bool CountdownTicker::paces() const
{
    return m_active && m_anchor.isValid() && m_anchor.toMSecsSinceEpoch() > 0;
}

qint64 CountdownTicker::millisecondsToNextSecond(const QDateTime& now)
{
    const qint64 ms = now.toMSecsSinceEpoch();
    qint64 phase = 0;
    for (const CountdownTicker* ticker : std::as_const(tickers())) {
        if (ticker->paces()) {
            phase = ticker->m_anchor.toMSecsSinceEpoch();
            break;
        }
    }
    // The added 1000 keeps the remainder from going negative when now lies before the phase: now
    // 3000 and phase 3400 give -400, then 600, so 400 ms are left. Exactly on a second the answer
    // is 1000, not 0.
    const qint64 into = (((ms - phase) % 1000) + 1000) % 1000;
    return 1000 - into;
}

void CountdownTicker::setAnchor(const QDateTime& anchor)
{
    if (anchor == m_anchor)
        return;
    m_anchor = anchor;
    emit anchorChanged();
    tick();
}

void CountdownTicker::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    tick();
}

qint64 CountdownTicker::nextTickIn() const
{
    if (!m_active)
        return -1;
    return std::max<qint64>(0, m_clock->now().msecsTo(m_date.addSecs(1)));
}

void CountdownTicker::tick()
{
    const QDateTime now = m_clock->now();
    QDateTime date = now;
    // With the anchor at 0.400 s and now at 3.150 s, 2750 ms have passed, cut to 2000, so the date
    // is 2.400 s and the next tick is 250 ms away. Without an anchor, or before it, the date is
    // simply now.
    if (m_anchor.isValid() && m_anchor <= now) {
        const qint64 elapsed = m_anchor.msecsTo(now);
        date = m_anchor.addMSecs(elapsed - elapsed % 1000);
    }
    if (date != m_date) {
        m_date = date;
        emit dateChanged();
    }
    reschedule();
}

void CountdownTicker::reschedule()
{
    m_timer.stop();
    if (!m_active)
        return;
    // A tick that comes a little early lands on the same second; the next one corrects it.
    m_timer.start(std::chrono::milliseconds(std::max<qint64>(1, nextTickIn())));
}

} // namespace vantle

#include "moc_CountdownTicker.cpp"
