/*
 * Sorts script error numbers into bridge errors and gives each kind its text.
 */
#include "AppleScriptBridge/AppleScriptError.h"

#include "Platform/Scripting/ScriptError.h"

namespace vantle {

AppleScriptError AppleScriptError::fromScriptFailure(int number, const std::optional<QString>& message)
{
    // The named kinds carry code 0 and no message, so a message that came with, say, timedOut is
    // dropped here.
    switch (number) {
    case ScriptError::notPermitted:
        return notPermitted();
    case ScriptError::timedOut:
        return timeout();
    case ScriptError::appNotRunning:
    case ScriptError::connectionInvalid:
        return appNotRunning();
    default:
        break;
    }
    // A message that is present but empty is kept; only a missing one is replaced, as in
    // "AppleScript error -50".
    return execution(number, message ? *message : QStringLiteral("AppleScript error %1").arg(number));
}

QString AppleScriptError::errorDescription() const
{
    switch (m_kind) {
    case Kind::compile:
    case Kind::execution:
        return m_message;
    case Kind::timeout:
        return QStringLiteral("The script timed out.");
    case Kind::notPermitted:
        return QStringLiteral("The application refused to be controlled.");
    case Kind::appNotRunning:
        return QStringLiteral("The application isn’t running.");
    }
    return {};
}

} // namespace vantle
