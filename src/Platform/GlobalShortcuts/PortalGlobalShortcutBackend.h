#pragma once

#include "Platform/GlobalShortcuts/GlobalShortcutBackend.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

class QDBusMessage;
class QDBusServiceWatcher;

namespace vantle {

// Global shortcuts through the desktop portal's GlobalShortcuts interface,
// for sessions where the application cannot grab keys itself (Wayland). The
// portal owns the keys: we describe each shortcut and offer the recording as
// the preferred trigger; the desktop may ask the user, or keep a trigger the
// user chose earlier. A shortcut's release (Deactivated after Activated) is
// its key-up.
//
// The portal binds a whole set per session, so a new or changed shortcut
// starts a new session with every wanted shortcut (closing the old one).
// Releasing a shortcut (suspend, remove) keeps the session and ignores the
// shortcut's activations from then on. Only signals whose sender is the
// portal's own connection and that name our current session count.
class PortalGlobalShortcutBackend : public GlobalShortcutBackend
{
    Q_OBJECT

public:
    inline static const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    inline static const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    inline static const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

    // `descriptions` are the texts the desktop shows for each id; an id
    // without one is shown as itself.
    explicit PortalGlobalShortcutBackend(const QDBusConnection& bus, QHash<QString, QString> descriptions = {}, QObject* parent = nullptr);
    ~PortalGlobalShortcutBackend() override;

    // Whether `bus` has a portal serving GlobalShortcuts (starting it if it
    // is activatable); waits at most `timeoutMs`.
    [[nodiscard]] static bool isServed(const QDBusConnection& bus, int timeoutMs = 2000);

    // The trigger text of the desktop's shortcut notation ("CTRL+ALT+t");
    // nothing for keys it has no name for.
    [[nodiscard]] static std::optional<QString> triggerText(const GlobalShortcut& shortcut);

    [[nodiscard]] QString name() const override { return QStringLiteral("portal"); }
    Grab grab(const QString& id, const GlobalShortcut& shortcut) override;
    void release(const QString& id) override;
    // The portal settles conflicts with the user itself and offers no trial:
    // every valid shortcut may be offered.
    Grab probe(const GlobalShortcut& shortcut) override;

    // The current session's handle; empty until the portal created one.
    [[nodiscard]] QString sessionHandle() const { return m_session; }
    // The ids the current session was bound with.
    [[nodiscard]] QStringList boundIds() const;

signals:
    // A bind request finished: `ok` when the portal accepted it.
    void bindFinished(bool ok);

private slots:
    void onResponse(const QDBusMessage& message);
    void onActivated(const QDBusMessage& message);
    void onDeactivated(const QDBusMessage& message);

private:
    enum class Step { createSession, bindShortcuts };
    struct Pending {
        Step step = Step::createSession;
        quint64 generation = 0;
    };

    void scheduleRebind();
    void rebind();
    void closeSession();
    [[nodiscard]] QString nextToken();
    [[nodiscard]] QString requestPath(const QString& token) const;
    // Sends `call` and waits for the Response of the request it opens.
    void request(const QString& token, QDBusMessage call, Step step);
    void watchRequest(const QString& path);
    void unwatchRequest(const QString& path);
    void finishCreate(const QVariantMap& results, quint64 generation);
    void fail(Step step, const QString& why);
    [[nodiscard]] bool isFromPortal(const QDBusMessage& message) const;
    [[nodiscard]] std::optional<QString> shortcutOfSession(const QDBusMessage& message) const;

    QDBusConnection m_bus;
    QHash<QString, QString> m_descriptions;
    QDBusServiceWatcher* m_watcher = nullptr;
    // The portal's unique connection name, learnt from its replies.
    QString m_portalOwner;
    // What the registry wants delivered now, and what the session holds.
    QHash<QString, GlobalShortcut> m_wanted;
    QHash<QString, GlobalShortcut> m_bound;
    QSet<QString> m_pressed;
    QHash<QString, Pending> m_requests;
    QString m_session;
    quint64 m_generation = 0;
    quint64 m_tokenCounter = 0;
    bool m_rebindScheduled = false;
};

} // namespace vantle
