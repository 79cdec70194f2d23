#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace vantle {

// The packager's reporting configuration, "reporting.json":
// {"endpoint": "https://…", "ingestKey": "…"}. The ingest key only tells the
// service which project the data is for; it is public, not a secret.
struct ReportingConfig {
    static inline const QString kFileName = QStringLiteral("reporting.json");

    QUrl endpoint;
    QString ingestKey;

    // Nothing for text that is not such an object, or whose endpoint is not
    // HTTPS (plain HTTP only to this machine's loopback address).
    [[nodiscard]] static std::optional<ReportingConfig> parse(const QByteArray& text);
    // The first readable "reporting.json" in `folders`; nothing when none
    // exists or the file is not a valid configuration.
    [[nodiscard]] static std::optional<ReportingConfig> find(const QStringList& folders);
    // Where packagers put it: share/vantle beside the binary's prefix, then
    // the system data folders ($XDG_DATA_DIRS, each with "vantle").
    [[nodiscard]] static QStringList packagerFolders();
    // Whether a URL is one this application may talk to: HTTPS, or HTTP to
    // the loopback address.
    [[nodiscard]] static bool isAllowedUrl(const QUrl& url);
};

} // namespace vantle
