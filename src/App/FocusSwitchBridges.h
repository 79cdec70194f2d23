#pragma once

#include "FeatureUI/MainWindow/FocusSwitchController.h"

#include <memory>

namespace vantle {

class FocusSwitchSound;
class FocusWindowFrames;
class UserDefaults;

// The main window's focus frames as the focus switch drives them.
class FocusWindowFramesBridge final : public FocusWindowFramesSeam
{
public:
    explicit FocusWindowFramesBridge(std::shared_ptr<FocusWindowFrames> frames);

    void setWindow(QWindow* window) override;
    QCoro::Task<void> fit(bool focus, bool animated) override;
    void setPinned(bool pinned) override;
    void setHidesFromScreenCapture(bool hides) override;
    void prepareForTermination() override;

private:
    std::shared_ptr<FocusWindowFrames> m_frames;
};

// The switch's falling and rising notes.
class FocusSwitchSoundBridge final : public FocusSwitchSoundSeam
{
public:
    explicit FocusSwitchSoundBridge(std::shared_ptr<FocusSwitchSound> sound);

    void play(const QList<double>& delays, FocusSwitchDirection direction, double volume) override;
    // The settings page's sample of the sound.
    void preview(double volume);

private:
    std::shared_ptr<FocusSwitchSound> m_sound;
};

// For as long as it lives, every focus switch built from QML moves the
// window through one set of focus frames and plays the switch sound.
class FocusSwitchBridges
{
public:
    explicit FocusSwitchBridges(UserDefaults& defaults);
    ~FocusSwitchBridges();
    FocusSwitchBridges(const FocusSwitchBridges&) = delete;
    FocusSwitchBridges& operator=(const FocusSwitchBridges&) = delete;

    [[nodiscard]] FocusSwitchController::Seams seams() const;
    // A sample of the switch sound, as the Focus settings page plays it.
    void previewSound(double volume) const;

private:
    std::shared_ptr<FocusWindowFramesBridge> m_frames;
    std::shared_ptr<FocusSwitchSoundBridge> m_sound;
};

} // namespace vantle
