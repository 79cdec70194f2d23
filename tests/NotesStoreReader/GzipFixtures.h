/*
 * Makes gzip test data in memory with zlib. gzip() writes a whole member in one deflate call, and
 * rawDeflate() cuts the bare stream out of such a member by fixed offsets, which works because it
 * asks for no optional header fields. A zlib failure is thrown as std::runtime_error, so a broken
 * fixture isn't mistaken for a decoder result.
 */
#pragma once

#include <QByteArray>

#include <optional>
#include <stdexcept>

#include <zlib.h>

namespace vantle::test {

// Header fields to ask zlib's gzip writer for (deflateSetHeader).
struct GzipHeader {
    std::optional<QByteArray> name;
    std::optional<QByteArray> comment;
    std::optional<QByteArray> extra;
    bool headerCrc = false;
};

// A gzip member as a standard writer makes it.
inline QByteArray gzip(const QByteArray& data, const GzipHeader& header = {})
{
    z_stream stream {};
    // 15 is the window size as a power of two; adding 16 makes zlib write a gzip wrapper instead
    // of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    gz_header head {};
    // These copies have to live until deflate has run, because gz_header only holds raw pointers
    // into them.
    QByteArray name = header.name.value_or(QByteArray());
    QByteArray comment = header.comment.value_or(QByteArray());
    QByteArray extra = header.extra.value_or(QByteArray());
    // A pointer left null makes zlib omit the field, so an absent value differs from an empty one.
    if (header.name)
        head.name = reinterpret_cast<Bytef*>(name.data()); // QByteArray keeps a terminating zero
    if (header.comment)
        head.comment = reinterpret_cast<Bytef*>(comment.data());
    if (header.extra) {
        head.extra = reinterpret_cast<Bytef*>(extra.data());
        head.extra_len = static_cast<uInt>(extra.size());
    }
    head.hcrc = header.headerCrc ? 1 : 0;
    deflateSetHeader(&stream, &head);
    // Must hold the whole member: deflate runs once, and any result but Z_STREAM_END throws.
    QByteArray out(
        static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size())) + 64 + name.size() + comment.size() + extra.size()),
        Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const auto written = static_cast<qsizetype>(stream.total_out);
    // Comes before the check so that zlib's state is released on the throwing path too.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate");
    out.truncate(written);
    return out;
}

// The raw DEFLATE stream of `data` (no header, no trailer).
inline QByteArray rawDeflate(const QByteArray& data)
{
    const QByteArray member = gzip(data);
    // Drops 10 header bytes and 8 trailer bytes: a 100-byte member leaves 82.
    return member.mid(10, member.size() - 18);
}

} // namespace vantle::test
