/*
 * Shows one event in the event inspector for scenes named "event-inspector-...". The constructor
 * fills an event according to the scene name, stores it in the fixture's calendar, then points an
 * inspector model at its key and waits for it to load. QML reads the model and the same key from
 * the registered singleton. The missing scene skips the storing, so its key leads to no event.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/CalendarEvent.h"
#include "FeatureUI/EventInspector/EventInspectorModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "support/TestSupport.h"

#include <QQmlEngine>

namespace vantle {

namespace {

Participant eventInspectorScenePerson(const QString& name, Participant::Status status)
{
    Participant p;
    p.name = name;
    p.email = name.toLower().replace(u' ', u'.') + QStringLiteral("@example.com");
    p.status = status;
    return p;
}

// The event an inspector scene shows, stored in the mock calendar as an
// invitation brings it, and the inspector over it.
class EventInspectorScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::EventInspectorModel* inspector READ inspector CONSTANT FINAL)
    Q_PROPERTY(QString itemKey READ itemKey CONSTANT FINAL)

public:
    EventInspectorScene(SceneFixture& fixture, const QString& scene)
    {
        const QDateTime now = fixture.clock()->now();
        const QList<CalendarSummary> calendars = test::await(fixture.sharedCalendars()->calendars());
        CalendarEvent event;
        event.id = EventID { QStringLiteral("scene-inspected-%1").arg(scene), std::nullopt, std::nullopt };
        // An empty calendar list gives an empty calendar id instead of a call to first(), which
        // needs at least one element.
        event.calendarID = calendars.isEmpty() ? QString() : calendars.first().id;
        event.title = QStringLiteral("Design review");
        // Times hang on the fixture's clock: at 10:00 the event would run from 10:25 to 11:10.
        event.start = now.addSecs(25 * 60);
        event.end = event.start.addSecs(45 * 60);
        const bool minimal = scene == QLatin1String("event-inspector-minimal");
        const bool longScene = scene == QLatin1String("event-inspector-long");
        // The minimal scene keeps just the id, calendar, title and times set above.
        if (!minimal) {
            event.location = QStringLiteral("Room 4.12, Harbour Building");
            // Pinned to another zone: the rows read its clock and the zone row names it.
            event.timeZoneIdentifier = QStringLiteral("America/New_York");
            event.url = QUrl(QStringLiteral("https://example.com/reviews/q4"));
            event.notes = QStringLiteral("Walk through the new onboarding flow.\nJoin: https://zoom.us/j/5551234567");
            event.organizer = eventInspectorScenePerson(QStringLiteral("Maya Lindqvist"), Participant::Status::accepted);
            event.attendees = { eventInspectorScenePerson(QStringLiteral("Sam Okafor"), Participant::Status::accepted),
                eventInspectorScenePerson(QStringLiteral("Lena Brandt"), Participant::Status::tentative),
                eventInspectorScenePerson(QStringLiteral("Jonas Weber"), Participant::Status::declined),
                eventInspectorScenePerson(QStringLiteral("Priya Raman"), Participant::Status::pending) };
        }
        if (longScene) {
            event.title = QStringLiteral("Quarterly planning for the platform, design and support teams with every stakeholder "
                                         "who asked to be there");
            // The long scene has passed through the block above, so it keeps that location, zone,
            // link and organizer and replaces title, guests and notes.
            event.attendees.clear();
            // i % 8 walks the status values 0 to 7 five times over the 40 guests, so guests 1 and
            // 9 share a status. The cast relies on the enumerators covering that range.
            for (int i = 0; i < 40; ++i)
                event.attendees.append(eventInspectorScenePerson(
                    QStringLiteral("Guest Number %1 With A Rather Long Name").arg(i + 1), Participant::Status(i % 8)));
            QString notes;
            // Each point ends in a space and not a line break, so the notes form one long
            // paragraph that has to wrap.
            for (int i = 0; i < 30; ++i)
                notes += QStringLiteral("Point %1: go through the open questions and write down who follows up on each. ").arg(i + 1);
            event.notes = notes;
        }
        // A weekly rule without an end makes the deletion concern a repeating event.
        if (scene == QLatin1String("event-inspector-delete"))
            event.recurrence = RecurrenceRule(RecurrenceRule::Frequency::weekly, 1, {}, RecurrenceRule::End::never(), false);
        const bool missing = scene == QLatin1String("event-inspector-missing");
        if (!missing)
            fixture.sharedCalendars()->storeEvent(event);
        m_key = missing ? QStringLiteral("scene-missing-event") : event.id.storageKey();

        EventInspectorModel::Seams seams;
        seams.calendar = fixture.sharedCalendars();
        seams.clock = fixture.clock();
        seams.calendarHelper = CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
        seams.calendarAppAvailable = !minimal;
        // Accepts an action and returns no outcome without running it, so whatever the inspector
        // sends this way leaves the calendar unchanged.
        seams.perform = [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return std::nullopt; };
        m_inspector = std::make_unique<EventInspectorModel>(seams, NavigationSingleton::instance()->model());
        // The unique_ptr owns the model. Explicit C++ ownership keeps the QML engine from ever
        // deleting it as well.
        QQmlEngine::setObjectOwnership(m_inspector.get(), QQmlEngine::CppOwnership);
        m_inspector->setItemKey(m_key);
        // Loading may finish after setItemKey() returns, so the event loop runs until the event is
        // there. The delete steps below depend on it being loaded.
        test::spinUntil([this] { return m_inspector->hasEvent(); }, 2000);
        if (scene == QLatin1String("event-inspector-delete")) {
            // Request and confirmation both happen before the constructor returns, so the scene
            // opens with the deletion already confirmed.
            m_inspector->requestDelete();
            m_inspector->confirmDelete();
        }
    }

    [[nodiscard]] EventInspectorModel* inspector() const { return m_inspector.get(); }
    [[nodiscard]] QString itemKey() const { return m_key; }

private:
    QString m_key;
    std::unique_ptr<EventInspectorModel> m_inspector;
};

const SceneHookRegistration eventInspectorScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("event-inspector-")))
        return;
    auto holder = std::make_shared<EventInspectorScene>(fixture, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.EventInspector", 1, 0, "EventInspectorScene", holder.get());
    // Shares ownership with the fixture, since the registration alone would not keep the scene
    // alive past this hook.
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "EventInspectorScenes.moc"
