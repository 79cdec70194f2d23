// The Qt Quick Test runner of the notch shell's views: a container over the
// mocks, a pinned clock (Wed 2026-12-16 09:00 UTC) and panel models, actions,
// tab models and focus timers made by ShellTest from the test files.
#include "FeatureUI/Design/CountdownTicker.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Focus/FocusTimer.h"
#include "FeatureUI/Notch/NotchDayText.h"
#include "FeatureUI/Notch/NotchPanelActions.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/NotchTabModels.h"
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "FeatureUI/Services/CelebrationCenter.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/SidebarSection.h"
#include "NotchTimerFakes.h"
#include "Platform/UserDefaults.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "Theming/ThemeEngine.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QCoroSignal>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QTimeZone>
#include <QtQuickTest>

// The QML modules are linked in as static plugins. Each line refers to one plugin class, so the
// linker keeps it and Qt registers it at start-up; without its line, an import of that module in a
// test file could fail to resolve.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotchKitPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_NotchPlugin)

namespace {

using namespace vantle;

// Logs its name with each start and stop. Two of these write into one list, so the list also shows
// the order in which the tabs were started and stopped, for example "calendar start", "calendar
// stop", "notes start".
class ShellRecordingTabModel final : public QObject, public NotchTabModelLifecycle
{
public:
    ShellRecordingTabModel(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log)
    { }
    void start() override { m_log << m_name + QStringLiteral(" start"); }
    void stop() override { m_log << m_name + QStringLiteral(" stop"); }

private:
    QString m_name;
    // A reference to the helper's own list, not a copy: the list must outlive each tab model
    // plugged into a panel.
    QStringList& m_log;
};

// The singleton the QML test files call. Its factories return C++ objects that are children of
// this helper and work on the one harness `h`, so notes and other stored data carry over from one
// test to the next. What the panel asks for lands in `calls`, which notifies bindings; the tab
// models' log is separate and has to be fetched with lifecycle().
class ShellTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)

