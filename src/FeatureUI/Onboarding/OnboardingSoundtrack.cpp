/*
 * Fades, pauses and resumes one looping music player and gives each effect a player of its own.
 * Sounds are rendered and decoded on a worker thread, then come back to the GUI thread, where the
 * players are made. A finished effect render is cached by kind and pitch, so later plays go
 * straight to a new player. Delayed stops are held as pending wakes, and starting the music again
 * drops them.
 */
#include "FeatureUI/Onboarding/OnboardingSoundtrack.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace vantle {

namespace {

using std::chrono::milliseconds;

// Music gets this share of the user's volume while effects get all of it: at volume 0.6 the loop
// ramps to 0.252 and an effect plays at 0.6.
constexpr double kMusicShare = 0.42;
constexpr double kRenderedFadeIn = 3.0;
constexpr double kResumeFadeIn = 2.0;
constexpr double kFadeOut = 0.6;
// 100 ms longer than kFadeOut, so the players stop after the fade has ended; a shorter delay would
// cut the music while it can still be heard.
constexpr milliseconds kFullStopDelay { 700 };

milliseconds seconds(double value)
{
    return milliseconds(qint64(value * 1000.0 + 0.5));
}

// Renders and prepares on a worker thread; the rest runs back on the GUI thread.
QCoro::Task<void> renderOffThread(QPointer<OnboardingSoundtrack> soundtrack, std::shared_ptr<OnboardingAudio> audio,
    std::function<QByteArray()> render, std::function<void(OnboardingSoundtrack*, const OnboardingSound&)> done)
{
    // The worker holds its own share of the audio and its own render function and does not touch
    // the soundtrack, which may be deleted on the GUI thread meanwhile.
    QFuture<OnboardingSound> rendering = QtConcurrent::run([audio = std::move(audio), render = std::move(render)] {
        OnboardingSound sound { render(), nullptr };
        sound.prepared = audio->prepare(sound.wav);
        return sound;
    });
    const OnboardingSound sound = co_await rendering;
    // If the soundtrack went away during the render, the result is dropped.
    if (soundtrack)
        done(soundtrack.data(), sound);
}

// One voice of the engine at a time: play starts one (or resumes a paused
// one), stop ends it. A player that goes away takes its voice with it, so
// a loop never outlives its soundtrack.
class EnginePlayer final : public OnboardingAudioPlayer
{
public:
    EnginePlayer(QPointer<SoundEngine> engine, std::shared_ptr<const SoundEngine::Sound> sound)
        : m_engine(std::move(engine))
        , m_sound(std::move(sound))
    { }
    ~EnginePlayer() override { stop(); }
    // A copy would hold the same voice number, and the first of the two to be destroyed would
    // silence the other.
    EnginePlayer(const EnginePlayer&) = delete;
    EnginePlayer& operator=(const EnginePlayer&) = delete;

    void play() override
    {
        if (!m_engine)
            return;
        // A paused voice goes on from where it was. After stop() the number is 0, so a new voice
        // starts from the beginning with the stored volume and looping.
        if (m_voice != 0 && m_engine->isPaused(m_voice)) {
            m_engine->resume(m_voice);
            return;
        }
        if (m_engine->isPlaying(m_voice))
            return;
        m_voice = m_engine->play(m_sound, { m_volume, m_looping });
    }
    void pause() override
    {
        if (m_engine && m_voice != 0)
            m_engine->pause(m_voice);
    }
    void stop() override
    {
        if (m_engine && m_voice != 0)
            m_engine->stop(m_voice);
        m_voice = 0;
    }
    [[nodiscard]] bool isPlaying() const override { return m_engine && m_engine->isPlaying(m_voice); }
    void setLooping(bool looping) override { m_looping = looping; }
    void setVolume(float volume) override
    {
        m_volume = volume;
        if (m_engine && m_voice != 0)
            m_engine->setVolume(m_voice, volume);
    }
    void rampVolume(float target, double seconds) override
    {
        // Stores the end of the ramp, not the present level, so a voice started later begins
        // there: after a fade to 0 and a stop, the music starts silent and can be ramped up.
        m_volume = target;
        if (m_engine && m_voice != 0)
            m_engine->rampVolume(m_voice, target, seconds);
    }

private:
    QPointer<SoundEngine> m_engine;
    std::shared_ptr<const SoundEngine::Sound> m_sound;
    quint64 m_voice = 0;
    double m_volume = 1;
    bool m_looping = false;
};

} // namespace

std::shared_ptr<const SoundEngine::Sound> OnboardingAudio::prepare(const QByteArray& wav) const
{
    return SoundEngine::prepare(wav);
}

SoundEngineAudio::SoundEngineAudio(SoundEngine& engine)
    : m_engine(&engine)
{ }

