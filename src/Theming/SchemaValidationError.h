#pragma once

#include "Theming/ThemeError.h"

#include <QHashFunctions>
#include <QString>

namespace vantle {

// One schema violation: a "$"-path into the document and a fixed message.
class SchemaValidationError : public ThemeError
{
public:
    SchemaValidationError() = default;
    SchemaValidationError(QString path, QString message)
        : path(std::move(path))
        , message(std::move(message))
    { }

    QString path;
    QString message;

    // "<path>: <message>", e.g. "$.colors.surface: required property missing".
    [[nodiscard]] QString description() const { return path + QStringLiteral(": ") + message; }
    [[nodiscard]] QString errorDescription() const override { return description(); }
    bool operator==(const SchemaValidationError& other) const { return path == other.path && message == other.message; }
};

[[nodiscard]] inline size_t qHash(const SchemaValidationError& e, size_t seed = 0) noexcept
{
    return qHashMulti(seed, e.path, e.message);
}

} // namespace vantle
