#pragma once

// What the files of `RemindersCalendarController` share: a day of the
// grids' QDate in the reminders' own date type.

#include "CoreModels/LocalDate.h"

#include <QDate>

namespace vantle {

namespace detail {

LocalDate fromQDate(QDate day);

} // namespace detail

using detail::fromQDate;

} // namespace vantle
