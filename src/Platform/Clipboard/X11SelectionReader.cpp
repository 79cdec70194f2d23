/*
 * Fetches another client's clipboard by speaking the X selection protocol directly over a private
 * xcb connection. X11SelectionReader::read() opens a SelectionSession, asks for the list of
 * targets, then converts the wanted ones one after another. Each conversion has the owner store
 * its answer in a property on the session's own window, from where it is read whole or in chunks.
 * The transfers share that one property, so they must not overlap. Every wait for an event goes
 * through waitFor(), which bounds it by the timeout.
 */
#include "Platform/Clipboard/X11SelectionReader.h"

#include <QDeadlineTimer>
#include <QHash>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>

namespace vantle {
namespace {

// xcb hands out replies allocated with malloc, so they must go back through free() and not delete.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template<class T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// `Failed` covers a refusal, a timeout and a lost connection alike. The output bytes count only
// with `Done`, since a chunked transfer that fails can leave a partial value behind.
enum class Transfer { Done, Oversized, Failed };

// Owns the connection and the requestor window. open() must have returned true before targets() or
// convert() is called.
class SelectionSession
{
public:
    explicit SelectionSession(std::chrono::milliseconds timeout)
        : m_timeout(timeout)
    {
        // xcb_connect reports failure through the connection's error state and not by a null
        // pointer; open() checks for it.
        m_connection = xcb_connect(nullptr, nullptr);
    }
    ~SelectionSession()
    {
        // m_window stays XCB_NONE when open() stopped early, so there may be nothing to destroy.
        // The disconnect below is still due for a connection in error, because it releases the
        // memory.
        if (m_window != XCB_NONE && !xcb_connection_has_error(m_connection))
            xcb_destroy_window(m_connection, m_window);
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    // A copy would share the connection, and the two destructors would both disconnect it.
    SelectionSession(const SelectionSession&) = delete;
    SelectionSession& operator=(const SelectionSession&) = delete;

    bool open()
    {
        if (!m_connection || xcb_connection_has_error(m_connection))
            return false;
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
        if (!screen)
            return false;
        m_clipboard = intern("CLIPBOARD");
        m_property = intern("VANTLE_CLIPBOARD_READ");
        m_incr = intern("INCR");
        m_targets = intern("TARGETS");
        if (m_clipboard == XCB_NONE || m_property == XCB_NONE)
            return false;
        // Without an owner nobody would answer a conversion, so this ends the read at once instead
        // of waiting for the timeout.
        auto ownerCookie = xcb_get_selection_owner(m_connection, m_clipboard);
        XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(m_connection, ownerCookie, nullptr));
        if (!owner || owner->owner == XCB_NONE)
            return false;
        m_window = xcb_generate_id(m_connection);
        // Chunked transfers are announced by property events on this window. Without this mask
        // incremental() would see none of them and run into its timeout.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // The window is never mapped, so nothing appears on screen; it exists to receive the
        // answers.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            screen->root_visual, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    xcb_atom_t intern(const QByteArray& name)
    {
        // The 0 lets the server create an atom that does not exist yet. A missing reply becomes
        // XCB_NONE.
        auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(name.size()), name.constData());
        XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    // The offered type names with their atoms, in the owner's order.
    QList<std::pair<QString, xcb_atom_t>> targets()
    {
        QList<std::pair<QString, xcb_atom_t>> result;
        QByteArray bytes;
        // The list may take up to 64 KiB, which is room for 16384 atoms of 4 bytes. If it cannot
        // be had, the result is empty and read() returns a snapshot without types.
        if (convert(m_targets, 64 * 1024, bytes) != Transfer::Done)
            return result;
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(bytes.constData());
        // Integer division ignores an incomplete trailing atom: 22 bytes give 5 atoms.
        const qsizetype count = bytes.size() / qsizetype(sizeof(xcb_atom_t));
        QList<xcb_get_atom_name_cookie_t> cookies;
        // All name requests are sent before the first reply is awaited, so the list costs about
        // one round trip instead of one per atom.
        for (qsizetype index = 0; index < count; ++index)
            cookies.append(xcb_get_atom_name(m_connection, atoms[index]));
        for (qsizetype index = 0; index < count; ++index) {
            XcbReply<xcb_get_atom_name_reply_t> reply(xcb_get_atom_name_reply(m_connection, cookies[index], nullptr));
            if (!reply)
                continue;
            // The name in the reply is not null-terminated, so its length must be passed along.
            const QString name = QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
            bool seen = false;
            for (const auto& entry : result)
                seen = seen || entry.first == name;
            // When a name occurs twice, the first atom keeps its place and the later one is
            // dropped.
            if (!seen)
                result.append({ name, atoms[index] });
        }
        return result;
    }

    // Asks the owner for `target` and collects its bytes, at most `limit`.
    Transfer convert(xcb_atom_t target, qint64 limit, QByteArray& out)
    {
        out.clear();
        // Removes whatever an earlier transfer left, so that the value read below is not an old
        // one.
        xcb_delete_property(m_connection, m_window, m_property);
        xcb_convert_selection(m_connection, m_window, m_clipboard, target, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        xcb_atom_t property = XCB_NONE;
        const bool notified = waitFor([&](xcb_generic_event_t* event) {
            // The owner's answer arrives through SendEvent, which sets the top bit of the type;
            // the mask strips it before the comparison.
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                return false;
            auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            if (notify->requestor != m_window || notify->selection != m_clipboard)
                return false;
            property = notify->property;
            return true;
        });
        // An owner that cannot deliver the target answers with property None, which is a refusal
        // and not an empty value.
        if (!notified || property == XCB_NONE)
            return Transfer::Failed;

        // The length is counted in 4-byte words, and the 2 extra words make an excess visible. For
        // a limit of 10 this asks for 10 / 4 + 2 = 4 words, or 16 bytes, so 11 bytes show up as a
        // length over the limit and 20 bytes as bytes_after.
        const uint32_t words = static_cast<uint32_t>(limit / 4 + 2);
        auto cookie = xcb_get_property(m_connection, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, words);
        XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
        if (!reply)
            return Transfer::Failed;
        // An INCR value holds no content, it announces chunks. The property is still in place here
        // because deleting it is the signal to start, which incremental() gives.
        if (reply->type == m_incr)
            return incremental(limit, out);
        const int length = xcb_get_property_value_length(reply.get());
        // The deletion tells the owner that the value has been taken, also when it is too large.
        // The reply keeps its own copy of the bytes.
        xcb_delete_property(m_connection, m_window, m_property);
        xcb_flush(m_connection);
        if (reply->bytes_after > 0 || length > limit)
            return Transfer::Oversized;
        // The bytes are copied because the reply frees its buffer on return.
        out = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        return Transfer::Done;
    }

private:
    // The owner sends chunks, each announced by a new value of the property;
    // an empty chunk ends the transfer. Deleting the property asks for the next.
    Transfer incremental(qint64 limit, QByteArray& out)
    {
        xcb_delete_property(m_connection, m_window, m_property);
        // waitFor() does not flush, so an unsent deletion would leave both sides waiting for each
        // other.
        xcb_flush(m_connection);
        for (;;) {
            // Each chunk gets a fresh timeout, so the limit applies to the silence between chunks
            // and not to the whole transfer.
            const bool arrived = waitFor([&](xcb_generic_event_t* event) {
                if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                    return false;
                auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                // Our own deletions raise property events as well; the state test keeps them from
                // being taken for a new chunk.
                return notify->window == m_window && notify->atom == m_property && notify->state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!arrived)
                return Transfer::Failed;
            // The 1 deletes the property with the read, which requests the next chunk. The server
            // does so only when the value was read to its end, so the length must exceed any
            // chunk.
            auto cookie = xcb_get_property(m_connection, 1, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0x1fffffff);
            XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
            xcb_flush(m_connection);
            if (!reply)
                return Transfer::Failed;
            const int length = xcb_get_property_value_length(reply.get());
            if (length == 0)
                return Transfer::Done;
            // Checked before appending, so `out` never grows past the limit: with a limit of 100
            // and 80 bytes held, a chunk of 30 ends the transfer.
            if (out.size() + length > limit) {
                out.clear();
                return Transfer::Oversized;
            }
            out.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
        }
    }

    // Returns true at the first event the predicate accepts. Events it rejects are discarded, so
    // nothing can look for them later.
    template<class Predicate> bool waitFor(Predicate matches)
    {
        QDeadlineTimer deadline(m_timeout);
        const int fd = xcb_get_file_descriptor(m_connection);
        for (;;) {
            // The queue is drained before poll(), because xcb may have read events from the socket
            // while it waited for a reply. poll() would then sleep although the event is already
            // here.
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool found = matches(event);
                // The event is freed right after the predicate ran, so the predicate has to copy
                // out what it needs, as convert() does with the property.
                std::free(event);
                if (found)
                    return true;
            }
            if (xcb_connection_has_error(m_connection))
                return false;
            const qint64 remaining = deadline.remainingTime();
            if (remaining <= 0)
                return false;
            // The result of poll() is not needed: after data, a timeout or an interruption the
            // loop checks the queue, the connection and the deadline again.
            pollfd descriptor { fd, POLLIN, 0 };
            ::poll(&descriptor, 1, static_cast<int>(remaining));
        }
    }

    // Applies to each single wait, so a read of several types can take longer in total.
    std::chrono::milliseconds m_timeout;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_NONE;
    xcb_atom_t m_property = XCB_NONE;
    xcb_atom_t m_incr = XCB_NONE;
    xcb_atom_t m_targets = XCB_NONE;
};

} // namespace

// An absent result means that there was nothing to ask; an empty snapshot means that an owner
// exists but gave no usable list.
std::optional<ClipboardSnapshot> X11SelectionReader::read(std::chrono::milliseconds timeout)
{
    SelectionSession session(timeout);
    if (!session.open())
        return std::nullopt;
    ClipboardSnapshot snapshot;
    const QList<std::pair<QString, xcb_atom_t>> offered = session.targets();
    // Types are selected by name, but the server wants the atom, so the pairs are kept for the
    // lookup below.
    QHash<QString, xcb_atom_t> atoms;
    for (const auto& entry : offered) {
        snapshot.types.append(entry.first);
        atoms.insert(entry.first, entry.second);
    }
    for (const ClipboardFormats::Wanted& wanted : ClipboardFormats::wanted(snapshot.types)) {
        QByteArray bytes;
        switch (session.convert(atoms.value(wanted.type), wanted.limit, bytes)) {
        case Transfer::Done:
            snapshot.data.insert(wanted.type, bytes);
            break;
        case Transfer::Oversized:
            snapshot.oversized.insert(wanted.type);
            break;
        // The type stays in snapshot.types without data, and the remaining types are still tried.
        case Transfer::Failed:
            break;
        }
    }
    return snapshot;
}

} // namespace vantle
