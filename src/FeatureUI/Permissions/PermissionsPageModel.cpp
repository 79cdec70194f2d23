/*
 * Connects the permissions page to a PermissionCenter. Rows are computed afresh at each read and
 * hold no copy of the states; rowsChanged tells QML to read again when the center reports a
 * change, is replaced, or a revoke starts or ends. A revoke passes through askRevoke() and
 * confirmRevoke() to a coroutine that can outlive the call and reports back through the revoking
 * and failed slots. Monitoring follows the active flag through applyMonitoring(), which pairs
 * starts with stops.
 */
#include "FeatureUI/Permissions/PermissionsPageModel.h"

#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/PermissionCenter.h"

#include <QCoroTask>

namespace vantle {

namespace {

// Undoes nameOf(): the match is exact, and an unknown name gives nullopt, on which the callers do
// nothing.
std::optional<Permission> permissionNamed(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    for (const auto& [value, text] : EnumTraits<Permission>::cases)
        if (latin == text)
            return value;
    return std::nullopt;
}

QString nameOf(std::optional<Permission> permission)
{
    if (!permission)
        return {};
    for (const auto& [value, text] : EnumTraits<Permission>::cases)
        if (value == *permission)
            return QString::fromLatin1(text);
    return {};
}

} // namespace

PermissionsPageModel::PermissionsPageModel(QObject* parent)
    : QObject(parent)
{ }

PermissionsPageModel::~PermissionsPageModel()
{
    // A page destroyed without being hidden first must not leave the center
    // polling for the rest of the run.
    if (m_monitoring && m_center)
        m_center->stopMonitoring();
}

void PermissionsPageModel::componentComplete()
{
    // A center set before completion wins over the installed one. With neither, the rows are still
    // listed, with the state unknown.
    if (m_center)
        return;
    if (AppServices* services = ServicesSingleton::instance()->services())
        setCenter(&services->permissions());
}

void PermissionsPageModel::setCenter(PermissionCenter* center)
{
    if (m_center == center)
        return;
    // The stop has to reach the old center, so it comes before m_center changes. Clearing the flag
    // lets applyMonitoring() at the end start the new center if the page is active.
    if (m_monitoring && m_center)
        m_center->stopMonitoring();
    m_monitoring = false;
    // Without this the old center's changes would go on refreshing the page.
    disconnect(m_statusConnection);
    m_center = center;
    if (m_center)
        m_statusConnection = connect(m_center, &PermissionCenter::statusChanged, this, &PermissionsPageModel::rowsChanged);
    emit centerChanged();
    emit rowsChanged();
    applyMonitoring();
}

QObject* PermissionsPageModel::centerObject() const
{
    return m_center;
}

void PermissionsPageModel::setCenterObject(QObject* center)
{
    setCenter(qobject_cast<PermissionCenter*>(center));
}

void PermissionsPageModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    applyMonitoring();
}

void PermissionsPageModel::applyMonitoring()
{
    if (!m_center)
        return;
    // m_monitoring tells whether a start is still owed a stop, so repeated calls do not start or
    // stop twice.
    if (m_active && !m_monitoring) {
        m_monitoring = true;
        m_center->startMonitoring(kMonitoringInterval);
    } else if (!m_active && m_monitoring) {
        m_monitoring = false;
        m_center->stopMonitoring();
    }
}

QList<PermissionRow> PermissionsPageModel::rowValues() const
{
    QList<PermissionRow> rows;
    for (Permission permission : PermissionRow::shown()) {
        const PermissionState state = m_center ? m_center->status(permission) : PermissionState::unknown;
        // An empty m_revoking equals no permission, so at most one row is marked as being revoked.
        rows << PermissionRow::of(permission, state, m_revoking == permission);
    }
    return rows;
}

QVariantList PermissionsPageModel::rows() const
{
    QVariantList rows;
    for (const PermissionRow& row : rowValues()) {
        rows << QVariantMap {
            { QStringLiteral("permission"), nameOf(row.permission) },
            { QStringLiteral("title"), row.title },
            { QStringLiteral("description"), row.description },
            { QStringLiteral("chipText"), row.chipText },
            { QStringLiteral("chipSymbol"), row.chipSymbol },
            { QStringLiteral("chipHue"), row.chipHue },
            { QStringLiteral("action"), PermissionRow::actionName(row.action) },
        };
    }
    return rows;
}

