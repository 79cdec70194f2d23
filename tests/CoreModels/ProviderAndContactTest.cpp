/*
 * Pins the texts and equality of provider errors, the raw values of the authorization states and
 * the field-by-field equality of contacts. Errors are checked both directly and when caught
 * through their base type. The contact test starts from one card and changes a copy at a time, so
 * each inequality comes from a single difference.
 */
#include "CoreModels/Contact.h"
#include "CoreModels/ProviderAuthorization.h"
#include "CoreModels/ProviderError.h"
#include "CoreModelsTestSupport.h"

using namespace vantle;

TEST(ProviderError, DescriptionsAndEquality)
{
    // The fixed kinds carry their own sentence, while underlying and invalidDraft pass their
    // message through unchanged, even an empty one.
    const std::pair<ProviderError, const char*> cases[] = {
        { ProviderError::notAuthorized(), "Vantle doesn't have permission to do that." },
        { ProviderError::notFound(), "The item no longer exists." },
        { ProviderError::readOnlyCalendar(), "That calendar or list is read-only." },
        { ProviderError::locked(), "This note is locked. Open it in Notes to change it." },
        { ProviderError::notEditable(), "This note can't be changed from Vantle. Open it in Notes to edit it." },
        { ProviderError::conflict(), "The note changed in Notes. Reload it and try again." },
        { ProviderError::timedOut(), "The other app didn't respond in time." },
        { ProviderError::underlying(QStringLiteral("Notes is not running")), "Notes is not running" },
        { ProviderError::invalidDraft(QString()), "" },
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(error.errorDescription(), QString::fromUtf8(text));
        // Callers that see the error as a standard exception read what(), so it has to give the
        // same text as errorDescription().
        EXPECT_STREQ(error.what(), text);
    }
    EXPECT_EQ(ProviderError::underlying(QStringLiteral("m")), ProviderError::underlying(QStringLiteral("m")));
    EXPECT_FALSE(ProviderError::underlying(QStringLiteral("m")) == ProviderError::underlying(QStringLiteral("n")));
    // The message is the same on both sides, so the kind must take part in equality too.
    EXPECT_FALSE(ProviderError::underlying(QStringLiteral("m")) == ProviderError::invalidDraft(QStringLiteral("m")));

    // Thrown and caught through the common base.
    try {
        // Catching by reference to the base keeps the derived object whole, so its message
        // survives.
        throw ProviderError::invalidDraft(QStringLiteral("Title must not be empty"));
    } catch (const VantleError& error) {
        EXPECT_EQ(error.errorDescription(), QStringLiteral("Title must not be empty"));
    }
}

TEST(ProviderAuthorization, RawValues)
{
    EXPECT_EQ(fromRawValue<ProviderAuthorization>(u"fullAccess"), ProviderAuthorization::fullAccess);
    // Raw values match exactly, with case; an unknown word gives an empty optional, not a default
    // state.
    EXPECT_EQ(fromRawValue<ProviderAuthorization>(u"FullAccess"), std::nullopt);
    EXPECT_EQ(fromRawValue<ProviderAuthorization>(u"authorized"), std::nullopt);
    EXPECT_EQ(rawValue(ProviderAuthorization::writeOnly), QStringLiteral("writeOnly"));
}

TEST(Contact, Equality)
{
    Contact card;
    card.id = QStringLiteral("C1");
    card.displayName = QStringLiteral("Ann");
    card.phones = { ContactLabeledValue { QStringLiteral("mobile"), QStringLiteral("1") },
        ContactLabeledValue { std::nullopt, QStringLiteral("2") } };
    Contact edited = card;
    edited.phones[0].value = QStringLiteral("3");
    EXPECT_NE(card, edited);
    Contact reordered = card;
    // Phones compare as an ordered list, so swapping two entries makes a different contact.
    std::swap(reordered.phones[0], reordered.phones[1]);
    EXPECT_NE(card, reordered);
    // A missing label and an empty label are two distinct states and must not be merged.
    EXPECT_NE((ContactLabeledValue { std::nullopt, QStringLiteral("x") }), (ContactLabeledValue { QString(), QStringLiteral("x") }));
    Contact withBirthday = card;
    // The year may be missing: this birthday is 1 May without one, and adding 1990 below makes it
    // a different birthday.
    withBirthday.birthday = DateComponents { std::nullopt, 5, 1 };
    EXPECT_NE(card, withBirthday);
    Contact withYear = withBirthday;
    withYear.birthday->year = 1990;
    EXPECT_NE(withBirthday, withYear);
    EXPECT_EQ(qHash(card), qHash(Contact(card)));
}
