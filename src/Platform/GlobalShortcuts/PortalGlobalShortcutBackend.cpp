/*
 * Serves global shortcuts through the desktop portal over D-Bus. A grab only notes the wish and
 * schedules a rebind, which replaces the whole session: CreateSession, its response,
 * BindShortcuts, its response. m_generation counts the rebinds, so a late response to an earlier
 * one can be told apart. Once bound, Activated marks a shortcut as pressed and Deactivated turns
 * that mark into released. The outcome of a binding is told by bindFinished, not by grab.
 */
#include "Platform/GlobalShortcuts/PortalGlobalShortcutBackend.h"

#include "Platform/Logging.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QRandomGenerator>
#include <QTimer>

namespace vantle {
namespace {

VANTLE_DEFINE_LOG(lcPortalShortcuts, "GlobalShortcuts.Portal")

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kSessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// One entry of BindShortcuts' list: an id and its properties, a(sa{sv}).
struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};
using PortalShortcutEntries = QList<PortalShortcutEntry>;

} // namespace
} // namespace vantle

// These declarations have to stand in the global namespace and before the types are registered,
// which is why the namespaces are closed and opened again around them.
Q_DECLARE_METATYPE(vantle::PortalShortcutEntry)
Q_DECLARE_METATYPE(vantle::PortalShortcutEntries)

namespace vantle {
namespace {

// The structure markers make id and properties one (sa{sv}) element; without them they would be
// written as two loose values.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

// Must read in the order the writer uses. Registration needs both operators, even for a type that
// is only sent.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

void registerPortalTypes()
{
    // A static initialiser, so the registration runs once however many backends are made. The
    // entry comes before the list, whose D-Bus signature is built from the entry's.
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcutEntry>();
        qDBusRegisterMetaType<PortalShortcutEntries>();
        return true;
    }();
    Q_UNUSED(registered);
}

// Names of the desktop's key notation (X keysym names) for the keys a
// recording can hold.
std::optional<QString> portalKeyName(int key)
{
    // Letters go out as lower-case keysym names; a held Shift is carried by the modifiers, not by
    // the case.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    // Key_F5 - Key_F1 + 1 = 5 gives "F5".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return QStringLiteral("F") + QString::number(key - Qt::Key_F1 + 1);
    static const QHash<int, QString> names {
        { Qt::Key_Space, QStringLiteral("space") },
        { Qt::Key_Exclam, QStringLiteral("exclam") },
        { Qt::Key_QuoteDbl, QStringLiteral("quotedbl") },
        { Qt::Key_NumberSign, QStringLiteral("numbersign") },
        { Qt::Key_Dollar, QStringLiteral("dollar") },
        { Qt::Key_Percent, QStringLiteral("percent") },
        { Qt::Key_Ampersand, QStringLiteral("ampersand") },
        { Qt::Key_Apostrophe, QStringLiteral("apostrophe") },
        { Qt::Key_ParenLeft, QStringLiteral("parenleft") },
        { Qt::Key_ParenRight, QStringLiteral("parenright") },
        { Qt::Key_Asterisk, QStringLiteral("asterisk") },
        { Qt::Key_Plus, QStringLiteral("plus") },
        { Qt::Key_Comma, QStringLiteral("comma") },
        { Qt::Key_Minus, QStringLiteral("minus") },
        { Qt::Key_Period, QStringLiteral("period") },
        { Qt::Key_Slash, QStringLiteral("slash") },
        { Qt::Key_Colon, QStringLiteral("colon") },
        { Qt::Key_Semicolon, QStringLiteral("semicolon") },
        { Qt::Key_Less, QStringLiteral("less") },
        { Qt::Key_Equal, QStringLiteral("equal") },
        { Qt::Key_Greater, QStringLiteral("greater") },
        { Qt::Key_Question, QStringLiteral("question") },
        { Qt::Key_At, QStringLiteral("at") },
        { Qt::Key_BracketLeft, QStringLiteral("bracketleft") },
        { Qt::Key_Backslash, QStringLiteral("backslash") },
        { Qt::Key_BracketRight, QStringLiteral("bracketright") },
        { Qt::Key_AsciiCircum, QStringLiteral("asciicircum") },
        { Qt::Key_Underscore, QStringLiteral("underscore") },
        { Qt::Key_QuoteLeft, QStringLiteral("grave") },
        { Qt::Key_BraceLeft, QStringLiteral("braceleft") },
        { Qt::Key_Bar, QStringLiteral("bar") },
        { Qt::Key_BraceRight, QStringLiteral("braceright") },
        { Qt::Key_AsciiTilde, QStringLiteral("asciitilde") },
        { Qt::Key_Escape, QStringLiteral("Escape") },
        { Qt::Key_Tab, QStringLiteral("Tab") },
        { Qt::Key_Backspace, QStringLiteral("BackSpace") },
        { Qt::Key_Return, QStringLiteral("Return") },
        { Qt::Key_Enter, QStringLiteral("KP_Enter") },
        { Qt::Key_Insert, QStringLiteral("Insert") },
        { Qt::Key_Delete, QStringLiteral("Delete") },
        { Qt::Key_Pause, QStringLiteral("Pause") },
        { Qt::Key_Print, QStringLiteral("Print") },
        { Qt::Key_Home, QStringLiteral("Home") },
        { Qt::Key_End, QStringLiteral("End") },
        { Qt::Key_Left, QStringLiteral("Left") },
        { Qt::Key_Up, QStringLiteral("Up") },
        { Qt::Key_Right, QStringLiteral("Right") },
        { Qt::Key_Down, QStringLiteral("Down") },
        { Qt::Key_PageUp, QStringLiteral("Page_Up") },
        { Qt::Key_PageDown, QStringLiteral("Page_Down") },
    };
    // A key without a name here makes triggerText give nothing, so grab and probe answer
    // `unsupported` for it.
    const auto found = names.constFind(key);
    if (found == names.constEnd())
        return std::nullopt;
    return *found;
}

// The unique name as an object path element: ":1.42" → "1_42".
QString senderElement(const QString& uniqueName)
{
    QString element = uniqueName;
    if (element.startsWith(QLatin1Char(':')))
        element.remove(0, 1);
    element.replace(QLatin1Char('.'), QLatin1Char('_'));
    return element;
}

// Accepts an object path or a plain string holding one, and refuses other types.
std::optional<QString> objectPathOf(const QVariant& value)
{
    QString path;
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        path = value.value<QDBusObjectPath>().path();
    else if (value.metaType() == QMetaType::fromType<QString>())
        path = value.toString();
    else
        return std::nullopt;
    // QDBusObjectPath empties a path that breaks the D-Bus syntax, such as "/a//b", so the check
    // for the leading slash catches those as well. "/" is valid syntax but names no session.
    if (!QDBusObjectPath(path).path().startsWith(QLatin1Char('/')) || path == QLatin1String("/"))
        return std::nullopt;
    return path;
}

} // namespace

