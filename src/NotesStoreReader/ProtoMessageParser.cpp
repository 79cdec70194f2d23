/*
 * Parses a message with libprotobuf and, by a separate walk over the same bytes, works out which
 * kind of error to report. The walk runs first and stops at its first failure; it throws
 * WalkFailure to leave any depth of recursion, and check() turns that into a return value. parse()
 * then lets libprotobuf decide, except for invalid UTF-8, which is refused on the walk's word
 * alone. The walk stores no field values; it only moves through the bytes and tests them.
 */
#include "NotesStoreReader/ProtoMessageParser.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <cstdint>

namespace vantle {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using Kind = ProtoParseError::Kind;

// These are the low three bits of a tag. The enum is unscoped so that it compares directly with
// those bits.
enum WireType : std::uint32_t { varintType = 0, fixed64Type = 1, lengthType = 2, startGroupType = 3, endGroupType = 4, fixed32Type = 5 };

struct WalkFailure {
    Kind kind;
};

[[noreturn]] void fail(Kind kind)
{
    throw WalkFailure { kind };
}

// Gives the wire type a declared field must arrive with; the default covers the varint kinds, such
// as int32, bool and enum.
WireType wireTypeOf(const FieldDescriptor& field)
{
    switch (field.type()) {
    case FieldDescriptor::TYPE_DOUBLE:
    case FieldDescriptor::TYPE_FIXED64:
    case FieldDescriptor::TYPE_SFIXED64:
        return fixed64Type;
    case FieldDescriptor::TYPE_FLOAT:
    case FieldDescriptor::TYPE_FIXED32:
    case FieldDescriptor::TYPE_SFIXED32:
        return fixed32Type;
    case FieldDescriptor::TYPE_STRING:
    case FieldDescriptor::TYPE_BYTES:
    case FieldDescriptor::TYPE_MESSAGE:
        return lengthType;
    case FieldDescriptor::TYPE_GROUP:
        return startGroupType;
    default:
        return varintType;
    }
}

// Strict UTF-8 as libprotobuf's proto3 check defines it: shortest forms only,
// no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const std::uint8_t* p, const std::uint8_t* end)
{
    while (p < end) {
        const std::uint8_t lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        // The range allowed for the second byte, narrowed after four of the lead bytes: E0 80 80
        // is an overlong form, ED A0 80 would be the surrogate U+D800, and F4 90 80 80 would be
        // U+110000.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            extra = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            extra = 2;
            if (lead == 0xe0)
                low = 0xa0;
            else if (lead == 0xed)
                high = 0x9f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            extra = 3;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f;
        } else {
            return false;
        }
        // The character needs extra + 1 bytes: with E2 82 at the end, extra is 2 and only 2 bytes
        // are left.
        if (end - p <= extra)
            return false;
        if (p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= extra; ++i) {
            if (p[i] < 0x80 || p[i] > 0xbf)
                return false;
        }
        p += extra + 1;
    }
    return true;
}

// Mirrors the limits of libprotobuf's parser (3.21): tags of at most five
// bytes, varints of at most ten, lengths of at most five bytes and below 2 GiB.
class WireWalk
{
public:
    // Moves p past the varint. Running out of input is truncated, while maxBytes bytes that all
    // carry the continuation bit are malformed.
    std::uint64_t varint(const std::uint8_t*& p, const std::uint8_t* end, int maxBytes)
    {
        std::uint64_t value = 0;
        for (int i = 0; i < maxBytes; ++i) {
            if (p == end)
                fail(Kind::truncated);
            const std::uint8_t byte = *p++;
            value |= std::uint64_t(byte & 0x7f) << (7 * i);
            if (byte < 0x80)
                return value;
        }
        fail(Kind::malformedProtobuf);
    }

    std::uint64_t length(const std::uint8_t*& p, const std::uint8_t* end)
    {
        const std::uint64_t size = varint(p, end, 5);
        // Tested before the remaining input, so an impossible length is malformed even when the
        // data is also too short.
        if (size > std::uint64_t(INT_MAX - 16))
            fail(Kind::malformedProtobuf);
        if (size > std::uint64_t(end - p))
            fail(Kind::truncated);
        return size;
    }

