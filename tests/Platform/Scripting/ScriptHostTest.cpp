#include "Platform/Scripting/ScriptHost.h"
#include "Platform/Scripting/CompiledScript.h"
#include "Platform/Scripting/ScriptCall.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptSource.h"
#include "Platform/Scripting/TestScriptBackend.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace vantle;

namespace {

const QString kScript = QStringLiteral(R"(-- a tell application "Elsewhere" in a comment is not a target
(* a block (* nested *) comment
   on hidden() *)
on echo(first, second)
    tell application "Tester"
        with timeout of 5 seconds
            return {first, ¬
                second}
        end timeout
    end tell
end echo

to nothing()
    # nothing to do
end nothing
)");

int numberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const ScriptError& error) {
        return error.number();
    }
    return 0;
}

QString compileMessage(const ScriptHost& host, const QString& source)
{
    try {
        (void)host.compile(source);
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.number(), ScriptError::syntaxError);
        return error.message().value_or(QString());
    }
    return QStringLiteral("<compiled>");
}

} // namespace

TEST(ScriptSource, ReadsHandlersTheirParametersAndTargets)
{
    const ScriptSource source = ScriptSource::read(kScript);
    ASSERT_EQ(source.handlers().size(), 2);
    EXPECT_EQ(source.handlers()[0].name, QStringLiteral("echo"));
    EXPECT_EQ(source.handlers()[0].parameters, (QStringList { QStringLiteral("first"), QStringLiteral("second") }));
    EXPECT_EQ(source.handlers()[0].application, QStringLiteral("Tester"));
    EXPECT_EQ(source.handlers()[0].line, 4);
    EXPECT_EQ(source.handlers()[1].name, QStringLiteral("nothing"));
    EXPECT_TRUE(source.handlers()[1].parameters.isEmpty());
    EXPECT_FALSE(source.handlers()[1].application.has_value());
    EXPECT_EQ(source.applications(), QStringList { QStringLiteral("Tester") });
}

TEST(ScriptSource, RefusesWhatItCannotRead)
{
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        { "on ping()\n    return true\n", "Expected “end ping” but found the end of the script." },
        { "set x to 1\n", "Line 1: expected a handler declaration such as “on name(parameters)”." },
        { "on run\nend run\n", "Line 1: expected a handler declaration such as “on name(parameters)”." },
        { "on f(a b)\nend f\n", "Line 1: the parameter “a b” of “f” is not a plain name." },
        { "on f()\nend f\non F()\nend F\n", "Line 3: the handler “F” is declared twice." },
        { "on f()\n tell application \"A\"\n end tell\n tell application \"B\"\n end tell\nend f\n",
            "Line 4: the handler “f” addresses more than one application (“A” and “B”)." },
        { "on f()\n return \"open\nend f\n", "Line 2: a text literal is not closed." },
        { "(* never closed\non f()\nend f\n", "A comment opened with “(*” is not closed." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            (void)ScriptSource::read(QString::fromUtf8(c.source));
            ADD_FAILURE() << "read without error";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.number(), ScriptError::syntaxError);
            EXPECT_EQ(error.message().value_or(QString()), QString::fromUtf8(c.message));
        }
    }
}

TEST(ScriptHost, CompileBindsHandlersToTheRegisteredBackend)
{
    ScriptHost host;
    test::TestScriptApp app;
    EXPECT_FALSE(host.hasBackend(QStringLiteral("Tester")));
    EXPECT_EQ(
        compileMessage(host, kScript), QStringLiteral("Can’t find the application “Tester”: no script backend is registered for it."));

    host.registerBackend(app.backend(QStringLiteral("Tester")));
    EXPECT_TRUE(host.hasBackend(QStringLiteral("Tester")));
    const auto script = host.compile(kScript);
    ScriptCall call;
    EXPECT_EQ(script->call(QStringLiteral("echo"), { QStringLiteral("a"), 2 }, call), QVariant(QVariantList { QStringLiteral("a"), 2 }));
    EXPECT_FALSE(script->call(QStringLiteral("nothing"), {}, call).isValid());

    // Declared handlers only, with the declared number of arguments.
    EXPECT_EQ(numberOf([&] { script->call(QStringLiteral("mixed"), {}, call); }), ScriptError::handlerNotFound);
    EXPECT_EQ(numberOf([&] { script->call(QStringLiteral("echo"), { 1 }, call); }), ScriptError::wrongArgumentCount);

    // The binding outlives the registration it was made from.
    host.unregisterBackend(QStringLiteral("Tester"));
    EXPECT_FALSE(host.hasBackend(QStringLiteral("Tester")));
    EXPECT_EQ(script->call(QStringLiteral("echo"), { 1, 2 }, call), QVariant(QVariantList { 1, 2 }));
}

TEST(ScriptHost, RefusesHandlersItCannotBind)
{
    ScriptHost host;
    test::TestScriptApp app;
    host.registerBackend(app.backend(QStringLiteral("Tester")));
    host.registerBackend(app.backend(QStringLiteral("Other")));

    EXPECT_EQ(compileMessage(host, QStringLiteral("on frob()\n    tell application \"Tester\" to frob\nend frob")),
        QStringLiteral("Line 1: the application “Tester” has no handler “frob”."));
    EXPECT_EQ(compileMessage(host, QStringLiteral("on nothing()\nend nothing")),
        QStringLiteral("Line 1: the handler “nothing” names no application to talk to."));
    EXPECT_EQ(compileMessage(host,
                  QStringLiteral("on echo(a, b)\n tell application \"Tester\"\n end tell\nend echo\n"
                                 "on nothing()\n tell app \"Other\"\n end tell\nend nothing\n"
                                 "on mixed()\nend mixed")),
        QStringLiteral("Line 9: the handler “mixed” names no application to talk to."));
    // A script with no handlers compiles; every call then fails as unknown.
    const auto empty = host.compile(QStringLiteral("-- nothing here\n"));
    ScriptCall call;
    EXPECT_EQ(numberOf([&] { empty->call(QStringLiteral("echo"), {}, call); }), ScriptError::handlerNotFound);
}

TEST(ScriptHost, BackendFailuresKeepTheirNumbersAndMessages)
{
    ScriptHost host;
    test::TestScriptApp app;
    host.registerBackend(app.backend(QStringLiteral("Tester")));
    const auto script = host.compile(QStringLiteral("on fail(n, m)\n tell application \"Tester\"\n end tell\nend fail"));
    ScriptCall call;
    try {
        script->call(QStringLiteral("fail"), { ScriptError::objectNotFound, QStringLiteral("Can’t get note id \"x\".") }, call);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.number(), ScriptError::objectNotFound);
        EXPECT_EQ(error.message(), QStringLiteral("Can’t get note id \"x\"."));
    }
    try {
        script->call(QStringLiteral("fail"), { 0, QString() }, call);
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.number(), 0);
        EXPECT_FALSE(error.message().has_value());
    }
}

TEST(ScriptCall, AbandonmentWakesAWaitingHandler)
{
    ScriptCall call;
    EXPECT_FALSE(call.isAbandoned());
    // Nobody gives up: the wait lasts its whole limit, also on a wall clock
    // shifted for the process (the date runner), where it once ended at once.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(call.waitForAbandonment(std::chrono::milliseconds(50)));
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(50));
    std::thread giver([&] { call.abandon(); });
    EXPECT_TRUE(call.waitForAbandonment(std::chrono::minutes(1)));
    giver.join();
    EXPECT_TRUE(call.isAbandoned());
    call.abandon();
    EXPECT_TRUE(call.isAbandoned());
}
