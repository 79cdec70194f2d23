/*
 * Checks how FeedbackIdentity gets its token: it reads the stored one, replaces it if the form is
 * wrong, and makes a new one if there is none. SharedStore plays the keyring that survives between
 * runs, so a second identity built on the same store acts as the next start of the program. Its
 * counter shows that an identity opens its store once, even with two threads asking.
 */
#include "FeatureUI/Feedback/FeedbackIdentity.h"

#include "Persistence/InMemoryKeyValueStore.h"
#include "Persistence/KeychainStore.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace vantle {
namespace {

// A store shared by several identities, counting how often one is made.
struct SharedStore {
    std::shared_ptr<InMemoryKeyValueStore> values = std::make_shared<InMemoryKeyValueStore>();
    // Atomic because the maker may be called from either thread in TwoThreadsGetOneToken.
    std::atomic<int> made { 0 };

    FeedbackIdentity::MakeStore maker()
    {
        // The lambda holds a plain pointer to this SharedStore, which must therefore outlive the
        // calls that make a store.
        return [this] {
            ++made;
            // An identity owns the store it is handed, so each gets a small view of its own that
            // forwards to the shared values.
            struct View final : SecureKeyValueStore {
                std::shared_ptr<InMemoryKeyValueStore> inner;
                std::optional<QByteArray> read(const QString& key) const override { return inner->read(key); }
                bool write(const QString& key, const QByteArray& value) override { return inner->write(key, value); }
                void remove(const QString& key) override { inner->remove(key); }
            };
            auto view = std::make_unique<View>();
            view->inner = values;
            return std::unique_ptr<SecureKeyValueStore>(std::move(view));
        };
    }
};

bool isToken(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}$"));
    return pattern.match(text).hasMatch();
}

TEST(FeedbackIdentity, FreshTokenIsStoredAndKept)
{
    SharedStore store;
    FeedbackIdentity identity(store.maker());
    const QString token = identity.token();
    EXPECT_TRUE(isToken(token));
    EXPECT_EQ(store.values->read(FeedbackIdentity::kKey), token.toUtf8());
    EXPECT_EQ(identity.token(), token);
    EXPECT_EQ(store.made, 1);

    FeedbackIdentity later(store.maker());
    EXPECT_EQ(later.token(), token);
    // An identity on a separate, empty store must come up with a different token.
    EXPECT_NE(FeedbackIdentity(SharedStore().maker()).token(), token);
}

TEST(FeedbackIdentity, InvalidStoredValuesAreReplaced)
{
    const QByteArray valid(64, 'a');
    // The cases are upper case, one digit short, one too many, a trailing newline, broken UTF-8, a
    // letter beyond f, and empty. The broken one is 62 + 2 = 64 bytes long, so checking the length
    // alone would let it pass.
    const QList<QByteArray> invalid = { QByteArray(64, 'A'), QByteArray(63, 'a'), QByteArray(65, 'a'), valid + "\n",
        QByteArray(62, 'a') + "\xc3\x28", QByteArray(64, 'g'), QByteArray() };
    for (const QByteArray& stored : invalid) {
        SharedStore store;
        store.values->write(FeedbackIdentity::kKey, stored);
        const QString token = FeedbackIdentity(store.maker()).token();
        EXPECT_TRUE(isToken(token)) << stored.toStdString();
        EXPECT_EQ(store.values->read(FeedbackIdentity::kKey), token.toUtf8());
    }
    SharedStore kept;
    kept.values->write(FeedbackIdentity::kKey, valid);
    EXPECT_EQ(FeedbackIdentity(kept.maker()).token(), QString::fromLatin1(valid));
}

TEST(FeedbackIdentity, TwoThreadsGetOneToken)
{
    SharedStore store;
    FeedbackIdentity identity(store.maker());
    QString first;
    QString second;
    std::thread a([&] { first = identity.token(); });
    std::thread b([&] { second = identity.token(); });
    // Both threads are joined before first and second are read, since the threads write them.
    a.join();
    b.join();
    EXPECT_EQ(first, second);
    EXPECT_EQ(store.made, 1);
}

TEST(FeedbackIdentity, WithoutSecretServiceTheTokenLivesForTheRun)
{
    // No session bus: the keyring can be neither read nor written.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vantle-test-bus");
    const auto keyring = [] { return std::make_unique<KeychainStore>(QStringLiteral("com.vantle.test.feedback")); };
    FeedbackIdentity identity(keyring);
    const QString token = identity.token();
    EXPECT_TRUE(isToken(token));
    // The store cannot give the token back here, so an equal second answer must come from the
    // identity's own memory.
    EXPECT_EQ(identity.token(), token);
    // Nothing was kept: the next run makes another.
    EXPECT_NE(FeedbackIdentity(keyring).token(), token);
}

} // namespace
} // namespace vantle
