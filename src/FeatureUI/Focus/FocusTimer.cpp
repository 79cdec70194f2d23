/*
 * Runs the focus countdown as one state variant plus a duration, both mirrored in the stored
 * defaults. start and resume turn a length into an absolute end and give it to run, which stores
 * it, schedules the desktop notice and arms a wake; wake then finishes the run. pause turns the
 * end back into seconds left, and reset returns to idle from any state. The constructor calls
 * restore, which takes up a stored run again or marks it finished if its end has passed.
 */
#include "FeatureUI/Focus/FocusTimer.h"

#include "CoreModels/Overloaded.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

constexpr int kMinMinutes = 5;
constexpr int kMaxMinutes = 180;

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

QDateTime addSeconds(const QDateTime& from, double seconds)
{
    const QDateTime latest = FocusTimer::latestEnd();
    const double available = secondsBetween(from, latest);
    // The negated test sends a NaN length to the latest end as well, so llround below gets only
    // numbers that stay before that end.
    if (!(seconds < available))
        return latest;
    return from.addMSecs(std::llround(seconds * 1000.0));
}

// A stored number a date can hold, in seconds: finite and within year 9999.
std::optional<double> representable(const DefaultsValue<double>& stored)
{
    // Stored numbers are checked here because they later go through llround, whose result is
    // unspecified for a value it cannot hold.
    if (!stored.value || !std::isfinite(*stored.value))
        return std::nullopt;
    const double limit = double(FocusTimer::latestEnd().toMSecsSinceEpoch()) / 1000.0;
    if (std::abs(*stored.value) > limit)
        return std::nullopt;
    return stored.value;
}

} // namespace

const QList<int> FocusTimer::presetMinutes { 15, 30, 45, 60 };

