/*
 * Checks how AccessConsent keeps a decision for each entity: asking grants it, revoking forgets
 * it, and real changes are signalled once. The decisions live in a UserDefaults store that
 * AccessConsent is given, here a JSON file in a temporary directory of the test's own.
 */
#include "Platform/Consent/AccessConsent.h"

#include "Platform/UserDefaults.h"

#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

using namespace vantle;

TEST(AccessConsent, NotDeterminedUntilAskedThenGrantedUntilRevoked)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("prefs.json")));
    AccessConsent consent(defaults);
    // The spy has to be connected before the first request, or it would miss the signal counted
    // below.
    QSignalSpy spy(&consent, &AccessConsent::changed);

    EXPECT_EQ(consent.status(ConsentEntity::events), ConsentStatus::notDetermined);
    EXPECT_TRUE(consent.request(ConsentEntity::events));
    EXPECT_EQ(consent.status(ConsentEntity::events), ConsentStatus::granted);
    // Each entity has its own decision.
    EXPECT_EQ(consent.status(ConsentEntity::reminders), ConsentStatus::notDetermined);
    EXPECT_EQ(consent.status(ConsentEntity::contacts), ConsentStatus::notDetermined);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<ConsentEntity>(), ConsentEntity::events);

    // A second request changes nothing and announces nothing.
    EXPECT_TRUE(consent.request(ConsentEntity::events));
    EXPECT_EQ(spy.count(), 1);

    // The decision survives a restart.
    UserDefaults reread(xdg.path(QStringLiteral("prefs.json")));
    // The first UserDefaults is still alive, so the grant cannot have waited for its destructor to
    // be saved.
    EXPECT_EQ(AccessConsent(reread).status(ConsentEntity::events), ConsentStatus::granted);

    consent.revoke(ConsentEntity::events);
    EXPECT_EQ(consent.status(ConsentEntity::events), ConsentStatus::notDetermined);
    // Revoking removes the stored key instead of writing a third value, so the entity looks as if
    // it had never been asked about.
    EXPECT_FALSE(defaults.contains(AccessConsent::key(ConsentEntity::events)));
    EXPECT_EQ(spy.count(), 2);
    consent.revoke(ConsentEntity::events); // nothing left to forget
    EXPECT_EQ(spy.count(), 2);
}

TEST(AccessConsent, StoredDenialAndUnknownTextAreReadSafely)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("prefs.json")));
    AccessConsent consent(defaults);
    defaults.setString(AccessConsent::key(ConsentEntity::contacts), QStringLiteral("denied"));
    // A number where text belongs must read as no decision. Both values are stored after `consent`
    // was built, so status has to take them from the defaults when called.
    defaults.setInteger(AccessConsent::key(ConsentEntity::reminders), 3);
    EXPECT_EQ(consent.status(ConsentEntity::contacts), ConsentStatus::denied);
    EXPECT_EQ(consent.status(ConsentEntity::reminders), ConsentStatus::notDetermined);
    // Asking again is the user's grant, even after a denial.
    consent.request(ConsentEntity::contacts);
    EXPECT_EQ(consent.status(ConsentEntity::contacts), ConsentStatus::granted);
}

TEST(AccessConsent, StatusIsReadableFromAnyThread)
{
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("prefs.json")));
    AccessConsent consent(defaults);
    consent.request(ConsentEntity::reminders);
    // Starts with a value other than the expected one, so a read that found no grant fails. join()
    // makes the thread's write visible here without an atomic.
    ConsentStatus seen = ConsentStatus::notDetermined;
    std::thread reader([&] { seen = consent.status(ConsentEntity::reminders); });
    reader.join();
    EXPECT_EQ(seen, ConsentStatus::granted);
}
