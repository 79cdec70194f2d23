#include "FeatureUI/Calendar/CalendarModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "Providers/CalendarProviding.h"
#include "Providers/ChangeBroadcaster.h"
#include "SearchIndexing/EventIndexer.h"
#include "SearchIndexing/VisibleReads.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <coroutine>
#include <deque>

using namespace vantle;
using namespace vantle::test;

namespace {

// Answers its calls one at a time in the order they were asked, as the event
// store's one queue does, each when the test serves it; logs each call as it
// is asked: "calendars", "page" (the model's range) or "month" (any other).
class QueuedCalendarProvider final : public CalendarProviding
{
public:
    std::optional<std::pair<QDateTime, QDateTime>> pageRange;
    QStringList asked;
    bool answersAtOnce = false;

    [[nodiscard]] bool hasWaiting() const { return !m_waiting.empty(); }
    void serveOne()
    {
        if (m_waiting.empty())
            return;
        const std::coroutine_handle<> next = m_waiting.front();
        m_waiting.pop_front();
        SerialQueue::resumeOn(SerialQueue::threadContext(), next);
    }

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return ProviderAuthorization::fullAccess; }
    QCoro::Task<bool> requestAccess() override { co_return true; }
    QCoro::Task<QList<CalendarSummary>> calendars() override
    {
        asked << QStringLiteral("calendars");
        co_await Turn { this };
        CalendarSummary work;
        work.id = QStringLiteral("work");
        work.title = QStringLiteral("Work");
        co_return QList<CalendarSummary> { work };
    }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { co_return std::nullopt; }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime start, QDateTime end, std::optional<QSet<QString>>) override
    {
        asked << (pageRange == std::pair(start, end) ? QStringLiteral("page") : QStringLiteral("month"));
        co_await Turn { this };
        co_return QList<CalendarEvent> {};
    }
    QCoro::Task<std::optional<CalendarEvent>> event(EventID) override { co_return std::nullopt; }
    ChangeStream changes() override { return m_broadcaster.subscribe(); }

private:
    struct Turn {
        QueuedCalendarProvider* provider;
        bool await_ready() const noexcept { return provider->answersAtOnce; }
        void await_suspend(std::coroutine_handle<> handle) const { provider->m_waiting.push_back(handle); }
        void await_resume() const noexcept { }
    };

    std::deque<std::coroutine_handle<>> m_waiting;
    ChangeBroadcaster m_broadcaster;
};

struct PageBesideIndex {
    ServicesHarness harness;
    std::shared_ptr<QueuedCalendarProvider> provider = std::make_shared<QueuedCalendarProvider>();
    CalendarHelper base { QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday };
    CalendarModel model { provider, harness.services->settings(), base, *harness.defaults };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 6, 15, 12));
    std::shared_ptr<EventIndexer> indexer = std::make_shared<EventIndexer>(provider, harness.services->searchIndex(), 2, 2, clock, base);
    const QDateTime shown = utc(2026, 6, 17, 10);

    // As the application wires them: the page and the passes share the services' visible reads.
    PageBesideIndex()
    {
        model.setVisibleReads(harness.services->visibleReads());
        indexer->setVisibleReads(harness.services->visibleReads());
        const CalendarModel::Range range = model.visibleRange(shown);
        provider->pageRange = std::pair(range.start, range.end);
    }
    ~PageBesideIndex()
    {
        provider->answersAtOnce = true;
        while (provider->hasWaiting())
            provider->serveOne();
        EXPECT_TRUE(spinUntil([&] { return indexer->finishedPasses() == 1; }));
        await(indexer->stop());
    }

    // Serves the queue one call at a time until `done`.
    template<class P> [[nodiscard]] bool serveUntil(P done)
    {
        return spinUntil([&] {
            if (done())
                return true;
            provider->serveOne();
            return false;
        });
    }
};

} // namespace

// The page's read of its range reaches the store ahead of the index pass's
// next read, whether the page opens while a pass reads a month or the pass
// starts while the page loads; the pass then goes on.
TEST(VisibleRangeFirst, ThePagesReadGoesAheadOfTheIndexPassOnTheStoresQueue)
{
    {
        SCOPED_TRACE("page opened during a pass");
        PageBesideIndex f;
        f.indexer->start();
        ASSERT_TRUE(f.serveUntil([&] { return f.provider->asked.contains(QStringLiteral("month")); }));
        QCoro::Task<void> reload = f.model.reload(f.shown);
        ASSERT_TRUE(f.serveUntil([&] { return f.model.hasLoaded(); }));
        ASSERT_TRUE(f.serveUntil([&] { return f.provider->asked.count(QStringLiteral("month")) >= 2; }));
        EXPECT_EQ(f.provider->asked.mid(0, 5),
            (QStringList { QStringLiteral("calendars"), QStringLiteral("month"), QStringLiteral("calendars"), QStringLiteral("page"),
                QStringLiteral("month") }));
    }
    {
        SCOPED_TRACE("pass started during the page's load");
        PageBesideIndex f;
        QCoro::Task<void> reload = f.model.reload(f.shown);
        f.indexer->start();
        ASSERT_TRUE(f.serveUntil([&] { return f.model.hasLoaded(); }));
        ASSERT_TRUE(f.serveUntil([&] { return f.provider->asked.contains(QStringLiteral("month")); }));
        EXPECT_EQ(f.provider->asked.mid(0, 4),
            (QStringList { QStringLiteral("calendars"), QStringLiteral("page"), QStringLiteral("calendars"), QStringLiteral("month") }));
    }
}
