#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vantle {

// What only the application can do for the tour, handed to the steps in
// place of the presenter. Steps and their tasks hold it by QPointer: the
// presenter drops it at dismissal.
class OnboardingActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the onboarding presenter")
    // False where there is no notch window to open (a native Wayland session).
    Q_PROPERTY(bool canOpenNotch READ canOpenNotch CONSTANT FINAL)
    // Whether the desktop shows tray icons, so that a step may point to one.
    Q_PROPERTY(bool trayAvailable READ trayAvailable CONSTANT FINAL)

public:
    struct Handlers {
        std::function<void()> openNotch;
        std::function<void()> finish;
        std::function<void()> skip;
        std::function<int()> assignedHotkeyCount;
        // The notch hotkey's keys as people read them ("Ctrl+Alt+N"); empty while none is set.
        std::function<QString()> hotkeyText;
        std::function<bool()> canOpenNotch;
        std::function<bool()> trayAvailable;
        // The shortcut of a menu command by id, as the menus show it.
        std::function<QString(const QString&)> shortcutText;
    };

    explicit OnboardingActions(Handlers handlers, QObject* parent = nullptr);

    Q_INVOKABLE void openNotch();
    Q_INVOKABLE void finish();
    Q_INVOKABLE void skip();
    Q_INVOKABLE int assignedHotkeyCount() const;
    Q_INVOKABLE [[nodiscard]] QString hotkeyText() const;
    [[nodiscard]] bool canOpenNotch() const;
    [[nodiscard]] bool trayAvailable() const;
    Q_INVOKABLE [[nodiscard]] QString shortcutText(const QString& commandID) const;

private:
    Handlers m_handlers;
};

} // namespace vantle
