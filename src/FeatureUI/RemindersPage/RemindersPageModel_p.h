#pragma once

// What the files of `RemindersPageModel` share: the app's services and a
// reminder's ID from the text QML holds.

#include "CoreModels/ReminderID.h"

#include <QString>

namespace vantle {

class AppServices;

namespace detail {

AppServices* pageServices();
ReminderID idOf(const QString& id);

} // namespace detail

using detail::idOf;
using detail::pageServices;

} // namespace vantle
