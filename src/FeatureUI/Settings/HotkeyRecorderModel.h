#pragma once

#include "FeatureUI/Settings/HotkeyValidator.h"

#include <QEvent>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vantle {

class GlobalShortcutRegistry;

// Records the application's global hotkeys from live key events. While it
// records one, every key event of the application is swallowed (a filter
// on the application object, ahead of shortcuts and focused controls), the
// registry's handling of every listed hotkey is suspended and the keyboard
// is grabbed, so keys the desktop holds reach it too. A combination the
// validator refuses leaves its message and beeps while the recording goes
// on; an accepted one is stored and ends it, unless the desktop refuses it
// on storing, which keeps the previous shortcut and the recording with the
// desktop message. Escape alone cancels; the application leaving the active
// state stops. Main thread only.
class HotkeyRecorderModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The name being recorded; empty while idle.
    Q_PROPERTY(QString recording READ recording NOTIFY recordingChanged FINAL)
    // The Qt modifiers (Shift, Control, Alt, Meta) held during a recording.
    Q_PROPERTY(int heldModifiers READ heldModifiersValue NOTIFY heldModifiersChanged FINAL)
    // [{name, title}] in display order.
    Q_PROPERTY(QVariantList hotkeys READ hotkeyList NOTIFY hotkeysChanged FINAL)
    // Raised at every change of the shortcuts, the messages, the recording
    // or the held modifiers: bindings over the functions below read it.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged FINAL)
    // This session gives the application no global shortcuts.
    Q_PROPERTY(bool unsupported READ unsupported NOTIFY unsupportedChanged FINAL)

public:
    using Beep = std::function<void()>;

    // Over what the application put in SettingsEnvironment, and again over
    // whatever it puts there later: the registry arrives after the first
    // frame, when the page may already be on screen.
    explicit HotkeyRecorderModel(QObject* parent = nullptr);
    HotkeyRecorderModel(GlobalShortcutRegistry* registry, QList<HotkeyListEntry> hotkeys, HotkeyConflictSources sources, Beep beep,
        QObject* parent = nullptr);
    ~HotkeyRecorderModel() override;

    [[nodiscard]] QString recording() const { return m_recording; }
    [[nodiscard]] Qt::KeyboardModifiers heldModifiers() const { return m_held; }
    [[nodiscard]] int heldModifiersValue() const { return int(m_held.toInt()); }
    [[nodiscard]] const QList<HotkeyListEntry>& hotkeys() const { return m_hotkeys; }
    [[nodiscard]] QVariantList hotkeyList() const;
    [[nodiscard]] int revision() const { return m_revision; }
    [[nodiscard]] bool unsupported() const;

    [[nodiscard]] std::optional<GlobalShortcut> shortcut(const QString& name) const;
    Q_INVOKABLE [[nodiscard]] bool hasShortcut(const QString& name) const { return shortcut(name).has_value(); }
    Q_INVOKABLE [[nodiscard]] QString shortcutText(const QString& name) const;
    // The stored shortcut's parts, for key caps: its Qt modifiers (0 for
    // none) and its key alone ("K"; empty for none).
    Q_INVOKABLE [[nodiscard]] int shortcutModifiers(const QString& name) const;
    Q_INVOKABLE [[nodiscard]] QString shortcutKey(const QString& name) const;
    // The message of the last refused combination; empty for none.
    Q_INVOKABLE [[nodiscard]] QString error(const QString& name) const { return m_errors.value(name); }
    // The recorder button's text: the held modifiers or "Press shortcut…"
    // while recording `name`, else the shortcut or "Record Shortcut".
    Q_INVOKABLE [[nodiscard]] QString buttonText(const QString& name) const;

    Q_INVOKABLE void toggleRecording(const QString& name);
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void reset(const QString& name);

    // One key event while recording; true when it is swallowed (always,
    // while a recording runs). `nativeScanCode` finds the unshifted key.
    bool handleKeyEvent(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);
    // A press or release of `key` with `modifiers` (Qt's values), as the
    // filter would see it: for the scenes, which have no keyboard.
    Q_INVOKABLE bool simulateKey(bool press, int key, int modifiers);

    // Records over `registry` from now on; a recording in progress ends
    // when the registry is another one.
    void adopt(GlobalShortcutRegistry* registry, QList<HotkeyListEntry> hotkeys, HotkeyConflictSources sources, Beep beep);

signals:
    void hotkeysChanged();
    void unsupportedChanged();
    void recordingChanged();
    void heldModifiersChanged();
    void revisionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startRecording(const QString& name);
    void setHeld(Qt::KeyboardModifiers held);
    void setError(const QString& name, const QString& message);
    void clearError(const QString& name);
    void reload();
    void refused(const QString& message);
    void bump();
    [[nodiscard]] QStringList names() const;

    QPointer<GlobalShortcutRegistry> m_registry;
    QList<HotkeyListEntry> m_hotkeys;
    HotkeyConflictSources m_sources;
    Beep m_beep;
    QString m_recording;
    Qt::KeyboardModifiers m_held;
    QHash<QString, QString> m_errors;
    QHash<QString, GlobalShortcut> m_shortcuts;
    QMetaObject::Connection m_stateConnection;
    bool m_filtering = false;
    int m_revision = 0;
};

} // namespace vantle
