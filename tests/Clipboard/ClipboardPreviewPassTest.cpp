/*
 * Tests how the history fetches link previews: how many at once, in what order, and what a failure
 * leaves behind. The preview source here records each request as a call and suspends it until the
 * test finishes it by index, so the test decides when and in what order answers come. Calls are
 * appended as requests begin and are not removed, so an index stays valid and the size of the list
 * counts every request made. Between steps the tests spin the event loop to let the history move
 * on.
 */
#include "ClipboardTestSupport.h"

#include <gtest/gtest.h>

#include <coroutine>

using namespace vantle;
using namespace vantle::test;

namespace {

// Previews that finish when the test says so, by URL.
class ControlledPreviews final : public LinkPreviewSource
{
public:
    // Shared by the list and the suspended coroutine. The waiter is set only while the request is
    // suspended, and the outcome is read only when the call does not fail.
    struct Call {
        QUrl url;
        std::coroutine_handle<> waiter;
        std::optional<LinkPreviewOutcome> outcome;
        bool fail = false;
    };

    QCoro::Task<LinkPreviewOutcome> preview(QUrl url) override
    {
        auto call = std::make_shared<Call>();
        call->url = url;
        calls.append(call);
        ++inFlight;
        // A high-water mark, so a test can check the limit at the end without watching every
        // moment.
        maxInFlight = std::max(maxInFlight, inFlight);
        Suspend suspend { call };
        co_await suspend;
        // Before the throw, so a failed request gives its place back too.
        --inFlight;
        if (call->fail)
            throw LinkPreviewError("server busy");
        co_return *call->outcome;
    }

    // The call at the index must be waiting, since an empty handle cannot be resumed. No image
    // means the page was answered for and has none, which is different from a failure.
    void finish(qsizetype index, std::optional<QByteArray> image, bool fail = false)
    {
        // A copy of the pointer, because resuming can start another preview, and its append may
        // move the list's elements.
        auto call = calls[index];
        // Outcome and failure are set before the resume, as the coroutine reads them as soon as it
        // goes on.
        call->outcome = LinkPreviewOutcome { std::move(image) };
        call->fail = fail;
        // Cleared first, so that code run by the resume no longer finds this call counted as
        // waiting.
        auto waiter = std::exchange(call->waiter, {});
        waiter.resume();
    }
    [[nodiscard]] qsizetype waiting() const
    {
        qsizetype count = 0;
        for (const auto& call : calls)
            count += call->waiter ? 1 : 0;
        return count;
    }

    QList<std::shared_ptr<Call>> calls;
    int inFlight = 0;
    int maxInFlight = 0;

private:
    // Never ready, so each request suspends and leaves its handle in the call for finish to
    // resume.
    struct Suspend {
        std::shared_ptr<Call> call;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) noexcept { call->waiter = handle; }
        void await_resume() const noexcept { }
    };
};

ClipboardCapture linkCapture(const QString& url)
{
    return *ClipboardHistory::capture(ClipboardHistory::PendingText { url, {}, {} }, {}, {});
}

} // namespace

TEST(ClipboardPreviewPassTest, FourAtATimeNewestFirstAndResultsStored)
{
    auto previews = std::make_shared<ControlledPreviews>();
    ClipboardRig rig(previews);
    // Recorded a second apart, so site9 is the newest and site0 the oldest.
    for (int index = 0; index < 10; ++index) {
        rig.clock->advance(1000);
        awaitTask(rig.store->record(linkCapture(QStringLiteral("https://site%1.example/").arg(index)), rig.clock->now()));
    }
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return previews->calls.size() == 4; }));
    // Time for a fifth request to show itself if the limit did not hold.
    spinFor(50);
    EXPECT_EQ(previews->calls.size(), 4);
    EXPECT_EQ(previews->calls.first()->url, QUrl(QStringLiteral("https://site9.example/")));

    const QByteArray png = encodedImage(4, 4, "png");
    // Index 1 is site8, the second newest. Sites 9 to 6 took the first four places, so the one
    // freed here goes to site5.
    previews->finish(1, png);
    ASSERT_TRUE(spinUntil([&] { return previews->calls.size() == 5; }));
    EXPECT_EQ(previews->calls.last()->url, QUrl(QStringLiteral("https://site5.example/")));
    ASSERT_TRUE(spinUntil([&] {
        const auto item = std::find_if(rig.history->items().begin(), rig.history->items().end(),
            [](const ClipboardItem& i) { return i.text == QStringLiteral("https://site8.example/"); });
        return item != rig.history->items().end() && item->thumbnail == png;
    })) << "a found thumbnail shows at once";

    // Answers whatever waits and spins so that the next links can start. The bound on rounds makes
    // a stuck pass fail instead of hanging, and the size is read anew at each step because
    // finishing a call may append another.
    for (int round = 0; round < 20 && previews->waiting() > 0; ++round) {
        for (qsizetype index = 0; index < previews->calls.size(); ++index) {
            if (previews->calls[index]->waiter)
                previews->finish(index, std::nullopt);
        }
        spinFor(20);
    }
    ASSERT_TRUE(spinUntil([&] { return !rig.history->isPreviewPassRunning(); }));
    EXPECT_EQ(previews->calls.size(), 10);
    EXPECT_LE(previews->maxInFlight, 4);
    EXPECT_TRUE(awaitTask(rig.store->linksAwaitingPreview()).isEmpty()) << "no image is final too";
}

