#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <coroutine>
#include <memory>
#include <type_traits>

namespace vantle {

// co_await ContextSleep(context, duration): resumes once `duration` has
// passed, or as soon as `context` is destroyed, whichever comes first (at once
// without a context); the caller then checks that its object is still there.
//
// QCoro's sleepFor() waits on a timer of the coroutine's own: once the event
// loop has ended (a test's end, the application's quit) nothing fires it, and
// the waiting frames are never freed. Here the timer is the context's child,
// so the wait ends with the context at the latest. Owns nothing, so a
// temporary of it may be destroyed twice (docs/STYLE.md, "GCC 12 and
// coroutines"); the context is alive when the await begins.
class ContextSleep
{
public:
    ContextSleep(QObject* context, std::chrono::milliseconds duration)
        : m_context(context)
        , m_duration(duration)
    { }

    [[nodiscard]] bool await_ready() const noexcept { return !m_context; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        auto* timer = new QTimer(m_context);
        timer->setSingleShot(true);
        auto gone = std::make_shared<QMetaObject::Connection>();
        *gone = QObject::connect(timer, &QObject::destroyed, [waiting] { waiting.resume(); });
        QObject::connect(timer, &QTimer::timeout, timer, [timer, gone, waiting] {
            QObject::disconnect(*gone);
            timer->deleteLater();
            waiting.resume();
        });
        timer->start(m_duration);
    }
    void await_resume() const noexcept { }

private:
    QObject* m_context;
    std::chrono::milliseconds m_duration;
};

static_assert(std::is_trivially_destructible_v<ContextSleep>);

} // namespace vantle
