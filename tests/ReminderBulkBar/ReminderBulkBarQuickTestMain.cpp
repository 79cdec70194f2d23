// The Qt Quick Test runner of the bulk bar's views: the mock container for
// the theme, and a helper that owns the bar's menus over a pinned clock and
// records what each choice hands the host.
#include "CoreModels/LocalDate.h"
#include "CoreModels/Overloaded.h"
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"
#include "Platform/Clock.h"
#include "Theming/ThemeEngine.h"
#include "support/MockServicesQuickSetup.h"

#include <QQmlExtensionPlugin>
#include <QTimeZone>
#include <QtQuickTest>

// The macro references a plugin class by name, so a statically linked QML module stays in the
// binary and its types register. Without the matching line, an import of that module could fail
// when a view loads.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_EditorKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ReminderBulkBarPlugin)

namespace vantle {

// What a choice handed over, as one line: "due 2025-06-12", "list work",
// "parent r3", "estimate 90", "clear".
QString describeBulkEdit(const ReminderBulkEdit& edit)
{
    // The visitor has no catch-all lambda, so an edit kind added to the variant stops this from
    // compiling until it gets its own wording.
    return std::visit(
        Overloaded {
            [](const ReminderBulkEdit::Due& due) {
                // Month and day are padded to two digits in base 10, so June 3rd of 2025 reads
                // "due 2025-06-03". An edit without a day, the one that removes the due date,
                // reads "due none".
                return due.day ? QStringLiteral("due %1-%2-%3")
                                     .arg(due.day->year)
                                     .arg(due.day->month, 2, 10, QLatin1Char('0'))
                                     .arg(due.day->day, 2, 10, QLatin1Char('0'))
                               : QStringLiteral("due none");
            },
            [](const ReminderBulkEdit::List& list) { return QStringLiteral("list ") + list.listID; },
            [](const ReminderBulkEdit::Parent& parent) { return QStringLiteral("parent ") + parent.id.calendarItemIdentifier; },
            [](const ReminderBulkEdit::Flagged& flagged) {
                return QStringLiteral("flagged ") + (flagged.value ? QStringLiteral("true") : QStringLiteral("false"));
            },
            [](const ReminderBulkEdit::Completed& completed) {
                return QStringLiteral("completed ") + (completed.value ? QStringLiteral("true") : QStringLiteral("false"));
            },
            [](const ReminderBulkEdit::Priority& priority) { return QStringLiteral("priority %1").arg(int(priority.value)); },
            [](const ReminderBulkEdit::AddAlert& add) {
                // Only a relative alarm has an offset to print: five minutes before gives "alert
                // -300". Any other kind of alarm falls back to "alert 0", the same line as an
                // alert at the due time.
                const auto* relative = std::get_if<Alarm::Relative>(&add.alarm.value);
                return QStringLiteral("alert %1").arg(relative ? relative->offset : 0.0);
            },
            [](const ReminderBulkEdit::RemoveAlerts&) { return QStringLiteral("remove alerts"); },
        },
        edit.value);
}

class BulkBarTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::ReminderBulkMenus* menus READ menus NOTIFY menusChanged)
    Q_PROPERTY(QStringList applied READ applied NOTIFY appliedChanged)

