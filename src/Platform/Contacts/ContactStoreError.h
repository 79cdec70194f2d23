#pragma once

#include <QString>

#include <exception>
#include <string>

namespace vantle {

// A failure of the contacts store; `errorDescription()` is a sentence a user can read.
class ContactStoreError : public std::exception
{
public:
    enum class Kind {
        notAuthorized, // the user has not given access to contacts
    };

    ContactStoreError(Kind kind, QString description);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString errorDescription() const { return m_description; }
    [[nodiscard]] const char* what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    QString m_description;
    std::string m_what;
};

} // namespace vantle
