#include "SearchIndexing/VisibleReads.h"

#include "Platform/SerialQueue.h"

#include <utility>

namespace vantle {

VisibleReads::Hold::Hold(std::shared_ptr<VisibleReads> reads)
    : m_reads(std::move(reads))
{
    ++m_reads->m_held;
}

VisibleReads::Hold& VisibleReads::Hold::operator=(Hold&& other) noexcept
{
    if (this != &other) {
        if (m_reads)
            m_reads->release();
        m_reads = std::move(other.m_reads);
    }
    return *this;
}

VisibleReads::Hold::~Hold()
{
    if (m_reads)
        m_reads->release();
}

VisibleReads::Hold VisibleReads::hold()
{
    return Hold(shared_from_this());
}

void VisibleReads::release()
{
    if (--m_held > 0)
        return;
    // Through the event loop: the last hold often ends inside the read's own
    // coroutine, which should finish before a pass asks the store again.
    for (const std::coroutine_handle<> waiter : std::exchange(m_waiting, {}))
        SerialQueue::resumeOn(SerialQueue::threadContext(), waiter);
}

} // namespace vantle
