#include "Platform/SerialQueue.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QObject>

namespace vantle {

namespace {
thread_local const SerialQueue* t_currentQueue = nullptr;
// The coroutines of this thread suspended on a queue's job, not yet resumed.
thread_local int t_awaiting = 0;
} // namespace

SerialQueue::SerialQueue(QString label)
    : m_label(std::move(label))
{
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1); // keep the one thread: libraries with thread affinity live on it
    m_pool.setObjectName(m_label);
}

SerialQueue::~SerialQueue()
{
    m_pool.waitForDone();
}

bool SerialQueue::isCurrent() const
{
    return t_currentQueue == this;
}

void SerialQueue::dispatch(std::function<void()> job)
{
    start(std::move(job));
}

void SerialQueue::start(std::function<void()> job)
{
    m_pool.start([this, job = std::move(job)] {
        const SerialQueue* previous = t_currentQueue;
        t_currentQueue = this;
        job();
        t_currentQueue = previous;
    });
}

QObject* SerialQueue::threadContext()
{
    // One context object per thread that awaits a queue: resumption is posted
    // to it, so the coroutine continues on the thread it suspended on.
    thread_local std::unique_ptr<QObject> context;
    if (!context)
        context = std::make_unique<QObject>();
    return context.get();
}

void SerialQueue::noteAwaiting()
{
    ++t_awaiting;
}

void SerialQueue::resumeOn(const QPointer<QObject>& context, std::coroutine_handle<> handle)
{
    if (!context)
        return; // the awaiting thread has gone; nobody is left to resume
    QMetaObject::invokeMethod(
        context.data(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

void SerialQueue::resumeAwaiting(const QPointer<QObject>& context, std::coroutine_handle<> handle)
{
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context.data(),
        [handle] {
            --t_awaiting;
            handle.resume();
        },
        Qt::QueuedConnection);
}

bool SerialQueue::settle(std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    for (;;) {
        QCoreApplication::sendPostedEvents();
        if (t_awaiting <= 0)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}

} // namespace vantle
