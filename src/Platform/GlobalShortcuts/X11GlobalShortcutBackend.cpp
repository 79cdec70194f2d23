#include "Platform/GlobalShortcuts/X11GlobalShortcutBackend.h"

#include "Platform/Logging.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// xkb.h names a member "explicit", which C++ reserves.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#include <cstdlib>
#include <memory>
#include <utility>

namespace vantle {

VANTLE_DEFINE_LOG(lcGlobalShortcuts, "GlobalShortcuts")

namespace {

constexpr quint8 kBadAccess = 10;
constexpr quint32 kNumLockKeysym = 0xff7f;
constexpr quint16 kShortcutModifiers = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

struct XcbFree {
    void operator()(void* pointer) const { std::free(pointer); }
};
template<class T> using XcbReply = std::unique_ptr<T, XcbFree>;

} // namespace

std::optional<quint32> X11GlobalShortcutBackend::keysymOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return quint32(qtKey - Qt::Key_A + 'a');
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return quint32(0xffbe + (qtKey - Qt::Key_F1));
    // Digits and the other printable ASCII keys share their code with the keysym.
    if (qtKey >= 0x20 && qtKey <= 0x7e)
        return quint32(qtKey);
    switch (qtKey) {
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Enter:
        return 0xff8d;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Pause:
        return 0xff13;
    case Qt::Key_Print:
        return 0xff61;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Up:
        return 0xff52;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Down:
        return 0xff54;
    case Qt::Key_PageUp:
        return 0xff55;
    case Qt::Key_PageDown:
        return 0xff56;
    default:
        return std::nullopt;
    }
}

