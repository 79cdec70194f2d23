#pragma once

#include "Theming/SchemaValidationError.h"
#include "Theming/ThemeError.h"

#include <QByteArray>
#include <QList>

#include <nlohmann/json.hpp>

namespace vantle {

// The schema text itself could not be parsed.
class SchemaParseError : public ThemeError
{
public:
    explicit SchemaParseError(QString detail)
        : m_detail(std::move(detail))
    { }
    [[nodiscard]] QString errorDescription() const override { return QStringLiteral("The schema is not valid JSON: ") + m_detail; }

private:
    QString m_detail;
};

// The subset of JSON Schema that theme documents need: type, enum, pattern
// (ICU, the first match must cover the whole string), minimum, maximum,
// exclusiveMinimum, properties with required and additionalProperties, items
// with minItems and maxItems, and "#/$defs/" references. Every violation is
// collected with its "$"-path and a fixed message; validation never throws and
// skips keywords whose values have the wrong type. Immutable after construction.
class JSONSchemaValidator
{
public:
    using Json = nlohmann::ordered_json;

    // Throws SchemaParseError for text that is not a JSON object or array, and
    // SchemaValidationError("$", "schema root is not a JSON object") for an array.
    explicit JSONSchemaValidator(const QByteArray& schemaData);

    // Parses `document` (a scalar at the top level allowed); text that is not
    // JSON gives exactly one error at "$", "not valid JSON".
    [[nodiscard]] QList<SchemaValidationError> validate(const QByteArray& document) const;
    [[nodiscard]] QList<SchemaValidationError> validate(const Json& document) const;

private:
    void validate(const Json& value, const Json& schema, const QString& path, QList<SchemaValidationError>& errors) const;
    [[nodiscard]] const Json& resolve(const Json& schema) const;

    Json m_root;
    Json m_defs;
};

} // namespace vantle
