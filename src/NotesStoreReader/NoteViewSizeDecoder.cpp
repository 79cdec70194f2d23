/*
 * Finds one number inside two nested protocol-buffer messages and maps it to a view size. A Reader
 * walks the outer message field by field until it meets the embedded one, then a second Reader
 * walks that slice for the size value. Fields that do not match are skipped by wire type, and the
 * first match decides the result.
 */
#include "NotesStoreReader/NoteViewSizeDecoder.h"

#include <cstdint>

namespace vantle {

namespace {

// A forward-only cursor over borrowed bytes, which must outlive it. The position never passes the
// end, but a failed read may have moved it, so the callers stop at the first failure.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    { }

    [[nodiscard]] bool atEnd() const { return m_position >= m_bytes.size(); }

    // One base-128 varint of at most ten bytes, the tenth giving bit 63 only.
    std::optional<std::uint64_t> varint()
    {
        std::uint64_t value = 0;
        for (int i = 0; i < 10; ++i) {
            if (atEnd())
                return std::nullopt;
            const auto byte = static_cast<std::uint8_t>(m_bytes[m_position++]);
            if (i == 9 && byte >= 0x80)
                return std::nullopt;
            // Seven bits per byte, lowest group first: AC 02 gives 0x2C plus 2 shifted left by 7,
            // which is 300.
            value |= std::uint64_t(byte & 0x7f) << (7 * i);
            if (byte < 0x80)
                return value;
        }
        return std::nullopt;
    }

    std::optional<QByteArrayView> lengthDelimited()
    {
        const auto length = varint();
        // Compared unsigned with what is left, before the cast, so a huge length cannot turn into
        // a negative count.
        if (!length || *length > std::uint64_t(m_bytes.size() - m_position))
            return std::nullopt;
        const QByteArrayView bytes = m_bytes.sliced(m_position, static_cast<qsizetype>(*length));
        m_position += static_cast<qsizetype>(*length);
        return bytes;
    }

    // Skips one field's value by its wire type; false when that is not possible.
    bool skip(std::uint64_t wireType)
    {
        switch (wireType) {
        case 0:
            return varint().has_value();
        case 1:
            return skipBytes(8);
        case 2:
            return lengthDelimited().has_value();
        case 5:
            return skipBytes(4);
        default:
            return false; // groups and unknown wire types are not supported
        }
    }

private:
    bool skipBytes(qsizetype count)
    {
        if (m_bytes.size() - m_position < count)
            return false;
        m_position += count;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

std::optional<NoteAttachment::ViewSize> sizeFromEmbedded(QByteArrayView embedded)
{
    Reader reader(embedded);
    while (!reader.atEnd()) {
        const auto key = reader.varint();
        if (!key)
            return std::nullopt;
        // Matches field 1 as a varint, key 0x08; field 1 with another wire type is skipped.
        if ((*key >> 3) == 1 && (*key & 7) == 0) {
            const auto value = reader.varint();
            if (!value)
                return std::nullopt;
            // Undoes the zigzag form, in which stored 0, 1, 2, 3, 4 mean 0, -1, 1, -2, 2: a stored
            // 2 is small and a stored 4 is medium.
            const auto n = static_cast<std::int64_t>((*value >> 1) ^ (0 - (*value & 1)));
            switch (n) {
            case 0:
                return NoteAttachment::ViewSize::large;
            case 1:
                return NoteAttachment::ViewSize::small;
            case 2:
                return NoteAttachment::ViewSize::medium;
            default:
                return std::nullopt;
            }
        }
        if (!reader.skip(*key & 7))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<NoteAttachment::ViewSize> NoteViewSizeDecoder::decode(QByteArrayView blob)
{
    Reader reader(blob);
    while (!reader.atEnd()) {
        const auto key = reader.varint();
        if (!key)
            return std::nullopt;
        // Matches key 0x12, which is field 2 with a length-delimited value.
        if ((*key >> 3) == 2 && (*key & 7) == 2) {
            const auto embedded = reader.lengthDelimited();
            if (!embedded || embedded->isEmpty())
                return std::nullopt;
            return sizeFromEmbedded(*embedded);
        }
        if (!reader.skip(*key & 7))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vantle
