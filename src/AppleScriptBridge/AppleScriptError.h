#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

#include <optional>

namespace vantle {

// The one failure of a script bridge call. Callers map it to their own errors
// (a provider turns `notPermitted` into its permission error, and so on); the
// description it gives itself is for logs and for callers that pass a failure
// through unchanged.
class AppleScriptError : public VantleError
{
public:
    // In case order.
    enum class Kind {
        compile, // the source did not compile; message: why
        execution, // the handler failed; code and message as raised
        timeout, // the caller's time limit, or the script's own, ran out
        notPermitted, // the application refused to be controlled
        appNotRunning,
    };

    static AppleScriptError compile(QString message) { return { Kind::compile, 0, std::move(message) }; }
    static AppleScriptError execution(int code, QString message) { return { Kind::execution, code, std::move(message) }; }
    static AppleScriptError timeout() { return { Kind::timeout, 0, {} }; }
    static AppleScriptError notPermitted() { return { Kind::notPermitted, 0, {} }; }
    static AppleScriptError appNotRunning() { return { Kind::appNotRunning, 0, {} }; }

    // The error a script failure stands for, chosen by its number: -1743 is
    // `notPermitted`, -1712 `timeout`, -600 and -609 `appNotRunning`, any
    // other number (0 included) `execution` with the failure's message, or
    // "AppleScript error <number>" when it has none.
    static AppleScriptError fromScriptFailure(int number, const std::optional<QString>& message);

    [[nodiscard]] Kind kind() const { return m_kind; }
    // `execution` only: the script error number.
    [[nodiscard]] int code() const { return m_code; }
    // `compile` and `execution` only: the failure's message.
    [[nodiscard]] const QString& message() const { return m_message; }

    [[nodiscard]] QString errorDescription() const override;

    friend bool operator==(const AppleScriptError& a, const AppleScriptError& b)
    {
        return a.m_kind == b.m_kind && a.m_code == b.m_code && a.m_message == b.m_message;
    }

private:
    AppleScriptError(Kind kind, int code, QString message)
        : m_kind(kind)
        , m_code(code)
        , m_message(std::move(message))
    { }

    Kind m_kind;
    int m_code;
    QString m_message;
};

} // namespace vantle
