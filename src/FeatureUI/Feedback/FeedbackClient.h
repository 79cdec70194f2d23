#pragma once

#include "FeatureUI/Feedback/FeedbackProtocol.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace vantle {

class FeedbackIdentity;
class UserDefaults;

// How long a transfer may go without data: the list and screenshot
// requests, and a submission, which may carry a large screenshot.
struct FeedbackTimeouts {
    std::chrono::milliseconds request { 30'000 };
    std::chrono::milliseconds submit { 120'000 };
};

// The only way to the feedback service: lists this installation's reports,
// submits one, fetches a report's screenshot. Every request carries the
// installation's token in "X-Feedback-Key", taken off the GUI thread. A
// value: copies share the identity. Call from the GUI thread; the transfer
// runs on the application's one network manager.

class FeedbackClient
{
public:
    using Timeouts = FeedbackTimeouts;

    // No endpoint: every request fails offline without being made.
    FeedbackClient(std::optional<QUrl> endpoint, std::shared_ptr<FeedbackIdentity> identity, std::optional<QString> appVersion,
        QString osVersion, Timeouts timeouts = {});

    // Over the live endpoint and identity; no application version until one is set.
    [[nodiscard]] static FeedbackClient live();
    // The user default "feedback.endpoint" when it is set, else https://
    // + the build's service host + "/feedback"; nothing when neither is.
    [[nodiscard]] static std::optional<QUrl> liveEndpoint(const UserDefaults& defaults);
    // "Debian GNU/Linux 12 (bookworm) (6.1.0-18-amd64)".
    [[nodiscard]] static QString systemVersion();

    [[nodiscard]] const std::optional<QUrl>& endpoint() const { return m_endpoint; }
    [[nodiscard]] const std::optional<QString>& appVersion() const { return m_appVersion; }
    void setAppVersion(std::optional<QString> version);

    [[nodiscard]] QCoro::Task<FeedbackProtocol::ListResult> list() const;
    [[nodiscard]] QCoro::Task<FeedbackProtocol::SubmitResult> submit(
        FeedbackKind kind, QString title, QString description, std::optional<QByteArray> screenshot) const;
    [[nodiscard]] QCoro::Task<QByteArray> screenshot(QString id) const;

private:
    std::optional<QUrl> m_endpoint;
    std::shared_ptr<FeedbackIdentity> m_identity;
    std::optional<QString> m_appVersion;
    QString m_osVersion;
    Timeouts m_timeouts;
};

} // namespace vantle
