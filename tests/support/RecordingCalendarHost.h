/*
 * Stands in for the host behind the reminders calendar: the getters answer from values a test
 * sets, and what the calendar asks for goes into lists the test reads back. The setters and
 * setAnchor store first and emit changed() after, so a listener that reads back sees the new
 * value. The other requests are only recorded: completing or moving a reminder leaves reminders()
 * as it was until the test sets it.
 */
#pragma once

#include "FeatureUI/RemindersCalendar/RemindersCalendarHost.h"
#include "Platform/UserDefaults.h"

#include <QTemporaryDir>

#include <memory>

namespace vantle::test {

// A reminders-calendar host that holds its values in the open and records
// every call the calendar makes, over user defaults in a temporary folder.
class RecordingCalendarHost final : public RemindersCalendarHost
{
public:
    struct Create {
        std::optional<ReminderDue> start;
        ReminderDue due;
    };
    struct Reschedule {
        ReminderID id;
        ReminderDraft draft;
    };

    explicit RecordingCalendarHost(CalendarHelper calendar, QDateTime anchor, QObject* parent = nullptr)
        : RemindersCalendarHost(parent)
        , m_calendar(std::move(calendar))
        , m_anchor(std::move(anchor))
        , m_defaults(std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("defaults.json"))))
    { }

    [[nodiscard]] QList<Reminder> reminders() const override { return m_reminders; }
    [[nodiscard]] QList<CalendarSummary> lists() const override { return m_lists; }
    [[nodiscard]] CalendarHelper calendar() const override { return m_calendar; }
    [[nodiscard]] std::optional<ReminderID> selectedID() const override { return m_selected; }
    [[nodiscard]] QDateTime anchor() const override { return m_anchor; }
    // Unlike the other requests, this one also takes effect. Nothing compares old and new, so
    // setting the same anchor twice leaves two entries and emits twice.
    void setAnchor(const QDateTime& anchor) override
    {
        anchors.append(anchor);
        m_anchor = anchor;
        emit changed();
    }
    // Only the identifier counts, not the due date: a reminder due yesterday is not overdue until
    // a test lists it.
    [[nodiscard]] bool isOverdue(const Reminder& reminder) const override
    {
        return overdueIDs.contains(reminder.id.calendarItemIdentifier);
    }
    [[nodiscard]] int durationMinutes(const ReminderID&) const override { return estimateMinutes; }
    [[nodiscard]] AllDayReminderOrder* allDayOrder() const override { return order; }
    [[nodiscard]] UserDefaults& defaults() const override { return *m_defaults; }

    void edit(const ReminderID& id) override { edits.append(id); }
    void create(const std::optional<ReminderDue>& start, const ReminderDue& due) override { creates.append({ start, due }); }
    void toggleCompleted(const Reminder& reminder) override { toggles.append(reminder.id); }
    void reschedule(const ReminderID& id, const ReminderDraft& draft) override { reschedules.append({ id, draft }); }
    void openContextMenu(const ReminderID& id, QObject*, double, double) override { menus.append(id); }

    void setReminders(QList<Reminder> reminders)
    {
        m_reminders = std::move(reminders);
        emit changed();
    }
    void setLists(QList<CalendarSummary> lists)
    {
        m_lists = std::move(lists);
        emit changed();
    }
    void setSelected(std::optional<ReminderID> id)
    {
        m_selected = std::move(id);
        emit changed();
    }
    void setCalendar(CalendarHelper calendar)
    {
        m_calendar = std::move(calendar);
        emit changed();
    }

    // Not owned, and null unless a test sets it. This field and the next two are plain values:
    // changing one emits nothing.
    AllDayReminderOrder* order = nullptr;
    QStringList overdueIDs;
    int estimateMinutes = 30;
    QList<QDateTime> anchors;
    QList<ReminderID> edits;
    QList<Create> creates;
    QList<ReminderID> toggles;
    QList<Reschedule> reschedules;
    QList<ReminderID> menus;

private:
    // Must stay declared before m_defaults, whose file path comes from it; being destroyed later,
    // it also removes the folder only once the store is gone.
    QTemporaryDir m_folder;
    CalendarHelper m_calendar;
    QDateTime m_anchor;
    std::unique_ptr<UserDefaults> m_defaults;
    QList<Reminder> m_reminders;
    QList<CalendarSummary> m_lists;
    std::optional<ReminderID> m_selected;
};

} // namespace vantle::test
