#pragma once

#include "CoreModels/VantleError.h"

namespace vantle {

// A failure that stops the application at start-up; the text is shown as it is.
class StartupError : public VantleError
{
public:
    explicit StartupError(QString text)
        : m_text(std::move(text))
    { }
    [[nodiscard]] QString errorDescription() const override { return m_text; }

private:
    QString m_text;
};

} // namespace vantle
