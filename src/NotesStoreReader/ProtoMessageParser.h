#pragma once

#include "NotesStoreReader/ProtoParseError.h"

#include <QByteArrayView>

#include <optional>

namespace google::protobuf {
class Descriptor;
class Message;
} // namespace google::protobuf

namespace vantle {

// Parses the store's proto2 messages with libprotobuf and names the failure.
// libprotobuf only says whether a parse worked, and in proto2 it accepts
// strings that are not UTF-8; a walk of the wire format against the message's
// descriptor supplies both the failure kind and the UTF-8 check.
class ProtoMessageParser
{
public:
    // Nesting allowed below the root message, as libprotobuf's default.
    static constexpr int maxDepth = 100;

    // Clears `message` and fills it from `bytes` (undeclared fields kept).
    // Throws ProtoParseError; on failure `message` holds nothing usable.
    static void parse(QByteArrayView bytes, google::protobuf::Message& message);

    // The first failure a walk of `bytes` as a `type` meets, nothing when the
    // bytes are a valid message. Knows the field types the store's schemas use
    // (no packed or group fields are declared there); groups in undeclared
    // fields are walked as libprotobuf does.
    [[nodiscard]] static std::optional<ProtoParseError::Kind> check(QByteArrayView bytes, const google::protobuf::Descriptor& type);
};

} // namespace vantle
