#include "AppleScriptBridge/AppleScriptBridge.h"

#include "AppleScriptBridge/AppleScriptError.h"
#include "Platform/Scripting/CompiledScript.h"
#include "Platform/Scripting/ScriptCall.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Platform/SerialQueue.h"

#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <mutex>
#include <optional>
#include <variant>

namespace vantle {

namespace {

using Outcome = std::variant<AppleScriptValue, AppleScriptError>;

// The one queue every bridge runs its scripts on, so at most one script runs
// at a time. It lives for the rest of the process once made: a script may
// still be running while static objects are torn down.
SerialQueue& sharedQueue()
{
    static SerialQueue* queue = new SerialQueue(QStringLiteral("com.vantle.app.applescriptbridge"));
    return *queue;
}

// Hands the waiting caller exactly one outcome: whichever of the work item
// and the time limit comes first takes the continuation, the other finds the
// slot empty and drops its outcome.
class ResumeOnce
{
public:
    ResumeOnce(std::coroutine_handle<> continuation, QPointer<QObject> context)
        : m_continuation(continuation)
        , m_context(std::move(context))
    { }

    // Called on the script queue: resumption is posted to the caller's thread.
    void deliver(Outcome outcome)
    {
        const auto continuation = take();
        if (!continuation)
            return;
        m_outcome = std::move(outcome);
        SerialQueue::resumeOn(m_context, continuation);
    }

    // Called on the caller's thread, by its timer.
    void expire()
    {
        const auto continuation = take();
        if (!continuation)
            return;
        // Tell the handler before the caller moves on, so whatever the caller
        // does next sees a handler that already knows.
        m_call.abandon();
        m_outcome = AppleScriptError::timeout();
        continuation.resume();
    }

    [[nodiscard]] ScriptCall& call() { return m_call; }
    Outcome takeOutcome() { return std::move(*m_outcome); }

private:
    std::coroutine_handle<> take()
    {
        std::lock_guard lock(m_mutex);
        return std::exchange(m_continuation, nullptr);
    }

    std::mutex m_mutex;
    std::coroutine_handle<> m_continuation;
    QPointer<QObject> m_context;
    // Written only by the side that took the continuation, before resuming.
    std::optional<Outcome> m_outcome;
    ScriptCall m_call;
};

} // namespace

struct AppleScriptBridge::ScriptBox {
    QString source;
    ScriptHost* host;
    // Touched only on the shared queue.
    std::optional<std::variant<std::shared_ptr<const CompiledScript>, AppleScriptError>> compiled;

    const CompiledScript& script()
    {
        if (!compiled) {
            try {
                compiled.emplace(host->compile(source));
            } catch (const ScriptError& error) {
                compiled.emplace(AppleScriptError::compile(error.message().value_or(QStringLiteral("compile failed"))));
            } catch (...) {
                compiled.emplace(AppleScriptError::compile(QStringLiteral("compile failed")));
            }
        }
        if (const auto* failure = std::get_if<AppleScriptError>(&*compiled))
            throw *failure;
        return *std::get<0>(*compiled);
    }
};

namespace {

Outcome run(AppleScriptBridge::ScriptBox& box, const QString& handler, const QVariantList& arguments, ScriptCall& call);

class CallAwaitable
{
public:
    CallAwaitable(
        std::shared_ptr<AppleScriptBridge::ScriptBox> box, QString handler, QVariantList arguments, std::chrono::milliseconds timeout)
        : m_box(std::move(box))
        , m_handler(std::move(handler))
        , m_arguments(std::move(arguments))
        , m_timeout(timeout)
    { }

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> continuation)
    {
        QObject* context = SerialQueue::threadContext();
        m_pending = std::make_shared<ResumeOnce>(continuation, QPointer<QObject>(context));
        sharedQueue().dispatch([box = m_box, handler = m_handler, arguments = m_arguments, pending = m_pending] {
            // Nobody waits for a call whose limit passed while it queued:
            // running it would only do work that nobody sees.
            if (pending->call().isAbandoned())
                return;
            pending->deliver(run(*box, handler, arguments, pending->call()));
        });
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, context, [pending = m_pending] { pending->expire(); });
        m_timer->start(std::max(m_timeout, std::chrono::milliseconds(0)));
    }

    Outcome await_resume()
    {
        m_timer.reset();
        return m_pending->takeOutcome();
    }

private:
    std::shared_ptr<AppleScriptBridge::ScriptBox> m_box;
    QString m_handler;
    QVariantList m_arguments;
    std::chrono::milliseconds m_timeout;
    std::shared_ptr<ResumeOnce> m_pending;
    std::unique_ptr<QTimer> m_timer;
};

Outcome run(AppleScriptBridge::ScriptBox& box, const QString& handler, const QVariantList& arguments, ScriptCall& call)
{
    try {
        const CompiledScript& script = box.script();
        return AppleScriptValue::fromVariant(script.call(handler, arguments, call));
    } catch (const AppleScriptError& error) {
        return error;
    } catch (const ScriptError& error) {
        return AppleScriptError::fromScriptFailure(error.number(), error.message());
    } catch (const std::exception& error) {
        return AppleScriptError::execution(-1, QString::fromUtf8(error.what()));
    } catch (...) {
        return AppleScriptError::execution(-1, QStringLiteral("unknown error"));
    }
}

} // namespace

AppleScriptBridge::AppleScriptBridge(QString source)
    : AppleScriptBridge(std::move(source), ScriptHost::shared())
{ }

AppleScriptBridge::AppleScriptBridge(QString source, ScriptHost& host)
    : m_box(std::make_shared<ScriptBox>(ScriptBox { std::move(source), &host, std::nullopt }))
{ }

QCoro::Task<AppleScriptValue> AppleScriptBridge::call(
    QString handler, AppleScriptValue::List arguments, std::chrono::milliseconds timeout) const
{
    QVariantList values;
    values.reserve(static_cast<qsizetype>(arguments.size()));
    for (const AppleScriptValue& argument : arguments)
        values.append(argument.toVariant());
    Outcome outcome = co_await CallAwaitable(m_box, std::move(handler), std::move(values), timeout);
    if (auto* failure = std::get_if<AppleScriptError>(&outcome))
        throw std::move(*failure);
    co_return std::get<AppleScriptValue>(std::move(outcome));
}

} // namespace vantle
