/*
 * Checks how a reminder's flag is written through a script. The writer calls the script's
 * setFlagged handler over a bridge, the script host passes the command to the backend registered
 * as "Reminders", and errors travel back the same way. The first tests use the real backend over
 * the fixture's event store and read the reminder back to see the effect. The later ones put a
 * recording backend behind the same script to send chosen error numbers, or leave the host without
 * one. A backend has to be registered before the script is called.
 */
#include "RemindersStore/ReminderFlagWriter.h"
#include "RemindersStore/RemindersScriptBackend.h"

#include "AppleScriptBridge/AppleScriptBridge.h"
#include "AppleScriptBridge/AppleScriptError.h"
#include "AppleScriptBridge/ProviderScripts.h"
#include "CoreModels/ProviderError.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"

#include "ReminderStoreFixture.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <mutex>

using namespace std::chrono_literals;
using namespace vantle;
using test::await;
using vantle::test::kUnknown;

namespace {

// The script addresses a reminder by this prefix plus its identifier, while callers of the writer
// pass the bare identifier.
const QString kPrefix = QStringLiteral("x-apple-reminder://");

std::optional<ProviderError> writeFailure(ReminderFlagWriter& writer, bool flagged, const QString& identifier)
{
    // A result of nullopt means that the write succeeded. Only ProviderError is caught, so a
    // script error that the writer let through unmapped would fail the test as an unexpected
    // exception.
    try {
        await(writer.setFlagged(flagged, identifier));
    } catch (const ProviderError& error) {
        return error;
    }
    return std::nullopt;
}

// Collects the Qt warnings issued while it lives (from any thread).
class WarningLog
{
public:
    // Installing a handler returns the one active before, which the destructor puts back. Copying
    // is ruled out because each copy would restore it again.
    WarningLog()
        : m_previous(qInstallMessageHandler(&WarningLog::handle))
    { }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    [[nodiscard]] static QStringList lines()
    {
        // The lock is needed because Qt calls the handler on whichever thread issues the message.
        // The caller gets a copy it can read without the lock.
        const std::lock_guard lock(s_mutex);
        return s_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        // Other message types are dropped and not passed to the previous handler.
        if (type != QtWarningMsg && type != QtCriticalMsg)
            return;
        const std::lock_guard lock(s_mutex);
        s_lines << text;
    }

    // Static because Qt takes a plain function pointer as its handler, which carries no object to
    // store into.
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous;
};

// The flag script run by a host whose "Reminders" backend is the real one,
// over the fixture's event store.
class RemindersFlagTest : public test::ReminderStoreFixture
{
protected:
    RemindersFlagTest()
        : bridge(std::make_shared<const AppleScriptBridge>(ProviderScripts::remindersFlagScript(), host))
        , writer(bridge)
    {
        // The bridge is already built at this point. That works because a missing backend shows up
        // only when the script is called, as the last test in this group of files demonstrates.
        RemindersScriptBackend::registerWith(host, *store);
    }

    // Calls the script's handler directly, as any other caller of the bridge would.
    std::optional<AppleScriptError> scriptFailure(const QString& scriptId, bool flagged)
    {
        try {
            // Going past the writer shows the raw AppleScriptError with its code, before it is
            // mapped to a ProviderError. A call that succeeds must also answer true.
            const AppleScriptValue result = await(bridge->call(
                QStringLiteral("setFlagged"), { AppleScriptValue::string(scriptId), AppleScriptValue::boolean(flagged) }, 10s));
            EXPECT_EQ(result, AppleScriptValue::boolean(true));
        } catch (const AppleScriptError& error) {
            return error;
        }
        return std::nullopt;
    }

    // The order of these members matters: the bridge is built from the host and the writer from
    // the bridge, and destruction runs in reverse, so the host goes last.
    ScriptHost host;
    std::shared_ptr<const AppleScriptBridge> bridge;
    ReminderFlagWriter writer;
};

} // namespace

TEST_F(RemindersFlagTest, WriterSetsAndClearsTheFlagOnTheReminder)
{
    const QString id = makeReminder(QStringLiteral("Call the bank"));
    const QString other = makeReminder(QStringLiteral("Other"));
    // Started after the reminders are made, so messages from that preparation are not collected.
    const WarningLog warnings;

    EXPECT_EQ(writeFailure(writer, true, id), std::nullopt);
    EXPECT_TRUE(reminder(id).isFlagged);
    // Setting the flag it already has runs again and keeps it.
    EXPECT_EQ(writeFailure(writer, true, id), std::nullopt);
    EXPECT_TRUE(reminder(id).isFlagged);
    // The second reminder would reveal a write that reaches more than the one addressed.
    EXPECT_FALSE(reminder(other).isFlagged);

    EXPECT_EQ(writeFailure(writer, false, id), std::nullopt);
    EXPECT_FALSE(reminder(id).isFlagged);
    EXPECT_EQ(reminder(id).title, QStringLiteral("Call the bank"));
    // The store was driven from its own thread throughout.
    EXPECT_EQ(WarningLog::lines(), QStringList()) << WarningLog::lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RemindersFlagTest, BackendTakesTheScriptIdOrTheBareIdentifier)
{
    const QString id = makeReminder(QStringLiteral("Plain"));
    // One form of the id sets the flag and the other clears it, so each call has to change
    // something and an ignored one would show.
    EXPECT_EQ(scriptFailure(kPrefix + id, true), std::nullopt);
    EXPECT_TRUE(reminder(id).isFlagged);
    EXPECT_EQ(scriptFailure(id, false), std::nullopt);
    EXPECT_FALSE(reminder(id).isFlagged);
}

