/*
 * Builds two independent sets of data for the drag scenes, both on Tuesday 10 March 2026. The
 * first turns five reminders into rows of ready-made chip looks, computed once in the constructor.
 * The second is a live week: a recording host holds lists and reminders, a controller reads from
 * it with a standing clock, and the day drag and the chip looks both work through that one
 * controller. QML reaches all of it through a singleton that the fixture keeps alive.
 */
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLooks.h"
#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/Clock.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/FakeFocusTimeline.h"
#include "support/RecordingCalendarHost.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimeZone>
#include <QVariantList>

namespace vantle {

namespace {

// The reminders calendar's chips over fixed reminders in two lists, on a
// fixed Tuesday morning, so each style and state can be looked at.
class RemindersCalendarDragScene : public QObject
{
    Q_OBJECT
    // Rows of looks: each row is one reminder in line, lane, block and card style.
    Q_PROPERTY(QVariantList chipRows READ chipRows CONSTANT FINAL)
    // A week of the calendar over a recording host, on a clock that stands still, for the drags.
    Q_PROPERTY(vantle::RemindersCalendarController* controller READ controller CONSTANT FINAL)
    Q_PROPERTY(vantle::ReminderDayDrag* dayDrag READ dayDrag CONSTANT FINAL)
    Q_PROPERTY(vantle::ReminderChipLooks* looks READ looks CONSTANT FINAL)

public:
    RemindersCalendarDragScene()
    {
        const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
        const QDate day(2026, 3, 10);
        // Times are built in the calendar's own zone, so 9:30 here is 9:30 in Berlin whatever zone
        // the machine runs in.
        const auto at = [&](QTime time) { return QDateTime(day, time, calendar.timeZone()); };
        const QDateTime now = at(QTime(9, 30));
        CalendarSummary work;
        work.id = QStringLiteral("work");
        work.title = QStringLiteral("Work");
        work.colorHex = QStringLiteral("#FF9500");
        CalendarSummary home;
        home.id = QStringLiteral("home");
        home.title = QStringLiteral("Home");
        home.colorHex = QStringLiteral("#34C759");
        CalendarSummary broken;
        broken.id = QStringLiteral("broken");
        broken.title = QStringLiteral("Errands");
        // Two digits are too few for a hex colour, so the reminder in this list shows how each
        // style copes with a colour it cannot parse.
        broken.colorHex = QStringLiteral("#12");
        const QList<CalendarSummary> lists { work, home, broken };

        struct Made {
            Reminder reminder;
            bool overdue;
        };
        QList<Made> made;
        // Overdue is passed in by hand and kept beside the reminder, not worked out from due and
        // now. Whoever changes a time has to keep the flag in step: the invoice is due at 8:00,
        // before the 9:30 of now, and is marked overdue.
        const auto add = [&](const QString& id, const QString& title, const QString& list, std::optional<ReminderDue> due,
                             std::optional<ReminderDue> start, bool flagged, bool completed, bool overdue) {
            Reminder r;
            r.id = ReminderID { id, std::nullopt };
            r.title = title;
            r.listID = list;
            r.due = std::move(due);
            r.start = std::move(start);
            r.isFlagged = flagged;
            r.isCompleted = completed;
            made.append({ r, overdue });
        };
        // Start 9:00 and due 10:00 enclose the 9:30 of now, so this one is under way. The others
        // cover a date without a time, an overdue one, a completed one and a title too long for a
        // small chip.
        add("standup", "Prepare the standup notes", "work", ReminderDue::dateTime(at(QTime(10, 0))), ReminderDue::dateTime(at(QTime(9, 0))),
            true, false, false);
        add("plants", "Water the plants", "home", ReminderDue::date(LocalDate { 2026, 3, 10 }), std::nullopt, false, false, false);
        add("invoice", "Pay the invoice", "work", ReminderDue::dateTime(at(QTime(8, 0))), std::nullopt, false, false, true);
        add("dentist", "Call the dentist", "home", ReminderDue::dateTime(at(QTime(11, 30))), std::nullopt, false, true, false);
        add("long", "Send the quarterly report to everyone on the finance team before the Friday review meeting", "broken",
            ReminderDue::dateTime(at(QTime(14, 0))), ReminderDue::dateTime(at(QTime(13, 0))), true, false, false);

        for (const Made& m : made) {
            QVariantList row;
            for (const ReminderChipStyle style : { ReminderChipStyle::line(true), ReminderChipStyle::laneChip(),
                     ReminderChipStyle::block(false), ReminderChipStyle::card() })
                row.append(ReminderChipLook::of(m.reminder, style, lists, m.overdue, calendar, now).toVariantMap());
            // The QVariant wrapper keeps the row together. Appending the bare QVariantList would
            // join its elements to the outer list, giving 20 loose looks instead of five rows of
            // four.
            m_chipRows.append(QVariant(row));
        }
        // The chip rows are finished maps by now, so nothing the week does to its own reminders
        // changes them, even where an id such as "plants" occurs in both.
        prepareWeek(lists, calendar);
    }

