#include "VantleVersion.h"

#include "support/TestSupport.h"

#ifdef VANTLE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <fontconfig/fontconfig.h>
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
    TestApplication app(argc, argv);
    // The application's own version, as the running application has it.
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTLE_VERSION));
    ::testing::UnitTest::GetInstance()->listeners().Append(new PostedWorkAfterEachTest);
    const int result = RUN_ALL_TESTS();
    // Qt's font database destroys fontconfig's current configuration when
    // the application goes, and fontconfig first loads its whole
    // configuration (every file of /etc/fonts) when no test drew text: a third
    // of a short test's run. An empty configuration in its place is all
    // there is left to destroy; the current one holds nothing Qt still uses.
    if (FcConfig* empty = FcConfigCreate()) {
        FcConfigSetCurrent(empty);
        FcConfigDestroy(empty);
    }
    return result;
}
