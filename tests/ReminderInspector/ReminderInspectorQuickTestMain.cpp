// The Qt Quick Test runner of the reminder inspector's views: the mock
// container installed, a helper that adds reminders and switches the theme.
#include "CoreModels/ReminderDraft.h"
#include "Theming/ThemeEngine.h"
#include "support/MockServicesQuickSetup.h"

#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// Runs the QML tests against mock services and gives them a C++ object for the changes they can't
// make from QML. Setup lets its base handle a new engine first, then points Theme at the harness's
// theme and registers an InspectorTest built on the same harness. Calls made from QML go through
// that object to the mock reminders and wait for the result, so a returned identifier can be used
// at once.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ItemLinksPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReminderInspectorPlugin)

namespace vantle {

class InspectorTest : public QObject
{
    Q_OBJECT

public:
    explicit InspectorTest(test::ServicesHarness& harness)
        : m_harness(harness)
    { }

    // A reminder in "Tasks", its identifier.
    Q_INVOKABLE QString addReminder(const QString& title, bool flagged)
    {
        Reminder added = m_harness.addReminder(title);
        // The harness takes a title and no flag, so a flagged reminder is added first and then
        // updated from a draft of itself.
        if (flagged) {
            ReminderDraft draft = ReminderDraft::from(added);
            draft.isFlagged = true;
            added = test::await(m_harness.reminders->updateReminder(added.id, draft));
        }
        return added.id.calendarItemIdentifier;
    }
    // A reminder in a new list of that colour text (stored as given), its identifier.
    Q_INVOKABLE QString addReminderInList(const QString& title, const QString& colorHex)
    {
        const CalendarSummary list = test::await(m_harness.reminders->createList(QStringLiteral("Coloured"), colorHex, std::nullopt));
        // The reminder goes in by the new list's identifier, since each call makes another list
        // titled "Coloured".
        return m_harness.addReminder(title, list.id).id.calendarItemIdentifier;
    }
    Q_INVOKABLE void deleteReminder(const QString& id)
    {
        test::await(m_harness.reminders->deleteReminder(ReminderID { id, std::nullopt }));
    }
    // A subtask of `parentID`, its identifier.
    Q_INVOKABLE QString addSubtask(const QString& title, const QString& parentID)
    {
        ReminderDraft draft;
        draft.title = title;
        // The list is fixed, whatever list the parent is in.
        draft.listID = QStringLiteral("list-1");
        draft.parentID = ReminderID { parentID, std::nullopt };
        return test::await(m_harness.reminders->createReminder(draft)).id.calendarItemIdentifier;
    }
    Q_INVOKABLE void setThemeMode(const QString& mode) { m_harness.theme->setModeText(mode); }

private:
    test::ServicesHarness& m_harness;
};

} // namespace vantle

namespace {

class Setup : public vantle::test::MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        MockServicesQuickSetup::qmlEngineAvailable(engine);
        vantle::Theme::instance()->setEngine(harness().theme.get());
        if (!m_helper)
            m_helper = std::make_unique<vantle::InspectorTest>(harness());
        // Qt Quick Test calls this slot for each test file's engine, so the registration repeats
        // while the helper is made once and stays owned by m_helper.
        qmlRegisterSingletonInstance("Vantle.ReminderInspectorTests", 1, 0, "InspectorTest", m_helper.get());
    }
    void cleanupTestCase()
    {
        // Theme is a process-wide instance pointing at the harness's theme, so it lets go of it
        // before the base cleans up.
        vantle::Theme::instance()->setEngine(nullptr);
        MockServicesQuickSetup::cleanupTestCase();
    }

private:
    std::unique_ptr<vantle::InspectorTest> m_helper;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(reminderinspector, Setup)

#include "ReminderInspectorQuickTestMain.moc"

#include "support/moc_MockServicesQuickSetup.cpp"
