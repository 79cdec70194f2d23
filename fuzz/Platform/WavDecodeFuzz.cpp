// Any bytes handed to the sound engine as a WAV file: decoding never reads
// out of bounds and what it returns holds whole frames.
#include "Platform/Audio/PCMAudio.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto decoded = vantle::PCMAudio::decode(bytes)) {
        if (decoded->channels <= 0 || decoded->samples.size() % static_cast<std::size_t>(decoded->channels) != 0)
            std::abort();
    }
    return 0;
}
