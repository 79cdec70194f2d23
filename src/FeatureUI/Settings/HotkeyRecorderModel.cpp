/*
 * Turns key events into stored global shortcuts. startRecording suspends the listed hotkeys,
 * installs this object as the application's event filter and grabs the keyboard; eventFilter
 * passes window-level key events to handleKeyEvent, which tracks the held modifiers until another
 * key completes a combination, then checks and stores it. stopRecording undoes the set-up and does
 * nothing while idle, so callers need not check first. The registry holds the shortcuts:
 * m_shortcuts is a copy that reload refreshes, and bump raises the revision that tells QML to ask
 * again.
 */
#include "FeatureUI/Settings/HotkeyRecorderModel.h"

#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/GlobalShortcuts/GlobalShortcutRegistry.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QVariantMap>

namespace vantle {

namespace {

// Flags outside this mask are dropped from an event before its modifiers are shown, compared or
// stored.
constexpr Qt::KeyboardModifiers kKeptModifiers = GlobalShortcut::kAllowedModifiers;

// The modifier a modifier key stands for; none for other keys.
Qt::KeyboardModifiers modifierOfKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return Qt::MetaModifier;
    default:
        return Qt::NoModifier;
    }
}

// AltGr, the locks and Hyper have no flag in modifierOfKey but still can't complete a combination,
// so pressing one only updates the held modifiers.
bool isModifierKey(int key)
{
    return modifierOfKey(key) != Qt::NoModifier || key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock
        || key == Qt::Key_Hyper_L || key == Qt::Key_Hyper_R;
}

} // namespace

HotkeyRecorderModel::HotkeyRecorderModel(QObject* parent)
    : HotkeyRecorderModel(SettingsEnvironment::instance()->registry(), SettingsEnvironment::instance()->hotkeys(),
        SettingsEnvironment::instance()->conflictSources(), SettingsEnvironment::instance()->beep(), parent)
{
    // The environment may be filled after this object is made; with this model as context, the
    // connection ends when the model is destroyed.
    SettingsEnvironment* environment = SettingsEnvironment::instance();
    connect(environment, &SettingsEnvironment::contentsChanged, this, [this, environment] {
        adopt(environment->registry(), environment->hotkeys(), environment->conflictSources(), environment->beep());
    });
}

