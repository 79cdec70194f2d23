// The Qt Quick Test runner of the calendar page: every engine gets the theme,
// the symbols and a service container over the mocks (with one event today
// and one indexed event) installed before a test file loads.
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/SearchIndexStore.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AgendaPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CalendarPlugin)

namespace {

// What the test files read of the navigation model that QML does not show.
class CalendarProbe : public QObject
{
    Q_OBJECT

public:
    CalendarProbe(vantle::NavigationModel& navigation, vantle::test::ServicesHarness& harness)
        : m_navigation(navigation)
        , m_harness(harness)
    { }

    // "editEvent", "eventDetails", "newEvent", "other" or "" for none.
    Q_INVOKABLE QString sheetKind() const
    {
        const auto& sheet = m_navigation.sheet();
        if (!sheet)
            return {};
        if (std::get_if<vantle::SheetRequest::EditEvent>(&sheet->value))
            return QStringLiteral("editEvent");
        if (std::get_if<vantle::SheetRequest::EventDetails>(&sheet->value))
            return QStringLiteral("eventDetails");
        if (std::get_if<vantle::SheetRequest::NewEvent>(&sheet->value))
            return QStringLiteral("newEvent");
        return QStringLiteral("other");
    }
    Q_INVOKABLE void setPreference(const QString& key, int value) { vantle::UserDefaults::standard().setInteger(key, value); }
    Q_INVOKABLE double preference(const QString& key) const { return vantle::UserDefaults::standard().doubleValue(key).valueOr(-1); }
    // Stores an event in calendar "Work" (daily when `repeating`) and returns its key.
    Q_INVOKABLE QString addEvent(const QString& title, const QDateTime& start, const QDateTime& end, bool repeating)
    {
        vantle::EventDraft draft;
        draft.title = title;
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = start;
        draft.end = end;
        if (repeating)
            draft.recurrence = vantle::RecurrenceRule {};
        return vantle::test::await(m_harness.calendar->createEvent(draft)).id.storageKey();
    }
    // The stored start of the event under `key`; invalid once it is gone.
    // The fixture's "now".
    Q_INVOKABLE QDateTime now() const { return m_harness.clock->now(); }
    Q_INVOKABLE QDateTime startOf(const QString& key) const
    {
        const auto id = vantle::EventID::fromStorageKey(key);
        const auto event = id ? vantle::test::await(m_harness.calendar->event(*id)) : std::nullopt;
        return event ? event->start : QDateTime();
    }
    Q_INVOKABLE QStringList calendarCalls() const { return m_harness.calendar->recordedCalls(); }
    Q_INVOKABLE void removeEvent(const QString& key)
    {
        if (const auto id = vantle::EventID::fromStorageKey(key))
            vantle::test::await(m_harness.calendar->deleteEvent(*id, vantle::EventSpan::futureEvents));
    }
    Q_INVOKABLE void removePreference(const QString& key) { vantle::UserDefaults::standard().remove(key); }
    // The window's look from the real documents, light or dark.
    Q_INVOKABLE void setThemeMode(const QString& mode)
    {
        vantle::Theme::instance()->setEngine(m_harness.theme.get());
        m_harness.theme->setModeText(mode);
    }
    Q_INVOKABLE void reset()
    {
        m_navigation.setSheet(std::nullopt);
        m_navigation.setSelection(std::nullopt);
    }

private:
    vantle::NavigationModel& m_navigation;
    vantle::test::ServicesHarness& m_harness;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_xdg = std::make_unique<vantle::test::TemporaryXdg>();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        static_cast<void>(vantle::Theme::instance());
        if (m_harness)
            return;
        m_harness = std::make_unique<vantle::test::ServicesHarness>();
        // The pages' "now" is the harness's clock, the one the fixture's
        // events are placed by: early on a Wednesday two weeks after the
        // harness's own sample items, so the week shown holds only this
        // file's. (The all-day band's drag case fails once the clock reads
        // 09:00 or later: the morning keeps it to what it was written for.)
        m_harness->clock->set(QDateTime(QDate(2026, 12, 30), QTime(6, 0), Qt::UTC));
        m_pinnedClock.emplace(m_harness->clock);
        const QDateTime now = m_harness->clock->now();
        vantle::EventDraft draft;
        draft.title = QStringLiteral("Planning review");
        draft.calendarID = QStringLiteral("cal-1");
        draft.start = now.addSecs(3600);
        draft.end = now.addSecs(7200);
        const vantle::CalendarEvent created = vantle::test::await(m_harness->calendar->createEvent(draft));
        const vantle::SearchDocument document { { vantle::ItemKind::event, created.id.storageKey() }, created.title,
            QStringLiteral("Roadmap and hiring"), QStringLiteral("Work"), created.start, created.end, now };
        vantle::test::await(m_harness->givenSearchIndex->upsert({ document }));
        m_navigation = std::make_unique<vantle::NavigationModel>([clock = m_harness->clock] { return clock->now(); });
        vantle::ServicesSingleton::install(m_harness->services.get());
        vantle::NavigationSingleton::install(m_navigation.get());
        m_probe = std::make_unique<CalendarProbe>(*m_navigation, *m_harness);
        qmlRegisterSingletonInstance("Vantle.CalendarTest", 1, 0, "Probe", m_probe.get());
    }
    void cleanupTestCase()
    {
        // The test files' page models are gone; let their woken watches end.
        vantle::test::deliverPostedWork();
        m_probe.reset();
        m_pinnedClock.reset();
        vantle::Theme::instance()->setEngine(nullptr);
        vantle::ServicesSingleton::install(nullptr);
        vantle::NavigationSingleton::install(nullptr);
    }

private:
    std::unique_ptr<vantle::test::TemporaryXdg> m_xdg;
    std::unique_ptr<vantle::test::ServicesHarness> m_harness;
    std::unique_ptr<vantle::NavigationModel> m_navigation;
    std::unique_ptr<CalendarProbe> m_probe;
    std::optional<vantle::PinnedDefaultClock> m_pinnedClock;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(calendar, Setup)

#include "CalendarQuickTestMain.moc"
