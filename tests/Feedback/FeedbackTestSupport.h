/*
 * Supplies what the feedback tests share: a client that works without stored settings, JSON in the
 * service's form, and a way to get at the error a task throws. The client takes the address of a
 * test's own server, or none.
 */
#pragma once

#include "FeatureUI/Feedback/FeedbackClient.h"
#include "FeatureUI/Feedback/FeedbackError.h"
#include "FeatureUI/Feedback/FeedbackIdentity.h"
#include "Persistence/InMemoryKeyValueStore.h"

#include "support/TestHttpServer.h"
#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace vantle::test {

inline const QString kFeedbackPath = QStringLiteral("/feedback");

// Each call makes a new identity over in-memory storage, so clients share nothing and leave
// nothing behind.
inline std::shared_ptr<FeedbackIdentity> memoryIdentity()
{
    return std::make_shared<FeedbackIdentity>([] { return std::make_unique<InMemoryKeyValueStore>(); });
}

inline FeedbackClient clientFor(std::optional<QUrl> endpoint, FeedbackTimeouts timeouts = {})
{
    return FeedbackClient(std::move(endpoint), memoryIdentity(), QStringLiteral("2.1 (340)"), QStringLiteral("Test OS (6.1)"), timeouts);
}

// A report as the service writes it.
inline QByteArray entryJson(const QString& id, const QString& kind = QStringLiteral("bug"), bool hasScreenshot = false)
{
    // Passing the three values in one arg call replaces them together, so a percent sign in an id
    // isn't taken for a marker.
    return QStringLiteral(R"({"id":"%1","kind":"%2","title":"Title %1","description":"About %1","status":"open",)"
                          R"("created_at":"2026-12-19T08:04:13Z","has_screenshot":%3})")
        .arg(id, kind, hasScreenshot ? QStringLiteral("true") : QStringLiteral("false"))
        .toUtf8();
}

inline QHttpServerResponse json(const QByteArray& body, QHttpServerResponse::StatusCode code = QHttpServerResponse::StatusCode::Ok)
{
    return QHttpServerResponse("application/json", body, code);
}

// The error a task ends with (server(-1) when it ends without one).
template<class T> FeedbackError failureOf(QCoro::Task<T>&& task)
{
    // Awaiting rethrows what the task threw; exceptions of other types pass through to the caller.
    try {
        (void)await(std::move(task));
    } catch (const FeedbackError& error) {
        return error;
    }
    return FeedbackError::server(-1);
}

} // namespace vantle::test
