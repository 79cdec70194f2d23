// The feedback service's three reply bodies (a list, a submission's answer,
// a refusal) over arbitrary bytes, with the dates they carry: a decode
// either fails or yields only valid instants, and never throws.
#include "FeatureUI/Feedback/FeedbackProtocol.h"

#include <cstddef>
#include <cstdint>

namespace {

void checkEntry(const vantle::FeedbackEntry& entry)
{
    if (!entry.createdAt.isValid() || entry.createdAt.timeSpec() != Qt::UTC)
        __builtin_trap();
}

void checkAllowance(const vantle::FeedbackAllowance& allowance)
{
    if (allowance.resetsAt && !allowance.resetsAt->isValid())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace vantle::FeedbackProtocol;
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto list = decodeList(body)) {
        for (const vantle::FeedbackEntry& entry : list->entries)
            checkEntry(entry);
        checkAllowance(list->allowance);
    }
    if (const auto submitted = decodeSubmit(body)) {
        checkEntry(submitted->entry);
        checkAllowance(submitted->allowance);
    }
    if (const auto refusal = decodeRefusal(body); refusal && refusal->resetsAt && !refusal->resetsAt->isValid())
        __builtin_trap();
    // The same bytes as one date.
    if (const auto date = parseDate(QString::fromUtf8(body)); date && !date->isValid())
        __builtin_trap();
    return 0;
}
