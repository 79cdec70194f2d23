#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

namespace vantle {

class ScriptCall;

// The native stand-in for one scriptable application: a table of handlers by
// name. A script whose handlers address this application is bound to it when
// it compiles, and each call of such a handler runs the function registered
// here with the call's arguments as values (never as script text).
//
// Values cross as QVariant: QString for text, qint32 for whole numbers, bool,
// QVariantList for lists (nested to any depth) and an invalid QVariant for
// nothing. Handlers report failures by throwing ScriptError with the number
// the real application would use (ScriptError::objectNotFound for an
// identifier that matches nothing, and so on).
//
// Handlers run on the script queue, one at a time across the process, never
// on the GUI thread; whatever state they share with other threads is theirs
// to guard. A backend is filled before it is registered and not changed after.
class ScriptBackend
{
public:
    using Handler = std::function<QVariant(const QVariantList& arguments, ScriptCall& call)>;

    explicit ScriptBackend(QString application);

    [[nodiscard]] const QString& application() const { return m_application; }

    // Adds or replaces the handler `name`.
    void addHandler(const QString& name, Handler handler);
    [[nodiscard]] bool hasHandler(const QString& name) const { return m_handlers.contains(name); }

    // Runs `name`; throws ScriptError(handlerNotFound) when there is none.
    QVariant invoke(const QString& name, const QVariantList& arguments, ScriptCall& call) const;

private:
    QString m_application;
    QHash<QString, Handler> m_handlers;
};

} // namespace vantle