PortalGlobalShortcutBackend::PortalGlobalShortcutBackend(const QDBusConnection& bus, QHash<QString, QString> descriptions, QObject* parent)
    : GlobalShortcutBackend(parent)
    , m_bus(bus)
    , m_descriptions(std::move(descriptions))
{
    // The types must be known to Qt's D-Bus layer before finishCreate sends a list of entries.
    registerPortalTypes();
    // Without a bus nothing is watched or subscribed, and grab and probe answer `unsupported`.
    if (!m_bus.isConnected())
        return;
    if (QDBusConnectionInterface* daemon = m_bus.interface()) {
        // Signals carry the sender's unique name, not the well-known one, so the owner is looked
        // up for isFromPortal to compare with. It stays empty while no portal runs.
        const QDBusReply<QString> owner = daemon->serviceOwner(kService);
        if (owner.isValid())
            m_portalOwner = owner.value();
    }
    m_watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this](const QString&, const QString& old, const QString& owner) {
        m_portalOwner = owner;
        // A portal started by our first call has no session of ours to lose;
        // one that went away took its sessions with it.
        if (old.isEmpty())
            return;
        // The session is forgotten, not closed: its path means nothing to another portal process.
        // Clearing m_bound makes a later grab ask again, and clearing m_pressed drops presses
        // whose key-up will not come.
        m_session.clear();
        m_bound.clear();
        m_pressed.clear();
        if (!owner.isEmpty() && !m_wanted.isEmpty())
            scheduleRebind();
    });
    // Subscribed once for the backend's lifetime, across sessions; shortcutOfSession sorts out
    // which signals concern the current one. The slots take the whole message because they need
    // its sender.
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Activated"), this, SLOT(onActivated(QDBusMessage)));
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("Deactivated"), this, SLOT(onDeactivated(QDBusMessage)));
}

