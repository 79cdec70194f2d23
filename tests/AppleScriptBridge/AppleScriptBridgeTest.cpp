/*
 * Runs AppleScriptBridge against a scripted test application and checks what a caller gets back:
 * converted values, typed errors, and timeouts that leave the queue usable. The script text only
 * declares handlers; their work is done by the backend that the fixture registers with the
 * ScriptHost under the same application name. Calls go through attempt, which turns the outcome
 * into a Result, and callNow, which waits for it. The last test reads the providers' real scripts
 * and compiles them against stub backends.
 */
#include "AppleScriptBridge/AppleScriptBridge.h"
#include "AppleScriptBridge/AppleScriptError.h"
#include "AppleScriptBridge/ProviderScripts.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptHost.h"
#include "Platform/Scripting/ScriptSource.h"
#include "Platform/Scripting/TestScriptBackend.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace vantle;
using V = AppleScriptValue;

namespace vantle {
// Declared in the value's own namespace because GoogleTest finds PrintTo by argument-dependent
// lookup; in the unnamed namespace below it would not be found.
void PrintTo(const AppleScriptValue& value, std::ostream* out);
} // namespace vantle

namespace {

// Must match the name in handlerSource's tell block, as the host finds the backend by it.
const QString kTester = QStringLiteral("Tester");

// The tell block is empty, since it is there only to name the application. With "echo" and "a, b"
// the first line becomes "on echo(a, b)" and the last "end echo".
QString handlerSource(const QString& name, const QString& parameters)
{
    return QStringLiteral("on %1(%2)\n    tell application \"Tester\"\n    end tell\nend %1\n").arg(name, parameters);
}

// The failure cases depend on what is declared here: "undeclared" is absent, "Echo" differs from
// "echo" only in case, and "echo" takes exactly two parameters.
const QString kScript = handlerSource(QStringLiteral("echo"), QStringLiteral("a, b")) + handlerSource(QStringLiteral("nothing"), {})
    + handlerSource(QStringLiteral("mixed"), {}) + handlerSource(QStringLiteral("fail"), QStringLiteral("n, m"))
    + handlerSource(QStringLiteral("crash"), {}) + handlerSource(QStringLiteral("slowAdd"), QStringLiteral("name"));

// The outcome of one call, for comparing in tests.
struct Result {
    // attempt sets exactly one of the two. A handler that returns nothing still sets value, to
    // V::null(), which is not the same as an empty optional.
    std::optional<V> value;
    std::optional<AppleScriptError> error;
};

// The handler name and arguments are taken by value so that the coroutine owns them while it is
// suspended. The bridge is only referred to and must outlive the task. Exceptions other than
// AppleScriptError are not caught here and reach whoever awaits the task.
QCoro::Task<Result> attempt(const AppleScriptBridge& bridge, QString handler, V::List arguments, std::chrono::milliseconds timeout)
{
    try {
        // Awaited into a variable first (docs/STYLE.md, "GCC 12 and coroutines").
        V value = co_await bridge.call(std::move(handler), std::move(arguments), timeout);
        co_return Result { std::move(value), std::nullopt };
    } catch (const AppleScriptError& error) {
        co_return Result { std::nullopt, error };
    }
}

// Waits for the call to end before returning, so even a temporary bridge passed in the same
// expression lives long enough.
Result callNow(const AppleScriptBridge& bridge, const QString& handler, V::List arguments = {}, std::chrono::milliseconds timeout = 10s)
{
    return test::await(attempt(bridge, handler, std::move(arguments), timeout));
}

// GoogleTest builds a new fixture for each test, so the counts in app start afresh and a backend
// removed from host in one test is still there in the next.
class AppleScriptBridgeTest : public ::testing::Test
{
protected:
    AppleScriptBridgeTest() { host.registerBackend(app.backend(kTester)); }

    ScriptHost host;
    test::TestScriptApp app;
};

} // namespace

TEST_F(AppleScriptBridgeTest, CallsHandlersWithValuesAndConvertsResults)
{
    const AppleScriptBridge bridge(kScript, host);
    // Holds a list within a list, a null and an empty list, so a conversion that flattens or drops
    // any of them on the way in or out fails the comparison.
    const V nested = V::list({ V::string(QStringLiteral("x")), V::list({ V::integer(-3), V::null(), V::list({}) }) });
    EXPECT_EQ(callNow(bridge, QStringLiteral("echo"), { nested, V::boolean(false) }).value, V::list({ nested, V::boolean(false) }));
    // Numbers are sent with their low 32 bits.
    EXPECT_EQ(
        callNow(bridge, QStringLiteral("echo"), { V::integer(0x1'0000'0009LL), V::null() }).value, V::list({ V::integer(9), V::null() }));
    EXPECT_EQ(callNow(bridge, QStringLiteral("nothing")).value, V::null());
    // The fourth element is expected as the text "2.5" and not as a number.
    EXPECT_EQ(callNow(bridge, QStringLiteral("mixed")).value,
        V::list({ V::string(QStringLiteral("text")), V::integer(7), V::boolean(true), V::string(QStringLiteral("2.5")),
            V::list({ V::string(QStringLiteral("inner")), V::list({}) }) }));
}

