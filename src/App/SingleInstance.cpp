#include "App/SingleInstance.h"

#include "App/SingleInstanceAdaptor_p.h"

#include "Platform/Paths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QVariantMap>

namespace vantle {

namespace {
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A running instance answers at once; a wedged one must not hang a second start.
constexpr int kActivateTimeoutMs = 5000;

QVariantMap platformData()
{
    QVariantMap data;
    const QString startupID = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    if (!startupID.isEmpty())
        data.insert(QStringLiteral("desktop-startup-id"), startupID);
    const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
    if (!token.isEmpty())
        data.insert(QStringLiteral("activation-token"), token);
    return data;
}

} // namespace

QString ApplicationAdaptor::startupIDIn(const QVariantMap& data)
{
    const QString id = data.value(QStringLiteral("desktop-startup-id")).toString();
    return id.isEmpty() ? data.value(QStringLiteral("activation-token")).toString() : id;
}

// The caller's answer goes out when the method returns: what it asked for
// runs a turn later, so a start that waits on the answer never waits on a
// window being shown or the notch being toggled.
void ApplicationAdaptor::activateLater(const QString& startupID)
{
    QMetaObject::invokeMethod(
        m_owner, [owner = m_owner, startupID] { emit owner->activated(startupID); }, Qt::QueuedConnection);
}

void ApplicationAdaptor::Activate(const QVariantMap& platformData)
{
    activateLater(startupIDIn(platformData));
}

void ApplicationAdaptor::Open(const QStringList& uris, const QVariantMap& platformData)
{
    Q_UNUSED(uris);
    activateLater(startupIDIn(platformData));
}

void ApplicationAdaptor::ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
{
    Q_UNUSED(parameter);
    // The toggle is for a desktop shortcut: it must not bring the window up.
    if (name == QLatin1String("toggle-notch")) {
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, name] { owner->actionRequested(name); }, Qt::QueuedConnection);
        return;
    }
    activateLater(startupIDIn(platformData));
}

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{ }

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    if (m_answering) {
        QDBusConnection(kConnectionName).unregisterObject(kObjectPath);
        QMetaObject::invokeMethod(m_published, &QObject::deleteLater);
        m_answering->quit();
        m_answering->wait();
        m_answering.reset();
        m_published = nullptr;
    }
    QDBusConnection::disconnectFromBus(kConnectionName);
    m_lock.reset();
}

void SingleInstance::setActionsReady()
{
    m_actionsReady = true;
    for (const QString& action : std::exchange(m_pendingActions, {}))
        emit actionActivated(action);
}

void SingleInstance::actionRequested(const QString& action)
{
    if (m_actionsReady)
        emit actionActivated(action);
    else
        m_pendingActions << action;
}

QString SingleInstance::lockFilePath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = Paths::appStateDir();
    return folder + QStringLiteral("/com.vantle.app.lock");
}

SingleInstance::Role SingleInstance::claim()
{
    // A connection of its own: the shared session connection delivers no call
    // until the main loop first runs, and a first start is busy on its main
    // thread long before that, so another start would wait on it.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromBus(kConnectionName);
        return claimLock();
    }

    m_answering = std::make_unique<QThread>();
    m_answering->setObjectName(QStringLiteral("single instance"));
    m_published = new QObject;
    new ApplicationAdaptor(m_published, this);
    m_published->moveToThread(m_answering.get());
    m_answering->start();
    if (!bus.registerObject(kObjectPath, m_published)) {
        m_refusal = QStringLiteral("Vantle: could not publish %1 on the session bus.").arg(kObjectPath);
        return Role::Refused;
    }
    // No queueing and no replacement: the first start keeps the name.
    const auto reply = bus.interface()->registerService(
        kServiceName, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Role::Primary;

    bus.unregisterObject(kObjectPath);
    QDBusMessage call;
    if (m_forwardedAction.isEmpty()) {
        call = QDBusMessage::createMethodCall(kServiceName, kObjectPath, kInterface, QStringLiteral("Activate"));
        call << platformData();
    } else {
        call = QDBusMessage::createMethodCall(kServiceName, kObjectPath, kInterface, QStringLiteral("ActivateAction"));
        call << m_forwardedAction << QVariant::fromValue(QVariantList()) << platformData();
    }
    const QDBusMessage answer = bus.call(call, QDBus::Block, kActivateTimeoutMs);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        m_refusal = QStringLiteral("Vantle is already running but did not answer: %1").arg(answer.errorMessage());
        return Role::Refused;
    }
    return Role::Forwarded;
}

SingleInstance::Role SingleInstance::claimLock()
{
    const QString path = lockFilePath();
    Paths::ensureDirectory(QFileInfo(path).absolutePath(), 0700);
    m_lock = std::make_unique<QLockFile>(path);
    // A lock left by a crashed run is taken over; a live one is not.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return Role::Primary;
    m_refusal = QStringLiteral("Vantle is already running (no session bus to reach it; lock %1).").arg(path);
    return Role::Refused;
}

} // namespace vantle

#include "moc_SingleInstance.cpp"
#include "moc_SingleInstanceAdaptor_p.cpp"