PortalGlobalShortcutBackend::~PortalGlobalShortcutBackend()
{
    // Lets the portal drop the bindings at once.
    closeSession();
}

// Reads the interface's version property and looks only at whether a proper reply came: an absent
// portal and one without this interface both answer with an error. Blocks the caller for up to
// `timeoutMs`.
bool PortalGlobalShortcutBackend::isServed(const QDBusConnection& bus, int timeoutMs)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage get
        = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << kInterface << QStringLiteral("version");
    const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Builds the portal's trigger notation, modifiers first: Ctrl, Alt and K give "CTRL+ALT+k".
// Nothing is returned for an invalid shortcut or a key without a name.
std::optional<QString> PortalGlobalShortcutBackend::triggerText(const GlobalShortcut& shortcut)
{
    if (!shortcut.isValid())
        return std::nullopt;
    const std::optional<QString> key = portalKeyName(shortcut.key);
    if (!key)
        return std::nullopt;
    QStringList parts;
    if (shortcut.modifiers & Qt::ControlModifier)
        parts << QStringLiteral("CTRL");
    if (shortcut.modifiers & Qt::AltModifier)
        parts << QStringLiteral("ALT");
    if (shortcut.modifiers & Qt::ShiftModifier)
        parts << QStringLiteral("SHIFT");
    if (shortcut.modifiers & Qt::MetaModifier)
        parts << QStringLiteral("LOGO");
    parts << *key;
    return parts.join(QLatin1Char('+'));
}

GlobalShortcutBackend::Grab PortalGlobalShortcutBackend::grab(const QString& id, const GlobalShortcut& shortcut)
{
    if (!m_bus.isConnected() || !triggerText(shortcut))
        return Grab::unsupported;
    m_wanted.insert(id, shortcut);
    const auto bound = m_bound.constFind(id);
    // An id that is already bound to the same shortcut needs no new session, so a release followed
    // by the same grab, as in suspend and resume, costs no round trip.
    if (bound == m_bound.constEnd() || *bound != shortcut)
        scheduleRebind();
    // Says that the wish was accepted, not that the desktop has bound it. `taken` is never the
    // answer here.
    return Grab::grabbed;
}

// Leaves the session and m_bound as they are: the desktop keeps the binding until the next rebind,
// but onActivated and onDeactivated ignore an id that is not wanted.
void PortalGlobalShortcutBackend::release(const QString& id)
{
    m_wanted.remove(id);
    m_pressed.remove(id);
}

// Asks the portal nothing: it checks only that there is a bus and that the shortcut can be written
// as a trigger.
GlobalShortcutBackend::Grab PortalGlobalShortcutBackend::probe(const GlobalShortcut& shortcut)
{
    return m_bus.isConnected() && triggerText(shortcut) ? Grab::grabbed : Grab::unsupported;
}

QStringList PortalGlobalShortcutBackend::boundIds() const
{
    QStringList ids = m_bound.keys();
    // The hash gives its keys in no fixed order; sorting makes the result repeatable.
    ids.sort();
    return ids;
}

void PortalGlobalShortcutBackend::scheduleRebind()
{
    // Registering several names in one turn binds them in one session.
    if (m_rebindScheduled)
        return;
    m_rebindScheduled = true;
    // The zero timer runs after the current turn of the event loop: three grabs in one turn lead
    // to one rebind with all three.
    QTimer::singleShot(0, this, &PortalGlobalShortcutBackend::rebind);
}

void PortalGlobalShortcutBackend::rebind()
{
    // Cleared first, so a grab that comes while the portal is still answering can schedule another
    // rebind.
    m_rebindScheduled = false;
    // Raised before new requests go out, so responses still under way for the previous session
    // count as outdated.
    ++m_generation;
    closeSession();
    m_pressed.clear();
    // Records what is being asked for before the portal confirms it, so an equal grab in the
    // meantime schedules nothing. fail clears it again.
    m_bound = m_wanted;
    // With nothing wanted the old session stays closed and no new one is opened.
    if (m_wanted.isEmpty())
        return;
    const QString token = nextToken();
    QDBusMessage create = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CreateSession"));
    // Two separate tokens: the first names the request object that will respond, the second the
    // session.
    create << QVariantMap { { QStringLiteral("handle_token"), token }, { QStringLiteral("session_handle_token"), nextToken() } };
    request(token, create, Step::createSession);
}

