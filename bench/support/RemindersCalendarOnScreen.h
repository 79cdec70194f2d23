#pragma once

// The reminders calendar's frame benches share this: the view over the
// tests' recording host in a 1280×800 window (run under scripts/with-x11),
// with the clock at Wednesday 16 December 2026, 10:00 in Berlin, weeks from
// Monday, three lists and 200 reminders, every other one timed. Only the
// range, the time slots and the reminders' days and times differ.

#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/RemindersCalendar/ReminderDayDrag.h"
#include "FeatureUI/RemindersCalendar/RemindersCalendarController.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FrameWindow.h"
#include "Platform/Clock.h"
#include "Theming/Theme.h"
#include "support/RecordingCalendarHost.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QTimeZone>

#include <functional>

namespace vantle::bench {

struct RemindersCalendarOnScreen {
    struct Setup {
        QString range; // "month" or "week"
        bool timeSlots = false;
        // Reminder i's day, and the time of the odd (timed) ones.
        std::function<QDate(int)> day;
        std::function<QTime(int)> time;
        QString url; // the view's name in errors and the engine's cache
        // Holds once the view has what the bench needs (none: at once).
        std::function<bool(const RemindersCalendarOnScreen&)> ready;
        int count = 200;
    };

    test::ServicesHarness harness;
    PinnedDefaultClock pinnedClock { harness.clock };
    const QTimeZone zone { QByteArrayLiteral("Europe/Berlin") };
    test::RecordingCalendarHost host { CalendarHelper(zone, QLocale(QStringLiteral("en_US")), Weekday::monday), at(16, 10) };
    QList<Reminder> reminders;
    FrameWindow display;

    explicit RemindersCalendarOnScreen(const Setup& setup)
    {
        harness.clock->set(at(16, 10));
        Theme::instance()->setEngine(harness.theme.get());
        host.defaults().setString(PreferenceKey::remindersCalendarRange.name, setup.range);
        host.defaults().setBool(PreferenceKey::remindersCalendarTimeSlots.name, setup.timeSlots);
        QList<CalendarSummary> lists;
        for (const char* id : { "home", "work", "errands" }) {
            CalendarSummary list;
            list.id = QString::fromLatin1(id);
            list.title = list.id;
            list.colorHex = QStringLiteral("#0A84FF");
            lists.append(list);
        }
        host.setLists(lists);
        for (int i = 0; i < setup.count; ++i) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r%1").arg(i), std::nullopt };
            reminder.title = QStringLiteral("Reminder %1 with a longer title").arg(i);
            reminder.listID = lists.at(i % 3).id;
            const QDate day = setup.day(i);
            reminder.due = i % 2 ? ReminderDue::dateTime(QDateTime(day, setup.time(i), zone).toUTC())
                                 : ReminderDue::date({ day.year(), day.month(), day.day() });
            reminders.append(reminder);
        }
        host.setReminders(reminders);
        QQuickItem* view
            = display.load("import QtQuick\nimport Vantle.RemindersCalendar\nRemindersCalendarView {}", setup.url, QSizeF(1280, 800));
        view->setProperty("host", QVariant::fromValue(static_cast<RemindersCalendarHost*>(&host)));
        display.show(QSize(1280, 800), setup.ready ? std::function<bool()>([&] { return setup.ready(*this); }) : std::function<bool()>());
        // The cells, lanes and chips settle over a few frames.
        test::spinFor(500);
        display.frames.start();
        display.frames.waitForFrame();
    }

    // Day `day` of December 2026 at `hour` in Berlin, in UTC.
    [[nodiscard]] QDateTime at(int day, int hour) const { return QDateTime(QDate(2026, 12, day), QTime(hour, 0), zone).toUTC(); }
    [[nodiscard]] RemindersCalendarController* controller() const
    {
        return display.view->property("controller").value<RemindersCalendarController*>();
    }
    [[nodiscard]] ReminderDayDrag* dayDrag() const { return display.view->property("dayDrag").value<ReminderDayDrag*>(); }
    // The view's item named `name` (the grids' cells and columns are its items, not its QObject children).
    // How many of the view's items have names starting with `prefix`.
    [[nodiscard]] int itemsNamed(const QString& prefix) const
    {
        const std::function<int(QQuickItem*)> count = [&](QQuickItem* each) {
            int found = each->objectName().startsWith(prefix) ? 1 : 0;
            for (QQuickItem* child : each->childItems())
                found += count(child);
            return found;
        };
        return count(qobject_cast<QQuickItem*>(display.view.get()));
    }
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* each) -> QQuickItem* {
            if (each->objectName() == name)
                return each;
            for (QQuickItem* child : each->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        return find(qobject_cast<QQuickItem*>(display.view.get()));
    }
};

} // namespace vantle::bench
