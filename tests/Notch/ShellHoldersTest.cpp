#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/NotchTabInfo.h"
#include "FeatureUI/Notch/NotchTabModels.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Logs only real changes between stopped and started, so a repeated call leaves no entry. The log
// is held by reference and must outlive the model, which is why the tests declare it before the
// holder.
class RecordingTabModel final : public QObject, public NotchTabModelLifecycle
{
public:
    RecordingTabModel(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    { }
    void start() override
    {
        if (!watching)
            m_log << m_name + QStringLiteral(" start");
        watching = true;
    }
    void stop() override
    {
        if (watching)
            m_log << m_name + QStringLiteral(" stop");
        watching = false;
    }
    bool watching = false;

private:
    QString m_name;
    QStringList& m_log;
};

// One request to open the window; an empty optional means that the action named no section or no
// selection.
struct OpenedWindow {
    std::optional<SidebarSection> section;
    std::optional<ItemSelection> selection;
};

} // namespace

TEST(ShellHolders, TabModelsStartAndStopInOrderAndTolerateEmptySlots)
{
    QStringList log;
    NotchTabModels holder;
    // With nothing plugged in, both calls must pass over the empty slots.
    holder.stop();
    holder.start();
    EXPECT_EQ(holder.calendarObject(), nullptr);

    // Plugged in with notes first, while the log below expects calendar first: the order follows
    // the tabs, not the plugging.
    holder.plug(NotchTab::Notes, std::make_unique<RecordingTabModel>(QStringLiteral("notes"), log));
    holder.plug(NotchTab::Calendar, std::make_unique<RecordingTabModel>(QStringLiteral("calendar"), log));
    holder.start();
    holder.start();
    holder.stop();
    holder.stop();
    holder.start();
    // Of the five calls only the first, third and fifth change a state, which makes three entries
    // for each of the two models. Stopping runs in the same order as starting, not in reverse.
    EXPECT_EQ(log,
        (QStringList { QStringLiteral("calendar start"), QStringLiteral("notes start"), QStringLiteral("calendar stop"),
            QStringLiteral("notes stop"), QStringLiteral("calendar start"), QStringLiteral("notes start") }));
    EXPECT_EQ(holder.model(NotchTab::Reminders), nullptr);
    EXPECT_NE(holder.notesObject(), nullptr);
}

TEST(ShellHolders, ViewAllAndSearchHitsOpenTheirPlace)
{
    std::vector<OpenedWindow> opened;
    int focusModes = 0;
    // Only the window and focus mode callbacks are recorded; the other three are left empty.
    NotchPanelActions actions(NotchPanelActions::Functions {
        [&](std::optional<SidebarSection> section, std::optional<ItemSelection> selection) {
            opened.push_back({ section, std::move(selection) });
        },
        [&] { ++focusModes; },
        {},
        {},
        {},
    });

    actions.viewAll(QStringLiteral("clipboard"));
    actions.viewAll(QStringLiteral("focus"));
    // Two calls but one window: "focus" goes to the focus mode callback instead.
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].section, SidebarSection::clipboard);
    EXPECT_FALSE(opened[0].selection);
    EXPECT_EQ(focusModes, 1);

    NotchPanelModel model(NotchTab::Calendar);
    model.setFieldText(QStringLiteral("rent"));
    // Cleared once, so the indexes below start at 0 and grow by one with each hit.
    opened.clear();
    actions.openSearchHit(QStringLiteral("event"), QString(), &model);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].section, SidebarSection::calendar);
    // The hit came with an empty identifier, and the page opens with nothing selected.
    EXPECT_FALSE(opened[0].selection);
    // A reminder opens the reminders page with it selected; a list the page.
    actions.openSearchHit(QStringLiteral("reminder"), QStringLiteral("r-1"), &model);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].section, SidebarSection::reminders);
    // Fatal on purpose, because the next line dereferences both.
    ASSERT_TRUE(opened[1].selection && opened[1].selection->asReminder());
    EXPECT_EQ(opened[1].selection->asReminder()->calendarItemIdentifier, QStringLiteral("r-1"));
    actions.openSearchHit(QStringLiteral("reminderList"), QStringLiteral("list-1"), &model);
    ASSERT_EQ(opened.size(), 3U);
    EXPECT_EQ(opened[2].section, SidebarSection::reminders);
    // The list's identifier is not passed on as a selection.
    EXPECT_FALSE(opened[2].selection);
    // The reminder hits opened the window's page and left the notch's own tab where it was.
    EXPECT_EQ(model.selectedTab(), NotchTab::Calendar);
    // A note hit opens the notes page with the note selected.
    actions.openSearchHit(QStringLiteral("note"), QStringLiteral("x-note"), &model);
    ASSERT_EQ(opened.size(), 4U);
    EXPECT_EQ(opened[3].section, SidebarSection::notes);
    ASSERT_TRUE(opened[3].selection && opened[3].selection->asNote());
    EXPECT_EQ(opened[3].selection->asNote()->appleScriptID, QStringLiteral("x-note"));
}

// A view given a property it does not declare is not made at all, and a
// typed model property refuses a model of another type.
TEST(ShellHolders, EachTabViewIsMadeWithOnlyWhatItDeclares)
{
    // The map below stores plain pointers to these two objects, so they live for the whole test.
    QObject model;
    QObject tabModel;
    const QVariantMap offered { { QStringLiteral("model"), QVariant::fromValue(&model) }, { QStringLiteral("services"), 1 },
        { QStringLiteral("agenda"), 2 }, { QStringLiteral("actions"), 3 }, { QStringLiteral("timer"), 4 },
        { QStringLiteral("tabModel"), QVariant::fromValue(&tabModel) } };
    // The inputs are written in alphabetical order because QVariantMap returns its keys sorted and
    // the lists are compared as they are.
    const struct {
        const char* tab;
        const char* view;
        QStringList inputs;
    } cases[] = {
        { "calendar", "NotchCalendarTabView", { "actions", "agenda", "model", "services", "tabModel" } },
        { "reminders", "NotchRemindersTabView", { "actions", "model", "services", "tabModel" } },
        { "notes", "NotchNotesTabView", { "actions", "model", "services", "tabModel" } },
        { "clipboard", "NotchClipboardTabView", { "services" } },
        { "focus", "NotchFocusTabView", { "actions", "services", "timer" } },
        { "weather", "", { "services" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        const QString tab = QString::fromLatin1(c.tab);
        // "weather" has an empty view name, yet it still receives the services.
        EXPECT_EQ(NotchTabInfo::viewName(tab), QString::fromLatin1(c.view));
        const QVariantMap inputs = NotchTabInfo::viewInputs(tab, offered);
        EXPECT_EQ(inputs.keys(), c.inputs);
        // Filtering must drop entries only: what remains has the value that was offered.
        for (const QString& key : inputs.keys())
            EXPECT_EQ(inputs.value(key), offered.value(key));
    }

    QStringList log;
    NotchTabModels holder;
    holder.plug(NotchTab::Calendar, std::make_unique<RecordingTabModel>(QStringLiteral("calendar"), log));
    EXPECT_NE(holder.calendarObject(), nullptr);
    // A model is plugged in, as the line before shows, but it is not of the type the calendar view
    // takes, so it is withheld. For "clipboard" nothing was plugged in at all.
    EXPECT_EQ(holder.modelOf(QStringLiteral("calendar")), nullptr);
    EXPECT_EQ(holder.modelOf(QStringLiteral("clipboard")), nullptr);
}
