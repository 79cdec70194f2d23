// The Qt Quick Test runner of the event editor: the components and the
// sheet, over the mock services (calendar "Work"), in en_US, with a fixture
// that puts an editor request on the navigation and stores events.
#include "CoreModels/EventDraft.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "support/MockServicesQuickSetup.h"

#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// QML test cases reach the C++ side through the context property `editorFixture`. Its open calls
// store an event in the mock provider where one is needed, then put a sheet request on the
// navigation; isSheetOpen and eventCount let the QML side check the outcome. Provider, clock and
// navigation are looked up again at each call, so the fixture keeps no copy that could go stale.
// The macro at the end supplies main, and Qt Quick Test calls the setup's slot before it loads the
// QML files.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)

namespace {

class EditorFixture : public QObject
{
    Q_OBJECT

public:
    explicit EditorFixture(vantle::test::MockServicesQuickSetup& setup)
        : m_setup(setup)
    { }

    Q_INVOKABLE void openNew() { navigation().setSheet(vantle::SheetRequest::newEvent()); }
    // Stores an event tomorrow at ten and asks to edit it.
    Q_INVOKABLE void openEdit(bool repeating)
    {
        vantle::EventDraft draft;
        draft.title = QStringLiteral("Review");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = calendar().clockNow().addDays(1);
        draft.end = draft.start.addSecs(3600);
        if (repeating)
            draft.recurrence
                = vantle::RecurrenceRule(vantle::RecurrenceRule::Frequency::weekly, 1, {}, vantle::RecurrenceRule::End::never(), false);
        // Waiting here makes the event exist before the sheet is asked to show it, and yields the
        // id, which the draft does not have.
        const vantle::CalendarEvent stored = vantle::test::await(calendar().provider.createEvent(draft));
        navigation().setSheet(vantle::SheetRequest::editEvent(stored.id));
    }
    // A stored rule the editor cannot show: daily on weekdays only.
    Q_INVOKABLE void openFlagged()
    {
        vantle::EventDraft draft;
        draft.title = QStringLiteral("Standup");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = calendar().clockNow().addDays(1);
        draft.end = draft.start.addSecs(900);
        // A daily frequency combined with a weekday list is the special case; openEdit's weekly
        // rule leaves that list empty.
        draft.recurrence = vantle::RecurrenceRule(
            vantle::RecurrenceRule::Frequency::daily, 1, { vantle::Weekday::monday }, vantle::RecurrenceRule::End::never(), true);
        const vantle::CalendarEvent stored = vantle::test::await(calendar().provider.createEvent(draft));
        navigation().setSheet(vantle::SheetRequest::editEvent(stored.id));
    }
    // An event with an organizer and `count` attendees with long names.
    Q_INVOKABLE void openWithAttendees(int count)
    {
        vantle::EventDraft draft;
        draft.title = QStringLiteral("Review");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = calendar().clockNow().addDays(1);
        draft.end = draft.start.addSecs(3600);
        // Created from a draft first to obtain an id. Organizer and attendees are then added to
        // this local copy, which storeEvent must hand back before the request is set.
        vantle::CalendarEvent stored = vantle::test::await(calendar().provider.createEvent(draft));
        vantle::Participant organizer;
        organizer.email = QStringLiteral("organizer@example.org");
        stored.organizer = organizer;
        for (int i = 0; i < count; ++i) {
            vantle::Participant attendee;
            attendee.name = QStringLiteral("Attendee number %1 with a rather long name").arg(i + 1);
            attendee.status = vantle::Participant::Status::accepted;
            stored.attendees << attendee;
        }
        calendar().provider.storeEvent(stored);
        navigation().setSheet(vantle::SheetRequest::editEvent(stored.id));
    }
    Q_INVOKABLE [[nodiscard]] bool isSheetOpen() const { return navigation().sheet().has_value(); }
    Q_INVOKABLE [[nodiscard]] int eventCount() const
    {
        const QDateTime now = calendar().clockNow();
        // Counts what the provider returns from a year before to a year after the fixture's clock.
        // The events stored above start a day after that clock, so they fall inside.
        return int(vantle::test::await(calendar().provider.events(now.addYears(-1), now.addYears(1), std::nullopt)).size());
    }

private:
    struct Calendar {
        vantle::MockCalendarProvider& provider;
        std::shared_ptr<vantle::FixedClock> clock;
        [[nodiscard]] QDateTime clockNow() const { return clock->now(); }
    };
    [[nodiscard]] Calendar calendar() const { return { *m_setup.harness().calendar, m_setup.harness().clock }; }
    [[nodiscard]] vantle::NavigationModel& navigation() const { return *vantle::NavigationSingleton::instance()->model(); }

    vantle::test::MockServicesQuickSetup& m_setup;
};

class EventEditorQuickSetup : public vantle::test::MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    // The base prepares the engine first. The property has to be in the root context before a test
    // file is loaded, or its bindings to `editorFixture` would not resolve.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        vantle::test::MockServicesQuickSetup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("editorFixture"), &m_fixture);
    }

private:
    // Passing *this this early is fine because the constructor just keeps the reference.
    EditorFixture m_fixture { *this };
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(eventeditor, EventEditorQuickSetup)

#include "EventEditorQuickTestMain.moc"
#include "moc_MockServicesQuickSetup.cpp"