std::unique_ptr<OnboardingAudioPlayer> SoundEngineAudio::makePlayer(const OnboardingSound& sound)
{
    if (!m_engine || !sound.prepared)
        return nullptr;
    return std::make_unique<EnginePlayer>(m_engine, sound.prepared);
}

OnboardingSoundtrack::OnboardingSoundtrack(
    std::shared_ptr<OnboardingAudio> audio, Renders renders, std::shared_ptr<WakeScheduler> wakes, QObject* parent)
    : QObject(parent)
    , m_audio(std::move(audio))
    , m_renders(std::move(renders))
    , m_wakes(std::move(wakes))
{ }

OnboardingSoundtrack::~OnboardingSoundtrack() = default;

void OnboardingSoundtrack::startMusic(double volume)
{
    const auto target = float(volume * kMusicShare);
    m_musicWanted = true;
    m_musicStop.reset();
    // A start after fadeOutAndStop keeps the music: the stop it scheduled
    // would otherwise silence a tour whose toggle shows sound on.
    m_fullStop.reset();
    // The player survives both a pause and a full stop, so turning the sound back on needs no new
    // render.
    if (m_music) {
        if (!m_music->isPlaying())
            m_music->play();
        m_music->rampVolume(target, kResumeFadeIn);
        return;
    }
    // While a render runs no second one starts; the flag set above is enough to make the running
    // one play when it arrives.
    if (m_musicRendering || !m_audio || !m_renders.music)
        return;
    m_musicRendering = true;
    renderOffThread(this, m_audio, m_renders.music,
        [target](OnboardingSoundtrack* self, const OnboardingSound& sound) { self->musicRendered(sound, target); });
}

void OnboardingSoundtrack::musicRendered(const OnboardingSound& sound, float target)
{
    m_musicRendering = false;
    m_music = m_audio->makePlayer(sound);
    if (!m_music)
        return;
    // Looping and volume come before play(), which hands both to the new voice. If the music was
    // turned off during the render, the player stays ready for the next startMusic.
    m_music->setLooping(true);
    m_music->setVolume(0);
    if (m_musicWanted) {
        m_music->play();
        m_music->rampVolume(target, kRenderedFadeIn);
    }
}

void OnboardingSoundtrack::stopMusic(double fadeSeconds)
{
    m_musicWanted = false;
    if (!m_music || !m_music->isPlaying())
        return;
    m_music->rampVolume(0, fadeSeconds);
    // Waits 0.1 s past the fade, so a fade of 0.8 s pauses after 900 ms. Pausing keeps the loop's
    // place.
    m_musicStop = m_wakes->after(seconds(fadeSeconds + 0.1), [self = QPointer(this)] {
        if (self && !self->m_musicWanted && self->m_music)
            self->m_music->pause();
    });
}

// Also ends the effects, which are not faded and may ring until the delay is over. The music
// player is kept without a voice.
void OnboardingSoundtrack::fadeOutAndStop()
{
    m_musicWanted = false;
    if (m_music)
        m_music->rampVolume(0, kFadeOut);
    m_fullStop = m_wakes->after(kFullStopDelay, [self = QPointer(this)] {
        if (!self)
            return;
        if (self->m_music)
            self->m_music->stop();
        for (auto& player : self->m_effectPlayers)
            player->stop();
        self->m_effectPlayers.clear();
    });
}

void OnboardingSoundtrack::play(Effect effect, double volume)
{
    if (volume <= 0 || !m_audio)
        return;
    if (auto cached = m_renderedEffects.find(effect); cached != m_renderedEffects.end()) {
        effectReady(cached->second, volume);
        return;
    }
    if (!m_renders.effect)
        return;
    auto render = [render = m_renders.effect, effect] { return render(effect); };
    renderOffThread(this, m_audio, render, [effect, volume](OnboardingSoundtrack* self, const OnboardingSound& sound) {
        // The volume is no part of the render, so one cached sound serves later plays at other
        // volumes.
        self->m_renderedEffects[effect] = sound;
        self->effectReady(sound, volume);
    });
}

void OnboardingSoundtrack::effectReady(const OnboardingSound& sound, double volume)
{
    auto player = m_audio->makePlayer(sound);
    if (!player)
        return;
    player->setVolume(float(volume));
    // Finished players are cleared here, when the next effect starts. The new one must be kept in
    // the list, because destroying a player stops its voice.
    std::erase_if(m_effectPlayers, [](const auto& sounding) { return !sounding->isPlaying(); });
    player->play();
    m_effectPlayers.push_back(std::move(player));
    emit effectStarted();
}

} // namespace vantle

#include "moc_OnboardingSoundtrack.cpp"
