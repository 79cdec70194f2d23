/*
 * Checks an in-memory contacts source against preset cards, thumbnails and an authorization state.
 * That state decides whether the cards can be read and whether asking for access succeeds, while
 * thumbnails are served in every state tried here. Change streams are opened before the action
 * under test, because each one counts the signals sent after it was opened.
 */
#include "ProviderMocks/MockContactsProvider.h"

#include "MockTestSupport.h"

using namespace vantle;
using namespace vantle::test;

namespace {

Contact contact(const char* id, const char* name)
{
    Contact value;
    value.id = QString::fromLatin1(id);
    value.displayName = QString::fromLatin1(name);
    value.sortKey = value.displayName;
    return value;
}

// Out of order and with card 2 given twice, so a provider that sorted or merged its input would
// fail the equality check.
const QList<Contact> kCards { contact("2", "Zoe"), contact("1", "Adam"), contact("2", "Zoe") };

} // namespace

TEST(MockContactsProvider, GrantingFromNotDeterminedSignalsOnce)
{
    MockContactsProvider provider(kCards, {}, ProviderAuthorization::notDetermined);
    ChangeStream first = provider.changes();
    ChangeStream second = provider.changes();
    EXPECT_EQ(errorOf(provider.contacts())->errorDescription(), QStringLiteral("Vantle doesn't have permission to do that."));

    EXPECT_TRUE(await(provider.requestAccess()));
    EXPECT_EQ(await(provider.authorizationStatus()), ProviderAuthorization::fullAccess);
    EXPECT_EQ(first.pendingCount(), 1);
    EXPECT_EQ(second.pendingCount(), 1);
    EXPECT_EQ(await(provider.contacts()), kCards); // as given: unsorted, duplicates kept
    EXPECT_EQ(await(provider.contacts()), kCards); // reading does not use the cards up

    // A second request still answers true but adds no signal, since the state did not change.
    EXPECT_TRUE(await(provider.requestAccess()));
    EXPECT_EQ(first.pendingCount(), 1);
}

TEST(MockContactsProvider, RefusedStatesStayAndThumbnailsIgnoreAccess)
{
    // Card 1 has an image, ghost has an image but no card, and card 2 has a card but no image: the
    // lookup goes by the thumbnail table alone.
    const QHash<QString, QByteArray> thumbnails { { QStringLiteral("1"), QByteArray("png") },
        { QStringLiteral("ghost"), QByteArray("jpg") } };
    for (ProviderAuthorization state :
        { ProviderAuthorization::denied, ProviderAuthorization::restricted, ProviderAuthorization::writeOnly }) {
        MockContactsProvider provider(kCards, thumbnails, state);
        ChangeStream stream = provider.changes();
        EXPECT_FALSE(await(provider.requestAccess()));
        EXPECT_EQ(await(provider.authorizationStatus()), state);
        EXPECT_EQ(stream.pendingCount(), 0);
        EXPECT_EQ(errorOf(provider.contacts())->kind(), ProviderError::Kind::notAuthorized);
        EXPECT_EQ(await(provider.thumbnail(QStringLiteral("1"))), QByteArray("png"));
        EXPECT_EQ(await(provider.thumbnail(QStringLiteral("ghost"))), QByteArray("jpg"));
        EXPECT_EQ(await(provider.thumbnail(QStringLiteral("2"))), std::nullopt);
    }
    MockContactsProvider empty({}, {}, ProviderAuthorization::fullAccess);
    EXPECT_EQ(await(empty.thumbnail(QStringLiteral("1"))), std::nullopt);
}

TEST(MockContactsProvider, ReplacingContactsAlwaysSignals)
{
    MockContactsProvider provider(kCards, {}, ProviderAuthorization::denied);
    MockContactsProvider other(kCards, {}, ProviderAuthorization::fullAccess);
    ChangeStream stream = provider.changes();
    ChangeStream otherStream = other.changes();
    // The same cards count as a change too: the lists are not compared, and denied access does not
    // hold the signal back.
    provider.replaceContacts(kCards);
    EXPECT_EQ(stream.pendingCount(), 1);
    // Opened after the first replacement, so it counts one signal where the older stream counts
    // two.
    ChangeStream late = provider.changes();
    provider.replaceContacts({});
    EXPECT_EQ(stream.pendingCount(), 2);
    EXPECT_EQ(late.pendingCount(), 1);
    EXPECT_EQ(otherStream.pendingCount(), 0);
    EXPECT_EQ(await(provider.authorizationStatus()), ProviderAuthorization::denied);

    other.replaceContacts({});
    EXPECT_TRUE(await(other.contacts()).isEmpty());
}
