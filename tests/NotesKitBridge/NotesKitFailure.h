#pragma once

#include "NotesKitBridge/NotesKitError.h"
#include "support/TestSupport.h"

#include <QCoroTask>

#include <optional>

namespace vantle::test {

// The NotesKitError a task fails with. QCoro's waitFor never returns from a
// task that throws: the failure is caught inside a coroutine of our own.
template<class T> NotesKitError notesKitFailure(QCoro::Task<T>&& task)
{
    std::optional<NotesKitError> error;
    auto guarded = [](QCoro::Task<T> inner, std::optional<NotesKitError>& failure) -> QCoro::Task<bool> {
        try {
            co_await std::move(inner);
        } catch (const NotesKitError& caught) {
            failure = caught;
        }
        co_return true;
    };
    await(guarded(std::move(task), error));
    return error.value_or(NotesKitError::failed(QStringLiteral("no failure")));
}

} // namespace vantle::test