public:
    // The harness is held by reference, so it has to outlive this helper.
    explicit BulkBarTest(test::ServicesHarness& harness)
        : m_harness(harness)
    { }

    // Null until the first reset(). The helper keeps ownership, and the pointer is good only until
    // the next reset() replaces the menus.
    [[nodiscard]] ReminderBulkMenus* menus() const { return m_menus.get(); }
    [[nodiscard]] const QStringList& applied() const { return m_applied; }

    // Fresh menus: `count` selected, two accounts of lists, `candidates`
    // parent candidates ("Groceries" first), Wednesday 2025-06-11 noon in Berlin.
    Q_INVOKABLE void reset(int count, int candidates)
    {
        // The new menus are filled completely while still local, so QML never sees them half set
        // up.
        auto menus = std::make_unique<ReminderBulkMenus>();
        menus->setClock(std::make_shared<FixedClock>(QDateTime(QDate(2025, 6, 11), QTime(12, 0), QTimeZone("Europe/Berlin"))));
        menus->setCalendar([] { return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday); });
        menus->setApply([this](const ReminderBulkEdit& edit) { record(describeBulkEdit(edit)); });
        menus->setSetEstimate([this](int minutes) { record(QStringLiteral("estimate %1").arg(minutes)); });
        menus->setClear([this] { record(QStringLiteral("clear")); });
        // Only "home" has a title. For any other ID the lookup gives nothing, which lets a view
        // meet a reminder whose list is unknown.
        menus->setListTitle([](const QString& id) -> std::optional<QString> {
            return id == QLatin1String("home") ? std::optional(QStringLiteral("Home")) : std::nullopt;
        });
        menus->setCount(count);
        CalendarSummary home;
        home.id = QStringLiteral("home");
        home.title = QStringLiteral("Home");
        CalendarSummary work;
        work.id = QStringLiteral("work");
        work.title = QStringLiteral("Work");
        menus->setListGroups({ { QStringLiteral("Personal"), { home } }, { QStringLiteral("Office"), { work } } });
        QList<Reminder> list;
        for (int index = 0; index < candidates; ++index) {
            Reminder reminder;
            reminder.id = { QStringLiteral("r%1").arg(index), std::nullopt };
            reminder.title = index == 0 ? QStringLiteral("Groceries") : QStringLiteral("Candidate %1").arg(index);
            // Lists alternate: with three candidates, r0 and r2 are in "home", while r1 is in
            // "gone", for which the title lookup finds nothing.
            reminder.listID = index % 2 == 0 ? QStringLiteral("home") : QStringLiteral("gone");
            list.append(reminder);
        }
        menus->setParentCandidates(std::move(list));
        // The old menus outlive the switch, so no binding sees none.
        std::swap(m_menus, menus);
        // Emptied before menusChanged, so a handler that reacts to the new menus can't read
        // choices made on the old ones.
        m_applied.clear();
        emit menusChanged();
        // After the swap this local holds the previous menus. They are destroyed only now, once
        // the bindings have had the signal to move to the new object. On the first reset it is
        // null and nothing happens.
        menus.reset();
        emit appliedChanged();
    }
    // The theme belongs to the harness and reset() doesn't touch it, so a mode set by one test
    // stays until another call changes it.
    Q_INVOKABLE void setThemeMode(const QString& mode) { m_harness.theme->setModeText(mode); }

signals:
    void menusChanged();
    void appliedChanged();

private:
    // The edit, estimate and clear callbacks all end here, so `applied` keeps them in the order
    // they were made.
    void record(const QString& line)
    {
        m_applied.append(line);
        emit appliedChanged();
    }

    test::ServicesHarness& m_harness;
    std::unique_ptr<ReminderBulkMenus> m_menus;
    QStringList m_applied;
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
        // Qt Quick Test calls this slot for each engine it creates. The helper is made once and
        // registered again, so its menus and recorded lines last until a test calls reset().
        if (!m_helper)
            m_helper = std::make_unique<vantle::BulkBarTest>(harness());
        qmlRegisterSingletonInstance("Vantle.ReminderBulkBarTests", 1, 0, "BulkBarTest", m_helper.get());
    }
    void cleanupTestCase()
    {
        // The theme singleton was given a raw pointer to the harness's engine, so it lets go of it
        // before the base class cleans up.
        vantle::Theme::instance()->setEngine(nullptr);
        MockServicesQuickSetup::cleanupTestCase();
    }

private:
    std::unique_ptr<vantle::BulkBarTest> m_helper;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(reminderbulkbar, Setup)

#include "ReminderBulkBarQuickTestMain.moc"

#include "support/moc_MockServicesQuickSetup.cpp"
