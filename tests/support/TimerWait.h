#pragma once

#include <QObject>
#include <QTimer>

#include <QCoroTask>

#include <coroutine>

namespace vantle::test {

// Waits for the next timeout of `timer`, whether it runs yet or not: a test's
// gate is a single-shot timer the test starts when it lets the waiter go.
// QCoro's signal awaiter cannot take QTimer::timeout (it binds the signal's
// private tag, which Qt passes as a null reference), and its timer awaiter
// answers at once for a timer that is not running.
class NextTimeout
{
public:
    explicit NextTimeout(QTimer* timer)
        : m_timer(timer)
    { }
    // Copyable: GCC 12 copies an awaited lvalue into the frame before it
    // suspends, and the copy is the one connected.
    ~NextTimeout() { QObject::disconnect(m_connection); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_connection = QObject::connect(m_timer, &QTimer::timeout, m_timer, [this, waiting] {
            QObject::disconnect(m_connection);
            waiting.resume();
        });
    }
    void await_resume() const noexcept { }

private:
    QTimer* m_timer;
    QMetaObject::Connection m_connection;
};

inline QCoro::Task<void> nextTimeout(QTimer* timer)
{
    NextTimeout next(timer);
    co_await next;
}

} // namespace vantle::test
