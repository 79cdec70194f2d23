#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace vantle {

// A failure inside the script host, numbered the way script errors are
// numbered, so callers can classify it without parsing text. Backends throw it
// from their handlers; the host throws it for a source it cannot compile and
// for calls it cannot dispatch.
class ScriptError : public std::runtime_error
{
public:
    // The numbers callers act on.
    static constexpr int userCanceled = -128;
    static constexpr int appNotRunning = -600;
    static constexpr int connectionInvalid = -609;
    static constexpr int handlerNotFound = -1708;
    static constexpr int timedOut = -1712;
    static constexpr int wrongArgumentCount = -1721;
    static constexpr int objectNotFound = -1728;
    static constexpr int notPermitted = -1743;
    static constexpr int syntaxError = -2740;

    // A failure without a message of its own leaves `message` empty; the
    // caller then words it from the number.
    explicit ScriptError(int number, std::optional<QString> message = std::nullopt);

    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }

private:
    int m_number;
    std::optional<QString> m_message;
};

} // namespace vantle