    [[nodiscard]] QVariantList chipRows() const { return m_chipRows; }
    [[nodiscard]] RemindersCalendarController* controller() { return &m_controller; }
    [[nodiscard]] ReminderDayDrag* dayDrag() { return &m_dayDrag; }
    [[nodiscard]] ReminderChipLooks* looks() { return &m_looks; }

    // The week's host: a few date-only and timed reminders from Sunday 8 to Saturday 14 March 2026.
    void prepareWeek(const QList<CalendarSummary>& lists, const CalendarHelper& calendar)
    {
        m_host.setCalendar(calendar);
        m_host.defaults().setString(PreferenceKey::remindersCalendarRange.name, QStringLiteral("week"));
        m_host.setAnchor(QDateTime(QDate(2026, 3, 10), QTime(12, 0), calendar.timeZone()));
        m_host.setLists(lists);
        // These reminders have a date but no time and no start. The last argument is the day in
        // March 2026, so 11 means Wednesday the 11th.
        const auto dated = [](const QString& id, const QString& title, const QString& list, int day) {
            Reminder r;
            r.id = ReminderID { id, std::nullopt };
            r.title = title;
            r.listID = list;
            r.due = ReminderDue::date(LocalDate { 2026, 3, day });
            return r;
        };
        // Puts two reminders on Tuesday and one each on Wednesday and Thursday, so a drag can
        // start from a day with several chips or with a single one.
        m_host.setReminders({ dated("plants", "Water the plants", "home", 10), dated("report", "Send the report", "work", 10),
            dated("tickets", "Book train tickets", "work", 11), dated("gift", "Buy a birthday gift", "home", 12) });
        // Both helpers get the same controller, so a drag and the looks of its chips refer to the
        // same host data.
        m_dayDrag.setController(&m_controller);
        // An empty player keeps the drags silent while scenes run.
        m_dayDrag.setCuePlayer([](DragPianoSound::Cue, double) {});
        m_looks.setController(&m_controller);
    }

private:
    QVariantList m_chipRows;
    std::shared_ptr<FixedClock> m_clock
        = std::make_shared<FixedClock>(QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin")));
    std::shared_ptr<test::FakeFocusTimeline> m_timeline = std::make_shared<test::FakeFocusTimeline>();
    test::RecordingCalendarHost m_host { CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::sunday),
        QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("Europe/Berlin")) };
    // Built from the address of m_host and from the two shared pointers, so those members have to
    // stay declared above it. The reverse order of destruction then removes the drag and looks
    // first, the controller next and the host after it.
    RemindersCalendarController m_controller { { &m_host, m_clock, m_timeline } };
    ReminderDayDrag m_dayDrag;
    ReminderChipLooks m_looks;
};

// The prefix also matches scenes that other hooks handle, such as reminders-calendar-month. Each
// hook registers its singleton under a different module or type name, so they can exist side by
// side.
const SceneHookRegistration remindersCalendarDragScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("reminders-calendar-")))
        return;
    // Takes nothing from the fixture: dates and clock are fixed inside the class, so the fixture's
    // time does not shift these chips.
    auto holder = std::make_shared<RemindersCalendarDragScene>();
    qmlRegisterSingletonInstance("Vantle.Scenes.RemindersCalendarDrag", 1, 0, "RemindersCalendarDragScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "RemindersCalendarDragScenes.moc"
