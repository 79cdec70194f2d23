/*
 * Gives tests a private set of base folders and ways to let pending events run. The folders are
 * swapped through process-wide environment variables, so overlapping objects must be destroyed in
 * reverse order of creation. spinFor repeats one bounded wait until its deadline, and the clean-up
 * after a test settles the serial queue work before it sends posted events.
 */
#include "support/TestSupport.h"

#include "Platform/SerialQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>

namespace vantle::test {

TemporaryXdg::TemporaryXdg()
{
    for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" }) {
        const QByteArray key(name);
        // nullopt marks a variable that was unset, so the destructor removes it instead of leaving
        // it empty.
        m_saved.append({ key, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt });
    }
    const QString base = m_dir.path();
    qputenv("HOME", QFile::encodeName(base + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + QStringLiteral("/cache")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(base + QStringLiteral("/state")));
    QDir().mkpath(base + QStringLiteral("/home"));
}

TemporaryXdg::~TemporaryXdg()
{
    for (const auto& [key, value] : m_saved) {
        if (value)
            qputenv(key.constData(), *value);
        else
            qunsetenv(key.constData());
    }
}

namespace detail {

void waitForEvents(int maxMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Wakes the wait below when nothing else does.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(qMax(0, maxMs));
    // Returns after the first events, perhaps long before maxMs, so callers loop on their own
    // condition.
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

} // namespace detail

bool spinFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds, Qt::PreciseTimer);
    // With 4 ms left the wait asks for 4, not 10, which keeps the overrun small.
    while (!deadline.hasExpired())
        detail::waitForEvents(int(qMin<qint64>(10, deadline.remainingTime())));
    return true;
}

void deliverPostedWork()
{
    // A woken coroutine may post once more as it returns.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::sendPostedEvents();
}

void settleAfterTest()
{
    SerialQueue::settle(std::chrono::seconds(5));
    deliverPostedWork();
}

} // namespace vantle::test
