/*
 * Sends one flag change through the script bridge and waits for the call to end. A bridge failure
 * reaches the caller as a provider error worded for Reminders, and the script's own return value
 * is dropped.
 */
#include "RemindersStore/ReminderFlagWriter.h"

#include "AppleScriptBridge/AppleScriptBridge.h"
#include "AppleScriptBridge/AppleScriptError.h"
#include "AppleScriptBridge/ProviderScripts.h"
#include "AppleScriptBridge/ScriptProviderError.h"
#include "CoreModels/ProviderError.h"

#include <chrono>

namespace vantle {

namespace {

constexpr std::chrono::seconds kFlagTimeout { 15 };

const ScriptProviderWording& flagScriptWording()
{
    static const ScriptProviderWording wording { QStringLiteral("Reminders"),
        QStringLiteral("Vantle needs Automation access to Reminders to change flags. Allow it in Vantle's Settings > Permissions."),
        std::nullopt };
    return wording;
}

} // namespace

ReminderFlagWriter::ReminderFlagWriter(std::shared_ptr<const AppleScriptBridge> bridge)
    : m_bridge(std::move(bridge))
{ }

ReminderFlagWriter::~ReminderFlagWriter() = default;

std::shared_ptr<ReminderFlagWriter> ReminderFlagWriter::overFlagScript()
{
    return std::make_shared<ReminderFlagWriter>(std::make_shared<const AppleScriptBridge>(ProviderScripts::remindersFlagScript()));
}

QCoro::Task<void> ReminderFlagWriter::setFlagged(bool flagged, QString identifier)
{
    AppleScriptValue::List arguments { AppleScriptValue::string(QStringLiteral("x-apple-reminder://") + identifier),
        AppleScriptValue::boolean(flagged) };
    try {
        // Named first (docs/STYLE.md, "GCC 12 and coroutines").
        QCoro::Task<AppleScriptValue> call = m_bridge->call(QStringLiteral("setFlagged"), std::move(arguments), kFlagTimeout);
        const AppleScriptValue ignored = co_await std::move(call);
        Q_UNUSED(ignored);
    } catch (const AppleScriptError& error) {
        // Only AppleScriptError is translated; an exception of another type reaches the awaiting
        // caller unchanged.
        throw providerError(error, flagScriptWording());
    }
}

} // namespace vantle
