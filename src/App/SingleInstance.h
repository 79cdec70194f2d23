#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QThread;

namespace vantle {

// One Vantle per session. The first start owns "com.vantle.app" on the
// session bus and answers org.freedesktop.Application at /com/vantle/app; a
// later start asks it to Activate (handing over its startup id, so the
// window manager lets the first one take focus) and exits. Without a session
// bus a lock file in $XDG_RUNTIME_DIR keeps a second start out.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    static inline const QString kServiceName = QStringLiteral("com.vantle.app");
    static inline const QString kObjectPath = QStringLiteral("/com/vantle/app");
    // The name of the bus connection that owns the service.
    static inline const QString kConnectionName = QStringLiteral("vantle-single-instance");

    enum class Role {
        Primary, // this process is the one instance
        Forwarded, // another instance was asked to activate: exit 0
        Refused, // another instance holds the lock and cannot be reached: exit 1
    };

    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // Call once, after the application object exists and before anything heavy.
    Role claim();

    // A later start forwards this named action (ActivateAction) instead of
    // asking for the window; set before claim().
    void setForwardedAction(const QString& action) { m_forwardedAction = action; }

    // Why claim() refused, for stderr.
    [[nodiscard]] const QString& refusal() const { return m_refusal; }

    // From now on a named action another start asks for is emitted at once;
    // until then it waits (the first start is still making its panel). The
    // asking start has its answer at once either way.
    void setActionsReady();

    // Gives up the name (or the lock) at once, so a start that comes while
    // this one is still ending becomes the new instance instead of asking
    // one that no longer answers. The destructor does the same.
    void release();

    // The lock file of the bus-less fallback.
    [[nodiscard]] static QString lockFilePath();

signals:
    // Another start asked for the main window; `startupID` may be empty.
    void activated(const QString& startupID);
    // Another start asked for a named action we know ("toggle-notch").
    void actionActivated(const QString& action);

private:
    friend class ApplicationAdaptor;

    Role claimLock();
    void actionRequested(const QString& action);

    std::unique_ptr<QLockFile> m_lock;
    // The bus calls are answered on a thread of their own, so a start asking
    // while this one is busy starting gets its answer at once.
    std::unique_ptr<QThread> m_answering;
    QObject* m_published = nullptr; // lives on m_answering
    QStringList m_pendingActions;
    bool m_actionsReady = false;
    QString m_refusal;
    QString m_forwardedAction;
};

} // namespace vantle
