#include "FeatureUI/Calendar/MonthDragPayload.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Arbitrary dropped text: a payload that reads is written back to a text
// that reads to the same payload.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto payload = vantle::MonthDragPayload::decoded(text);
    if (!payload)
        return 0;
    const auto again = vantle::MonthDragPayload::decoded(payload->encoded());
    if (!again || again->fromDay != payload->fromDay)
        __builtin_trap();
    return 0;
}
