#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace vantle {

class UserDefaults;
template<class T> struct DefaultsKey;

// The kinds of personal data the app asks the user for access to.
enum class ConsentEntity { events, reminders, contacts };

// A recorded decision. The app's onboarding and access cards are where the
// user decides, so nothing is "denied" by us: a request records the grant, and
// revoking forgets the decision. A stored "denied" (written by hand or by an
// older build) is still reported as such.
enum class ConsentStatus { notDetermined, granted, denied };

// Access decisions for calendars, reminders and contacts, persisted in the
// user defaults under "privacy.access.<entity>". Status reads take only the
// defaults' lock, so any thread may ask.
class AccessConsent : public QObject
{
    Q_OBJECT

public:
    explicit AccessConsent(UserDefaults& defaults, QObject* parent = nullptr);

    // The process-wide helper over UserDefaults::standard().
    static AccessConsent& shared();

    [[nodiscard]] ConsentStatus status(ConsentEntity entity) const;
    [[nodiscard]] bool isGranted(ConsentEntity entity) const { return status(entity) == ConsentStatus::granted; }

    // Records the user's grant and returns true. The request itself is the
    // user's answer (see above), so it cannot be refused here.
    bool request(ConsentEntity entity);
    // Forgets the decision: the entity is "not determined" again. False when
    // the preferences file could not be written, so the decision returns at
    // the next start (for this run it is forgotten all the same).
    bool revoke(ConsentEntity entity);

    // The stored text ("granted" or "denied"), absent while not determined.
    [[nodiscard]] static const DefaultsKey<std::optional<QString>>& defaultsKey(ConsentEntity entity);
    [[nodiscard]] static QString key(ConsentEntity entity);

signals:
    // Emitted on the thread that made the change.
    void changed(vantle::ConsentEntity entity);

private:
    UserDefaults& m_defaults;
};

} // namespace vantle
