/*
 * Checks how a video call link is found and named. links scans free text for URLs, isJoinable
 * accepts a URL by its scheme and host, and joinLink takes the first joinable one from the URL
 * field, then the location, then the notes. serviceName turns a URL into a short label and applies
 * looser rules than isJoinable.
 */
#include "FeatureUI/Agenda/VideoLinkDetector.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Turns the link into text so that a failed comparison prints something readable. No link stays
// nullopt and is not confused with an empty string.
std::optional<QString> joinText(const std::optional<QUrl>& url, const std::optional<QString>& location, const std::optional<QString>& notes)
{
    const auto link = VideoLinkDetector::joinLink(url, location, notes);
    if (!link)
        return std::nullopt;
    return link->toString();
}

} // namespace

TEST(VideoLinkDetector, JoinableSchemesAndHosts)
{
    struct Case {
        const char* url;
        bool joinable;
    };
    // Letter case in scheme and host does not matter. A subdomain counts when a dot separates it
    // from the listed host, so acme.zoom.us joins and notzoom.us does not. The facetime schemes
    // need no host. Without a scheme, "zoom.us/j/1" is a mere path to QUrl and has no host to
    // compare.
    const Case cases[] = {
        { "https://zoom.us/j/123", true },
        { "https://acme.zoom.us/j/123", true },
        { "HTTPS://ACME.ZOOM.US/j/123", true },
        { "https://zoomgov.com/j/1", true },
        { "https://meet.google.com/abc-defg-hij", true },
        { "https://teams.microsoft.com/l/meetup-join/1", true },
        { "https://teams.live.com/meet/1", true },
        { "https://acme.webex.com/meet/pr1", true },
        { "https://facetime.apple.com/join#v=1", true },
        { "facetime:+15551234567", true },
        { "FaceTime-Audio:someone@example.com", true },
        { "http://zoom.us/j/123", false }, // unencrypted
        { "https://zoom.us.example.com/j/1", false }, // a listed host followed by further labels
        { "https://notzoom.us/j/1", false },
        { "https://zoom.us@evil.example/j/1", false }, // user info, the host is evil.example
        { "https://example.com/meeting", false },
        { "mailto:someone@zoom.us", false },
        { "zoom.us/j/1", false },
        { "https:///j/1", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoLinkDetector::isJoinable(QUrl(QString::fromLatin1(c.url))), c.joinable) << c.url;
}

TEST(VideoLinkDetector, WhereTheJoinLinkComesFrom)
{
    // Here the URL is joinable, so meetText, passed as both location and notes, must not be
    // reached.
    const QUrl zoom(QStringLiteral("https://zoom.us/j/1"));
    const QString meetText = QStringLiteral("Join at https://meet.google.com/abc-defg-hij today");
    // The URL field wins over the location and the notes.
    EXPECT_EQ(joinText(zoom, meetText, meetText), QStringLiteral("https://zoom.us/j/1"));
    // A field that does not join falls through: location before notes.
    EXPECT_EQ(joinText(QUrl(QStringLiteral("http://zoom.us/j/1")), QStringLiteral("Room 4, https://teams.live.com/meet/9"), meetText),
        QStringLiteral("https://teams.live.com/meet/9"));
    // An ordinary https page in the URL field is no reason to stop, and neither is a null
    // location: the search goes on to the notes.
    EXPECT_EQ(
        joinText(QUrl(QStringLiteral("https://example.com")), QString(), meetText), QStringLiteral("https://meet.google.com/abc-defg-hij"));
    // The first joinable link of the notes, past an ordinary page.
    EXPECT_EQ(joinText(std::nullopt, std::nullopt,
                  QStringLiteral("Agenda: https://example.com/doc.\nDial in (https://acme.zoom.us/j/77?pwd=x), thanks!")),
        QStringLiteral("https://acme.zoom.us/j/77?pwd=x"));
    EXPECT_EQ(joinText(std::nullopt, QString(), QString()), std::nullopt);
    EXPECT_EQ(joinText(std::nullopt, std::nullopt, std::nullopt), std::nullopt);
    // The first address has no scheme and the second is not https, so the text gives no link,
    // although both name a listed host.
    EXPECT_EQ(joinText(std::nullopt, QStringLiteral("zoom.us/j/1 and http://zoom.us/j/2"), std::nullopt), std::nullopt);
}

TEST(VideoLinkDetector, ScannerTrimsWhatEndsASentence)
{
    struct Case {
        const char* text;
        QStringList links;
    };
    // Punctuation after a link is dropped, but a closing bracket stays when its opening one is
    // part of the link, as in Foo_(bar). A colon alone does not make a link, as "10:30" shows. The
    // scanner does not judge schemes, so "xhttps:" comes through and is left for isJoinable. A bad
    // percent escape or an unclosed IPv6 host gives no link at all.
    const Case cases[] = {
        { "See https://zoom.us/j/1.", { QStringLiteral("https://zoom.us/j/1") } },
        { "(https://zoom.us/j/1)", { QStringLiteral("https://zoom.us/j/1") } },
        { "https://en.example.org/wiki/Foo_(bar)", { QStringLiteral("https://en.example.org/wiki/Foo_(bar)") } },
        { "<https://zoom.us/j/1>, and facetime:+1555;", { QStringLiteral("https://zoom.us/j/1"), QStringLiteral("facetime:+1555") } },
        { "\"https://zoom.us/j/2\"?!", { QStringLiteral("https://zoom.us/j/2") } },
        { "time: 10:30 ratio:", {} },
        { "xhttps://zoom.us/j/1", { QStringLiteral("xhttps://zoom.us/j/1") } },
        { "https://exa%zzmple.com/", {} },
        { "https://[::1", {} },
        { "", {} },
    };
    for (const auto& c : cases) {
        QStringList found;
        // The order of the results counts as well, since joinLink takes the first joinable link.
        for (const QUrl& url : VideoLinkDetector::links(QString::fromUtf8(c.text)))
            found << url.toString();
        EXPECT_EQ(found, c.links) << c.text;
    }
}

TEST(VideoLinkDetector, ServiceNames)
{
    struct Case {
        const char* url;
        const char* name;
    };
    // "Video" is the fallback and does not mean that a link cannot be joined: facetime-audio links
    // and facetime.apple.com pass isJoinable and still get it. In zoom.teams.microsoft.com both
    // Zoom and Teams would match, so the order of the tests decides.
    const Case cases[] = {
        { "facetime:+15551234567", "FaceTime" },
        { "facetime-audio:+15551234567", "Video" },
        { "https://facetime.apple.com/join", "Video" },
        { "https://acme.zoom.us/j/1", "Zoom" },
        { "https://zoom.teams.microsoft.com/x", "Zoom" }, // the first test wins
        { "https://meet.google.com/abc", "Meet" },
        { "https://teams.microsoft.com/l/1", "Teams" },
        { "https://acme.webex.com/meet", "Webex" },
        { "https://example.com", "Video" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoLinkDetector::serviceName(QUrl(QString::fromLatin1(c.url))), QString::fromLatin1(c.name)) << c.url;
}
