// The Qt Quick Test runner of the event inspector's views, over the mock
// services, with a fixture that stores events and makes inspector models
// whose calendar application and actions the tests choose.
#include "FeatureUI/EventInspector/EventInspectorModel.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "support/MockServicesQuickSetup.h"
#include "support/TimerWait.h"

#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QTimer>
#include <QtQuickTest>

#include <QCoroSignal>

// These plugins are linked statically. The macros refer to them by symbol, so that the linker
// keeps them and the QML imports can find their modules.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventInspectorPlugin)

namespace {

// The instance behind the QML singleton. The inspector models and the fixture's checks share it,
// so a sheet set by one is seen by the other.
vantle::NavigationModel& navigation()
{
    return *vantle::NavigationSingleton::instance()->model();
}

class InspectorFixture : public QObject
{
    Q_OBJECT

public:
    // Set by EventInspectorQuickSetup once the engine is available. It must be set before a test
    // adds an event or makes an inspector, as both dereference it.
    vantle::test::ServicesHarness* harness = nullptr;

    // {title, minutesAhead, location, url, notes, organizer (bool),
    // attendees (count), recurring (bool: daily), weekly (bool),
    // alertMinutes (one alert that many minutes before)}; returns the storage key.
    Q_INVOKABLE QString addEvent(const QVariantMap& spec)
    {
        vantle::EventDraft draft;
        draft.title = spec.value(QStringLiteral("title"), QStringLiteral("Planning")).toString();
        draft.calendarID = QStringLiteral("cal-1");
        // Relative to the mock clock, not the real time, and 30 minutes ahead unless the test says
        // otherwise.
        draft.start = harness->clock->now().addSecs(60 * spec.value(QStringLiteral("minutesAhead"), 30).toInt());
        draft.end = draft.start.addSecs(3600);
        // An absent key leaves the field unset, which differs from a key given with an empty
        // string.
        if (spec.contains(QStringLiteral("location")))
            draft.location = spec.value(QStringLiteral("location")).toString();
        if (spec.contains(QStringLiteral("url")))
            draft.url = QUrl(spec.value(QStringLiteral("url")).toString());
        if (spec.contains(QStringLiteral("notes")))
            draft.notes = spec.value(QStringLiteral("notes")).toString();
        if (spec.value(QStringLiteral("recurring")).toBool())
            draft.recurrence
                = vantle::RecurrenceRule(vantle::RecurrenceRule::Frequency::daily, 1, {}, vantle::RecurrenceRule::End::never(), false);
        // Comes after the daily rule and replaces it, so weekly wins if a test sets both.
        if (spec.value(QStringLiteral("weekly")).toBool())
            draft.recurrence
                = vantle::RecurrenceRule(vantle::RecurrenceRule::Frequency::weekly, 1, {}, vantle::RecurrenceRule::End::never(), false);
        // Alarm offsets are seconds from the start and negative before it: 10 minutes give -600.
        if (spec.contains(QStringLiteral("alertMinutes")))
            draft.alarms = { vantle::Alarm::relative(-60.0 * spec.value(QStringLiteral("alertMinutes")).toInt()) };
        vantle::CalendarEvent event = vantle::test::await(harness->calendar->createEvent(draft));
        // The mock's drafts carry no people: they come from invitations.
        if (spec.value(QStringLiteral("organizer")).toBool() || spec.value(QStringLiteral("attendees")).toInt() > 0) {
            if (spec.value(QStringLiteral("organizer")).toBool())
                event.organizer = person(QStringLiteral("Olga Organizer"), vantle::Participant::Status::accepted);
            // The statuses go round after eight guests, so Guest 1 and Guest 9 have the same one.
            for (int i = 0; i < spec.value(QStringLiteral("attendees")).toInt(); ++i)
                event.attendees.append(person(QStringLiteral("Guest %1").arg(i + 1), vantle::Participant::Status(i % 8)));
            // The event already has its id from createEvent. Storing it again with its people
            // keeps that id, so the key returned below still fits.
            harness->calendar->storeEvent(event);
        }
        return event.id.storageKey();
    }
    // An inspector over the mock store whose actions this fixture answers.
    Q_INVOKABLE QObject* makeInspector(bool calendarApp)
    {
        vantle::EventInspectorModel::Seams seams;
        seams.calendar = harness->calendar;
        seams.clock = harness->clock;
        seams.calendarHelper = vantle::CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), vantle::Weekday::sunday);
        seams.calendarAppAvailable = calendarApp;
        // This closure and the next refer to the fixture, so it has to outlive the models it
        // makes.
        seams.openCalendarApp = [this] { ++m_calendarOpened; };
        seams.perform = [this](vantle::Action action) -> QCoro::Task<std::optional<vantle::ActionOutcome>> {
            // Recorded before any wait, so performedCount rises even while actions are held.
            m_performed.append(action);
            if (m_holding) {
                auto released = vantle::test::nextTimeout(&m_gate);
                co_await std::move(released);
            }
            // The inspector gets no outcome for any action here, so what these tests can check is
            // that it asked, and how it looks while waiting.
            co_return std::nullopt;
        };
        auto* model = new vantle::EventInspectorModel(seams, &navigation());
        // The model is made without a parent. The QML engine's garbage collector deletes it once
        // no script refers to it any longer.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
        return model;
    }
    // Letting go starts a zero timer, whose timeout resumes the actions already waiting. Later
    // actions do not wait at all, because the flag is cleared first.
    Q_INVOKABLE void holdActions(bool hold)
    {
        m_holding = hold;
        if (!hold) {
            m_gate.setSingleShot(true);
            m_gate.start(0);
        }
    }
    Q_INVOKABLE [[nodiscard]] int performedCount() const { return int(m_performed.size()); }
    Q_INVOKABLE [[nodiscard]] int calendarOpened() const { return m_calendarOpened; }
    // Clears the records and the shared navigation between tests. Stored events and the hold are
    // left as they are.
    Q_INVOKABLE void reset()
    {
        m_performed.clear();
        m_calendarOpened = 0;
        navigation().setSheet(std::nullopt);
        navigation().setSelection(std::nullopt);
    }
    // The key must be one that addEvent returned, since the parsed id is dereferenced unchecked.
    // Sheet and selection are both set, so a test can watch what closing does to each.
    Q_INVOKABLE void showDetails(const QString& key)
    {
        const std::optional<vantle::EventID> id = vantle::EventID::fromStorageKey(key);
        navigation().setSheet(vantle::SheetRequest::eventDetails(*id));
        navigation().setSelection(vantle::ItemSelection::event(*id));
    }
    Q_INVOKABLE [[nodiscard]] bool hasSheet() const { return navigation().sheet().has_value(); }
    // True for an edit sheet of any event. The sheet is tested first, as there is no value to look
    // into without one.
    Q_INVOKABLE [[nodiscard]] bool editRequested() const
    {
        return navigation().sheet() && std::holds_alternative<vantle::SheetRequest::EditEvent>(navigation().sheet()->value);
    }

private:
    static vantle::Participant person(const QString& name, vantle::Participant::Status status)
    {
        vantle::Participant p;
        p.name = name;
        p.status = status;
        return p;
    }

    QList<vantle::Action> m_performed;
    int m_calendarOpened = 0;
    bool m_holding = false;
    QTimer m_gate;
};

class EventInspectorQuickSetup : public vantle::test::MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    // Qt Quick Test calls this slot by name when an engine is ready. The base class runs first, so
    // that its services are in place before the fixture takes hold of the harness.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        vantle::test::MockServicesQuickSetup::qmlEngineAvailable(engine);
        m_fixture.harness = &harness();
        // The tests reach the fixture under this name. The context does not take ownership, so the
        // fixture stays a plain member.
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &m_fixture);
    }

private:
    InspectorFixture m_fixture;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(eventinspector, EventInspectorQuickSetup)

#include "EventInspectorQuickTestMain.moc"
#include "moc_MockServicesQuickSetup.cpp"
