#include "RemindersStore/RemindersScriptBackend.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/CapturedTask.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"

#include <QMetaObject>

#include <QCoroTask>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

namespace vantle {

namespace {

struct Outcome {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr failure;
};

QCoro::Task<void> runAndReport(std::function<QCoro::Task<void>()> write, std::shared_ptr<Outcome> outcome)
{
    // Started inside a coroutine of its own, so a write that throws before
    // it returns its task is reported like one that fails later.
    QCoro::Task<void> writing = [](std::function<QCoro::Task<void>()> start) -> QCoro::Task<void> {
        QCoro::Task<void> pending = start();
        co_await std::move(pending);
    }(std::move(write));
    const Captured<void> wrote = co_await captured(std::move(writing));
    {
        const std::lock_guard lock(outcome->mutex);
        outcome->failure = wrote.error;
        outcome->done = true;
    }
    outcome->finished.notify_all();
}

// Handlers run on the script queue's thread, but the store resumes its callers
// on their own thread and announces its writes from there, so the write is
// started on the store's thread and this one waits for it to end.
void writeOnStoreThread(CalendarStore& store, std::function<QCoro::Task<void>()> write)
{
    auto outcome = std::make_shared<Outcome>();
    QMetaObject::invokeMethod(
        &store,
        [write = std::move(write), outcome]() mutable {
            // The task finishes on its own once started; its handle may go.
            QCoro::Task<void> started = runAndReport(std::move(write), outcome);
            Q_UNUSED(started);
        },
        Qt::QueuedConnection);
    std::unique_lock lock(outcome->mutex);
    outcome->finished.wait(lock, [&] { return outcome->done; });
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
}

} // namespace

std::shared_ptr<ScriptBackend> RemindersScriptBackend::make(CalendarStore& store)
{
    auto backend = std::make_shared<ScriptBackend>(QStringLiteral("Reminders"));
    backend->addHandler(QStringLiteral("setFlagged"), [&store](const QVariantList& arguments, ScriptCall&) {
        if (arguments.size() != 2)
            throw ScriptError(ScriptError::wrongArgumentCount);
        QString identifier = arguments.at(0).toString();
        const QString prefix = QStringLiteral("x-apple-reminder://");
        if (identifier.startsWith(prefix))
            identifier.remove(0, prefix.size());
        const bool flagged = arguments.at(1).toBool();
        try {
            writeOnStoreThread(store, [&store, identifier, flagged] { return store.setFlagged(identifier, flagged); });
        } catch (const CalendarStoreError& error) {
            if (error.kind() == CalendarStoreError::Kind::notFound)
                throw ScriptError(ScriptError::objectNotFound, error.errorDescription());
            throw ScriptError(-10000, error.errorDescription());
        }
        return QVariant(true);
    });
    return backend;
}

void RemindersScriptBackend::registerWith(ScriptHost& host, CalendarStore& store)
{
    host.registerBackend(make(store));
}

} // namespace vantle
