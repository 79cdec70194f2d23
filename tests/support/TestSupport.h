#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QTime>

#include <optional>
#include <ostream>

#include <QCoroTask>

#include <utility>

// Lets GoogleTest print Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace vantle::test {

// A moment given in UTC.
[[nodiscard]] inline QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms), Qt::UTC);
}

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
// loop) and returns its result or rethrows its exception. (QCoro's waitFor
// would lose the exception and never return.)
template<class T> T await(QCoro::Task<T>&& task);
// The same, under the name the store tests use.
template<class T> T awaitTask(QCoro::Task<T>&& task)
{
    return await(std::move(task));
}

// Spins the current thread's event loop until `predicate` holds or `timeoutMs`
// passes; returns whether it held.
template<class P> bool spinUntil(P predicate, int timeoutMs = 5000);

// Called by the test mains after every test: delivers the events the test's
// end posted. Destroying a change stream wakes the coroutine waiting on it by
// a posted call; undelivered, that coroutine's frame (and all it holds) would
// outlive the test and the leak check would report it.
void deliverPostedWork();

// What the test mains do after every test: store work the test left on its
// way back resumes (its coroutines end, finding their objects gone) within
// that test, then the posted work is delivered.
void settleAfterTest();

bool spinFor(int milliseconds);

} // namespace vantle::test

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <exception>
#include <type_traits>

namespace vantle::test::detail {

// Handles the events that are due, then sleeps until the next one arrives or
// `maxMs` passes: a wait that leaves the processor to the program it waits
// for (polling the event loop in a tight loop would take a whole core, and
// tests run side by side).
void waitForEvents(int maxMs);

template<class T>
QCoro::Task<void> collect(QCoro::Task<T> task, std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>& result,
    std::exception_ptr& error, bool& done, QEventLoop& loop)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            result.emplace(true);
        } else {
            auto value = co_await task;
            result.emplace(std::move(value));
        }
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace vantle::test::detail

template<class T> T vantle::test::await(QCoro::Task<T>&& task)
{
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    QEventLoop loop;
    auto runner = detail::collect<T>(std::move(task), result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

template<class P> bool vantle::test::spinUntil(P predicate, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!predicate()) {
        if (deadline.hasExpired())
            return false;
        detail::waitForEvents(10);
    }
    return true;
}
