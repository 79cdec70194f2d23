#pragma once

// The reminders page's benches' store: `count` reminders (2,000 unless
// told) in 40 lists over three accounts, with 200 tags (however few the
// reminders), every priority,
// a fifth undated, a quarter completed, a tenth subtasks, loaded into a
// reminders model on a fixed clock.
#include "Actions/Action.h"
#include "Actions/ActionOutcome.h"
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/SettingsStore.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>

namespace vantle::bench {

struct RemindersBenchStore {
    QTemporaryDir folder;
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC));
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(database->writer());
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("preferences.json"));
    std::shared_ptr<MockRemindersProvider> provider;
    std::unique_ptr<RemindersModel> model;

    explicit RemindersBenchStore(int count = 2000)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
        QList<CalendarSummary> lists;
        for (int l = 0; l < 40; ++l) {
            CalendarSummary list;
            list.id = QStringLiteral("list-%1").arg(l);
            list.title = QStringLiteral("List %1").arg((l * 17) % 40);
            list.colorHex = QStringLiteral("#3B82F6");
            list.source = { QStringLiteral("a%1").arg(l % 3), QStringLiteral("Account %1").arg(l % 3) };
            list.allowsContentModifications = true;
            lists.append(list);
        }
        QList<Reminder> reminders;
        const QDateTime now = clock->now();
        for (int i = 0; i < count; ++i) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r-%1").arg(i), std::nullopt };
            reminder.title = QStringLiteral("Task %1").arg((i * 7919) % count);
            reminder.listID = lists.at(i % 40).id;
            if (i % 5 != 0)
                reminder.due = ReminderDue::dateTime(now.addSecs(qint64((i * 104729) % 1209600) - 604800));
            reminder.isCompleted = i % 4 == 0;
            if (reminder.isCompleted)
                reminder.completionDate = now.addDays(-(i % 120));
            reminder.isFlagged = i % 7 == 0;
            reminder.priority = static_cast<ReminderPriority>(i % 4);
            reminder.tags = { QStringLiteral("tag%1").arg(i % 200), QStringLiteral("Tag%1").arg((i * 3) % 200) };
            // A short store still holds all 200 tags: the lists column is the same whatever the count.
            for (int tag = i + count; count < 200 && tag < 200; tag += count)
                reminder.tags << QStringLiteral("tag%1").arg(tag);
            if (i % 10 == 1)
                reminder.parentID = ReminderID { QStringLiteral("r-%1").arg(i - 1), std::nullopt };
            reminders.append(reminder);
        }
        provider = std::make_shared<MockRemindersProvider>(
            ProviderAuthorization::fullAccess, lists, reminders, QStringLiteral("list-0"), clock, calendar);
        model = std::make_unique<RemindersModel>(provider, settings, *defaults, calendar, RemindersModel::Seams { clock, false, nullptr });
        test::await(model->reload());
    }
};

// The main column over the store in the All view (about three quarters of
// the reminders as rows): the page's frame and main column model, performing nothing.
struct RemindersBenchPage {
    RemindersBenchStore store;
    NavigationModel navigation;
    std::unique_ptr<RemindersFrameModel> frame;
    std::unique_ptr<RemindersPageModel> page;

    explicit RemindersBenchPage(int count = 2000)
        : store(count)
    {
        const auto perform = [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; };
        store.model->setSelection(RemindersViewSelection::smart(ReminderSmartView::all));
        frame = std::make_unique<RemindersFrameModel>(std::move(store.model), navigation, *store.defaults, perform);
        page = std::make_unique<RemindersPageModel>(frame.get(), &navigation, perform, [](const Reminder&, bool) { return true; });
    }
};

} // namespace vantle::bench
