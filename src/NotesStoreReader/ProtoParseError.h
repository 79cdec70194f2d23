#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

namespace vantle {

// Why a stored message did not parse. The names are the ones the loader puts
// into its error texts ("protobuf decode failed: truncated").
class ProtoParseError : public VantleError
{
public:
    enum class Kind {
        truncated, // the input ends inside a field
        malformedProtobuf, // an invalid tag, wire type or length
        invalidUTF8, // a string field that is not valid UTF-8
        messageDepthLimit, // nesting deeper than the parser allows
    };

    explicit ProtoParseError(Kind kind)
        : m_kind(kind)
    { }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] static QString name(Kind kind);
    [[nodiscard]] QString errorDescription() const override { return name(m_kind); }

private:
    Kind m_kind;
};

} // namespace vantle
