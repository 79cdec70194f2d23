#pragma once

#include "NotchKit/NotchPanelSurface.h"

#include <QObject>
#include <QPointer>
#include <QScreen>

#include <functional>

namespace vantle {

// Follows the screen the user works on: that of our focus window, else the
// one under the centre of the desktop's active window, else the one under
// the pointer, else none. Re-evaluated when the active window or desktop
// changes and when screens come, go or change; a change is reported only
// when the chosen QScreen object differs.
class ActiveScreenTracker : public QObject, public NotchScreenSource
{
    Q_OBJECT

public:
    using Resolver = std::function<QScreen*()>;

    // `resolver` replaces the desktop lookup (tests).
    explicit ActiveScreenTracker(Resolver resolver = {}, QObject* parent = nullptr);

    [[nodiscard]] QScreen* screen() const { return m_screen; }
    void reevaluate();

    [[nodiscard]] static QScreen* resolveActiveScreen();
    [[nodiscard]] static NotchScreen describe(const QScreen* screen);

    // NotchScreenSource
    [[nodiscard]] std::optional<NotchScreen> activeScreen() const override;
    void setOnChange(std::function<void()> onChange) override { m_onChange = std::move(onChange); }

signals:
    void activeScreenChanged(QScreen* screen);

private:
    void watch(QScreen* screen);

    Resolver m_resolver;
    QPointer<QScreen> m_screen;
    std::function<void()> m_onChange;
};

} // namespace vantle
