#include "CoreModels/CalendarEvent.h"
#include "CoreModels/DecodingError.h"
#include "CoreModels/ListIcon.h"
#include "CoreModels/NoteDocument.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Decodes in both date forms; a decoded value must encode and read back equal.
template<class T> void decode(std::string_view text)
{
    for (const auto& coding : { vantle::JsonCoding::iso8601(), vantle::JsonCoding {} }) {
        try {
            const T value = vantle::decodeJsonText<T>(text, coding);
            const T again = vantle::decodeJson<T>(vantle::encodeJson(value, coding), coding);
            // The ISO form keeps whole seconds only, so only the exact form must match.
            if (coding.dates == vantle::JsonDateForm::secondsSinceReferenceDate && !(again == value))
                __builtin_trap();
        } catch (const vantle::VantleError&) { }
    }
}

} // namespace

// Arbitrary bytes as stored note bodies, event snapshots and list icons: decoding either
// yields a value or a decoding error, never a crash or a leak.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decode<vantle::NoteDocument>(text);
    decode<vantle::CalendarEvent>(text);
    decode<vantle::ListIcon>(text);
    return 0;
}
