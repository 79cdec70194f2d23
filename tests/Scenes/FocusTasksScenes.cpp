// The focus page's tasks for the card, zone and drag scenes: a board over
// a mock reminders store holding today's tasks (open, done, timed, high
// priority, one in focus), as the singleton FocusTasksScenes. Nothing
// times: a card lifted by a scene stays where it was put.
#include "FeatureUI/Focus/FocusSession.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Focus/Music/FocusMusicController.h"
#include "FeatureUI/Focus/Tasks/FocusDragModel.h"
#include "FeatureUI/Focus/Tasks/FocusTaskActions.h"
#include "FeatureUI/Focus/Tasks/FocusTaskBoard.h"
#include "FeatureUI/Focus/Tasks/FocusTasksModel.h"
#include "Focus/FocusMusicFakes.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "SceneItems.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTimeZone>

namespace vantle {

namespace {

// Drops the wake callback and returns a bare handle, so a timer started in a scene is never woken
// at its end.
class TaskSceneWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

class TaskSceneNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

// Lets the board call its actions without side effects: a created task is answered at once with a
// fixed result and its draft is discarded, and toasts go nowhere.
class TaskSceneActions final : public FocusTaskActions
{
public:
    QCoro::Task<FocusTaskCreation> create(ReminderDraft) override { co_return FocusTaskCreation { true, std::nullopt, {} }; }
    void showToast(const QString&, std::optional<qint64>, bool) override { }
    [[nodiscard]] QString defaultListID() const override { return {}; }
};

// A Berlin wall-clock time on the scenes' day, as UTC. Berlin is one hour ahead in December, so
// (11, 30) becomes 10:30 UTC.
QDateTime taskSceneTime(int hour, int minute)
{
    return QDateTime(QDate(2026, 12, 16), QTime(hour, minute), QTimeZone("Europe/Berlin")).toUTC();
}

// Each board() call builds a fresh set of provider, model, timer and session. What a board or
// timer is handed by pointer or reference is stored in the members, so boards made by earlier
// calls stay usable.
class FocusTasksScenes : public QObject
{
    Q_OBJECT

public:
    // The dates in board() are fixed to 16 December 2026 and not taken from this clock, so the
    // clock must stand on that day for the tasks to be due today.
    explicit FocusTasksScenes(std::shared_ptr<FixedClock> clock)
        : m_clock(std::move(clock))
    { }