TEST(ClipboardPreviewPassTest, FailuresAreDeferredForTheRunAndLaterCopiesStartOnTheirOwn)
{
    auto previews = std::make_shared<ControlledPreviews>();
    ClipboardRig rig(previews);
    // Offered before the start, so the history finds this link on the clipboard when it starts.
    rig.offerText(QStringLiteral("https://busy.example/"));
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return previews->calls.size() == 1; }));

    // Three links copied while the first is under way: each starts on its own.
    for (const char* url : { "https://one.example/", "https://two.example/", "https://three.example/" }) {
        rig.clock->advance(1000);
        rig.offerText(QString::fromLatin1(url));
        // The busy link is still unanswered here, so a new call shows that a later copy does not
        // wait for the running one.
        rig.history->poll();
        ASSERT_TRUE(spinUntil([&] { return previews->calls.last()->url == QUrl(QString::fromLatin1(url)); })) << url;
    }
    EXPECT_EQ(previews->calls.size(), 4);
    previews->finish(0, std::nullopt, true);
    for (qsizetype index = 1; index < 4; ++index)
        previews->finish(index, std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return !rig.history->isPreviewPassRunning(); }));
    EXPECT_EQ(previews->calls.size(), 4) << "the failed link is not tried again this run";
    EXPECT_EQ(awaitTask(rig.store->linksAwaitingPreview()).size(), 1) << "it still awaits a preview";

    // A stored text that is no address is checked without a request.
    ClipboardCapture odd = linkCapture(QStringLiteral("https://ok.example/"));
    odd.text = QStringLiteral("%%not a url");
    odd.contentHash = QStringLiteral("odd");
    awaitTask(rig.store->record(odd, rig.clock->now()));
    rig.offerText(QStringLiteral("https://last.example/"));
    rig.history->poll();
    // The fifth call is for the last link alone: neither the odd text nor the failed link makes a
    // request.
    ASSERT_TRUE(spinUntil([&] { return previews->calls.size() == 5; }));
    previews->finish(4, std::nullopt);
    ASSERT_TRUE(spinUntil([&] { return !rig.history->isPreviewPassRunning(); }));
    EXPECT_EQ(previews->calls.size(), 5);
    // Still just the busy link, so the odd text was settled without one.
    EXPECT_EQ(awaitTask(rig.store->linksAwaitingPreview()).size(), 1);

    // A new run (a fresh history) tries the failed link again.
    auto again = std::make_shared<ControlledPreviews>();
    // It shares the store with the first history. That busy is asked for again shows that the
    // deferral lives in the history object and not in the store.
    ClipboardHistory restarted(rig.store, rig.source, rig.defaults, again, rig.app, rig.clock);
    restarted.start();
    ASSERT_TRUE(spinUntil([&] { return again->calls.size() == 1; }));
    EXPECT_EQ(again->calls.first()->url, QUrl(QStringLiteral("https://busy.example/")));
    again->finish(0, std::nullopt);
    // Lets the pass end before the local history is destroyed.
    spinUntil([&] { return !restarted.isPreviewPassRunning(); });
}

TEST(ClipboardPreviewPassTest, ALinkCopiedBesideStalledOnesGetsItsPreviewInItsOwnTime)
{
    auto previews = std::make_shared<ControlledPreviews>();
    ClipboardRig rig(previews);
    // Four links whose hosts stall fill every place of the older links.
    for (int index = 0; index < 4; ++index) {
        rig.clock->advance(1000);
        awaitTask(rig.store->record(linkCapture(QStringLiteral("https://stall%1.example/").arg(index)), rig.clock->now()));
    }
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return previews->waiting() == 4; }));

    rig.clock->advance(1000);
    rig.offerText(QStringLiteral("https://good.example/"));
    rig.history->poll();
    // Five calls with four still waiting: a link copied now is not held to the limit of four that
    // applies to the stored ones.
    ASSERT_TRUE(spinUntil([&] { return previews->calls.size() == 5; })) << "the new link waited for the stalled ones";
    EXPECT_EQ(previews->calls.last()->url, QUrl(QStringLiteral("https://good.example/")));
    const QByteArray png = encodedImage(4, 4, "png");
    previews->finish(4, png);
    EXPECT_TRUE(spinUntil([&] {
        const std::optional<ClipboardItem> good
            = rig.history->items().isEmpty() ? std::nullopt : std::optional(rig.history->items().first());
        return good && good->text == QStringLiteral("https://good.example/") && good->thumbnail == png;
    })) << "its preview waited for the stalled ones";
    // The stalled four were not answered in the meantime, so the thumbnail above cannot have
    // depended on them.
    EXPECT_EQ(previews->waiting(), 4);

    // Ends the stalled requests, so that no coroutine is left suspended when the rig goes.
    for (qsizetype index = 0; index < 4; ++index)
        previews->finish(index, std::nullopt, true);
    ASSERT_TRUE(spinUntil([&] { return !rig.history->isPreviewPassRunning(); }));
}
