/*
 * Locates and validates the JSON that says where reports go. packagerFolders() yields candidate
 * folders in order of preference, and find() walks such a list and hands the first file it can
 * read to parse(), which gives up unless isAllowedUrl() accepts the endpoint.
 */
#include "Platform/Reporting/ReportingConfig.h"

#include "Platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>

#include <nlohmann/json.hpp>

namespace vantle {

namespace {
// A configuration file is a few lines; anything bigger is not one.
constexpr qint64 kMaxFileSize = 64 * 1024;
} // namespace

bool ReportingConfig::isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QHostAddress host(url.host());
    return !host.isNull() && host.isLoopback();
}

std::optional<ReportingConfig> ReportingConfig::parse(const QByteArray& text)
{
    // With exceptions turned off, malformed text yields a discarded value, which the object check
    // then rejects.
    const nlohmann::json object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    const auto endpoint = object.find("endpoint");
    if (endpoint == object.end() || !endpoint->is_string())
        return std::nullopt;
    ReportingConfig config;
    config.endpoint = QUrl(QString::fromStdString(endpoint->get<std::string>()), QUrl::StrictMode);
    if (!isAllowedUrl(config.endpoint))
        return std::nullopt;
    const auto key = object.find("ingestKey");
    // A missing or non-string key leaves ingestKey empty and the configuration still counts as
    // valid.
    if (key != object.end() && key->is_string())
        config.ingestKey = QString::fromStdString(key->get<std::string>());
    return config;
}

std::optional<ReportingConfig> ReportingConfig::find(const QStringList& folders)
{
    for (const QString& folder : folders) {
        const RegularFileRead read = readRegularFile(QDir(folder).filePath(kFileName), kMaxFileSize);
        if (read.missing())
            continue;
        // A file that is there but cannot be read ends the search, so a later folder does not
        // silently replace it.
        if (!read.ok())
            return std::nullopt;
        return parse(read.bytes);
    }
    return std::nullopt;
}

QStringList ReportingConfig::packagerFolders()
{
    QStringList folders;
    folders << QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vantle"));
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            folders << QDir(dir).filePath(QStringLiteral("vantle"));
    // For a binary in /usr/bin with XDG_DATA_DIRS unset, /usr/share/vantle is listed twice; the
    // first stays, ahead of /usr/local/share/vantle.
    folders.removeDuplicates();
    return folders;
}

} // namespace vantle
