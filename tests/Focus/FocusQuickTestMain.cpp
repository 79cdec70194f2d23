// The Qt Quick Test runner of the focus views: timers over private
// preferences, a pinned clock and wakes that never come, made by
// FocusTest.timer(state) from the test files.
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"
#include "FeatureUI/Focus/Tasks/FocusTaskActions.h"
#include "FeatureUI/Focus/Tasks/FocusTaskBoard.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "FocusFakes.h"
#include "FocusMusicFakes.h"
#include "FocusTasksFakes.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "Theming/Theme.h"

#include <QAccessible>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQuickTest>

// Each import links a QML module's static plugin into this executable; without the reference the
// test files could not import the module.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)

namespace {

using namespace vantle;

// The installed applications' icons, as the app's engine serves them: blank
// here, where no application is installed.
class BlankAppIcons final : public QQuickImageProvider
{
public:
    // The Image type makes the engine call requestImage rather than the pixmap or texture
    // variants.
    BlankAppIcons()
        : QQuickImageProvider(QQuickImageProvider::Image)
    { }
    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        // A QImage built from a size holds uninitialised pixels, so the fill is what makes the
        // icon transparent.
        image.fill(Qt::transparent);
        // The size pointer may be null; when given, it receives 16 x 16, whatever size was
        // requested.
        if (size)
            *size = image.size();
        return image;
    }
};

// Drops the callback but still returns a Pending object, so the caller has a handle to hold. Time
// that passes during a test therefore triggers nothing through this scheduler.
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

// Records the title of each draft in call order. One instance serves all boards of a run and the
// list is not cleared, so a test sees titles from earlier tests too.
class QuickTaskActions final : public FocusTaskActions
{
public:
    QStringList created;
    QCoro::Task<FocusTaskCreation> create(ReminderDraft draft) override
    {
        // Nothing suspends before the co_return, so the title is recorded in the same run of the
        // coroutine that yields the result.
        created << draft.title;
        co_return FocusTaskCreation { true, std::nullopt, {} };
    }
    void showToast(const QString&, std::optional<qint64>, bool) override { }
    [[nodiscard]] QString defaultListID() const override { return {}; }
};

class FocusTest : public QObject
{
    Q_OBJECT

public:
    // The same id names the player in music(), and every fake backend made here is built over this
    // one set of applications.
    FocusTest() { m_applications.add(QStringLiteral("spotify")); }

