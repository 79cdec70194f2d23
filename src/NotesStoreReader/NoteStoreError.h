#pragma once

#include "CoreModels/VantleError.h"

#include <QString>
#include <QStringList>

namespace vantle {

// The failure of every notes-database read. It carries no display text of its
// own: the payloads are SQLite's messages or the reader's fixed texts, and the
// notes provider maps the kinds to its own errors.
class NoteStoreError : public VantleError
{
public:
    enum class Kind {
        cannotOpen, // the database file failed to open (message)
        schemaMismatch, // entity names or required columns are absent (missing)
        decodeFailed, // a stored note body failed to inflate or to parse (message)
        sqlite, // a statement failed, or a foreign error was wrapped (message)
        locked, // the note is password-protected
        notFound, // the store UUID, a note, its body or an identifier's key is missing
    };

    [[nodiscard]] static NoteStoreError cannotOpen(QString message) { return { Kind::cannotOpen, std::move(message), {} }; }
    [[nodiscard]] static NoteStoreError schemaMismatch(QStringList missing) { return { Kind::schemaMismatch, {}, std::move(missing) }; }
    [[nodiscard]] static NoteStoreError decodeFailed(QString message) { return { Kind::decodeFailed, std::move(message), {} }; }
    [[nodiscard]] static NoteStoreError sqlite(QString message) { return { Kind::sqlite, std::move(message), {} }; }
    [[nodiscard]] static NoteStoreError locked() { return { Kind::locked, {}, {} }; }
    [[nodiscard]] static NoteStoreError notFound() { return { Kind::notFound, {}, {} }; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The payload of cannotOpen, decodeFailed and sqlite; empty otherwise.
    [[nodiscard]] const QString& message() const { return m_message; }
    // The payload of schemaMismatch; empty otherwise.
    [[nodiscard]] const QStringList& missing() const { return m_missing; }

    // The case and its payload, for logs ("schemaMismatch: ZALTTEXT, ZNOTE").
    [[nodiscard]] QString errorDescription() const override;

    friend bool operator==(const NoteStoreError& a, const NoteStoreError& b)
    {
        return a.m_kind == b.m_kind && a.m_message == b.m_message && a.m_missing == b.m_missing;
    }

private:
    NoteStoreError(Kind kind, QString message, QStringList missing)
        : m_kind(kind)
        , m_message(std::move(message))
        , m_missing(std::move(missing))
    { }

    Kind m_kind;
    QString m_message;
    QStringList m_missing;
};

} // namespace vantle
