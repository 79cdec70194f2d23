#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vantle {

// Every failure of the calendar store. `kind` lets the layer above pick its
// own error; `errorDescription()` is a sentence a user can read.
class CalendarStoreError : public std::exception
{
public:
    enum class Kind {
        notAuthorized, // no consent for this entity
        notFound, // no item or collection with that identifier
        readOnly, // the collection does not allow changes
        invalid, // the request names an unknown collection or cannot be honoured
        io, // the file system refused
        taken, // what was to come back under its identity finds it in use
    };

    CalendarStoreError(Kind kind, QString description);

    // The failures many calls share, each with its one wording.
    [[nodiscard]] static CalendarStoreError notFound();
    [[nodiscard]] static CalendarStoreError readOnly();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString errorDescription() const { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    QString m_description;
    std::string m_what;
};

} // namespace vantle
