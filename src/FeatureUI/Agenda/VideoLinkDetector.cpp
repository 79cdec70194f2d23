/*
 * Scans text from left to right for links written with a scheme and picks the first one that joins
 * a meeting. links cuts out each candidate and parses it, isJoinable then tests its scheme and
 * host, and joinLink tries the URL field before it searches the location and then the notes. No
 * state is kept between calls, so the result depends on the arguments alone.
 */
#include "FeatureUI/Agenda/VideoLinkDetector.h"

#include "FeatureUI/Services/LinkSafety.h"

#include <array>

namespace vantle {

namespace {

// The public web hosts of the meeting services, lower case, without a scheme.
constexpr std::array<const char16_t*, 7> kHosts {
    u"zoom.us",
    u"zoomgov.com",
    u"meet.google.com",
    u"teams.microsoft.com",
    u"teams.live.com",
    u"webex.com",
    u"facetime.apple.com",
};

bool isSchemeStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSchemeChar(QChar c)
{
    return isSchemeStart(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
}

bool endsLink(QChar c)
{
    return c.isSpace() || c == u'<' || c == u'>' || c == u'"' || c.category() == QChar::Other_Control;
}

bool isTrailingPunctuation(QChar c)
{
    static const QString punctuation = QStringLiteral(".,;:!?'\u2019\u201D*");
    return punctuation.contains(c);
}

QChar openerOf(QChar closer)
{
    switch (closer.unicode()) {
    case u')':
        return u'(';
    case u']':
        return u'[';
    case u'}':
        return u'{';
    default:
        return QChar();
    }
}

// Drops what ends a sentence around a link: trailing punctuation, and a
// closing bracket that the link itself does not open.
QStringView trimmed(QStringView link)
{
    for (;;) {
        if (link.isEmpty())
            return link;
        const QChar last = link.back();
        if (isTrailingPunctuation(last)) {
            link.chop(1);
            continue;
        }
        const QChar opener = openerOf(last);
        // Counting over the whole link keeps balanced brackets: "/a_(b)" has one of each and
        // stays, while "/a_(b))" has one opener against two closers and loses the last.
        if (!opener.isNull() && link.count(opener) < link.count(last)) {
            link.chop(1);
            continue;
        }
        return link;
    }
}

} // namespace

QList<QUrl> VideoLinkDetector::links(QStringView text)
{
    QList<QUrl> found;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        // A scheme starts a word: a letter not preceded by a scheme character.
        if (!isSchemeStart(text[i]) || (i > 0 && isSchemeChar(text[i - 1]))) {
            ++i;
            continue;
        }
        qsizetype colon = i;
        while (colon < length && isSchemeChar(text[colon]))
            ++colon;
        if (colon >= length || text[colon] != u':') {
            // The run from i to here holds only scheme characters, so no other word can start
            // inside it and the scan may skip it whole.
            i = colon;
            continue;
        }
        const bool angled = i > 0 && text[i - 1] == u'<';
        qsizetype end = colon + 1;
        // Between angle brackets, quotes and punctuation belong to the link; only '>' or white
        // space ends it, and nothing is trimmed afterwards.
        while (end < length && !(angled ? text[end] == u'>' || text[end].isSpace() : endsLink(text[end])))
            ++end;
        const QStringView candidate = angled ? text.sliced(i, end - i) : trimmed(text.sliced(i, end - i));
        // Something must follow the colon. In "Note: bring it" the candidate "Note:" is trimmed to
        // 4 characters, which is not more than 5, so it is dropped before parsing.
        if (candidate.size() > colon - i + 1) {
            const QUrl url(candidate.toString(), QUrl::StrictMode);
            if (url.isValid() && !url.scheme().isEmpty())
                found.append(url);
        }
        // The scan resumes after the untrimmed link, so an address nested in another link's query
        // is not reported as a link of its own.
        i = end;
    }
    return found;
}

bool VideoLinkDetector::isJoinable(const QUrl& url)
{
    if (!url.isValid() || !LinkSafety::isAllowed(url, LinkSafety::Context::join))
        return false;
    const QString scheme = url.scheme().toLower();
    // The host list applies to https only; another scheme that passed the join check above needs
    // no listed host.
    if (scheme != QLatin1String("https"))
        return true;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (const char16_t* entry : kHosts) {
        const QString listed = QString::fromUtf16(entry);
        // The added dot keeps the match on a label boundary: "us02web.zoom.us" matches "zoom.us",
        // but "notzoom.us" does not.
        if (host == listed || host.endsWith(QLatin1Char('.') + listed))
            return true;
    }
    return false;
}

std::optional<QUrl> VideoLinkDetector::firstJoinableURL(QStringView text)
{
    for (const QUrl& url : links(text)) {
        if (isJoinable(url))
            return url;
    }
    return std::nullopt;
}

std::optional<QUrl> VideoLinkDetector::joinLink(
    const std::optional<QUrl>& url, const std::optional<QString>& location, const std::optional<QString>& notes)
{
    // A URL field that does not join is passed over rather than ending the search, so a meeting
    // link in the location or notes is still found.
    if (url && isJoinable(*url))
        return url;
    for (const auto* text : { &location, &notes }) {
        if (!*text || (*text)->isEmpty())
            continue;
        if (auto link = firstJoinableURL(**text))
            return link;
    }
    return std::nullopt;
}

QString VideoLinkDetector::serviceName(const QUrl& url)
{
    if (url.scheme().toLower() == QLatin1String("facetime"))
        return QStringLiteral("FaceTime");
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return QStringLiteral("Video");
    // These are substring tests on the host, so "us02web.zoom.us" and "zoomgov.com" both give
    // "Zoom". They only choose a label and do not show that the link is joinable; that is
    // isJoinable's task.
    if (host.contains(QLatin1String("zoom")))
        return QStringLiteral("Zoom");
    if (host.contains(QLatin1String("meet.google")))
        return QStringLiteral("Meet");
    if (host.contains(QLatin1String("teams")))
        return QStringLiteral("Teams");
    if (host.contains(QLatin1String("webex")))
        return QStringLiteral("Webex");
    return QStringLiteral("Video");
}

} // namespace vantle
