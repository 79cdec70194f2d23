#include "ClipboardTestSupport.h"

#include "FeatureUI/Clipboard/LinkPreviewFetcher.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

QByteArray metaPage(const QByteArray& head, const QByteArray& body = "<p>body</p>")
{
    return "<html><head><title>t</title>" + head + "</head><body>" + body + "</body></html>";
}

// A local server whose routes count their hits.
class PreviewServer
{
public:
    using Make = std::function<QHttpServerResponse()>;

    PreviewServer() { port = server.listen(QHostAddress::LocalHost); }

    void add(const QString& path, Make make)
    {
        server.route(path, [this, path, make](const QHttpServerRequest& request) {
            ++hits[path];
            agents[path] = request.value("User-Agent");
            hosts[path] = request.value("Host");
            return make();
        });
    }
    void page(const QString& path, QByteArray html, QByteArray type = "text/html; charset=utf-8")
    {
        add(path, [html, type] { return QHttpServerResponse(type, html); });
    }
    void status(const QString& path, QHttpServerResponse::StatusCode code)
    {
        add(path, [code] { return QHttpServerResponse("text/plain", QByteArray("no"), code); });
    }
    void redirect(const QString& path, QByteArray location)
    {
        add(path, [location] {
            QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
            response.setHeader("Location", location);
            return response;
        });
    }
    [[nodiscard]] QUrl url(const QString& path) const { return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)); }

    QHttpServer server;
    quint16 port = 0;
    std::map<QString, int> hits;
    std::map<QString, QByteArray> agents;
    std::map<QString, QByteArray> hosts;
};

PreviewAddressPolicy loopbackAllowed()
{
    return PreviewAddressPolicy([](const QHostAddress& address) { return address == QHostAddress(QHostAddress::LocalHost); });
}

class LinkPreviewFetcherTest : public ::testing::Test
{
protected:
    PreviewServer http;
    LinkPreviewFetcher fetcher { loopbackAllowed() };
    QByteArray opaque = encodedImage(1280, 720, "png");
    QByteArray translucent = encodedImage(300, 900, "png", true);

    LinkPreviewOutcome preview(const QString& path) { return awaitTask(fetcher.preview(http.url(path))); }
};

} // namespace

TEST(LinkPreviewScanTest, MetaTagsAndAttributes)
{
    const QUrl base(QStringLiteral("https://example.org/articles/one"));
    const QString html = QStringLiteral("<META PROPERTY=OG:IMAGE CONTENT=' /img/a.png '>"
                                        "<meta name=\"twitter:image\" content=\"https://cdn.example/b.jpg\">"
                                        "<meta property=\"og:image:secure_url\" content=\"https://example.org/img/a.png\">"
                                        "<meta property='og:image' content='https://x.example/?a=1&amp;b=2' content='https://ignored/'>"
                                        "<meta property=\"og:image\" content=\"ftp://example.org/c.png\">"
                                        "<meta property=\"og:title\" content=\"not an image\">"
                                        "<meta property=\"og:image\">");
    const QList<QUrl> urls = LinkPreviewFetcher::previewImageURLs(html, base);
    ASSERT_EQ(urls.size(), 3);
    EXPECT_EQ(urls[0], QUrl(QStringLiteral("https://example.org/img/a.png"))) << "secure_url first; the same address once";
    EXPECT_EQ(urls[1], QUrl(QStringLiteral("https://x.example/?a=1&b=2")));
    EXPECT_EQ(urls[2], QUrl(QStringLiteral("https://cdn.example/b.jpg"))) << "twitter after og";

    const auto attrs = LinkPreviewFetcher::attributes(QStringLiteral("<meta Content=\"first\" content='second' bare=v`x flag>"));
    EXPECT_EQ(attrs.value(QStringLiteral("content")), QStringLiteral("first"));
    EXPECT_EQ(attrs.value(QStringLiteral("bare")), QStringLiteral("v"));
    EXPECT_FALSE(attrs.contains(QStringLiteral("flag")));
}

