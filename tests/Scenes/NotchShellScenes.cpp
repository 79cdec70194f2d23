// The notch panel shell's scenes: panel models on each tab over the mocks,
// search hits held as if searched, quick-add lines typed, and focus timers
// running and paused, all at the fixture's pinned moment.
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Notch/NotchDayText.h"
#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Platform/WakeScheduler.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <memory>

namespace vantle {

namespace {

// Drops the callback and returns an idle handle, so no wake-up asked for here ever fires and a
// timer cannot run out while its scene is drawn.
class ShellSceneWakes final : public WakeScheduler
{
public:
    std::unique_ptr<Pending> after(std::chrono::milliseconds, std::function<void()>) override { return std::make_unique<Pending>(); }
};

// Ignores each request, so a running timer in a scene never leads to a notification.
class ShellSceneNotices final : public FocusTimerNotifier
{
public:
    void schedule(const QDateTime&) override { }
    void remove() override { }
};

class NotchShellScene : public QObject
{
    Q_OBJECT

public:
    explicit NotchShellScene(std::shared_ptr<FixedClock> clock)
        : m_clock(std::move(clock))
    { }

    // A panel on a tab with the lists "Home", "Homework" and "Tasks"; nothing
    // is created from it.
    Q_INVOKABLE vantle::NotchPanelModel* panel(const QString& tab)
    {
        // An unknown tab name falls back to the calendar. Each call makes a new panel, a child of
        // this object.
        auto* model
            = new NotchPanelModel(fromRawValue<NotchTab>(tab).value_or(NotchTab::Calendar), m_clock, CalendarHelper::current(), this);
        // Reports no outcome and calls no service, which is what keeps a quick-add line typed in a
        // scene from creating anything.
        model->setCreator([](QuickAddKind, QString, std::optional<QDateTime>, AppServices&) -> QCoro::Task<std::optional<ActionOutcome>> {
            co_return std::nullopt;
        });
        // Finds nothing until searched() puts its own hits in place.
        model->setSearcher([](AppServices&, QString, int) -> QCoro::Task<QList<SearchHit>> { co_return QList<SearchHit> {}; });
        CalendarSummary home;
        home.title = QStringLiteral("Home");
        home.colorHex = QStringLiteral("#FF3B30");
        CalendarSummary homework;
        homework.title = QStringLiteral("Homework");
        homework.colorHex = QStringLiteral("#AF52DE");
        CalendarSummary tasks;
        tasks.title = QStringLiteral("Tasks");
        tasks.colorHex = QStringLiteral("#007AFF");
        // "Home" is also the beginning of "Homework", so a list name typed in the field can have
        // two candidates.
        model->setReminderLists({ home, homework, tasks });
        // An object returned from an invokable may otherwise be claimed by the JavaScript engine
        // and collected. Its parent is this scene object, so C++ keeps it.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        return model;
    }

    // The search field holding `text`, with five hits found: two of them
    // occurrences of one daily event with an empty body.
    Q_INVOKABLE void searched(vantle::NotchPanelModel* model, const QString& text)
    {
        auto hit = [](ItemKind kind, const QString& id, const QString& title, const QString& snippet,
                       std::optional<QDateTime> start = std::nullopt, std::optional<QDateTime> end = std::nullopt) {
            SearchHit h;
            h.item = ItemRef { kind, id };
            h.title = title;
            h.snippet = snippet;
            h.dateStart = std::move(start);
            h.dateEnd = std::move(end);
            return h;
        };
        // The first stand-up began an hour before the pinned moment and lasts 900 seconds, so it
        // ended 45 minutes ago. The second is a day later, 23 hours ahead.
        const QDateTime standUp = m_clock->now().addSecs(-3600);
        const QString standUpTitle = QStringLiteral("Daily stand-up");
        auto occurrence = [&](int day) {
            const QDateTime start = standUp.addDays(day);
            // The start time is part of the id, so the two occurrences stay distinct items
            // although title and snippet are equal.
            return hit(ItemKind::event, QStringLiteral("standup|") + start.toString(Qt::ISODate), standUpTitle, standUpTitle, start,
                start.addSecs(900));
        };
        const QList<SearchHit> hits {
            hit(ItemKind::event, QStringLiteral("e1"), QStringLiteral("Lunch with Sam"), QStringLiteral("Corner café, bring the contract")),
            hit(ItemKind::reminder, QStringLiteral("r1"), QStringLiteral("Book lunch table"), QStringLiteral("Book lunch table")),
            hit(ItemKind::note, QStringLiteral("n1"), QStringLiteral("Lunch ideas"),
                QStringLiteral("Ramen place on 5th, the taco truck, soup")),
            occurrence(0),
            occurrence(1),
        };
        // Replaced before the search is started, and holding its own copy of the hits because the
        // list is local. The text and the limit are ignored, so any query finds all five.
        model->setSearcher([hits](AppServices&, QString, int) -> QCoro::Task<QList<SearchHit>> { co_return hits; });
        model->setFieldText(text);
        // Without services the field still shows the text, but no search is started.
        if (AppServices* services = ServicesSingleton::instance()->services())
            model->search(*services);
    }

    Q_INVOKABLE vantle::NotchPanelActions* actions()
    {
        auto* actions = new NotchPanelActions(this);
        QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
        return actions;
    }

    // "running" (42:10 left of 50 minutes) or "paused" (12:34 left).
    Q_INVOKABLE vantle::FocusTimer* timer(const QString& state)
    {
        // The number of settings made so far names the file, t0.json, then t1.json, so timers
        // shown side by side do not share a state.
        auto defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("t%1.json").arg(m_defaults.size())));
        const double now = double(m_clock->now().toSecsSinceEpoch());
        defaults->setString(QStringLiteral("focus.timer.state"), state);
        // All values are in seconds: 3000 is 50 minutes, 2530 is 42:10 and 754 is 12:34. Any state
        // other than "running" gets a remaining time instead of an end.
        defaults->setDouble(QStringLiteral("focus.timer.duration"), 3000);
        if (state == QLatin1String("running"))
            defaults->setDouble(QStringLiteral("focus.timer.endsAt"), now + 2530);
        else
            defaults->setDouble(QStringLiteral("focus.timer.remaining"), 754);
        // Constructed only now, over settings that already describe the state to show.
        auto* timer = new FocusTimer(*defaults, m_clock, std::make_shared<ShellSceneWakes>(), std::make_shared<ShellSceneNotices>(), this);
        // Moving the pointer into the list leaves the settings at the same address, so the
        // reference given to the timer stays good.
        m_defaults.push_back(std::move(defaults));
        QQmlEngine::setObjectOwnership(timer, QQmlEngine::CppOwnership);
        return timer;
    }

private:
    std::shared_ptr<FixedClock> m_clock;
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
};

const SceneHookRegistration notchShellSceneHook([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("notch-")))
        return;
    // The countdown ticker and the day texts read clocks of their own, so both are set to the
    // fixture's before a panel or timer can be made.
    fixture.keep(std::make_shared<PinnedClockOf<CountdownTicker>>(fixture.clock()));
    NotchDayText::setClock(fixture.clock());
    auto shell = std::make_shared<NotchShellScene>(fixture.clock());
    // The same module as SceneNotch but another type name, so a scene can use both from one
    // import.
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "NotchShellScene", shell.get());
    fixture.keep(shell);
});

} // namespace

} // namespace vantle

#include "NotchShellScenes.moc"
