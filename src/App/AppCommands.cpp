#include "App/AppCommands.h"

#include "App/MainWindowOpener.h"
#include "App/OnboardingPresenter.h"
#include "FeatureUI/Design/Motion.h"
#include "FeatureUI/Design/Transaction.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/Logging.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QKeySequence>
#include <QQmlEngine>

namespace vantle {

VANTLE_DEFINE_LOG(lcCommands, "App.Commands")

namespace {

QPointer<AppCommands> g_installed;

// Seconds: the settle time of the sidebar's slide.
constexpr double kSidebarResponse = 0.55;

// Text editing keeps its own undo: the focused text field or area, if any.
QObject* focusedTextEditor()
{
    QObject* focus = QGuiApplication::focusObject();
    if (focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit")))
        return focus;
    return nullptr;
}

QCoro::Task<void> createMeetingNoteFor(AppServices* services, QPointer<NavigationModel> navigation, EventID event)
{
    Action action = Action::createMeetingNote(std::move(event));
    QCoro::Task<std::optional<ActionOutcome>> performing = services->perform(std::move(action));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    if (!outcome || outcome->item.kind != ItemKind::note || !navigation)
        co_return;
    NotesObjectID note;
    note.appleScriptID = outcome->item.id;
    navigation->reveal(ItemSelection::note(std::move(note)));
}

} // namespace

AppCommands::AppCommands(AppServices& services, NavigationModel& navigation, MainWindowOpener& opener, Actions actions, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(&navigation)
    , m_opener(opener)
    , m_actions(std::move(actions))
{
    build();
    connect(&navigation, &NavigationModel::selectionChanged, this, &AppCommands::refresh);
    // Redo follows the focused text's own redo.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::focusObjectChanged, this, &AppCommands::followTextEditor);
    followTextEditor();
}

void AppCommands::followTextEditor()
{
    QObject* editor = focusedTextEditor();
    if (editor == m_textEditor)
        return;
    disconnect(m_canRedoChanged);
    m_textEditor = editor;
    // Qt's text items are private classes: their signal is found by name.
    if (const int signal = editor ? editor->metaObject()->indexOfSignal("canRedoChanged()") : -1; signal >= 0)
        m_canRedoChanged
            = connect(editor, editor->metaObject()->method(signal), this, metaObject()->method(metaObject()->indexOfSlot("refresh()")));
    refresh();
}

AppCommands::~AppCommands()
{
    if (g_installed == this)
        g_installed = nullptr;
}

void AppCommands::install(AppCommands* commands)
{
    g_installed = commands;
}

AppCommands* AppCommands::instance()
{
    return g_installed;
}

AppCommands* AppCommands::create(QQmlEngine* qmlEngine, QJSEngine* jsEngine)
{
    Q_UNUSED(qmlEngine);
    Q_UNUSED(jsEngine);
    AppCommands* commands = g_installed;
    if (commands)
        QJSEngine::setObjectOwnership(commands, QJSEngine::CppOwnership);
    return commands;
}

void AppCommands::build()
{
    const auto always = std::function<bool()> {};
    auto withWindow = [this](std::function<void(NavigationModel&)> change) {
        return [this, change = std::move(change)] {
            if (m_actions.openWindow)
                m_actions.openWindow();
            if (m_navigation)
                change(*m_navigation);
        };
    };
    auto call = [](const std::function<void()>& action) {
        return [action] {
            if (action)
                action();
        };
    };
    const QString app = QStringLiteral("Vantle");
    const QString file = QStringLiteral("File");
    const QString edit = QStringLiteral("Edit");
    const QString view = QStringLiteral("View");
    const QString window = QStringLiteral("Window");
    m_commands = {
        { QStringLiteral("checkForUpdates"), app, tr("Check for Updates…"), {},
            [this] { return m_actions.checkForUpdates && m_actions.canCheckForUpdates && m_actions.canCheckForUpdates(); },
            call(m_actions.checkForUpdates) },
        { QStringLiteral("whatsNew"), app, tr("What's New in Vantle…"), {}, always, call(m_actions.showReleaseNotes) },
        { QStringLiteral("welcomeTour"), app, tr("Welcome Tour…"), {}, always, call(m_actions.showWelcomeTour) },
        { QStringLiteral("settings"), app, tr("Settings…"), QStringLiteral("Ctrl+,"), always,
            [this] { m_opener.open(SidebarSection::settings); }, true },
        { QStringLiteral("quit"), app, tr("Quit Vantle"), QStringLiteral("Ctrl+Q"), always, call(m_actions.quit), true },

        { QStringLiteral("newEvent"), file, tr("New Event"), QStringLiteral("Ctrl+N"), always,
            [this] {
                if (!m_navigation)
                    return;
                m_navigation->setSection(SidebarSection::calendar);
                m_navigation->setSheet(SheetRequest::newEvent());
            } },
        { QStringLiteral("newReminder"), file, tr("New Reminder"), QStringLiteral("Ctrl+Shift+R"), always,
            [this] {
                if (!m_navigation)
                    return;
                // The reminders page's suggestion, read before the section moves.
                std::optional<ReminderDraft> prefill = m_navigation->newReminderPrefill();
                m_navigation->setSection(SidebarSection::reminders);
                m_navigation->setSheet(SheetRequest::newReminder(std::move(prefill)));
            } },
        { QStringLiteral("createMeetingNote"), file, tr("Create Meeting Note"), QStringLiteral("Ctrl+Shift+N"),
            [this] { return m_navigation && m_navigation->selection() && m_navigation->selection()->asEvent(); },
            [this] { createMeetingNote(); } },

        { QStringLiteral("undo"), edit, tr("Undo"), QStringLiteral("Ctrl+Z"), always, [this] { undo(); } },
        // Only text editing has a redo (the activity log is undone, never
        // redone): the command is there while the focused text has one.
        { QStringLiteral("redo"), edit, tr("Redo"), QStringLiteral("Ctrl+Shift+Z"),
            [] {
                QObject* editor = focusedTextEditor();
                return editor && editor->property("canRedo").toBool();
            },
            [this] { redo(); } },

        { QStringLiteral("toggleSidebar"), view, tr("Toggle Sidebar"), QStringLiteral("Ctrl+Alt+S"), always,
            withWindow([](NavigationModel& navigation) {
                // The sidebar slides; the detail column below simply flips.
                Transaction::instance()->animate(Motion::spring(kSidebarResponse, 1.0),
                    std::function<void()>([&navigation] { navigation.setSidebarCollapsed(!navigation.isSidebarCollapsed()); }));
            }) },
        { QStringLiteral("commandPalette"), view, tr("Command Palette"), QStringLiteral("Ctrl+K"), always,
            withWindow([](NavigationModel& navigation) {
                // Never behind the tour's card, where nobody sees or hears it.
                const OnboardingPresenter* tour = OnboardingPresenter::instance();
                if (!tour || !tour->isPresented())
                    navigation.setCommandPaletteVisible(true);
            }) },
        { QStringLiteral("toggleDetails"), view, tr("Toggle Details"), QStringLiteral("Ctrl+Alt+I"), always,
            withWindow([](NavigationModel& navigation) { navigation.setDetailColumnVisible(!navigation.isDetailColumnVisible()); }) },

        { QStringLiteral("mainWindow"), window, tr("Vantle"), {}, always, call(m_actions.openWindow) },
    };
}

void AppCommands::refresh()
{
    ++m_revision;
    emit commandsChanged();
}

QStringList AppCommands::menus() const
{
    QStringList menus;
    for (const AppCommand& command : m_commands) {
        if (!menus.contains(command.menu))
            menus << command.menu;
    }
    return menus;
}

bool AppCommands::isEnabled(const QString& id) const
{
    for (const AppCommand& command : m_commands) {
        if (command.id == id)
            return !command.enabled || command.enabled();
    }
    return false;
}

QVariantList AppCommands::items(const QString& menu) const
{
    QVariantList items;
    for (const AppCommand& command : m_commands) {
        if (command.menu != menu)
            continue;
        items << QVariantMap { { QStringLiteral("id"), command.id }, { QStringLiteral("title"), command.title },
            { QStringLiteral("keys"), boundKeys(command) },
            { QStringLiteral("shortcutText"), QKeySequence(boundKeys(command)).toString(QKeySequence::NativeText) },
            { QStringLiteral("enabled"), !command.enabled || command.enabled() },
            { QStringLiteral("separatorBefore"), command.separatorBefore } };
    }
    return items;
}

QVariantList AppCommands::menuRows(const QString& menu) const
{
    QVariantList rows;
    for (const QVariant& item : items(menu)) {
        if (!rows.isEmpty() && item.toMap().value(QStringLiteral("separatorBefore")).toBool())
            rows << QVariantMap { { QStringLiteral("separator"), true } };
        rows << item;
    }
    return rows;
}

bool AppCommands::trigger(const QString& id)
{
    for (const AppCommand& command : m_commands) {
        if (command.id != id)
            continue;
        if (command.enabled && !command.enabled())
            return false;
        qCDebug(lcCommands, "Menu command %s", qUtf8Printable(id));
        command.action();
        return true;
    }
    return false;
}

namespace {

QString portable(const QString& sequence)
{
    return QKeySequence(sequence).toString(QKeySequence::PortableText);
}

} // namespace

void AppCommands::claimKeys(const QString& sequence)
{
    const QString keys = portable(sequence);
    if (keys.isEmpty())
        return;
    ++m_claims[keys];
    ++m_revision;
    emit commandsChanged();
}

void AppCommands::releaseKeys(const QString& sequence)
{
    const QString keys = portable(sequence);
    const auto claim = m_claims.find(keys);
    if (claim == m_claims.end())
        return;
    if (--*claim <= 0)
        m_claims.erase(claim);
    ++m_revision;
    emit commandsChanged();
}

QString AppCommands::boundKeys(const AppCommand& command) const
{
    if (command.keys.isEmpty() || m_claims.contains(portable(command.keys)))
        return {};
    return command.keys;
}

QString AppCommands::keysOf(const QString& id) const
{
    for (const AppCommand& command : m_commands) {
        if (command.id == id)
            return boundKeys(command);
    }
    return {};
}

QString AppCommands::shortcutTextOf(const QString& id) const
{
    return QKeySequence(keysOf(id)).toString(QKeySequence::NativeText);
}

void AppCommands::undo()
{
    if (QObject* editor = focusedTextEditor()) {
        QMetaObject::invokeMethod(editor, "undo");
        return;
    }
    QCoro::Task<void> undoing = m_services.undoLast();
    Q_UNUSED(undoing);
}

void AppCommands::redo()
{
    if (QObject* editor = focusedTextEditor())
        QMetaObject::invokeMethod(editor, "redo");
}

void AppCommands::createMeetingNote()
{
    if (!m_navigation || !m_navigation->selection())
        return;
    const EventID* event = m_navigation->selection()->asEvent();
    if (!event)
        return;
    QCoro::Task<void> creating = createMeetingNoteFor(&m_services, m_navigation, *event);
    Q_UNUSED(creating);
}

} // namespace vantle

#include "moc_AppCommands.cpp"
