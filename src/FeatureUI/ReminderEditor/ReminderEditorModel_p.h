#pragma once

// What the files of `ReminderEditorModel` share: the helper quick add and
// loading both call.

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/ReminderDue.h"

#include <QDateTime>

namespace vantle {

namespace detail {

QDateTime momentOf(const ReminderDue& due, const CalendarHelper& calendar, const QDateTime& now);

} // namespace detail

using detail::momentOf;

} // namespace vantle
