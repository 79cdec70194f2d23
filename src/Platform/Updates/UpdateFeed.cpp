/*
 * Turns the feed's bytes into an entry or nothing, orders dotted versions and checks a download's
 * signature with libsodium. parse refuses the whole document when a required member fails, so the
 * version of a parsed entry can go straight to compareVersions. The signature is only decoded and
 * measured there; whether it matches is settled by verifyUpdateSignature once the file has been
 * fetched.
 */
#include "Platform/Updates/UpdateFeed.h"

#include "Platform/Reporting/ReportingConfig.h"

#include <QStringList>

#include <nlohmann/json.hpp>
#include <sodium.h>

namespace vantle {

namespace {

constexpr qsizetype kMaxVersionParts = 6;
constexpr qsizetype kMaxTextLength = 2048;

// A missing member, one that is no string and one above 2048 UTF-16 units all give nothing. That
// refuses the feed for a required member but merely empties build or drops page.
std::optional<QString> stringMember(const nlohmann::json& object, const char* name)
{
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(found->get<std::string>());
    if (text.size() > kMaxTextLength)
        return std::nullopt;
    return text;
}

QList<qint64> versionParts(const QString& version)
{
    QList<qint64> parts;
    for (const QString& part : version.split(QLatin1Char('.')))
        parts << part.toLongLong();
    return parts;
}

} // namespace

bool UpdateFeedEntry::isValidVersion(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.isEmpty() || parts.size() > kMaxVersionParts)
        return false;
    for (const QString& part : parts) {
        // Nine digits keep a part at 999999999 or less, which fits the qint64 that versionParts
        // makes of it. An empty part, as in "1..2", is refused too.
        if (part.isEmpty() || part.size() > 9)
            return false;
        for (const QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
    }
    return true;
}

int UpdateFeedEntry::compareVersions(const QString& left, const QString& right)
{
    const QList<qint64> a = versionParts(left);
    const QList<qint64> b = versionParts(right);
    // "1.4" against "1.4.2" ties on 1 and 4, then compares a filled-in 0 with 2 and gives -1.
    // "1.4" against "1.4.0" gives 0.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<UpdateFeedEntry> UpdateFeedEntry::parse(const QByteArray& text)
{
    const nlohmann::json object = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object())
        return std::nullopt;
    const std::optional<QString> version = stringMember(object, "version");
    const std::optional<QString> url = stringMember(object, "url");
    const std::optional<QString> signature = stringMember(object, "signature");
    if (!version || !url || !signature || !isValidVersion(*version))
        return std::nullopt;
    UpdateFeedEntry entry;
    entry.version = *version;
    entry.build = stringMember(object, "build").value_or(QString());
    entry.url = QUrl(*url, QUrl::StrictMode);
    if (!ReportingConfig::isAllowedUrl(entry.url))
        return std::nullopt;
    // Without the abort option Qt would skip stray characters and decode the rest.
    const auto decoded = QByteArray::fromBase64Encoding(signature->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_BYTES)
        return std::nullopt;
    entry.signature = decoded.decoded;
    if (const std::optional<QString> page = stringMember(object, "page")) {
        const QUrl pageUrl(*page, QUrl::StrictMode);
        // A page the user's browser opens: HTTPS only, else the download stands in.
        if (pageUrl.isValid() && pageUrl.scheme() == QLatin1String("https"))
            entry.page = pageUrl;
    }
    return entry;
}

bool verifyUpdateSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    // libsodium gets bare pointers and reads fixed lengths, so a shorter signature or key would be
    // read past its end.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (sodium_init() < 0)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long long>(data.size()),
               reinterpret_cast<const unsigned char*>(publicKey.constData()))
        == 0;
}

} // namespace vantle
