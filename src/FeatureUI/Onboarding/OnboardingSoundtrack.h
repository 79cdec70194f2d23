#pragma once

#include "Platform/Audio/SoundEngine.h"
#include "Platform/WakeScheduler.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vantle {

// One sounding copy of a rendered sound. The soundtrack drives it; the
// platform side (the sound engine's voices) says what it really does.
class OnboardingAudioPlayer
{
public:
    virtual ~OnboardingAudioPlayer() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    virtual void setLooping(bool looping) = 0;
    virtual void setVolume(float volume) = 0;
    // Moves the volume to `target` over `seconds`, from where it is now.
    virtual void rampVolume(float target, double seconds) = 0;
};

// A rendered sound: its WAV bytes and what the audio made ready of them on
// the worker thread, so a player starts it without decoding.
struct OnboardingSound {
    QByteArray wav;
    std::shared_ptr<const SoundEngine::Sound> prepared;
};

// Makes players from rendered sounds; null when the sound cannot be played.
class OnboardingAudio
{
public:
    virtual ~OnboardingAudio() = default;
    // Runs on the worker thread right after the render, so it may touch
    // nothing but the bytes. By default the engine decodes them.
    [[nodiscard]] virtual std::shared_ptr<const SoundEngine::Sound> prepare(const QByteArray& wav) const;
    [[nodiscard]] virtual std::unique_ptr<OnboardingAudioPlayer> makePlayer(const OnboardingSound& sound) = 0;
};

// Players over voices of a sound engine (the application's one engine).
class SoundEngineAudio final : public OnboardingAudio
{
public:
    explicit SoundEngineAudio(SoundEngine& engine);
    [[nodiscard]] std::unique_ptr<OnboardingAudioPlayer> makePlayer(const OnboardingSound& sound) override;

private:
    QPointer<SoundEngine> m_engine;
};

// The onboarding's music loop and effects. Rendering runs off the GUI
// thread; everything else runs on it. `isMusicWanted` alone says what the
// user should hear, so every delayed step checks it.
class OnboardingSoundtrack : public QObject
{
    Q_OBJECT

public:
    struct Effect {
        enum class Kind { step, back, success, pick };
        Kind kind = Kind::success;
        int pitch = 0;

        static Effect step(int pitch) { return { Kind::step, pitch }; }
        static Effect back(int pitch) { return { Kind::back, pitch }; }
        static Effect pick(int pitch) { return { Kind::pick, pitch }; }
        static Effect success() { return { Kind::success, 0 }; }
        friend bool operator==(const Effect&, const Effect&) = default;
        friend auto operator<=>(const Effect&, const Effect&) = default;
    };

    // What makes the sounds' bytes; both run on a worker thread.
    struct Renders {
        std::function<QByteArray()> music;
        std::function<QByteArray(Effect)> effect;
    };

    // Without audio the soundtrack is silent: it keeps its state and plays
    // nothing.
    OnboardingSoundtrack(
        std::shared_ptr<OnboardingAudio> audio, Renders renders, std::shared_ptr<WakeScheduler> wakes, QObject* parent = nullptr);
    ~OnboardingSoundtrack() override;

    void startMusic(double volume);
    void stopMusic(double fadeSeconds);
    void fadeOutAndStop();
    void play(Effect effect, double volume);

    [[nodiscard]] bool isMusicWanted() const { return m_musicWanted; }
    [[nodiscard]] bool isRenderingMusic() const { return m_musicRendering; }
    [[nodiscard]] OnboardingAudioPlayer* music() const { return m_music.get(); }
    [[nodiscard]] std::size_t soundingEffects() const { return m_effectPlayers.size(); }

signals:
    // An effect's player started (tests and the level meter follow it).
    void effectStarted();

private:
    void musicRendered(const OnboardingSound& sound, float target);
    void effectReady(const OnboardingSound& sound, double volume);

    std::shared_ptr<OnboardingAudio> m_audio;
    Renders m_renders;
    std::shared_ptr<WakeScheduler> m_wakes;
    std::unique_ptr<OnboardingAudioPlayer> m_music;
    bool m_musicWanted = false;
    bool m_musicRendering = false;
    std::unique_ptr<WakeScheduler::Pending> m_musicStop;
    std::unique_ptr<WakeScheduler::Pending> m_fullStop;
    std::vector<std::unique_ptr<OnboardingAudioPlayer>> m_effectPlayers;
    std::map<Effect, OnboardingSound> m_renderedEffects;
};

} // namespace vantle
