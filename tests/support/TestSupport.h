#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <QCoroTask>

#include <utility>

namespace vantle::test {

// Points every XDG base directory (and HOME) at a fresh temporary folder for
// the lifetime of the object, and restores the previous values afterwards.
class TemporaryXdg
{
public:
    TemporaryXdg();
    ~TemporaryXdg();
    TemporaryXdg(const TemporaryXdg&) = delete;
    TemporaryXdg& operator=(const TemporaryXdg&) = delete;

    [[nodiscard]] QString root() const { return m_dir.path(); }
    [[nodiscard]] QString path(const QString& relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QList<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// Runs a coroutine to completion on the current thread (spinning its event
// loop) and returns its result or rethrows its exception.
template<class T>
T await(QCoro::Task<T>&& task)
{
    return QCoro::waitFor(std::move(task));
}

// Spins the current thread's event loop until `predicate` holds or `timeoutMs`
// passes; returns whether it held.
template<class P>
bool spinUntil(P predicate, int timeoutMs = 5000);

bool spinFor(int milliseconds);

} // namespace vantle::test

#include <QCoreApplication>
#include <QDeadlineTimer>

template<class P>
bool vantle::test::spinUntil(P predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
