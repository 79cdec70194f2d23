#pragma once

#include "AppleScriptBridge/AppleScriptValue.h"

#include <QString>

#include <QCoroTask>

#include <chrono>
#include <memory>

namespace vantle {

class ScriptHost;

// Runs named handlers of one script and hands their results back as values.
// Every automation of another application goes through a bridge.
//
// Making a bridge does no work: the source compiles on the first call, and
// the compiled script, or the compile failure, is kept for every later call
// (a source that failed never compiles again). The calls of every bridge in
// the process run one at a time, in the order they were made, on one shared
// queue, never on the caller's thread.
//
// Each call races its time limit, which counts from the moment the call is
// made (time spent waiting behind other scripts counts). When the limit passes
// first the caller gets `AppleScriptError::timeout` at once. The handler
// cannot be stopped from outside, so instead:
//  - a call whose limit passes while it still waits for its turn never runs;
//  - a handler already running is told through its ScriptCall that nobody is
//    waiting any more; a backend that can undo its work rolls it back, and
//    anything else it does still happens, with the result dropped.
//
// The bridge holds no mutable state of its own: copies share the one
// compiled script, and calls on one bridge may overlap freely.
class AppleScriptBridge
{
public:
    // A bridge over `source`, run by the process-wide script host.
    explicit AppleScriptBridge(QString source);
    // The same, run by `host`, which must outlive every call.
    AppleScriptBridge(QString source, ScriptHost& host);

    // Runs `handler` (named exactly as given) with `arguments` in order.
    // Returns its result, `null` for a handler that returns nothing; throws
    // AppleScriptError and nothing else. The awaiting coroutine resumes on its
    // own thread, which must run an event loop.
    [[nodiscard]] QCoro::Task<AppleScriptValue> call(
        QString handler, AppleScriptValue::List arguments, std::chrono::milliseconds timeout) const;

    // The source and, once the first call compiled it, its compiled form or
    // compile failure; used by the bridge's own implementation only.
    struct ScriptBox;

private:
    std::shared_ptr<ScriptBox> m_box;
};

} // namespace vantle