public:
    ShellTest()
    {
        // These three are process-wide and have to be in place before a view is loaded, since the
        // views read the day text, the theme and the services from there. `h` is a member, so it
        // is complete when this body runs and stays the owner of what is handed out as plain
        // pointers.
        NotchDayText::setClock(h.clock);
        Theme::instance()->setEngine(h.theme.get());
        ServicesSingleton::install(h.services.get());
    }

    [[nodiscard]] QStringList calls() const { return m_calls; }

    // A panel model on a tab, with lists "Home" (red), "Homework" and
    // "Tasks", recording tab models and creations into `calls`.
    Q_INVOKABLE vantle::NotchPanelModel* panel(const QString& tab)
    {
        // A tab name that matches no raw value falls back to the calendar tab, so a misspelt name
        // shows up as the wrong tab and not as an error. Time zone, locale and first weekday are
        // fixed, so the result doesn't depend on the machine: for the pinned Wednesday 16 December
        // the week starts on Monday the 14th.
        auto* model = new NotchPanelModel(fromRawValue<NotchTab>(tab).value_or(NotchTab::Calendar), h.clock,
            CalendarHelper(QTimeZone::utc(), QLocale(QLocale::English, QLocale::UnitedStates), Weekday::monday), this);
        model->setServices(h.services.get());
        model->setCreator(
            [this](QuickAddKind kind, QString text, std::optional<QDateTime>, AppServices&) -> QCoro::Task<std::optional<ActionOutcome>> {
                // Both values go into one arg() call, which replaces the markers in a single pass,
                // so a typed text that itself contains "%1" is recorded unchanged. The date is not
                // recorded.
                record(QStringLiteral("create %1 %2").arg(rawValue(kind), text));
                // Read when a creation runs, not when the panel is made, so failCreations() also
                // affects panels that exist already. The attempt has been recorded by then,
                // whether it fails or not.
                if (m_creationFails)
                    co_return std::nullopt;
                co_return ActionOutcome {};
            });
        // Until setHits() puts another searcher in its place, a search finishes at once without
        // hits.
        model->setSearcher([](AppServices&, QString, int) -> QCoro::Task<QList<SearchHit>> { co_return QList<SearchHit> {}; });
        CalendarSummary home;
        home.title = QStringLiteral("Home");
        home.colorHex = QStringLiteral("#FF3B30");
        CalendarSummary homework;
        homework.title = QStringLiteral("Homework");
        homework.colorHex = QStringLiteral("#34C759");
        CalendarSummary tasks;
        tasks.title = QStringLiteral("Tasks");
        tasks.colorHex = QStringLiteral("#007AFF");
        // "Home" is a prefix of "Homework", so a typed "Home" matches the beginning of two list
        // names and the whole of one.
        model->setReminderLists({ home, homework, tasks });
        NotchTabModels& holder = model->tabModels(*h.services);
        // Only the calendar and notes tabs get a recording model, so lifecycle() tells nothing
        // about the other tabs. The holder takes ownership of both.
        holder.plug(NotchTab::Calendar, std::make_unique<ShellRecordingTabModel>(QStringLiteral("calendar"), m_log));
        holder.plug(NotchTab::Notes, std::make_unique<ShellRecordingTabModel>(QStringLiteral("notes"), m_log));
        // The helper is the parent and keeps the model; the QML engine's garbage collector must
        // not delete it when a test drops its last reference.
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        return model;
    }

    // Hits given as [{kind, id, title, snippet, start, end}] (the dates
    // optional); `searching` keeps the model searching.
    Q_INVOKABLE void setHits(vantle::NotchPanelModel* model, const QVariantList& hits, bool searching)
    {
        QList<SearchHit> list;
        for (const QVariant& value : hits) {
            const QVariantMap map = value.toMap();
            SearchHit hit;
            const QString kind = map.value(QStringLiteral("kind")).toString();
            // Any kind other than the three named here, a misspelt or absent one included, becomes
            // a note.
            hit.item.kind = kind == QLatin1String("event") ? ItemKind::event
                : kind == QLatin1String("reminder")        ? ItemKind::reminder
                : kind == QLatin1String("reminderList")    ? ItemKind::reminderList
                                                           : ItemKind::note;
            hit.item.id = map.value(QStringLiteral("id")).toString();
            hit.title = map.value(QStringLiteral("title")).toString();
            hit.snippet = map.value(QStringLiteral("snippet")).toString();
            // An absent key gives an invalid date, and the hit's optional date then stays empty
            // instead of holding an invalid value.
            if (const QDateTime start = map.value(QStringLiteral("start")).toDateTime(); start.isValid())
                hit.dateStart = start;
            if (const QDateTime end = map.value(QStringLiteral("end")).toDateTime(); end.isValid())
                hit.dateEnd = end;
            list << hit;
        }
        // A search that stays under way ends with the model that asked for
        // it, so none is left suspended when the run ends.
        const QPointer<NotchPanelModel> asker(model);
        // The query text and the limit are ignored: whatever is typed, the model gets this same
        // list until setHits() is called again.
        model->setSearcher([list, searching, asker](AppServices&, QString, int) -> QCoro::Task<QList<SearchHit>> {
            if (searching && asker)
                co_await qCoro(asker.data(), &QObject::destroyed);
            co_return list;
        });
    }

    Q_INVOKABLE vantle::NotchPanelActions* actions()
    {
        // The functions are matched by position: open, focus mode, settings, quit, permission
        // settings. The last four lambdas look alike to the compiler, so a changed order would
        // only show as wrong names in `calls`.
        auto* actions = new NotchPanelActions(
            NotchPanelActions::Functions {
                [this](std::optional<SidebarSection> section, std::optional<ItemSelection> selection) {
                    // The section and a mark for the selection, but not which item was selected:
                    // "open calendar selected", "open calendar", or "open " with nothing after the
                    // space when there is no section.
                    record(QStringLiteral("open %1%2")
                               .arg(section ? rawValue(*section) : QString(), selection ? QStringLiteral(" selected") : QString()));
                },
                [this] { record(QStringLiteral("focus mode")); },
                [this] { record(QStringLiteral("settings")); },
                [this] { record(QStringLiteral("quit")); },
                [this] { record(QStringLiteral("permission settings")); },
            },
            this);
        QQmlEngine::setObjectOwnership(actions, QQmlEngine::CppOwnership);
        return actions;
    }

    // The tab models' starts and stops so far.
    Q_INVOKABLE QStringList lifecycle() const { return m_log; }
    // A confetti burst from the container, as completing a reminder fires one.
    Q_INVOKABLE void celebrate() const { h.services->celebrations().celebrate(); }
    // To be called between tests, as one helper collects the calls of them all. Panels, timers and
    // notes made earlier remain. Only `calls` has a change signal; a test has to call lifecycle()
    // again to see that log emptied.
    Q_INVOKABLE void clear()
    {
        m_calls.clear();
        m_log.clear();
        m_creationFails = false;
        emit callsChanged();
    }
    // Creations answer as a failed action does (its toast said why).
    Q_INVOKABLE void failCreations() { m_creationFails = true; }

    // A timer: "idle", "running" (25 minutes from now) or "paused" (754 s left).
    Q_INVOKABLE vantle::FocusTimer* timer(const QString& state)
    {
        // A file of its own for each timer, t0.json, t1.json and so on by the number of stores
        // made so far, so a paused state written for one timer is not found by the next.
        auto defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("t%1.json").arg(m_defaults.size())));
        // The saved state has to be written before the timer is constructed on this store. 754
        // seconds show as 12:34. Any state other than "paused" and "running" gives an untouched,
        // idle timer.
        if (state == QLatin1String("paused")) {
            defaults->setString(QStringLiteral("focus.timer.state"), state);
            defaults->setDouble(QStringLiteral("focus.timer.remaining"), 754);
        }
        auto* timer = new FocusTimer(
            *defaults, h.clock, std::make_shared<test::QuietTimerWakes>(), std::make_shared<test::QuietTimerNotices>(), this);
        if (state == QLatin1String("running"))
            timer->start();
        // The timer was given a reference to the store, so the store has to be kept. Moving the
        // unique_ptr into the vector, or the vector growing later, doesn't move the store itself.
        m_defaults.push_back(std::move(defaults));
        QQmlEngine::setObjectOwnership(timer, QQmlEngine::CppOwnership);
        return timer;
    }

    // A notes tab model over the container's notes, a "Grocery list" among
    // them, loaded.
    Q_INVOKABLE vantle::NotchNotesTabModel* notesTab()
    {
        // Created only if no note has that title yet, so repeated calls share one note. The first
        // call also adds one to createdNotes(), so a test should compare that count with an
        // earlier reading.
        if (noteID(QStringLiteral("Grocery list")).isEmpty())
            test::await(h.notes->createNote(NoteDraft::fromTitle(QStringLiteral("Grocery list"), QStringLiteral("Milk"), std::nullopt)));
        auto* model = new NotchNotesTabModel(h.notes, *h.defaults, h.clock, this);
        // Waits for the load to finish, so the rows are there when QML gets the model.
        test::await(model->load());
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        return model;
    }
    // A note of every row kind, top to bottom: a title; numbered "One", "Two"
    // (indented), a bullet, numbered "Again"; a ticked checklist item; a
    // dashed item; a divider as body and as a bullet; a block quote at
    // indent 2; a table; images without, with an empty and with an
    // alternative text; an audio attachment alone; body "End".
    Q_INVOKABLE QString richNoteID()
    {
        using S = NoteParagraph::Style;
        const auto text = [](S style, const QString& value, qint64 indent = 0, bool quote = false) {
            return NoteParagraph { style, indent, quote, { NoteRun::plain(value) } };
        };
        // Makes a paragraph that holds nothing but one attachment. The alternative text is
        // optional, so "none" (nullopt) and "empty" (an empty string) stay two different cases.
        const auto block = [](NoteAttachment::Kind kind, std::optional<QString> altText) {
            NoteAttachment attachment;
            attachment.kind = kind;
            // A fresh identifier each time, so the three image attachments of one note, and those
            // of repeated calls, are not taken for the same one.
            attachment.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
            attachment.typeUTI = kind == NoteAttachment::Kind::table ? QStringLiteral("com.apple.notes.table")
                : kind == NoteAttachment::Kind::audio                ? QStringLiteral("public.mp3")
                                                                     : QStringLiteral("public.jpeg");
            attachment.altText = std::move(altText);
            if (kind == NoteAttachment::Kind::table)
                attachment.table = NoteTable {};
            NoteRun run;
            run.attachment = attachment;
            return NoteParagraph { S::body(), 0, false, { run } };
        };
        const QString rule = QStringLiteral("\u2500\u2500\u2500");
        NoteDocument document;
        document.paragraphs << text(S::title(), QStringLiteral("Rows")) << text(S::numbered(), QStringLiteral("One"))
                            << text(S::numbered(), QStringLiteral("Two"), 1) << text(S::bulleted(), QStringLiteral("Dot"))
                            << text(S::numbered(), QStringLiteral("Again")) << text(S::checklist(true), QStringLiteral("Packed"))
                            << text(S::dashed(), QStringLiteral("Dash")) << text(S::body(), rule) << text(S::bulleted(), rule)
                            << text(S::body(), QStringLiteral("Quoted"), 2, true) << block(NoteAttachment::Kind::table, std::nullopt)
                            << block(NoteAttachment::Kind::image, std::nullopt) << block(NoteAttachment::Kind::image, QString())
                            << block(NoteAttachment::Kind::image, QStringLiteral("Tiles of Porto"))
                            << block(NoteAttachment::Kind::audio, std::nullopt) << text(S::body(), QStringLiteral("End"));
        // Each call stores another note with the same title, so noteID("Rows") can't tell them
        // apart; use the returned id.
        return test::await(h.notes->createNote(NoteDraft { document, std::nullopt })).appleScriptID;
    }
    // How many notes were created through the notes provider so far.
    Q_INVOKABLE int createdNotes() const { return int(h.notes->recordedCalls().filter(QStringLiteral("createNote")).size()); }
    // Returns the first note with exactly this title, or an empty string if there is none, which
    // notesTab() takes as the sign to create it.
    Q_INVOKABLE QString noteID(const QString& title)
    {
        for (const NoteSummary& summary : test::await(h.notes->notes(std::nullopt))) {
            if (summary.title == title)
                return summary.id.appleScriptID;
        }
        return {};
    }

    // Days relative to the pinned clock's, at an hour of that day (UTC).
    Q_INVOKABLE QDateTime day(int offset, int hour) const
    {
        // The date is written out here and has to match the day of the harness's pinned clock:
        // day(0, 9) is the pinned moment itself, day(1, 9) is 17 December at 09:00.
        return QDateTime(QDate(2026, 12, 16).addDays(offset), QTime(hour, 0), Qt::UTC);
    }

