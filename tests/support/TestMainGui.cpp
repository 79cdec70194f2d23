#include "VantleVersion.h"

#include "support/QmlProblems.h"
#include "support/TestSupport.h"
#include "support/XdoTool.h"

#ifdef VANTLE_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace {

// The QML faults logged since they were last taken: the x11 tests drive the
// views as a person does, and a TypeError or binding loop there is a fault
// of the view even when what the test checks still holds. Messages come from
// any thread (a loader's incubation, an image reader); each is passed on to
// the default handler as well, so the log keeps its order.
class QmlProblemLog
{
public:
    static void install() { s_previous = qInstallMessageHandler(&QmlProblemLog::record); }

    [[nodiscard]] static QStringList take()
    {
        const QMutexLocker lock(&s_mutex);
        return std::exchange(s_messages, {});
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (vantle::test::isQmlProblem(type, context, message)) {
            const QMutexLocker lock(&s_mutex);
            s_messages.append(message);
        }
        s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_messages;
};

class PostedWorkAfterEachTest final : public ::testing::EmptyTestEventListener
{
public:
    explicit PostedWorkAfterEachTest(bool onX11)
        : m_onX11(onX11)
    { }

private:
    // A program run whole by hand runs its cases in one process on one X
    // server: each case starts with the pointer where ctest's process of its
    // own would have it, not where the previous case left it (over a view
    // that then shows its hover or takes a key).
    void OnTestStart(const ::testing::TestInfo&) override
    {
        if (m_onX11)
            vantle::test::parkPointer();
    }

    // Heard before the result is printed (listeners hear a test's end in
    // reverse order), so a failure added here is the test's own. What the
    // test's end left for later (its views' deferred deletes) is still its;
    // what a suite's set-up logged is its first test's.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        vantle::test::settleAfterTest();
        if (!m_onX11)
            return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vantle::test::deliverPostedWork();
        const QStringList problems = QmlProblemLog::take();
        if (!problems.isEmpty())
            ADD_FAILURE() << "QML logged " << problems.size() << (problems.size() == 1 ? " fault" : " faults") << ":\n"
                          << qPrintable(problems.join(u'\n'));
    }

    bool m_onX11;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    // Under a real X server the tests drive whole windows: every QML fault
    // they log fails the test that logged it.
    const bool failsOnQmlProblems = TestApplication::platformName() == QLatin1String("xcb");
    if (failsOnQmlProblems)
        QmlProblemLog::install();
    // The application's own version, as the running application has it.
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTLE_VERSION));
    ::testing::UnitTest::GetInstance()->listeners().Append(new PostedWorkAfterEachTest(failsOnQmlProblems));
    int result = RUN_ALL_TESTS();
    vantle::test::deliverPostedWork();
    if (const QStringList problems = QmlProblemLog::take(); !problems.isEmpty()) {
        std::fprintf(stderr, "QML logged outside any test:\n%s\n", qPrintable(problems.join(u'\n')));
        result = 1;
    }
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
