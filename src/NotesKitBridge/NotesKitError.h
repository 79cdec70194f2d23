#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

#include <exception>

namespace vantle {

// The failure of every native notes write. Only `unavailable`, `notEditable`
// and `failed` carry a message; the provider maps the cases to its own errors.
class NotesKitError : public VantleError
{
public:
    // Each kind's number is its code in the notes editor's error domain
    // "NSKErrorDomain"; together they number 1 to 6 without a gap.
    enum class Kind { unavailable = 1, notEditable = 4, failed = 6, notFound = 2, locked = 3, conflict = 5 };

    // The kind a domain code names; `failed` for a code no kind has.
    [[nodiscard]] static constexpr Kind kindOfCode(int code)
    {
        constexpr int first = static_cast<int>(Kind::unavailable);
        constexpr int last = static_cast<int>(Kind::failed);
        return code >= first && code <= last ? static_cast<Kind>(code) : Kind::failed;
    }

    [[nodiscard]] static NotesKitError unavailable(QString message) { return { Kind::unavailable, std::move(message) }; }
    [[nodiscard]] static NotesKitError notEditable(QString message) { return { Kind::notEditable, std::move(message) }; }
    [[nodiscard]] static NotesKitError failed(QString message) { return { Kind::failed, std::move(message) }; }
    [[nodiscard]] static NotesKitError notFound() { return { Kind::notFound, {} }; }
    [[nodiscard]] static NotesKitError locked() { return { Kind::locked, {} }; }
    [[nodiscard]] static NotesKitError conflict() { return { Kind::conflict, {} }; }

    // Any error as a NotesKitError: the editor's "NSKErrorDomain" codes by
    // their number, a NotesKitError unchanged, anything else `failed` with
    // its description.
    [[nodiscard]] static NotesKitError map(std::exception_ptr error);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString errorDescription() const override { return m_message; }

    friend bool operator==(const NotesKitError& a, const NotesKitError& b) { return a.m_kind == b.m_kind && a.m_message == b.m_message; }

private:
    NotesKitError(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    { }

    Kind m_kind;
    QString m_message;
};

} // namespace vantle
