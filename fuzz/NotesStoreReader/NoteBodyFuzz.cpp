/*
 * Checks the wire walk against libprotobuf first, then parses the same bytes into a message of its
 * own and decodes that into paragraphs of runs. Bytes the parser refuses end the run early, so the
 * decoder sees only bodies that parsed.
 */
#include "NotesStoreReader/NoteBodyDecoder.h"
#include "NotesStoreReader/ProtoMessageParser.h"

#include "NoteStoreProto.pb.h"
#include "WireAgreement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Arbitrary bytes as an inflated note body: parse, then decode with a lookup
// that answers some identifiers with metadata.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NoteStoreProto scratch;
    vantle::fuzz::expectWalkAgreesWithLibprotobuf(bytes, scratch);

    // Kept apart from scratch, which the agreement check has already filled from the same bytes.
    NoteStoreProto body;
    try {
        vantle::ProtoMessageParser::parse(bytes, body);
    } catch (const vantle::ProtoParseError&) {
        return 0;
    }
    const vantle::NoteBodyDecoder::AttachmentLookup lookup
        = [](const QString& identifier) -> std::optional<vantle::NoteBodyDecoder::AttachmentMetadata> {
        // The length decides, so an identifier gets the same answer each time: "ab" has metadata
        // with a one-cell table, "abc" has none, and an empty one counts as even.
        if (identifier.size() % 2)
            return std::nullopt;
        vantle::NoteBodyDecoder::AttachmentMetadata meta;
        meta.typeUTI = identifier;
        meta.altText = identifier;
        meta.table = vantle::NoteTable({ { identifier } }, std::nullopt, std::nullopt);
        return meta;
    };
    const auto decoded = vantle::NoteBodyDecoder::decode(body, lookup);
    for (const vantle::NoteParagraph& paragraph : decoded.document.paragraphs) {
        for (const vantle::NoteRun& run : paragraph.runs) {
            if (run.text.contains(QChar(u'\n')) || run.text.contains(QChar(0xFFFC)))
                std::abort(); // line feeds and attachment marks never stay inside a run
        }
    }
    return 0;
}
