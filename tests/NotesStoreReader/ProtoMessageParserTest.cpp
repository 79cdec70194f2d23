/*
 * Feeds hand-built bytes to ProtoMessageParser::parse and checks both what it accepts and how it
 * fails, for the root messages NoteStoreProto and MergableDataProto. Two template helpers wrap the
 * parser: one turns a ProtoParseError into its kind, the other lets the error escape and returns
 * the filled message. The schema tests then read fields back through the generated accessors, so a
 * wrong field number or type shows up as a missing or wrong value. The failure tests compare error
 * kinds, and most of their inputs also go through libprotobuf's own parser as a cross-check.
 */
#include "NotesStoreReader/ProtoMessageParser.h"

#include "MessageBuilders.h"
#include "WireBytes.h"

#include <google/protobuf/unknown_field_set.h>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::WireBytes;
using ParseKind = ProtoParseError::Kind;

namespace {

// Message appears only in the body, so callers must name it. An empty result means the bytes
// parsed. Only ProtoParseError is caught; another exception would reach GoogleTest and fail the
// test.
template<class Message> std::optional<ParseKind> failureOf(const QByteArray& bytes)
{
    Message message;
    try {
        ProtoMessageParser::parse(bytes, message);
    } catch (const ProtoParseError& error) {
        return error.kind();
    }
    return std::nullopt;
}

// For bytes that are expected to parse: a ProtoParseError is not caught here and ends the calling
// test as a failure.
template<class Message> Message parsed(const QByteArray& bytes)
{
    Message message;
    ProtoMessageParser::parse(bytes, message);
    return message;
}

// `levels` groups nested inside an undeclared field of the root.
QByteArray nestedGroups(int levels)
{
    // Wire type 3 opens a group and 4 closes it. All levels use field 7, so each closing key
    // matches the group it ends: two levels give 3b 3b 3c 3c.
    WireBytes bytes;
    for (int i = 0; i < levels; ++i)
        bytes.key(7, 3);
    for (int i = 0; i < levels; ++i)
        bytes.key(7, 4);
    return bytes;
}

// A ten-byte varint of a negative int32.
QByteArray negative(int value)
{
    // Sign extension to 64 bits is what makes the varint ten bytes long: -5 becomes fb, eight
    // times ff, then 01. A value of zero or more would come out shorter.
    return WireBytes::varintBytes(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
}

} // namespace

TEST(NoteStoreSchema, FieldNumbersReadAsDeclared)
{
    // document(2) > note(3) > note_text(2), attribute_run(5) > length(1),
    // paragraph_style(2) > indent_amount(4) as a ten-byte negative varint,
    // plus an undeclared field 4 in the run.
    const QByteArray runBytes = WireBytes()
                                    .key(1, 0)
                                    .raw(negative(-5))
                                    .message(2, WireBytes().key(4, 0).raw(negative(-2)).varint(1, 101))
                                    .varint(4, 77)
                                    .varint(5, 3)
                                    .bytes(9, "https://example.com")
                                    .message(10, WireBytes().fixed32(1, 0))
                                    .message(12, WireBytes().bytes(1, "att-1").bytes(2, "public.jpeg"))
                                    .varint(14, 2);
    // The number 2 stands for a different field at each level here: the document in the root, a
    // varint inside the document and note_text inside the note.
    const QByteArray bytes = WireBytes().message(2, WireBytes().varint(2, 1).message(3, WireBytes().bytes(2, "abc").bytes(5, runBytes)));
    const auto proto = parsed<NoteStoreProto>(bytes);
    ASSERT_TRUE(proto.has_document());
    const Note& note = proto.document().note();
    EXPECT_EQ(note.note_text(), "abc");
    ASSERT_EQ(note.attribute_run_size(), 1);
    const AttributeRun& run = note.attribute_run(0);
    // The ten-byte varint is cut to its low 32 bits on reading, which gives -5 again.
    EXPECT_EQ(run.length(), -5);
    EXPECT_EQ(run.paragraph_style().indent_amount(), -2);
    EXPECT_EQ(run.paragraph_style().style_type(), 101);
    EXPECT_EQ(run.font_weight(), 3);
    EXPECT_EQ(run.link(), "https://example.com");
    // The colour message carries a single fixed32 of zero, so this tests that the field is
    // present, not what it holds.
    EXPECT_TRUE(run.has_color());
    EXPECT_EQ(run.attachment_info().attachment_identifier(), "att-1");
    EXPECT_EQ(run.attachment_info().type_uti(), "public.jpeg");
    EXPECT_EQ(run.emphasis_style(), 2);
    EXPECT_FALSE(run.has_underlined());
    // The undeclared field 4 is kept, as raw wire data.
    const auto& unknown = run.GetReflection()->GetUnknownFields(run);
    // Exactly one unknown field also proves that fields 1, 2, 5, 9, 10, 12 and 14 are declared in
    // the run with the wire types used above, because a mismatch would land in this set too.
    ASSERT_EQ(unknown.field_count(), 1);
    EXPECT_EQ(unknown.field(0).number(), 4);
}

TEST(NoteStoreSchema, RepeatedAndRepeatedSingularFields)
{
    // Empty input is a valid message with nothing set.
    EXPECT_FALSE(parsed<NoteStoreProto>({}).has_document());
    // Text and runs alternate on purpose. A singular field that occurs twice keeps its last value,
    // while a repeated field collects its elements in wire order even when other fields stand
    // between them.
    const QByteArray note
        = WireBytes().bytes(2, "first").bytes(5, WireBytes().varint(1, 1)).bytes(2, "second").bytes(5, WireBytes().varint(1, 2));
    const auto proto = parsed<NoteStoreProto>(WireBytes().message(2, WireBytes().message(3, WireBytes().raw(note))));
    EXPECT_EQ(proto.document().note().note_text(), "second");
    ASSERT_EQ(proto.document().note().attribute_run_size(), 2);
    EXPECT_EQ(proto.document().note().attribute_run(0).length(), 1);
    EXPECT_EQ(proto.document().note().attribute_run(1).length(), 2);
}

TEST(NoteStoreSchema, FailureNames)
{
    // Eleven bytes: 12 09, 1a 07, 12 05 and the five letters. Dropping two leaves an outer length
    // of 9 with only 7 bytes behind it, hence truncated.
    const QByteArray valid = WireBytes().message(2, WireBytes().message(3, WireBytes().bytes(2, "hello")));
    struct Case {
        const char* label;
        QByteArray bytes;
        std::optional<ParseKind> expected;
    };
    // An empty expectation means the bytes must parse. Running out of input is truncated, as with
    // a lone 80 or an unclosed group, while bytes that no continuation could repair are malformed,
    // as with a varint whose tenth byte still has its continuation bit. The literal holding ff is
    // split because a hex escape swallows all hex digits after it, and b is one.
    const Case cases[] = {
        { "cut inside a field", valid.left(valid.size() - 2), ParseKind::truncated },
        { "cut between top-level fields", valid + WireBytes().varint(9, 1).data(), std::nullopt },
        { "varint cut short", WireBytes().key(9, 0).raw({ 0x80 }), ParseKind::truncated },
        { "length past the end", WireBytes().key(9, 2).raw({ 0x05, 0x01 }), ParseKind::truncated },
        { "invalid UTF-8 in note_text",
            WireBytes().message(2,
                WireBytes().message(3,
                    WireBytes().bytes(2,
                        "a\xff"
                        "b"))),
            ParseKind::invalidUTF8 },
        { "surrogate encoded in UTF-8", WireBytes().message(2, WireBytes().message(3, WireBytes().bytes(2, "\xed\xa0\x80"))),
            ParseKind::invalidUTF8 },
        { "invalid UTF-8 in undeclared bytes is fine", WireBytes().bytes(9, "\xff\xfe"), std::nullopt },
        { "invalid UTF-8 in checklist uuid bytes is fine",
            WireBytes().message(2,
                WireBytes().message(3, WireBytes().bytes(5, WireBytes().message(2, WireBytes().message(5, WireBytes().bytes(1, "\xff")))))),
            std::nullopt },
        { "wire type 7", WireBytes().key(9, 7), ParseKind::malformedProtobuf },
        { "field number 0", WireBytes().raw({ 0x00 }), ParseKind::malformedProtobuf },
        { "end group outside a group", WireBytes().key(9, 4), ParseKind::malformedProtobuf },
        { "group closed with another number", WireBytes().key(9, 3).key(8, 4), ParseKind::malformedProtobuf },
        { "eleven-byte varint", WireBytes().key(9, 0).raw({ 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01 }),
            ParseKind::malformedProtobuf },
        { "group never closed", WireBytes().key(9, 3).varint(1, 1), ParseKind::truncated },
        { "100 nested groups", nestedGroups(100), std::nullopt },
        { "101 nested groups", nestedGroups(101), ParseKind::messageDepthLimit },
    };
    for (const Case& c : cases) {
        // The label names the failing row, since all rows share this line.
        EXPECT_EQ(failureOf<NoteStoreProto>(c.bytes), c.expected) << c.label;
        // Apart from UTF-8, the walk and libprotobuf agree on what parses.
        if (c.expected != ParseKind::invalidUTF8) {
            NoteStoreProto raw;
            // libprotobuf reports only success or failure, so the kind is not compared. Its
            // default recursion limit is 100, which is why the two nested-group rows agree as
            // well.
            EXPECT_EQ(raw.ParseFromArray(c.bytes.constData(), static_cast<int>(c.bytes.size())), !c.expected.has_value()) << c.label;
        }
    }
}

TEST(NoteStoreSchema, DepthCountsMessagesAndGroupsTogether)
{
    // Five message levels (document, note, run, paragraph style, checklist)
    // leave room for 95 groups inside the checklist.
    const auto inChecklist = [](int groups) {
        const QByteArray checklist = nestedGroups(groups);
        // The run and the checklist are written with bytes instead of message; both produce wire
        // type 2 with a length, so the parser sees no difference.
        return WireBytes().message(
            2, WireBytes().message(3, WireBytes().bytes(5, WireBytes().message(2, WireBytes().bytes(5, checklist)))));
    };
    // The root message itself takes no level: 5 + 95 = 100 is accepted and 5 + 96 = 101 is not.
    EXPECT_EQ(failureOf<NoteStoreProto>(inChecklist(95)), std::nullopt);
    EXPECT_EQ(failureOf<NoteStoreProto>(inChecklist(96)), ParseKind::messageDepthLimit);
}

TEST(MergeableDataSchema, FieldNumbersReadAsDeclared)
{
    // Paths in this entry: custom_map(13) > type(1) and map_entry(3) > key(1); ordered_set(16) >
    // ordering(1) > array(1) > attachment(2) > uuid(2). Field 7 is undeclared.
    const QByteArray entryA
        = WireBytes()
              .message(13, WireBytes().key(1, 0).raw(negative(-3)).message(3, WireBytes().key(1, 0).raw(negative(-1))))
              .message(16, WireBytes().message(1, WireBytes().message(1, WireBytes().message(2, WireBytes().varint(1, 0).bytes(2, "u")))))
              .varint(7, 1);
    // Paths in this entry: register_latest(1) > contents(2) > unsigned_integer_value(2),
    // string_value(4) and object_index(6); dictionary(6) > element(1) > value(2) >
    // object_index(6); note(10) > note_text(2).
    const QByteArray entryB
        = WireBytes()
              .message(1, WireBytes().message(2, WireBytes().varint(2, ~std::uint64_t(0)).bytes(4, "rtl").key(6, 0).raw(negative(-9))))
              .message(6, WireBytes().message(1, WireBytes().message(1, WireBytes().varint(6, 1)).message(2, WireBytes().varint(6, 2))))
              .message(10, WireBytes().bytes(2, "cell"));
    // Entries and UUID items alternate, yet each repeated field keeps its own indexes, so the
    // second UUID is item 1 although it is the fourth field written.
    const QByteArray data
        = WireBytes().bytes(3, entryA).bytes(6, "uuid-0").bytes(3, entryB).bytes(6, "uuid-1").bytes(4, "key").bytes(5, "type");
    const auto proto = parsed<MergableDataProto>(WireBytes().message(2, WireBytes().varint(2, 1).bytes(3, data)));
    const MergeableDataObjectData& graph = proto.mergable_data_object().mergeable_data_object_data();
    ASSERT_EQ(graph.mergeable_data_object_entry_size(), 2);
    ASSERT_EQ(graph.mergeable_data_object_uuid_item_size(), 2);
    EXPECT_EQ(graph.mergeable_data_object_uuid_item(0), "uuid-0");
    EXPECT_EQ(graph.mergeable_data_object_uuid_item(1), "uuid-1");
    EXPECT_EQ(graph.mergeable_data_object_key_item(0), "key");
    EXPECT_EQ(graph.mergeable_data_object_type_item(0), "type");
    const MergeableDataObjectEntry& a = graph.mergeable_data_object_entry(0);
    EXPECT_TRUE(a.has_custom_map());
    EXPECT_TRUE(a.has_ordered_set());
    EXPECT_EQ(a.custom_map().type(), -3);
    EXPECT_EQ(a.custom_map().map_entry(0).key(), -1);
    EXPECT_EQ(a.ordered_set().ordering().array().attachment(0).uuid(), "u");
    EXPECT_EQ(a.GetReflection()->GetUnknownFields(a).field_count(), 1);
    const MergeableDataObjectEntry& b = graph.mergeable_data_object_entry(1);
    // All 64 bits set must survive, which a signed or 32-bit field type would not allow.
    EXPECT_EQ(b.register_latest().contents().unsigned_integer_value(), ~std::uint64_t(0));
    EXPECT_EQ(b.register_latest().contents().string_value(), "rtl");
    EXPECT_EQ(b.register_latest().contents().object_index(), -9);
    EXPECT_EQ(b.dictionary().element(0).value().object_index(), 2);
    EXPECT_EQ(b.note().note_text(), "cell");

    const auto empty = parsed<MergableDataProto>({});
    EXPECT_FALSE(empty.has_mergable_data_object());
    // Accessors of unset submessages return default instances, so the chain can be followed
    // without checking each level.
    EXPECT_EQ(empty.mergable_data_object().mergeable_data_object_data().mergeable_data_object_entry_size(), 0);
    // A key item that is not UTF-8 fails the whole message.
    EXPECT_EQ(failureOf<MergableDataProto>(WireBytes().message(2, WireBytes().message(3, WireBytes().bytes(4, "\xc0\x80")))),
        ParseKind::invalidUTF8);
}
