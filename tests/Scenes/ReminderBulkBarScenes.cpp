/*
 * Fills a ReminderBulkMenus with fixed data and offers it to QML as a singleton for the bulk bar
 * and parent picker scenes. The constructor does all the filling, so the menus are complete before
 * the object is registered. The fixture keeps the holder alive after the hook returns.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/CalendarSummary.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"
#include "Platform/Clock.h"

#include <QQmlEngine>
#include <QTimeZone>

namespace vantle {

namespace {

// What the bulk bar scenes show: three selected reminders, lists of two
// accounts, and parent candidates with list names and one long title (none
// for the empty picker). Choices go nowhere.
class ReminderBulkBarScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::ReminderBulkMenus* menus READ menus CONSTANT FINAL)

public:
    ReminderBulkBarScene(SceneFixture& fixture, const QString& scene)
    {
        m_menus.setClock(fixture.clock());
        // Zone, language and first weekday are fixed, so dates in the menus do not depend on the
        // settings of the machine that draws them.
        m_menus.setCalendar([] { return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday); });
        m_menus.setCount(3);
        const auto list = [](const char* id, const char* title) {
            CalendarSummary summary;
            summary.id = QString::fromLatin1(id);
            summary.title = QString::fromLatin1(title);
            return summary;
        };
        m_menus.setListGroups({ { QStringLiteral("Personal"), { list("home", "Home"), list("errands", "Errands") } },
            { QStringLiteral("Office"), { list("work", "Work"), list("team", "Team projects") } } });
        // Titles for the candidates' lists, separate from the groups above: "work" is "Work" there
        // but a long name here. The candidate in list "gone" gets nullopt, which covers a reminder
        // whose list has no known title.
        m_menus.setListTitle([](const QString& id) -> std::optional<QString> {
            if (id == QLatin1String("home"))
                return QStringLiteral("Home");
            if (id == QLatin1String("work"))
                return QStringLiteral("Work projects of the second quarter, shared with the whole design team");
            return std::nullopt;
        });
        // Leaves after the clock, count and lists are set, so the empty picker differs from the
        // other scenes only in its candidates.
        if (scene == QLatin1String("reminder-parent-picker-empty"))
            return;
        QList<Reminder> candidates;
        const std::pair<const char*, const char*> titles[] = {
            { "Groceries for the weekend", "home" },
            { "Plan the team offsite in the mountains, with travel, rooms, the agenda and a rainy-day programme", "work" },
            { "Renew the passport", "gone" },
            { "Tax return", "home" },
        };
        int index = 0;
        for (const auto& [title, listID] : titles) {
            Reminder reminder;
            // The running index makes the ids distinct, from scene-parent-0 to scene-parent-3.
            reminder.id = { QStringLiteral("scene-parent-%1").arg(index++), std::nullopt };
            reminder.title = QString::fromUtf8(title);
            reminder.listID = QString::fromLatin1(listID);
            candidates.append(reminder);
        }
        m_menus.setParentCandidates(std::move(candidates));
    }

    // Points into this object, so the menus live exactly as long as the holder.
    [[nodiscard]] ReminderBulkMenus* menus() { return &m_menus; }

private:
    ReminderBulkMenus m_menus;
};

const SceneHookRegistration reminderBulkBarScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("reminder-bulk")) && !scene.startsWith(QLatin1String("reminder-parent-picker")))
        return;
    auto holder = std::make_shared<ReminderBulkBarScene>(fixture, scene);
    // QML does not take ownership of a registered instance; the shared pointer handed to the
    // fixture below keeps it valid.
    qmlRegisterSingletonInstance("Vantle.Scenes.ReminderBulkBar", 1, 0, "ReminderBulkBarScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "ReminderBulkBarScenes.moc"
