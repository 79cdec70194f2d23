#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

namespace vantle {

// The outcome of awaiting a task with its failure caught: the task's value,
// or the exception it threw.
//
// A coroutine cannot co_await inside a catch block, so code that must await
// something after a failure (mark an entry, undo a half-made write) or must
// translate the failure awaits through captured() and acts afterwards:
//
//     QCoro::Task<ActivityEntry> append = log.append(entry);
//     Captured<ActivityEntry> stored = co_await captured(std::move(append));
//     if (!stored)
//         throw UnrecordedChangeError(..., errorText(stored.error));
//     use(*stored);
template<class T> struct Captured {
    std::optional<T> value;
    std::exception_ptr error;

    [[nodiscard]] explicit operator bool() const { return !error; }
    [[nodiscard]] T& operator*() { return *value; }
    [[nodiscard]] const T& operator*() const { return *value; }
    [[nodiscard]] T* operator->() { return &*value; }
    [[nodiscard]] const T* operator->() const { return &*value; }
    // Throws the caught exception again, if there is one.
    void rethrow() const
    {
        if (error)
            std::rethrow_exception(error);
    }
};

template<> struct Captured<void> {
    std::exception_ptr error;

    [[nodiscard]] explicit operator bool() const { return !error; }
    void rethrow() const
    {
        if (error)
            std::rethrow_exception(error);
    }
};

// Awaits `task` and returns its value or the exception it threw; never throws
// the task's exception itself. Pass a named task (see docs/STYLE.md).
template<class T> QCoro::Task<Captured<T>> captured(QCoro::Task<T> task)
{
    Captured<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            T value = co_await std::move(task);
            outcome.value.emplace(std::move(value));
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// Awaits `task` and throws `map(error)` in place of an `Error` it throws, so
// a client speaks its own error type over a store's:
//
//     return rethrownMapped<CalendarStoreError>(std::move(task), &providerError);
template<class Error, class T, class Map> QCoro::Task<T> rethrownMapped(QCoro::Task<T> task, Map map)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            T result = co_await std::move(task);
            co_return result;
        }
    } catch (const Error& error) {
        throw map(error);
    }
}

} // namespace vantle
