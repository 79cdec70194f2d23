/*
 * Builds a ReminderEditorModel on the test harness and gives tests short, blocking helpers to seed
 * reminders and read them back. open() puts the request on the navigation, fills an environment
 * from the harness and, unless told otherwise, waits until load() has finished. The editor gets
 * services, defaults and navigation as raw pointers into the fixture, so the fixture must outlive
 * the editor it returns. Clock, defaults and failures that load() should see have to be set before
 * open().
 */
#pragma once

#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/UserDefaults.h"
#include "support/ServicesHarness.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace vantle::test {

// One editor over the harness's services (lists "Tasks" list-1 and
// "Errands" list-2), in Berlin with an English locale, at a clock the test
// sets; the navigation shows the editor's request.
struct ReminderEditorFixture {
    ServicesHarness harness;
    NavigationModel navigation;

    static CalendarHelper berlin()
    {
        return { QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday };
    }
    static QDateTime at(int y, int m, int d, int h = 0, int min = 0)
    {
        return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone("Europe/Berlin"));
    }

    // Pass loaded as false to get the model in its state before load(), for tests that act on it
    // too early or call load() themselves.
    std::unique_ptr<ReminderEditorModel> open(SheetRequest request, bool loaded = true)
    {
        // The navigation gets its copy first because the request is moved into the model below. A
        // later empty navigation.sheet() then means that the editor has closed the sheet.
        navigation.setSheet(request);
        ReminderEditorModel::Environment env;
        env.services = harness.services.get();
        env.navigation = &navigation;
        env.defaults = harness.defaults.get();
        // The clock is asked on each call, so a test can set it again after the editor is open.
        env.now = [clock = harness.clock] { return clock->now(); };
        env.calendar = [] { return berlin(); };
        auto editor = std::make_unique<ReminderEditorModel>(std::move(env), std::move(request));
        // With animations off a save closes the sheet without the burst; a test that wants the
        // burst turns them back on.
        editor->setMicroAnimations(false);
        if (loaded)
            QCoro::waitFor(editor->load());
        return editor;
    }
    std::unique_ptr<ReminderEditorModel> openNew(std::optional<ReminderDraft> prefill = std::nullopt)
    {
        return open(SheetRequest::newReminder(std::move(prefill)));
    }

    // Blocks until the provider has answered, so the returned reminder carries the id that later
    // calls need.
    Reminder store(ReminderDraft draft) { return QCoro::waitFor(harness.reminders->createReminder(draft)); }
    Reminder store(const QString& title, const QString& listID = QStringLiteral("list-1"), QStringList tags = {},
        std::optional<ReminderID> parent = std::nullopt)
    {
        ReminderDraft draft;
        draft.title = title;
        draft.listID = listID;
        draft.tags = std::move(tags);
        draft.parentID = std::move(parent);
        return store(draft);
    }
    QList<Reminder> all() { return QCoro::waitFor(harness.reminders->reminders(ReminderQuery::all(std::nullopt))); }
    std::optional<Reminder> stored(const ReminderID& id) { return QCoro::waitFor(harness.reminders->reminder(id)); }

    // Runs the event loop until the condition holds (a save's task).
    template<class Condition> bool settle(Condition condition) { return QTest::qWaitFor(condition, 5000); }
};

} // namespace vantle::test
