/*
 * Runs the bytes through the wire agreement check, parses them into a second message and decodes a
 * table from it. Both a parse error and a missing table are valid ends; only a table of uneven
 * shape aborts.
 */
#include "NotesStoreReader/NoteTableDecoder.h"
#include "NotesStoreReader/ProtoMessageParser.h"

#include "MergableDataProto.pb.h"
#include "WireAgreement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as an attachment's inflated mergeable data: parse, then
// decode; a table that comes back is always rectangular.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MergableDataProto scratch;
    vantle::fuzz::expectWalkAgreesWithLibprotobuf(bytes, scratch);

    MergableDataProto proto;
    try {
        vantle::ProtoMessageParser::parse(bytes, proto);
    } catch (const vantle::ProtoParseError&) {
        return 0;
    }
    const auto table = vantle::NoteTableDecoder::decode(proto);
    if (!table)
        return 0;
    // Row identifiers must match the rows one to one, or an identifier's index would point at the
    // wrong row.
    if (table->rowIDs().size() != table->rowCount())
        std::abort();
    for (const QStringList& row : table->rows()) {
        if (row.size() != table->columnCount())
            std::abort();
    }
    return 0;
}
