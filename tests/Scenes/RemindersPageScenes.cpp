// The reminders page's scenes: its frame over a provider with two accounts,
// tags, a list with an unreadable colour and one with a long name.

#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Reminders/ReminderListFlight.h"
#include "FeatureUI/RemindersPage/BuddyAnimator.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "SceneItems.h"
#include "support/FakeFocusTimeline.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace vantle {
namespace {

// Builds a complete reminders page for one named scene. Data runs from the mock provider through a
// RemindersModel into the frame, and the page sits on the frame. The scene name decides the data,
// the preferences, the view and the clicks, and several stages can apply to one scene:
// reminders-calendar-completed gets the larger data set, then the completed view, then calendar
// mode.
class RemindersPageScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::RemindersFrameModel* frame READ frame CONSTANT FINAL)
    Q_PROPERTY(vantle::RemindersPageModel* page READ page CONSTANT FINAL)
    // A buddy on a clock that stays put, with the same draws every render.
    Q_PROPERTY(vantle::BuddyAnimator* buddy READ buddy CONSTANT FINAL)

public:
    // The order of the stages matters. Preferences are written before the model and frame are
    // built on them, the model is loaded before anything is selected, and direct calls on the
    // model come before it moves into the frame. A new scene's setup belongs at the stage whose
    // object it touches.
    RemindersPageScene(SceneFixture& fixture, const QString& scene)
    {
        const QDateTime now = fixture.clock()->now();
        const CalendarHelper calendar = CalendarHelper::current();
        const auto list = [](const QString& id, const QString& title, const QString& colour, const QString& account) {
            CalendarSummary summary = sceneCalendar(id, title, colour);
            summary.source = { account, account };
            return summary;
        };
        // Reminders, selections and drags below refer to these lists by ID. No reminder is put in
        // tasks, so reminders-empty can use it as the empty list.
        QList<CalendarSummary> lists { list("tasks", "Tasks", "#3B82F6", "iCloud"), list("groceries", "Groceries", "#22C55E", "iCloud"),
            list("work", "Work", "not a colour", "iCloud"),
            list("trip", "Planning the long summer trip to the coast with everyone", "#F97316", "On this computer"),
            list("home", "Home", "#EC4899", "On this computer") };
        // Negative hours give a date in the past: due(-30) is 108000 seconds before now, so the
        // call is overdue by a day and a quarter, while due(48) puts the bags two days ahead.
        const auto due = [&](int hours) { return ReminderDue::dateTime(now.addSecs(hours * 3600)); };
        Reminder milk = sceneReminder("milk", "Buy milk", due(3), "groceries");
        milk.tags = { "errand" };
        Reminder report = sceneReminder("report", "Send weekly report", due(5), "work");
        report.tags = { "Work", "urgent" };
        Reminder call = sceneReminder("call", "Call the landlord", due(-30), "home");
        call.isFlagged = true;
        Reminder bags = sceneReminder("bags", "Pack the bags", due(48), "trip");
        bags.tags = { "errand" };
        Reminder done = sceneReminder("done", "Book the ferry", due(-48), "trip");
        done.isCompleted = true;
        done.completionDate = now.addDays(-1);
        QList<Reminder> reminders { milk, report, call, bags, done };
        // These names are compared in full. The scene reminders-list-options-menu matches neither,
        // so it keeps the five reminders above and starts on the groceries list.
        const bool listOptions
            = scene == QLatin1String("reminders-list-options") || scene == QLatin1String("reminders-list-options-completed");
        const bool calendarScene = scene == QLatin1String("reminders-calendar") || scene == QLatin1String("reminders-calendar-completed")
            || scene == QLatin1String("reminders-calendar-chip-menu");
        // Page scenes get the larger data set and start on the view of all reminders. The prefix
        // tests also take in variants such as reminders-page-narrow and reminders-tearoff-rail.
        const bool pageScene = scene.startsWith(QLatin1String("reminders-page")) || scene == QLatin1String("reminders-delete")
            || listOptions || scene == QLatin1String("reminders-access") || scene == QLatin1String("reminders-row-menu")
            || scene == QLatin1String("reminders-bulk-bar") || scene.startsWith(QLatin1String("reminders-reorder"))
            || scene.startsWith(QLatin1String("reminders-tearoff")) || calendarScene;
        if (pageScene) {
            // A parent with three subtasks (one done), priorities of every kind, a list that is gone.
            report.priority = ReminderPriority::high;
            call.priority = ReminderPriority::medium;
            milk.priority = ReminderPriority::low;
            Reminder party = sceneReminder("party", "Plan the birthday party for the whole family and the neighbours", due(26), "home");
            Reminder cake = sceneReminder("cake", "Order the cake", due(20), "home");
            Reminder invites = sceneReminder("invites", "Send invitations", due(22), "home");
            invites.isCompleted = true;
            Reminder music = sceneReminder("music", "Make a playlist", due(0), "home");
            music.due.reset();
            for (Reminder* child : { &cake, &invites, &music })
                child->parentID = party.id;
            Reminder stray = sceneReminder("stray", "Return the library books", due(72), "archived");
            // Built again from scratch because the first list holds copies of milk, report and
            // call taken before their priorities were set. Changes to a reminder after this line
            // would not reach the provider either.
            reminders = { milk, report, call, bags, done, party, cake, invites, music, stray };
        }
        // Denied before the first load: the access card once it has loaded.
        const ProviderAuthorization access
            = scene == QLatin1String("reminders-access") ? ProviderAuthorization::denied : ProviderAuthorization::fullAccess;
        m_provider = std::make_shared<MockRemindersProvider>(access, lists, reminders, QStringLiteral("tasks"), fixture.clock(), calendar);
        // These preferences live in a file in the scene's own temporary folder, so a layout stored
        // below does not carry over to another scene.
        m_defaults = std::make_unique<UserDefaults>(m_folder.filePath("defaults.json"));
        if (scene == QLatin1String("reminders-lists-strip") || scene == QLatin1String("reminders-list-options-menu"))
            m_defaults->setString("reminders.listsLayout", scene == QLatin1String("reminders-lists-strip") ? "row" : "sidebar");
        if (scene == QLatin1String("reminders-lists-rail") || scene == QLatin1String("reminders-rail-rename")
            || scene == QLatin1String("reminders-tearoff-rail"))
            m_defaults->setBool("reminders.listsExpanded", false);
        auto model = std::make_unique<RemindersModel>(
            m_provider, m_settings, *m_defaults, calendar, RemindersModel::Seams { fixture.clock(), false, nullptr });
        // Waits until the first load has finished, so the selections and the icon below act on
        // lists and reminders that are already there.
        test::await(model->reload());
        // Every scene gets a starting view here, and the tests after it replace it where needed:
        // reminders-calendar-completed is first set to all reminders and then to the completed
        // ones.
        model->setSelection(
            pageScene ? RemindersViewSelection::smart(ReminderSmartView::all) : RemindersViewSelection::list(QStringLiteral("groceries")));
        if (scene == QLatin1String("reminders-list-options-completed") || scene == QLatin1String("reminders-calendar-completed"))
            model->setSelection(RemindersViewSelection::smart(ReminderSmartView::completed));
        // Nothing to list: an empty list, a tag whose reminders are gone, a filter no reminder passes.
        if (scene == QLatin1String("reminders-empty"))
            model->setSelection(RemindersViewSelection::list(QStringLiteral("tasks")));
        // The tags in the data are errand, Work and urgent, so no reminder carries this one.
        if (scene == QLatin1String("reminders-empty-tag"))
            model->setSelection(RemindersViewSelection::tag(QStringLiteral("Garden")));
        // This view has reminders until the high priority filter is set near the end of the
        // constructor. The scene is not a page scene, so the block that gives the report high
        // priority was skipped.
        if (scene == QLatin1String("reminders-empty-filtered"))
            model->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
        if (scene == QLatin1String("reminders-list-menu"))
            model->setIcon(ListIcon::emoji(QString::fromUtf8("\u26F5")), QStringLiteral("trip"));
        NavigationModel* navigation = NavigationSingleton::instance()->model();
        // The frame takes over the model, so the local pointer is empty from here on. The action
        // handler finishes at once with no outcome, so actions can be offered without being
        // carried out.
        m_frame = std::make_unique<RemindersFrameModel>(std::move(model), *navigation, *m_defaults,
            [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; });
        // The unique_ptr deletes the frame, so the QML engine must never do it as well. The page
        // and the buddy are marked for the same reason.
        QQmlEngine::setObjectOwnership(m_frame.get(), QQmlEngine::CppOwnership);
        if (scene == QLatin1String("reminders-list-delete"))
            m_frame->requestListDelete(QStringLiteral("trip"));
        if (scene == QLatin1String("reminders-new-list"))
            m_frame->setShowsNewList(true);
        if (scene == QLatin1String("reminders-rail-rename"))
            m_frame->startRename(QStringLiteral("groceries"));
        if (scene == QLatin1String("reminders-lists-drop")) {
            // Three reminders carried over Tasks, one of them already there; Work cannot take them.
            ReminderListFlight::Cargo cargo;
            cargo.ids = { { "milk", {} }, { "report", {} }, { "bags", {} } };
            cargo.title = QStringLiteral("Buy milk");
            cargo.accepting = { "tasks", "groceries", "trip", "home" };
            m_frame->listFlight()->tearOff(cargo, {}, {}, 1, false, 0);
            // The target is groceries, where milk already is. Of the three reminders carried, only
            // the report and the bags would change list here.
            m_frame->listFlight()->move({ 1, 1 }, {}, QStringLiteral("groceries"), QRectF(0, 0, 10, 10));
        }
        if (calendarScene) {
            // Today's tile and the month shown follow the fixture's instant on every day the scene is rendered.
            fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
            // The page keeps its range in the application's preferences, which the
            // main window's calendar scenes of the same run set: this one shows a month.
            UserDefaults::standard().remove(PreferenceKey::remindersCalendarRange.name);
            UserDefaults::standard().remove(PreferenceKey::remindersCalendarTimeSlots.name);
            m_frame->setViewMode(QStringLiteral("calendar"));
        }
        if (scene == QLatin1String("reminders-detail-pane"))
            navigation->setSelection(ItemSelection::reminder(ReminderID { QStringLiteral("milk"), std::nullopt }));
        const auto nothing = [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; };
        m_page = std::make_unique<RemindersPageModel>(m_frame.get(), navigation, nothing, [](const Reminder&, bool) { return true; });
        QQmlEngine::setObjectOwnership(m_page.get(), QQmlEngine::CppOwnership);
        // The names are matched in full, so reminders-page-multiselect passes this by and gets
        // only its own clicks below.
        if (scene == QLatin1String("reminders-page") || scene == QLatin1String("reminders-page-narrow"))
            m_page->handleRowClick(QStringLiteral("call"), Qt::NoModifier);
        if (scene == QLatin1String("reminders-page-multiselect")) {
            m_page->handleRowClick(QStringLiteral("call"), Qt::NoModifier);
            m_page->handleRowClick(QStringLiteral("report"), Qt::ShiftModifier);
        }
        if (scene == QLatin1String("reminders-delete"))
            m_page->requestDelete(QStringLiteral("milk"));
        if (scene == QLatin1String("reminders-empty-filtered"))
            m_frame->setPriorityFilter(QStringLiteral("high"));
        if (scene == QLatin1String("reminders-row-menu"))
            m_page->handleRowClick(QStringLiteral("call"), Qt::NoModifier);
        // The names are matched in full, so reminders-tearoff-rail starts with nothing picked
        // although it is a page scene too.
        if (scene == QLatin1String("reminders-bulk-bar") || scene == QLatin1String("reminders-tearoff")) {
            // Three picked one by one with Ctrl: the bar at the column's foot (the card carries all three).
            for (const char* id : { "call", "milk", "bags" })
                m_page->handleRowClick(QString::fromLatin1(id), Qt::ControlModifier);
        }
        // generateDouble gives a value from 0 up to but not including 1, which is stretched to the
        // range asked for: low 2, high 6 and a draw of 0.25 give 3. The callback reaches m_random
        // through this, so the buddy must not outlive the scene.
        m_buddy = std::make_unique<BuddyAnimator>(
            m_timeline, [this](double low, double high) { return low + (high - low) * m_random.generateDouble(); });
        QQmlEngine::setObjectOwnership(m_buddy.get(), QQmlEngine::CppOwnership);
    }

    [[nodiscard]] RemindersFrameModel* frame() const { return m_frame.get(); }
    [[nodiscard]] RemindersPageModel* page() const { return m_page.get(); }
    [[nodiscard]] BuddyAnimator* buddy() const { return m_buddy.get(); }

