#pragma once

#include "CoreModels/VantleError.h"

#include <QStringList>

namespace vantle {

// A stored or exchanged JSON text that does not hold a valid value. `kind` says
// how it failed, `debugDescription()` says what was wrong in words (for
// example "Invalid number of keys found, expected one.") and `codingPath()`
// lists the keys and array indexes from the outermost value down to the fault.
class DecodingError : public VantleError
{
public:
    enum class Kind {
        typeMismatch, // a value of the wrong JSON type, or a tagged variant that names no single case
        valueNotFound, // a required key holds null
        keyNotFound, // a required key is missing
        dataCorrupted, // the value has the right type but no meaning (unknown raw value, bad date, number out of range)
    };

    DecodingError(Kind kind, QString debugDescription, QStringList codingPath = {});

    static DecodingError typeMismatch(QString debugDescription) { return { Kind::typeMismatch, std::move(debugDescription) }; }
    static DecodingError valueNotFound(QString debugDescription) { return { Kind::valueNotFound, std::move(debugDescription) }; }
    static DecodingError keyNotFound(QString debugDescription) { return { Kind::keyNotFound, std::move(debugDescription) }; }
    static DecodingError dataCorrupted(QString debugDescription) { return { Kind::dataCorrupted, std::move(debugDescription) }; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] const QString& debugDescription() const { return m_debugDescription; }
    [[nodiscard]] const QStringList& codingPath() const { return m_codingPath; }

    // Called while the error travels out of nested values: adds the key (or
    // array index) of the enclosing container in front of the path.
    void prependPath(const QString& component);

    // "The data couldn't be read because it is missing." for absent values,
    // "The data couldn't be read because it isn't in the correct format." otherwise.
    [[nodiscard]] QString errorDescription() const override;

protected:
    [[nodiscard]] QString detailedDescription() const override;

private:
    Kind m_kind;
    QString m_debugDescription;
    QStringList m_codingPath;
};

} // namespace vantle
