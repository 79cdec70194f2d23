// The Qt Quick Test runner of the main window's views: every engine gets the
// theme, the symbol provider, a service container over the mocks, a
// navigation model and ShellTest (Vantle.MainWindowTests), through which the
// tests set the state the views read.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/MainWindow/FocusSwitchController.h"
#include "FeatureUI/ReleaseNotes/WhatsNewCenter.h"
#include "FeatureUI/Services/LinkPolicy.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/UserDefaults.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QLocale>
#include <QObject>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QVariantList>
#include <QtQuickTest>

// Static QML plugins have to be referenced by name, or the linker may drop them and the imports
// fail.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)

namespace vantle {

// Lets QML tests change C++ state through invokable methods and read back what the views
// triggered. The three properties share one notify signal, so code that changes any of the
// counters or the link list must emit countsChanged, or bindings and waiting tests miss it.
class ShellTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int opened READ opened NOTIFY countsChanged)
    Q_PROPERTY(int dismissed READ dismissed NOTIFY countsChanged)
    Q_PROPERTY(QStringList openedLinks READ openedLinks NOTIFY countsChanged)

public:
    ShellTest(test::ServicesHarness& harness, NavigationModel& navigation)
        : m_harness(harness)
        , m_navigation(navigation)
    { }

    [[nodiscard]] int opened() const { return m_opened; }
    [[nodiscard]] int dismissed() const { return m_dismissed; }
    [[nodiscard]] QStringList openedLinks() const { return m_links; }

    // Puts the shared objects back to a known state. One ShellTest serves the whole run, so what
    // one test leaves behind would otherwise reach the next.
    Q_INVOKABLE void reset()
    {
        m_navigation.setSheet(std::nullopt);
        m_navigation.setSelection(std::nullopt);
        m_navigation.setSection(SidebarSection::home);
        m_navigation.setSidebarCollapsed(false);
        m_navigation.setCommandPaletteVisible(false);
        m_navigation.setFocusModeActive(false);
        // Releasing also emits windowMovesReleased, so a fit() still suspended from an earlier
        // test is resumed here.
        holdWindowMoves(false);
        // A fixed date keeps the views independent of the day on which the tests run.
        m_navigation.setFocusedDate(test::utc(2026, 12, 16, 9));
        // The keys are removed, not written, so that readers fall back to their own defaults.
        for (const char* key :
            { "sidebar.hiddenSections", "sidebar.showsSmartViews", "sidebar.smartViewsExpanded", "focus.switchAnimates" })
            UserDefaults::standard().remove(QString::fromLatin1(key));
        m_harness.services->setPendingUndoConflict(std::nullopt);
        WhatsNewCenter& center = m_harness.services->whatsNew();
        center.setQuietVersion(std::nullopt);
        // With both callbacks empty, a test that wants to count them has to call
        // installWhatsNewCallbacks() after reset().
        center.openQuietNotice = nullptr;
        center.dismissQuietNotice = nullptr;
        m_opened = m_dismissed = 0;
        m_links.clear();
        // Collects the links in m_links in place of the opener set before. The lambda captures
        // this, so cleanupTestCase() replaces it before the shell is destroyed.
        LinkPolicy::instance()->setOpener([this](const QUrl& url) {
            m_links << url.toString();
            emit countsChanged();
            return true;
        });
        emit countsChanged();
    }

    // The key is the event's identifier for "eventDetails" and the draft's title for other kinds.
    // An empty kind closes the sheet, and an unknown one opens a new event: ("newEvent", "Lunch")
    // gives a draft titled Lunch.
    Q_INVOKABLE void setSheet(const QString& kind, const QString& key)
    {
        if (kind.isEmpty()) {
            m_navigation.setSheet(std::nullopt);
        } else if (kind == QLatin1String("eventDetails")) {
            m_navigation.setSheet(SheetRequest::eventDetails(EventID { key, std::nullopt, std::nullopt }));
        } else {
            EventDraft draft;
            draft.title = key;
            m_navigation.setSheet(SheetRequest::newEvent(draft));
        }
    }
    Q_INVOKABLE [[nodiscard]] bool hasSheet() const { return m_navigation.sheet().has_value(); }

    // A kind other than the three named here, the empty one included, clears the selection.
    Q_INVOKABLE void select(const QString& kind, const QString& key)
    {
        if (kind == QLatin1String("event"))
            m_navigation.setSelection(ItemSelection::event(EventID { key, std::nullopt, std::nullopt }));
        else if (kind == QLatin1String("reminder"))
            m_navigation.setSelection(ItemSelection::reminder(ReminderID { key, std::nullopt }));
        else if (kind == QLatin1String("note"))
            m_navigation.setSelection(ItemSelection::note(NotesObjectID { key, std::nullopt, std::nullopt }));
        else
            m_navigation.setSelection(std::nullopt);
    }

    // changes: [[field, logged, current], ...]
    Q_INVOKABLE void raiseConflict(const QString& summary, const QVariantList& changes)
    {
        UndoConflict conflict;
        conflict.entryID = 7;
        conflict.summary = summary;
        for (const QVariant& change : changes) {
            const QStringList parts = change.toStringList();
            // value() yields an empty string for a missing part, so ["title", "A"] becomes a
            // change of title from A to an empty current value, not an out-of-range access.
            conflict.changes.append(FieldChange { parts.value(0), parts.value(1), parts.value(2) });
        }
        m_harness.services->setPendingUndoConflict(conflict);
    }
    Q_INVOKABLE [[nodiscard]] bool hasConflict() const { return m_harness.services->pendingUndoConflict().has_value(); }

    // QML passes an empty string to say that there is no quiet version.
    Q_INVOKABLE void setQuietVersion(const QString& version)
    {
        m_harness.services->whatsNew().setQuietVersion(version.isEmpty() ? std::nullopt : std::optional<QString>(version));
    }
    // Installs callbacks that count and clear the notice, as the application's do.
    Q_INVOKABLE void installWhatsNewCallbacks()
    {
        // The lambdas capture the center itself, which belongs to the harness's services, so they
        // stay valid after this method returns.
        WhatsNewCenter& center = m_harness.services->whatsNew();
        center.openQuietNotice = [this, &center] {
            // Counts first, clears the notice next and signals last, so a handler of countsChanged
            // sees the new count and the notice already gone.
            ++m_opened;
            center.setQuietVersion(std::nullopt);
            emit countsChanged();
        };
        center.dismissQuietNotice = [this, &center] {
            ++m_dismissed;
            center.setQuietVersion(std::nullopt);
            emit countsChanged();
        };
    }

    // reset() removes just the four keys it lists. A test that sets another one here has to
    // restore it itself.
    Q_INVOKABLE void setBoolPreference(const QString& key, bool value) { UserDefaults::standard().setBool(key, value); }
    Q_INVOKABLE void setStringPreference(const QString& key, const QString& value) { UserDefaults::standard().setString(key, value); }
    Q_INVOKABLE [[nodiscard]] bool boolPreference(const QString& key) const
    {
        // A key that was never stored reads as true, so a result of false proves that false was
        // written, while true may mean either.
        return UserDefaults::standard().boolValue(key).valueOr(true);
    }
    // reset() does not restore the mode, so it carries over into the next test.
    Q_INVOKABLE void setThemeMode(const QString& mode) { m_harness.theme->setModeText(mode); }
    // Holds the window's moves between its frames until released, so a test
    // can act while a focus switch waits for the window.
    Q_INVOKABLE void holdWindowMoves(bool hold)
    {
        // The flag changes before the signal goes out, so code resumed by the signal already sees
        // the moves as released.
        m_holdsWindowMoves = hold;
        if (!hold)
            emit windowMovesReleased();
    }
    [[nodiscard]] bool holdsWindowMoves() const { return m_holdsWindowMoves; }

