#pragma once

#include "FeatureUI/Permissions/PermissionRow.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <optional>

namespace vantle {

class PermissionCenter;

// The permissions page over the application's permission center: its four
// rows, the one revoke that may be waiting for confirmation, the one that
// runs and the one whose failure is shown (each a single slot), and the
// center's monitoring, which runs while the page is active and stops when
// it is not or when the page goes away. The center is the installed
// container's unless one is given. Main thread only.
class PermissionsPageModel : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    // A PermissionCenter (QML knows it only as an object).
    Q_PROPERTY(QObject* center READ centerObject WRITE setCenterObject NOTIFY centerChanged FINAL)
    // Shown on screen: the center re-reads every state every 2 s meanwhile.
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)
    // {permission, title, description, chipText, chipSymbol, chipHue, action}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
    // Raw permission names; empty while the slot is free.
    Q_PROPERTY(QString pendingRevoke READ pendingRevokeName NOTIFY pendingRevokeChanged FINAL)
    Q_PROPERTY(QString revoking READ revokingName NOTIFY revokingChanged FINAL)
    Q_PROPERTY(QString failedRevoke READ failedRevokeName NOTIFY failedRevokeChanged FINAL)
    Q_PROPERTY(QString confirmationTitle READ confirmationTitle NOTIFY pendingRevokeChanged FINAL)
    Q_PROPERTY(QString confirmationMessage READ confirmationMessage NOTIFY pendingRevokeChanged FINAL)
    Q_PROPERTY(QString failureTitle READ failureTitle NOTIFY failedRevokeChanged FINAL)
    Q_PROPERTY(QString failureMessage READ failureMessage CONSTANT FINAL)

public:
    static constexpr std::chrono::milliseconds kMonitoringInterval { 2000 };

    explicit PermissionsPageModel(QObject* parent = nullptr);
    ~PermissionsPageModel() override;

    void classBegin() override { }
    void componentComplete() override;

    [[nodiscard]] PermissionCenter* center() const { return m_center; }
    void setCenter(PermissionCenter* center);
    [[nodiscard]] QObject* centerObject() const;
    void setCenterObject(QObject* center);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

    [[nodiscard]] QList<PermissionRow> rowValues() const;
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] std::optional<Permission> pendingRevoke() const { return m_pendingRevoke; }
    [[nodiscard]] std::optional<Permission> revoking() const { return m_revoking; }
    [[nodiscard]] std::optional<Permission> failedRevoke() const { return m_failedRevoke; }
    [[nodiscard]] QString pendingRevokeName() const;
    [[nodiscard]] QString revokingName() const;
    [[nodiscard]] QString failedRevokeName() const;
    [[nodiscard]] QString confirmationTitle() const;
    [[nodiscard]] QString confirmationMessage() const;
    [[nodiscard]] QString failureTitle() const;
    [[nodiscard]] static QString failureMessage();

    // "Revoke" on a row: opens the confirmation for it.
    Q_INVOKABLE void askRevoke(const QString& permission);
    void askRevoke(Permission permission);
    // The confirmation's "Revoke": closes it and runs the revoke.
    Q_INVOKABLE void confirmRevoke();
    // "Cancel", or the dialog dismissed: nothing else happens.
    Q_INVOKABLE void cancelRevoke();
    Q_INVOKABLE void dismissFailure();
    Q_INVOKABLE void grant(const QString& permission);
    void grant(Permission permission);
    Q_INVOKABLE void showFolder(const QString& permission);

signals:
    void centerChanged();
    void activeChanged();
    void rowsChanged();
    void pendingRevokeChanged();
    void revokingChanged();
    void failedRevokeChanged();

private:
    void applyMonitoring();
    void setRevoking(std::optional<Permission> permission);
    void setFailedRevoke(std::optional<Permission> permission);

    QPointer<PermissionCenter> m_center;
    QMetaObject::Connection m_statusConnection;
    bool m_active = false;
    bool m_monitoring = false;
    std::optional<Permission> m_pendingRevoke;
    std::optional<Permission> m_revoking;
    std::optional<Permission> m_failedRevoke;
};

} // namespace vantle
