// The Qt Quick Test runner of the reminder editor: the sheet over the mock
// services (lists "Tasks" and "Errands"), in en_US, with a fixture that puts
// a new or edit request on the navigation.
#include "CoreModels/ReminderDraft.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/MockServicesQuickSetup.h"

#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

// Static QML plugins have to be imported by name, or the linker may drop them and the imports in
// the QML tests fail to resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EventEditorPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReminderEditorPlugin)

namespace {

// Lets the QML tests reach what they can't do from QML alone: put a request on the navigation and
// ask whether the sheet is still open.
class EditorFixture : public QObject
{
    Q_OBJECT

public:
    explicit EditorFixture(vantle::test::MockServicesQuickSetup& setup)
        : m_setup(setup)
    { }

    Q_INVOKABLE void openNew() { navigation().setSheet(vantle::SheetRequest::newReminder()); }
    Q_INVOKABLE void openEdit()
    {
        vantle::ReminderDraft draft;
        draft.title = QStringLiteral("Stored");
        draft.listID = QStringLiteral("list-1");
        // The reminder has to be stored first, since the edit request is made from the id that the
        // provider returns.
        const vantle::Reminder stored = vantle::test::await(m_setup.harness().reminders->createReminder(draft));
        navigation().setSheet(vantle::SheetRequest::editReminder(stored.id));
    }
    Q_INVOKABLE [[nodiscard]] bool isSheetOpen() const { return navigation().sheet().has_value(); }

private:
    // Looked up on each call and not kept as a member, because the fixture is built together with
    // the setup, before an engine is available.
    [[nodiscard]] vantle::NavigationModel& navigation() const { return *vantle::NavigationSingleton::instance()->model(); }

    vantle::test::MockServicesQuickSetup& m_setup;
};

class ReminderEditorQuickSetup : public vantle::test::MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    // Qt Quick Test calls this slot for the engine of each test file, so the context property is
    // set anew each time while the same fixture object is reused.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        vantle::test::MockServicesQuickSetup::qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("editorFixture"), &m_fixture);
    }

private:
    // The setup is passed while it is still being constructed. That works because the base class
    // is complete by then and the constructor merely stores the reference.
    EditorFixture m_fixture { *this };
};

} // namespace

// Defines main() and runs the QML tests with this setup. The .moc include below is needed because
// classes with Q_OBJECT are declared in this source file.
QUICK_TEST_MAIN_WITH_SETUP(remindereditor, ReminderEditorQuickSetup)

#include "ReminderEditorQuickTestMain.moc"
#include "moc_MockServicesQuickSetup.cpp"
