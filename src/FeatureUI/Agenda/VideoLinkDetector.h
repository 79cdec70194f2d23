#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace vantle {

// Finds the link that joins an event's video meeting and names the service.
// Only links of a fixed set of meeting services count: https on one of their
// hosts (or a subdomain), or the facetime and facetime-audio schemes. Pure.
class VideoLinkDetector
{
public:
    VideoLinkDetector() = delete;

    // The URL field when it joins, else the first joining link of the
    // location, else of the notes.
    [[nodiscard]] static std::optional<QUrl> joinLink(
        const std::optional<QUrl>& url, const std::optional<QString>& location, const std::optional<QString>& notes);
    // "FaceTime", "Zoom", "Meet", "Teams", "Webex", else "Video".
    [[nodiscard]] static QString serviceName(const QUrl& url);

    // The links written with a scheme ("https://…", "facetime:…") in the
    // text, in text order: a link ends at white space or a closing '>' when
    // it opened after '<'; trailing punctuation and closing brackets that the
    // link does not open are not part of it; only what parses strictly counts.
    // Bare host names are not found (they could only become http links).
    [[nodiscard]] static QList<QUrl> links(QStringView text);

    [[nodiscard]] static bool isJoinable(const QUrl& url);

private:
    [[nodiscard]] static std::optional<QUrl> firstJoinableURL(QStringView text);
};

} // namespace vantle
