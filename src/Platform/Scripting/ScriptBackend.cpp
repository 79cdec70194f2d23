/*
 * Keeps native functions in a hash by handler name and runs them on request, letting whatever they
 * throw reach the caller.
 */
#include "Platform/Scripting/ScriptBackend.h"

#include "Platform/Scripting/ScriptError.h"

namespace vantle {

ScriptBackend::ScriptBackend(QString application)
    : m_application(std::move(application))
{ }

void ScriptBackend::addHandler(const QString& name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

QVariant ScriptBackend::invoke(const QString& name, const QVariantList& arguments, ScriptCall& call) const
{
    const auto found = m_handlers.constFind(name);
    if (found == m_handlers.constEnd())
        throw ScriptError(ScriptError::handlerNotFound, QStringLiteral("%1 doesn’t understand the “%2” message.").arg(m_application, name));
    // The argument count is not checked here; CompiledScript::call() compares it with the script's
    // declaration beforehand.
    return (*found)(arguments, call);
}

} // namespace vantle
