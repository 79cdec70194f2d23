#pragma once

#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptCall.h"
#include "Platform/Scripting/ScriptError.h"

#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace vantle::test {

// A small scriptable "application" for tests: a list of items with a
// transactional add that waits at a gate, so tests can hold a handler inside
// its work and watch what it does when its caller gives up.
class TestScriptApp
{
public:
    // Opens the gate: a waiting "slowAdd" commits.
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

    [[nodiscard]] QStringList items() const
    {
        const std::lock_guard lock(m_mutex);
        return m_items;
    }
    [[nodiscard]] QStringList rolledBack() const
    {
        const std::lock_guard lock(m_mutex);
        return m_rolledBack;
    }
    [[nodiscard]] bool sawAbandonment() const
    {
        const std::lock_guard lock(m_mutex);
        return m_sawAbandonment;
    }
    [[nodiscard]] int started() const
    {
        const std::lock_guard lock(m_mutex);
        return m_started;
    }

    // The backend over this app. Handlers:
    //   echo(a, b)       -> {a, b}
    //   nothing()        -> no value
    //   mixed()          -> {"text", 7, true, 2.5, {"inner", {}}}
    //   fail(n, message) -> throws ScriptError(n, message), no message when it is ""
    //   crash()          -> throws a std::runtime_error
    //   slowAdd(name)    -> stages name, waits for release() or abandonment;
    //                       commits and returns "ok", or rolls back when abandoned
    std::shared_ptr<const ScriptBackend> backend(const QString& application)
    {
        auto backend = std::make_shared<ScriptBackend>(application);
        backend->addHandler(QStringLiteral("echo"), [](const QVariantList& arguments, ScriptCall&) { return QVariant(arguments); });
        backend->addHandler(QStringLiteral("nothing"), [](const QVariantList&, ScriptCall&) { return QVariant(); });
        backend->addHandler(QStringLiteral("mixed"), [](const QVariantList&, ScriptCall&) {
            return QVariant(
                QVariantList { QStringLiteral("text"), 7, true, 2.5, QVariantList { QStringLiteral("inner"), QVariantList {} } });
        });
        backend->addHandler(QStringLiteral("fail"), [](const QVariantList& arguments, ScriptCall&) -> QVariant {
            const QString message = arguments.value(1).toString();
            throw ScriptError(arguments.value(0).toInt(), message.isEmpty() ? std::nullopt : std::optional(message));
        });
        backend->addHandler(
            QStringLiteral("crash"), [](const QVariantList&, ScriptCall&) -> QVariant { throw std::runtime_error("backend fell over"); });
        backend->addHandler(QStringLiteral("slowAdd"), [this](const QVariantList& arguments, ScriptCall& call) -> QVariant {
            const QString name = arguments.value(0).toString();
            std::unique_lock lock(m_mutex);
            ++m_started;
            // Wake on release, and poll for abandonment: the call signals its
            // own condition, not ours. Timed on the steady clock, as the
            // call's own wait (ScriptCall.h), which a shifted wall clock leaves alone.
            while (!m_released && !call.isAbandoned())
                m_changed.wait_for(lock, std::chrono::milliseconds(5));
            if (call.isAbandoned()) {
                m_sawAbandonment = true;
                m_rolledBack.append(name);
                throw ScriptError(ScriptError::userCanceled, QStringLiteral("Caller gave up."));
            }
            m_items.append(name);
            return QStringLiteral("ok");
        });
        return backend;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    bool m_sawAbandonment = false;
    int m_started = 0;
    QStringList m_items;
    QStringList m_rolledBack;
};

} // namespace vantle::test
