#pragma once

#include "CoreModels/ProviderError.h"

#include <QString>

#include <map>
#include <mutex>

namespace vantle {

// Which calls of a decorated provider fail, and with which error. Calls are
// named as the mocks record them ("createEvent(_:)", "content(for:)").
// Shared between a test and the Failing*Provider decorators; thread-safe.
class CallFailures
{
public:
    // Every later call of that name throws `error`, until cleared.
    void failAlways(const QString& call, const ProviderError& error);
    // Only the next `count` calls of that name throw `error`.
    void failNext(const QString& call, const ProviderError& error, int count = 1);
    void clear(const QString& call);

    // Throws the error set for `call`, if any (used by the decorators).
    void check(const QString& call);

private:
    struct Failure {
        ProviderError error;
        int remaining; // negative: always
    };

    std::mutex m_mutex;
    std::map<QString, Failure> m_failures;
};

} // namespace vantle
