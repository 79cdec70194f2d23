#pragma once

#include "CoreModels/VantleError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vantle {

// Reads one gzip member (RFC 1952) as the notes store keeps bodies and
// mergeable data: the header is parsed here and only the raw DEFLATE stream is
// handed to zlib. The trailer's CRC-32 and size are not checked (the store's
// writer is trusted for them, and a wrong trailer must not hide a note).
class GzipCodec
{
public:
    enum class Error {
        notGzip, // too short, or the magic bytes are wrong
        truncated, // the header runs past the data or leaves no room for the trailer
        decodeFailed, // the DEFLATE stream does not inflate, or inflates past the size cap
    };

    class Failure : public VantleError
    {
    public:
        explicit Failure(Error error)
            : m_error(error)
        { }
        [[nodiscard]] Error error() const { return m_error; }
        // The case name; the loader writes it into its own message.
        [[nodiscard]] QString errorDescription() const override { return name(m_error); }

    private:
        Error m_error;
    };

    // A body is a few hundred kilobytes at most; the cap turns a compression
    // bomb into a decode failure instead of exhausted memory.
    static constexpr qsizetype defaultMaxInflatedSize = qsizetype(64) * 1024 * 1024;

    // The bytes the member compresses. Throws Failure.
    [[nodiscard]] static QByteArray gunzip(QByteArrayView blob, qsizetype maxInflatedSize = defaultMaxInflatedSize);

    // "notGzip", "truncated" or "decodeFailed".
    [[nodiscard]] static QString name(Error error);
};

} // namespace vantle