HotkeyRecorderModel::HotkeyRecorderModel(
    GlobalShortcutRegistry* registry, QList<HotkeyListEntry> hotkeys, HotkeyConflictSources sources, Beep beep, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
    , m_hotkeys(std::move(hotkeys))
    , m_sources(std::move(sources))
    , m_beep(std::move(beep))
{
    reload();
}

HotkeyRecorderModel::~HotkeyRecorderModel()
{
    // Otherwise the registry would stay suspended with the keyboard grabbed, as only stopRecording
    // resumes and releases it.
    stopRecording();
}

void HotkeyRecorderModel::adopt(GlobalShortcutRegistry* registry, QList<HotkeyListEntry> hotkeys, HotkeyConflictSources sources, Beep beep)
{
    // Read before the registry is replaced, since unsupported() looks at m_registry; the signal
    // goes out only if the answer differs.
    const bool wasUnsupported = unsupported();
    // The old registry's suspension and grab end with the recording.
    if (registry != m_registry || hotkeys != m_hotkeys)
        stopRecording();
    m_registry = registry;
    m_sources = std::move(sources);
    m_beep = std::move(beep);
    if (hotkeys != m_hotkeys) {
        m_hotkeys = std::move(hotkeys);
        emit hotkeysChanged();
    }
    if (unsupported() != wasUnsupported)
        emit unsupportedChanged();
    reload();
}

QVariantList HotkeyRecorderModel::hotkeyList() const
{
    QVariantList list;
    for (const HotkeyListEntry& entry : m_hotkeys)
        list.append(QVariantMap { { QStringLiteral("name"), entry.name }, { QStringLiteral("title"), entry.title } });
    return list;
}

bool HotkeyRecorderModel::unsupported() const
{
    // m_registry is a QPointer, so a destroyed registry reads as null and counts as unsupported
    // too.
    return !m_registry || m_registry->backend().name() == QLatin1String("none");
}

std::optional<GlobalShortcut> HotkeyRecorderModel::shortcut(const QString& name) const
{
    const auto found = m_shortcuts.constFind(name);
    if (found == m_shortcuts.constEnd())
        return std::nullopt;
    return *found;
}

QString HotkeyRecorderModel::shortcutText(const QString& name) const
{
    const std::optional<GlobalShortcut> stored = shortcut(name);
    return stored ? stored->displayText() : QString();
}

int HotkeyRecorderModel::shortcutModifiers(const QString& name) const
{
    const std::optional<GlobalShortcut> stored = shortcut(name);
    return stored ? int(stored->modifiers.toInt()) : 0;
}

QString HotkeyRecorderModel::shortcutKey(const QString& name) const
{
    const std::optional<GlobalShortcut> stored = shortcut(name);
    return stored ? GlobalShortcut::keyText(stored->key) : QString();
}

QString HotkeyRecorderModel::buttonText(const QString& name) const
{
    if (!m_recording.isEmpty() && m_recording == name) {
        if (m_held != Qt::NoModifier)
            return GlobalShortcut::modifierText(m_held);
        return QStringLiteral("Press shortcut\u2026");
    }
    const std::optional<GlobalShortcut> stored = shortcut(name);
    return stored ? stored->displayText() : QStringLiteral("Record Shortcut");
}

QStringList HotkeyRecorderModel::names() const
{
    QStringList list;
    for (const HotkeyListEntry& entry : m_hotkeys)
        list.append(entry.name);
    return list;
}

void HotkeyRecorderModel::toggleRecording(const QString& name)
{
    if (!m_recording.isEmpty() && m_recording == name)
        stopRecording();
    else
        startRecording(name);
}

void HotkeyRecorderModel::startRecording(const QString& name)
{
    // Ends a recording already running, so suspend and resume stay paired and one state connection
    // exists at a time.
    stopRecording();
    m_recording = name;
    clearError(name);
    if (m_registry)
        m_registry->suspend(names());
    if (QCoreApplication* app = QCoreApplication::instance(); app && !m_filtering) {
        app->installEventFilter(this);
        m_filtering = true;
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_stateConnection = connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                stopRecording();
        });
        if (m_registry)
            m_registry->grabKeyboard(QGuiApplication::focusWindow());
    }
    emit recordingChanged();
    bump();
}

void HotkeyRecorderModel::stopRecording()
{
    if (m_recording.isEmpty())
        return;
    const QString name = m_recording;
    clearError(name);
    // Cleared before setHeld emits, so a handler asking for buttonText gets the idle text and a
    // nested stopRecording returns at once.
    m_recording.clear();
    setHeld(Qt::NoModifier);
    if (m_filtering) {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeEventFilter(this);
        m_filtering = false;
    }
    disconnect(m_stateConnection);
    if (m_registry) {
        m_registry->releaseKeyboard();
        // names() must still give the list that was suspended; adopt therefore stops the recording
        // before it replaces m_hotkeys.
        m_registry->resume(names());
    }
    emit recordingChanged();
    bump();
}

void HotkeyRecorderModel::reset(const QString& name)
{
    if (!m_recording.isEmpty() && m_recording == name)
        stopRecording();
    if (m_registry)
        m_registry->removeShortcut(name);
    clearError(name);
    // removeShortcut changes the registry alone; the copy the page shows follows here.
    reload();
}