signals:
    void callsChanged();

private:
    // Signals after each entry, so a QML binding or a waiting comparison on `calls` sees it.
    void record(const QString& call)
    {
        m_calls << call;
        emit callsChanged();
    }

    // Declared first, because the ticker's clock below is built from `h.clock` and members are
    // initialised in this order.
    test::ServicesHarness h;
    PinnedClockOf<CountdownTicker> m_tickerClock { h.clock };
    // Declared before the stores that have their files in it, so the folder would be removed only
    // after them.
    QTemporaryDir m_folder;
    std::vector<std::unique_ptr<UserDefaults>> m_defaults;
    QStringList m_calls;
    QStringList m_log;
    bool m_creationFails = false;
};

// Qt Quick Test finds these slots by name and calls them itself: the first once the application
// object exists, the second when an engine is there but no test file has been loaded into it yet.
class ShellSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(*engine);
        // The engine takes ownership of the provider, hence a new one for each engine.
        engine->addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        // With this variable set, even to an empty value, no helper is registered, and a test file
        // that imports Vantle.ShellTest can't load.
        if (qEnvironmentVariableIsSet("SHELL_DBG"))
            return;
        // One helper however often this slot runs. It is never deleted: its children refer to its
        // members, and a QObject deletes its children only after the members of the derived class
        // are gone.
        static ShellTest* helper = new ShellTest;
        qmlRegisterSingletonInstance("Vantle.ShellTest", 1, 0, "ShellTest", helper);
    }
};

} // namespace

// Generates main(), which creates a ShellSetup and runs the QML test files under this name. The
// moc file has to be included below because classes with Q_OBJECT are defined in this source file.
QUICK_TEST_MAIN_WITH_SETUP(notch_shell, ShellSetup)

#include "NotchShellQuickTestMain.moc"