TEST(LinkPreviewScanTest, CharacterReferences)
{
    const std::pair<const char*, const char*> cases[] = {
        { "a&amp;b", "a&b" },
        { "&#65;&#x41;&#X41;&#+65;", "AAAA" },
        { "&nbsp;&copy;", "&nbsp;&copy;" },
        { "& far away;", "& far away;" },
        { "&abcdefghij;", "&abcdefghij;" },
        { "&#;&#x;&#xD800;&#1114112;&#99999999999;", "&#;&#x;&#xD800;&#1114112;&#99999999999;" },
        { "&LT;&quot;&apos;&gt;", "<\"'>" },
        { "tail&", "tail&" },
        { "&&amp;", "&&" },
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(LinkPreviewFetcher::decodingEntities(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST_F(LinkPreviewFetcherTest, PageThenBestCandidateAsThumbnail)
{
    http.page("/article", metaPage("<meta name=twitter:image content=/t.png><meta property=og:image content='/o.png'>"));
    http.page("/o.png", opaque, "image/png");
    http.page("/t.png", translucent, "image/png");
    const LinkPreviewOutcome outcome = preview(QStringLiteral("/article"));
    ASSERT_TRUE(outcome.image);
    const QImage image = QImage::fromData(*outcome.image);
    EXPECT_TRUE(outcome.image->startsWith("\xff\xd8")) << "opaque: JPEG";
    EXPECT_EQ(image.size(), QSize(640, 360));
    EXPECT_EQ(http.hits["/t.png"], 0);
    EXPECT_EQ(http.agents["/article"], LinkPreviewFetcher::userAgent().toUtf8());

    http.page("/alpha", metaPage("<meta property=og:image content=/t.png>"));
    const LinkPreviewOutcome alpha = preview(QStringLiteral("/alpha"));
    ASSERT_TRUE(alpha.image);
    EXPECT_TRUE(alpha.image->startsWith("\x89PNG")) << "alpha: PNG";
    EXPECT_EQ(QImage::fromData(*alpha.image).size(), QSize(213, 640));

    http.page("/direct.png", opaque, "image/png");
    EXPECT_TRUE(preview(QStringLiteral("/direct.png")).image) << "an address that is an image";
}

TEST_F(LinkPreviewFetcherTest, StatusesAndSchemes)
{
    http.status("/missing", QHttpServerResponse::StatusCode::NotFound);
    http.status("/busy", QHttpServerResponse::StatusCode::ServiceUnavailable);
    http.status("/slow-down", QHttpServerResponse::StatusCode::TooManyRequests);
    EXPECT_FALSE(preview(QStringLiteral("/missing")).image);
    EXPECT_THROW(preview(QStringLiteral("/busy")), LinkPreviewError);
    EXPECT_THROW(preview(QStringLiteral("/slow-down")), LinkPreviewError);
    EXPECT_FALSE(awaitTask(fetcher.preview(QUrl(QStringLiteral("ftp://127.0.0.1/x")))).image);

    QUrl upper = http.url(QStringLiteral("/none"));
    upper.setScheme(QStringLiteral("HTTP"));
    http.page("/none", metaPage(""));
    EXPECT_FALSE(awaitTask(fetcher.preview(upper)).image);
    EXPECT_EQ(http.hits["/none"], 1) << "the scheme in capitals is accepted";
}

TEST_F(LinkPreviewFetcherTest, ReadsOnlyTheHeadAndTheFirstMebibyte)
{
    http.page("/caps", "<html><head><title>x</title></HEAD><meta property=og:image content=/o.png></html>");
    http.page("/o.png", opaque, "image/png");
    EXPECT_FALSE(preview(QStringLiteral("/caps")).image) << "nothing after the closing head is seen";

    QByteArray filler(2 * 1024 * 1024, 'x');
    filler.replace(1024 * 1024 + 10, 40, "<meta property=og:image content=/o.png>");
    http.page("/long", "<html><head>" + filler);
    EXPECT_FALSE(preview(QStringLiteral("/long")).image);
    http.page("/early", "<html><head><meta property=og:image content=/o.png>" + filler);
    EXPECT_TRUE(preview(QStringLiteral("/early")).image);

    // Latin-1 text keeps its ASCII meta tags.
    http.page(
        "/latin", "<html><head><title>caf\xe9</title><meta property=og:image content=/o.png></head>", "text/html; charset=iso-8859-1");
    EXPECT_TRUE(preview(QStringLiteral("/latin")).image);
}

TEST_F(LinkPreviewFetcherTest, CandidatesInOrderWithinLimits)
{
    http.page("/bad1", "not an image", "image/png");
    http.page("/bad2", "<html>", "text/html");
    http.page("/good", opaque, "image/png");
    http.page("/fourth", opaque, "image/png");
    http.page("/three",
        metaPage("<meta property=og:image content=/bad1><meta property=og:image content=/bad2>"
                 "<meta property=og:image content=/good><meta property=og:image content=/fourth>"));
    EXPECT_TRUE(preview(QStringLiteral("/three")).image);
    EXPECT_EQ(http.hits["/fourth"], 0);

    http.page("/declared", QByteArray(12 * 1024 * 1024, 'x'), "image/png");
    http.page("/exact", QByteArray(LinkPreviewFetcher::kImageLimit, 'x'), "image/png");
    http.page("/sizes",
        metaPage("<meta property=og:image content=/declared><meta property=og:image content=/exact>"
                 "<meta property=og:image content=/good>"));
    EXPECT_TRUE(preview(QStringLiteral("/sizes")).image) << "both large candidates are skipped";
    EXPECT_EQ(http.hits["/exact"], 1);

    http.status("/failing", QHttpServerResponse::StatusCode::InternalServerError);
    http.page("/fails", metaPage("<meta property=og:image content=/failing><meta property=og:image content=/good>"));
    const int good = http.hits["/good"];
    EXPECT_THROW(preview(QStringLiteral("/fails")), LinkPreviewError);
    EXPECT_EQ(http.hits["/good"], good) << "a failing candidate ends the call";
}

TEST_F(LinkPreviewFetcherTest, RedirectsResolveAgainstTheFinalPageAndAreChecked)
{
    http.page("/dir/final", metaPage("<meta property=og:image content='img.png'>"));
    http.page("/dir/img.png", opaque, "image/png");
    http.redirect("/start", "/dir/final");
    EXPECT_TRUE(preview(QStringLiteral("/start")).image);

    http.redirect("/loop", "/loop");
    EXPECT_FALSE(preview(QStringLiteral("/loop")).image);
    EXPECT_EQ(http.hits["/loop"], LinkPreviewFetcher::kMaxRedirects + 1);

    http.redirect("/away", "http://10.0.0.1/private");
    EXPECT_FALSE(preview(QStringLiteral("/away")).image);

    QUrl withUser = http.url(QStringLiteral("/dir/final"));
    withUser.setUserInfo(QStringLiteral("user:secret"));
    EXPECT_FALSE(awaitTask(fetcher.preview(withUser)).image);
    EXPECT_EQ(http.hits["/dir/final"], 1);
}

// A name that answers an allowed address first and a refused one after (DNS
// rebinding): each request goes to the address its own lookup checked, under
// the name, and a redirect is looked up and checked afresh.
TEST_F(LinkPreviewFetcherTest, EachRequestConnectsToTheAddressItsOneLookupChecked)
{
    std::atomic<int> lookups = 0;
    LinkPreviewFetcher rebinding(loopbackAllowed(), [&lookups](const QString& host) -> QList<QHostAddress> {
        if (host != QLatin1String("rebind.test"))
            return {};
        return { ++lookups <= 2 ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(QStringLiteral("10.0.0.1")) };
    });
    const auto named
        = [this](const char* path) { return QUrl(QStringLiteral("http://rebind.test:%1%2").arg(http.port).arg(QLatin1String(path))); };
    http.page("/r.png", opaque, "image/png");
    http.redirect("/hop", "/r.png");

    EXPECT_TRUE(awaitTask(rebinding.preview(named("/r.png"))).image);
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(http.hosts["/r.png"], QStringLiteral("rebind.test:%1").arg(http.port).toUtf8());

    EXPECT_FALSE(awaitTask(rebinding.preview(named("/hop"))).image);
    EXPECT_EQ(lookups, 3);
    EXPECT_EQ(http.hits["/hop"], 1);
    EXPECT_EQ(http.hits["/r.png"], 1) << "the redirect's second answer is refused before any request";
}

TEST_F(LinkPreviewFetcherTest, TheDefaultPolicyRefusesLocalAndPrivateAddresses)
{
    http.page("/o.png", opaque, "image/png");
    LinkPreviewFetcher strict;
    EXPECT_FALSE(awaitTask(strict.preview(http.url(QStringLiteral("/o.png")))).image);
    EXPECT_EQ(http.hits["/o.png"], 0);

    const std::pair<const char*, bool> addresses[] = {
        { "127.0.0.1", false },
        { "10.1.2.3", false },
        { "172.16.0.1", false },
        { "172.32.0.1", true },
        { "192.168.1.1", false },
        { "100.64.0.1", false },
        { "169.254.1.1", false },
        { "224.0.0.1", false },
        { "0.0.0.0", false },
        { "::1", false },
        { "fe80::1", false },
        { "fd00::1", false },
        { "ff02::1", false },
        { "::ffff:127.0.0.1", false },
        { "93.184.216.34", true },
        { "2606:2800:220:1::", true },
    };
    for (const auto& [address, expected] : addresses)
        EXPECT_EQ(PreviewAddressPolicy::isPublic(QHostAddress(QString::fromLatin1(address))), expected) << address;
}

namespace {

// A server that accepts connections and then answers with `reply` only (the
// headers of a page that never comes, or nothing at all), holding each open.
class StallingServer
{
public:
    explicit StallingServer(QByteArray reply)
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, reply] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                held << socket;
                if (!reply.isEmpty())
                    socket->write(reply);
            }
        });
    }
    [[nodiscard]] QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(server.serverPort())); }

    QTcpServer server;
    QList<QTcpSocket*> held;
};

} // namespace

