/*
 * Keeps the end of the current run in m_pending and starts the timer unit only in handOver(), as
 * the application quits. schedule() and remove() both stop the unit, so an earlier one does not
 * outlive a change. deliver() is static and works from the stored defaults and its argument alone,
 * since it runs in a separate process.
 */
#include "FeatureUI/Focus/FocusFinishNotice.h"

#include "FeatureUI/Focus/FocusTimer.h"
#include "Platform/Clock.h"
#include "Platform/Logging.h"
#include "Platform/Notifications/DesktopNotifications.h"
#include "Platform/UserDefaults.h"

#include <QCoreApplication>

namespace vantle {

const QString FocusFinishNotice::kTitle = QStringLiteral("Focus timer finished");
const QString FocusFinishNotice::kUnitName = QStringLiteral("vantle-focus-finished");
const QString FocusFinishNotice::kNotifyOption = QStringLiteral("--focus-notify");

FocusFinishNotice::FocusFinishNotice(QDBusConnection bus, QString program, std::shared_ptr<Clock> clock, QObject* parent)
    : QObject(parent)
    , m_unit(std::move(bus), kUnitName)
    , m_program(std::move(program))
    , m_clock(std::move(clock))
{
    if (auto* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &FocusFinishNotice::handOver);
}

void FocusFinishNotice::schedule(const QDateTime& end)
{
    m_pending = end;
    m_unit.stop();
}

void FocusFinishNotice::remove()
{
    m_pending.reset();
    m_unit.stop();
}

void FocusFinishNotice::handOver()
{
    // An end that has already been reached is not handed over.
    if (!m_pending || *m_pending <= m_clock->now())
        return;
    // Milliseconds since the epoch name the instant independently of the time zone, and deliver()
    // parses the same form.
    const QStringList command { m_program, kNotifyOption, QString::number(m_pending->toMSecsSinceEpoch()) };
    if (!m_unit.start(*m_pending, command))
        qCInfo(lcPlatform) << "The focus run's end will not be announced after quitting";
}

int FocusFinishNotice::deliver(const UserDefaults& defaults, const QDBusConnection& bus, const QString& endMSecs)
{
    bool ok = false;
    const qint64 msecs = endMSecs.toLongLong(&ok);
    // Exit codes: 2 for an argument that is not a number, 1 when the notification fails, 0 when it
    // was shown or the stored run no longer matches.
    if (!ok)
        return 2;
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
    if (!FocusTimer::storedRunEndsAt(defaults, end))
        return 0;
    return DesktopNotifications::notify(bus, kTitle) ? 0 : 1;
}

} // namespace vantle

#include "moc_FocusFinishNotice.cpp"
