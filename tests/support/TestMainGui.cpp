#include "support/TestSupport.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class PostedWorkAfterEachTest final : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { vantle::test::deliverPostedWork(); }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PostedWorkAfterEachTest);
    return RUN_ALL_TESTS();
}