// A server that accepts and never answers, one that stalls in its page, and a
// host whose lookup never comes back: each preview ends within its time-outs,
// and a later link still gets its preview.
TEST_F(LinkPreviewFetcherTest, AStalledFetchEndsInItsTimeAndHoldsNoOtherBack)
{
    http.page("/o.png", opaque, "image/png");
    StallingServer silent({});
    StallingServer stalling("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 100000\r\n\r\n<html><head>");
    // Shared with the lookup's thread, which ends after the test does.
    auto released = std::make_shared<QSemaphore>();
    const auto resolver = [released](const QString& host) {
        // "nowhere" never answers until the test ends.
        if (host == QLatin1String("nowhere.example"))
            released->acquire();
        return QList<QHostAddress> { QHostAddress(QHostAddress::LocalHost) };
    };
    const LinkPreviewFetcher::Timeouts timeouts { 300, 1500 };
    LinkPreviewFetcher bounded(loopbackAllowed(), resolver, timeouts);
    struct Row {
        const char* name;
        QUrl url;
    };
    const Row rows[] = {
        { "accepts and never answers", silent.url() },
        { "stalls in its page", stalling.url() },
        { "a lookup that never answers", QUrl(QStringLiteral("http://nowhere.example/page")) },
    };
    // How a preview ended. Held apart from the test's frame: a preview its
    // time-outs do not end runs on after the test gives up on it.
    struct Ending {
        bool done = false;
        bool image = false;
    };
    const auto run = [](QCoro::Task<LinkPreviewOutcome> task, std::shared_ptr<Ending> ending) -> QCoro::Task<void> {
        try {
            ending->image = bool((co_await std::move(task)).image);
        } catch (const LinkPreviewError&) {
            // failed, to be tried again later
        }
        ending->done = true;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto ending = std::make_shared<Ending>();
        const QCoro::Task<void> running = run(bounded.preview(row.url), ending);
        // Nothing but the fetcher's own time-outs can end these: only a
        // preview that never ends waits this long (ten times the total),
        // and fails here rather than at the program's time-out.
        ASSERT_TRUE(spinUntil([&] { return ending->done; }, 10 * timeouts.totalMs))
            << "the preview did not end in ten times its total time-out of " << timeouts.totalMs << " ms";
        EXPECT_FALSE(ending->image);
        EXPECT_TRUE(awaitTask(bounded.preview(http.url(QStringLiteral("/o.png")))).image) << "a later link got no preview";
    }
    released->release(10);
}

// Addresses that reach the machine itself through translation or an old form.
TEST(LinkPreviewPolicy, TranslatedAndCompatibleIPv6AddressesAreRefused)
{
    for (const char* address : { "64:ff9b::7f00:1", "64:ff9b:1::a00:1", "::7f00:1", "::a00:1" })
        EXPECT_FALSE(PreviewAddressPolicy::isPublic(QHostAddress(QString::fromLatin1(address)))) << address;
}