    // A fresh timer, idle at 25 minutes, or "running", "paused" (754 s left) or "finished".
    Q_INVOKABLE vantle::FocusTimer* timer(const QString& state)
    {
        // The number of stored defaults names the file: the first timer gets t0.json, the second
        // t1.json. No timer starts from another's saved state, as long as each call appends to
        // m_defaults.
        auto defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("t%1.json").arg(m_defaults.size())));
        // Saved state has to be in the defaults before the timer is constructed over them. Here
        // 754 seconds stand for 12:34 left. An unknown state name writes nothing and gives the
        // idle timer.
        if (state == QLatin1String("paused")) {
            defaults->setString(QStringLiteral("focus.timer.state"), state);
            defaults->setDouble(QStringLiteral("focus.timer.remaining"), 754);
        } else if (state == QLatin1String("finished")) {
            defaults->setString(QStringLiteral("focus.timer.state"), state);
        }
        auto* timer = new FocusTimer(*defaults, m_clock, std::make_shared<QuietWakes>(), std::make_shared<QuietNotices>(), this);
        if (state == QLatin1String("running"))
            timer->start();
        // Moving the unique_ptr leaves the UserDefaults object at its address, so what the timer
        // was given stays valid while m_defaults holds it.
        m_defaults.push_back(std::move(defaults));
        // Keeps the QML garbage collector from deleting an object that belongs to this helper as
        // its parent.
        QQmlEngine::setObjectOwnership(timer, QQmlEngine::CppOwnership);
        return timer;
    }

    // A music controller that shows the given source and status and sends to
    // players held in memory; `kind` is a FocusMusicController.StatusKind.
    Q_INVOKABLE vantle::FocusMusicController* music(
        const QString& source, int kind, const QString& title, const QString& artist, bool playing, const QString& text)
    {
        auto backend = std::make_unique<test::FakeMusicBackend>(m_applications);
        // The player in the list is Playing whatever the `playing` argument says; that argument
        // only reaches the status set below.
        backend->fake.list = { test::musicPlayer(QStringLiteral("spotify"), MprisPlayback::Playing, title, artist) };
        // The raw pointer must be taken before the move empties `backend`. The controller then
        // owns the backend, and musicCommands() reads it through this pointer.
        m_backends.push_back(backend.get());
        auto* controller = new FocusMusicController(std::move(backend), std::make_shared<test::FakeFocusTimeline>(), this);
        controller->setSourceID(source);
        // Set after the source, so the status given by the test is the last one applied.
        controller->setStatus({ FocusMusicStatus::Kind(kind), title, artist, playing, text });
        QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
        return controller;
    }
    // A task board over two of today's tasks ("plain", "timed" in list
    // "work"), or "empty", "denied", "notDetermined", "loading" (never loaded).
    Q_INVOKABLE vantle::FocusTaskBoard* board(const QString& kind)
    {
        using namespace vantle::test;
        auto provider = std::make_shared<GatedRemindersProvider>();
        // "empty" has no branch of its own: any other name leaves the provider without open tasks.
        if (kind == QLatin1String("tasks")) {
            Reminder timed = task("timed", "Call back", at(berlin(2026, 12, 17, 14, 30)));
            // Matches the id of the list set up below; the plain task gets no list here.
            timed.listID = QStringLiteral("work");
            provider->open = { task("plain", "Water plants", on(2026, 12, 17)), timed };
        }
        if (kind == QLatin1String("denied"))
            provider->authorization = ProviderAuthorization::denied;
        if (kind == QLatin1String("notDetermined"))
            provider->authorization = ProviderAuthorization::notDetermined;
        provider->lists_ = { { QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"), {}, {}, false } };
        // Nine in the morning on the day of both tasks, so the timed one is still five and a half
        // hours ahead. This clock is separate from m_clock, which stands a day earlier.
        auto clock = std::make_shared<FixedClock>(berlin(2026, 12, 17, 9));
        auto model = std::make_unique<FocusTasksModel>(provider, m_settings, berlinCalendar(), clock);
        // Authorization, tasks and lists are all in place by now, so the first load sees them, and
        // the board is built over a model that has already been reloaded.
        if (kind != QLatin1String("loading")) {
            auto loading = model->reload(); // the fake answers at once
            Q_UNUSED(loading);
        }
        // The board gets only a raw pointer, so m_sessions must keep the session alive. The
        // session's own music backend is not added to m_backends, so musicCommands() does not
        // count it.
        m_sessions.push_back(std::make_unique<FocusSession>(
            m_timers.make(), std::make_unique<FocusMusicController>(std::make_unique<test::FakeMusicBackend>(m_applications))));
        m_providers.push_back(provider);
        auto* made = new FocusTaskBoard(std::move(model), m_sessions.back().get(), m_actions, berlinCalendar(), clock,
            std::make_shared<test::FakeFocusTimeline>(), this);
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
        return made;
    }
    // The titles the task boards created, in order.
    Q_INVOKABLE QStringList createdTasks() const { return m_actions->created; }
    // Puts the task in focus, as a drop would.
    Q_INVOKABLE void focus(vantle::FocusTaskBoard* board, const QString& key) { board->focusOn(key); }

    // How many commands the last music controller's players received.
    // What an assistive tool reads as the item's value and its description.
    Q_INVOKABLE QVariantMap spoken(QQuickItem* item) const
    {
        // Null when the item has no accessible interface; the test then gets an empty map.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item);
        if (!iface)
            return {};
        // An item without a value interface still has the "value" key, holding an invalid
        // QVariant.
        return { { QStringLiteral("value"), iface->valueInterface() ? iface->valueInterface()->currentValue() : QVariant() },
            { QStringLiteral("description"), iface->text(QAccessible::Description) } };
    }
    // Covers only the controller from the latest music() call, and is 0 before the first.
    Q_INVOKABLE int musicCommands() const { return m_backends.empty() ? 0 : int(m_backends.back()->fake.commands.size()); }

private:
    test::FakeApplications m_applications;
    std::vector<test::FakeMusicBackend*> m_backends;
    QTemporaryDir m_folder;
    std::shared_ptr<FixedClock> m_clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    // Members are initialised in declaration order, so m_clock must stay above this one; the same
    // holds for m_database and m_settings below.
    PinnedClockOf<CountdownTicker> m_tickerClock { m_clock };
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
    std::shared_ptr<AppDatabase> m_database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> m_settings = std::make_shared<SettingsStore>(m_database->writer());
    std::shared_ptr<QuickTaskActions> m_actions = std::make_shared<QuickTaskActions>();
    test::TimerRig m_timers;
    std::vector<std::unique_ptr<FocusSession>> m_sessions;
    std::vector<std::shared_ptr<test::GatedRemindersProvider>> m_providers;
};

// Qt Quick Test finds these slots by name, so renaming one silently stops it from being called.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    // Pins the default locale, so formatted numbers and dates do not depend on the machine.
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        engine->addImageProvider(QStringLiteral("appicon"), new BlankAppIcons);
        static_cast<void>(Theme::instance());
        // Created once and not deleted, so the timers, controllers and boards parented to it can
        // use its members until the process ends.
        static FocusTest* helper = new FocusTest;
        qmlRegisterSingletonInstance("Vantle.FocusTest", 1, 0, "FocusTest", helper);
    }
};

} // namespace

// Expands to main(). The moc include below is needed because classes in this source file declare
// Q_OBJECT.
QUICK_TEST_MAIN_WITH_SETUP(focus, Setup)

#include "FocusQuickTestMain.moc"
