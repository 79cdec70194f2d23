#pragma once

#include "Platform/Clock.h"
#include "Providers/ChangeBroadcaster.h"

#include <QStringList>

#include <memory>
#include <mutex>

namespace vantle {

// What the recording mocks share: one lock that makes each call atomic, the
// log of call names, the clock for "now" and the broadcaster behind their
// changes() streams.
class RecordingMock
{
public:
    RecordingMock(const RecordingMock&) = delete;
    RecordingMock& operator=(const RecordingMock&) = delete;

    // The names of the calls so far, oldest first, written with their
    // argument labels ("events(in:calendarIDs:)"); arguments are not recorded.
    [[nodiscard]] QStringList recordedCalls() const;

protected:
    explicit RecordingMock(std::shared_ptr<Clock> clock);
    ~RecordingMock() = default;

    // Called with `m_mutex` held, as a call's first step.
    void record(const char* call) { m_recordedCalls.append(QLatin1String(call)); }

    mutable std::mutex m_mutex;
    std::shared_ptr<Clock> m_clock;
    ChangeBroadcaster m_broadcaster;

private:
    QStringList m_recordedCalls;
};

} // namespace vantle
