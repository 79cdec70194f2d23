#pragma once

#include "App/SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantMap>

namespace vantle {

// org.freedesktop.Application: every way in brings the main window forward.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // On `published`, the object the bus knows (it may live on another
    // thread than `owner`, which the requests are handed to).
    ApplicationAdaptor(QObject* published, SingleInstance* owner)
        : QDBusAbstractAdaptor(published)
        , m_owner(owner)
    { }

    // The startup id of X11 launchers, else the activation token of Wayland ones.
    [[nodiscard]] static QString startupIDIn(const QVariantMap& data);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

private:
    void activateLater(const QString& startupID);

    SingleInstance* m_owner;
};

} // namespace vantle
