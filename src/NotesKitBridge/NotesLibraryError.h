#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

namespace vantle {

// A failure of the notes library or its editor, numbered in the error domain
// "NSKErrorDomain" the native notes client maps: 1 unavailable, 2 not found,
// 3 locked, 4 not editable, 5 the note changed, 6 anything else. The message
// is the sentence the client passes on.
class NotesLibraryError : public VantleError
{
public:
    static constexpr int unavailable = 1;
    static constexpr int notFound = 2;
    static constexpr int locked = 3;
    static constexpr int notEditable = 4;
    static constexpr int conflict = 5;
    static constexpr int failed = 6;

    NotesLibraryError(int code, QString message)
        : m_code(code)
        , m_message(std::move(message))
    { }

    [[nodiscard]] static QString domain() { return QStringLiteral("NSKErrorDomain"); }
    [[nodiscard]] int code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString errorDescription() const override { return m_message; }

    [[nodiscard]] static NotesLibraryError noteNotFound(const QString& identifier);
    [[nodiscard]] static NotesLibraryError folderNotFound(const QString& identifier);
    [[nodiscard]] static NotesLibraryError noteLocked();
    [[nodiscard]] static NotesLibraryError noteChanged();
    [[nodiscard]] static NotesLibraryError readOnlyLibrary();

private:
    int m_code;
    QString m_message;
};

} // namespace vantle
