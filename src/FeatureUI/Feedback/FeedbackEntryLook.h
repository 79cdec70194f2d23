#pragma once

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Feedback/FeedbackRecords.h"

#include <QString>
#include <QVariantMap>

namespace vantle::FeedbackEntryLook {

// The kind's tile symbol, its hue and its label ("Bug", "Feedback").
[[nodiscard]] QString kindSymbol(FeedbackKind kind);
[[nodiscard]] QString kindHue(FeedbackKind kind);
[[nodiscard]] QString kindLabel(FeedbackKind kind);

// The chip of a status: the four known ones by exact text, any other with
// "-" as a blank and each word capitalised, in gray.
[[nodiscard]] QString statusText(const QString& status);
[[nodiscard]] QString statusHue(const QString& status);

// More than 220 characters, or three line feeds or more.
[[nodiscard]] bool isLongDescription(const QString& description);

// "Bug · 19 Dec 2026, 08:04".
[[nodiscard]] QString metaText(const FeedbackEntry& entry, const CalendarHelper& calendar);

// What a row shows, by the names the row's QML reads.
[[nodiscard]] QVariantMap row(const FeedbackEntry& entry, const CalendarHelper& calendar);

} // namespace vantle::FeedbackEntryLook
