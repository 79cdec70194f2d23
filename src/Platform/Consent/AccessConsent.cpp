#include "Platform/Consent/AccessConsent.h"

#include "Platform/UserDefaults.h"

namespace vantle {

namespace {

const QString kGranted = QStringLiteral("granted");
const QString kDenied = QStringLiteral("denied");

} // namespace

AccessConsent::AccessConsent(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{ }

AccessConsent& AccessConsent::shared()
{
    static AccessConsent* instance = new AccessConsent(UserDefaults::standard());
    return *instance;
}

QString AccessConsent::key(ConsentEntity entity)
{
    switch (entity) {
    case ConsentEntity::events:
        return QStringLiteral("privacy.access.events");
    case ConsentEntity::reminders:
        return QStringLiteral("privacy.access.reminders");
    case ConsentEntity::contacts:
        return QStringLiteral("privacy.access.contacts");
    }
    return {};
}

ConsentStatus AccessConsent::status(ConsentEntity entity) const
{
    const auto stored = m_defaults.stringValue(key(entity));
    if (!stored.found())
        return ConsentStatus::notDetermined;
    if (*stored.value == kGranted)
        return ConsentStatus::granted;
    if (*stored.value == kDenied)
        return ConsentStatus::denied;
    return ConsentStatus::notDetermined;
}

bool AccessConsent::request(ConsentEntity entity)
{
    if (status(entity) != ConsentStatus::granted) {
        m_defaults.setString(key(entity), kGranted);
        emit changed(entity);
    }
    return true;
}

void AccessConsent::revoke(ConsentEntity entity)
{
    if (!m_defaults.contains(key(entity)))
        return;
    m_defaults.remove(key(entity));
    emit changed(entity);
}

} // namespace vantle

#include "moc_AccessConsent.cpp"
