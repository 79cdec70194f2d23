#pragma once

#include "Theming/ThemeError.h"

#include <QStringList>

namespace vantle {

// Why a theme document did not decode: the kind of failure, the key path of
// the failing value (array elements as "[index]") and a description.
class ThemeDecodingError : public ThemeError
{
public:
    enum class Kind { KeyNotFound, ValueNotFound, TypeMismatch, DataCorrupted };

    ThemeDecodingError(Kind kind, QStringList codingPath, QString debugDescription);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QStringList codingPath() const { return m_codingPath; }
    // The path joined with "." (indices appended as they are), "" at the top level.
    [[nodiscard]] QString pathText() const;
    [[nodiscard]] QString debugDescription() const { return m_debugDescription; }
    // "<kind> at <path>: <description>", e.g. keyNotFound at colors.notchGlow: …
    [[nodiscard]] QString errorDescription() const override;

private:
    Kind m_kind;
    QStringList m_codingPath;
    QString m_debugDescription;
};

} // namespace vantle
