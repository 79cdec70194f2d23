#pragma once

#include "CoreModels/VantleError.h"

namespace vantle {

// A value that has no JSON form: a number that is not finite (JSON has no
// text for it, and writing null would lose the value without a trace).
class EncodingError : public VantleError
{
public:
    explicit EncodingError(QString debugDescription);

    [[nodiscard]] const QString& debugDescription() const { return m_debugDescription; }
    // "The data couldn't be written because it isn't in the correct format."
    [[nodiscard]] QString errorDescription() const override;

protected:
    [[nodiscard]] QString detailedDescription() const override { return m_debugDescription; }

private:
    QString m_debugDescription;
};

} // namespace vantle
