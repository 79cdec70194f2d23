/*
 * Converts a report kind to and from its exact text; reading fails on unknown text, while writing
 * gives "bug" for anything but feedback.
 */
#include "FeatureUI/Feedback/FeedbackRecords.h"

namespace vantle {

std::optional<FeedbackKind> feedbackKindFromRaw(const QString& raw)
{
    if (raw == QStringLiteral("bug"))
        return FeedbackKind::bug;
    if (raw == QStringLiteral("feedback"))
        return FeedbackKind::feedback;
    return std::nullopt;
}

QString feedbackKindRaw(FeedbackKind kind)
{
    return kind == FeedbackKind::feedback ? QStringLiteral("feedback") : QStringLiteral("bug");
}

} // namespace vantle
