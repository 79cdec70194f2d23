/*
 * Builds the exception so that what() has text even when message() is empty, for example "script
 * error -1728".
 */
#include "Platform/Scripting/ScriptError.h"

namespace vantle {

namespace {

std::string describe(int number, const std::optional<QString>& message)
{
    const QString text = message ? *message : QStringLiteral("script error %1").arg(number);
    return text.toStdString();
}

} // namespace

ScriptError::ScriptError(int number, std::optional<QString> message)
    : std::runtime_error(describe(number, message))
    , m_number(number)
    , m_message(std::move(message))
{ }

} // namespace vantle
