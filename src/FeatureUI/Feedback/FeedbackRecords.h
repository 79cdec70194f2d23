#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantle {

// The feature's constants. The service enforces the daily limit; the model
// clips the title and description to theirs.
namespace FeedbackConfig {
inline constexpr int dailyLimit = 5;
inline constexpr int titleLimit = 120;
inline constexpr int descriptionLimit = 5000;
} // namespace FeedbackConfig

enum class FeedbackKind { bug, feedback };

// "bug" or "feedback"; nothing for any other text (letter case counts).
[[nodiscard]] std::optional<FeedbackKind> feedbackKindFromRaw(const QString& raw);
[[nodiscard]] QString feedbackKindRaw(FeedbackKind kind);

// One report sent from this installation as the service stores it.
struct FeedbackEntry {
    QString id;
    FeedbackKind kind = FeedbackKind::bug;
    QString title;
    QString description;
    QString status;
    QDateTime createdAt;
    bool hasScreenshot = false;

    friend bool operator==(const FeedbackEntry&, const FeedbackEntry&) = default;
};

// What the service last said about the daily allowance.
struct FeedbackAllowance {
    qint64 remaining = 0;
    std::optional<QDateTime> resetsAt;

    friend bool operator==(const FeedbackAllowance&, const FeedbackAllowance&) = default;
};

} // namespace vantle