TEST_F(AppleScriptBridgeTest, FailuresArriveAsAppleScriptErrors)
{
    const AppleScriptBridge bridge(kScript, host);
    using E = AppleScriptError;
    // The numbers -1743, -609 and -1712 become errors of their own kind, while others keep their
    // number and text. With an empty message the text is made from the number, as in "AppleScript
    // error 0". The last three rows fail on the name or the parameter count of the call.
    const struct {
        QString handler;
        V::List arguments;
        E expected;
    } cases[] = {
        { QStringLiteral("fail"), { V::integer(-1728), V::string(QStringLiteral("Can’t get reminder id \"r\".")) },
            E::execution(-1728, QStringLiteral("Can’t get reminder id \"r\".")) },
        { QStringLiteral("fail"), { V::integer(-1743), V::string(QString()) }, E::notPermitted() },
        { QStringLiteral("fail"), { V::integer(-609), V::string(QString()) }, E::appNotRunning() },
        { QStringLiteral("fail"), { V::integer(-1712), V::string(QString()) }, E::timeout() },
        { QStringLiteral("fail"), { V::integer(0), V::string(QString()) }, E::execution(0, QStringLiteral("AppleScript error 0")) },
        { QStringLiteral("crash"), {}, E::execution(-1, QStringLiteral("backend fell over")) },
        { QStringLiteral("undeclared"), {}, E::execution(-1708, QStringLiteral("«script» doesn’t understand the “undeclared” message.")) },
        { QStringLiteral("Echo"), {}, E::execution(-1708, QStringLiteral("«script» doesn’t understand the “Echo” message.")) },
        { QStringLiteral("echo"), { V::integer(1) }, E::execution(-1721, QStringLiteral("“echo” takes 2 parameters but was given 1.")) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler.toStdString());
        // One bridge serves all the rows, so a failed call must not spoil the ones after it.
        const Result result = callNow(bridge, c.handler, c.arguments);
        ASSERT_TRUE(result.error.has_value());
        EXPECT_TRUE(*result.error == c.expected) << result.error->errorDescription().toStdString();
    }
}

TEST_F(AppleScriptBridgeTest, CompilesOnceAndKeepsTheScript)
{
    const AppleScriptBridge bridge(handlerSource(QStringLiteral("echo"), QStringLiteral("a, b")), host);
    EXPECT_EQ(callNow(bridge, QStringLiteral("echo"), { V::integer(1), V::integer(2) }).value, V::list({ V::integer(1), V::integer(2) }));
    // Compiling again now would fail: the bridge keeps what it compiled.
    host.unregisterBackend(kTester);
    // The arguments differ from the first call's, so repeating the earlier answer would not pass.
    EXPECT_EQ(callNow(bridge, QStringLiteral("echo"), { V::integer(3), V::integer(4) }).value, V::list({ V::integer(3), V::integer(4) }));
}

TEST_F(AppleScriptBridgeTest, KeepsACompileFailure)
{
    // The syntax is valid, but no backend is registered for "Later", so it is compiling that fails
    // and not the handler.
    const QString source = QStringLiteral("on ping()\n    tell application \"Later\"\n    end tell\nend ping\n");
    const AppleScriptBridge bridge(source, host);
    // Building the bridge raised nothing; the compile error comes out of the call.
    const Result first = callNow(bridge, QStringLiteral("ping"));
    ASSERT_TRUE(first.error.has_value());
    EXPECT_TRUE(*first.error
        == AppleScriptError::compile(QStringLiteral("Can’t find the application “Later”: no script backend is registered for it.")));

    // Even once the application has a backend, the failure stands.
    auto later = std::make_shared<ScriptBackend>(QStringLiteral("Later"));
    later->addHandler(QStringLiteral("ping"), [](const QVariantList&, ScriptCall&) { return QVariant(true); });
    host.registerBackend(later);
    // The host could compile the source by now, so getting the same error again shows that the
    // bridge kept the first outcome.
    const Result second = callNow(bridge, QStringLiteral("ping"));
    ASSERT_TRUE(second.error.has_value());
    EXPECT_TRUE(*second.error == *first.error);
    // A new bridge over the same source compiles now.
    EXPECT_EQ(callNow(AppleScriptBridge(source, host), QStringLiteral("ping")).value, V::boolean(true));

    // Broken syntax gives the same kind of error as a missing application. Only the kind is
    // compared, which leaves the wording free to change.
    const Result syntax = callNow(AppleScriptBridge(QStringLiteral("on ping(\nend ping"), host), QStringLiteral("ping"));
    ASSERT_TRUE(syntax.error.has_value());
    EXPECT_EQ(syntax.error->kind(), AppleScriptError::Kind::compile);
}

