/*
 * Unpacks a gzip member in two steps: gunzip walks the variable-length header to find where the
 * compressed data starts, then inflateRaw runs zlib over what lies between header and trailer.
 * Output is collected in chunks and measured against the caller's cap before it is kept. Problems
 * surface as a Failure whose case tells a foreign blob, a header that does not fit and a broken
 * stream apart.
 */
#include "NotesStoreReader/GzipCodec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

namespace vantle {

namespace {

constexpr qsizetype fixedHeaderSize = 10;
constexpr qsizetype trailerSize = 8;

constexpr std::uint8_t flagHeaderCrc = 0x02;
constexpr std::uint8_t flagExtra = 0x04;
constexpr std::uint8_t flagName = 0x08;
constexpr std::uint8_t flagComment = 0x10;

// Goes through an unsigned type because plain char may be signed: 0x8b would then read as a
// negative number and never match the magic byte.
std::uint8_t byteAt(QByteArrayView blob, qsizetype index)
{
    return static_cast<std::uint8_t>(blob[index]);
}

// Position just past the zero byte that ends a name or comment starting at
// `pos`; the search may run into the trailer, as the header does not know
// where the compressed data ends.
qsizetype skipZeroTerminated(QByteArrayView blob, qsizetype pos)
{
    if (pos >= blob.size())
        throw GzipCodec::Failure(GzipCodec::Error::truncated);
    const auto begin = blob.begin() + pos;
    const auto zero = std::find(begin, blob.end(), '\0');
    if (zero == blob.end())
        throw GzipCodec::Failure(GzipCodec::Error::truncated);
    return (zero - blob.begin()) + 1;
}

// Negative window bits tell zlib to expect bare DLEFATE data with no header or trailer of its own.
// Returns at the stream's final block and ignores any input after it.
QByteArray inflateRaw(QByteArrayView data, qsizetype maxInflatedSize)
{
    z_stream stream {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw GzipCodec::Failure(GzipCodec::Error::decodeFailed);
    // Frees zlib's state on the normal return and on every throw below.
    struct End {
        z_stream* stream;
        ~End() { inflateEnd(stream); }
    } end { &stream };

    QByteArray out;
    std::array<char, 64 * 1024> chunk;
    const auto* next = reinterpret_cast<const Bytef*>(data.data());
    qsizetype remaining = data.size();
    for (;;) {
        // zlib counts in uInt; feed huge inputs in pieces.
        if (stream.avail_in == 0 && remaining > 0) {
            const auto piece = static_cast<uInt>(std::min<qsizetype>(remaining, UINT_MAX));
            stream.next_in = const_cast<Bytef*>(next);
            stream.avail_in = piece;
            next += piece;
            remaining -= piece;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = static_cast<qsizetype>(chunk.size()) - stream.avail_out;
        // Tested before appending, so `out` never grows past the cap; subtracting avoids a sum
        // that could overflow.
        if (produced > maxInflatedSize - out.size())
            throw GzipCodec::Failure(GzipCodec::Error::decodeFailed);
        out.append(chunk.data(), produced);
        if (result == Z_STREAM_END)
            return out;
        // Z_BUF_ERROR only means no progress was possible in this call, so the loop goes on unless
        // the input is used up as well.
        if (result != Z_OK && result != Z_BUF_ERROR)
            throw GzipCodec::Failure(GzipCodec::Error::decodeFailed);
        // No progress possible: the stream ended before its final block.
        if (stream.avail_in == 0 && remaining == 0 && produced == 0)
            throw GzipCodec::Failure(GzipCodec::Error::decodeFailed);
    }
}

} // namespace

QString GzipCodec::name(Error error)
{
    switch (error) {
    case Error::notGzip:
        return QStringLiteral("notGzip");
    case Error::truncated:
        return QStringLiteral("truncated");
    case Error::decodeFailed:
        break;
    }
    return QStringLiteral("decodeFailed");
}

QByteArray GzipCodec::gunzip(QByteArrayView blob, qsizetype maxInflatedSize)
{
    const qsizetype n = blob.size();
    if (n < fixedHeaderSize + trailerSize)
        throw Failure(Error::notGzip);
    if (byteAt(blob, 0) != 0x1f || byteAt(blob, 1) != 0x8b)
        throw Failure(Error::notGzip);

    // The optional fields have no index; they follow one another as extra, name, comment,
    // checksum, so these tests must keep that order for `pos` to be right.
    const std::uint8_t flags = byteAt(blob, 3);
    qsizetype pos = fixedHeaderSize;
    // The extra field starts with a two-byte little-endian length at offset 10. Length bytes 04 00
    // give 12 + 4 = 16 as the next position.
    if (flags & flagExtra)
        pos = 12 + (qsizetype(byteAt(blob, 10)) | (qsizetype(byteAt(blob, 11)) << 8));
    if (flags & flagName)
        pos = skipZeroTerminated(blob, pos);
    if (flags & flagComment)
        pos = skipZeroTerminated(blob, pos);
    if (flags & flagHeaderCrc)
        pos += 2;
    // Also catches an extra field or checksum that ran past the data, before the slice below is
    // taken.
    if (pos > n - trailerSize)
        throw Failure(Error::truncated);

    return inflateRaw(blob.sliced(pos, n - trailerSize - pos), maxInflatedSize);
}

} // namespace vantle
