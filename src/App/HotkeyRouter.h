#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace vantle {

class GlobalShortcutRegistry;
class NotchWindowCoordinator;

// The toggle-notch shortcut's name; no shortcut until the user records one.
inline const QString toggleNotch = QStringLiteral("toggleNotch");

struct HotkeyEntry {
    QString name;
    QString title;
};
// The application's global shortcuts in display order, for the recorders.
[[nodiscard]] const QList<HotkeyEntry>& vantleHotkeys();

// Toggles the notch panel when the toggle-notch shortcut is released, or
// when another start asks for it ("vantle --toggle-notch"), while the notch
// is enabled. Main thread only.
class HotkeyRouter : public QObject
{
    Q_OBJECT

public:
    struct Notch {
        std::function<bool()> isEnabled;
        std::function<void()> toggle;
    };
    [[nodiscard]] static Notch notchOf(NotchWindowCoordinator& coordinator);

    HotkeyRouter(GlobalShortcutRegistry& registry, Notch notch, QObject* parent = nullptr);

    // Toggles when the notch is enabled.
    void trigger();

private:
    Notch m_notch;
};

} // namespace vantle
