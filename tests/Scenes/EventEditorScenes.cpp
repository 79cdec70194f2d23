#include "CoreModels/EventDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/TestSupport.h"

#include <QTimeZone>

namespace vantle {

namespace {

QDateTime eventEditorSceneTime(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute), QTimeZone("Europe/Berlin"));
}

// The editor sheet's scenes: the request the sheet's model reads when the
// scene makes it. A new event, an edit of a stored one (with location,
// link, notes and a long title), an all-day prefill, and an edit whose
// event is gone.
SheetRequest eventEditorSceneRequest(SceneFixture& fixture, const QString& scene)
{
    MockCalendarProvider& calendars = fixture.calendars();
    // A new event gets the user's default alert, as Settings sets it (the
    // editor reads the user's preferences: the scenes' own config folder).
    static_cast<void>(UserDefaults::standard().remove(QStringLiteral("calendar.defaultAlertMinutes")));
    if (scene == QLatin1String("event-editor-new"))
        UserDefaults::standard().setInteger(QStringLiteral("calendar.defaultAlertMinutes"), 15);
    if (scene == QLatin1String("event-editor-calendar-menu")) {
        test::await(calendars.createCalendar(QStringLiteral("Family")));
        test::await(calendars.createCalendar(QStringLiteral("Work projects and planning")));
    }
    if (scene == QLatin1String("event-editor-edit")) {
        EventDraft draft;
        draft.title = QStringLiteral("Quarterly planning with the design and engineering leads");
        draft.calendarID = QStringLiteral("mock-personal");
        draft.start = eventEditorSceneTime(17, 14);
        draft.end = eventEditorSceneTime(17, 15, 30);
        draft.location = QStringLiteral("Room 4.12, Main Building");
        draft.url = QUrl(QStringLiteral("https://example.org/planning"));
        draft.notes = QStringLiteral("Bring the roadmap draft and last quarter's numbers.");
        draft.availability = EventAvailability::tentative;
        const CalendarEvent stored = test::await(calendars.createEvent(draft));
        return SheetRequest::editEvent(stored.id);
    }
    if (scene == QLatin1String("event-editor-repeat-custom")) {
        // Weekdays only: a daily rule naming days, which the editor cannot show.
        EventDraft draft;
        draft.title = QStringLiteral("Standup");
        draft.calendarID = QStringLiteral("mock-personal");
        draft.start = eventEditorSceneTime(17, 9, 30);
        draft.end = eventEditorSceneTime(17, 9, 45);
        draft.recurrence = RecurrenceRule(RecurrenceRule::Frequency::daily, 1,
            { Weekday::monday, Weekday::tuesday, Weekday::wednesday, Weekday::thursday, Weekday::friday }, RecurrenceRule::End::never(),
            true);
        return SheetRequest::editEvent(test::await(calendars.createEvent(draft)).id);
    }
    if (scene == QLatin1String("event-editor-attendees")) {
        EventDraft draft;
        draft.title = QStringLiteral("Design review");
        draft.calendarID = QStringLiteral("mock-personal");
        draft.start = eventEditorSceneTime(17, 11);
        draft.end = eventEditorSceneTime(17, 12);
        CalendarEvent event = test::await(calendars.createEvent(draft));
        auto person = [](const char* name, const char* email, Participant::Status status) {
            Participant p;
            if (name)
                p.name = QString::fromUtf8(name);
            if (email)
                p.email = QString::fromUtf8(email);
            p.status = status;
            return p;
        };
        event.organizer = person("Amara Okonkwo", "amara@example.org", Participant::Status::accepted);
        event.attendees = {
            *event.organizer,
            person("Bartholomew Fitzgerald-Worthington of the Platform Infrastructure Group", nullptr, Participant::Status::declined),
            person(nullptr, "chen.wei@example.org", Participant::Status::tentative),
            person("Dana Ruiz", nullptr, Participant::Status::pending),
            person("Emil Sørensen", nullptr, Participant::Status::delegated),
            person("Fatima Haddad", nullptr, Participant::Status::completed),
            person("Gus", nullptr, Participant::Status::inProcess),
            person(nullptr, nullptr, Participant::Status::unknown),
        };
        calendars.storeEvent(event);
        return SheetRequest::editEvent(event.id);
    }
    if (scene == QLatin1String("event-editor-unloaded"))
        return SheetRequest::editEvent(EventID { QStringLiteral("scene-missing-event"), std::nullopt, std::nullopt });
    if (scene == QLatin1String("event-editor-allday")) {
        EventDraft draft;
        draft.title = QStringLiteral("Team offsite");
        draft.start = eventEditorSceneTime(18, 0);
        draft.end = eventEditorSceneTime(20, 0);
        draft.isAllDay = true;
        return SheetRequest::newEvent(draft);
    }
    return SheetRequest::newEvent();
}

// The event editor's components read "now" from MinuteClock: the scenes'
// fixed clock (Wednesday, December 16, 10:00 in Berlin), so the strip's now
// line stands at ten.
const SceneHookRegistration eventEditorScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("event-")))
        return;
    fixture.keep(std::make_shared<PinnedDefaultClock>(fixture.clock()));
    if (scene.startsWith(QLatin1String("event-editor-")) && scene != QLatin1String("event-editor-card") && NavigationSingleton::instance())
        NavigationSingleton::instance()->model()->setSheet(eventEditorSceneRequest(fixture, scene));
});

} // namespace

} // namespace vantle
