#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

namespace vantle {

class ScriptBackend;
class ScriptCall;

// A source that compiled: each declared handler bound to the backend of the
// application it addresses. The binding is made once, when the source
// compiles; a backend registered or removed later does not change it.
class CompiledScript
{
public:
    struct Binding {
        qsizetype parameterCount = 0;
        std::shared_ptr<const ScriptBackend> backend;
    };

    explicit CompiledScript(QHash<QString, Binding> bindings);

    [[nodiscard]] bool hasHandler(const QString& name) const { return m_bindings.contains(name); }

    // Runs the handler `name` with `arguments`. Throws ScriptError: a name the
    // script does not declare (handlerNotFound), a number of arguments other
    // than the declaration's (wrongArgumentCount), or whatever the backend
    // raised. Other exceptions from the backend pass through unchanged.
    QVariant call(const QString& name, const QVariantList& arguments, ScriptCall& call) const;

private:
    QHash<QString, Binding> m_bindings;
};

} // namespace vantle