    // "tasks": today's list with one task in focus; "empty": nothing due;
    // "access": no reminders access yet; "loading": before the first load.
    Q_INVOKABLE vantle::FocusTaskBoard* board(const QString& kind)
    {
        // Provider, model and board all get this one helper, so they agree on where a day begins.
        // Its zone has to match the one in taskSceneTime.
        const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
        const LocalDate today { 2026, 12, 16 };
        QList<Reminder> reminders;
        // The other kinds keep the list empty and differ only in access and in whether the model
        // is loaded.
        if (kind == QLatin1String("tasks")) {
            Reminder report = sceneReminder(QStringLiteral("report"),
                QStringLiteral("Send the weekly report to the whole team before lunch"), ReminderDue::date(today), QStringLiteral("work"));
            report.priority = ReminderPriority::high;
            Reminder plants = sceneReminder(
                QStringLiteral("plants"), QStringLiteral("Water the plants"), ReminderDue::date(today), QStringLiteral("home"));
            // Done at 8:15 Berlin time, so this is the one completed task among today's four.
            plants.isCompleted = true;
            plants.completionDate = taskSceneTime(8, 15);
            Reminder review = sceneReminder(QStringLiteral("review"), QStringLiteral("Review the design draft"),
                ReminderDue::dateTime(taskSceneTime(11, 30)), QStringLiteral("work"));
            review.priority = ReminderPriority::high;
            reminders << report << review
                      << sceneReminder(QStringLiteral("call"), QStringLiteral("Call the dentist"),
                             ReminderDue::dateTime(taskSceneTime(15, 0)), QStringLiteral("home"))
                      << plants;
        }
        // Only "access" withholds permission; "loading" has full access and differs by skipping
        // the reload below.
        const ProviderAuthorization access
            = kind == QLatin1String("access") ? ProviderAuthorization::notDetermined : ProviderAuthorization::fullAccess;
        auto provider = std::make_shared<MockRemindersProvider>(access,
            QList<CalendarSummary> { sceneCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3B82F6")),
                sceneCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#F97316")) },
            reminders, QStringLiteral("work"), m_clock, calendar);
        auto model = std::make_unique<FocusTasksModel>(provider, m_settings, calendar, m_clock);
        // Waiting here means the board is built over a loaded model. Without the reload the model
        // stays as it was constructed.
        if (kind != QLatin1String("loading"))
            test::await(model->reload());

        // The timer takes the defaults by reference. Holding them through unique_ptr keeps their
        // address fixed when the vector grows.
        m_defaults.push_back(std::make_unique<UserDefaults>(m_folder.filePath(kind + QStringLiteral(".json"))));
        auto timer = std::make_unique<FocusTimer>(
            *m_defaults.back(), m_clock, std::make_shared<TaskSceneWakes>(), std::make_shared<TaskSceneNotices>());
        m_sessions.push_back(std::make_unique<FocusSession>(
            std::move(timer), std::make_unique<FocusMusicController>(std::make_unique<test::FakeMusicBackend>(m_applications))));
        FocusSession* session = m_sessions.back().get();
        // The ID repeats the key given to the review reminder above; if one changes, the other
        // must follow, or no task on the board is in focus.
        if (kind == QLatin1String("tasks"))
            session->setFocusedTaskIDs({ ReminderID { QStringLiteral("review"), std::nullopt } });
        m_providers.push_back(provider);

        auto* made = new FocusTaskBoard(std::move(model), session, std::make_shared<TaskSceneActions>(), calendar, m_clock,
            std::make_shared<test::FakeFocusTimeline>(), this);
        // QML may take ownership of an object returned by an invokable and collect it. This keeps
        // the board's lifetime on the C++ side.
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
        return made;
    }

    // Lifts the task and carries its card to `point` of the page, as a drag would.
    Q_INVOKABLE void carry(vantle::FocusTaskBoard* board, const QString& key, QPointF from, QPointF to)
    {
        if (!board)
            return;
        // The first move, at `from`, picks the card up and the second takes it to `to`. No later
        // call ends the drag, so the card stays in the air.
        board->dragMoved(key, from, false);
        board->dragMoved(key, to, false);
    }

private:
    std::shared_ptr<FixedClock> m_clock;
    QTemporaryDir m_folder;
    // Declared before m_settings, whose initialiser uses this database's writer.
    std::shared_ptr<AppDatabase> m_database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> m_settings = std::make_shared<SettingsStore>(m_database->writer());
    test::FakeApplications m_applications;
    // Declared before m_sessions, so the sessions and their timers are destroyed before the
    // defaults they refer to, and the defaults before the folder.
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
    std::vector<std::unique_ptr<FocusSession>> m_sessions;
    std::vector<std::shared_ptr<MockRemindersProvider>> m_providers;
};

// These names also match the focus- prefix of the hook in FocusScenes.cpp. Both may register,
// since each singleton has its own module URI.
const SceneHookRegistration focusTasksScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("focus-tasks")))
        return;
    auto scenes = std::make_shared<FocusTasksScenes>(fixture.clock());
    qmlRegisterSingletonInstance("Vantle.Scenes.FocusTasks", 1, 0, "FocusTasksScenes", scenes.get());
    // The registration does not own the instance, so the fixture has to keep it alive for the
    // engine.
    fixture.keep(scenes);
});

} // namespace

} // namespace vantle

#include "FocusTasksScenes.moc"
