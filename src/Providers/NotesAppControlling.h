#pragma once

#include "Providers/NotesRunningInfo.h"

#include <QCoroTask>

#include <optional>

namespace vantle {

// Control of the notes app process, for the sync launcher.
class NotesAppControlling
{
public:
    virtual ~NotesAppControlling() = default;

    // The running notes app, or none.
    virtual QCoro::Task<std::optional<NotesRunningInfo>> runningNotes() = 0;
    // Starts the app hidden, without activating it; its process, or none.
    virtual QCoro::Task<std::optional<qint32>> launchHidden() = 0;
    // Asks the process to quit and waits up to 10 s; true once it is gone
    // (also when it did not exist).
    virtual QCoro::Task<bool> terminate(qint32 pid) = 0;
    // At application exit, synchronously: asks the process to quit when it
    // still runs hidden and not frontmost; does not wait.
    virtual void terminateIfInBackground(qint32 pid) = 0;
};

} // namespace vantle