TEST_F(RemindersFlagTest, UnknownReminderIsObjectNotFound)
{
    // The failure is checked at both levels: the script reports an execution error with the
    // objectNotFound code, and the writer turns that into notFound.
    const std::optional<AppleScriptError> error = scriptFailure(kPrefix + kUnknown, true);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), AppleScriptError::Kind::execution);
    EXPECT_EQ(error->code(), ScriptError::objectNotFound);

    EXPECT_EQ(writeFailure(writer, true, kUnknown), ProviderError::notFound());
    // The queue is free again afterwards: the next write goes through.
    const QString id = makeReminder(QStringLiteral("After"));
    EXPECT_EQ(writeFailure(writer, true, id), std::nullopt);
    EXPECT_TRUE(reminder(id).isFlagged);
}

TEST_F(RemindersFlagTest, RefusedWritePassesTheStoresReasonThrough)
{
    const QString id = makeReminder(QStringLiteral("Locked"));
    // The reminder is made first, while its list still accepts writes.
    makeReadOnly(inbox);
    const std::optional<ProviderError> error = writeFailure(writer, true, id);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), ProviderError::Kind::underlying);
    EXPECT_EQ(error->message(), QStringLiteral("That calendar or list is read-only."));
    EXPECT_FALSE(reminder(id).isFlagged);
}

namespace {

// A "Reminders" that records what the script sends and fails with the number
// and message it is told to.
struct FailingReminders {
    std::shared_ptr<ScriptBackend> backend()
    {
        auto made = std::make_shared<ScriptBackend>(QStringLiteral("Reminders"));
        // The handler keeps a pointer to this object, which must therefore stay alive and in place
        // while the script can still be called.
        made->addHandler(QStringLiteral("setFlagged"), [this](const QVariantList& arguments, ScriptCall&) -> QVariant {
            std::lock_guard lock(mutex);
            received = arguments;
            // 0 stands for success; another number is thrown together with the message, where
            // nullopt means an error without text. The arguments are stored before this choice, so
            // failing calls are recorded too.
            if (number == 0)
                return true;
            throw ScriptError(number, message);
        });
        return made;
    }

    std::mutex mutex;
    QVariantList received;
    int number = 0;
    std::optional<QString> message;
};

} // namespace

TEST(ReminderFlagWriterTest, SendsTheScriptIdAndMapsScriptFailures)
{
    ScriptHost host;
    FailingReminders app;
    host.registerBackend(app.backend());
    ReminderFlagWriter writer(std::make_shared<const AppleScriptBridge>(ProviderScripts::remindersFlagScript(), host));
    const QString id = QStringLiteral("5E1C0DE0-AAAA-4BBB-8CCC-DDDDEEEEFFFF");

    EXPECT_EQ(writeFailure(writer, true, id), std::nullopt);
    EXPECT_EQ(app.received, (QVariantList { kPrefix + id, true }));

    const QString automation
        = QStringLiteral("Vantle needs Automation access to Reminders to change flags. Allow it in Vantle's Settings > Permissions.");
    struct Case {
        int number;
        std::optional<QString> message;
        ProviderError expected;
    };
    // A missing object gives notFound with or without text. The number -10000 has no mapping of
    // its own, so its message is passed on. A refused permission and an unreachable application
    // carry no text here and get fixed wording, and a timeout has its own error.
    const QList<Case> cases {
        { ScriptError::objectNotFound, QStringLiteral("Can’t get reminder id"), ProviderError::notFound() },
        { ScriptError::objectNotFound, std::nullopt, ProviderError::notFound() },
        { -10000, QStringLiteral("Reminders got an error"), ProviderError::underlying(QStringLiteral("Reminders got an error")) },
        { ScriptError::notPermitted, std::nullopt, ProviderError::underlying(automation) },
        { ScriptError::timedOut, std::nullopt, ProviderError::timedOut() },
        { ScriptError::appNotRunning, std::nullopt, ProviderError::underlying(QStringLiteral("Reminders is not running")) },
        { ScriptError::connectionInvalid, std::nullopt, ProviderError::underlying(QStringLiteral("Reminders is not running")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        {
            // The lock must be released before the write below: the write waits for the handler,
            // and the handler takes the same mutex.
            std::lock_guard lock(app.mutex);
            app.number = c.number;
            app.message = c.message;
        }
        EXPECT_EQ(writeFailure(writer, false, id), c.expected);
    }
}

TEST(ReminderFlagWriterTest, ScriptThatCannotCompileIsAnUnderlyingError)
{
    // Nothing answers for "Reminders" on this host.
    ScriptHost host;
    ReminderFlagWriter writer(std::make_shared<const AppleScriptBridge>(ProviderScripts::remindersFlagScript(), host));
    const std::optional<ProviderError> error = writeFailure(writer, true, kUnknown);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), ProviderError::Kind::underlying);
    // Only the start of the message is pinned, because the rest depends on what went wrong.
    EXPECT_TRUE(error->message().startsWith(QStringLiteral("script compile error: "))) << error->message().toStdString();
}
