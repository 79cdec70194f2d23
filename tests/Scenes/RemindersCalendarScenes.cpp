/*
 * Prepares a table of chip looks for five fixed reminders, so that styles and states can be
 * compared side by side. Everything is computed once in the constructor from fixed lists, dates
 * and a fixed now, and stored as plain maps that QML reads through a singleton. No provider, host
 * or controller takes part, so the table does not change while a scene runs.
 */
#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/RemindersCalendar/ReminderChipLook.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QObject>
#include <QQmlEngine>
#include <QTimeZone>
#include <QVariantList>

namespace vantle {

namespace {

// The reminders calendar's chips over fixed reminders in two lists, on a
// fixed Tuesday morning, so each style and state can be looked at.
class RemindersCalendarScene : public QObject
{
    Q_OBJECT
    // Rows of looks: each row is one reminder in line, lane, block and card style.
    Q_PROPERTY(QVariantList chipRows READ chipRows CONSTANT FINAL)

public:
    // The drag scene builds its chip rows from the same values in its own code, so a change here
    // does not reach that one.
    RemindersCalendarScene()
    {
        const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
        const QDate day(2026, 3, 10);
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
        // Deliberately short of a full colour value, which lets the "long" reminder show the chips
        // without a usable list colour.
        broken.colorHex = QStringLiteral("#12");
        const QList<CalendarSummary> lists { work, home, broken };

        struct Made {
            Reminder reminder;
            bool overdue;
        };
        QList<Made> made;
        // The caller decides what counts as overdue; nothing here compares due with now. The
        // dentist at 11:30 is completed and the invoice at 8:00 is overdue, so each state appears
        // in a row of its own.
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
        add("standup", "Prepare the standup notes", "work", ReminderDue::dateTime(at(QTime(10, 0))), ReminderDue::dateTime(at(QTime(9, 0))),
            true, false, false);
        add("plants", "Water the plants", "home", ReminderDue::date(LocalDate { 2026, 3, 10 }), std::nullopt, false, false, false);
        add("invoice", "Pay the invoice", "work", ReminderDue::dateTime(at(QTime(8, 0))), std::nullopt, false, false, true);
        add("dentist", "Call the dentist", "home", ReminderDue::dateTime(at(QTime(11, 30))), std::nullopt, false, true, false);
        add("long", "Send the quarterly report to everyone on the finance team before the Friday review meeting", "broken",
            ReminderDue::dateTime(at(QTime(14, 0))), ReminderDue::dateTime(at(QTime(13, 0))), true, false, false);

        for (const Made& m : made) {
            QVariantList row;
            // The order of the styles is the order of the columns, so QML can rely on index 0
            // being the line and index 3 the card.
            for (const ReminderChipStyle style : { ReminderChipStyle::line(true), ReminderChipStyle::laneChip(),
                     ReminderChipStyle::block(false), ReminderChipStyle::card() })
                row.append(ReminderChipLook::of(m.reminder, style, lists, m.overdue, calendar, now).toVariantMap());
            // Wrapped so that append adds the row as one element. A bare QVariantList would be
            // merged into the outer list and the row borders would be lost.
            m_chipRows.append(QVariant(row));
        }
    }

    [[nodiscard]] QVariantList chipRows() const { return m_chipRows; }

private:
    QVariantList m_chipRows;
};

// Matches by prefix, so the table is also made for calendar scenes that mainly use another hook's
// data. Main window scenes start differently and are left out.
const SceneHookRegistration remindersCalendarScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("reminders-calendar-")))
        return;
    auto holder = std::make_shared<RemindersCalendarScene>();
    // The month and week scenes register CalendarScene in this same module, so the type name has
    // to stay different from theirs.
    qmlRegisterSingletonInstance("Vantle.Scenes.RemindersCalendar", 1, 0, "RemindersCalendarScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "RemindersCalendarScenes.moc"
