#pragma once

#include "NotesStoreReader/ProtoMessageParser.h"

#include <google/protobuf/message.h>

#include <QByteArrayView>

#include <cstdio>
#include <cstdlib>

namespace vantle::fuzz {

// The wire walk names failures for libprotobuf; it must never call valid what
// libprotobuf rejects, nor reject what libprotobuf parses (UTF-8 aside, which
// only the walk checks).
inline void expectWalkAgreesWithLibprotobuf(QByteArrayView bytes, google::protobuf::Message& scratch)
{
    const auto failure = ProtoMessageParser::check(bytes, *scratch.GetDescriptor());
    scratch.Clear();
    const bool parsed = scratch.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
    if (failure == ProtoParseError::Kind::invalidUTF8)
        return;
    if (parsed == failure.has_value()) {
        std::fprintf(stderr, "wire walk (%s) and libprotobuf (%s) disagree\n",
            failure ? ProtoParseError::name(*failure).toUtf8().constData() : "valid", parsed ? "parsed" : "failed");
        std::abort();
    }
}

} // namespace vantle::fuzz
