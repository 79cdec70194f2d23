/*
 * Each writer appends to one buffer and returns the builder, so calls chain in wire order. A
 * nested message is finished first and then copied behind its length. Nothing is validated, which
 * lets tests write broken input as well.
 */
#pragma once

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

namespace vantle::test {

// Hand-assembled protocol-buffer bytes, so golden fixtures spell out field
// numbers and wire types instead of trusting the generated encoder.
class WireBytes
{
public:
    WireBytes() = default;

    // Writes seven bits per byte, lowest first, with the high bit set on all but the last: 300
    // gives ac 02. The loop tests at the end so that zero still yields one byte.
    static QByteArray varintBytes(std::uint64_t value)
    {
        QByteArray out;
        do {
            std::uint8_t byte = value & 0x7f;
            value >>= 7;
            if (value)
                byte |= 0x80;
            out.append(static_cast<char>(byte));
        } while (value);
        return out;
    }

    // The field is widened before the shift so large numbers lose no bits. Field 2 with wire type
    // 2 gives 12.
    WireBytes& key(std::uint32_t field, std::uint32_t wireType) { return raw(varintBytes((std::uint64_t(field) << 3) | wireType)); }
    WireBytes& varint(std::uint32_t field, std::uint64_t value) { return key(field, 0).raw(varintBytes(value)); }
    WireBytes& bytes(std::uint32_t field, const QByteArray& payload) { return key(field, 2).raw(varintBytes(payload.size())).raw(payload); }
    WireBytes& message(std::uint32_t field, const WireBytes& inner) { return bytes(field, inner.data()); }
    WireBytes& fixed32(std::uint32_t field, std::uint32_t value)
    {
        key(field, 5);
        for (int i = 0; i < 4; ++i)
            m_data.append(static_cast<char>((value >> (8 * i)) & 0xff));
        return *this;
    }
    WireBytes& raw(const QByteArray& bytes)
    {
        m_data.append(bytes);
        return *this;
    }
    // Keeps the low eight bits of each value.
    WireBytes& raw(std::initializer_list<int> bytes)
    {
        for (int b : bytes)
            m_data.append(static_cast<char>(b));
        return *this;
    }

    [[nodiscard]] const QByteArray& data() const { return m_data; }
    operator QByteArray() const { return m_data; }

private:
    QByteArray m_data;
};

} // namespace vantle::test
