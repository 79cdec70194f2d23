#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/NotchTabModels.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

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

struct OpenedWindow {
    std::optional<SidebarSection> section;
    std::optional<ItemSelection> selection;
};

} // namespace

TEST(ShellHolders, TabModelsStartAndStopInOrderAndTolerateEmptySlots)
{
    QStringList log;
    NotchTabModels holder;
    holder.stop();
    holder.start();
    EXPECT_EQ(holder.calendarObject(), nullptr);

    holder.plug(NotchTab::Notes, std::make_unique<RecordingTabModel>(QStringLiteral("notes"), log));
    holder.plug(NotchTab::Calendar, std::make_unique<RecordingTabModel>(QStringLiteral("calendar"), log));
    holder.start();
    holder.start();
    holder.stop();
    holder.stop();
    holder.start();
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
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].section, SidebarSection::clipboard);
    EXPECT_FALSE(opened[0].selection);
    EXPECT_EQ(focusModes, 1);

    NotchPanelModel model(NotchTab::Calendar);
    model.setFieldText(QStringLiteral("rent"));
    opened.clear();
    actions.openSearchHit(QStringLiteral("event"), QString(), &model);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].section, SidebarSection::calendar);
    EXPECT_FALSE(opened[0].selection);
    // The main window has no reminders page yet: reminders and lists show
    // in the panel's reminders tab instead of a blank page.
    actions.openSearchHit(QStringLiteral("reminder"), QStringLiteral("r-1"), &model);
    EXPECT_EQ(model.selectedTab(), NotchTab::Reminders);
    model.selectTab(NotchTab::Calendar);
    actions.openSearchHit(QStringLiteral("reminderList"), QStringLiteral("list-1"), &model);
    EXPECT_EQ(model.selectedTab(), NotchTab::Reminders);
    // A note hit opens the notes page with the note selected.
    actions.openSearchHit(QStringLiteral("note"), QStringLiteral("x-note"), &model);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].section, SidebarSection::notes);
    ASSERT_TRUE(opened[1].selection && opened[1].selection->asNote());
    EXPECT_EQ(opened[1].selection->asNote()->appleScriptID, QStringLiteral("x-note"));
}