FocusTimer::FocusTimer(UserDefaults& defaults, std::shared_ptr<Clock> clock, std::shared_ptr<WakeScheduler> wakes,
    std::shared_ptr<FocusTimerNotifier> notifier, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(std::move(clock))
    , m_wakes(std::move(wakes))
    , m_notifier(std::move(notifier))
{
    restore();
}

FocusTimer::~FocusTimer() = default;

QDateTime FocusTimer::latestEnd()
{
    return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}

FocusTimer::Phase FocusTimer::phase() const
{
    return std::visit(Overloaded {
                          [](const focusstate::Running&) { return Phase::Running; },
                          [](const focusstate::Paused&) { return Phase::Paused; },
                          [](const focusstate::Idle&) { return Phase::Idle; },
                          [](const focusstate::Finished&) { return Phase::Finished; },
                      },
        m_state);
}

bool FocusTimer::isActive() const
{
    return std::holds_alternative<focusstate::Running>(m_state) || std::holds_alternative<focusstate::Paused>(m_state);
}

QDateTime FocusTimer::endsAt() const
{
    if (const auto* running = std::get_if<focusstate::Running>(&m_state))
        return running->endsAt;
    return {};
}

QDateTime FocusTimer::tickAnchor() const
{
    // Lies a whole number of seconds before the end, so one-second steps from it land exactly on
    // the end. It is also at least a second further back than the full duration: 1501 s before the
    // end for a duration of 1500 s.
    if (const auto* running = std::get_if<focusstate::Running>(&m_state))
        return running->endsAt.addMSecs(-std::llround((std::ceil(m_duration) + 1) * 1000.0));
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

void FocusTimer::setState(FocusTimerState state)
{
    // The comparison includes the value, so a running state with a different end counts as a
    // change.
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit stateChanged();
}

void FocusTimer::setDuration(double duration)
{
    if (duration == m_duration)
        return;
    m_duration = duration;
    emit durationChanged();
}

void FocusTimer::setMinutes(int minutes)
{
    if (std::holds_alternative<focusstate::Running>(m_state))
        return;
    // Out-of-range requests are clamped, not refused: 3 minutes become 300 s and 200 become 10800
    // s.
    const double length = std::clamp(minutes, kMinMinutes, kMaxMinutes) * 60.0;
    setDuration(length);
    // A paused countdown stays paused but gets the full new length, losing the time already
    // counted; a finished one goes back to idle.
    if (std::holds_alternative<focusstate::Paused>(m_state))
        setState(focusstate::Paused { length });
    else
        setState(focusstate::Idle {});
    m_notifier->remove();
    persist();
}

void FocusTimer::start()
{
    // A paused countdown has to go through resume, since a start from here would use the full
    // duration again.
    if (!std::holds_alternative<focusstate::Idle>(m_state) && !std::holds_alternative<focusstate::Finished>(m_state))
        return;
    run(addSeconds(m_clock->now(), m_duration));
}

void FocusTimer::pause()
{
    const auto* running = std::get_if<focusstate::Running>(&m_state);
    if (!running)
        return;
    m_finishTask.reset();
    // Computed before setState, which replaces the state that running points into. The floor
    // covers a pause that comes after the end but before the wake.
    const double left = std::max(0.0, secondsBetween(m_clock->now(), running->endsAt));
    setState(focusstate::Paused { left });
    m_notifier->remove();
    persist();
}

void FocusTimer::resume()
{
    const auto* paused = std::get_if<focusstate::Paused>(&m_state);
    if (!paused)
        return;
    // The end is worked out before run replaces the paused state. The duration stays as it was, so
    // a 1500 s countdown paused with 600 s left goes on as 600 of 1500.
    run(addSeconds(m_clock->now(), paused->remaining));
}

void FocusTimer::reset()
{
    m_finishTask.reset();
    setState(focusstate::Idle {});
    m_notifier->remove();
    persist();
}

// The upper bound matters for an instant earlier than the start: asked 1600 s before the end of a
// 1500 s run, this gives 1500. The clamp bounds are in order because the duration is only ever set
// to a positive number.
double FocusTimer::remaining(const QDateTime& at) const
{
    return std::visit(
        Overloaded {
            [&](const focusstate::Running& running) { return std::clamp(secondsBetween(at, running.endsAt), 0.0, m_duration); },
            [](const focusstate::Paused& paused) { return paused.remaining; },
            [this](const focusstate::Idle&) { return m_duration; },
            [](const focusstate::Finished&) { return 0.0; },
        },
        m_state);
}

double FocusTimer::remainingNow() const
{
    return remaining(m_clock->now());
}

void FocusTimer::run(const QDateTime& end)
{
    setState(focusstate::Running { end });
    persist();
    m_notifier->schedule(end);
    m_finishTask.reset();
    // An end that has already been reached gives a delay of 0, not a negative one; this happens
    // when a countdown is resumed with nothing left.
    const auto delay = std::chrono::milliseconds(std::max<qint64>(0, m_clock->now().msecsTo(end)));
    // The guarded pointer turns a wake that outlives the timer into a no-op.
    QPointer<FocusTimer> self(this);
    m_finishTask = m_wakes->after(delay, [self, end] {
        if (self)
            self->wake(end);
    });
}

void FocusTimer::wake(const QDateTime& end)
{
    // Only the run this wake was armed for may end.
    if (!(m_state == FocusTimerState { focusstate::Running { end } }))
        return;
    setState(focusstate::Finished {});
    persist();
    // Withdrawn before finished and onFinish: a handler may start the next run, and a later remove
    // would take away the notice that run has just scheduled.
    m_notifier->remove();
    emit finished();
    if (onFinish)
        onFinish();
}

void FocusTimer::persist()
{
    m_defaults.setDouble(durationKey(), m_duration);
    // Only the value belonging to the current state is written. The other key may keep an old
    // number, which does no harm because restore reads each one only under its own state.
    std::visit(Overloaded {
                   [this](const focusstate::Running& running) {
                       m_defaults.setString(stateKey(), QStringLiteral("running"));
                       m_defaults.setDouble(endsAtKey(), double(running.endsAt.toMSecsSinceEpoch()) / 1000.0);
                   },
                   [this](const focusstate::Paused& paused) {
                       m_defaults.setString(stateKey(), QStringLiteral("paused"));
                       m_defaults.setDouble(remainingKey(), paused.remaining);
                   },
                   [this](const focusstate::Idle&) { m_defaults.setString(stateKey(), QStringLiteral("idle")); },
                   [this](const focusstate::Finished&) { m_defaults.setString(stateKey(), QStringLiteral("finished")); },
               },
        m_state);
}

void FocusTimer::restore()
{
    // A missing, unusable or non-positive length leaves the default duration in place.
    if (const auto stored = representable(m_defaults.doubleValue(durationKey())); stored && *stored > 0)
        setDuration(*stored);
    const QString state = m_defaults.stringValue(stateKey()).valueOr(QString());
    if (state == QLatin1String("running")) {
        // A run stored without a usable end falls back to 1970, so it is treated as over.
        const double seconds = representable(m_defaults.doubleValue(endsAtKey())).value_or(0.0);
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(std::llround(seconds * 1000.0), Qt::UTC);
        if (end > m_clock->now()) {
            run(end);
        } else {
            // A run whose end has passed becomes finished quietly: neither the finished signal nor
            // onFinish is fired from here.
            setState(focusstate::Finished {});
            persist();
        }
    } else if (state == QLatin1String("paused")) {
        setState(focusstate::Paused { std::max(0.0, representable(m_defaults.doubleValue(remainingKey())).value_or(0.0)) });
    } else if (state == QLatin1String("finished")) {
        setState(focusstate::Finished {});
    } else {
        // Unknown or missing state text also ends up here.
        setState(focusstate::Idle {});
    }
}

bool FocusTimer::storedRunEndsAt(const UserDefaults& defaults, const QDateTime& end)
{
    if (defaults.stringValue(stateKey()).valueOr(QString()) != QLatin1String("running"))
        return false;
    const auto seconds = representable(defaults.doubleValue(endsAtKey()));
    if (!seconds || !end.isValid())
        return false;
    // The end is stored as seconds in a double, so converting it back can miss the exact
    // millisecond by a fraction; an exact comparison could reject the right run.
    return std::abs(*seconds * 1000.0 - double(end.toMSecsSinceEpoch())) < 1.0;
}

} // namespace vantle

#include "moc_FocusTimer.cpp"
