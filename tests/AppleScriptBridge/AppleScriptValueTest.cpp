/*
 * Checks the value type that carries AppleScript data to and from QVariant, and the step that
 * turns a script's failure number into an error case. The first test pins equality and hashing,
 * the next two run the conversion out and back in, and the last builds errors from pairs of number
 * and message. The two directions do not mirror each other: a whole number is cut to 32 bits on
 * its way out, and a real comes in as text. The tests share no state.
 */
#include "AppleScriptBridge/AppleScriptValue.h"
#include "AppleScriptBridge/AppleScriptError.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

using namespace vantle;
using V = AppleScriptValue;

namespace vantle {
// googletest finds this by argument-dependent lookup, so it has to sit in the value's own
// namespace; a failed comparison then prints debugText() rather than raw bytes.
void PrintTo(const AppleScriptValue& value, std::ostream* out)
{
    *out << value.debugText().toStdString();
}
} // namespace vantle

TEST(AppleScriptValue, EqualityAndHashFollowCaseAndPayload)
{
    const V nested = V::list({ V::string(QStringLiteral("a")), V::list({ V::integer(1), V::null() }), V::boolean(true) });
    EXPECT_EQ(nested, V::list({ V::string(QStringLiteral("a")), V::list({ V::integer(1), V::null() }), V::boolean(true) }));
    // The second list is built afresh, so equal hashes must come from the contents. Both sides use
    // seed 7, as hashes are only comparable under one seed.
    EXPECT_EQ(
        qHash(nested, 7), qHash(V::list({ V::string(QStringLiteral("a")), V::list({ V::integer(1), V::null() }), V::boolean(true) }), 7));
    // Same elements with the inner pair swapped: order counts at every depth.
    EXPECT_NE(nested, V::list({ V::string(QStringLiteral("a")), V::list({ V::null(), V::integer(1) }), V::boolean(true) }));
    EXPECT_NE(V::integer(1), V::boolean(true));
    // Empty text and an empty list are values in their own right and must not collapse into null.
    EXPECT_NE(V::string(QString()), V::null());
    EXPECT_NE(V::list({}), V::null());
    // The number 1 and true could share a payload, so the case has to enter the hash too.
    EXPECT_NE(qHash(V::integer(1)), qHash(V::boolean(true)));
    EXPECT_EQ(V(), V::null());
    EXPECT_TRUE(V().isNull());
}

TEST(AppleScriptValue, GoesToHostValues)
{
    EXPECT_EQ(V::string(QStringLiteral("é")).toVariant(), QVariant(QStringLiteral("é")));
    EXPECT_EQ(V::boolean(false).toVariant(), QVariant(false));
    EXPECT_FALSE(V::null().toVariant().isValid());
    // Whole numbers cross as their low 32 bits.
    const QVariant wrapped = V::integer(0x1'0000'0005LL).toVariant();
    // 0x1'0000'0005 is 2^32 + 5, and dropping the upper half leaves 5. The type is checked as
    // well, since toInt() would also convert a wider integer.
    EXPECT_EQ(wrapped.typeId(), QMetaType::Int);
    EXPECT_EQ(wrapped.toInt(), 5);
    // All 32 low bits are set, which reads as -1 in a signed int.
    EXPECT_EQ(V::integer(0xFFFF'FFFFLL).toVariant().toInt(), -1);
    EXPECT_EQ(V::integer(-42).toVariant().toInt(), -42);
    // Lists convert recursively, and a null inside one stays as an invalid QVariant, so positions
    // are kept.
    EXPECT_EQ(V::list({ V::integer(1), V::list({ V::null() }), V::list({}) }).toVariant(),
        QVariant(QVariantList { 1, QVariantList { QVariant() }, QVariantList {} }));
}

TEST(AppleScriptValue, ComesFromHostValues)
{
    const struct {
        const char* name;
        QVariant in;
        V out;
    } cases[] = {
        { "text", QStringLiteral("hi"), V::string(QStringLiteral("hi")) },
        { "empty text", QString(), V::string(QString()) },
        { "utf-8 bytes", QByteArray("caf\xc3\xa9"), V::string(QStringLiteral("café")) },
        { "bool", true, V::boolean(true) },
        { "int", -7, V::integer(-7) },
        { "unsigned 32", QVariant::fromValue(0xFFFF'FFFFu), V::integer(-1) },
        { "64-bit keeps the low 32", QVariant::fromValue(qint64(0x1'0000'0002LL)), V::integer(2) },
        { "short", QVariant::fromValue(short(-3)), V::integer(-3) },
        { "real", 2.5, V::string(QStringLiteral("2.5")) },
        { "invalid", QVariant(), V::null() },
        { "null pointer", QVariant::fromValue(nullptr), V::null() },
        { "map has no text form", QVariantMap { { QStringLiteral("k"), 1 } }, V::null() },
        { "empty list", QVariantList {}, V::list({}) },
        { "string list", QStringList { QStringLiteral("a"), QStringLiteral("b") },
            V::list({ V::string(QStringLiteral("a")), V::string(QStringLiteral("b")) }) },
        { "nested list with null", QVariantList { QStringLiteral("x"), QVariantList { 1, QVariant(), QVariantList { true } } },
            V::list({ V::string(QStringLiteral("x")), V::list({ V::integer(1), V::null(), V::list({ V::boolean(true) }) }) }) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(V::fromVariant(c.in), c.out);
    }
}

TEST(AppleScriptError, FailureNumbersMapToCases)
{
    using E = AppleScriptError;
    // Numbers with a case of their own drop the message, as the first row shows. Others keep
    // number and message: a missing message becomes "AppleScript error 0" for 0, while an empty
    // one stays empty.
    const struct {
        int number;
        std::optional<QString> message;
        E expected;
    } cases[] = {
        { -1743, QStringLiteral("Not authorized"), E::notPermitted() },
        { -1712, std::nullopt, E::timeout() },
        { -600, QStringLiteral("not running"), E::appNotRunning() },
        { -609, std::nullopt, E::appNotRunning() },
        { -1728, QStringLiteral("Can’t get note id \"x\"."), E::execution(-1728, QStringLiteral("Can’t get note id \"x\".")) },
        { 0, std::nullopt, E::execution(0, QStringLiteral("AppleScript error 0")) },
        { -50, std::nullopt, E::execution(-50, QStringLiteral("AppleScript error -50")) },
        { 1, QString(), E::execution(1, QString()) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_TRUE(E::fromScriptFailure(c.number, c.message) == c.expected);
    }
    EXPECT_FALSE(E::compile(QStringLiteral("a")) == E::compile(QStringLiteral("b")));
    EXPECT_FALSE(E::execution(1, QStringLiteral("a")) == E::execution(2, QStringLiteral("a")));
    EXPECT_EQ(E::execution(-1728, QStringLiteral("gone")).errorDescription(), QStringLiteral("gone"));
}