TEST_F(AppleScriptBridgeTest, ATimedOutHandlerIsToldAndRollsBack)
{
    const AppleScriptBridge bridge(kScript, host);
    // Compiled first, and time enough to start on a loaded machine: a call
    // whose time runs out while still queued never runs (the test below),
    // and this one is about a handler abandoned inside its work.
    EXPECT_EQ(callNow(bridge, QStringLiteral("nothing")).value, V::null());
    // The gate is never released in this test, so the handler is still at work when the 300 ms run
    // out.
    const Result result = callNow(bridge, QStringLiteral("slowAdd"), { V::string(QStringLiteral("draft")) }, 300ms);
    // One start shows that the handler was entered and abandoned, not dropped while it waited in
    // the queue.
    EXPECT_EQ(app.started(), 1);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_TRUE(*result.error == AppleScriptError::timeout());
    // The caller has its answer; the queue stays usable and runs the next
    // call once the abandoned handler has rolled back.
    EXPECT_EQ(callNow(bridge, QStringLiteral("nothing")).value, V::null());
    // Read only after the call above, which had to wait behind the abandoned handler. Checked
    // straight after the timeout, these could run before the rollback was done.
    EXPECT_TRUE(app.sawAbandonment());
    EXPECT_EQ(app.rolledBack(), QStringList { QStringLiteral("draft") });
    EXPECT_TRUE(app.items().isEmpty());
}

TEST_F(AppleScriptBridgeTest, ACallWhoseTimeRunsOutWhileQueuedNeverRuns)
{
    // Two bridges on one host, to show that the queue belongs to what they share and not to each
    // bridge.
    const AppleScriptBridge first(kScript, host);
    const AppleScriptBridge second(kScript, host);
    // Calls start at once; the first holds the shared queue at the gate.
    auto holding = attempt(first, QStringLiteral("slowAdd"), { V::string(QStringLiteral("kept")) }, 60s);
    // Without this wait the second call might reach the queue first and run.
    ASSERT_TRUE(test::spinUntil([&] { return app.started() == 1; }));
    const Result queued = callNow(second, QStringLiteral("slowAdd"), { V::string(QStringLiteral("dropped")) }, 20ms);
    ASSERT_TRUE(queued.error.has_value());
    EXPECT_TRUE(*queued.error == AppleScriptError::timeout());

    // Opened only after the queued call has timed out, so that its turn comes when its time is
    // already over.
    app.release();
    const Result held = test::await(std::move(holding));
    EXPECT_EQ(held.value, V::string(QStringLiteral("ok")));
    // Goes in behind the dropped call, so once it returns the queue has passed that one. Only then
    // does a count of 1 prove that it never started.
    EXPECT_EQ(callNow(second, QStringLiteral("nothing")).value, V::null());
    EXPECT_EQ(app.started(), 1);
    EXPECT_EQ(app.items(), QStringList { QStringLiteral("kept") });
    // The dropped call never began, so it has nothing to roll back.
    EXPECT_TRUE(app.rolledBack().isEmpty());
}

TEST(ProviderScripts, DeclareTheHandlersTheProvidersCall)
{
    const struct {
        QString source;
        QString application;
        QStringList handlers;
    } scripts[] = {
        { ProviderScripts::notesScript(), QStringLiteral("Notes"),
            { QStringLiteral("ping()"), QStringLiteral("defaultFolder()"), QStringLiteral("listAll()"),
                QStringLiteral("createNote(folderID, bodyHTML)"), QStringLiteral("setBody(noteID, bodyHTML, expectedText)"),
                QStringLiteral("moveNote(noteID, folderID)"), QStringLiteral("deleteNote(noteID)"), QStringLiteral("showInNotes(noteID)"),
                QStringLiteral("createFolder(folderName, accountID)") } },
        { ProviderScripts::remindersFlagScript(), QStringLiteral("Reminders"), { QStringLiteral("setFlagged(reminderID, flagValue)") } },
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.application.toStdString());
        const ScriptSource source = ScriptSource::read(script.source);
        QStringList declared;
        for (const auto& handler : source.handlers())
            declared.append(QStringLiteral("%1(%2)").arg(handler.name, handler.parameters.join(QStringLiteral(", "))));
        // Compares names, parameter names and order as one list, so adding, renaming or moving a
        // handler in a script means changing the table above too.
        EXPECT_EQ(declared, script.handlers);
        EXPECT_EQ(source.applications(), QStringList { script.application });

        // Compiles against a backend with exactly these handlers.
        ScriptHost host;
        auto backend = std::make_shared<ScriptBackend>(script.application);
        // The stubs take their names from the parsed source, and this test compiles without
        // calling them, so what they return doesn't matter.
        for (const auto& handler : source.handlers())
            backend->addHandler(handler.name, [](const QVariantList&, ScriptCall&) { return QVariant(true); });
        host.registerBackend(backend);
        EXPECT_NO_THROW((void)host.compile(script.source));
    }
    const QString flag = ProviderScripts::remindersFlagScript();
    // Seven line breaks with none at the end make eight lines.
    EXPECT_EQ(flag.count(u'\n'), 7);
    EXPECT_FALSE(flag.endsWith(u'\n'));
}