signals:
    void countsChanged();
    void windowMovesReleased();

private:
    // Both references are borrowed from Setup, which destroys the shell before either of them.
    test::ServicesHarness& m_harness;
    NavigationModel& m_navigation;
    int m_opened = 0;
    int m_dismissed = 0;
    QStringList m_links;
    bool m_holdsWindowMoves = false;
};

// The window's frames as the tests need them: applied at once, unless held.
class HeldWindowFrames final : public FocusWindowFramesSeam
{
public:
    explicit HeldWindowFrames(ShellTest& shell)
        : m_shell(shell)
    { }
    // This and the other empty overrides leave the real window untouched. Only fit() has behaviour
    // that the tests control.
    void setWindow(QWindow*) override { }
    QCoro::Task<void> fit(bool, bool) override
    {
        // Without a hold the task finishes at once. With one it suspends until
        // holdWindowMoves(false) emits the signal. The flag is read a single time, so a new hold
        // affects later calls, not one already resumed.
        if (m_shell.holdsWindowMoves())
            co_await qCoro(&m_shell, &ShellTest::windowMovesReleased);
    }
    void setPinned(bool) override { }
    void setHidesFromScreenCapture(bool) override { }
    void prepareForTermination() override { }

private:
    ShellTest& m_shell;
};

} // namespace vantle

