#pragma once

#include "CoreModels/VantleError.h"
#include "NotesKitBridge/NotesKitError.h"

#include <QString>

namespace vantle {

// A failure of the notes library or its editor, as the error object of the
// domain "NSKErrorDomain" that the native notes client maps: its code is the
// number of a NotesKitError kind (any other number reads as `failed`), and
// its message is the sentence the client passes on.
class NotesLibraryError : public VantleError
{
public:
    using Kind = NotesKitError::Kind;

    NotesLibraryError(Kind kind, QString message)
        : NotesLibraryError(static_cast<int>(kind), std::move(message))
    { }
    // A code as another bridge may report it, known or not.
    NotesLibraryError(int code, QString message)
        : m_code(code)
        , m_message(std::move(message))
    { }

    [[nodiscard]] static QString domain() { return QStringLiteral("NSKErrorDomain"); }
    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] Kind kind() const { return NotesKitError::kindOfCode(m_code); }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString errorDescription() const override { return m_message; }

    [[nodiscard]] static NotesLibraryError noteNotFound(const QString& identifier);
    [[nodiscard]] static NotesLibraryError folderNotFound(const QString& identifier);
    [[nodiscard]] static NotesLibraryError noteLocked();
    [[nodiscard]] static NotesLibraryError noteChanged();
    [[nodiscard]] static NotesLibraryError readOnlyLibrary();
    // The library's file (or its folder) can't be written.
    [[nodiscard]] static NotesLibraryError readOnlyFile(const QString& path);

private:
    int m_code;
    QString m_message;
};

} // namespace vantle
