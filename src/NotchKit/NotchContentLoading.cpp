#include "NotchKit/NotchContentLoading.h"

namespace vantle {

namespace {

// Two warm-ups: the user's first opening is the process's third making.
constexpr int warmUps = 2;

} // namespace

NotchContentLoading::NotchContentLoading(QObject* parent)
    : QObject(parent)
{
    m_schedule.setSingleShot(true);
    m_guard.setSingleShot(true);
    m_guard.setInterval(5000);
    connect(&m_schedule, &QTimer::timeout, this, [this] {
        if (!m_prepared) {
            m_prepared = true;
            Q_EMIT prepareViewsRequested();
            m_schedule.start(m_firstWarmUpDelay);
            return;
        }
        startWarmUp();
    });
    // A panel that draws no frame (hidden) ends its warm-up all the same.
    connect(&m_guard, &QTimer::timeout, this, &NotchContentLoading::endWarmUp);
}

NotchContentLoading::Outputs NotchContentLoading::outputs() const
{
    return { phase(), m_warmUp, m_warmUpsDone, active(), warming(), shown(), revealed(), opacity() };
}

// Says only what changed, each on its own signal: the loader's status is
// bound here and its `active` to this, so a notice of `active` while the
// loader reports its status would read as a binding loop.
void NotchContentLoading::report(const Outputs& before)
{
    const Outputs now = outputs();
    if (now.phase != before.phase)
        Q_EMIT phaseChanged();
    if (now.warmUp != before.warmUp)
        Q_EMIT warmUpChanged();
    if (now.warmUpsDone != before.warmUpsDone)
        Q_EMIT warmUpsDoneChanged();
    if (now.active != before.active)
        Q_EMIT activeChanged();
    if (now.warming != before.warming)
        Q_EMIT warmingChanged();
    if (now.shown != before.shown)
        Q_EMIT shownChanged();
    if (now.revealed != before.revealed)
        Q_EMIT revealedChanged();
    if (now.opacity != before.opacity)
        Q_EMIT opacityChanged();
}

void NotchContentLoading::setInput(bool& field, bool value)
{
    if (field == value)
        return;
    const Outputs before = outputs();
    field = value;
    Q_EMIT inputsChanged();
    report(before);
}

void NotchContentLoading::setHasContent(bool hasContent)
{
    setInput(m_hasContent, hasContent);
}

void NotchContentLoading::setContext(const NotchContext& context)
{
    m_context = context;
    if (m_opening == context.opening && m_expanded == context.expanded())
        return;
    const Outputs before = outputs();
    m_opening = context.opening;
    m_expanded = context.expanded();
    Q_EMIT inputsChanged();
    report(before);
}

void NotchContentLoading::setFirstFrameOpen(bool open)
{
    setInput(m_firstFrameOpen, open);
}

void NotchContentLoading::setContentVisible(bool visible)
{
    setInput(m_contentVisible, visible);
}

void NotchContentLoading::setLoaderStatus(int status)
{
    if (m_status == status)
        return;
    const Outputs before = outputs();
    m_status = status;
    if (m_status == Loading)
        m_making = true;
    else if (m_making)
        // A turn later: not from inside the Loader's own report that it is done.
        QMetaObject::invokeMethod(this, &NotchContentLoading::finishMaking, Qt::QueuedConnection);
    Q_EMIT inputsChanged();
    report(before);
}

void NotchContentLoading::finishMaking()
{
    const bool making = m_status == Loading;
    if (m_making == making)
        return;
    const Outputs before = outputs();
    m_making = making;
    report(before);
}

void NotchContentLoading::setDelay(int& field, int milliseconds)
{
    if (field == milliseconds)
        return;
    field = milliseconds;
    Q_EMIT delaysChanged();
}

void NotchContentLoading::setPrepareDelay(int milliseconds)
{
    setDelay(m_prepareDelay, milliseconds);
}

void NotchContentLoading::setFirstWarmUpDelay(int milliseconds)
{
    setDelay(m_firstWarmUpDelay, milliseconds);
}

void NotchContentLoading::setSecondWarmUpDelay(int milliseconds)
{
    setDelay(m_secondWarmUpDelay, milliseconds);
}

void NotchContentLoading::setWarmUpGuard(int milliseconds)
{
    if (m_guard.interval() == milliseconds)
        return;
    m_guard.setInterval(milliseconds);
    Q_EMIT delaysChanged();
}

bool NotchContentLoading::wanted() const
{
    // Read from the context alone, which turns from opening to expanded in
    // one change: the content is never dropped between.
    return m_hasContent && (m_opening || m_warmUp || (m_expanded && (m_firstFrameOpen || m_status != Null)));
}

bool NotchContentLoading::warming() const
{
    return (m_opening || (m_warmUp && !m_expanded)) && m_status == Ready;
}

qreal NotchContentLoading::opacity() const
{
    if (revealed())
        return 1;
    return warming() ? unseenOpacity : 0;
}

NotchContentLoading::Phase NotchContentLoading::phase() const
{
    if (m_status == Loading)
        return Phase::making;
    if (m_status != Ready || !active())
        return Phase::idle;
    if (revealed())
        return Phase::complete;
    if (warming())
        return Phase::warming;
    return m_expanded ? Phase::shown : Phase::idle;
}

void NotchContentLoading::scheduleWarmUps()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    m_schedule.start(m_prepareDelay);
}

void NotchContentLoading::startWarmUp()
{
    if (m_warmUp || m_warmUpsDone >= warmUps)
        return;
    const Outputs before = outputs();
    m_warmUp = true;
    m_guard.start();
    report(before);
}

void NotchContentLoading::endWarmUp()
{
    if (!m_warmUp)
        return;
    const Outputs before = outputs();
    m_warmUp = false;
    m_guard.stop();
    ++m_warmUpsDone;
    // The second warm-up follows the first once it has ended.
    if (m_warmUpsDone < warmUps)
        m_schedule.start(m_secondWarmUpDelay);
    report(before);
}

} // namespace vantle

#include "moc_NotchContentLoading.cpp"