void PortalGlobalShortcutBackend::closeSession()
{
    // A session still being created has no path here yet; finishCreate closes it when its
    // generation turns out to be outdated.
    if (m_session.isEmpty())
        return;
    // Sent without waiting for a reply, so this does not block, even in the destructor.
    m_bus.send(QDBusMessage::createMethodCall(kService, m_session, kSessionInterface, QStringLiteral("Close")));
    m_session.clear();
}

QString PortalGlobalShortcutBackend::nextToken()
{
    // The counter keeps tokens distinct within this backend and the random part sets them apart
    // from others on the same connection. Counter 3 and random value 255 give "vantle3_000000ff",
    // which uses only characters allowed in an object path.
    return QStringLiteral("vantle%1_%2").arg(++m_tokenCounter).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

QString PortalGlobalShortcutBackend::requestPath(const QString& token) const
{
    // The path the portal is expected to use for the request: for the unique name ":1.42" it ends
    // in "/request/1_42/" and the token. Knowing it beforehand is what makes subscribing before
    // the call possible.
    return kPath + QStringLiteral("/request/") + senderElement(m_bus.baseService()) + QLatin1Char('/') + token;
}

void PortalGlobalShortcutBackend::request(const QString& token, QDBusMessage call, Step step)
{
    // Listening before calling: the portal may answer before its reply reaches us.
    const QString expected = requestPath(token);
    watchRequest(expected);
    // The generation is stamped at the time of asking, so onResponse can tell whether a rebind has
    // happened since.
    m_requests.insert(expected, Pending { step, m_generation });
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, expected, step] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        // The call itself failed, so no Response is awaited and the subscription and the pending
        // entry are taken back.
        if (reply.isError()) {
            unwatchRequest(expected);
            m_requests.remove(expected);
            fail(step, reply.error().message());
            return;
        }
        const QString sender = reply.reply().service();
        // The reply names the process that answered, which fills in the owner when the portal was
        // started by this very call.
        if (!sender.isEmpty())
            m_portalOwner = sender;
        const QString handle = reply.value().path();
        // If the response has already been handled, the entry is gone and there is nothing left to
        // move to the other path.
        if (handle != expected && m_requests.contains(expected)) {
            // An older portal chose its own request path.
            const Pending pending = m_requests.take(expected);
            unwatchRequest(expected);
            watchRequest(handle);
            // The entry moves with its original generation, so an outdated request stays outdated
            // under its new path.
            m_requests.insert(handle, pending);
        }
    });
}

void PortalGlobalShortcutBackend::watchRequest(const QString& path)
{
    m_bus.connect(kService, path, kRequestInterface, QStringLiteral("Response"), this, SLOT(onResponse(QDBusMessage)));
}

void PortalGlobalShortcutBackend::unwatchRequest(const QString& path)
{
    m_bus.disconnect(kService, path, kRequestInterface, QStringLiteral("Response"), this, SLOT(onResponse(QDBusMessage)));
}

void PortalGlobalShortcutBackend::onResponse(const QDBusMessage& message)
{
    // All requests share this slot, so the message's path is what tells them apart; a path that is
    // not pending is ignored.
    if (!isFromPortal(message) || !m_requests.contains(message.path()))
        return;
    const QList<QVariant> arguments = message.arguments();
    // The response has to be a uint and a map, and Qt delivers the map still packed as a
    // QDBusArgument. The types are checked before the conversion below relies on them.
    if (arguments.size() < 2 || arguments.at(0).metaType() != QMetaType::fromType<uint>()
        || arguments.at(1).metaType() != QMetaType::fromType<QDBusArgument>()) {
        qCWarning(lcPortalShortcuts, "The desktop portal answered with a malformed response (%s)", qUtf8Printable(message.signature()));
        return;
    }
    // A request responds once, so its entry and subscription go first; finishCreate may then add
    // the next request.
    const Pending pending = m_requests.take(message.path());
    unwatchRequest(message.path());
    const uint response = arguments.at(0).toUInt();
    const QVariantMap results = qdbus_cast<QVariantMap>(arguments.at(1));
    if (response != 0) {
        // A refusal that belongs to an earlier rebind is passed over in silence: fail would clear
        // m_bound, which now describes the newer one.
        if (pending.generation == m_generation)
            fail(pending.step, response == 1 ? QStringLiteral("cancelled") : QStringLiteral("response %1").arg(response));
        return;
    }
    switch (pending.step) {
    case Step::createSession:
        // Called for an outdated generation too, because the session the portal has just opened
        // still has to be closed.
        finishCreate(results, pending.generation);
        break;
    case Step::bindShortcuts:
        // Only the latest rebind may report success.
        if (pending.generation != m_generation)
            return;
        qCInfo(lcPortalShortcuts, "The desktop bound %lld global shortcut(s)", qlonglong(m_bound.size()));
        emit bindFinished(true);
        break;
    }
}

