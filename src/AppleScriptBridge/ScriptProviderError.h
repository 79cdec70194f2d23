#pragma once

#include "AppleScriptBridge/AppleScriptError.h"
#include "CoreModels/ProviderError.h"

#include <QString>

#include <optional>

namespace vantle {

// What differs between the providers that script an application: its name
// (for "<name> is not running"), how a refused automation reads, and an error
// number of the provider's own script that means the item changed meanwhile.
struct ScriptProviderWording {
    QString applicationName;
    // Refused automation: `notAuthorized`, or `underlying` with this text.
    std::optional<QString> notPermittedMessage;
    std::optional<int> conflictNumber;
};

// The one translation of a script bridge failure into a provider error: a
// missing object (ScriptError::objectNotFound) is `notFound`, a time-out
// `timedOut`, any other execution error passes its message through.
[[nodiscard]] ProviderError providerError(const AppleScriptError& error, const ScriptProviderWording& wording);

} // namespace vantle
