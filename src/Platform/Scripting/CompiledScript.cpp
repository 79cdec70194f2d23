/*
 * Routes a call by handler name to the backend bound at compile time, checking name and argument
 * count before any backend code runs.
 */
#include "Platform/Scripting/CompiledScript.h"

#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptError.h"

namespace vantle {

CompiledScript::CompiledScript(QHash<QString, Binding> bindings)
    : m_bindings(std::move(bindings))
{ }

QVariant CompiledScript::call(const QString& name, const QVariantList& arguments, ScriptCall& call) const
{
    // The lookup is case-sensitive, although ScriptSource refuses two handlers whose names differ
    // only in case.
    const auto found = m_bindings.constFind(name);
    if (found == m_bindings.constEnd())
        throw ScriptError(ScriptError::handlerNotFound, QStringLiteral("«script» doesn’t understand the “%1” message.").arg(name));
    if (arguments.size() != found->parameterCount)
        throw ScriptError(ScriptError::wrongArgumentCount,
            QStringLiteral("“%1” takes %2 parameters but was given %3.").arg(name).arg(found->parameterCount).arg(arguments.size()));
    return found->backend->invoke(name, arguments, call);
}

} // namespace vantle
