#pragma once

#include "FeatureUI/Feedback/FeedbackError.h"
#include "FeatureUI/Feedback/FeedbackRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace vantle::FeedbackProtocol {

// The most a reply body may hold before the transfer stops: the lists and
// submissions are small JSON, a screenshot a JPEG of at most 3.5 MB.
inline constexpr qint64 kJsonBodyLimit = 1 << 20;
inline constexpr qint64 kScreenshotBodyLimit = 4 << 20;

struct ListResult {
    QList<FeedbackEntry> entries;
    FeedbackAllowance allowance;
};

struct SubmitResult {
    FeedbackEntry entry;
    FeedbackAllowance allowance;
};

// What a refused request's body may say.
struct Refusal {
    std::optional<QString> code;
    std::optional<QDateTime> resetsAt;
};

struct SubmitBody {
    FeedbackKind kind = FeedbackKind::bug;
    QString title;
    QString description;
    std::optional<QByteArray> screenshot; // the JPEG, sent as Base64
    std::optional<QString> appVersion;
    QString osVersion;
};

// A key of the service's JSON in lower camel case: "created_at" is
// "createdAt"; the first word in lower case, each later one capitalised,
// inner underscores dropped, leading and trailing ones kept; a key without an
// inner underscore stays as it is.
[[nodiscard]] QString snakeToCamel(const QString& key);

// The service's two date forms, "2026-12-19T08:04:13.250Z" and
// "2026-12-19T08:04:13+01:00" (an offset may also be written "+0100"), as a
// UTC instant; nothing for any other text or a field out of range.
[[nodiscard]] std::optional<QDateTime> parseDate(QStringView text);

// A success body, read strictly: every required key present with its JSON
// type, every date readable. Nothing when any of that fails.
[[nodiscard]] std::optional<ListResult> decodeList(const QByteArray& body);
[[nodiscard]] std::optional<SubmitResult> decodeSubmit(const QByteArray& body);
// A refusal body, read leniently: nothing when it is not such an object.
[[nodiscard]] std::optional<Refusal> decodeRefusal(const QByteArray& body);

// The error of a status outside 200 to 299 (0: the reply was not HTTP).
[[nodiscard]] FeedbackError refusalError(int status, const QByteArray& body);

// The submission's JSON; "screenshot" and "app_version" only when present.
[[nodiscard]] QByteArray encode(const SubmitBody& body);

} // namespace vantle::FeedbackProtocol
