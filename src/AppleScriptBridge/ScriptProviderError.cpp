#include "AppleScriptBridge/ScriptProviderError.h"

#include "Platform/Scripting/ScriptError.h"

namespace vantle {

ProviderError providerError(const AppleScriptError& error, const ScriptProviderWording& wording)
{
    switch (error.kind()) {
    case AppleScriptError::Kind::compile:
        return ProviderError::underlying(QStringLiteral("script compile error: ") + error.message());
    case AppleScriptError::Kind::execution:
        if (error.code() == ScriptError::objectNotFound)
            return ProviderError::notFound();
        if (wording.conflictNumber && error.code() == *wording.conflictNumber)
            return ProviderError::conflict();
        return ProviderError::underlying(error.message());
    case AppleScriptError::Kind::timeout:
        return ProviderError::timedOut();
    case AppleScriptError::Kind::notPermitted:
        if (wording.notPermittedMessage)
            return ProviderError::underlying(*wording.notPermittedMessage);
        return ProviderError::notAuthorized();
    case AppleScriptError::Kind::appNotRunning:
        break;
    }
    return ProviderError::underlying(wording.applicationName + QStringLiteral(" is not running"));
}

} // namespace vantle
