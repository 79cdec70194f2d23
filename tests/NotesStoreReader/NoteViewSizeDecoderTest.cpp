#include "NotesStoreReader/NoteViewSizeDecoder.h"

#include <gtest/gtest.h>

using namespace vantle;
using ViewSize = NoteAttachment::ViewSize;

TEST(NoteViewSizeDecoder, ByteTable)
{
    struct Case {
        const char* hex;
        std::optional<ViewSize> expected;
    };
    const Case cases[] = {
        { "12020800", ViewSize::large }, { "12020802", ViewSize::small }, { "12020804", ViewSize::medium },
        { "12020806", std::nullopt }, // n = 3
        { "12020801", std::nullopt }, // n = -1
        { "080512020802", ViewSize::small }, // an outer field 1 is skipped
        { "1200", std::nullopt }, // empty embedded message
        { "1202100112020802", std::nullopt }, // no inner field 1; a later outer field 2 is not examined
        { "12050802", std::nullopt }, // length beyond the end
        { "0b12020802", std::nullopt }, // wire type 3 before field 2
        { "", std::nullopt }, { "0d0102030412020804", ViewSize::medium }, // a fixed32 field skipped
        { "090102030405060708120408001002", ViewSize::large }, // fixed64 skipped; inner field 2 after the size
        { "1204100108021202080a", ViewSize::small }, // an inner varint field skipped
        { "12030a0000", std::nullopt }, // inner field 1 as length-delimited is not the size
        { "1203090102", std::nullopt }, // inner fixed64 running off the end
        { "100112020802", ViewSize::small }, // outer field 2 as a varint is skipped
        { "12020880", std::nullopt }, // varint cut short
        { "120b08ffffffffffffffffff01", std::nullopt }, // ten-byte varint: a huge n, no size
        { "120c088080808080808080808001", std::nullopt }, // eleven-byte varint
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteViewSizeDecoder::decode(QByteArray::fromHex(c.hex)), c.expected) << c.hex;
}