bool HotkeyRecorderModel::eventFilter(QObject* watched, QEvent* event)
{
    if (m_recording.isEmpty())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted: no shortcut of the application runs for these keys.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // One object's copy of each event: a key reaches the window and then its focus item.
        if (!watched->isWindowType())
            return true;
        const auto* key = static_cast<QKeyEvent*>(event);
        return handleKeyEvent(event->type(), key->key(), key->modifiers(), key->nativeScanCode());
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool HotkeyRecorderModel::handleKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    if (m_recording.isEmpty())
        return false;
    // Worked on Control: a press without its flag yet gives none | Control = Control, and a
    // release with the flag still set gives Control & ~Control = none.
    Qt::KeyboardModifiers held = modifiers & kKeptModifiers;
    // A modifier key's own event may or may not carry its flag yet.
    if (const Qt::KeyboardModifiers own = modifierOfKey(key); own != Qt::NoModifier)
        held = type == QEvent::KeyPress ? (held | own) : (held & ~own);
    if (type != QEvent::KeyPress || isModifierKey(key)) {
        setHeld(held);
        return true;
    }
    // Control+Escape arrives with held == Control, so it goes on as a combination and does not
    // cancel.
    if (held == Qt::NoModifier && key == Qt::Key_Escape) {
        stopRecording();
        return true;
    }
    GlobalShortcut pressed;
    pressed.key = key;
    // With Shift held, the 1 key of a US layout arrives as Key_Exclam; the scan code lets the
    // backend name the unshifted key, so the combination can be stored as Shift+1. Without a scan
    // code, as from simulateKey, Qt's key is kept.
    if (m_registry && nativeScanCode != 0) {
        if (const std::optional<int> base = m_registry->backend().baseKey(nativeScanCode))
            pressed.key = *base;
    }
    pressed.modifiers = held;
    // An invalid combination is swallowed without a message or beep, and the recording goes on.
    if (!pressed.isValid())
        return true;
    // Copied because stopRecording empties m_recording before the name is needed for storing and
    // for restarting.
    const QString name = m_recording;
    if (const std::optional<HotkeyConflict> conflict = HotkeyValidator::conflict(pressed, name, m_hotkeys, m_sources)) {
        refused(conflict->message());
        return true;
    }
    clearError(name);
    // Runs before setShortcut, so the listed hotkeys are resumed and the keyboard released by the
    // time the new shortcut is grabbed.
    stopRecording();
    const GlobalShortcutBackend::Grab grab = m_registry ? m_registry->setShortcut(name, pressed) : GlobalShortcutBackend::Grab::unsupported;
    if (grab == GlobalShortcutBackend::Grab::taken) {
        // Another client took it between the check and the grab: the
        // previous shortcut stays and the user picks another.
        startRecording(name);
        // Comes after startRecording, which clears the message for this name and sets the
        // m_recording that refused files it under.
        refused(HotkeyConflict { HotkeyConflict::Kind::desktopShortcut, {} }.message());
    }
    // The copy is read back from the registry and not set to the pressed combination, so the page
    // shows what the registry really holds.
    reload();
    return true;
}

bool HotkeyRecorderModel::simulateKey(bool press, int key, int modifiers)
{
    return handleKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::KeyboardModifiers::fromInt(modifiers));
}

void HotkeyRecorderModel::refused(const QString& message)
{
    setError(m_recording, message);
    if (m_beep)
        m_beep();
}

void HotkeyRecorderModel::setHeld(Qt::KeyboardModifiers held)
{
    // Events that leave the modifiers as they were raise no signal.
    if (held == m_held)
        return;
    m_held = held;
    emit heldModifiersChanged();
    bump();
}

void HotkeyRecorderModel::setError(const QString& name, const QString& message)
{
    m_errors.insert(name, message);
    bump();
}

void HotkeyRecorderModel::clearError(const QString& name)
{
    m_errors.remove(name);
    bump();
}

void HotkeyRecorderModel::reload()
{
    // Built aside and compared, so an unchanged table raises no revision. A null registry gives an
    // empty table, which clears the shortcuts shown before.
    QHash<QString, GlobalShortcut> table;
    for (const HotkeyListEntry& entry : std::as_const(m_hotkeys)) {
        if (const std::optional<GlobalShortcut> stored = m_registry ? m_registry->shortcut(entry.name) : std::nullopt)
            table.insert(entry.name, *stored);
    }
    if (table == m_shortcuts)
        return;
    m_shortcuts = std::move(table);
    bump();
}

void HotkeyRecorderModel::bump()
{
    ++m_revision;
    emit revisionChanged();
}

} // namespace vantle

#include "moc_HotkeyRecorderModel.cpp"
