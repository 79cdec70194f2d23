// The fetcher's host lookups against a resolver that hangs: each lookup
// runs on its own, so hung ones hold back no other link's, and the fetcher
// goes without waiting for them.
#include "ClipboardTestSupport.h"

#include "FeatureUI/Clipboard/LinkPreviewFetcher.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

using namespace vantle;
using namespace vantle::test;

namespace {

// Hosts named "hung…" never answer until the gate opens; any other host is
// this machine. Shared with the lookups' threads, which may outlive a test.
struct HangingResolver {
    std::shared_ptr<QSemaphore> gate = std::make_shared<QSemaphore>();
    std::shared_ptr<std::atomic_int> entered = std::make_shared<std::atomic_int>(0);
    std::shared_ptr<std::atomic_int> returned = std::make_shared<std::atomic_int>(0);

    [[nodiscard]] LinkPreviewFetcher::HostResolver resolver() const
    {
        return [gate = gate, entered = entered, returned = returned](const QString& host) {
            if (host.startsWith(QLatin1String("hung"))) {
                ++*entered;
                gate->acquire();
                ++*returned;
                return QList<QHostAddress> {};
            }
            return QList<QHostAddress> { QHostAddress(QHostAddress::LocalHost) };
        };
    }
    // Lets the hung lookups end once nothing waits on them any more.
    void open() const { gate->release(100); }
};

PreviewAddressPolicy loopbackOnly()
{
    return PreviewAddressPolicy([](const QHostAddress& address) { return address == QHostAddress(QHostAddress::LocalHost); });
}

std::vector<QCoro::Task<LinkPreviewOutcome>> startHung(LinkPreviewFetcher& fetcher, int count)
{
    std::vector<QCoro::Task<LinkPreviewOutcome>> started;
    for (int index = 0; index < count; ++index)
        started.push_back(fetcher.preview(QUrl(QStringLiteral("http://hung%1.example/").arg(index))));
    return started;
}

bool allEnded(const std::vector<QCoro::Task<LinkPreviewOutcome>>& tasks)
{
    return std::all_of(tasks.cbegin(), tasks.cend(), [](const auto& task) { return task.isReady(); });
}

} // namespace

TEST(LinkPreviewLookupTest, AFastHostsLookupIsNotHeldBackByFourHungOnes)
{
    QHttpServer http;
    const quint16 port = http.listen(QHostAddress::LocalHost);
    const QByteArray png = encodedImage(64, 64, "png");
    http.route(QStringLiteral("/o.png"), [png](const QHttpServerRequest&) { return QHttpServerResponse("image/png", png); });
    HangingResolver hanging;
    // A total time far over what the fast link takes, under the hung ones' hang.
    LinkPreviewFetcher fetcher(loopbackOnly(), hanging.resolver(), LinkPreviewFetcher::Timeouts { 2000, 4000 });

    std::vector<QCoro::Task<LinkPreviewOutcome>> hung = startHung(fetcher, 4);
    ASSERT_TRUE(spinUntil([&] { return *hanging.entered == 4; }));
    // The fifth link's lookup is not queued behind them: its preview comes.
    const LinkPreviewOutcome fast = awaitTask(fetcher.preview(QUrl(QStringLiteral("http://127.0.0.1:%1/o.png").arg(port))));
    EXPECT_TRUE(fast.image);
    EXPECT_EQ(*hanging.returned, 0) << "the hung lookups were still hanging";

    // The hung links give up at their own time; only then do their lookups end.
    ASSERT_TRUE(spinUntil([&] { return allEnded(hung); }, 10000));
    hanging.open();
}

TEST(LinkPreviewLookupTest, TheFetcherGoesWithoutWaitingForHungLookups)
{
    HangingResolver hanging;
    auto fetcher = std::make_unique<LinkPreviewFetcher>(loopbackOnly(), hanging.resolver(), LinkPreviewFetcher::Timeouts { 100, 200 });
    std::vector<QCoro::Task<LinkPreviewOutcome>> hung = startHung(*fetcher, 4);
    ASSERT_TRUE(spinUntil([&] { return *hanging.entered == 4; }));
    ASSERT_TRUE(spinUntil([&] { return allEnded(hung); }, 10000));

    // A destructor that waited for the lookups would never return here.
    fetcher.reset();
    EXPECT_EQ(*hanging.returned, 0) << "destroying the fetcher waited for its hung lookups";
    hanging.open();
}
