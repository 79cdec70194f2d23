#pragma once

// What the files of `EventEditorModel` share: the helpers the construction,
// the fields and the saving all call.

#include "FeatureUI/Services/SheetRequest.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace vantle {

namespace detail {

const SheetRequest::EditEvent* editOf(const SheetRequest& request);
QString urlTextOf(const std::optional<QUrl>& url);

} // namespace detail

using detail::editOf;
using detail::urlTextOf;

} // namespace vantle
