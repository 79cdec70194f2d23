#pragma once

#include "Theming/SchemaValidationError.h"
#include "Theming/ThemeError.h"

#include <QList>

namespace vantle {

// Why a theme document could not be loaded. Its text (the log line's second
// argument) is the case name with its value in parentheses.
class ThemeLoaderError : public ThemeError
{
public:
    enum class Kind { ResourceMissing, SchemaViolation, DecodeFailed };

    [[nodiscard]] static ThemeLoaderError resourceMissing(QString resource);
    [[nodiscard]] static ThemeLoaderError schemaViolation(QList<SchemaValidationError> errors);
    [[nodiscard]] static ThemeLoaderError decodeFailed(QString text);

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The missing resource, or the decode failure's text.
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QList<SchemaValidationError> violations() const { return m_violations; }
    [[nodiscard]] QString errorDescription() const override;

private:
    ThemeLoaderError(Kind kind, QString text, QList<SchemaValidationError> violations);

    Kind m_kind;
    QString m_text;
    QList<SchemaValidationError> m_violations;
};

} // namespace vantle