private:
    // Members are destroyed in reverse order, and the order here counts on it: the buddy goes
    // before the generator it draws from, the page before the frame it points to, and the folder
    // last, after the preferences stored in it.
    QTemporaryDir m_folder;
    std::shared_ptr<AppDatabase> m_database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> m_settings = std::make_shared<SettingsStore>(m_database->writer());
    std::shared_ptr<MockRemindersProvider> m_provider;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<RemindersFrameModel> m_frame;
    std::unique_ptr<RemindersPageModel> m_page;
    std::shared_ptr<test::FakeFocusTimeline> m_timeline = std::make_shared<test::FakeFocusTimeline>();
    // The seed is fixed and each scene has its own generator, so the draws do not depend on which
    // scenes ran before.
    QRandomGenerator m_random { 17u };
    std::unique_ptr<BuddyAnimator> m_buddy;
};

// There are two ways through for a scene. The main window's scenes only prepare what is shared,
// meaning the navigation model, the preferences and the fixture's provider, and then return. Names
// that pass the long test further down get a page of their own, and other names are left alone.
const SceneHookRegistration remindersPageScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene == QLatin1String("main-window-reminders") || scene == QLatin1String("main-window-reminders-selected")
        || scene == QLatin1String("main-window-reminders-bulk")) {
        NavigationModel* navigation = NavigationSingleton::instance()->model();
        if (!navigation)
            return;
        navigation->setSection(SidebarSection::reminders);
        // The window's page keeps its mode in the application's preferences,
        // which every scene of this run shares: the calendar scene sets it.
        UserDefaults::standard().remove(QStringLiteral("reminders.viewMode"));
        if (scene == QLatin1String("main-window-reminders-selected")) {
            // One reminder due later today, open in the detail column under Today.
            const std::shared_ptr<MockRemindersProvider>& provider = fixture.sharedReminders();
            const QList<CalendarSummary> lists = test::await(provider->lists());
            ReminderDraft draft;
            draft.title = QStringLiteral("Pick up the dry cleaning");
            // With no lists the draft gets an empty list ID, since first() must not be called on
            // an empty QList.
            draft.listID = lists.isEmpty() ? QString() : lists.first().id;
            draft.due = ReminderDue::dateTime(fixture.clock()->now().addSecs(2 * 3600));
            draft.priority = ReminderPriority::medium;
            // The selection needs the ID of the reminder the provider returns, so the creation has
            // to finish first.
            const Reminder made = test::await(provider->createReminder(draft));
            navigation->setSelection(ItemSelection::reminder(made.id));
        }
        if (scene == QLatin1String("main-window-reminders-bulk")) {
            // Three reminders due today, which the scene picks.
            const std::shared_ptr<MockRemindersProvider>& provider = fixture.sharedReminders();
            const QList<CalendarSummary> lists = test::await(provider->lists());
            int hours = 1;
            for (const char* title : { "Pick up the dry cleaning", "Renew the parking permit", "Call the dentist" }) {
                ReminderDraft draft;
                draft.title = QString::fromLatin1(title);
                draft.listID = lists.isEmpty() ? QString() : lists.first().id;
                // The hour is raised after it is used, so the three are due 3600, 7200 and 10800
                // seconds from now.
                draft.due = ReminderDue::dateTime(fixture.clock()->now().addSecs(hours++ * 3600));
                test::await(provider->createReminder(draft));
            }
        }
        return;
    }
    // A name has to pass here before the constructor's own tests can matter, so a new scene may
    // need adding in both places. The prefixes are open-ended: reminders-list- lets in
    // reminders-list-options-menu without an entry of its own.
    if (!scene.startsWith(QLatin1String("reminders-lists")) && !scene.startsWith(QLatin1String("reminders-list-"))
        && !scene.startsWith(QLatin1String("reminders-new-list")) && !scene.startsWith(QLatin1String("reminders-rail"))
        && !scene.startsWith(QLatin1String("reminders-filters")) && !scene.startsWith(QLatin1String("reminders-detail"))
        && !scene.startsWith(QLatin1String("reminders-page")) && scene != QLatin1String("reminders-delete")
        && scene != QLatin1String("reminders-access") && !scene.startsWith(QLatin1String("reminders-empty"))
        && !scene.startsWith(QLatin1String("reminders-buddy")) && scene != QLatin1String("reminders-row-menu")
        && scene != QLatin1String("reminders-bulk-bar") && !scene.startsWith(QLatin1String("reminders-reorder"))
        && !scene.startsWith(QLatin1String("reminders-tearoff")) && scene != QLatin1String("reminders-calendar")
        && scene != QLatin1String("reminders-calendar-completed") && scene != QLatin1String("reminders-calendar-chip-menu"))
        return;
    auto holder = std::make_shared<RemindersPageScene>(fixture, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.RemindersPage", 1, 0, "RemindersPageScene", holder.get());
    // Registering the instance does not make QML its owner. The fixture has to keep it, or the
    // singleton would point at a destroyed object once this function returns.
    fixture.keep(holder);
});

} // namespace
} // namespace vantle

#include "RemindersPageScenes.moc"