namespace {

// Qt Quick Test finds these slots by name and calls them through the meta-object:
// applicationAvailable() before any QML engine exists, qmlEngineAvailable() for each engine,
// cleanupTestCase() at the end.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Fixes the language and the date formats, so expected texts do not depend on the host's
        // locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Comes first, so that the harness and all that follows are built with the temporary XDG
        // directories in place.
        m_xdg = std::make_unique<vantle::test::TemporaryXdg>();
        m_harness = std::make_unique<vantle::test::ServicesHarness>();
        m_navigation = std::make_unique<vantle::NavigationModel>();
        vantle::Theme::instance()->setEngine(m_harness->theme.get());
        vantle::ServicesSingleton::install(m_harness->services.get());
        vantle::NavigationSingleton::install(m_navigation.get());
        m_shell = std::make_unique<vantle::ShellTest>(*m_harness, *m_navigation);
        m_shell->reset();
        // The factory makes new frames on each call, all obeying the same shell. It holds a raw
        // pointer to that shell, so it has to be removed before the shell goes.
        vantle::FocusSwitchController::setDefaultSeams([shell = m_shell.get()] {
            vantle::FocusSwitchController::Seams seams;
            seams.frames = std::make_shared<vantle::HeldWindowFrames>(*shell);
            return seams;
        });
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        vantle::SymbolImageProvider::install(*engine);
        // Each engine gets the same instance. It stays owned by m_shell and must outlive the
        // engines that use it.
        qmlRegisterSingletonInstance("Vantle.MainWindowTests", 1, 0, "ShellTest", m_shell.get());
    }
    void cleanupTestCase()
    {
        // Everything that points into the members below is detached here, before their destructors
        // run.
        vantle::FocusSwitchController::setDefaultSeams({});
        vantle::ServicesSingleton::install(nullptr);
        vantle::NavigationSingleton::install(nullptr);
        vantle::Theme::instance()->setEngine(nullptr);
        vantle::LinkPolicy::instance()->setOpener({});
    }

private:
    // The order matters: members are destroyed from the last to the first, so the shell goes
    // before the navigation and harness it refers to, and the XDG directories go at the end.
    std::unique_ptr<vantle::test::TemporaryXdg> m_xdg;
    std::unique_ptr<vantle::test::ServicesHarness> m_harness;
    std::unique_ptr<vantle::NavigationModel> m_navigation;
    std::unique_ptr<vantle::ShellTest> m_shell;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(mainwindow, Setup)

#include "QuickTestMain.moc"
