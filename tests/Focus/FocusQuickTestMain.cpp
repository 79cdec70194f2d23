// The Qt Quick Test runner of the focus views: timers over private
// preferences, a pinned clock and wakes that never come, made by
// FocusTest.timer(state) from the test files.
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"
#include "FocusMusicFakes.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "Theming/Theme.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTemporaryDir>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)

namespace {

using namespace vantle;

class QuietWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

class QuietNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

class FocusTest : public QObject
{
    Q_OBJECT

public:
    FocusTest()
    {
        CountdownTicker::setDefaultClock(m_clock);
        m_applications.add(QStringLiteral("spotify"));
    }

    // A fresh timer, idle at 25 minutes, or "running", "paused" (754 s left) or "finished".
    Q_INVOKABLE vantle::FocusTimer* timer(const QString& state)
    {
        auto defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("t%1.json").arg(m_defaults.size())));
        if (state == QLatin1String("paused")) {
            defaults->setString(QStringLiteral("focus.timer.state"), state);
            defaults->setDouble(QStringLiteral("focus.timer.remaining"), 754);
        } else if (state == QLatin1String("finished")) {
            defaults->setString(QStringLiteral("focus.timer.state"), state);
        }
        auto* timer = new FocusTimer(*defaults, m_clock, std::make_shared<QuietWakes>(), std::make_shared<QuietNotices>(), this);
        if (state == QLatin1String("running"))
            timer->start();
        m_defaults.push_back(std::move(defaults));
        QQmlEngine::setObjectOwnership(timer, QQmlEngine::CppOwnership);
        return timer;
    }

    // A music controller that shows the given source and status and sends to
    // players held in memory; `kind` is a FocusMusicController.StatusKind.
    Q_INVOKABLE vantle::FocusMusicController* music(
        const QString& source, int kind, const QString& title, const QString& artist, bool playing, const QString& text)
    {
        auto backend = std::make_unique<test::FakeMusicBackend>(m_applications);
        backend->fake.list = { test::musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, title, artist) };
        m_backends.push_back(backend.get());
        auto* controller = new FocusMusicController(std::move(backend), std::make_shared<test::FakeMusicTimeline>(), this);
        controller->setSourceID(source);
        controller->setStatus({ FocusMusicStatus::Kind(kind), title, artist, playing, text });
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        return controller;
    }
    // How many commands the last music controller's players received.
    Q_INVOKABLE int musicCommands() const { return m_backends.empty() ? 0 : int(m_backends.back()->fake.commands.size()); }

private:
    test::FakeApplications m_applications;
    std::vector<test::FakeMusicBackend*> m_backends;
    QTemporaryDir m_folder;
    std::shared_ptr<FixedClock> m_clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        static_cast<void>(Theme::instance());
        static FocusTest* helper = new FocusTest;
        qmlRegisterSingletonInstance("Vantle.FocusTest", 1, 0, "FocusTest", helper);
    }
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(focus, Setup)

#include "FocusQuickTestMain.moc"
