#pragma once

#include "CoreModels/CalendarHelper.h"
#include "Providers/ChangeStream.h"

#include <QCoroTask>
#include <QDateTime>
#include <QPointer>

#include <algorithm>

namespace vantle {

// Follows one change stream for a model that reloads: after each element it
// awaits the model's reload() before taking the next, so the loads of one
// stream never overlap and elements that arrive meanwhile wait in the
// stream. It ends when the stream ends or the model is gone. The stream
// lives in the model: destroying it wakes this with false, and then nothing
// of the model is touched.
template<class Model> QCoro::Task<void> followChanges(QPointer<Model> model, ChangeStream* stream)
{
    for (;;) {
        if (!model)
            co_return;
        const bool changed = co_await stream->next();
        if (!changed || !model)
            co_return;
        QCoro::Task<void> pending = model->reload();
        co_await std::move(pending);
    }
}

// How long a model waits before it checks the local day again: until just
// past the next midnight of the calendar, but at most a minute (a clock or
// zone change is then noticed soon) and at least a millisecond.
[[nodiscard]] inline int dayCheckWait(const QDateTime& now, const CalendarHelper& calendar)
{
    constexpr qint64 longest = 60'000;
    const auto next = calendar.addingDays(1, calendar.startOfDay(now));
    const qint64 wait = next ? now.msecsTo(*next) + 1 : longest;
    return static_cast<int>(std::clamp<qint64>(wait, 1, longest));
}

} // namespace vantle
