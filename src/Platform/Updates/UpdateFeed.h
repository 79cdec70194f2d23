#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace vantle {

// The update feed's one document: the newest release,
// {"version": "1.4.0", "build": "140", "url": "https://…/Vantle.AppImage",
//  "signature": "<base64 Ed25519 signature of the file>",
//  "page": "https://…/releases/1.4.0"} ("page", the release page, optional).
struct UpdateFeedEntry {
    QString version;
    QString build;
    QUrl url;
    QByteArray signature; // 64 bytes
    QUrl page;

    // The release page when the feed names one, else the download.
    [[nodiscard]] QUrl releasePage() const { return page.isEmpty() ? url : page; }

    // Nothing for a document that is not such an object, a version that is
    // not dotted numbers, a URL that is not HTTPS (HTTP to loopback only) or
    // a signature that is not 64 bytes of base64.
    [[nodiscard]] static std::optional<UpdateFeedEntry> parse(const QByteArray& text);
    // Compares dotted numeric versions ("1.10" > "1.9"; missing parts are 0):
    // negative, zero or positive. Both must be valid.
    [[nodiscard]] static int compareVersions(const QString& left, const QString& right);
    [[nodiscard]] static bool isValidVersion(const QString& version);
};

// Whether `signature` is `data` signed by the holder of `publicKey` (32
// bytes, Ed25519). False for keys or signatures of the wrong size.
[[nodiscard]] bool verifyUpdateSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

} // namespace vantle
