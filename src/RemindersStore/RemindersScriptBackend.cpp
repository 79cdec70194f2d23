#include "RemindersStore/RemindersScriptBackend.h"

#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/Scripting/ScriptBackend.h"
#include "Platform/Scripting/ScriptError.h"
#include "Platform/Scripting/ScriptHost.h"

#include <QCoroTask>

namespace vantle {

std::shared_ptr<ScriptBackend> RemindersScriptBackend::make(CalendarStore& store)
{
    auto backend = std::make_shared<ScriptBackend>(QStringLiteral("Reminders"));
    backend->addHandler(QStringLiteral("setFlagged"), [&store](const QVariantList& arguments, ScriptCall&) {
        if (arguments.size() != 2)
            throw ScriptError(ScriptError::wrongArgumentCount);
        QString identifier = arguments.at(0).toString();
        const QString prefix = QStringLiteral("x-apple-reminder://");
        if (identifier.startsWith(prefix))
            identifier.remove(0, prefix.size());
        const bool flagged = arguments.at(1).toBool();
        try {
            // Handlers run on the script queue's own thread, which may wait here.
            QCoro::waitFor(store.setFlagged(identifier, flagged));
        } catch (const CalendarStoreError& error) {
            if (error.kind() == CalendarStoreError::Kind::notFound)
                throw ScriptError(ScriptError::objectNotFound, error.errorDescription());
            throw ScriptError(-10000, error.errorDescription());
        }
        return QVariant(true);
    });
    return backend;
}

void RemindersScriptBackend::registerWith(ScriptHost& host, CalendarStore& store)
{
    host.registerBackend(make(store));
}

} // namespace vantle