    static void skip(const std::uint8_t*& p, const std::uint8_t* end, std::ptrdiff_t count)
    {
        if (end - p < count)
            fail(Kind::truncated);
        p += count;
    }

    // Walks the fields of one message (`type`) or of one group inside an
    // undeclared field (`type` null, `groupTag` its start tag) up to `end`.
    const std::uint8_t* fields(const std::uint8_t* p, const std::uint8_t* end, const Descriptor* type, int depth, std::uint32_t groupTag)
    {
        while (p < end) {
            const auto tag = static_cast<std::uint32_t>(varint(p, end, 5));
            const std::uint32_t wire = tag & 7;
            const std::uint32_t number = tag >> 3;
            if (wire == endGroupType) {
                // An end tag is its start tag plus one, as wire type 4 follows 3: field 3 opens
                // with 27 and closes with 28. Outside a group groupTag is 0, so an end tag is
                // malformed there.
                if (groupTag != 0 && tag == groupTag + 1)
                    return p;
                fail(Kind::malformedProtobuf);
            }
            if (number == 0)
                fail(Kind::malformedProtobuf);
            const FieldDescriptor* field = type ? type->FindFieldByNumber(static_cast<int>(number)) : nullptr;
            if (field && wireTypeOf(*field) != wire)
                field = nullptr; // a declared number with another wire type is kept as undeclared
            switch (wire) {
            case varintType:
                varint(p, end, 10);
                break;
            case fixed64Type:
                skip(p, end, 8);
                break;
            case fixed32Type:
                skip(p, end, 4);
                break;
            case lengthType: {
                const auto size = static_cast<std::ptrdiff_t>(length(p, end));
                if (field && field->type() == FieldDescriptor::TYPE_MESSAGE) {
                    if (depth >= ProtoMessageParser::maxDepth)
                        fail(Kind::messageDepthLimit);
                    // The nested walk ends at p + size, so an inner field that runs past its own
                    // message is truncated even if the outer one has more bytes.
                    fields(p, p + size, field->message_type(), depth + 1, 0);
                } else if (field && field->type() == FieldDescriptor::TYPE_STRING && !isValidUtf8(p, p + size)) {
                    fail(Kind::invalidUTF8);
                }
                p += size;
                break;
            }
            case startGroupType:
                // Messages and groups share one depth count: the root is 0, depth 100 is accepted
                // and a further level fails.
                if (depth >= ProtoMessageParser::maxDepth)
                    fail(Kind::messageDepthLimit);
                // A group carries no length, so the walk itself finds its end and returns the
                // position after the end tag.
                p = fields(p, end, nullptr, depth + 1, tag);
                break;
            default:
                fail(Kind::malformedProtobuf);
            }
        }
        if (groupTag != 0)
            fail(Kind::truncated); // the group was never closed
        return p;
    }
};

} // namespace

std::optional<ProtoParseError::Kind> ProtoMessageParser::check(QByteArrayView bytes, const Descriptor& type)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.data());
    try {
        WireWalk().fields(begin, begin + bytes.size(), &type, 0, 0);
    } catch (const WalkFailure& failure) {
        return failure.kind;
    }
    return std::nullopt;
}

void ProtoMessageParser::parse(QByteArrayView bytes, google::protobuf::Message& message)
{
    message.Clear();
    // ParseFromArray takes an int, so a larger size has to be refused before the cast.
    if (bytes.size() > INT_MAX)
        throw ProtoParseError(Kind::malformedProtobuf);
    const auto failure = check(bytes, *message.GetDescriptor());
    if (failure == Kind::invalidUTF8)
        throw ProtoParseError(*failure);
    const bool parsed = message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    // The walk may have found nothing where the parser refuses, for instance over a missing
    // required field; that is reported as malformed.
    if (!parsed)
        throw ProtoParseError(failure.value_or(Kind::malformedProtobuf));
    // A walk that fails where libprotobuf succeeds would be a fault of the
    // walk's mirror of the parser; the runtime's judgement stands.
}

} // namespace vantle
