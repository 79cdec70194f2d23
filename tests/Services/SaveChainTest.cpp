#include "FeatureUI/Services/SaveChain.h"

#include "support/TestSupport.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QStringList>

#include <deque>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// A store that answers each save when the test says so, refusing the
// numbers it is told to.
struct SlowStore {
    QStringList log;
    // One answer a save sent, given in the order they were sent.
    std::deque<QPromise<void>> answers;
    QList<int> refusing;
    // Saves whose step throws once answered, as a step with a fault would.
    QList<int> throwing;

    SaveChain<int>::Step step()
    {
        return [this](int save) -> QCoro::Task<void> {
            log << QStringLiteral("sent %1").arg(save);
            QPromise<void>& answer = answers.emplace_back();
            answer.start();
            QFuture<void> answered = answer.future();
            co_await answered;
            if (throwing.contains(save))
                throw std::runtime_error("step failed");
            log << QStringLiteral("%1 %2").arg(refusing.contains(save) ? "refused" : "landed").arg(save);
        };
    }
    // Answers the save under way.
    void answerOne()
    {
        QPromise<void> answer = std::move(answers.front());
        answers.pop_front();
        answer.finish();
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(SaveChain, SendsOneSaveAtATimeInTheOrderTheyWereMade)
{
    SlowStore store;
    SaveChain<int> chain(store.step());
    chain.push(1);
    chain.push(2);
    chain.push(3);
    EXPECT_EQ(store.log, QStringList { "sent 1" });
    EXPECT_TRUE(chain.isBusy());

    store.answerOne();
    EXPECT_EQ(store.log, (QStringList { "sent 1", "landed 1", "sent 2" }));
    store.answerOne();
    store.answerOne();
    EXPECT_EQ(store.log, (QStringList { "sent 1", "landed 1", "sent 2", "landed 2", "sent 3", "landed 3" }));
    EXPECT_FALSE(chain.isBusy());
}

TEST(SaveChain, ARefusalInTheMiddleStopsNoLaterSaveAndAnIdleChainStartsAgain)
{
    SlowStore store;
    store.refusing = { 2 };
    SaveChain<int> chain(store.step());
    chain.push(1);
    chain.push(2);
    store.answerOne();
    // Made while the refused one is under way: it waits for its answer.
    chain.push(3);
    EXPECT_EQ(store.log.last(), "sent 2");
    store.answerOne();
    store.answerOne();
    EXPECT_EQ(store.log, (QStringList { "sent 1", "landed 1", "sent 2", "refused 2", "sent 3", "landed 3" }));
    EXPECT_FALSE(chain.isBusy());

    // A later save, after the refused one and the chain gone idle.
    chain.push(4);
    EXPECT_EQ(store.log.last(), "sent 4");
    store.answerOne();
    EXPECT_EQ(store.log.last(), "landed 4");
    EXPECT_FALSE(chain.isBusy());
}

TEST(SaveChain, SavesUnderWayFinishWhenTheChainIsGone)
{
    SlowStore store;
    {
        SaveChain<int> chain(store.step());
        chain.push(1);
        chain.push(2);
    }
    store.answerOne();
    store.answerOne();
    EXPECT_EQ(store.log, (QStringList { "sent 1", "landed 1", "sent 2", "landed 2" }));
}

TEST(SaveChain, AStepThatThrowsLeavesTheChainFreeForTheSavesAfterIt)
{
    SlowStore store;
    store.throwing = { 1 };
    SaveChain<int> chain(store.step());
    chain.push(1);
    chain.push(2);
    store.answerOne();
    // The throw ended that drain; the chain is idle, not blocked for good.
    EXPECT_FALSE(chain.isBusy());
    EXPECT_EQ(store.log, QStringList { "sent 1" });

    // The next save starts a drain that takes the one still waiting first.
    chain.push(3);
    EXPECT_EQ(store.log.last(), "sent 2");
    store.answerOne();
    store.answerOne();
    EXPECT_EQ(store.log, (QStringList { "sent 1", "sent 2", "landed 2", "sent 3", "landed 3" }));
    EXPECT_FALSE(chain.isBusy());
}
