/*
 * Keeps the table of backends by application name and turns script text into a CompiledScript.
 * compile() has ScriptSource read the text, then looks up a backend for each handler and stores
 * the pair as a binding. One mutex guards the table, and it is held only for single table
 * operations, not for a whole compile.
 */
#include "Platform/Scripting/ScriptHost.h"

#include "Platform/Scripting/CompiledScript.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptSource.h"

namespace vantle {

ScriptHost& ScriptHost::shared()
{
    // Lives for the whole process: bridges may still run scripts while
    // static objects are being torn down.
    static ScriptHost* host = new ScriptHost;
    return *host;
}

void ScriptHost::registerBackend(std::shared_ptr<const ScriptBackend> backend)
{
    if (!backend)
        return;
    std::lock_guard lock(m_mutex);
    m_backends.insert(backend->application(), std::move(backend));
}

void ScriptHost::unregisterBackend(const QString& application)
{
    std::lock_guard lock(m_mutex);
    m_backends.remove(application);
}

bool ScriptHost::hasBackend(const QString& application) const
{
    std::lock_guard lock(m_mutex);
    return m_backends.contains(application);
}

std::shared_ptr<const ScriptBackend> ScriptHost::backend(const QString& application) const
{
    std::lock_guard lock(m_mutex);
    // An unknown application gives a null pointer. The returned copy shares ownership, so a
    // backend stays alive for its holders after it is unregistered.
    return m_backends.value(application);
}

std::shared_ptr<const CompiledScript> ScriptHost::compile(const QString& text) const
{
    const ScriptSource source = ScriptSource::read(text);
    // Throws on every call, so the code after a failed check below does not run with a null
    // backend or an empty application name.
    const auto fail = [](const QString& message) { throw ScriptError(ScriptError::syntaxError, message); };

    QHash<QString, CompiledScript::Binding> bindings;
    for (const ScriptSource::Handler& handler : source.handlers()) {
        // A handler without a tell block of its own (a "ping") belongs to the
        // one application the script talks to.
        QString application;
        if (handler.application)
            application = *handler.application;
        else if (source.applications().size() == 1)
            application = source.applications().first();
        else
            fail(QStringLiteral("Line %1: the handler “%2” names no application to talk to.").arg(handler.line).arg(handler.name));

        // backend() takes the mutex itself, and that mutex is not recursive, so compile() must not
        // hold it here.
        auto bound = backend(application);
        if (!bound)
            fail(QStringLiteral("Can’t find the application “%1”: no script backend is registered for it.").arg(application));
        if (!bound->hasHandler(handler.name))
            fail(QStringLiteral("Line %1: the application “%2” has no handler “%3”.").arg(handler.line).arg(application, handler.name));
        bindings.insert(handler.name, { handler.parameters.size(), std::move(bound) });
    }
    return std::make_shared<const CompiledScript>(std::move(bindings));
}

} // namespace vantle
