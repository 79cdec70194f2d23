/*
 * Maps each failure kind to its fixed name; the depth kind leaves the switch so that the function
 * ends in a return on every path.
 */
#include "NotesStoreReader/ProtoParseError.h"

namespace vantle {

QString ProtoParseError::name(Kind kind)
{
    switch (kind) {
    case Kind::truncated:
        return QStringLiteral("truncated");
    case Kind::malformedProtobuf:
        return QStringLiteral("malformedProtobuf");
    case Kind::invalidUTF8:
        return QStringLiteral("invalidUTF8");
    case Kind::messageDepthLimit:
        break;
    }
    return QStringLiteral("messageDepthLimit");
}

} // namespace vantle
