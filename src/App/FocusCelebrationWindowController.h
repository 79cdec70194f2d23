#pragma once

#include "App/FocusCelebrationOverlayStage.h"
#include "App/FocusCelebrationRouting.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QScreen;

namespace vantle {

class FocusCelebrationPanel;
class ThemeEngine;

// Plays each new celebration request in a full-screen overlay on the screen
// the user works on, routes the pointer to its stage, lets Escape ask the
// stage to end, and removes the overlay when the stage has finished. A
// request that cannot be shown (no screen, nothing compositing the
// transparent overlay, or a full-screen window the overlay may not cover)
// is finished at once.
class FocusCelebrationWindowController : public QObject
{
    Q_OBJECT

public:
    FocusCelebrationWindowController(
        FocusCelebrationSource& source, ThemeEngine& theme, std::function<bool()> showInFullScreen = {}, QObject* parent = nullptr);
    ~FocusCelebrationWindowController() override;

    [[nodiscard]] bool isShowing() const { return m_panel != nullptr; }
    [[nodiscard]] FocusCelebrationPanel* panel() const { return m_panel.get(); }

    // The screen a celebration goes to.
    [[nodiscard]] static QScreen* targetScreen();

private:
    void show();
    void tearDown();
    void pollPointer();
    void finishAtOnce(const QUuid& id);

    FocusCelebrationSource& m_source;
    ThemeEngine& m_theme;
    std::function<bool()> m_showInFullScreen;
    std::optional<QUuid> m_shown;
    std::unique_ptr<FocusCelebrationOverlayStage> m_stage;
    std::unique_ptr<FocusCelebrationPanel> m_panel;
    std::unique_ptr<FocusCelebrationRouting> m_routing;
    QTimer m_frames;
};

} // namespace vantle