quint16 X11GlobalShortcutBackend::modifierMaskOf(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

X11GlobalShortcutBackend::X11GlobalShortcutBackend(QObject* parent)
    : GlobalShortcutBackend(parent)
{
    auto* app = qGuiApp;
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    if (!screens.rem) {
        m_connection = nullptr;
        return;
    }
    m_root = screens.data->root;
    m_symbols = xcb_key_symbols_alloc(m_connection);

    // Num Lock sits on whichever modifier the keymap puts it.
    m_numLockMask = XCB_MOD_MASK_2;
    XcbReply<xcb_get_modifier_mapping_reply_t> mapping(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    std::unique_ptr<xcb_keycode_t, XcbFree> numLock(xcb_key_symbols_get_keycode(m_symbols, kNumLockKeysym));
    if (mapping && numLock) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping.get());
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier)
            for (int i = 0; i < perModifier; ++i)
                for (const xcb_keycode_t* code = numLock.get(); *code != XCB_NO_SYMBOL; ++code)
                    if (codes[modifier * perModifier + i] == *code)
                        m_numLockMask = quint16(1 << modifier);
    }

    // A held key then repeats presses only and releases once.
    XcbReply<xcb_xkb_use_extension_reply_t> xkb(xcb_xkb_use_extension_reply(
        m_connection, xcb_xkb_use_extension(m_connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (xkb && xkb->supported) {
        XcbReply<xcb_xkb_per_client_flags_reply_t> flags(xcb_xkb_per_client_flags_reply(m_connection,
            xcb_xkb_per_client_flags(m_connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
            nullptr));
        if (!flags || !(flags->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT))
            qCWarning(lcGlobalShortcuts, "Detectable auto-repeat is off: a held shortcut may fire more than once");
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalShortcutBackend::~X11GlobalShortcutBackend()
{
    if (!m_connection)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    releaseKeyboard();
    for (const Held& held : std::as_const(m_held))
        ungrabKeys(held);
    xcb_flush(m_connection);
    xcb_key_symbols_free(m_symbols);
}

bool X11GlobalShortcutBackend::grabKeyboard(QWindow* window)
{
    if (!m_connection || !window)
        return false;
    releaseKeyboard();
    XcbReply<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(m_connection,
        xcb_grab_keyboard(m_connection, 0, xcb_window_t(window->winId()), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    m_keyboardGrabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    if (!m_keyboardGrabbed)
        qCWarning(lcGlobalShortcuts, "The keyboard could not be grabbed: keys the desktop holds will not reach the recorder");
    return m_keyboardGrabbed;
}

void X11GlobalShortcutBackend::releaseKeyboard()
{
    if (!m_connection || !std::exchange(m_keyboardGrabbed, false))
        return;
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

std::optional<int> X11GlobalShortcutBackend::baseKey(quint32 nativeScanCode) const
{
    if (!m_symbols || nativeScanCode == 0 || nativeScanCode > 255)
        return std::nullopt;
    const xcb_keysym_t keysym = xcb_key_symbols_get_keysym(m_symbols, xcb_keycode_t(nativeScanCode), 0);
    // Printable ASCII keysyms are their character; Qt names letters by the capital.
    if (keysym >= 'a' && keysym <= 'z')
        return int(keysym - 'a' + Qt::Key_A);
    if (keysym >= 0x20 && keysym <= 0x7e)
        return int(keysym);
    return std::nullopt;
}

QList<quint16> X11GlobalShortcutBackend::lockVariants() const
{
    return { 0, XCB_MOD_MASK_LOCK, m_numLockMask, quint16(XCB_MOD_MASK_LOCK | m_numLockMask) };
}

std::optional<X11GlobalShortcutBackend::Held> X11GlobalShortcutBackend::resolve(const GlobalShortcut& shortcut) const
{
    if (!m_connection || !shortcut.isValid())
        return std::nullopt;
    const std::optional<quint32> keysym = keysymOf(shortcut.key);
    if (!keysym)
        return std::nullopt;
    std::unique_ptr<xcb_keycode_t, XcbFree> codes(xcb_key_symbols_get_keycode(m_symbols, *keysym));
    if (!codes)
        return std::nullopt;
    Held held;
    held.modifiers = modifierMaskOf(shortcut.modifiers);
    for (const xcb_keycode_t* code = codes.get(); *code != XCB_NO_SYMBOL; ++code)
        if (!held.keycodes.contains(*code))
            held.keycodes << *code;
    if (held.keycodes.isEmpty())
        return std::nullopt;
    return held;
}

GlobalShortcutBackend::Grab X11GlobalShortcutBackend::grabKeys(const Held& held)
{
    QList<xcb_void_cookie_t> cookies;
    for (const quint8 keycode : held.keycodes)
        for (const quint16 lock : lockVariants())
            cookies << xcb_grab_key_checked(
                m_connection, 0, m_root, quint16(held.modifiers | lock), keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    bool taken = false;
    for (const xcb_void_cookie_t& cookie : cookies) {
        XcbReply<xcb_generic_error_t> error(xcb_request_check(m_connection, cookie));
        if (error && error->error_code == kBadAccess)
            taken = true;
    }
    if (taken) {
        // The variants that did go through must not stay grabbed; an ungrab
        // removes only this client's grabs, so the other client keeps its own.
        ungrabKeys(held);
        xcb_flush(m_connection);
        return Grab::taken;
    }
    return Grab::grabbed;
}

void X11GlobalShortcutBackend::ungrabKeys(const Held& held)
{
    for (const quint8 keycode : held.keycodes)
        for (const quint16 lock : lockVariants())
            xcb_ungrab_key(m_connection, keycode, m_root, quint16(held.modifiers | lock));
}

GlobalShortcutBackend::Grab X11GlobalShortcutBackend::grab(const QString& id, const GlobalShortcut& shortcut)
{
    if (!m_connection)
        return Grab::unsupported;
    release(id);
    const std::optional<Held> held = resolve(shortcut);
    if (!held) {
        qCWarning(lcGlobalShortcuts, "No key on this keyboard for the shortcut of %s", qUtf8Printable(id));
        return Grab::unsupported;
    }
    const Grab result = grabKeys(*held);
    if (result == Grab::grabbed)
        m_held.insert(id, *held);
    return result;
}

void X11GlobalShortcutBackend::release(const QString& id)
{
    const auto found = m_held.find(id);
    if (found == m_held.end())
        return;
    ungrabKeys(*found);
    xcb_flush(m_connection);
    m_held.erase(found);
    for (auto it = m_pressed.begin(); it != m_pressed.end();)
        it = it.value() == id ? m_pressed.erase(it) : std::next(it);
}

GlobalShortcutBackend::Grab X11GlobalShortcutBackend::probe(const GlobalShortcut& shortcut)
{
    if (!m_connection)
        return Grab::unsupported;
    const std::optional<Held> held = resolve(shortcut);
    if (!held)
        return Grab::unsupported;
    for (const Held& ours : std::as_const(m_held))
        if (ours.modifiers == held->modifiers && ours.keycodes == held->keycodes)
            return Grab::grabbed;
    const Grab result = grabKeys(*held);
    if (result == Grab::grabbed) {
        ungrabKeys(*held);
        xcb_flush(m_connection);
    }
    return result;
}

bool X11GlobalShortcutBackend::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    Q_UNUSED(result);
    if (eventType != "xcb_generic_event_t" || m_held.isEmpty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != m_root)
        return false;
    if (type == XCB_KEY_PRESS) {
        const quint16 modifiers = key->state & kShortcutModifiers;
        for (auto it = m_held.cbegin(); it != m_held.cend(); ++it) {
            if (it->modifiers == modifiers && it->keycodes.contains(key->detail)) {
                // Repeats of a held key land here again and change nothing.
                m_pressed.insert(key->detail, it.key());
                return true;
            }
        }
        return false;
    }
    // The modifiers may already be up when the key is released: the press decided.
    const auto pressed = m_pressed.find(key->detail);
    if (pressed == m_pressed.end())
        return false;
    const QString id = pressed.value();
    m_pressed.erase(pressed);
    // Not from inside the event filter: the action may grab or ungrab.
    QMetaObject::invokeMethod(
        this, [this, id] { emit released(id); }, Qt::QueuedConnection);
    return true;
}

} // namespace vantle

#include "moc_X11GlobalShortcutBackend.cpp"
