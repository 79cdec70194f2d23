#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>

namespace vantle {

class CompiledScript;
class ScriptBackend;

// Our stand-in for a system script runner: applications are represented by
// native backends registered at start-up (the notes library registers
// "Notes", the reminders provider "Reminders", and so on), and "compiling" a
// script binds each of its handlers to the backend of the application the
// handler addresses. Registration and compiling may happen on any thread.
class ScriptHost
{
public:
    ScriptHost() = default;
    ScriptHost(const ScriptHost&) = delete;
    ScriptHost& operator=(const ScriptHost&) = delete;

    // The process-wide host that script bridges use unless given another.
    static ScriptHost& shared();

    // Registers `backend` for its application, replacing an earlier one.
    void registerBackend(std::shared_ptr<const ScriptBackend> backend);
    void unregisterBackend(const QString& application);
    [[nodiscard]] bool hasBackend(const QString& application) const;
    [[nodiscard]] std::shared_ptr<const ScriptBackend> backend(const QString& application) const;

    // Reads `source` and binds its handlers. Throws ScriptError with the
    // syntax-error number when the text cannot be read, a handler addresses
    // no application or one without a backend, or the backend lacks one of
    // the declared handlers.
    [[nodiscard]] std::shared_ptr<const CompiledScript> compile(const QString& source) const;

private:
    mutable std::mutex m_mutex;
    QHash<QString, std::shared_ptr<const ScriptBackend>> m_backends;
};

} // namespace vantle
