// The player property reader over variant trees built from arbitrary bytes:
// maps with the interface's keys and others, lists, strings, numbers,
// booleans and bus variants, nested.
#include "Platform/Mpris/MprisProperties.h"

#include <QDBusVariant>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <cstdint>

namespace {

// Hands out the input one byte at a time. It does not own the data, so the fuzzer's buffer must
// outlive it.
class Bytes
{
public:
    Bytes(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    { }
    // Past the end this yields 0 for good, so callers need no size check of their own.
    uint8_t next() { return m_at < m_size ? m_data[m_at++] : 0; }
    [[nodiscard]] bool done() const { return m_at >= m_size; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The moduli 11 and 6 in tree() are the lengths of these two arrays and must change with them: too
// large a modulus reads past the end, too small a one leaves entries unused.
const char* const kKeys[] = { "xesam:title", "xesam:artist", "xesam:url", "mpris:trackid", "Metadata", "PlaybackStatus", "CanControl",
    "Identity", "DesktopEntry", "CanRaise", "other" };
const char* const kTexts[] = { "Playing", "Paused", "Stopped", "", "https://open.spotify.com/x", "A" };

// Each call takes one byte for the kind, then more for counts and contents: 1, 2, 0, 1 gives the
// string list "Playing", "Paused".
QVariant tree(Bytes& bytes, int depth)
{
    const uint8_t kind = bytes.next();
    // Bounds the recursion: below depth 6, or once the kind byte was the last one, the node
    // becomes a plain text. Empty input therefore gives "Playing".
    if (depth > 6 || bytes.done())
        return QString::fromLatin1(kTexts[kind % 6]);
    switch (kind % 8) {
    case 0:
        return QString::fromLatin1(kTexts[bytes.next() % 6]);
    case 1: {
        QStringList list;
        for (int i = bytes.next() % 4; i > 0; --i)
            list << QString::fromLatin1(kTexts[bytes.next() % 6]);
        return list;
    }
    case 2: {
        QVariantMap map;
        for (int i = bytes.next() % 5; i > 0; --i)
            map.insert(QString::fromLatin1(kKeys[bytes.next() % 11]), tree(bytes, depth + 1));
        return map;
    }
    case 3: {
        QVariantList list;
        for (int i = bytes.next() % 4; i > 0; --i)
            list << tree(bytes, depth + 1);
        return list;
    }
    case 4:
        // Maps a byte to -128 through 127, so negative numbers occur too.
        return int(bytes.next()) - 128;
    case 5:
        return bool(bytes.next() & 1);
    case 6:
        return QVariant::fromValue(QDBusVariant(tree(bytes, depth + 1)));
    default:
        return QVariant();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes bytes(data, size);
    const QVariant value = tree(bytes, 0);
    (void)vantle::MprisProperties::readMetadata(value);
    const QVariant plain = vantle::MprisProperties::plain(value);
    // The root may be of any kind, but apply() takes a map. Both interfaces update the same
    // player, the second on top of what the first left.
    if (plain.metaType() == QMetaType::fromType<QVariantMap>()) {
        vantle::MprisPlayer player;
        (void)vantle::MprisProperties::apply(player, QString::fromLatin1(vantle::MprisProperties::kPlayerInterface), plain.toMap());
        (void)vantle::MprisProperties::apply(player, QString::fromLatin1(vantle::MprisProperties::kRootInterface), plain.toMap());
    }
    return 0;
}
