#include "NotesStoreReader/GzipCodec.h"

#include <cstddef>
#include <cstdint>

// Arbitrary bytes as a stored body: gunzip either inflates or names a failure.
// A smaller cap than the reader's keeps each run fast; the capping path is the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        (void)vantle::GzipCodec::gunzip(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), 4 * 1024 * 1024);
    } catch (const vantle::GzipCodec::Failure&) { }
    return 0;
}
