/*
 * Runs the GoogleTest cases under a QCoreApplication and settles leftover work after each, while
 * that application still exists.
 */
#include "VantleVersion.h"

#include "support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class PostedWorkAfterEachTest final : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { vantle::test::settleAfterTest(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Built after InitGoogleTest, which takes its own flags out of argv before Qt reads the rest.
    QCoreApplication app(argc, argv);
    // The application's own version, as the running application has it.
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTLE_VERSION));
    ::testing::UnitTest::GetInstance()->listeners().Append(new PostedWorkAfterEachTest);
    return RUN_ALL_TESTS();
}