QString PermissionsPageModel::pendingRevokeName() const
{
    return nameOf(m_pendingRevoke);
}

QString PermissionsPageModel::revokingName() const
{
    return nameOf(m_revoking);
}

QString PermissionsPageModel::failedRevokeName() const
{
    return nameOf(m_failedRevoke);
}

QString PermissionsPageModel::confirmationTitle() const
{
    if (!m_pendingRevoke)
        return {};
    return QStringLiteral("Revoke ") + PermissionRow::displayName(*m_pendingRevoke) + QStringLiteral(" access?");
}

QString PermissionsPageModel::confirmationMessage() const
{
    return m_pendingRevoke ? PermissionRow::consequence(*m_pendingRevoke) : QString();
}

QString PermissionsPageModel::failureTitle() const
{
    if (!m_failedRevoke)
        return {};
    return QStringLiteral("Couldn't revoke ") + PermissionRow::displayName(*m_failedRevoke) + QStringLiteral(" access");
}

QString PermissionsPageModel::failureMessage()
{
    // A consent lives in the preferences file, so a revoke fails only when
    // that file could not be written.
    return QStringLiteral("Vantle couldn't update its preferences file.");
}

void PermissionsPageModel::askRevoke(const QString& permission)
{
    if (const auto value = permissionNamed(permission))
        askRevoke(*value);
}

void PermissionsPageModel::askRevoke(Permission permission)
{
    if (m_pendingRevoke == permission)
        return;
    // Asking for a second permission replaces the first; only one confirmation can be open.
    m_pendingRevoke = permission;
    emit pendingRevokeChanged();
}

void PermissionsPageModel::cancelRevoke()
{
    if (!m_pendingRevoke)
        return;
    m_pendingRevoke.reset();
    emit pendingRevokeChanged();
}

void PermissionsPageModel::confirmRevoke()
{
    // Copied first, because cancelRevoke() empties the slot to close the confirmation.
    const std::optional<Permission> permission = m_pendingRevoke;
    cancelRevoke();
    if (!permission || !m_center)
        return;
    setRevoking(permission);
    // A lambda without captures: the arguments are copied into the coroutine's own frame, while
    // captures would be gone with the temporary lambda after this statement. The discarded QCoro
    // task runs on by itself, and the QPointers show whether the page or the center has been
    // destroyed meanwhile.
    [](QPointer<PermissionsPageModel> self, QPointer<PermissionCenter> center, Permission permission) -> QCoro::Task<void> {
        if (!center)
            co_return;
        QCoro::Task<bool> revoke = center->revoke(permission);
        const bool revoked = co_await std::move(revoke);
        // The page may have been destroyed during the wait, so no member is touched before this
        // check.
        if (!self)
            co_return;
        // One slot: whichever revoke returns first empties it.
        self->setRevoking(std::nullopt);
        if (!revoked)
            self->setFailedRevoke(permission);
    }(this, m_center, *permission);
}

void PermissionsPageModel::setRevoking(std::optional<Permission> permission)
{
    if (m_revoking == permission)
        return;
    m_revoking = permission;
    emit revokingChanged();
    // The rows depend on the slot as well: a granted consent's action changes between revoke and
    // progress.
    emit rowsChanged();
}

void PermissionsPageModel::setFailedRevoke(std::optional<Permission> permission)
{
    if (m_failedRevoke == permission)
        return;
    m_failedRevoke = permission;
    emit failedRevokeChanged();
}

void PermissionsPageModel::dismissFailure()
{
    setFailedRevoke(std::nullopt);
}

void PermissionsPageModel::grant(const QString& permission)
{
    if (const auto value = permissionNamed(permission))
        grant(*value);
}

void PermissionsPageModel::grant(Permission permission)
{
    if (!m_center)
        return;
    // Nothing waits for the task, which keeps running once started; a changed state comes back
    // through the center's statusChanged.
    QCoro::Task<void> request = m_center->request(permission);
    Q_UNUSED(request);
}

void PermissionsPageModel::showFolder(const QString& permission)
{
    // An unknown name or a missing center makes this do nothing.
    if (const auto value = permissionNamed(permission); value && m_center)
        m_center->openSystemSettings(*value);
}

} // namespace vantle

#include "moc_PermissionsPageModel.cpp"