void PortalGlobalShortcutBackend::finishCreate(const QVariantMap& results, quint64 generation)
{
    const std::optional<QString> session = objectPathOf(results.value(QStringLiteral("session_handle")));
    if (!session) {
        if (generation == m_generation)
            fail(Step::createSession, QStringLiteral("no session handle"));
        return;
    }
    if (generation != m_generation) {
        // Wanted shortcuts changed meanwhile: a newer session replaces this one.
        m_bus.send(QDBusMessage::createMethodCall(kService, *session, kSessionInterface, QStringLiteral("Close")));
        return;
    }
    // From here on shortcutOfSession accepts signals that carry this path.
    m_session = *session;
    PortalShortcutEntries entries;
    // Sorted so that the desktop gets the shortcuts in the same order each time, independent of
    // the hash.
    QStringList ids = m_bound.keys();
    ids.sort();
    for (const QString& id : ids) {
        // An id without a description is listed under the id itself.
        QVariantMap properties { { QStringLiteral("description"), m_descriptions.value(id, id) } };
        // Only a preference: the desktop or the user may settle on another trigger, which is why
        // signals are matched by id and not by key.
        if (const std::optional<QString> trigger = triggerText(m_bound.value(id)))
            properties.insert(QStringLiteral("preferred_trigger"), *trigger);
        entries << PortalShortcutEntry { id, properties };
    }
    const QString token = nextToken();
    QDBusMessage bind = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("BindShortcuts"));
    bind << QVariant::fromValue(QDBusObjectPath(m_session)) << QVariant::fromValue(entries) << QString()
         << QVariantMap { { QStringLiteral("handle_token"), token } };
    // The second half of the sequence; its response ends in bindFinished.
    request(token, bind, Step::bindShortcuts);
}

// Ends a rebind that did not work out, in either step. m_wanted is kept, so the wishes survive for
// a later attempt.
void PortalGlobalShortcutBackend::fail(Step step, const QString& why)
{
    qCWarning(lcPortalShortcuts, "The desktop portal refused to %s: %s",
        step == Step::createSession ? "create a shortcut session" : "bind the shortcuts", qUtf8Printable(why));
    // The next grab asks again.
    m_bound.clear();
    emit bindFinished(false);
}

bool PortalGlobalShortcutBackend::isFromPortal(const QDBusMessage& message) const
{
    // Both sides are unique names. While the owner is unknown every message is refused.
    return !m_portalOwner.isEmpty() && message.service() == m_portalOwner;
}

// The id a shortcut signal is about, or nothing unless it comes from the portal, has the expected
// argument types and names the current session. Signals of a session already replaced fall out at
// the path comparison.
std::optional<QString> PortalGlobalShortcutBackend::shortcutOfSession(const QDBusMessage& message) const
{
    if (!isFromPortal(message) || m_session.isEmpty())
        return std::nullopt;
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).metaType() != QMetaType::fromType<QDBusObjectPath>()
        || arguments.at(1).metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    if (arguments.at(0).value<QDBusObjectPath>().path() != m_session)
        return std::nullopt;
    return arguments.at(1).toString();
}

// Only notes the press, since actions wait for the key-up. Repeated signals while the keys are
// held change nothing in the set.
void PortalGlobalShortcutBackend::onActivated(const QDBusMessage& message)
{
    const std::optional<QString> id = shortcutOfSession(message);
    if (id && m_wanted.contains(*id))
        m_pressed.insert(*id);
}

void PortalGlobalShortcutBackend::onDeactivated(const QDBusMessage& message)
{
    // Key-up: once per press that reached us while the shortcut was wanted.
    const std::optional<QString> id = shortcutOfSession(message);
    // remove tells whether a press was noted, so a second Deactivated, or one after release or a
    // rebind cleared the mark, emits nothing.
    if (id && m_pressed.remove(*id) && m_wanted.contains(*id))
        emit released(*id);
}

} // namespace vantle

#include "moc_PortalGlobalShortcutBackend.cpp"
