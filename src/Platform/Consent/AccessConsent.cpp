/*
 * Maps each kind of personal data to one stored text and translates that text into a status. Reads
 * go to the user defaults each time and nothing is cached here, so the stored value is the single
 * state. changed() follows a write or a removal.
 */
#include "Platform/Consent/AccessConsent.h"

#include "Platform/DefaultsKey.h"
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
    // Never deleted, so references to it stay valid until the process ends.
    static AccessConsent* instance = new AccessConsent(UserDefaults::standard());
    return *instance;
}

const DefaultsKey<std::optional<QString>>& AccessConsent::defaultsKey(ConsentEntity entity)
{
    static const DefaultsKey<std::optional<QString>> events { QStringLiteral("privacy.access.events"), std::nullopt };
    static const DefaultsKey<std::optional<QString>> reminders { QStringLiteral("privacy.access.reminders"), std::nullopt };
    static const DefaultsKey<std::optional<QString>> contacts { QStringLiteral("privacy.access.contacts"), std::nullopt };
    switch (entity) {
    case ConsentEntity::events:
        return events;
    case ConsentEntity::reminders:
        return reminders;
    case ConsentEntity::contacts:
        return contacts;
    }
    // Reached only by a value outside the enum, which the switch does not rule out.
    return events;
}

QString AccessConsent::key(ConsentEntity entity)
{
    return defaultsKey(entity).name;
}

ConsentStatus AccessConsent::status(ConsentEntity entity) const
{
    const std::optional<QString> stored = readDefault(m_defaults, defaultsKey(entity));
    if (stored == kGranted)
        return ConsentStatus::granted;
    if (stored == kDenied)
        return ConsentStatus::denied;
    // Nothing stored and any unknown text both count as undecided.
    return ConsentStatus::notDetermined;
}

bool AccessConsent::request(ConsentEntity entity)
{
    // A repeated request neither writes nor emits, while a stored "denied" is overwritten.
    if (status(entity) != ConsentStatus::granted) {
        writeDefault(m_defaults, defaultsKey(entity), std::optional(kGranted));
        emit changed(entity);
    }
    return true;
}

bool AccessConsent::revoke(ConsentEntity entity)
{
    // Nothing to forget counts as success and emits nothing.
    if (!m_defaults.contains(key(entity)))
        return true;
    const bool saved = m_defaults.remove(key(entity));
    // Emitted even if saving failed, because the decision is gone for this run.
    emit changed(entity);
    return saved;
}

} // namespace vantle

#include "moc_AccessConsent.cpp"
